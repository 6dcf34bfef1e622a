// planora-cli raster-info, raster-export and render with rasters, run as the user runs them.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "model/dokument.h"
#include "model/wejwyj.h"
#include "raster/obrazy.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

using test::UruchomCli;

class CliRastry : public ::testing::Test {
 protected:
  QString P(const char* nazwa) const { return katalog.filePath(QString::fromUtf8(nazwa)); }
  QTemporaryDir katalog;
};

TEST_F(CliRastry, InfoPrintsTheExtentSizeAndFormat) {
  test::TTiffTestowy t;  // 8 x 6, tie point (6 000 000, 5 000 250), pixel 0.5 x 0.25 m
  ASSERT_TRUE(test::ZapiszTiff(P("geo.tif"), t));
  // raster-info prints the extent as whole ten-thousandths of a metre, then width and height in
  // pixels. The 6 rows of 0.25 m take X down from 5 000 250 to 5 000 248.5 m (50002485000). The 8
  // columns of 0.5 m take Y from 6 000 000 to 6 000 004 m (60000040000).
  auto w = UruchomCli({QStringLiteral("raster-info"), P("geo.tif"), QStringLiteral("--tiff")});
  EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  EXPECT_EQ(w.Wyjscie, QStringLiteral("50002485000 60000000000 50002500000 60000040000 8 6 6\n"));
  EXPECT_EQ(w.Bledy, QString());

  ASSERT_TRUE(test::ObrazRgb(40, 30).save(P("plan.jpg"), "JPEG"));
  // With --dan the extent is taken straight from the .dan corners, scaled by 10 000 (5 000 250.0
  // gives 50002500000). The 40 and 30 are the JPEG's own pixel size.
  ASSERT_TRUE(test::ZapiszTekst(P("plan.dan"), "RZECZX1=5000000.0\nRZECZY1=6000000.0\nRZECZX2=5000250.0\nRZECZY2=6000400.0\n"));
  w = UruchomCli({QStringLiteral("raster-info"), QStringLiteral("--dan"), P("plan.jpg")});
  EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  EXPECT_EQ(w.Wyjscie, QStringLiteral("50000000000 60000000000 50002500000 60004000000 40 30 6\n"));

  // The orientation warning on stderr, exit 0.
  t.Orientacja = 6;
  ASSERT_TRUE(test::ZapiszTiff(P("obrocony.tif"), t));
  w = UruchomCli({QStringLiteral("raster-info"), P("obrocony.tif"), QStringLiteral("--tiff")});
  EXPECT_EQ(w.Kod, 0);
  EXPECT_EQ(w.Bledy, QStringLiteral("Ten typ rastra nie jest obsługiwany! Położenie błędne!\n"));
  EXPECT_FALSE(w.Wyjscie.isEmpty());
}

TEST_F(CliRastry, FailuresAndUsage) {
  ASSERT_TRUE(test::ObrazRgb(4, 4).save(P("a.png"), "PNG"));
  // RZECZX1 holds a non-number, so the .dan beside zly.png exists but cannot be parsed. That case
  // ends with a shorter message than the one for a .dan that is missing.
  ASSERT_TRUE(test::ZapiszTekst(P("zly.dan"), "RZECZX1=abc\n"));
  ASSERT_TRUE(test::ObrazRgb(4, 4).save(P("zly.png"), "PNG"));
  const QString info = QStringLiteral("raster-info");
  // Each row is one command line with its expected exit code and, when bledy is set, the exact
  // stderr. Code 1 marks a raster that cannot be placed. Code 2 marks a malformed command line: no
  // format flag, both flags, a misspelt flag, or raster-export without its output path.
  struct {
    QStringList argumenty;
    int kod;
    const char* bledy;  // the whole of stderr, or null: only the code is checked
  } przypadki[] = {
      {{info, P("a.png"), QStringLiteral("--tiff")}, 1, "Plik z rastrem niepoprawny. Spróbuj wstawić raster ręcznie.\n"},
      {{info, P("a.png"), QStringLiteral("--dan")}, 1, "Brak pliku .dan!\n"},
      {{info, P("zly.png"), QStringLiteral("--dan")}, 1, "Plik z rastrem niepoprawny.\n"},
      {{info, P("brak.tif"), QStringLiteral("--tiff")}, 1, "Plik z rastrem niepoprawny. Spróbuj wstawić raster ręcznie.\n"},
      {{info, P("a.png")}, 2, nullptr},
      {{info, P("a.png"), QStringLiteral("--tiff"), QStringLiteral("--dan")}, 2, nullptr},
      {{info, P("a.png"), QStringLiteral("--tif")}, 2, nullptr},
      {{QStringLiteral("raster-export"), P("a.png"), QStringLiteral("--tiff")}, 2, nullptr},
  };
  for (const auto& p : przypadki) {
    const auto w = UruchomCli(p.argumenty);
    EXPECT_EQ(w.Kod, p.kod) << p.argumenty.join(u' ').toStdString();
    if (p.bledy) {
      EXPECT_EQ(w.Bledy, QString::fromUtf8(p.bledy)) << p.argumenty.join(u' ').toStdString();
    }
    // Every case, whether it fails or is refused, must leave stdout empty, so no partial
    // description is printed ahead of the error.
    EXPECT_EQ(w.Wyjscie, QString());
  }
}

TEST_F(CliRastry, ExportWritesAGeoTiffOrReportsTheFailure) {
  test::TTiffTestowy t;
  ASSERT_TRUE(test::ZapiszTiff(P("geo.tif"), t));
  // raster-export takes the output path as its fourth argument. The copy is checked by comparing
  // raster-info on both files, so the extent and size must survive the round trip.
  auto w = UruchomCli({QStringLiteral("raster-export"), P("geo.tif"), QStringLiteral("--tiff"), P("kopia.tif")});
  EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  const auto a = UruchomCli({QStringLiteral("raster-info"), P("geo.tif"), QStringLiteral("--tiff")});
  const auto b = UruchomCli({QStringLiteral("raster-info"), P("kopia.tif"), QStringLiteral("--tiff")});
  EXPECT_EQ(a.Wyjscie, b.Wyjscie);
  // The folder brak does not exist, so the write fails with exit 1 and the write-error message.
  w = UruchomCli({QStringLiteral("raster-export"), P("geo.tif"), QStringLiteral("--tiff"), P("brak/kopia.tif")});
  EXPECT_EQ(w.Kod, 1);
  EXPECT_EQ(w.Bledy, QStringLiteral("Błąd zapisu do pliku!\n"));
}

TEST_F(CliRastry, RenderDrawsRastersInOrderUnderTheDrawing) {
  TDokument dok;
  // The line spans the raster's whole Y range at X 5 000 249 m, which lies inside its X range of 5
  // 000 248.5 to 5 000 250 m. It therefore crosses both rasters.
  auto* l = dok.NowaLinia(1, 50002490000, 60000000000, 50002490000, 60000040000);  // X 5 000 249 m, across
  l->Kolor = 0x0000FF;
  ASSERT_TRUE(WejWyj().ZapiszDokument(dok, P("d.plr")));
  test::TTiffTestowy t;
  // Band 0 is 200 and the other bands are 10, so every pixel of this raster is qRgb(200, 10, 10),
  // the exact colour counted below.
  t.Wartosc = [](int, int, int s) { return s == 0 ? 200 : 10; };  // red
  ASSERT_TRUE(test::ZapiszTiff(P("pod.tif"), t));
  t.Punkt[3] += 2;  // the east half again, green, inserted later: on top
  t.Wartosc = [](int, int, int s) { return s == 1 ? 200 : 10; };
  ASSERT_TRUE(test::ZapiszTiff(P("nad.tif"), t));
  // Rasters are drawn in the order of their --raster-tiff options, so nad.tif, given last, covers
  // pod.tif wherever they overlap.
  const auto w = UruchomCli({QStringLiteral("render"), P("d.plr"), P("r.png"), QStringLiteral("--size"),
                             QStringLiteral("60x40"), QStringLiteral("--raster-tiff"), P("pod.tif"),
                             QStringLiteral("--raster-tiff"), P("nad.tif")});
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  QImage o(P("r.png"));
  ASSERT_FALSE(o.isNull());
  // Pixels are matched to exact colours. The thresholds only ask that each of the three parts is
  // visibly drawn, not for a full count.
  int czerwone = 0, zielone = 0, niebieskie = 0;
  for (int y = 0; y < o.height(); ++y)
    for (int x = 0; x < o.width(); ++x) {
      const QRgb k = o.pixel(x, y);
      czerwone += k == qRgb(200, 10, 10);
      zielone += k == qRgb(10, 200, 10);
      niebieskie += k == qRgb(255, 0, 0);  // the line, Windows 0x0000FF
    }
  EXPECT_GT(czerwone, 100);
  EXPECT_GT(zielone, 100);
  EXPECT_GT(niebieskie, 20);
  // The green raster starts in the middle of the fitted view and covers the red one there.
  EXPECT_EQ(o.pixel(o.width() - 2, o.height() / 2 - 3), qRgb(10, 200, 10));

  // pod.tif has no pod.dan beside it, so loading it with --raster-dan fails with exit 1 and no
  // picture is written at all.
  const auto z = UruchomCli({QStringLiteral("render"), P("d.plr"), P("z.png"), QStringLiteral("--raster-dan"), P("pod.tif")});
  EXPECT_EQ(z.Kod, 1);
  EXPECT_EQ(z.Bledy, QStringLiteral("Brak pliku .dan!\n"));
  EXPECT_FALSE(QFile::exists(P("z.png")));
}

}  // namespace
}  // namespace planora

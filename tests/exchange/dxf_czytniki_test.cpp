// An exported file read back by GDAL's DXF driver: every entity on its layer
// at its coordinates.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

#include "exchange/dxf.h"
#include "exchange/pomoc.h"
#include "model/cp1250.h"

namespace planora {
namespace {

// One feature as printed by ogrinfo: its layer and text attributes, the geometry kind, and its
// vertices as coordinate pairs in file order.
struct TObiekt {
  QString Warstwa;
  QString Tekst;
  QString Geometria;  // POINT / LINESTRING
  std::vector<std::pair<double, double>> Punkty;
};

// Runs ogrinfo with -al -q on the file and parses its text output line by line. Each "OGRFeature("
// line opens a new record, and later attribute and geometry lines fill the most recent one. If
// ogrinfo does not finish within 60 seconds the result is empty, so the caller's count check fails
// instead of the test hanging.
std::vector<TObiekt> Czytaj(const QString& ogrinfo, const QString& plik) {
  QProcess p;
  p.start(ogrinfo, {QStringLiteral("-al"), QStringLiteral("-q"), plik});
  if (!p.waitForFinished(60000)) return {};
  const QString wyjscie = QString::fromUtf8(p.readAllStandardOutput());
  std::vector<TObiekt> w;
  static const QRegularExpression geom(QStringLiteral("^\\s*(POINT|LINESTRING|POLYGON)[^(]*\\((.*)\\)\\s*$"));
  for (const QString& l : wyjscie.split(QLatin1Char('\n'))) {
    if (l.startsWith(QLatin1String("OGRFeature("))) {
      w.emplace_back();
    } else if (w.empty()) {
      // Lines before the first feature, such as layer summaries, have no record to go into.
      continue;
    } else if (l.trimmed().startsWith(QLatin1String("Layer (String) = "))) {
      // 17 is the length of "Layer (String) = ", so only the value is kept; the Text prefix below
      // is 16 characters long in the same way.
      w.back().Warstwa = l.trimmed().mid(17);
    } else if (l.trimmed().startsWith(QLatin1String("Text (String) = "))) {
      w.back().Tekst = l.trimmed().mid(16);
    } else if (auto m = geom.match(l); m.hasMatch()) {
      w.back().Geometria = m.captured(1);
      QString wsp = m.captured(2);
      // Dropping the inner parentheses lets a POLYGON's ring "((…))" be read as the same flat
      // vertex list as a LINESTRING.
      wsp.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
      for (const QString& para : wsp.split(QLatin1Char(','))) {
        const QStringList xy = para.trimmed().split(QLatin1Char(' '));
        // Only the first two numbers of each vertex are kept, so a third (Z) value is ignored.
        // Fragments with fewer than two numbers are skipped.
        if (xy.size() >= 2) w.back().Punkty.emplace_back(xy[0].toDouble(), xy[1].toDouble());
      }
    }
  }
  return w;
}

void Punkty(const TObiekt& o, std::vector<std::pair<double, double>> oczekiwane) {
  // The count is checked first so the loop below never indexes past the parsed vertices; the layer
  // name labels a failure.
  ASSERT_EQ(o.Punkty.size(), oczekiwane.size()) << o.Warstwa.toStdString();
  for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
    EXPECT_NEAR(o.Punkty[i].first, oczekiwane[i].first, 1e-7) << i;
    EXPECT_NEAR(o.Punkty[i].second, oczekiwane[i].second, 1e-7) << i;
  }
}

// A circle comes back as a polyline on the circumference.
void Okrag(const TObiekt& o, double x, double y, double r) {
  // More than eight vertices shows the circle came back as a polyline. Every vertex must then lie
  // at distance r from the centre, within 1e-6.
  ASSERT_GT(o.Punkty.size(), 8u);
  for (const auto& [px, py] : o.Punkty) EXPECT_NEAR(std::hypot(px - x, py - y), r, 1e-6);
}

TEST(DxfGdal, ReadsEveryEntityOnItsLayerAtItsCoordinates) {
  const QString ogrinfo = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
  if (ogrinfo.isEmpty()) GTEST_SKIP() << "ogrinfo (gdal-bin) is not installed";
  QTemporaryDir katalog;
  TDokument dok;
  const int dz = dok.DodajWarstwe(Do1250(QStringLiteral("Działki ewid")), {});
  const int b = dok.DodajWarstwe("B", {});
  dok.TWar[b].Widoczna = 0;
  // The exporter swaps the axes and divides by 10000: X 56001230000, Y 7500000000 and radius 25000
  // come back as (750000, 5600123) with radius 2.5.
  test::Okrag(dok, b, 56001230000, 7500000000, 25000)->Kolor = 0x0000FF;
  test::Linia(dok, reLinia, dz, {{1000000, 2000000}, {1500000, 2500000}});
  test::Linia(dok, rePolilinia, dz, {{0, 0}, {10000, 20000}, {-30000, 5}})->TypLinii = 2;
  test::Linia(dok, reWielokat, b, {{0, 0}, {10000, 0}, {10000, 10000}, {0, 0}});
  test::Tekst(dok, Do1250(QStringLiteral("Łąka 1")), dz, 30000, 40000, 1);
  TTekst* t9 = test::Tekst(dok, "Z9", b, 30000, 40000, 9);
  test::Tekst(dok, "S4", dz, 50000, 60000, 4);
  test::Tekst(dok, "G7", b, 70000, 80000, 7);
  test::Punkt(dok, "12", 1, 56001234500, 7500001000);
  test::Punkt(dok, "13", 1, 56001334500, 7500101000)->Justowanie = 7;
  auto* s = new TSymbol;
  s->Warstwa = static_cast<std::uint16_t>(dz);
  DodajDoSymbolu(s, test::Linia(dok, reLinia, dz, {{0, 0}, {-10000, 10000}}, false));
  dok.DodajElement(s);

  const QString plik = katalog.filePath(QStringLiteral("gdal.dxf"));
  TDxf dxf(dok);
  ASSERT_TRUE(dxf.Eksportuj(plik));
  const auto w = Czytaj(ogrinfo, plik);
  // There are 13 features: one circle, three lines, four texts, two points that each give a text
  // and a circle, and the symbol's single line.
  ASSERT_EQ(w.size(), 13u);
  const QString dzialki = QStringLiteral("Działki ewid");

  EXPECT_EQ(w[0].Warstwa, QStringLiteral("B"));
  Okrag(w[0], 750000.0, 5600123.0, 2.5);
  EXPECT_EQ(w[1].Warstwa, dzialki);
  Punkty(w[1], {{200, 100}, {250, 150}});
  EXPECT_EQ(w[2].Warstwa, dzialki);
  // The vertex (-30000, 5) becomes (0.0005, -3) after the swap and scaling.
  Punkty(w[2], {{0, 0}, {2, 1}, {0.0005, -3}});
  EXPECT_EQ(w[3].Warstwa, QStringLiteral("B"));
  Punkty(w[3], {{0, 0}, {0, 1}, {1, 1}, {0, 0}});  // closed: GDAL repeats the first vertex
  // Texts and point numbers: left-justified ones at their anchor, whatever the row.
  EXPECT_EQ(w[4].Warstwa, dzialki);
  EXPECT_EQ(w[4].Tekst, QStringLiteral("Łąka 1"));
  Punkty(w[4], {{4, 3}});
  EXPECT_EQ(w[5].Warstwa, QStringLiteral("B"));
  EXPECT_EQ(w[5].Tekst, QStringLiteral("Z9"));
  // A justification-9 text is placed at a corner of its frame, which depends on the width the
  // model computed. The expectation is therefore built from the element's own XMin and YMin.
  Punkty(w[5], {{t9->YMin / 10000.0, t9->XMin / 10000.0}});
  EXPECT_EQ(w[6].Tekst, QStringLiteral("S4"));
  Punkty(w[6], {{6, 5}});
  EXPECT_EQ(w[7].Tekst, QStringLiteral("G7"));
  Punkty(w[7], {{8, 7}});
  EXPECT_EQ(w[8].Warstwa, QStringLiteral("Domyślna"));
  EXPECT_EQ(w[8].Tekst, QStringLiteral("12"));
  // Point 12 sits at (750000.1, 5600123.45). Its number is placed 2 m further along both axes, and
  // a circle of radius 2 m is centred on the point. Point 13 keeps the same offset despite
  // justification 7.
  Punkty(w[8], {{750002.1, 5600125.45}});
  EXPECT_EQ(w[9].Warstwa, QStringLiteral("Domyślna"));
  Okrag(w[9], 750000.1, 5600123.45, 2.0);
  EXPECT_EQ(w[10].Tekst, QStringLiteral("13"));
  Punkty(w[10], {{750012.1, 5600135.45}});
  Okrag(w[11], 750010.1, 5600133.45, 2.0);
  EXPECT_EQ(w[12].Warstwa, dzialki);
  // The symbol's line is written as a plain line on the symbol's layer: (0,0)–(-10000,10000) reads
  // back as (0,0)–(1,-1).
  Punkty(w[12], {{0, 0}, {1, -1}});
}

}  // namespace
}  // namespace planora

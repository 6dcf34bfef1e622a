// planora-cli print: the PDF page rendered back (pdftoppm) and measured.
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "model/dokument.h"
#include "model/wejwyj.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

constexpr WorldCoord M = 10000;
constexpr WorldCoord X0 = 5500000 * M, Y0 = 6500000 * M;
constexpr double kDpi = 300;  // of the rendering

QString Metry(double m) { return QString::number(m, 'f', 4); }
double Piksele(double mm) { return mm / 25.4 * kDpi; }

// Thin lines in metres from the area's south-west corner (X0, Y0): a 10 m
// horizontal line 5 m north of it and a 100 m vertical one, and a long diagonal reaching far
// beyond the area on every side.
QString Dokument(const QTemporaryDir& kat) {
  TDokument d;
  d.TWar[1].Kolor = 0;
  auto linia = [&](double x1, double y1, double x2, double y2) {
    auto* l = new TLinia(reLinia);
    l->Warstwa = 1;
    DodajWierzcholek(l, X0 + Zaokraglij(x1 * M), Y0 + Zaokraglij(y1 * M));
    DodajWierzcholek(l, X0 + Zaokraglij(x2 * M), Y0 + Zaokraglij(y2 * M));
    UstalZakres(l);
    d.DodajElement(l);
  };
  linia(5, 20, 5, 30);
  linia(10, 50, 110, 50);
  linia(-500, -300, 700, 400);
  const QString plr = kat.filePath(QStringLiteral("d.plr"));
  EXPECT_TRUE(TWejWyj().ZapiszDokument(d, plr));
  return plr;
}

struct TStrona {
  QImage obraz;
  double wysokosc = 0;  // page height in rendered pixels (unrounded)
  bool Ciemny(int c, int r) const { return qGray(obraz.pixel(c, r)) < 128; }
  // First and last dark pixel of the row or column near the given one (a
  // thin line is one rendered pixel wide) with the longest dark span.
  std::pair<int, int> WWierszu(double r) const {
    return Najdluzszy(r, [&](int w) { return Zakres(obraz.width(), [&](int c) { return Ciemny(c, w); }); });
  }
  std::pair<int, int> WKolumnie(double c) const {
    return Najdluzszy(c, [&](int k) { return Zakres(obraz.height(), [&](int r) { return Ciemny(k, r); }); });
  }
  static std::pair<int, int> Najdluzszy(double srodek, const std::function<std::pair<int, int>(int)>& zakres) {
    std::pair<int, int> n{-1, -1};
    for (int i = static_cast<int>(srodek) - 2; i <= static_cast<int>(srodek) + 2; ++i) {
      const auto z = zakres(i);
      if (z.second - z.first > n.second - n.first) n = z;
    }
    return n;
  }
  static std::pair<int, int> Zakres(int n, const std::function<bool(int)>& ciemny) {
    int a = -1, b = -1;
    for (int i = 0; i < n; ++i)
      if (ciemny(i)) {
        if (a < 0) a = i;
        b = i;
      }
    return {a, b};
  }
};

TStrona Renderuj(const QString& pdf, double wysokoscPt) {
  QProcess p;
  const QString przedrostek = pdf + QStringLiteral(".r");
  p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-gray"),
                                       QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, przedrostek});
  EXPECT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  TStrona s;
  s.obraz = QImage(przedrostek + QStringLiteral(".png"));
  s.wysokosc = wysokoscPt / 72.0 * kDpi;
  return s;
}

TEST(CliPrint, ScaleAndPlacementAreExactOnThePdf) {
  QTemporaryDir kat;
  const QString plr = Dokument(kat);
  const QString pdf = kat.filePath(QStringLiteral("a4.pdf"));
  // The area 80 m wide and 120 m high; A4 portrait with 10 mm margins at 1:500.
  const test::TWynikCli w = test::UruchomCli({QStringLiteral("print"), plr, pdf, QStringLiteral("--area"),
                                              Metry(5500000), Metry(6500000), Metry(5500120), Metry(6500080),
                                              QStringLiteral("--scale"), QStringLiteral("500"),
                                              QStringLiteral("--margins"), QStringLiteral("10")});
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.read(5).startsWith("%PDF"));
  const TStrona s = Renderuj(pdf, 842);
  ASSERT_FALSE(s.obraz.isNull());
  const double dol = s.wysokosc;  // the page's bottom edge
  // 10 m at 1:500 is 20.0 mm, 20 mm above the page's bottom edge (margin
  // 10 mm + 5 m), from 50 mm to 70 mm from its left edge.
  const auto [a, b] = s.WWierszu(dol - Piksele(20));
  ASSERT_GE(a, 0);
  EXPECT_NEAR(b - a + 1, Piksele(20), 1.5);
  EXPECT_NEAR(a, Piksele(50), 1.5);
  // 100 m is 200.0 mm, from 30 mm to 230 mm above the bottom, 110 mm from the left.
  const auto [g, d] = s.WKolumnie(Piksele(110));
  ASSERT_GE(g, 0);
  EXPECT_NEAR(d - g + 1, Piksele(200), 1.5);
  EXPECT_NEAR(d, dol - Piksele(30), 1.5);

  // Nothing outside the area (the diagonal crosses the whole page): not in
  // the margins, not above the area's top (X0 + 120 m: 250 mm above the
  // bottom), not right of its right edge (80 m: 170 mm from the left).
  int poza = 0, wewnatrz = 0;
  for (int r = 0; r < s.obraz.height(); ++r)
    for (int c = 0; c < s.obraz.width(); ++c) {
      if (!s.Ciemny(c, r)) continue;
      const bool w = c >= Piksele(10) - 2 && c <= Piksele(170) + 2 && r >= dol - Piksele(250) - 2 &&
                     r <= dol - Piksele(10) + 2;
      (w ? wewnatrz : poza) += 1;
    }
  EXPECT_EQ(poza, 0);
  EXPECT_GT(wewnatrz, 2000);
}

TEST(CliPrint, FitToPageFillsTheLimitingDirection) {
  QTemporaryDir kat;
  const QString plr = Dokument(kat);
  const QString pdf = kat.filePath(QStringLiteral("a3.pdf"));
  // A3 landscape (420 x 297 mm, printable 420 x 297 pt-rounded): the area
  // 120 m high by 80 m wide is limited by the height, 120 m over the page height.
  const test::TWynikCli w = test::UruchomCli({QStringLiteral("print"), plr, pdf, QStringLiteral("--area"),
                                              Metry(5500000), Metry(6500000), Metry(5500120), Metry(6500080),
                                              QStringLiteral("--fit"), QStringLiteral("--paper"), QStringLiteral("a3"),
                                              QStringLiteral("--landscape"), QStringLiteral("--dpi"),
                                              QStringLiteral("300")});
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  const TStrona s = Renderuj(pdf, 842);
  ASSERT_FALSE(s.obraz.isNull());
  EXPECT_GT(s.obraz.width(), s.obraz.height());
  // 100 m of the 120 m page height.
  const double pikseliNaMetr = s.wysokosc / 120.0;
  const auto [g, d] = s.WKolumnie(50 * pikseliNaMetr);
  ASSERT_GE(g, 0);
  EXPECT_NEAR(d - g + 1, 100 * pikseliNaMetr, 1.5);
  EXPECT_NEAR(d, s.wysokosc - 10 * pikseliNaMetr, 1.5);
}

TEST(CliPrint, RefusalsUsageAndFailuresLeaveTheFile) {
  QTemporaryDir kat;
  const QString plr = Dokument(kat);
  const QString pdf = kat.filePath(QStringLiteral("stary.pdf"));
  {
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("stary");
  }
  const QStringList obszar = {QStringLiteral("--area"), Metry(5500000), Metry(6500000), Metry(5500120),
                              Metry(6500080)};
  struct {
    QStringList a;
    int kod;
    const char* komunikat;
  } tab[] = {
      {{"--scale", "0"}, 1, "Mianownik skali musi być większy od zera."},
      {{"--scale", "-500"}, 1, "Mianownik skali musi być większy od zera."},
      {{"--scale", "1"}, 1, "Skala wydruku jest zbyt duża dla rozdzielczości drukarki."},
      {{"--scale", "500", "--paper", "B5"}, 2, "--paper"},
      {{"--scale", "500", "--dpi", "10"}, 2, "--dpi"},
      {{"--scale", "500", "--margins", "150"}, 2, "--margins"},
      {{"--scale", "500", "--margins", "-1"}, 2, "--margins"},
      {{"--scale", "x"}, 2, "--scale"},
      {{"--scale", "500", "--fit"}, 2, "either"},
      {{}, 2, "either"},
      {{"--fit", "--bogus"}, 2, "unknown option"},
  };
  for (const auto& t : tab) {
    const test::TWynikCli w = test::UruchomCli(QStringList{QStringLiteral("print"), plr, pdf} + obszar + t.a);
    EXPECT_EQ(w.Kod, t.kod) << t.a.join(' ').toStdString();
    EXPECT_TRUE(w.Bledy.contains(QString::fromUtf8(t.komunikat))) << w.Bledy.toStdString();
  }
  // A flat area fitted.
  const test::TWynikCli plaski =
      test::UruchomCli({QStringLiteral("print"), plr, pdf, QStringLiteral("--area"), Metry(5500000), Metry(6500000),
                        Metry(5500000), Metry(6500080), QStringLiteral("--fit")});
  EXPECT_EQ(plaski.Kod, 1);
  EXPECT_TRUE(plaski.Bledy.contains(QStringLiteral("zerową szerokość lub wysokość")));
  // No area; a document that cannot be read; a folder that does not exist.
  EXPECT_EQ(test::UruchomCli({QStringLiteral("print"), plr, pdf, QStringLiteral("--fit")}).Kod, 2);
  const test::TWynikCli brak = test::UruchomCli(QStringList{QStringLiteral("print"), kat.filePath(QStringLiteral("brak.plr")),
                                                             pdf, QStringLiteral("--fit")} + obszar);
  EXPECT_EQ(brak.Kod, 1);
  const test::TWynikCli folder = test::UruchomCli(
      QStringList{QStringLiteral("print"), plr, kat.filePath(QStringLiteral("brak/x.pdf")), QStringLiteral("--fit")} +
      obszar);
  EXPECT_EQ(folder.Kod, 1);
  EXPECT_TRUE(folder.Bledy.contains(QStringLiteral("Błąd zapisu do pliku!")));
  // Every failure left the old file as it was and no temporary file behind.
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("stary"));
  EXPECT_EQ(QDir(kat.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

}  // namespace
}  // namespace planora

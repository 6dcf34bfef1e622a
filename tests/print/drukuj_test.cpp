// The print job: scale and fit from the printer's geometry, the refusals, and
// the printed page (drawn into an image standing for the printable area).
#include <gtest/gtest.h>

#include <numbers>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "edit/modyfikacja.h"
#include "print/drukarz.h"
#include "print/drukuj.h"
#include "raster/obrazy.h"
#include "raster/rysuj.h"
#include "support/wsparcie.h"
#include "view/malarz.h"

namespace planora {
namespace {

constexpr QRgb kBialy = 0xFFFFFFFFu;
constexpr WorldCoord M = 10000;  // one metre

// A 200 x 300 pixel printable area at 0.1 m per printer pixel (1:1000 with
// 0.1 mm pixels): world (X m, Y m) is row 300 - 10 X, column 10 Y.
struct TStrona {
  TDokument d;
  TDrukuj druk;
  TGeometriaDrukarki g;
  QImage obraz;
  test::Komunikaty komunikaty;

  explicit TStrona(double xMaxM = 30, double yMaxM = 20) {
    g.WysokoscDruku = 300;
    g.SzerokoscDruku = 200;
    g.WysokoscMM = 30;
    g.WysokoscFizyczna = 320;
    g.SzerokoscFizyczna = 210;
    g.MarginesLewy = 4;
    g.MarginesGorny = 6;
    g.DpiX = g.DpiY = 254;
    druk.Mianownik = 1000;
    d.TWar[1].Kolor = 0x000000;
    d.Opcje.PunktyKluczowe = 0;
    Obszar(0, 0, xMaxM, yMaxM);
  }
  void Obszar(double x1, double y1, double x2, double y2) {
    UstawOgrodzenieProst(d, Zaokraglij(x1 * M), Zaokraglij(y1 * M), Zaokraglij(x2 * M), Zaokraglij(y2 * M));
  }
  TLinia* Linia(std::vector<std::pair<double, double>> wierzcholki, int grubosc = 0,
                std::uint32_t kolor = KolorJakWarstwa) {
    auto* l = new TLinia(wierzcholki.size() > 2 ? rePolilinia : reLinia);
    l->Warstwa = 1;
    l->Kolor = kolor;
    l->Grubosc = grubosc;
    for (auto [x, y] : wierzcholki) DodajWierzcholek(l, Zaokraglij(x * M), Zaokraglij(y * M));
    UstalZakres(l);
    d.DodajElement(l);
    return l;
  }
  bool Drukuj() {
    obraz = QImage(200, 300, QImage::Format_RGB32);
    obraz.fill(kBialy);
    if (!druk.PrzygotujWydruk(d, g)) return false;
    QPainter p(&obraz);
    druk.RysujStrone(d, p);
    return true;
  }
  QRgb P(int c, int r) const { return obraz.pixel(c, r); }
  // Non-white pixels in columns [c1, c2) and rows [r1, r2).
  int Niebiale(int c1, int r1, int c2, int r2) const {
    int n = 0;
    for (int r = r1; r < r2; ++r)
      for (int c = c1; c < c2; ++c) n += obraz.pixel(c, r) != kBialy;
    return n;
  }
};

TEST(Drukuj, ScaleFromThePrintableHeightInMillimetresAndPixels) {
  TStrona s;
  s.g.WysokoscDruku = 6600;
  s.g.WysokoscMM = 279;
  s.druk.Mianownik = 500;
  ASSERT_TRUE(s.druk.PrzygotujWydruk(s.d, s.g));
  EXPECT_EQ(s.druk.Skala, 211);
  EXPECT_NEAR(static_cast<double>(s.druk.SkalaDokladna), 500.0 * 279 / 6600 * 10, 1e-9);
  EXPECT_EQ(s.druk.Tytul, QStringLiteral("Planora wyplot - 1:500"));
  EXPECT_EQ(s.druk.WysokoscMM, 279);
  // Bottom margin: physical height less top offset less printable height.
  EXPECT_EQ(s.druk.MarginesDolny, 320 - 6 - 6600);
  EXPECT_EQ(s.druk.MarginesLewy, 4);
  EXPECT_EQ(s.druk.PoczatekX, 0);
  EXPECT_EQ(s.druk.ObszarYMax, 20 * M);
  EXPECT_TRUE(s.komunikaty.lista.isEmpty());
}

TEST(Drukuj, FitToPagePicksTheLimitingDirection) {
  struct {
    double wys, szer;  // area along X and Y, metres
    long double skala;
  } tab[] = {
      {300, 100, 300.0L * M / 300},  // portrait page, tall area: the height limits
      {30, 100, 100.0L * M / 200},   // wide area: the width limits
      {45, 30, 30.0L * M / 200},     // same proportions as the page
  };
  for (const auto& t : tab) {
    TStrona s;
    s.Obszar(1000, 2000, 1000 + t.wys, 2000 + t.szer);
    s.druk.DoKartki = true;
    ASSERT_TRUE(s.druk.PrzygotujWydruk(s.d, s.g));
    EXPECT_EQ(s.druk.SkalaDokladna, t.skala) << t.wys << " x " << t.szer;
    EXPECT_EQ(s.druk.Skala, Zaokraglij(t.skala));
    EXPECT_EQ(s.druk.Tytul, QStringLiteral("Planora wyplot - do kartki"));
  }
}

TEST(Drukuj, RefusalsComeBeforeAnythingIsPrinted) {
  struct {
    const char* nazwa;
    std::function<void(TStrona&)> ustaw;
    const char* komunikat;
  } tab[] = {
      {"no fence", [](TStrona& s) { UsunOgrodzenie(s.d); }, "Zaznacz obszar wydruku prostokątnym ogrodzeniem"},
      {"polygon fence",
       [](TStrona& s) {
         UsunOgrodzenie(s.d);
         DodajWierzcholekOgrodzenia(s.d, 0, 0);
         DodajWierzcholekOgrodzenia(s.d, 10 * M, 0);
         DodajWierzcholekOgrodzenia(s.d, 0, 10 * M);
         ZamknijOgrodzenie(s.d);
       },
       "Zaznacz obszar wydruku prostokątnym ogrodzeniem"},
      {"denominator 0", [](TStrona& s) { s.druk.Mianownik = 0; }, "Mianownik skali musi być większy od zera."},
      {"negative denominator", [](TStrona& s) { s.druk.Mianownik = -500; }, "Mianownik skali musi być większy od zera."},
      {"flat area fitted",
       [](TStrona& s) {
         s.Obszar(0, 0, 0, 20);
         s.druk.DoKartki = true;
       },
       "Obszar wydruku ma zerową szerokość lub wysokość - nie można go dopasować do kartki."},
      {"narrow area fitted",
       [](TStrona& s) {
         s.Obszar(0, 5, 30, 5);
         s.druk.DoKartki = true;
       },
       "Obszar wydruku ma zerową szerokość lub wysokość - nie można go dopasować do kartki."},
      {"scale below half a unit",
       [](TStrona& s) {
         s.g.WysokoscMM = 10;  // 1:1 at 1/30 mm per pixel: 0.33 world units per pixel
         s.druk.Mianownik = 1;
       },
       "Skala wydruku jest zbyt duża dla rozdzielczości drukarki."},
      {"tiny area fitted",
       [](TStrona& s) {
         s.Obszar(0, 0, 0.0001, 0.0001);
         s.druk.DoKartki = true;
       },
       "Skala wydruku jest zbyt duża dla rozdzielczości drukarki."},
      {"printer without a printable area", [](TStrona& s) { s.g.WysokoscDruku = 0; },
       "Drukarka nie podała rozmiaru obszaru wydruku."},
  };
  for (const auto& t : tab) {
    TStrona s;
    s.Linia({{5, 5}, {25, 15}});
    t.ustaw(s);
    EXPECT_FALSE(s.Drukuj()) << t.nazwa;
    EXPECT_EQ(s.komunikaty.lista, QStringList{QString::fromUtf8(t.komunikat)}) << t.nazwa;
    EXPECT_EQ(s.Niebiale(0, 0, 200, 300), 0) << t.nazwa;
  }
  // The denominator does not matter when fitting.
  TStrona s;
  s.druk.Mianownik = 0;
  s.druk.DoKartki = true;
  EXPECT_TRUE(s.druk.PrzygotujWydruk(s.d, s.g));
}

TEST(Drukuj, DisproportionatePrinterWarnsAndPrints) {
  TStrona s;
  s.g.DpiY = 300;
  s.Linia({{10, 5}, {10, 15}});
  ASSERT_TRUE(s.Drukuj());
  EXPECT_EQ(s.komunikaty.lista, QStringList{KomunikatNieproporcjonalna()});
  EXPECT_EQ(s.P(100, 200), 0xFF000000u);
}

TEST(Drukuj, AreaCornerOnThePageCornerAndLinesAtScale) {
  TStrona s;
  s.Obszar(1000, 2000, 1030, 2020);
  // A horizontal line (one X) 1 m above the area's bottom, 5 m to 15 m from its left edge.
  s.Linia({{1001, 2005}, {1001, 2015}});
  ASSERT_TRUE(s.Drukuj());
  EXPECT_EQ(s.druk.PoczatekX, 1000 * M);
  EXPECT_EQ(s.druk.PoczatekY, 2000 * M);
  EXPECT_EQ(s.Niebiale(0, 290, 200, 291), 101);
  EXPECT_EQ(s.P(50, 290), 0xFF000000u);
  EXPECT_EQ(s.P(150, 290), 0xFF000000u);
  EXPECT_EQ(s.Niebiale(0, 0, 200, 290) + s.Niebiale(0, 291, 200, 300), 0);
}

TEST(Drukuj, ElementWhoseWholeMetreExtentTouchesThePageIsPrinted) {
  TStrona s;
  // Extent Y -0.9 m: whole metres 0, touching the page's left edge; its
  // 20-pixel pen reaches into the page.
  s.Linia({{5, -0.9}, {25, -0.9}}, 20);
  // Entirely left of the page in whole metres: not printed at all.
  s.Linia({{5, -1.5}, {25, -1.5}}, 40);
  ASSERT_TRUE(s.Drukuj());
  EXPECT_NE(s.P(0, 150), kBialy);
  EXPECT_EQ(s.P(5, 150), kBialy);
}

TEST(Drukuj, ArcsCirclesPointsTextsAndSymbolsArePrinted) {
  TStrona s;
  auto* luk = new TLuk;
  luk->Warstwa = 1;
  luk->X = 15 * M;
  luk->Y = 10 * M;
  luk->R = 5 * M;
  luk->KatPoczatkowy = std::numbers::pi_v<long double> / 2;
  luk->KatKoncowy = 0;
  UstalZakres(luk);
  s.d.DodajElement(luk);
  s.d.NowyOkrag(1, 25 * M, 10 * M, 2 * M);
  // A text 0.4 m high: 4 printer pixels, written as text on paper.
  TTekst* t = s.d.NowyTekst("MMMM", 1, 4 * M, 2 * M, 4000);
  t->Czcionka = "Courier New";
  ASSERT_TRUE(s.Drukuj());
  // The arc from north (row 100) clockwise to east (column 150), not the west half.
  EXPECT_NE(s.P(100, 100), kBialy);
  EXPECT_NE(s.P(150, 150), kBialy);
  EXPECT_EQ(s.Niebiale(40, 120, 95, 180), 0);
  // Circle outline: top at row 30 over column 100.
  EXPECT_NE(s.Niebiale(99, 29, 102, 32), 0);
  // The text's glyphs: more than one row of pixels.
  int wiersze = 0;
  for (int r = 250; r < 262; ++r) wiersze += s.Niebiale(20, r, 60, r + 1) > 0;
  EXPECT_GT(wiersze, 1);
}

TEST(Drukuj, NoVertexCrossesAndSelectedInSelectionColour) {
  TStrona s;
  s.d.Opcje.PunktyKluczowe = 1;
  s.d.TWar[1].Kolor = 0xFF0000;
  TLinia* l = s.Linia({{10, 5}, {10, 15}});
  ASSERT_TRUE(s.Drukuj());
  EXPECT_EQ(s.P(100, 200), KolorQ(0xFF0000));
  // No cross arms above or below the vertices.
  EXPECT_EQ(s.Niebiale(48, 197, 53, 200) + s.Niebiale(48, 201, 53, 204), 0);
  l->Zaznaczony = 1;
  ASSERT_TRUE(s.Drukuj());
  EXPECT_EQ(s.P(100, 200), KolorQ(s.d.Opcje.KolorZaznaczenia));
}

TEST(Drukuj, SymbolChildrenPrintInTheSymbolColour) {
  TStrona s;
  auto* sym = new TSymbol;
  sym->Warstwa = 1;
  sym->Kolor = 0x00FF00;
  auto* dz = new TLinia(reLinia);
  dz->Kolor = 0x0000FF;
  DodajWierzcholek(dz, 10 * M, 5 * M);
  DodajWierzcholek(dz, 10 * M, 15 * M);
  UstalZakres(dz);
  DodajDoSymbolu(sym, dz);
  UstalZakres(sym);
  s.d.DodajElement(sym);
  ASSERT_TRUE(s.Drukuj());
  EXPECT_EQ(s.P(100, 200), KolorQ(0x00FF00));
  sym->Zaznaczony = 1;
  ASSERT_TRUE(s.Drukuj());
  EXPECT_EQ(s.P(100, 200), KolorQ(s.d.Opcje.KolorZaznaczenia));
}

TEST(Drukuj, BeyondTheAreaTopAndRightIsBlank) {
  TStrona s(20, 10);  // the area is 20 m x 10 m of the 30 m x 20 m page
  s.d.Opcje.KolorTla = 0x00FFFF;  // the screen's background does not reach paper
  s.Linia({{1, 1}, {29, 19}}, 3);
  s.Linia({{25, 1}, {25, 19}}, 3);
  ASSERT_TRUE(s.Drukuj());
  // Rows above X = 20 m and columns right of Y = 10 m stay white.
  EXPECT_EQ(s.Niebiale(0, 0, 200, 99), 0);
  EXPECT_EQ(s.Niebiale(101, 0, 200, 300), 0);
  // Inside the area the diagonal shows.
  EXPECT_GT(s.Niebiale(0, 150, 100, 300), 30);
}

TEST(Drukuj, SheetLinesCrossesAndEmblemsOnPaper) {
  TStrona s;
  // 1965 zone 1 at 1:500: sheets of 250 m x 400 m, crosses every 50 m with
  // 2.5 m arms; a sheet corner at X 5 280 250 m, Y 4 352 400 m.
  const double x0 = 5280240, y0 = 4352390;
  s.Obszar(x0, y0, x0 + 30, y0 + 20);
  s.d.Opcje.Uklad = 1;
  s.d.Opcje.SkalaSekcji = 500;
  s.d.Opcje.KolorSekcji = 0x0000FF;
  s.d.Opcje.SekcjeWidoczne = 1;
  ASSERT_TRUE(s.Drukuj());
  // Sheet lines through the whole page: row of X + 10 m, column of Y + 10 m.
  EXPECT_EQ(s.P(5, 200), KolorQ(0x0000FF));
  EXPECT_EQ(s.P(195, 200), KolorQ(0x0000FF));
  EXPECT_EQ(s.P(100, 5), KolorQ(0x0000FF));
  EXPECT_EQ(s.P(100, 295), KolorQ(0x0000FF));

  s.d.Opcje.SekcjeWidoczne = 0;
  s.d.Opcje.KrzyzeWidoczne = 1;
  ASSERT_TRUE(s.Drukuj());
  // The cross at the corner: arms of 25 pixels, black (the default pen) without lines.
  EXPECT_EQ(s.P(124, 200), 0xFF000000u);
  EXPECT_EQ(s.P(100, 176), 0xFF000000u);
  EXPECT_EQ(s.P(127, 200), kBialy);
  EXPECT_EQ(s.P(5, 200), kBialy);

  s.d.Opcje.KrzyzeWidoczne = 0;
  s.d.Opcje.GodlaWidoczne = 1;
  s.d.Opcje.GodloProporcjonalne = 0;
  s.d.Opcje.WysokoscGodla = 20000;  // 2 m: 20 printer pixels
  ASSERT_TRUE(s.Drukuj());
  // The emblem 2 m south and 2 m east of the sheet's north-west corner.
  EXPECT_GT(s.Niebiale(120, 220, 200, 245), 20);
  EXPECT_EQ(s.Niebiale(0, 0, 200, 215), 0);
}

// The printed raster is the screen's: the same pixels as the map view at the
// same scale draws, clipped to the area, under the elements.
TEST(Drukuj, RastersAsOnTheScreenUnderTheElementsClippedToTheArea) {
  QTemporaryDir kat;
  const QString plik = kat.filePath(QStringLiteral("r.png"));
  ASSERT_TRUE(test::ObrazRgb(6, 4).save(plik));  // a colour of its own for every pixel
  TStrona s(20, 10);
  test::SprzatanieRastrow sprzatanie{s.d};
  auto* r = new TRaster;
  ASSERT_TRUE(PrzygotujKopie(*r, plik));
  r->XMin = 5 * M;
  r->XMax = 15 * M;  // 25 printer pixels a raster row
  r->YMin = 0;
  r->YMax = 20 * M;  // beyond the area's right edge (Y 10 m); 33 1/3 pixels a column
  s.d.Rastry.DodajRaster(r);
  s.Linia({{10, 1}, {10, 9}});
  ASSERT_TRUE(s.Drukuj());
  // The map view at the printer's 0.1 m a pixel over the same 200 x 300 pixels.
  TWidok v;
  v.DopasujRozmiar(200, 300);
  v.Skala = 1000;
  QImage ekran(200, 300, QImage::Format_RGB32);
  ekran.fill(kBialy);
  QPainter p(&ekran);
  ASSERT_TRUE(RysujRaster(p, *r, v));
  p.end();
  int rozne = 0;
  for (int w = 150; w < 250; ++w)
    for (int k = 0; k < 100; ++k) rozne += w != 200 && s.P(k, w) != ekran.pixel(k, w);  // row 200: the line
  EXPECT_EQ(rozne, 0);
  EXPECT_EQ(s.P(0, 150), test::KolorPiksela(0, 0));
  EXPECT_EQ(s.P(99, 249), test::KolorPiksela(2, 3));
  EXPECT_EQ(s.P(40, 150), test::KolorPiksela(1, 0));
  EXPECT_EQ(s.P(20, 250), kBialy);       // below the raster
  EXPECT_EQ(s.P(20, 149), kBialy);       // above it
  EXPECT_EQ(s.P(150, 180), kBialy);      // beyond the area: blanked
  EXPECT_EQ(s.P(50, 200), 0xFF000000u);  // the element over the raster
  // An invisible raster, or one whose working copy is gone, is left out.
  r->Widoczny = 0;
  ASSERT_TRUE(s.Drukuj());
  EXPECT_EQ(s.P(20, 180), kBialy);
  r->Widoczny = 1;
  QFile::remove(r->KopiaPelna);
  ASSERT_TRUE(s.Drukuj());
  EXPECT_EQ(s.P(20, 180), kBialy);
  EXPECT_EQ(s.P(50, 200), 0xFF000000u);
}

}  // namespace
}  // namespace planora

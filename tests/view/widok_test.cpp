#include <gtest/gtest.h>

#include "view/widok.h"

namespace planora {
namespace {

TWidok Widok(int w, int h, std::int64_t skala, WorldCoord px = 0, WorldCoord py = 0) {
  TWidok v;
  v.W = w;
  v.H = h;
  v.Skala = skala;
  v.PoczatekX = px;
  v.PoczatekY = py;
  return v;
}

TEST(Widok, MappingRoundsHalfToEvenOnce) {
  const TWidok v = Widok(100, 100, 2);
  struct {
    WorldCoord y;
    int kolumna;
  } kolumny[] = {{1, 0}, {3, 2}, {5, 2}, {7, 4}, {-1, 0}, {-3, -2}, {4, 2}};
  for (const auto& k : kolumny) EXPECT_EQ(v.NaKolumne(k.y), k.kolumna) << k.y;
  // Rows: H - round((X - PoczatekX) / Skala).
  EXPECT_EQ(v.NaWiersz(0), 100);
  EXPECT_EQ(v.NaWiersz(1), 100);  // 0.5 -> 0
  EXPECT_EQ(v.NaWiersz(3), 98);   // 1.5 -> 2
  EXPECT_EQ(v.NaWiersz(5), 98);   // 2.5 -> 2
  EXPECT_EQ(v.NaWiersz(200), 0);

  // Pixel to world takes 1/10 000 pixel and rounds only at the end.
  const TWidok u = Widok(800, 600, 3, 1000, -500);
  EXPECT_EQ(u.ZKolumny(0), -500);
  EXPECT_EQ(u.ZKolumny(5000), -498);  // -500 + 1.5 -> -498.5 -> -498
  EXPECT_EQ(u.ZKolumny(15000), -496);  // -500 + 4.5 = -495.5 -> -496
  EXPECT_EQ(u.ZWiersza(600 * 10000), 1000);
  EXPECT_EQ(u.ZWiersza(0), 1000 + 600 * 3);
  EXPECT_EQ(u.ZWiersza(600 * 10000 - 5000), 1002);  // 1001.5 -> 1002
  EXPECT_EQ(u.XPiksela(599), 1003);
  EXPECT_EQ(u.YPiksela(2), -494);
}

TEST(Widok, IntegerQuotientRoundsLikeExtendedPrecision) {
  const std::int64_t dzielniki[] = {1, 2, 3, 7, 10, 10000, 16667, 99999999, SkalaMaks};
  const std::int64_t dzielne[] = {0, 1, -1, 2, -2, 3, -3, 5, -5, 15, -15, 25, -25, 5000, -5000, 15000, -15000,
                                  123456789, -123456789, 55000000000LL, -65000000001LL, 4000000000000000000LL};
  for (const std::int64_t b : dzielniki)
    for (const std::int64_t a : dzielne)
      EXPECT_EQ(ZaokraglijIloraz(a, b), Zaokraglij(static_cast<long double>(a) / b)) << a << " / " << b;
}

TEST(Widok, FitOfEmptyDrawing) {
  TWidok v = Widok(800, 600, 10000);
  v.Calosc({0, 0, 10000000, 10000000});
  EXPECT_EQ(v.Skala, 16695);  // 1000 m over 599 rows, rounded up
  EXPECT_EQ(v.PoczatekX, -16695);  // the south edge on the last row
  EXPECT_EQ(v.NaWiersz(0), 599);
  EXPECT_EQ(v.NaWiersz(10000000), 0);
}

// Every edge of the fitted extent lands on a pixel of the bitmap, the
// limiting pair on the bitmap's own borders.
TEST(Widok, FitShowsEveryEdgeOfTheExtent) {
  const TProstokat zakresy[] = {
      {1000, 2000, 1000 + 60000, 2000 + 400000},  // wide
      {1000, 2000, 1000 + 400000, 2000 + 60000},  // tall
      {0, 0, 10000000, 10000000},
      {-5, -5, 3, 7},                              // a few units: scale 1
      {5600000000, 7400000000, 5600012345, 7400067890},
  };
  for (const TProstokat& z : zakresy) {
    TWidok v = Widok(800, 600, 10000);
    v.Calosc(z);
    EXPECT_LE(v.NaWiersz(z.XMin), 599) << z.XMin;
    EXPECT_GE(v.NaWiersz(z.XMax), 0) << z.XMax;
    EXPECT_GE(v.NaKolumne(z.YMin), 0) << z.YMin;
    EXPECT_LE(v.NaKolumne(z.YMax), 799) << z.YMax;
    const bool szeroki = (z.YMax - z.YMin) * 599 > (z.XMax - z.XMin) * 799;
    if (szeroki) {  // the west edge on the first column, the east one near the last
      EXPECT_EQ(v.NaKolumne(z.YMin), 0);
      if (v.Skala > 1) {  // a few units cannot fill the view
        EXPECT_GE(v.NaKolumne(z.YMax), 798);
      }
    } else {  // the south edge on the last row, the north one near the first
      EXPECT_EQ(v.NaWiersz(z.XMin), 599);
      if (v.Skala > 1) {
        EXPECT_LE(v.NaWiersz(z.XMax), 1);
      }
    }
  }
  TWidok v = Widok(800, 600, 10000);
  v.Calosc({5, 5, 5, 5});
  EXPECT_EQ(v.Skala, 1);
}

TEST(Widok, KeysAndWheelSteps) {
  struct {
    std::int64_t skala;
    int krok;  // 4 Page Up, 5 Page Down, 10 wheel towards, 11 wheel away
    bool wykonany;
    std::int64_t wynik;
  } przypadki[] = {
      {1, 4, false, 1}, {1, 10, true, 1}, {2, 10, true, 2}, {2, 4, true, 1},  {3, 10, true, 2},
      {4, 11, true, 8}, {5, 11, true, 6}, {6, 10, true, 5}, {100, 5, true, 200}, {SkalaMaks, 5, false, SkalaMaks},
      {SkalaMaks, 11, false, SkalaMaks},
  };
  for (const auto& p : przypadki) {
    TWidok v = Widok(800, 600, p.skala, 123456, 654321);
    const bool w = p.krok == 10 ? v.KolkoDoSiebie() : p.krok == 11 ? v.KolkoOdSiebie() : v.PrzesunKlawiszem(p.krok);
    EXPECT_EQ(w, p.wykonany) << p.skala << " " << p.krok;
    EXPECT_EQ(v.Skala, p.wynik) << p.skala << " " << p.krok;
  }
}

TEST(Widok, ZoomAboutCentreKeepsCentre) {
  TWidok v = Widok(800, 600, 1000, 5000000, 7000000);
  const WorldCoord xc = v.ZWiersza(300 * 10000), yc = v.ZKolumny(400 * 10000);
  ASSERT_TRUE(v.PrzesunKlawiszem(4));
  EXPECT_EQ(v.Skala, 500);
  EXPECT_EQ(v.ZWiersza(300 * 10000), xc);
  EXPECT_EQ(v.ZKolumny(400 * 10000), yc);
}

TEST(Widok, ArrowKeysMoveByAThird) {
  TWidok v = Widok(800, 600, 10, 0, 0);
  v.PrzesunKlawiszem(0);
  EXPECT_EQ(v.PoczatekY, Zaokraglij(-800 * 10 / 3.0L));
  v.PrzesunKlawiszem(2);
  EXPECT_EQ(v.PoczatekX, 2000);
  v.PrzesunKlawiszem(3);
  EXPECT_EQ(v.PoczatekX, 0);
}

TEST(Widok, ClickZooms) {
  TWidok v = Widok(800, 600, 100, 0, 0);
  const WorldCoord x = v.XPiksela(100), y = v.YPiksela(200);
  v.PowiekszKlik(200, 100);
  EXPECT_EQ(v.Skala, 50);
  EXPECT_EQ(v.ZWiersza(300 * 10000), x);  // the clicked point is the centre
  EXPECT_EQ(v.ZKolumny(400 * 10000), y);

  TWidok u = Widok(800, 600, 100, 0, 0);
  const WorldCoord x2 = u.XPiksela(100), y2 = u.YPiksela(200);
  u.PomniejszKlik(200, 100);
  EXPECT_EQ(u.Skala, 200);
  EXPECT_EQ(u.ZWiersza(450 * 10000), x2);  // a quarter of the height above the bottom
  EXPECT_EQ(u.ZKolumny(200 * 10000), y2);  // a quarter of the width from the left

  TWidok jeden = Widok(800, 600, 1);
  jeden.PowiekszKlik(10, 10);
  EXPECT_EQ(jeden.Skala, 1);
  TWidok maks = Widok(800, 600, SkalaMaks);
  maks.PomniejszKlik(10, 10);
  EXPECT_EQ(maks.Skala, SkalaMaks);
}

TEST(Widok, ZoomWindowIgnoresCornerOrder) {
  TWidok a = Widok(800, 600, 100, 1000, 2000), b = a;
  a.PowiekszOkno(100, 500, 300, 350);
  b.PowiekszOkno(300, 350, 100, 500);
  EXPECT_EQ(a.Skala, b.Skala);
  EXPECT_EQ(a.PoczatekX, b.PoczatekX);
  EXPECT_EQ(a.PoczatekY, b.PoczatekY);
  // m = 150, o = 200: 150/600 > 200/800 is false -> width decides.
  EXPECT_EQ(a.Skala, 25);
  EXPECT_EQ(a.PoczatekX, 1000 + 100 * 100);
  EXPECT_EQ(a.PoczatekY, 2000 + 100 * 100);
  TWidok c = Widok(800, 600, 100);
  c.PowiekszOkno(5, 5, 5, 5);
  EXPECT_EQ(c.Skala, 1);
}

TEST(Widok, PansMoveTheWorldPointWithTheMouse) {
  TWidok v = Widok(800, 600, 7, 100, 200);
  const WorldCoord xa = v.XPiksela(50), ya = v.YPiksela(60);
  v.PrzesunOWektor(60, 50, 160, 10);
  EXPECT_EQ(v.XPiksela(10), xa);
  EXPECT_EQ(v.YPiksela(160), ya);

  TWidok d = Widok(800, 600, 7, 100, 200);
  const WorldCoord xd = d.XPiksela(50), yd = d.YPiksela(60);
  d.PrzesunOPiksele(30, -20);  // bitmap moved 30 right, 20 up
  EXPECT_EQ(d.XPiksela(30), xd);
  EXPECT_EQ(d.YPiksela(90), yd);
}

TEST(Widok, ResizeKeepsOriginAndUsesSmallerRatio) {
  TWidok v = Widok(800, 600, 100, 5000, 6000);
  EXPECT_TRUE(v.DopasujRozmiar(1000, 600));
  EXPECT_EQ(v.Skala, 80);
  EXPECT_EQ(v.PoczatekX, 5000);
  EXPECT_EQ(v.PoczatekY, 6000);
  EXPECT_FALSE(v.DopasujRozmiar(1000, 600));
  EXPECT_TRUE(v.DopasujRozmiar(1000, 300));  // height ratio 2 vs width 1: width (smaller) decides
  EXPECT_EQ(v.Skala, 80);
}

}  // namespace
}  // namespace planora

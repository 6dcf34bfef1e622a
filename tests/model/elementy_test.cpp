/*
 * Tests how each element kind computes its bounding box (XMin, YMin, XMax, YMax) and Rozmiar
 * through UstalZakres, how justification frames are placed, and how copies and symbol or pattern
 * containers behave. Each test builds its elements by hand, runs UstalZakres or a container
 * helper, and compares the result with numbers worked out from the inputs. Elements made on the
 * heap are released with ZwolnijRekord.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "model/obliczenia.h"
#include "model/dokument.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// Puts the vertices on a new polyline in the given order but does not compute its extent, so
// callers run UstalZakres themselves; the caller owns the result.
TLinia* Polilinia(std::initializer_list<std::pair<WorldCoord, WorldCoord>> punkty, int warstwa = 1) {
  auto* l = new TLinia(rePolilinia);
  l->Warstwa = static_cast<std::uint16_t>(warstwa);
  for (auto [x, y] : punkty) DodajWierzcholek(l, x, y);
  return l;
}

// With justification 5 the height of 2000 spans X from -1000 to 1000. The width of 7001 spans Y,
// and its half, 3500.5, becomes 3500 on both sides.
TEST(Elementy, RamkaTekstuPolowyZaokraglaneDoParzystej) {
  TTekst t;
  t.Justowanie = 5;
  t.Wysokosc = 2000;
  t.Szerokosc = 7001;
  UstalZakres(&t);
  EXPECT_EQ(t.YMin, -3500);
  EXPECT_EQ(t.YMax, 3500);
  EXPECT_EQ(t.XMin, -1000);
  EXPECT_EQ(t.XMax, 1000);
  // The diagonal uses the rounded box: the width counts as 7000, not 7001.
  EXPECT_EQ(t.Rozmiar, Zaokraglij(std::sqrt(2000.0L * 2000 + 7000.0L * 7000)));
}

// With anchor (100, 200), sizes 10 and 20: codes 1–3 start X at 100, 4–6 centre it and 7–9 end it
// there. Within each group the first code starts Y at 200, the second centres it and the third
// ends it, so code 5 gives 95..105 by 190..210.
TEST(Elementy, RamkaJustowaniaDlaKazdegoKodu) {
  const struct {
    int j;
    TProstokat r;
  } przypadki[] = {
      {1, {100, 200, 110, 220}}, {2, {100, 190, 110, 210}}, {3, {100, 180, 110, 200}},
      {4, {95, 200, 105, 220}},  {5, {95, 190, 105, 210}},  {6, {95, 180, 105, 200}},
      {7, {90, 200, 100, 220}},  {8, {90, 190, 100, 210}},  {9, {90, 180, 100, 200}},
  };
  for (const auto& p : przypadki) {
    const TProstokat r = RamkaJustowania(p.j, 100, 200, 10, 20);
    EXPECT_EQ(r.XMin, p.r.XMin) << p.j;
    EXPECT_EQ(r.YMin, p.r.YMin) << p.j;
    EXPECT_EQ(r.XMax, p.r.XMax) << p.j;
    EXPECT_EQ(r.YMax, p.r.YMax) << p.j;
  }
}

// The label box runs from (50, 50) by height 200 in X and width 300 in Y. The marker of size 100
// covers -100..100 around the origin, so the union is -100..250 by -100..350.
TEST(Elementy, ZakresPunktuToSumaOpisuIZnaku) {
  TPunkt p;
  p.X = 0; p.Y = 0; p.Wielkosc = 100;
  p.OpisX = 50; p.OpisY = 50; p.OpisWysokosc = 200; p.OpisSzerokosc = 300; p.Justowanie = 1;
  UstalZakres(&p);
  EXPECT_EQ(p.OpisXMin, 50);
  EXPECT_EQ(p.OpisYMax, 350);
  EXPECT_EQ(p.XMin, -100);
  EXPECT_EQ(p.YMin, -100);
  EXPECT_EQ(p.XMax, 250);
  EXPECT_EQ(p.YMax, 350);
}

// Arc extents for start/end azimuths in every pair of quadrants.
TEST(Elementy, ZakresLukuWedlugCwiartek) {
  // End points sit on the diagonals. In the table, N marks XMax reaching R, E YMax, S XMin and W
  // YMin; equal start and end add no extreme.
  const long double q[4] = {kPi / 4, 3 * kPi / 4, 5 * kPi / 4, 7 * kPi / 4};
  // Extremes added per (start, end): N, E, S, W flags.
  const char* ekstrema[4][4] = {{"", "NWS", "NW", "N"}, {"E", "", "ENW", "EN"}, {"SE", "S", "", "SEN"}, {"WSE", "WS", "W", ""}};
  const std::int64_t R = 100000;
  for (int s = 0; s < 4; ++s) {
    for (int e = 0; e < 4; ++e) {
      TLuk l;
      l.R = R;
      l.KatPoczatkowy = q[s];
      l.KatKoncowy = q[e];
      UstalZakres(&l);
      const WorldCoord d = Zaokraglij(R * std::cos(kPi / 4));
      const std::string f = ekstrema[s][e];
      auto ma = [&](char c) { return f.find(c) != std::string::npos; };
      // The box of the two end points, widened by the named extremes.
      const WorldCoord sx = Zaokraglij(R * std::cos(q[s])), ex = Zaokraglij(R * std::cos(q[e]));
      const WorldCoord sy = Zaokraglij(R * std::sin(q[s])), ey = Zaokraglij(R * std::sin(q[e]));
      EXPECT_EQ(l.XMax, ma('N') ? R : std::max(sx, ex)) << s << e;
      EXPECT_EQ(l.YMax, ma('E') ? R : std::max(sy, ey)) << s << e;
      EXPECT_EQ(l.XMin, ma('S') ? -R : std::min(sx, ex)) << s << e;
      EXPECT_EQ(l.YMin, ma('W') ? -R : std::min(sy, ey)) << s << e;
      (void)d;
    }
  }
  // The first arc reaches no extreme, so XMax is the start point's 10000·cos 0.1, about 9950. The
  // second reaches R on XMax, while YMin stays at the end point.
  TLuk l;
  l.R = 10000;
  l.KatPoczatkowy = 0.1L;
  l.KatKoncowy = 0.2L;
  UstalZakres(&l);
  EXPECT_EQ(l.XMax, Zaokraglij(10000 * std::cos(0.1L)));
  l.KatPoczatkowy = 0.2L;
  l.KatKoncowy = 5.0L;
  UstalZakres(&l);
  EXPECT_EQ(l.XMax, 10000);
  EXPECT_EQ(l.YMin, Zaokraglij(10000 * std::sin(5.0L)));
}

// The extent is 30000 by 40000 with a diagonal of 50000. The path is 50000 + 40000 = 90000.
TEST(Elementy, KopiaPoliliniiNiesieDlugoscDrogi) {
  TLinia* l = Polilinia({{0, 0}, {30000, 40000}, {30000, 0}});
  UstalZakres(l);
  EXPECT_EQ(l->Rozmiar, 50000);  // the diagonal of 30000 x 40000
  TElement* k = KopiujElement(l);
  EXPECT_EQ(k->Rozmiar, 90000);  // path length until its extent is computed
  EXPECT_EQ(k->Poprz, nullptr);
  // The copy is unlinked and has its own vertex chain, not a shared pointer.
  EXPECT_NE(static_cast<TLinia*>(k)->Wierzcholki, l->Wierzcholki);
  UstalZakres(k);
  EXPECT_EQ(k->Rozmiar, 50000);
  ZwolnijRekord(k);
  ZwolnijRekord(l);
}

// Adding a child widens the symbol at once. The circle at X 10 with R 5 sets XMax to 15 and the
// polyline sets XMin to -100. The copy is deep: the nested symbol is the copy's last element and
// holds its own circle.
TEST(Elementy, KopiaSymboluJestGleboka) {
  auto* s = new TSymbol;
  s->Nazwa = "drzewo";
  auto* wew = new TSymbol;
  auto* o = new TOkrag;
  o->X = 10; o->R = 5;
  UstalZakres(o);
  DodajDoSymbolu(wew, o);
  TLinia* l = Polilinia({{-100, -100}, {0, 0}});
  UstalZakres(l);
  DodajDoSymbolu(s, l);
  DodajDoSymbolu(s, wew);
  EXPECT_EQ(s->XMin, -100);
  EXPECT_EQ(s->XMax, 15);
  auto* k = static_cast<TSymbol*>(KopiujElement(s));
  ASSERT_NE(k->Elementy, nullptr);
  EXPECT_NE(k->Elementy, s->Elementy);
  auto* kw = static_cast<TSymbol*>(k->OstatniElement);
  EXPECT_EQ(kw->Typ, reSymbol);
  EXPECT_NE(kw->Elementy, o);
  EXPECT_EQ(static_cast<TOkrag*>(kw->Elementy)->R, 5);
  EXPECT_EQ(k->XMax, 15);
  ZwolnijRekord(k);
  ZwolnijRekord(s);
}

// The circle gives -30000..30000 on both axes and the line pushes XMax to 40000. Rozmiar is the
// box diagonal from (-30000, -30000) to (40000, 30000).
TEST(Elementy, WzorzecLiczyZakresIRozmiar) {
  TSymbolWzorzec w;
  auto* o = new TOkrag;
  o->R = 30000;
  UstalZakres(o);
  DodajDoWzorca(&w, o);
  TLinia* l = Polilinia({{0, 0}, {40000, 10000}});
  UstalZakres(l);
  DodajDoWzorca(&w, l);
  EXPECT_EQ(w.XMin, -30000);
  EXPECT_EQ(w.XMax, 40000);
  EXPECT_EQ(w.Rozmiar, Odleglosc(-30000, -30000, 40000, 30000));
}

// A polyline with no vertices keeps its old extent and reports exactly one message.
TEST(Elementy, PoliliniaBezWierzcholkowZglaszaBlad) {
  test::Komunikaty k;
  TLinia l;
  l.XMin = 7;
  UstalZakres(&l);
  EXPECT_EQ(l.XMin, 7);
  EXPECT_EQ(k.lista, QStringList{QStringLiteral("Blad w UstalZakresPoliLinii!")});
}

// A symbol with no children collapses to its insertion point (5, 6) with size 0.
TEST(Elementy, SymbolBezDzieciMaZakresPunktuWstawienia) {
  TSymbol s;
  s.X = 5; s.Y = 6;
  UstalZakres(&s);
  EXPECT_EQ(s.XMin, 5);
  EXPECT_EQ(s.YMax, 6);
  EXPECT_EQ(s.Rozmiar, 0);
}

}  // namespace
}  // namespace planora

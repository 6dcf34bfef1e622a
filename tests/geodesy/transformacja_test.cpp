// Transformation of drawing elements between coordinate systems.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geodesy/konwersja.h"
#include "fuzz/cele.h"
#include "geodesy/transformacja.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

// Source and target codes for every test here that does not pass its own.
constexpr int kZ = 7, kNa = 8;  // 2000 zone 6 -> zone 7: different central meridians

struct TXY {
  WorldCoord X, Y;
};

// The expected position of a document point comes from converting it directly with model 2.
// Dividing by 10000 turns document units into metres (57850000000 is 5 785 000 m), and the results
// go through ZMetrow to compare with the transformed elements. When obrot is given, the rotation
// at that point is stored there too.
TXY Oczekiwany(WorldCoord x, WorldCoord y, long double* obrot = nullptr) {
  const auto w = KonwertujUklad(kZ, kNa, 2, static_cast<long double>(x) / 10000, static_cast<long double>(y) / 10000, 0);
  EXPECT_TRUE(w);
  if (obrot) *obrot = w->Obrot;
  return {ZMetrow(w->R1), ZMetrow(w->R2)};
}

// Each test starts from an empty document and collects the messages reported during it; x0 and y0
// are the base point the elements are placed around.
class Transformacja : public ::testing::Test {
 protected:
  TDokument d;
  test::Komunikaty komunikaty;
  const WorldCoord x0 = 57850000000, y0 = 65300000000;  // 5 785 000 m, 6 530 000 m
};

// One element of each kind is transformed and compared with direct conversions of its points.
// Positions move, while point size, text height and angle, and circle radius stay as they were.
// The arc's angles turn by the rotation, a symbol's child moves with it, and every extent is
// recomputed from the new positions.
TEST_F(Transformacja, ConvertsEveryKind) {
  auto* pl = new TLinia(rePolilinia);
  pl->Warstwa = 1;
  DodajWierzcholek(pl, x0, y0);
  DodajWierzcholek(pl, x0 + 1000000, y0 + 20000);
  DodajWierzcholek(pl, x0 + 1500000, y0 - 800000);
  UstalZakres(pl);
  d.DodajElement(pl);

  auto* p = new TPunkt;
  p->Warstwa = 1;
  p->Numer = "12";
  p->X = x0; p->Y = y0; p->OpisX = x0 + 204000; p->OpisY = y0 + 204000;
  p->Wielkosc = 170000; p->OpisWysokosc = 340000; p->OpisSzerokosc = 400000;
  UstalZakres(p);
  d.DodajElement(p);

  TTekst* t = d.NowyTekst("opis", 1, x0 + 50000, y0 + 60000, 100000);
  t->Kat = 123;
  TOkrag* o = d.NowyOkrag(1, x0 - 70000, y0 + 30000, 25000);

  auto* l = new TLuk;
  l->Warstwa = 1;
  l->X = x0 + 300000; l->Y = y0 + 300000; l->R = 50000;
  l->KatPoczatkowy = 6.27L; l->KatKoncowy = 1.0L;  // the start angle crosses north after the rotation
  UstalZakres(l);
  d.DodajElement(l);

  auto* s = new TSymbol;
  s->Warstwa = 1;
  s->X = x0 + 900000; s->Y = y0 + 900000;
  auto* dz = new TOkrag;
  dz->X = s->X + 10000; dz->Y = s->Y; dz->R = 5000;
  UstalZakres(dz);
  DodajDoSymbolu(s, dz);
  UstalZakres(s);
  d.DodajElement(s);

  // Expected values before the run.
  std::vector<TXY> wierzcholki;
  for (TWierzcholek* w = pl->Wierzcholki; w; w = w->Nast) wierzcholki.push_back(Oczekiwany(w->X, w->Y));
  const TXY punkt = Oczekiwany(p->X, p->Y), opis = Oczekiwany(p->OpisX, p->OpisY);
  const TXY tekst = Oczekiwany(t->X, t->Y), okrag = Oczekiwany(o->X, o->Y);
  long double obrot = 0;
  const TXY srodek = Oczekiwany(l->X, l->Y, &obrot);
  const TXY symbol = Oczekiwany(s->X, s->Y), dziecko = Oczekiwany(dz->X, dz->Y);
  // The arc checks below add this rotation to the angles; it must be clearly positive for the
  // start angle to pass 2π.
  ASSERT_GT(obrot, 0.01L);  // grid north of zone 7 lies west of zone 6's here: azimuths grow

  std::vector<std::pair<char, TElement*>> wywolania;
  const TListaElementow lista = {pl, p, t, o, l, s};
  // The first callback records 'w' and the second 'r', each with the element it was called for.
  ASSERT_TRUE(TransformujElementy(d, lista, kZ, kNa, 2, [&](TElement* e) { wywolania.push_back({'w', e}); },
                                  [&](TElement* e) { wywolania.push_back({'r', e}); }));
  EXPECT_TRUE(komunikaty.lista.isEmpty());

  int i = 0;
  for (TWierzcholek* w = pl->Wierzcholki; w; w = w->Nast, ++i) {
    EXPECT_EQ(w->X, wierzcholki[i].X);
    EXPECT_EQ(w->Y, wierzcholki[i].Y);
  }
  EXPECT_EQ(pl->XMin, std::min({wierzcholki[0].X, wierzcholki[1].X, wierzcholki[2].X}));
  EXPECT_EQ(pl->YMax, std::max({wierzcholki[0].Y, wierzcholki[1].Y, wierzcholki[2].Y}));
  EXPECT_EQ(p->X, punkt.X);
  EXPECT_EQ(p->Y, punkt.Y);
  EXPECT_EQ(p->OpisX, opis.X);  // the label anchor converted on its own
  EXPECT_EQ(p->OpisY, opis.Y);
  EXPECT_EQ(p->Wielkosc, 170000);
  EXPECT_EQ(p->OpisXMin, opis.X);
  EXPECT_EQ(t->X, tekst.X);
  EXPECT_EQ(t->Y, tekst.Y);
  EXPECT_EQ(t->Kat, 123);
  EXPECT_EQ(t->Wysokosc, 100000);
  EXPECT_EQ(o->X, okrag.X);
  EXPECT_EQ(o->R, 25000);
  EXPECT_EQ(o->XMin, okrag.X - 25000);
  EXPECT_EQ(l->X, srodek.X);
  EXPECT_EQ(l->Y, srodek.Y);
  // 6.27 plus a rotation above 0.01 exceeds 2π, so the stored start angle must come back reduced
  // by 2π, while the end angle simply gains the rotation.
  EXPECT_NEAR(static_cast<double>(l->KatPoczatkowy), static_cast<double>(6.27L + obrot - 2 * std::numbers::pi_v<long double>), 1e-12);
  EXPECT_NEAR(static_cast<double>(l->KatKoncowy), static_cast<double>(1.0L + obrot), 1e-12);
  EXPECT_EQ(s->X, symbol.X);
  EXPECT_EQ(dz->X, dziecko.X);
  EXPECT_EQ(dz->Y, dziecko.Y);
  EXPECT_EQ(dz->XMin, dziecko.X - 5000);  // the child's extent follows
  EXPECT_EQ(s->XMin, dz->XMin);

  // There are six elements with two calls each. For every element its 'w' call comes just before
  // its 'r' call, in list order, before the next element starts.
  ASSERT_EQ(wywolania.size(), 12u);
  for (std::size_t k = 0; k < lista.size(); ++k) {
    EXPECT_EQ(wywolania[2 * k], std::make_pair('w', lista[k]));
    EXPECT_EQ(wywolania[2 * k + 1], std::make_pair('r', lista[k]));
  }
}

// With the refused code as source, TransformujElementy returns false and reports the code-22
// message once. It leaves the circle where it was and never calls the second callback.
TEST_F(Transformacja, Code22ChangesNothing) {
  TOkrag* o = d.NowyOkrag(1, x0, y0, 25000);
  int rysowane = 0;
  EXPECT_FALSE(TransformujElementy(d, {o}, 22, kNa, 2, {}, [&](TElement*) { ++rysowane; }));
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Układ 42_83 nie jest obsługiwany.")});
  EXPECT_EQ(o->X, x0);
  EXPECT_EQ(rysowane, 0);
}

TEST_F(Transformacja, ElementOutsideTheDomainStaysWhole) {
  // A polyline with one vertex the converter cannot take stays as it was;
  // the others are converted, and one message tells.
  auto* pl = d.NowaLinia(1, x0, y0, x0 + 10000, y0);
  // A Y of 10^15 units puts this vertex where the converter cannot take it.
  DodajWierzcholek(pl, 0, 1000000000000000);
  UstalZakres(pl);
  TOkrag* o = d.NowyOkrag(1, x0, y0, 25000);
  // Converting from 10 to 25, the polyline keeps its first vertex because it is left whole. The
  // circle is still converted, the call returns true, and one message covers the run.
  ASSERT_TRUE(TransformujElementy(d, {pl, o}, 10, 25, 2));
  EXPECT_EQ(pl->Wierzcholki->X, x0);
  EXPECT_NE(o->X, x0);
  EXPECT_EQ(komunikaty.lista.size(), 1);
}

// Elements at the edges of what a document holds convert (or stay) so that
// the drawing still saves and reads back.
TEST_F(Transformacja, ExtremeCoordinatesSaveAndReadBack) {
  constexpr WorldCoord G = MaksWartoscGeometrii;
  TLinia* daleka = d.NowaLinia(1, 100000000000000000, 50000000000, x0, y0);  // 10^13 m north
  TOkrag* graniczny = d.NowyOkrag(1, -G, G, G);
  auto* p = new TPunkt;
  p->Warstwa = 1;
  p->X = x0;
  p->Y = y0;
  p->OpisX = G;
  p->OpisY = -G;
  UstalZakres(p);
  d.DodajElement(p);
  ASSERT_TRUE(daleka && graniczny);
  // True is returned even though two of the three elements stay unchanged.
  EXPECT_TRUE(TransformujElementy(d, {daleka, graniczny, p}, kZ, 10, 2));
  EXPECT_NE(daleka->Wierzcholki->X, 100000000000000000);
  EXPECT_EQ(graniczny->X, -G);  // outside the domain: unchanged
  EXPECT_EQ(p->X, x0);          // its label anchor is outside: the point stays whole
  // The unchanged circle and point give a single message between them.
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Współrzędne poza zasięgiem układu.")});
  // The mixture of converted and unchanged extreme elements must still save and read back.
  EXPECT_TRUE(fuzz::ZapisOdczytywalny(d));
}

}  // namespace
}  // namespace planora

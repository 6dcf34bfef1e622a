/*
 * Tests for the fence queries. ElementyOgrodzenia is tried in its four modes for each kind of
 * element, then PunktWWielokacie on edges and vertices, then filtering by layer and the order of
 * results, and finally selection by window and after deletion. Ogr owns a fence line built from a
 * vertex list. Tryby reports, for one element, whether each mode's result contains it.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "budowa.h"
#include "edit/modyfikacja.h"
#include "edit/ogrodzenie.h"

namespace planora {
namespace {

using test::LiniaLuzem;
using test::Okrag;
using test::Polilinia;
using test::Punkt;

constexpr long double kPi = std::numbers::pi_v<long double>;

// Builds a fence line of the given type from the vertices, computes its extent, and frees the
// vertices on destruction.
struct Ogr {
  TLinia l;
  explicit Ogr(std::uint16_t typ, std::initializer_list<std::pair<WorldCoord, WorldCoord>> w) : l(typ) {
    for (auto [x, y] : w) DodajWierzcholek(&l, x, y);
    UstalZakres(&l);
  }
  ~Ogr() { ZwolnijWierzcholki(&l); }
};

// A square of 0..100000 on both axes, closed by repeating (0, 0).
Ogr Kwadrat() {
  return Ogr(reOgrodzenieProst, {{0, 0}, {0, 100000}, {100000, 100000}, {100000, 0}, {0, 0}});
}

// Result t is true when mode t lists e. The active-layer-only flag stays false.
std::array<bool, 4> Tryby(const TDokument& d, const TLinia& o, const TElement* e) {
  std::array<bool, 4> w{};
  for (int t = 0; t < 4; ++t) {
    TListaElementow l;
    ElementyOgrodzenia(d, o, t, false, l);
    w[t] = std::find(l.begin(), l.end(), e) != l.end();
  }
  return w;
}

using B4 = std::array<bool, 4>;

TEST(Ogrodzenie, PunktNaBrzeguProstokataJestNaZewnatrz) {
  TDokument d;
  Ogr o = Kwadrat();
  TPunkt* w = Punkt(d, 1, 50000, 50000);
  TPunkt* b = Punkt(d, 1, 100000, 50000);
  // The pattern across the modes: an element fully inside gives {true, true, false, false} and one
  // outside gives {false, false, true, true}. A point on the boundary at X 100000 counts as
  // outside.
  EXPECT_EQ(Tryby(d, o.l, w), (B4{true, true, false, false}));
  EXPECT_EQ(Tryby(d, o.l, b), (B4{false, false, true, true}));
}

TEST(Ogrodzenie, TabelaTrybowDlaElementow) {
  TDokument d;
  Ogr o = Kwadrat();
  struct {
    const char* nazwa;
    TElement* e;
    B4 oczekiwane;
  } przypadki[] = {
      {"linia przecinajaca", Polilinia(d, 1, {{50000, 50000}, {150000, 50000}}), {false, true, false, true}},
      {"linia wewnatrz", Polilinia(d, 1, {{10000, 10000}, {90000, 90000}}), {true, true, false, false}},
      {"linia na zewnatrz", Polilinia(d, 1, {{110000, 0}, {200000, 0}}), {false, false, true, true}},
      {"linia bez odcinkow", Polilinia(d, 1, {{500000, 500000}}), {true, false, true, false}},
      // Centre inside, radius beyond the vertex (0, 0): crossing.
      {"okrag przez wierzcholek", Okrag(d, 1, 10000, 10000, 20000), {false, true, false, true}},
      // Cuts the edge Y = 0 between vertices both farther than R: not crossing.
      {"okrag przez krawedz", Okrag(d, 1, 50000, 10000, 20000), {true, true, false, false}},
      // Lower-left corner inside, the box crosses the edge X = 100000.
      {"tekst przecinajacy", test::Tekst(d, 1, 95000, 50000, 10000, 20000), {false, true, false, true}},
      {"symbol pol na pol",
       test::Symbol(d, 1, {test::NowyPunktTestowy(1, 50000, 50000), test::NowyPunktTestowy(1, 500000, 50000)}),
       {false, true, false, true}},
      {"luk wewnatrz", test::Luk(d, 1, 50000, 50000, 20000, kPi, 0), {true, true, false, false}},
      {"luk przecinajacy", test::Luk(d, 1, 90000, 50000, 20000, kPi, 0), {false, true, false, true}},
  };
  // Crossing elements appear only in modes 1 and 3. The line with a single vertex appears in modes
  // 0 and 2.
  for (const auto& p : przypadki) EXPECT_EQ(Tryby(d, o.l, p.e), p.oczekiwane) << p.nazwa;
}

TEST(Ogrodzenie, PromienPrzezWierzcholekLiczyObieKrawedzie) {
  // A diamond: the ray from (-50000, 0) northwards passes through the vertices (0, 0) and (100000, 0).
  Ogr romb(reOgrodzenieWielokat, {{0, 0}, {50000, 50000}, {100000, 0}, {50000, -50000}, {0, 0}});
  // (50000, 10000) lies strictly inside the diamond.
  EXPECT_TRUE(PunktWWielokacie(romb.l, 50000, 10000));
  // Ray through the vertex (100000, 0) only: its two edges count, parity even.
  EXPECT_FALSE(PunktWWielokacie(romb.l, 50000, 0));
  // From outside the box, south of it: the ray meets four edges through two vertices.
  EXPECT_FALSE(PunktWWielokacie(romb.l, -50000, 0));
  // A point on an edge counts that edge: on the northern edges inside, on the southern ones outside.
  EXPECT_TRUE(PunktWWielokacie(romb.l, 75000, 25000));
  EXPECT_FALSE(PunktWWielokacie(romb.l, 25000, 25000));
  // Through one vertex where the boundary passes: parity flips twice plus one crossing.
  Ogr trojkat(reOgrodzenieWielokat, {{0, 0}, {100000, 50000}, {100000, -50000}, {0, 0}});
  EXPECT_TRUE(PunktWWielokacie(trojkat.l, -10000, 0));
}

TEST(Ogrodzenie, FiltrWarstwIKolejnosc) {
  TDokument d;
  Ogr o = Kwadrat();
  TPunkt* p1 = Punkt(d, 1, 50000, 50000);
  TLinia* l2 = Polilinia(d, 2, {{10000, 10000}, {20000, 20000}});
  TOkrag* o1 = Okrag(d, 1, 50000, 50000, 1000);
  TTekst* t3 = test::Tekst(d, 3, 50000, 50000, 1000, 1000);
  TListaElementow w;
  // Results come grouped as lines, circles, texts, then points, not in the order the elements were
  // created.
  EXPECT_EQ(ElementyOgrodzenia(d, o.l, toWewnatrz, false, w), 4u);
  EXPECT_EQ(w, (TListaElementow{l2, o1, t3, p1}));
  d.AktywnaWarstwa = 1;
  // With the flag true, only the active layer 1 counts.
  ElementyOgrodzenia(d, o.l, toWewnatrz, true, w);
  EXPECT_EQ(w, (TListaElementow{o1, p1}));
  d.TWar[2].Zablokowana = 1;
  d.TWar[3].Widoczna = 0;
  // Even without the flag, locked layer 2 and hidden layer 3 are left out.
  ElementyOgrodzenia(d, o.l, toWewnatrz, false, w);
  EXPECT_EQ(w, (TListaElementow{o1, p1}));
}

TEST(Ogrodzenie, OkregB9PomijanyJakWOpisie) {
  TDokument d;
  Ogr o = Kwadrat();
  TOkrag* b = Okrag(d, 1, 50000, 50000, 100);
  b->Typ = reOkragB;
  TListaElementow w;
  // A circle of type reOkragB is never listed, even though it lies well inside the fence.
  EXPECT_EQ(ElementyOgrodzenia(d, o.l, toWewnatrz, false, w), 0u);
}

TEST(Zaznaczenie, OknoZastepujeZaznaczenieIPodwojneWskazanie) {
  TDokument d;
  TPunkt* a = Punkt(d, 1, 1000, 1000);
  TPunkt* b = Punkt(d, 1, 500000, 500000);
  DodajDoZaznaczenia(d, b);
  // Adding an element that is already selected does not add it twice.
  DodajDoZaznaczenia(d, b);
  EXPECT_EQ(d.Zaznaczenie.size(), 1u);
  // With the last argument false, the window replaces the selection. That clears b's flag and
  // selects a, which lies in 0..10000.
  ZaznaczOknem(d, 0, 0, 10000, 10000, false);
  EXPECT_EQ(d.Zaznaczenie, TListaElementow{a});
  EXPECT_EQ(a->Zaznaczony, 1);
  EXPECT_EQ(b->Zaznaczony, 0);
  WyczyscZaznaczenie(d);
  EXPECT_TRUE(d.Zaznaczenie.empty());
  EXPECT_EQ(a->Zaznaczony, 0);
}

TEST(Zaznaczenie, UsuniecieElementuUsuwaGoZZaznaczenia) {
  TDokument d;
  TPunkt* a = Punkt(d, 1, 1000, 1000);
  TPunkt* b = Punkt(d, 1, 2000, 1000);
  DodajDoZaznaczenia(d, a);
  DodajDoZaznaczenia(d, b);
  // UsunElement also removes the element from the selection. NowyRysunek empties the selection.
  d.UsunElement(a);
  EXPECT_EQ(d.Zaznaczenie, TListaElementow{b});
  d.NowyRysunek();
  EXPECT_TRUE(d.Zaznaczenie.empty());
}

}  // namespace
}  // namespace planora

/*
 * Tests for the editing operations on a TDokument: deleting the selection or a fence's contents
 * past locked layers, building and closing polygon fences, moving and copying sets of elements,
 * choosing the working set, placing markers by point search and fitting the view to them, and
 * checking that the spatial index answers the same as plain list walks. Each test builds its own
 * document with the test helpers, and test::Komunikaty collects the messages shown meanwhile. The
 * index test changes the static TDokument::ProgIndeksu, which every document shares, so it puts
 * the value 20000 back before it ends.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <random>

#include "budowa.h"
#include "edit/modyfikacja.h"
#include "edit/ogrodzenie.h"
#include "edit/trafienie.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

using test::Polilinia;
using test::Punkt;

// Point b lies on locked layer 2, so deleting the selection removes only a. The whole selection is
// still emptied, b's selected flag is cleared, and a single message reports the skipped elements.
TEST(Usuwanie, ZaznaczenieZWarstwaZablokowana) {
  TDokument d;
  test::Komunikaty k;
  TPunkt* a = Punkt(d, 1, 0, 0);
  TPunkt* b = Punkt(d, 2, 0, 0);
  d.TWar[2].Zablokowana = 1;
  DodajDoZaznaczenia(d, a);
  DodajDoZaznaczenia(d, b);
  EXPECT_EQ(UsunZaznaczone(d), 1u);
  EXPECT_TRUE(d.Zaznaczenie.empty());
  EXPECT_EQ(d.Punkty.Pierwszy, b);
  EXPECT_EQ(b->Zaznaczony, 0);
  EXPECT_EQ(k.lista, QStringList{"Elementy z warstwy zablokowanej nie zostaly usuniete."});
  // UsunWskazany refuses an element on a locked layer and returns false. Once the layer is
  // unlocked, the same call deletes b.
  EXPECT_FALSE(UsunWskazany(d, b));
  EXPECT_EQ(k.lista.last(), "Element na warstwie zablokowanej!");
  d.TWar[2].Zablokowana = 0;
  EXPECT_TRUE(UsunWskazany(d, b));
  EXPECT_EQ(d.Punkty.Liczba, 0u);
}

TEST(Usuwanie, ZawartoscOgrodzeniaZostawiaOgrodzenie) {
  TDokument d;
  Punkt(d, 1, 50000, 50000);
  TPunkt* poza = Punkt(d, 1, 500000, 50000);
  TLuk* luk = test::Luk(d, 1, 50000, 50000, 10000, std::numbers::pi_v<long double>, 0);
  EXPECT_EQ(UsunZawartoscOgrodzenia(d, TOpcjeEdycji{}), 0u);  // no fence: nothing happens
  UstawOgrodzenieProst(d, 0, 0, 100000, 100000);
  // The point at (50000, 50000) and the arc centred there with radius 10000 both lie inside the
  // 0..100000 square, so 2 elements go. The point at X 500000 and the fence itself stay.
  EXPECT_EQ(UsunZawartoscOgrodzenia(d, TOpcjeEdycji{}), 2u);
  EXPECT_EQ(d.Punkty.Pierwszy, poza);
  EXPECT_EQ(d.Luki.Liczba, 0u);
  EXPECT_TRUE(JestOgrodzenie(d));
  (void)luk;
}

TEST(OgrodzenieRekord, WielokatOtwartyIZamkniety) {
  TDokument d;
  // One vertex is not yet a fence. Two vertices make an open one.
  DodajWierzcholekOgrodzenia(d, 0, 0);
  EXPECT_FALSE(JestOgrodzenie(d));
  DodajWierzcholekOgrodzenia(d, 0, 100000);
  EXPECT_TRUE(JestOgrodzenie(d));
  EXPECT_TRUE(OgrodzenieOtwarte(d));
  DodajWierzcholekOgrodzenia(d, 100000, 0);
  // Closing appends the first vertex (0, 0) again, which is why the last vertex has X 0 below. A
  // second call on a fence that is already closed returns false.
  EXPECT_TRUE(ZamknijOgrodzenie(d));
  EXPECT_FALSE(OgrodzenieOtwarte(d));
  EXPECT_FALSE(ZamknijOgrodzenie(d));
  EXPECT_EQ(d.Ogrodzenie->Typ, reOgrodzenieWielokat);
  EXPECT_EQ(d.Ogrodzenie->OstatniWierzcholek->X, 0);
  // The fence counts toward the drawing's extent. NowyRysunek then discards it.
  EXPECT_EQ(d.UstalZakresRysunku().XMax, 100000);
  d.NowyRysunek();
  EXPECT_FALSE(JestOgrodzenie(d));
}

TEST(Przesuwanie, PrzesuniecieKazdegoRodzaju) {
  TDokument d;
  TPunkt* p = Punkt(d, 1, 0, 0);
  TTekst* t = test::Tekst(d, 1, 0, 0, 1000, 1000);
  TOkrag* o = test::Okrag(d, 1, 0, 0, 1000);
  TLuk* l = test::Luk(d, 1, 0, 0, 1000, 1, 0);
  TSymbol* s = test::Symbol(d, 1, {test::LiniaLuzem({{0, 0}, {10, 10}})});
  TLinia* li = Polilinia(d, 1, {{0, 0}, {5, 5}});
  // dx 100 and dy 200 with the labels-only flag false. The point's label moves with it (OpisY 2000
  // + 200 = 2200), the symbol's loose child line moves too (10 + 200 = 210), and the polyline's
  // extent is recomputed (XMax 5 + 100 = 105).
  PrzesunZbior(d, {p, t, o, l, s, li}, 100, 200, false, true);
  EXPECT_EQ(p->X, 100); EXPECT_EQ(p->OpisY, 2200); EXPECT_EQ(p->OpisYMin, 2200);
  EXPECT_EQ(t->X, 100); EXPECT_EQ(t->YMin, 200);
  EXPECT_EQ(o->Y, 200); EXPECT_EQ(l->X, 100);
  EXPECT_EQ(s->X, 100);
  EXPECT_EQ(static_cast<TLinia*>(s->Elementy)->OstatniWierzcholek->Y, 210);
  EXPECT_EQ(li->Wierzcholki->Nast->X, 105);
  EXPECT_EQ(li->XMax, 105);
}

TEST(Przesuwanie, TylkoOpisyPunktow) {
  TDokument d;
  TPunkt* p = Punkt(d, 1, 0, 0);
  TLinia* li = Polilinia(d, 1, {{0, 0}, {5, 5}});
  // With the labels-only flag true, only the point's label box moves, from OpisX 2000 to 3000. The
  // point and the polyline stay where they are.
  PrzesunZbior(d, {p, li}, 1000, 0, true, true);
  EXPECT_EQ(p->X, 0);
  EXPECT_EQ(p->OpisX, 3000);
  EXPECT_EQ(p->OpisXMin, 3000);
  EXPECT_EQ(li->Wierzcholki->X, 0);
}

TEST(Kopiowanie, WieleRazyOdTegoSamegoPunktuBazowego) {
  TDokument d;
  TLinia* li = Polilinia(d, 1, {{0, 0}, {5, 5}});
  li->Zaznaczony = 1;
  // Each copy is offset from the original by 1000 * i, not from the previous copy. Copies are
  // appended after the original and are not selected, even though the original is.
  for (int i = 1; i <= 3; ++i) KopiujZbior(d, {li}, 1000 * i, 0);
  ASSERT_EQ(d.Linie.Liczba, 4u);
  WorldCoord x = 0;
  for (TElement* e = d.Linie.Pierwszy->Nast; e; e = e->Nast) {
    x += 1000;
    EXPECT_EQ(static_cast<TLinia*>(e)->Wierzcholki->X, x);
    EXPECT_EQ(e->Zaznaczony, 0);
  }
}

TEST(Kopiowanie, ZbiorRoboczyOgrodzenieZaznaczenieWskazanie) {
  TDokument d;
  TOpcjeEdycji o;
  TLinia* li = Polilinia(d, 1, {{-50000, 0}, {50000, 0}});
  TPunkt* p = Punkt(d, 1, 500000, 500000);
  TZbiorRoboczy z;
  // With no selection and no fence, the working set is whatever is hit within tolerance 1000 of
  // the click. Nothing lies near (300000, 300000), so the call returns false.
  EXPECT_FALSE(WybierzZbiorRoboczy(d, o, 300000, 300000, 1000, z));
  ASSERT_TRUE(WybierzZbiorRoboczy(d, o, 0, 0, 1000, z));
  EXPECT_EQ(z.Elementy, TListaElementow{li});
  EXPECT_EQ(li->Zaznaczony, 0);
  DodajDoZaznaczenia(d, p);
  // Once anything is selected, the selection supplies the working set.
  ASSERT_TRUE(WybierzZbiorRoboczy(d, o, 0, 0, 1000, z));
  EXPECT_TRUE(z.ZZaznaczenia);
  o.UzyjOgrodzenia = true;
  UstawOgrodzenieProst(d, 400000, 400000, 600000, 600000);
  // With UzyjOgrodzenia on and a fence present, the fence supplies the set, here only p inside
  // 400000..600000, even though a selection exists and the click hits the line.
  ASSERT_TRUE(WybierzZbiorRoboczy(d, o, 0, 0, 1000, z));
  EXPECT_TRUE(z.ZOgrodzenia);
  EXPECT_EQ(z.Elementy, TListaElementow{p});
  TDuch duch;
  // The ghost built from a set holding only point p holds one element, of type rePolilinia.
  duch.Ustaw(d, z);
  ASSERT_EQ(duch.Elementy().size(), 1u);
  EXPECT_EQ(duch.Elementy()[0]->Typ, rePolilinia);
}

TEST(Markery, SzukaniePunktuIWidok) {
  TDokument d;
  test::Komunikaty k;
  Punkt(d, 1, 100000, 200000, "12");
  Punkt(d, 1, 300000, 250000, "12");
  Punkt(d, 2, 0, 0, "12");
  d.TWar[2].Widoczna = 0;
  UstawMarker(d, 2, 5, 5);
  UstawMarker(d, 2, 6, 6);  // replaces
  // The trailing space is not trimmed, so nothing matches. Group 2 keeps its earlier single
  // marker, the (6, 6) one that replaced (5, 5).
  EXPECT_EQ(SzukajPunktu(d, "12 ", 2), 0u);
  EXPECT_EQ(k.lista, QStringList{"Punktu nie znaleziono"});
  EXPECT_EQ(d.Markery->X, 6);  // kept
  EXPECT_EQ(d.Markery->Nast, nullptr);
  // Both points "12" on layer 1 are found; the one on hidden layer 2 is not. The view below starts
  // at (100000, 200000), so the old (6, 6) marker of group 2 was dropped.
  EXPECT_EQ(SzukajPunktu(d, "12", 2), 2u);
  TWidok w;
  w.W = 400;
  w.H = 200;
  ASSERT_TRUE(WidokNaMarkery(d, 2, w));
  // Both spread: X 200 000 over 200 rows, Y 50 000 over 400 columns; the larger ratio.
  EXPECT_EQ(w.Skala, 1000);
  // The view's origin is the markers' lower corner.
  EXPECT_EQ(w.PoczatekX, 100000);
  EXPECT_EQ(w.PoczatekY, 200000);
  SzukajPunktu(d, "12", 3);
  UsunMarkery(d, 2);
  Punkt(d, 1, 100000, 900000, "x");
  // The second search into group 3 leaves only the marker of point "x".
  SzukajPunktu(d, "x", 3);
  ASSERT_TRUE(WidokNaMarkery(d, 3, w));  // one place: 40 m across the shorter side
  EXPECT_EQ(w.Skala, 2000);
  // A span of 40 m, 400000 units, over the shorter side of 200 rows gives scale 2000. The origin
  // sits half the span, 200000, below the single place.
  EXPECT_EQ(w.PoczatekX, 100000 - 200000);
}

// The index and the list walk answer alike, with the scan order and ties.
TEST(Indeks, WynikiJakPrzyPrzegladzieList) {
  std::mt19937_64 los(11);
  std::uniform_int_distribution<WorldCoord> r(0, 2000000);
  std::uniform_int_distribution<WorldCoord> m(0, 30000);
  auto zbuduj = [&](TDokument& d, std::uint64_t ziarno) {
    los.seed(ziarno);
    for (int i = 0; i < 3000; ++i) {
      const WorldCoord x = r(los) / 100 * 100, y = r(los) / 100 * 100;  // many exact ties
      switch (i % 6) {
        case 0: Polilinia(d, 1 + i % 3, {{x, y}, {x + m(los), y - m(los)}, {x - m(los), y + m(los)}}); break;
        case 1: Punkt(d, 1, x, y, "1", 2000); break;
        case 2: test::Okrag(d, 2, x, y, m(los)); break;
        case 3: test::Tekst(d, 1, x, y, m(los), m(los)); break;
        case 4: test::Luk(d, 1, x, y, m(los) + 1, 1.0L, 4.0L); break;
        default: test::Symbol(d, 2, {test::LiniaLuzem({{x, y}, {x + 5000, y}})}); break;
      }
    }
  };
  TDokument z, bez;
  // A threshold of 0 lets z use an index. The maximum value keeps bez on plain list walks. Both
  // documents are filled from the same seed, so their contents are identical.
  TDokument::ProgIndeksu = 0;
  zbuduj(z, 5);
  TDokument::ProgIndeksu = static_cast<std::size_t>(-1);
  zbuduj(bez, 5);
  TDokument::ProgIndeksu = 0;
  WorldCoord kx, ky;
  SzukajPunktuKluczowego(z, 0, 0, 1, kx, ky);  // builds the index
  TDokument::ProgIndeksu = static_cast<std::size_t>(-1);
  // Pointers differ between the two documents, so results are compared by position across the six
  // lists in a fixed order. A null or unknown element gives -1.
  auto numer = [](const TDokument& d, const TElement* e) {
    int n = 0;
    for (const TLista* l : {&d.Linie, &d.Punkty, &d.Teksty, &d.Okregi, &d.Luki, &d.Symbole})
      for (const TElement* x = l->Pierwszy; x; x = x->Nast, ++n)
        if (x == e) return n;
    return -1;
  };
  int trafien = 0, kluczowych = 0;
  for (int i = 0; i < 400; ++i) {
    // Tolerance runs from 1 to 10001 units. Note that ZnajdzElement takes the Y coordinate before
    // the X coordinate.
    const WorldCoord x = r(los), y = r(los), t = 1 + m(los) / 3;
    WorldCoord ax = 0, ay = 0, bx = 0, by = 0;
    const bool jest = SzukajPunktuKluczowego(z, x, y, t, ax, ay);
    ASSERT_EQ(jest, SzukajPunktuKluczowego(bez, x, y, t, bx, by));
    ASSERT_EQ(ax, bx);
    ASSERT_EQ(ay, by);
    const int n = numer(z, ZnajdzElement(z, t, y, x));
    ASSERT_EQ(n, numer(bez, ZnajdzElement(bez, t, y, x))) << i;
    trafien += n >= 0;
    kluczowych += jest;
  }
  // These lower bounds make sure the random queries really exercised hits and key points, not only
  // empty results.
  EXPECT_GT(trafien, 50);
  EXPECT_GT(kluczowych, 20);
  for (int tryb = 0; tryb < 4; ++tryb) {
    const WorldCoord x = r(los), y = r(los);
    // Each of the four fence modes is tried with a rectangular and a polygon fence type over the
    // same closed quadrilateral. Both the count and the order of the results must match.
    for (std::uint16_t typ : {reOgrodzenieProst, reOgrodzenieWielokat}) {
      TLinia o(typ);
      DodajWierzcholek(&o, x, y);
      DodajWierzcholek(&o, x + 300000, y + 100000);
      DodajWierzcholek(&o, x + 100000, y + 400000);
      DodajWierzcholek(&o, x, y);
      TListaElementow a, b;
      ElementyOgrodzenia(z, o, tryb, false, a);
      ElementyOgrodzenia(bez, o, tryb, false, b);
      ASSERT_EQ(a.size(), b.size());
      for (std::size_t j = 0; j < a.size(); ++j) ASSERT_EQ(numer(z, a[j]), numer(bez, b[j]));
      ZwolnijWierzcholki(&o);
    }
  }
  // Changes keep the index current.
  TElement* e = z.Punkty.Pierwszy;
  // PrzedZmiana and PoZmianie bracket the move so the index follows the record. The click lies
  // 2000 east of the point's new position, so it can only hit if the index knows where the point
  // went.
  z.PrzedZmiana(e);
  PrzesunRekord(e, 7777777, 0);
  z.PoZmianie(e);
  EXPECT_EQ(ZnajdzElement(z, 100, static_cast<TPunkt*>(e)->Y + 2000, static_cast<TPunkt*>(e)->X), e);
  // Restores the shared threshold for the tests that follow.
  TDokument::ProgIndeksu = 20000;
}

}  // namespace
}  // namespace planora

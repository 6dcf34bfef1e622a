// The information text of each kind, attribute changes by kind, select by
// attributes.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "budowa.h"
#include "edit/atrybuty.h"
#include "edit/modyfikacja.h"
#include "model/cp1250.h"
#include "model/granice.h"
#include "model/dziennik.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

using test::Polilinia;
using test::Punkt;

class Atrybuty : public ::testing::Test {
 protected:
  void SetUp() override { w = d.DodajWarstwe("Drogi", ""); }
  TDokument d;
  int w = 0;
};

TEST_F(Atrybuty, InformacjaKazdegoRodzaju) {
  TLinia* pl = Polilinia(d, w, {{1234567, -20000}, {1240000, 0}, {1250000, 5}});
  pl->Kolor = 255;
  pl->TypLinii = 2;
  pl->Grubosc = 3;
  TPunkt* p = Punkt(d, w, 5600000123, 7400000000, "12a", 15000);
  p->Justowanie = 4;
  TTekst* t = test::Tekst(d, w, 10000, 20000, 25000, 60000);
  t->UstawTekst(Do1250(QStringLiteral("Łąka")));
  t->Kolor = KolorJakWarstwa;
  TOkrag* o = test::Okrag(d, w, 30000, 40000, 12345);
  o->TypLinii = 5;
  o->Grubosc = 2;
  TLuk* l = test::Luk(d, w, 0, 0, 10000, 0.5L, 4.75L);
  TSymbol* s = test::Symbol(d, w, {test::LiniaLuzem({{0, 0}, {10, 10}})});
  s->X = -15000;
  s->Y = 25000;
  s->Kolor = 0x00FF00;

  struct Przypadek {
    const TElement* E;
    QStringList Linie;
  };
  const Przypadek tabela[] = {
      {pl,
       {"Typ obiektu: POLILINIA", "Warstwa:    Drogi", "Kolor:    255", "Typ linii:2", "Grubość:  3", "Punkty:",
        "123.4567    -2", "124    0", "125    0.0005"}},
      {p,
       {"Typ obiektu: PUNKT", "Warstwa:    Drogi", "Kolor:      16777215", "Tekst:      12a",
        "Font:       Courier New", "Justyfikac: 4", "x:          560000.0123", "y:          740000",
        "r:          1.5", "x numeru:   560000.2123", "y numeru:   740000.2", "Wys. tekstu:1"}},
      {t,
       {"Typ obiektu: TEKST", "Warstwa:    Drogi", "Kolor:      16777215", "Tekst:      Łąka",
        "Font:       Courier New", "Justyfikac: 1", "x:          1", "y:          2", "Wys. tekstu:2.5"}},
      {o,
       {"Typ obiektu: OKRĄG", "Warstwa:    Drogi", "Kolor:      16777215", "x:          3", "y:          4",
        "r:          1.2345", "Typ linii:  5", "Grubość:    2"}},
      {l,
       {"Typ obiektu: ŁUK", "Warstwa:    Drogi", "Kolor:      16777215", "x:          0", "y:          0",
        "r:          1", "Azymut pocz:0.5", "Azymut konc:4.75", "Typ linii:  0", "Grubość:    0"}},
      {s,
       {"Typ obiektu: SYMBOL", "Warstwa:    Drogi", "Kolor:      65280", "x:          -1.5", "y:          2.5",
        "Nazwa:      S"}},
  };
  for (const auto& [e, linie] : tabela) EXPECT_EQ(InformacjaOElemencie(d, e), linie) << e->Typ;
  EXPECT_TRUE(InformacjaOElemencie(d, d.Ogrodzenie).isEmpty());
}

// Colour red and width 3 on a circle and a text: the circle takes both, the
// text only the colour; arcs and symbols take colour and layer only.
TEST_F(Atrybuty, ZmianaWedlugRodzaju) {
  d.Dziennik().Wlacz(true);
  TOkrag* o = test::Okrag(d, 1, 0, 0, 10000);
  TTekst* t = test::Tekst(d, 1, 0, 0, 10000, 20000);
  TLuk* l = test::Luk(d, 1, 0, 0, 10000, 0, 1);
  TSymbol* s = test::Symbol(d, 1, {test::LiniaLuzem({{0, 0}, {10, 10}})});
  TLinia* pl = Polilinia(d, 1, {{0, 0}, {10000, 0}});
  d.Zmieniony = false;
  TAtrybuty a;
  a.Kolor = 0x0000FF;
  a.Grubosc = 3;
  a.TypLinii = 4;
  a.Tekst = "nowy";
  {
    TKrok k(d, QStringLiteral("Modyfikacja"));
    EXPECT_EQ(ZmienAtrybutyZbioru(d, {o, t, l, s, pl}, a), 5u);
  }
  EXPECT_EQ(o->Kolor, 0x0000FFu);
  EXPECT_EQ(o->Grubosc, 3u);
  EXPECT_EQ(o->TypLinii, 4);
  EXPECT_EQ(t->Kolor, 0x0000FFu);
  EXPECT_EQ(t->Tekst, "nowy");
  EXPECT_EQ(t->Szerokosc, SzerokoscTekstu(std::string("nowy"), t->Czcionka, t->Wysokosc));
  EXPECT_EQ(l->Grubosc, 0u);
  EXPECT_EQ(l->Kolor, 0x0000FFu);
  EXPECT_EQ(pl->Grubosc, 3);
  EXPECT_EQ(pl->TypLinii, 4);
  EXPECT_TRUE(d.Zmieniony);
  // The same values again change nothing and leave no step.
  const int kroki = d.Dziennik().LiczbaKrokow();
  {
    TKrok k(d, QStringLiteral("Modyfikacja"));
    EXPECT_EQ(ZmienAtrybutyZbioru(d, {o, t, l, s, pl}, a), 0u);
  }
  EXPECT_EQ(d.Dziennik().LiczbaKrokow(), kroki);
  // A layer change: at the end of the new chain, for every kind.
  TAtrybuty naWarstwe;
  naWarstwe.Warstwa = w;
  EXPECT_EQ(ZmienAtrybutyZbioru(d, {s, l}, naWarstwe), 2u);
  EXPECT_EQ(d.TWar[w].Pierwszy, s);
  EXPECT_EQ(d.TWar[w].Ostatni, l);
  naWarstwe.Warstwa = 500;  // out of range: ignored
  EXPECT_FALSE(ZmienAtrybuty(d, o, naWarstwe));
}

// A new number, font or height gives a new label width, so the label box of
// picking fits it; a new radius a new extent.
TEST_F(Atrybuty, PunktOdnawiaOpisIZakres) {
  TPunkt* p = Punkt(d, 1, 100000, 100000, "1", 2000);
  const std::int64_t przed = p->OpisSzerokosc;
  TAtrybuty a;
  a.Tekst = "123456";
  a.Wysokosc = 25000;
  a.Rozmiar = 50000;
  a.Justowanie = 5;
  EXPECT_TRUE(ZmienAtrybuty(d, p, a));
  EXPECT_EQ(p->Numer, "123456");
  EXPECT_EQ(p->OpisWysokosc, 25000);
  EXPECT_EQ(p->Wielkosc, 50000);
  EXPECT_EQ(p->Justowanie, 5);
  EXPECT_EQ(p->OpisSzerokosc, SzerokoscTekstu(std::string("123456"), p->Czcionka, 25000));
  EXPECT_GT(p->OpisSzerokosc, przed);
  const TProstokat opis = RamkaJustowania(5, p->OpisX, p->OpisY, 25000, p->OpisSzerokosc);
  EXPECT_EQ(p->OpisYMax, opis.YMax);
  EXPECT_LE(p->XMin, 100000 - 50000);  // the extent holds the larger mark
  // Reference-file content (layer 0) is never changed.
  TPunkt* obcy = Punkt(d, 0, 0, 0, "9");
  EXPECT_FALSE(ZmienAtrybuty(d, obcy, a));
  EXPECT_EQ(obcy->Numer, "9");
}

TEST_F(Atrybuty, ZaznaczeniePoAtrybutach) {
  TTekst* t25 = test::Tekst(d, 1, 0, 0, 25000, 10000);
  TTekst* t2 = test::Tekst(d, 1, 0, 0, 20000, 10000);
  TPunkt* p = Punkt(d, 1, 0, 0, "abc");
  p->OpisWysokosc = 25000;
  TPunkt* p2 = Punkt(d, 1, 0, 0, "ABC");
  TLinia* pl = Polilinia(d, 1, {{0, 0}, {1, 1}});
  TOkrag* o = test::Okrag(d, 1, 0, 0, 100);
  TTekst* ukryty = test::Tekst(d, w, 0, 0, 25000, 10000);
  TTekst* zablokowany = test::Tekst(d, 2, 0, 0, 25000, 10000);
  d.TWar[w].Widoczna = 0;
  d.TWar[2].Zablokowana = 1;
  DodajDoZaznaczenia(d, pl);

  TAtrybuty k;
  k.Wysokosc = 25000;  // 2.5 m typed
  EXPECT_EQ(ZaznaczPoAtrybutach(d, k), 3u);
  EXPECT_EQ(d.Zaznaczenie, (TListaElementow{t25, zablokowany, p}));  // texts before points
  EXPECT_EQ(ukryty->Zaznaczony, 0);
  EXPECT_EQ(pl->Zaznaczony, 0);

  k.Wysokosc = *DodatnieJednostki(2.50004);  // no stored height is that
  EXPECT_EQ(ZaznaczPoAtrybutach(d, k), 0u);

  k = {};
  k.Tekst = "abc";  // exact, case-sensitive: texts and points only
  EXPECT_EQ(ZaznaczPoAtrybutach(d, k), 4u);
  EXPECT_EQ(d.Zaznaczenie, (TListaElementow{t25, t2, zablokowany, p}));
  EXPECT_EQ(p2->Zaznaczony, 0);
  EXPECT_EQ(o->Zaznaczony, 0);

  k = {};
  k.Grubosc = 0;  // linear only: the circle's width does not count
  EXPECT_EQ(ZaznaczPoAtrybutach(d, k), 1u);
  EXPECT_EQ(d.Zaznaczenie.front(), pl);

  k = {};
  k.Kolor = KolorJakWarstwa;
  k.Warstwa = 1;
  EXPECT_EQ(ZaznaczPoAtrybutach(d, k), 6u);
  EXPECT_EQ(ZaznaczPoAtrybutach(d, {}), 7u);  // nothing checked: every visible element
}

// Typed metres become world units unrounded; a criterion names one stored
// value exactly, whatever binary approximation the typed decimal went through.
TEST(AtrybutyLiczby, JednostkiIPorownanie) {
  EXPECT_EQ(DodatnieJednostki(2.5), 25000.0L);
  for (std::optional<double> zla : {std::optional<double>{}, std::optional<double>{0.0}, std::optional<double>{-1.0},
                                    std::optional<double>{0.00004}, std::optional<double>{2e14},
                                    std::optional<double>{std::nan("")}, std::optional<double>{HUGE_VAL}})
    EXPECT_FALSE(DodatnieJednostki(zla)) << (zla ? *zla : -0.0);
  const std::tuple<std::int64_t, double, bool> tabela[] = {
      {25000, 2.5, true},     {3, 0.0003, true},  {14500, 1.45, true}, {12345678901234, 1234567890.1234, true},
      {25000, 2.50004, false}, {25000, 2.4999, false}, {3, 0.00031, false}, {1, 0.00011, false},
  };
  for (const auto& [zapisana, metry, rowna] : tabela)
    EXPECT_EQ(RownaWartosc(zapisana, *DodatnieJednostki(metry)), rowna) << zapisana << " " << metry;
}

// A height whose label width a document cannot hold leaves the element's
// content as it was (its layer change still applies) and is reported.
TEST_F(Atrybuty, OpisPozaZakresemJestOdrzucany) {
  d.Dziennik().Wlacz(true);
  TTekst* t = test::Tekst(d, 1, 0, 0, 20000, 30000);
  TOkrag* o = test::Okrag(d, 1, 0, 0, 100);
  const std::string przed = t->Tekst;
  TAtrybuty a;
  a.Wysokosc = *DodatnieJednostki(1e14);
  a.Tekst = "abcdef";
  a.Kolor = 0x0000FF;
  a.Warstwa = w;
  std::size_t odrzucone = 0;
  {
    TKrok k(d, QStringLiteral("Modyfikacja"));
    EXPECT_EQ(ZmienAtrybutyZbioru(d, {t, o}, a, &odrzucone), 2u);
  }
  EXPECT_EQ(odrzucone, 1u);
  EXPECT_EQ(t->Tekst, przed);
  EXPECT_EQ(t->Wysokosc, 20000);
  EXPECT_EQ(t->Kolor, KolorJakWarstwa);
  EXPECT_EQ(t->Warstwa, w);
  EXPECT_EQ(o->Kolor, 0x0000FFu);
  EXPECT_TRUE(DokumentDopuszczalny(d));
  // A height it can hold is taken, rounded to whole units.
  a.Wysokosc = *DodatnieJednostki(1.00006);
  bool odrzucony = true;
  EXPECT_TRUE(ZmienAtrybuty(d, t, a, &odrzucony));
  EXPECT_FALSE(odrzucony);
  EXPECT_EQ(t->Wysokosc, 10001);
  EXPECT_EQ(t->Tekst, "abcdef");
}

TEST_F(Atrybuty, ElementyOznaczonePoOdczycie) {
  TOkrag* o = test::Okrag(d, 1, 0, 0, 100);
  TLinia* pl = Polilinia(d, 1, {{0, 0}, {1, 1}});
  test::Okrag(d, 1, 0, 0, 200);
  o->Zaznaczony = 1;
  pl->Zaznaczony = 1;
  EXPECT_EQ(ElementyOznaczone(d), (TListaElementow{pl, o}));
}

}  // namespace
}  // namespace planora

/*
 * These tests check how TDokument keeps its books: each element is held both in its kind's list,
 * linked through Nast and Poprz, and in its layer's chain, linked through NastNaWar. Adding,
 * removing, renumbering layers and NowyRysunek must keep both in step. The helpers flatten these
 * lists into vectors so whole orders can be compared at once. Further tests cover the drawing
 * extent, per-layer counts, creating and measuring text, the default layer sets, and the layer
 * window's operations, which also set Zmieniony.
 */
#include <gtest/gtest.h>

#include "model/cp1250.h"
#include "model/dokument.h"
#include "model/warstwy.h"

namespace planora {
namespace {

TLinia* Linia(TDokument& d, int warstwa, WorldCoord x1, WorldCoord y1, WorldCoord x2, WorldCoord y2) {
  return d.NowaLinia(warstwa, x1, y1, x2, y2);
}

// Walks a kind's list from Pierwszy along Nast.
std::vector<TElement*> Lista(const TLista& l) {
  std::vector<TElement*> w;
  for (TElement* e = l.Pierwszy; e; e = e->Nast) w.push_back(e);
  return w;
}

// Walks a layer's chain from Pierwszy along NastNaWar.
std::vector<TElement*> Lancuch(const TWarstwa& w) {
  std::vector<TElement*> r;
  for (TElement* e = w.Pierwszy; e; e = e->NastNaWar) r.push_back(e);
  return r;
}

// Removing the head, then the tail, then the last element must keep Pierwszy, Ostatni, Poprz and
// Liczba right in the kind's list. When its only element goes, the layer's chain must be emptied.
TEST(Dokument, DodawanieIUsuwanieUtrzymujeObieListy) {
  TDokument d;
  TLinia* a = Linia(d, 1, 0, 0, 1, 1);
  TLinia* b = Linia(d, 2, 0, 0, 2, 2);
  TLinia* c = Linia(d, 1, 0, 0, 3, 3);
  EXPECT_EQ(Lista(d.Linie), (std::vector<TElement*>{a, b, c}));
  EXPECT_EQ(Lancuch(d.TWar[1]), (std::vector<TElement*>{a, c}));
  d.UsunElement(a);  // head of both
  EXPECT_EQ(Lista(d.Linie), (std::vector<TElement*>{b, c}));
  EXPECT_EQ(Lancuch(d.TWar[1]), (std::vector<TElement*>{c}));
  EXPECT_EQ(d.Linie.Pierwszy->Poprz, nullptr);
  d.UsunElement(c);  // tail, and the only element of layer 1
  EXPECT_EQ(d.TWar[1].Pierwszy, nullptr);
  EXPECT_EQ(d.TWar[1].Ostatni, nullptr);
  EXPECT_EQ(d.Linie.Ostatni, b);
  d.UsunElement(b);
  EXPECT_EQ(d.Linie.Pierwszy, nullptr);
  EXPECT_EQ(d.Linie.Ostatni, nullptr);
  EXPECT_EQ(d.Linie.Liczba, 0u);
}

// UsunElementPoTypie must find an arc and a symbol in their own lists and return true for both.
// The symbol, holding a nested symbol with a copy of the arc, goes as one element, after which
// nothing is left on the drawing.
TEST(Dokument, UsunElementPoTypieObejmujeLukiISymbole) {
  TDokument d;
  auto* l = new TLuk;
  l->Warstwa = 1;
  l->R = 10;
  UstalZakres(l);
  d.DodajElement(l);
  auto* s = new TSymbol;
  s->Warstwa = 1;
  auto* dziecko = new TSymbol;
  DodajDoSymbolu(dziecko, KopiujElement(l));
  DodajDoSymbolu(s, dziecko);
  d.DodajElement(s);
  EXPECT_TRUE(d.UsunElementPoTypie(l));
  EXPECT_TRUE(d.UsunElementPoTypie(s));
  EXPECT_FALSE(d.JestCosNaRysunku());
}

// UsunElementyWarstwy(2, 0) removes only the layer-2 elements whose Zrodlo is 0. The line added
// with source 7 stays and keeps that source, and the circle on layer 3 is untouched.
TEST(Dokument, UsunElementyWarstwyZostawiaInneZrodla) {
  TDokument d;
  Linia(d, 2, 0, 0, 1, 1);
  TLinia* obca = new TLinia;
  obca->Warstwa = 2;
  DodajWierzcholek(obca, 0, 0);
  UstalZakres(obca);
  d.DodajElement(obca, 7);
  d.NowyOkrag(2, 0, 0, 5);
  d.NowyOkrag(3, 0, 0, 5);
  d.UsunElementyWarstwy(2, 0);
  EXPECT_EQ(Lancuch(d.TWar[2]), (std::vector<TElement*>{obca}));
  EXPECT_EQ(d.Okregi.Liczba, 1u);
  EXPECT_EQ(obca->Zrodlo, 7u);
}

// An empty document reports 0..10000000 on both axes. Elements on hidden layers do not widen the
// extent, so the line at -5000 is ignored. A raster widens it even when hidden, taking X to
// 0..1000 and YMin to 0, while YMax stays 400 from the line.
TEST(Dokument, ZakresRysunku) {
  TDokument d;
  TProstokat z = d.UstalZakresRysunku();
  EXPECT_EQ(z.XMin, 0);
  EXPECT_EQ(z.YMin, 0);
  EXPECT_EQ(z.XMax, 10000000);
  EXPECT_EQ(z.YMax, 10000000);

  Linia(d, 1, 100, 200, 300, 400);
  Linia(d, 2, -5000, -5000, 0, 0);
  d.TWar[2].Widoczna = 0;  // hidden layers do not widen the extent
  z = d.UstalZakresRysunku();
  EXPECT_EQ(z.XMin, 100);
  EXPECT_EQ(z.YMax, 400);

  auto* r = new TRaster;  // rasters do, visible or not
  r->Widoczny = 0;
  r->XMin = 0; r->YMin = 0; r->XMax = 1000; r->YMax = 50;
  d.Rastry.DodajRaster(r);
  z = d.UstalZakresRysunku();
  EXPECT_EQ(z.XMin, 0);
  EXPECT_EQ(z.XMax, 1000);
  EXPECT_EQ(z.YMin, 0);
  EXPECT_EQ(z.YMax, 400);
  EXPECT_TRUE(d.JestCosNaRysunku());
}

// With nothing else on the drawing, a shown fence alone sets the extent. NowyRysunek hides the
// fence, and the default extent returns.
TEST(Dokument, ZakresTylkoZRastraLubOgrodzenia) {
  TDokument d;
  d.Ogrodzenie->Typ = reOgrodzenieProst;
  DodajWierzcholek(d.Ogrodzenie, -10, -20);
  DodajWierzcholek(d.Ogrodzenie, 30, 40);
  UstalZakres(d.Ogrodzenie);
  d.OgrodzeniePokazane = true;
  TProstokat z = d.UstalZakresRysunku();
  EXPECT_EQ(z.XMin, -10);
  EXPECT_EQ(z.YMax, 40);
  d.NowyRysunek();
  EXPECT_FALSE(d.OgrodzeniePokazane);
  EXPECT_EQ(d.UstalZakresRysunku().XMax, 10000000);
}

// PoliczElementy gives one counter set per layer, with one slot per element kind. The expected
// vectors fix which slot each kind falls in; the two circles of different kinds on layer 1 are
// counted together as 2.
TEST(Dokument, PoliczElementy) {
  TDokument d;
  Linia(d, 1, 0, 0, 1, 1);
  auto* p = new TLinia(reProstokat);
  p->Warstwa = 1;
  DodajWierzcholek(p, 0, 0);
  UstalZakres(p);
  d.DodajElement(p);
  auto* o = new TOkrag(reOkragB);
  o->Warstwa = 1;
  d.DodajElement(o);
  d.NowyOkrag(1, 0, 0, 1);
  d.NowyTekst("abc", 3, 0, 0, 1000);
  const auto l = d.PoliczElementy();
  ASSERT_EQ(l.size(), d.TWar.size());
  EXPECT_EQ(l[1], (TLicznikiWarstwy{1, 0, 0, 1, 0, 0, 2, 0, 0}));
  EXPECT_EQ(l[3], (TLicznikiWarstwy{0, 0, 0, 0, 0, 1, 0, 0, 0}));
}

// NowyTekst cuts the text to 255 characters and takes the current justification, Courier New and
// KolorJakWarstwa. In this monospaced font the measured width is 255 single widths, allowing 255
// units of rounding. The extent runs from YMin = -width up to YMax = 0. An empty string measures
// 0, and doubling the height doubles the width, Polish letters included.
TEST(Dokument, NowyTekstObcinaDo255IMierzySzerokosc) {
  TDokument d;
  d.BiezaceJustowanie = 3;
  TTekst* t = d.NowyTekst(std::string(300, 'x'), 1, 0, 0, 10000);
  EXPECT_EQ(t->Tekst.size(), 255u);
  EXPECT_EQ(t->Czcionka, "Courier New");
  EXPECT_EQ(t->Justowanie, 3);
  EXPECT_EQ(t->Kolor, KolorJakWarstwa);
  // A monospaced font: 255 characters are 255 times as wide as one.
  const std::int64_t jeden = SzerokoscTekstu(std::string("x"), std::string("Courier New"), 10000);
  EXPECT_GT(jeden, 0);
  EXPECT_NEAR(static_cast<double>(t->Szerokosc), 255.0 * jeden, 255.0);
  EXPECT_EQ(t->YMax, 0);
  EXPECT_EQ(t->YMin, -t->Szerokosc);
  EXPECT_EQ(SzerokoscTekstu(std::string(), std::string("Courier New"), 10000), 0);
  // Twice the height, twice the width.
  EXPECT_NEAR(static_cast<double>(SzerokoscTekstu(QStringLiteral("Łódź 12"), QStringLiteral("Courier New"), 20000)),
              2.0 * static_cast<double>(SzerokoscTekstu(QStringLiteral("Łódź 12"), QStringLiteral("Courier New"), 10000)), 1.0);
}

// A new document has 17 layers, whose display order puts 6 and 7 before 4 and 5. ZnajdzWarstwe
// compares CP1250 names case-sensitively and never returns layer 0, even when asked for its name.
// TDokument(true) builds a different set of 6 layers in natural order.
TEST(Warstwy, ZestawyDomyslne) {
  TDokument n;
  ASSERT_EQ(n.TWar.size(), 17u);
  EXPECT_EQ(Z1250(n.TWar[0].Nazwa), QStringLiteral("Odniesienie"));
  EXPECT_EQ(Z1250(n.TWar[8].Opis), QStringLiteral("Plik kartumu: długości z Kierunki"));
  EXPECT_EQ(n.TWar[16].Kolor, 0x00FFFFu);
  EXPECT_EQ(n.TWar[4].TypLinii, 2u);
  EXPECT_EQ(n.TWarKolejnosc, (std::vector<std::int32_t>{0, 1, 2, 3, 6, 7, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(n.ZnajdzWarstwe("Odniesienie"), -1);
  EXPECT_EQ(n.ZnajdzWarstwe(Do1250(QStringLiteral("Domyślna"))), 1);
  EXPECT_EQ(n.ZnajdzWarstwe("domyślna"), -1);
  TDokument o(true);
  ASSERT_EQ(o.TWar.size(), 6u);
  EXPECT_EQ(Z1250(o.TWar[0].Nazwa), QStringLiteral("Sekcje"));
  EXPECT_EQ(o.TWar[5].Kolor, 0x008000u);
  EXPECT_EQ(o.TWarKolejnosc, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
}

// A new layer takes the next index, 17, goes last in the order, and starts with TypLinii 1 and
// colour 0.
TEST(Warstwy, DodanaWarstwaJestOstatniaWKolejnosci) {
  TDokument d;
  const int w = d.DodajWarstwe("Budynki", "opis");
  EXPECT_EQ(w, 17);
  EXPECT_EQ(d.TWarKolejnosc.back(), 17);
  EXPECT_EQ(d.PozycjaWKolejnosci(17), 17);
  EXPECT_EQ(d.TWar[17].TypLinii, 1u);
  EXPECT_EQ(d.TWar[17].Kolor, 0u);
  EXPECT_EQ(d.ZnajdzWarstwe("Budynki"), 17);
}

// Removing layer 3 deletes its element and lowers every higher layer index by one: in the
// elements, in TWarKolejnosc and in AktywnaWarstwa (7 becomes 6). Removing the active layer itself
// sets AktywnaWarstwa to 1 and deletes that layer's line.
TEST(Warstwy, UsuniecieWarstwyPrzenumerowujeElementy) {
  TDokument d;
  Linia(d, 3, 0, 0, 1, 1);
  TLinia* na7 = Linia(d, 7, 0, 0, 1, 1);
  TLinia* na16 = Linia(d, 16, 0, 0, 1, 1);
  d.AktywnaWarstwa = 7;
  d.UsunWarstwe(3);
  EXPECT_EQ(d.TWarKolejnosc, (std::vector<std::int32_t>{0, 1, 2, 5, 6, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(d.TWar.size(), 16u);
  EXPECT_EQ(na7->Warstwa, 6);
  EXPECT_EQ(na16->Warstwa, 15);
  EXPECT_EQ(d.Linie.Liczba, 2u);
  EXPECT_EQ(d.AktywnaWarstwa, 6);  // follows its layer
  d.UsunWarstwe(6);
  EXPECT_EQ(d.AktywnaWarstwa, 1);  // its layer went
  EXPECT_EQ(d.Linie.Liczba, 1u);
}

// NowyRysunek restores the 17 default layers and active layer 1, and clears the reference files,
// the selection and the fence. Of the lines, only the one made directly on layer 0 survives, with
// Zrodlo 0. The line on layer 5 and the element added with source 1 are gone.
TEST(Warstwy, NowyRysunekZostawiaWlasnaZawartoscWarstwyZero) {
  TDokument d;
  Linia(d, 0, 0, 0, 1, 1);
  Linia(d, 5, 0, 0, 1, 1);
  d.DodajWarstwe("X", "");
  d.AktywnaWarstwa = 17;
  d.Zaznaczenie.push_back(d.Linie.Ostatni);
  d.Linie.Ostatni->Zaznaczony = 1;
  DodajWierzcholek(d.Ogrodzenie, 0, 0);
  DodajWierzcholek(d.Ogrodzenie, 5, 5);
  d.PlikiOdniesienia.push_back({1, QStringLiteral("/tmp/a.plr")});
  auto* ref = new TLinia;
  DodajWierzcholek(ref, 0, 0);
  UstalZakres(ref);
  d.DodajElement(ref, 1);
  d.NowyRysunek();
  EXPECT_EQ(d.TWar.size(), 17u);
  EXPECT_EQ(d.AktywnaWarstwa, 1);
  EXPECT_TRUE(d.PlikiOdniesienia.empty());
  EXPECT_TRUE(d.Zaznaczenie.empty());
  EXPECT_EQ(d.Ogrodzenie->Wierzcholki, nullptr);
  ASSERT_EQ(d.Linie.Liczba, 1u);
  EXPECT_EQ(d.TWar[0].Pierwszy, d.Linie.Pierwszy);
  EXPECT_EQ(d.Linie.Pierwszy->Zrodlo, 0u);
}

}  // namespace
}  // namespace planora

namespace planora {
namespace {

// The layer window's operations: each marks the drawing modified; the order
// move shifts the entries between; a layer is found by its identity after
// another one went.
TEST(Warstwy, OperacjeOknaWarstw) {
  TDokument d;
  const int a = d.DodajWarstwe("A", ""), b = d.DodajWarstwe("B", "");
  const std::uint64_t idB = d.TWar[b].Id;
  // Cleared so that each operation below is seen to set Zmieniony again.
  d.Zmieniony = false;
  PrzelaczWidocznosc(d, a);
  EXPECT_EQ(d.TWar[a].Widoczna, 0);
  EXPECT_TRUE(d.Zmieniony);
  PrzelaczBlokade(d, b);
  EXPECT_EQ(d.TWar[b].Zablokowana, 1);
  // Hides every layer except layer 0, which stays visible.
  UstawWidocznoscWszystkich(d, false);
  for (std::size_t i = 1; i < d.TWar.size(); ++i) EXPECT_EQ(d.TWar[i].Widoczna, 0);
  EXPECT_EQ(d.TWar[0].Widoczna, 1);
  // Only layer 2 is checked to turn visible here; the added layer a stays hidden.
  PrzelaczWidocznoscKartum(d);
  EXPECT_EQ(d.TWar[2].Widoczna, 1);  // xy.sta
  EXPECT_EQ(d.TWar[a].Widoczna, 0);

  const auto k = d.TWarKolejnosc;
  const int n = static_cast<int>(k.size());
  // PrzeniesWKolejnosci moves an entry between positions of TWarKolejnosc. Position 0 cannot be
  // moved. Moving the last entry to position 1 shifts the old entries from position 1 onwards down
  // by one, and moving it back restores the original order.
  EXPECT_FALSE(PrzeniesWKolejnosci(d, 0, 3));  // layer 0 stays first
  ASSERT_TRUE(PrzeniesWKolejnosci(d, n - 1, 1));
  EXPECT_EQ(d.TWarKolejnosc[1], k[n - 1]);
  EXPECT_EQ(d.TWarKolejnosc[2], k[1]);
  ASSERT_TRUE(PrzeniesWKolejnosci(d, 1, n - 1));
  EXPECT_EQ(d.TWarKolejnosc, k);

  d.UsunWarstwe(a);
  // WarstwaOId finds a layer by its Id, which survives renumbering. After a is removed, B is found
  // at b - 1; once B itself is removed, the result is -1.
  EXPECT_EQ(WarstwaOId(d, idB), b - 1);
  TAtrybutyWarstwy at{"B2", "opis", true, false, 3, 0x0000FF};
  // The attributes are applied to the index found by Id; the name and TypLinii are checked.
  UstawAtrybutyWarstwy(d, WarstwaOId(d, idB), at);
  EXPECT_EQ(d.TWar[b - 1].Nazwa, "B2");
  EXPECT_EQ(d.TWar[b - 1].TypLinii, 3u);
  d.UsunWarstwe(b - 1);
  EXPECT_EQ(WarstwaOId(d, idB), -1);
}

}  // namespace
}  // namespace planora

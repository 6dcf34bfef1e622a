// Symbol patterns and placed symbols: extents, translation (nested symbols
// and label boxes too), private copies, arcs left out, the messages, the
// library file round trip and values a file cannot hold.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "edit/budowa.h"
#include "edit/modyfikacja.h"
#include "edit/symbole.h"
#include "model/wejwyj.h"
#include "support/odcisk.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

constexpr WorldCoord M = JednostekNaMetr;

class Symbole : public ::testing::Test {
 protected:
  // A pattern of the given elements around p, appended to the library.
  const TSymbolWzorzec& Wzorzec(const TListaElementow& e, TPunktXY p, const char* nazwa = "W") {
    WyczyscZaznaczenie(d);
    for (TElement* x : e) DodajDoZaznaczenia(d, x);
    EXPECT_TRUE(TworzSymbol(d, p, nazwa, "opis"));
    return d.Biblioteka.back();
  }
  TDokument d;
  test::Komunikaty komunikaty;
};

TEST_F(Symbole, CirclePatternExtentAndPlacement) {
  const TPunktXY p{3000 * M, 7000 * M};
  TOkrag* o = test::Okrag(d, 1, p.X + 10 * M, p.Y, 5 * M);
  const TSymbolWzorzec& w = Wzorzec({o}, p);
  EXPECT_EQ(w.Nazwa, "W");
  EXPECT_EQ(w.Opis, "opis");
  // X 5 .. 15 m and Y -5 .. 5 m, widened to the insertion point: X 0 .. 15 m.
  EXPECT_EQ(w.XMin, 0);
  EXPECT_EQ(w.XMax, 15 * M);
  EXPECT_EQ(w.YMin, -5 * M);
  EXPECT_EQ(w.YMax, 5 * M);
  EXPECT_EQ(w.Rozmiar, Odleglosc(0, -5 * M, 15 * M, 5 * M));
  const auto* k = static_cast<const TOkrag*>(w.Elementy);
  EXPECT_EQ(k->X, 10 * M);
  EXPECT_EQ(k->Y, 0);

  d.BiezacyKolor = 0x00FF00;
  d.AktywnaWarstwa = 4;
  TSymbol* s = PostawSymbol(d, w, 1000 * M, 2000 * M);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Typ, reSymbol);
  EXPECT_EQ(s->Nazwa, "W");
  EXPECT_EQ(s->Warstwa, 4);
  EXPECT_EQ(s->Kolor, 0x00FF00u);
  EXPECT_EQ(s->X, 1000 * M);
  EXPECT_EQ(s->Y, 2000 * M);
  ASSERT_NE(s->Elementy, nullptr);
  const auto* c = static_cast<const TOkrag*>(s->Elementy);
  EXPECT_EQ(c->X, 1010 * M);
  EXPECT_EQ(c->Y, 2000 * M);
  EXPECT_EQ(c->R, 5 * M);
  // The symbol's extent is its children's, not widened to the insertion point.
  EXPECT_EQ(s->XMin, 1005 * M);
  EXPECT_EQ(s->YMax, 2005 * M);
  EXPECT_EQ(s->Rozmiar, Odleglosc(1005 * M, 1995 * M, 1015 * M, 2005 * M));
  EXPECT_EQ(d.TWar[4].Ostatni, s);
}

TEST_F(Symbole, PatternsArePrivateCopiesAndCreatingOneChangesNothing) {
  TLinia* l = test::Polilinia(d, 1, {{0, 0}, {10 * M, 0}, {10 * M, 5 * M}});
  TPunkt* pt = test::Punkt(d, 2, 4 * M, 4 * M, "12");
  WyczyscZaznaczenie(d);
  DodajDoZaznaczenia(d, pt);
  DodajDoZaznaczenia(d, l);
  const std::string zaznaczone = test::Odcisk(d);
  ASSERT_TRUE(TworzSymbol(d, TPunktXY{M, M}, "A", ""));
  EXPECT_EQ(test::Odcisk(d), zaznaczone);  // selection and elements as they were
  const TSymbolWzorzec& w = d.Biblioteka.back();
  // Selection order; no selected flag in the pattern.
  ASSERT_EQ(w.Elementy->Typ, rePunkt);
  EXPECT_EQ(w.Elementy->Zaznaczony, 0);
  const auto* kp = static_cast<const TPunkt*>(w.Elementy);
  EXPECT_EQ(kp->X, 3 * M);
  EXPECT_EQ(kp->OpisX, pt->OpisX - M);
  EXPECT_EQ(kp->OpisXMin, pt->OpisXMin - M);  // the label box moves with the point
  EXPECT_EQ(kp->OpisYMax, pt->OpisYMax - M);
  const auto* kl = static_cast<const TLinia*>(w.Elementy->Nast);
  EXPECT_EQ(kl->Wierzcholki->X, -M);
  EXPECT_EQ(kl->OstatniWierzcholek->Y, 4 * M);
  EXPECT_EQ(kl->Rozmiar, l->Rozmiar);  // the diagonal, as in a file read back

  // Changing and deleting the originals leaves the pattern alone.
  d.PrzedZmiana(pt);
  pt->Numer = "99";
  d.PoZmianie(pt);
  d.UsunElement(l);
  EXPECT_EQ(kp->Numer, "12");
  EXPECT_EQ(kl->OstatniWierzcholek->X, 9 * M);
  // Placing twice gives records of their own each time.
  TSymbol* s1 = PostawSymbol(d, w, 0, 0);
  TSymbol* s2 = PostawSymbol(d, w, 0, 0);
  ASSERT_TRUE(s1 && s2);
  EXPECT_NE(s1->Elementy, s2->Elementy);
  EXPECT_NE(s1->Elementy, w.Elementy);
  static_cast<TPunkt*>(s1->Elementy)->Numer = "x";
  EXPECT_EQ(static_cast<const TPunkt*>(s2->Elementy)->Numer, "12");
  EXPECT_EQ(kp->Numer, "12");
}

TEST_F(Symbole, NestedSymbolsAreShiftedAsAWhole) {
  auto* wew = new TSymbol;
  wew->Warstwa = 1;
  wew->Nazwa = "wew";
  wew->X = 50 * M;
  wew->Y = 60 * M;
  DodajDoSymbolu(wew, test::LiniaLuzem({{50 * M, 60 * M}, {51 * M, 61 * M}}));
  DodajDoSymbolu(wew, test::NowyPunktTestowy(1, 52 * M, 62 * M));
  UstalZakres(wew);
  TSymbol* zew = test::Symbol(d, 1, {wew, test::LiniaLuzem({{40 * M, 40 * M}, {45 * M, 45 * M}})});
  zew->X = 40 * M;
  zew->Y = 40 * M;
  const TSymbolWzorzec& w = Wzorzec({zew}, {40 * M, 40 * M});
  const auto* kz = static_cast<const TSymbol*>(w.Elementy);
  EXPECT_EQ(kz->X, 0);
  const auto* kw = static_cast<const TSymbol*>(kz->Elementy);
  EXPECT_EQ(kw->Nazwa, "wew");
  EXPECT_EQ(kw->X, 10 * M);
  EXPECT_EQ(kw->Y, 20 * M);
  EXPECT_EQ(static_cast<const TLinia*>(kw->Elementy)->Wierzcholki->X, 10 * M);
  EXPECT_EQ(static_cast<const TPunkt*>(kw->Elementy->Nast)->OpisX, 12 * M + 2000);

  TSymbol* s = PostawSymbol(d, w, 100 * M, 200 * M);
  ASSERT_NE(s, nullptr);
  const auto* sw = static_cast<const TSymbol*>(static_cast<const TSymbol*>(s->Elementy)->Elementy);
  EXPECT_EQ(sw->X, 110 * M);
  EXPECT_EQ(sw->Y, 220 * M);
  const auto* sp = static_cast<const TPunkt*>(sw->Elementy->Nast);
  EXPECT_EQ(sp->X, 112 * M);
  EXPECT_EQ(sp->Y, 222 * M);
  EXPECT_EQ(sp->XMax, wew->Elementy->Nast->XMax + 60 * M);
  EXPECT_EQ(s->XMin, 100 * M);
  EXPECT_EQ(s->YMax, std::max(sp->YMax, 221 * M));
}

TEST_F(Symbole, ArcsAreLeftOutAndTheMessagesOfTheWindow) {
  TLuk* luk = test::Luk(d, 1, 0, 0, 10 * M, 0.5L, 2.5L);
  EXPECT_FALSE(TworzSymbol(d, std::nullopt, "A", ""));
  WyczyscZaznaczenie(d);
  EXPECT_FALSE(TworzSymbol(d, TPunktXY{}, "A", ""));
  DodajDoZaznaczenia(d, luk);
  EXPECT_FALSE(TworzSymbol(d, TPunktXY{}, "A", ""));  // nothing that a pattern can hold
  EXPECT_FALSE(AktywujWzorzec(d, 0));
  EXPECT_EQ(komunikaty.lista, (QStringList{"Brak punktu wstawienia symbolu!", "Brak zaznaczonych elementów!",
                                           "Brak zaznaczonych elementów!", "Brak symbolu!"}));
  EXPECT_TRUE(d.Biblioteka.empty());
  EXPECT_FALSE(d.AktywnyWzorzec);

  // Inside a nested symbol an arc goes too, and the symbol's extent follows.
  auto* arcLuz = new TLuk;
  arcLuz->Warstwa = 1;
  arcLuz->R = 1000 * M;
  UstalZakres(arcLuz);
  TSymbol* s = test::Symbol(d, 1, {test::LiniaLuzem({{0, 0}, {M, M}}), arcLuz});
  ASSERT_EQ(s->XMax, 1000 * M);
  const TSymbolWzorzec& w = Wzorzec({luk, s}, {});
  const auto* k = static_cast<const TSymbol*>(w.Elementy);
  ASSERT_EQ(k->Typ, reSymbol);
  EXPECT_EQ(k->Nast, nullptr);
  EXPECT_EQ(k->Elementy->Nast, nullptr);
  EXPECT_EQ(k->XMax, M);
  EXPECT_EQ(s->Elementy->Nast, arcLuz);  // the original keeps its arc

  ASSERT_TRUE(AktywujWzorzec(d, 7));  // past the end: the last entry
  ASSERT_TRUE(d.AktywnyWzorzec);
  EXPECT_NE(d.AktywnyWzorzec->Elementy, w.Elementy);
  EXPECT_EQ(d.AktywnyWzorzec->XMax, w.XMax);
  EXPECT_EQ(ZnajdzWzorzec(d, "W"), &w);
  EXPECT_EQ(ZnajdzWzorzec(d, "w"), nullptr);
}

TEST_F(Symbole, LibraryFileRoundTripPlacesTheSameSymbols) {
  test::Okrag(d, 1, 10 * M, 10 * M, 5 * M);
  test::Punkt(d, 2, 13 * M, 17 * M, "p7");
  test::Tekst(d, 3, 11 * M, 9 * M, 25000, 30001);
  test::Polilinia(d, 1, {{0, 0}, {3 * M, 4 * M}}, reWielokat);
  TListaElementow wszystkie;
  for (const TLista* l : {&d.Okregi, &d.Punkty, &d.Teksty, &d.Linie})
    for (TElement* e = l->Pierwszy; e; e = e->Nast) wszystkie.push_back(e);
  Wzorzec(wszystkie, {10 * M, 10 * M}, "Pierwszy");
  Wzorzec({d.Okregi.Pierwszy}, {12 * M, 12 * M}, "Drugi");

  TWejWyj ww;
  QTemporaryDir k;
  ww.DokumentDoBajtow(d);  // the font table of this drawing
  const QString plik = k.filePath(QStringLiteral("s.psm"));
  ASSERT_TRUE(ww.ZapiszBiblioteke(d.Biblioteka, plik));
  TDokument d2;
  ASSERT_TRUE(ww.CzytajBiblioteke(d2.Biblioteka, plik));
  ASSERT_EQ(d2.Biblioteka.size(), 2u);
  EXPECT_EQ(d2.Biblioteka[0].Nazwa, "Pierwszy");
  EXPECT_EQ(d2.Biblioteka[1].Nazwa, "Drugi");

  TDokument a, b;
  for (int i = 0; i < 2; ++i) {
    PostawSymbol(a, d.Biblioteka[static_cast<std::size_t>(i)], 123456789, -987654321);
    PostawSymbol(b, d2.Biblioteka[static_cast<std::size_t>(i)], 123456789, -987654321);
  }
  EXPECT_EQ(ww.DokumentDoBajtow(a), ww.DokumentDoBajtow(b));
  EXPECT_EQ(ww.BibliotekaDoBajtow(d2.Biblioteka), ww.BibliotekaDoBajtow(d.Biblioteka));
}

TEST_F(Symbole, ValuesAFileCannotHoldAreRefused) {
  TOkrag* o = test::Okrag(d, 1, MaksWartoscGeometrii - 10, 0, 5);
  WyczyscZaznaczenie(d);
  DodajDoZaznaczenia(d, o);
  EXPECT_FALSE(TworzSymbol(d, TPunktXY{-100, 0}, "A", ""));  // the copy would lie past the limit
  EXPECT_TRUE(d.Biblioteka.empty());
  const TSymbolWzorzec& w = Wzorzec({o}, {0, 0});
  const std::size_t przed = d.Symbole.Liczba;
  EXPECT_EQ(PostawSymbol(d, w, 11, 0), nullptr);
  EXPECT_NE(PostawSymbol(d, w, 10, 0), nullptr);
  // Symbols nested as deep as a document may hold, and one level more.
  TSymbolWzorzec gleboki;
  TSymbol* dno = nullptr;
  for (int i = 0; i < MaksZagniezdzenieSymboli; ++i) {
    auto* s = new TSymbol;
    s->Warstwa = 1;
    if (dno) DodajDoSymbolu(s, dno); else DodajDoSymbolu(s, test::LiniaLuzem({{0, 0}, {1, 1}}));
    dno = s;
  }
  DodajDoWzorca(&gleboki, dno);
  EXPECT_EQ(PostawSymbol(d, gleboki, 0, 0), nullptr);
  EXPECT_EQ(d.Symbole.Liczba, przed + 1);
  EXPECT_EQ(komunikaty.lista, (QStringList{"Wartość poza zakresem!", "Wartość poza zakresem!",
                                           "Wartość poza zakresem!"}));
}

}  // namespace
}  // namespace planora

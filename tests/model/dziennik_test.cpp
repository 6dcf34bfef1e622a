// The undo journal on the document's own operations.
#include <gtest/gtest.h>

#include <QUndoStack>

#include "model/dziennik.h"
#include "model/warstwy.h"
#include "support/odcisk.h"

namespace planora {
namespace {

TLinia* Linia(TDokument& d, int warstwa, WorldCoord x) {
  return d.NowaLinia(warstwa, x, 0, x + 10000, 10000);
}

class Dziennik : public ::testing::Test {
 protected:
  void SetUp() override { d.Dziennik().Wlacz(true); }
  // Runs f as one step; undo gives back the state before it, redo the state after.
  template <class F>
  void Krok(const char* nazwa, F f) {
    const std::string przed = test::Odcisk(d);
    {
      TKrok k(d, QString::fromUtf8(nazwa));
      f();
    }
    const std::string po = test::Odcisk(d);
    ASSERT_TRUE(d.Dziennik().MoznaCofnac()) << nazwa;
    EXPECT_EQ(d.Dziennik().NazwaCofnij(), QString::fromUtf8(nazwa));
    d.Dziennik().Cofnij();
    EXPECT_EQ(test::Odcisk(d), przed) << nazwa;
    EXPECT_EQ(test::SprawdzIndeks(d), "") << nazwa;
    d.Dziennik().Ponow();
    EXPECT_EQ(test::Odcisk(d), po) << nazwa;
    EXPECT_EQ(test::SprawdzIndeks(d), "") << nazwa;
  }
  TDokument d;
};

TEST_F(Dziennik, ElementyWarstwyIStanMaly) {
  const int a = d.DodajWarstwe("A", "");
  std::vector<TLinia*> l;
  for (int i = 0; i < 6; ++i) l.push_back(Linia(d, i % 2 ? a : 1, i * 20000));
  d.Dziennik().Wyczysc();
  d.Zaznaczenie = {l[1], l[4]};
  l[1]->Zaznaczony = l[4]->Zaznaczony = 1;
  const auto poza = d.Dziennik().ZmianyPozaKrokiem();

  Krok("dodanie", [&] { Linia(d, a, 500000); });
  Krok("usunięcie ze środka i zaznaczenia", [&] {
    d.UsunElement(l[2]);
    d.UsunElement(l[1]);
  });
  Krok("zmiana", [&] {
    d.PrzedZmiana(l[3]);
    DodajWierzcholek(l[3], 7, 7);
    UstalZakres(l[3]);
    d.PrzedZmiana(l[3]);  // a second report keeps the first copy
    l[3]->Kolor = 0x123456;
    d.PoZmianie(l[3]);
  });
  Krok("warstwa z zawartością", [&] { d.UsunWarstwe(a); });
  Krok("nowa warstwa i elementy na niej", [&] {
    const int b = d.DodajWarstwe("B", "opis");
    Linia(d, b, 0);
  });
  Krok("atrybuty, kolejność, opcje", [&] {
    PrzelaczWidocznosc(d, 1);  // a step of its own joins this one
    PrzeniesWKolejnosci(d, 1, 3);
    d.Opcje.SiatkaDX = 123;
    d.PlikiOdniesienia.push_back({7, QStringLiteral("/tmp/x.plr")});
    d.LicznikOdniesien = 7;
  });
  EXPECT_EQ(d.Dziennik().ZmianyPozaKrokiem(), poza);
}

// A layer change relinks at the end of the new layer's chain, the kind list
// untouched; undo puts the element back at its place in the old chain, also
// when its content changed in the same step or it moved twice.
TEST_F(Dziennik, PrzeniesienieNaWarstwe) {
  const int a = d.DodajWarstwe("A", "");
  std::vector<TLinia*> l;
  for (int i = 0; i < 6; ++i) l.push_back(Linia(d, i < 3 ? 1 : a, i * 20000));
  d.Dziennik().Wyczysc();
  const auto poza = d.Dziennik().ZmianyPozaKrokiem();
  auto lancuch = [&](int w) {
    std::vector<TElement*> v;
    for (TElement* e = d.TWar[w].Pierwszy; e; e = e->NastNaWar) v.push_back(e);
    return v;
  };
  Krok("ze środka na koniec innej", [&] { EXPECT_TRUE(d.PrzeniesNaWarstwe(l[1], a)); });
  EXPECT_EQ(lancuch(1), (std::vector<TElement*>{l[0], l[2]}));
  EXPECT_EQ(lancuch(a), (std::vector<TElement*>{l[3], l[4], l[5], l[1]}));
  EXPECT_EQ(l[1]->Warstwa, a);
  EXPECT_EQ(d.Linie.Pierwszy->Nast, l[1]);  // the kind list keeps its order
  EXPECT_TRUE(d.Zmieniony);
  Krok("na koniec własnej", [&] { EXPECT_TRUE(d.PrzeniesNaWarstwe(l[3], a)); });
  EXPECT_EQ(lancuch(a), (std::vector<TElement*>{l[4], l[5], l[1], l[3]}));
  const int n = d.Dziennik().LiczbaKrokow();
  {
    TKrok k(d, QStringLiteral("nic"));
    EXPECT_FALSE(d.PrzeniesNaWarstwe(l[3], a));  // already last there
    EXPECT_FALSE(d.PrzeniesNaWarstwe(l[3], 99));
  }
  EXPECT_EQ(d.Dziennik().LiczbaKrokow(), n);
  Krok("zmiana, dwa przeniesienia, zmiana", [&] {
    d.PrzedZmiana(l[0]);
    l[0]->Kolor = 0x0000FF;
    d.PoZmianie(l[0]);
    d.PrzeniesNaWarstwe(l[0], a);
    d.PrzeniesNaWarstwe(l[4], 1);
    d.PrzeniesNaWarstwe(l[0], 1);
    d.PrzedZmiana(l[4]);
    l[4]->Grubosc = 3;
    d.PoZmianie(l[4]);
  });
  Krok("przeniesione i usunięte", [&] {
    d.PrzeniesNaWarstwe(l[2], a);
    d.UsunElement(l[2]);
  });
  EXPECT_EQ(d.Dziennik().ZmianyPozaKrokiem(), poza);
}

// The index answers in list order after records come back into the middle of
// their lists, whether it existed when they went or was built later.
TEST_F(Dziennik, IndeksPrzestrzennyPoCofnieciu) {
  const std::size_t prog = TDokument::ProgIndeksu;
  TDokument::ProgIndeksu = 1;
  std::vector<TLinia*> l;
  for (int i = 0; i < 40; ++i) l.push_back(Linia(d, 1, i * 15000));
  d.Dziennik().Wyczysc();
  const auto poza = d.Dziennik().ZmianyPozaKrokiem();
  Krok("przed indeksem", [&] { d.UsunElement(l[5]); });
  std::vector<TElement*> z;
  ASSERT_TRUE(d.ZapytajIndeks(d.Linie, d.UstalZakresRysunku(), z));  // built now
  Krok("z indeksem", [&] {
    for (int i : {7, 8, 20}) d.UsunElement(l[i]);
    Linia(d, 1, -50000);
  });
  d.Dziennik().Cofnij();
  d.Dziennik().Cofnij();  // the deletion made before the index existed
  EXPECT_EQ(test::SprawdzIndeks(d), "");
  d.Dziennik().Ponow();
  d.Dziennik().Ponow();
  // Moves to another layer, and a layer deleted: the chain keys follow.
  int a = 0;
  Krok("na inną warstwę i z powrotem", [&] {
    a = d.DodajWarstwe("A", "");
    for (int i : {1, 2, 30}) d.PrzeniesNaWarstwe(l[i], a);
    d.PrzeniesNaWarstwe(l[2], 1);
    Linia(d, a, 900000);
  });
  // Redone, a move takes a new key at the end of its chain; an element
  // linked after it in a later step must still come after it.
  for (const char* nazwa : {"1", "2"}) {
    TKrok k(d, QString::fromUtf8(nazwa));
    if (*nazwa == '1') d.PrzeniesNaWarstwe(l[10], a); else Linia(d, a, 950000);
  }
  for (int i = 0; i < 3; ++i) {
    d.Dziennik().Cofnij();
    d.Dziennik().Cofnij();
    EXPECT_EQ(test::SprawdzIndeks(d), "");
    d.Dziennik().Ponow();
    d.Dziennik().Ponow();
    EXPECT_EQ(test::SprawdzIndeks(d), "");
  }
  Krok("usunięcie warstwy", [&] { d.UsunWarstwe(a); });
  EXPECT_EQ(d.Dziennik().ZmianyPozaKrokiem(), poza);
  TDokument::ProgIndeksu = prog;
}

TEST_F(Dziennik, CzystyStanINazwy) {
  EXPECT_FALSE(d.Dziennik().MoznaCofnac());
  d.Dziennik().UstawCzysty();
  {
    TKrok k(d, QStringLiteral("Linia"));
    Linia(d, 1, 0);
  }
  EXPECT_TRUE(d.Zmieniony);
  EXPECT_FALSE(d.Dziennik().Czysty());
  d.Dziennik().Cofnij();
  EXPECT_TRUE(d.Dziennik().Czysty());
  EXPECT_FALSE(d.Zmieniony);  // back at the saved state
  EXPECT_EQ(d.Dziennik().NazwaPonow(), QStringLiteral("Linia"));
  d.Dziennik().Ponow();
  EXPECT_TRUE(d.Zmieniony);

  // A step that changed nothing leaves no trace; nested steps are one.
  const int n = d.Dziennik().LiczbaKrokow();
  { TKrok k(d, QStringLiteral("nic")); }
  EXPECT_EQ(d.Dziennik().LiczbaKrokow(), n);
  {
    TKrok k(d, QStringLiteral("zewnętrzny"));
    TKrok w(d, QStringLiteral("wewnętrzny"));
    Linia(d, 1, 1);
  }
  EXPECT_EQ(d.Dziennik().LiczbaKrokow(), n + 1);
  EXPECT_EQ(d.Dziennik().NazwaCofnij(), QStringLiteral("zewnętrzny"));
}

// A change made outside any step drops the history: undo could not be exact.
TEST_F(Dziennik, ZmianaPozaKrokiemCzysciHistorie) {
  {
    TKrok k(d, QStringLiteral("Linia"));
    Linia(d, 1, 0);
  }
  d.Dziennik().UstawCzysty();
  Linia(d, 1, 1);
  EXPECT_EQ(d.Dziennik().ZmianyPozaKrokiem(), 1u);
  EXPECT_FALSE(d.Dziennik().MoznaCofnac());
  EXPECT_FALSE(d.Dziennik().Czysty());  // the saved state cannot come back
}

// At most MaksKrokow steps; the oldest go, with the records they kept aside.
TEST_F(Dziennik, NajwyzejStoKrokow) {
  for (int i = 0; i < TDziennik::MaksKrokow + 20; ++i) {
    TKrok k(d, QStringLiteral("krok"));
    TLinia* l = Linia(d, 1, i);
    if (i % 2) d.UsunElement(l);
  }
  EXPECT_EQ(d.Dziennik().LiczbaKrokow(), TDziennik::MaksKrokow);
  int cofniete = 0;
  while (d.Dziennik().MoznaCofnac()) {
    d.Dziennik().Cofnij();
    ++cofniete;
  }
  EXPECT_EQ(cofniete, TDziennik::MaksKrokow);
  EXPECT_EQ(d.Linie.Liczba, 10u);  // the first 20 steps stay done: 10 lines
}

// Without recording (documents read or built by tools) nothing is kept.
TEST(DziennikWylaczony, NicNieNagrywa) {
  TDokument d;
  {
    TKrok k(d, QStringLiteral("Linia"));
    d.UsunElement(Linia(d, 1, 0));
  }
  EXPECT_FALSE(d.Dziennik().MoznaCofnac());
  EXPECT_EQ(d.Linie.Liczba, 0u);
}

}  // namespace
}  // namespace planora

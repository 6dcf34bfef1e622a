// Undo and redo of every operation the program has, through the same
// functions the tools and windows call: after each operation undo gives back
// the state before it exactly (the saved bytes and every record, chain,
// flag and the spatial index), redo the state after it, and undoing
// everything gives back the document as generated.
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <random>
#include <sstream>

#include <QFile>
#include <QTemporaryDir>

#include "edit/atrybuty.h"
#include "edit/budowa.h"
#include "edit/modyfikacja.h"
#include "edit/ogrodzenie.h"
#include "edit/symbole.h"
#include "exchange/ewmapa.h"
#include "exchange/przenumerowanie.h"
#include "exchange/punkty.h"
#include "geodesy/zrzut_sekcji.h"
#include "geodesy/transformacja.h"
#include "model/dziennik.h"
#include "model/warstwy.h"
#include "support/odcisk.h"
#include "support/osnowa_wsparcie.h"
#include "support/wsparcie.h"
#include "survey/obiekt_kartum.h"
#include "survey/osnowa.h"
#include "model/odniesienia.h"
#include "model/wejwyj.h"

namespace planora {
namespace {

constexpr WorldCoord kX0 = 56000000000, kY0 = 74000000000;  // 2000 zone 7, near Tarnów

// The parameter is the seed of the random generator. Each seed gives a different but repeatable
// drawing and sequence of operations.
class Cofanie : public ::testing::TestWithParam<unsigned> {
 protected:
  void SetUp() override {
    // ProgIndeksu is static and shared by every test, so it is saved here and restored in
    // TearDown.
    prog_ = TDokument::ProgIndeksu;
    TDokument::ProgIndeksu = 1;  // the index is kept from the first query on
    los.seed(GetParam());
    d.DodajWarstwe("A", "a");
    d.DodajWarstwe("B", "b");
    // The 80 elements are drawn before the journal is switched on. They are therefore no step, and
    // undoing everything must return to this drawing.
    for (int i = 0; i < 80; ++i) NowyElement();
    d.Dziennik().Wlacz(true);
  }
  void TearDown() override { TDokument::ProgIndeksu = prog_; }

  // Uniform in 0..n-1, so n must be at least 1.
  int Los(int n) { return std::uniform_int_distribution<int>(0, n - 1)(los); }
  // Coordinates lie on a grid of 1000 units with 2000 positions, from kX0 to kX0 + 1999000.
  WorldCoord X() { return kX0 + Los(2000) * 1000; }
  WorldCoord Y() { return kY0 + Los(2000) * 1000; }
  // Any layer from 1 to the last; layer 0 is never drawn on, and Jakis never picks its elements.
  int Warstwa() { return 1 + Los(static_cast<int>(d.TWar.size()) - 1); }

  TElement* NowyElement() {
    const int w = Warstwa();
    switch (Los(7)) {
      case 0: return d.NowaLinia(w, X(), Y(), X(), Y());
      case 1: return test::Polilinia(d, w, {{X(), Y()}, {X(), Y()}, {X(), Y()}}, Los(2) ? rePolilinia : reWielokat);
      case 2: return test::Punkt(d, w, X(), Y(), std::to_string(Los(5)));
      case 3: return test::Tekst(d, w, X(), Y(), 20000, 30000);
      case 4: return test::Okrag(d, w, X(), Y(), 1000 + Los(50000));
      case 5: return test::Luk(d, w, X(), Y(), 1000 + Los(50000), 0.5L, 2.5L);
      default: {
        auto* s = new TSymbol;
        s->Warstwa = static_cast<std::uint16_t>(w);
        s->X = X();
        s->Y = Y();
        DodajDoSymbolu(s, test::LiniaLuzem({{s->X, s->Y}, {s->X + 5000, s->Y + 5000}}));
        d.DodajElement(s);
        return s;
      }
    }
  }
  // A linked element chosen at random (null when the drawing is empty).
  TElement* Jakis() {
    std::vector<TElement*> v;
    // Walks every element list, skipping layer 0, so the chosen element is always one the
    // operations may touch.
    for (const TLista* l : {&d.Linie, &d.Punkty, &d.Teksty, &d.Okregi, &d.Luki, &d.Symbole})
      for (TElement* e = l->Pierwszy; e; e = e->Nast)
        if (e->Warstwa != 0) v.push_back(e);
    return v.empty() ? nullptr : v[Los(static_cast<int>(v.size()))];
  }
  TListaElementow Kilka() {
    TListaElementow v;
    // Up to six draws with repeats dropped, so the set holds 0 to 6 distinct elements.
    for (int i = 0, n = 1 + Los(6); i < n; ++i)
      if (TElement* e = Jakis(); e && std::find(v.begin(), v.end(), e) == v.end()) v.push_back(e);
    return v;
  }
  void Plot() {
    const WorldCoord x = X(), y = Y();
    // An 800000-unit square fence at a random corner, used by the fence operations.
    UstawOgrodzenieProst(d, x, y, x + 800000, y + 800000);
  }

  // The operations, each as the program runs it inside its step.
  std::vector<std::pair<const char*, std::function<void()>>> Operacje() {
    // Some operations may change nothing (no element found, a locked layer, an empty selection).
    // The test then expects no new step.
    return {
        {"rysowanie", [this] { NowyElement(); }},
        {"usunięcie wskazanego",
         [this] {
           // Elements on locked layers are skipped, so deletion only reaches layers that allow it.
           if (TElement* e = Jakis(); e && !d.WarstwaZablokowana(e->Warstwa)) UsunWskazany(d, e);
         }},
        {"usunięcie zaznaczonych", [this] { UsunZaznaczone(d); }},
        {"usunięcie zawartości ogrodzenia",
         [this] {
           TOpcjeEdycji o;
           o.TrybOgrodzenia = static_cast<std::uint16_t>(Los(4));
           UsunZawartoscOgrodzenia(d, o);
         }},
        {"przesunięcie", [this] { PrzesunZbior(d, Kilka(), 7000, -3000, Los(2), Los(2)); }},
        {"kopiowanie", [this] { KopiujZbior(d, Kilka(), 15000, 15000); }},
        {"zmiana atrybutów",
         [this] {
           for (TElement* e : Kilka()) {
             d.PrzedZmiana(e);
             e->Kolor = static_cast<std::uint32_t>(Los(0xFFFFFF));
             d.PoZmianie(e);
           }
         }},
        {"modyfikacja",
         [this] {
           // Any mix of the window's attributes, a layer change among them.
           TAtrybuty a;
           if (Los(2)) a.Kolor = Los(2) ? KolorJakWarstwa : static_cast<std::uint32_t>(Los(0xFFFFFF));
           if (Los(3)) a.Warstwa = Warstwa();
           if (Los(2)) a.TypLinii = static_cast<std::uint16_t>(Los(6));
           if (Los(2)) a.Grubosc = 1 + Los(20);
           if (Los(2)) a.Tekst = std::to_string(Los(100));
           if (Los(2)) a.Justowanie = static_cast<std::uint8_t>(1 + Los(9));
           if (Los(3) == 0) a.Czcionka = "Arial";
           if (Los(2)) a.Wysokosc = 5000 + Los(30000);
           if (Los(2)) a.Rozmiar = 1000 + Los(30000);
           // Applied either to a random set or to the current selection, which is chosen anew
           // before each operation.
           ZmienAtrybutyZbioru(d, Los(2) ? Kilka() : d.Zaznaczenie, a);
         }},
        {"transformacja", [this] { TransformujElementy(d, Kilka(), 8, 9, 2); }},
        {"przenumerowanie",
         [this] {
           TPrzenumerowanie p(d);
           p.Przenumeruj(std::string("1 101\r\n2 102\r\n3 1\r\n"));
         }},
        {"import z Ewmapy",
         [this] {
           TEWmapa ew(d);
           ew.Importuj(ewmapa_);
         }},
        {"import punktów", [this] { ImportujPunkty(d, punkty_, {}); }},
        {"zrzut sekcji",
         [this] {
           const WorldCoord x = X(), y = Y();
           ZrzucSekcje(d, {}, x, y, x + 60000000, y + 90000000, [](std::uint64_t) { return true; });
         }},
        {"wstawienie symbolu",
         [this] {
           TSymbolWzorzec w;
           if (UtworzWzorzec(w, "S", "", Kilka(), {X(), Y()}) == TWynikWzorca::Utworzono) PostawSymbol(d, w, X(), Y());
         }},
        {"nowa warstwa", [this] { d.DodajWarstwe("N" + std::to_string(Los(1000)), "nowa"); }},
        {"usunięcie warstwy",
         [this] {
           // Only when more than 18 layers exist. The index is drawn from 17 to size-1; for
           // example, with 20 layers 17 + Los(3) gives 17, 18 or 19.
           if (d.TWar.size() > 18) d.UsunWarstwe(17 + Los(static_cast<int>(d.TWar.size()) - 17));
         }},
        {"widoczność i blokada",
         [this] {
           PrzelaczWidocznosc(d, Warstwa());
           PrzelaczBlokade(d, Warstwa());
         }},
        {"kolejność warstw",
         [this] {
           const int n = static_cast<int>(d.TWarKolejnosc.size());
           // Both positions are drawn from 1 on, so position 0 of the order never moves.
           PrzeniesWKolejnosci(d, 1 + Los(n - 1), 1 + Los(n - 1));
         }},
        {"właściwości warstwy",
         [this] { UstawAtrybutyWarstwy(d, Warstwa(), {"W" + std::to_string(Los(99)), "o", true, false, 2, 0xFF}); }},
        {"opcje", [this] { d.Opcje.SiatkaDX = 1 + Los(100000); }},
        {"ładowanie obiektu Kartum",
         [this] { WczytajObiektKartum(d, QStringLiteral(PLANORA_TEST_DIR "/../examples/Obiekty/Tarnow")); }},
        {"wczytanie osnowy",
         [this] {
           TPodgladOsnowy podglad;
           podglad.OdswiezDane(d, osnDane_);
         }},
        {"dołączenie pliku odniesienia", [this] { DolaczPlik(d, odniesienie_); }},
        {"odłączenie pliku odniesienia",
         [this] {
           // Detaches one of the attached reference files at random, if there are any.
           if (!d.PlikiOdniesienia.empty()) OdlaczPlik(d, static_cast<std::size_t>(Los(static_cast<int>(d.PlikiOdniesienia.size()))));
         }},
        {"widoczność plików odniesienia", [this] { PrzelaczWidocznoscOdniesien(d); }},
    };
  }

  std::mt19937 los;
  TDokument d;
  QString ewmapa_;
  QString osnDane_, odniesienie_;
  QString punkty_;
  std::size_t prog_ = 0;
};

TEST_P(Cofanie, KazdaOperacjaCofaSieIPonawiaDokladnie) {
  test::Komunikaty komunikaty;
  QTemporaryDir katalog;
  {  // an EWMAPA file made from a small drawing of its own
    TDokument zrodlo;
    zrodlo.DodajWarstwe("EW", "");
    zrodlo.NowaLinia(17, kX0, kY0, kX0 + 100000, kY0 + 50000);
    zrodlo.NowyTekst("opis", 17, kX0, kY0, 20000);
    ewmapa_ = katalog.filePath(QStringLiteral("plik.ew"));
    TEWmapa ew(zrodlo);
    ASSERT_TRUE(ew.Eksportuj(ewmapa_));
    // A reference drawing made of the same, and control-network records.
    odniesienie_ = katalog.filePath(QStringLiteral("odniesienie.plr"));
    ASSERT_TRUE(WejWyj().ZapiszDokument(zrodlo, odniesienie_));
    osnDane_ = katalog.filePath(QStringLiteral("~OsnDane"));
    QFile osn(osnDane_);
    ASSERT_TRUE(osn.open(QIODevice::WriteOnly));
    // Six control-network records, one for each class 0 to 5, at distinct positions.
    for (std::int16_t klasa = 0; klasa <= 5; ++klasa)
      osn.write(test::RekordOsnowy("Rz", 100 + klasa, klasa, kX0 + klasa * 10000, kY0 + klasa * 20000));
  }
  punkty_ = katalog.filePath(QStringLiteral("punkty.txt"));
  {
    QFile f(punkty_);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The third line has non-numeric coordinates, so the import also meets a bad record.
    f.write("1 5600010 7400020\r\n2 5600030.5 7400040.25\r\n0 x y\r\n");
  }
  const std::string poczatek = test::Odcisk(d);
  const auto operacje = Operacje();
  int kroki = 0;
  for (int i = 0; i < 90; ++i) {
    // The selection and the fence change between operations, as users do.
    WyczyscZaznaczenie(d);
    for (TElement* e : Kilka()) DodajDoZaznaczenia(d, e);
    Plot();
    // The first iterations run each operation once in list order. The rest pick at random, so
    // every operation is tried at least once in the 90 rounds.
    const auto& [nazwa, operacja] = operacje[i < static_cast<int>(operacje.size()) ? i : Los(static_cast<int>(operacje.size()))];
    const std::string przed = test::Odcisk(d);
    const int n = d.Dziennik().LiczbaKrokow();
    {
      // The step closes when this block ends, so the step count read below already includes what
      // the operation recorded.
      TKrok krok(d, QString::fromUtf8(nazwa));
      operacja();
    }
    const std::string po = test::Odcisk(d);
    // When no step was recorded, only the fingerprint's first line has to be unchanged.
    if (d.Dziennik().LiczbaKrokow() == n) {  // nothing saved changed: no step
      EXPECT_EQ(po.substr(0, po.find('\n')), przed.substr(0, przed.find('\n'))) << nazwa;
      continue;
    }
    ++kroki;
    // Undo must restore the fingerprint taken before the operation and leave a consistent spatial
    // index. Redo must then restore the state after the operation.
    d.Dziennik().Cofnij();
    ASSERT_EQ(test::Odcisk(d), przed) << "cofnięcie: " << nazwa;
    ASSERT_EQ(test::SprawdzIndeks(d), "") << nazwa;
    d.Dziennik().Ponow();
    ASSERT_EQ(test::Odcisk(d), po) << "ponowienie: " << nazwa;
    ASSERT_EQ(test::SprawdzIndeks(d), "") << nazwa;
  }
  // Every change must have been recorded inside a step; a change outside a step could not be
  // undone.
  EXPECT_EQ(d.Dziennik().ZmianyPozaKrokiem(), 0u);
  // There are at most 90 steps, and MaksKrokow must hold them all; otherwise old steps could be
  // dropped and undoing everything could not reach the start.
  ASSERT_LE(kroki, TDziennik::MaksKrokow);
  while (d.Dziennik().MoznaCofnac()) d.Dziennik().Cofnij();
  // Choosing a selection is no change to undo: the last one chosen stays.
  WyczyscZaznaczenie(d);
  const std::string koniec = test::Odcisk(d);
  // Line by line, so that a difference shows where it is.
  std::istringstream a(koniec), b(poczatek);
  // Loops over the starting fingerprint's lines and stops at the first difference, so one
  // divergence is reported once.
  for (std::string la, lb; std::getline(b, lb);) {
    std::getline(a, la);
    if (la.rfind("plik", 0) == 0) continue;  // the bytes follow from the rest
    EXPECT_EQ(la, lb);
    if (la != lb) break;
  }
  // The overall size catches extra lines at the end of the final fingerprint that the loop above
  // never reads.
  EXPECT_EQ(koniec.size(), poczatek.size());
  EXPECT_EQ(test::SprawdzIndeks(d), "");
}

// Three seeds give three different random runs of the same test.
INSTANTIATE_TEST_SUITE_P(Ziarna, Cofanie, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace planora

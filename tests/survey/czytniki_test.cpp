// The Kartum file readers, one by one.
#include <gtest/gtest.h>

#include <random>

#include "fuzz/cele.h"
#include "geodesy/konwersja.h"
#include "survey/czytniki.h"
#include "support/wsparcie.h"
#include "survey/kartum_pomoc.h"

namespace planora {
namespace {

using test::LinieNaWarstwie;
using test::PunktyNaWarstwie;
using test::ZapiszPlik;

// Moves an element to the tail of another layer's chain, as a change of
// layer does, leaving its place in the kind list.
void PrzeniesNaWarstwe(TDokument& d, TElement* e, int nowa) {
  // Unlinks from the old layer chain, moving that layer's head or tail when the element was at an
  // end.
  TWarstwa& w = d.TWar[e->Warstwa];
  if (e->PoprzNaWar) e->PoprzNaWar->NastNaWar = e->NastNaWar; else w.Pierwszy = e->NastNaWar;
  if (e->NastNaWar) e->NastNaWar->PoprzNaWar = e->PoprzNaWar; else w.Ostatni = e->PoprzNaWar;
  // Warstwa changes before the append, so the element's layer and the chain it sits in agree
  // again.
  e->Warstwa = static_cast<std::uint16_t>(nowa);
  TWarstwa& n = d.TWar[nowa];
  // Appends at the new chain's tail; the kind-list links Nast and Poprz are untouched, so list
  // order and chain order can now differ.
  e->NastNaWar = nullptr;
  e->PoprzNaWar = n.Ostatni;
  if (n.Ostatni) n.Ostatni->NastNaWar = e; else n.Pierwszy = e;
  n.Ostatni = e;
}

// Expected messages are these prefixes with the failing line number appended.
const QString kFormat = QStringLiteral("Nieprawidłowy format pliku. Linia: ");
const QString kPunkty = QStringLiteral("Nieprawidłowy format pliku z punktami. Linia: ");
const QString kDlugosci = QStringLiteral("Nieprawidłowy format pliku z planem długości. Linia: ");
const QString kKaty = QStringLiteral("Nieprawidłowy format pliku z planem kątów. Linia: ");

// Messages shown during a test land in komunikaty; cases that make their own local Komunikaty
// expect the messages there instead.
class Czytniki : public ::testing::Test {
 protected:
  QTemporaryDir folder;
  TDokument d;
  test::Komunikaty komunikaty;
  QString Plik(const char* nazwa, const std::vector<std::string>& wiersze) {
    const QString p = folder.filePath(QString::fromLatin1(nazwa));
    ZapiszPlik(p, wiersze);
    return p;
  }
  // Points on layer 3 at X = (i + 1) m in file order, so a vertex tells which one it is.
  void PunktyOsnowy(const std::vector<std::string>& numery, int warstwa = 3) {
    std::vector<std::string> w;
    // Row "number (i+1) 0", so point i gets X of (i + 1) m, or (i + 1) × 10000 units.
    for (std::size_t i = 0; i < numery.size(); ++i) w.push_back(numery[i] + " " + std::to_string(i + 1) + " 0");
    ASSERT_TRUE(CzytajPunktyOsnowy(d, Plik("xy.osn", w), warstwa));
  }
  // The file-order indices of the end points of a line.
  static std::pair<int, int> Konce(const TLinia* l) {
    // Turns a vertex X back into a file index: X 20000 gives 20000 / 10000 − 1 = 1, the second
    // point written.
    return {static_cast<int>(l->Wierzcholki->X / 10000) - 1, static_cast<int>(l->OstatniWierzcholek->X / 10000) - 1};
  }
};

TEST_F(Czytniki, ControlPointClasses) {
  // Only the "12" and "012" rows make points; the blank, "%%%%%%" and "0 1 2" rows give none and
  // show no message. Coordinates are stored at 10000 units per metre: 5600123.45 becomes
  // 56001234500.
  ASSERT_TRUE(CzytajPunktyOsnowy(d, Plik("xy.osn", {"12 5600123.45 7500234.56 1 2 3 4 s", "",
                                                    "  %%%%%%", "0 1 2", "012\t5600123.45\t7500234.56 1 2 3 4"})));
  EXPECT_TRUE(komunikaty.lista.isEmpty());
  const auto p = PunktyNaWarstwie(d, 3);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0]->Numer, "12");
  EXPECT_EQ(p[0]->X, 56001234500);
  EXPECT_EQ(p[0]->Y, 75002345600);
  EXPECT_EQ(p[0]->Kolor, 0x0000FFu);
  EXPECT_EQ(p[0]->Wielkosc, 170000);
  EXPECT_EQ(p[0]->OpisWysokosc, 340000);
  // The label offset of 204000 is 1.2 × the mark size of 170000, while the second point's offset
  // of 120000 equals its size.
  EXPECT_EQ(p[0]->OpisX - p[0]->X, 204000);
  EXPECT_EQ(p[0]->OpisY - p[0]->Y, 204000);
  EXPECT_EQ(p[0]->Wspolczynnik, 0);
  EXPECT_EQ(p[0]->Justowanie, 1);
  EXPECT_EQ(p[0]->Czcionka, "Courier New");
  EXPECT_EQ(p[0]->OpisSzerokosc, SzerokoscTekstu(std::string("12"), std::string("Courier New"), 340000));
  EXPECT_EQ(p[0]->Zrodlo, 0u);
  EXPECT_EQ(p[1]->Numer, "012");  // kept as read
  EXPECT_EQ(p[1]->Kolor, 0u);
  EXPECT_EQ(p[1]->Wielkosc, 120000);
  EXPECT_EQ(p[1]->OpisWysokosc, 240000);
  EXPECT_EQ(p[1]->OpisX - p[1]->X, 120000);  // the class B offset has no factor
}

// Each row names the reader by file name, the rows, the single expected message, and how many
// points the earlier good rows leave in the document.
TEST_F(Czytniki, FormatMessagesCarryLineNumbers) {
  struct {
    const char* Plik;
    std::vector<std::string> Wiersze;
    QString Komunikat;
    std::size_t Punktow;
  } const tabela[] = {
      {"xy.osn", {"12 5600123.45 7500234.56 1 2 3 4 x"}, kFormat + "1", 0},
      {"xy.osn", {"1 1 1", "", "0", "2 1"}, kFormat + "4", 1},
      {"xy.osn", {"1 1 1", "2 1,5 3"}, kFormat + "2", 1},
      {"xy.sta", {"1 100.5 200", "2 100,5 200"}, kPunkty + "2", 1},
      {"xy.sta", {"1 100.5 200", "%%%%%%", "2 100.5"}, kFormat + "3", 1},
      {"xy.sta", {"1 1e400 2"}, kPunkty + "1", 0},
  };
  for (const auto& t : tabela) {
    TDokument dok;
    test::Komunikaty k;
    const QString p = Plik(t.Plik, t.Wiersze);
    const bool ok = std::string(t.Plik) == "xy.osn" ? CzytajPunktyOsnowy(dok, p)
                                                   : CzytajPunkty(dok, p, 2, TKlasaPunktu::A, 0x0000FF);
    EXPECT_FALSE(ok);
    // The last row is streamed on failure to show which case broke.
    EXPECT_EQ(k.lista, QStringList{t.Komunikat}) << t.Wiersze.back();
    EXPECT_EQ(dok.Punkty.Liczba, t.Punktow) << t.Wiersze.back();  // what came before stays
  }
}

// A point a document could not hold (its coordinates, or its mark, label
// offset, height or width from the options) is a format error of its line;
// what was read stays, and the drawing always saves and reads back.
TEST_F(Czytniki, ValuesADocumentCannotHoldAreRefused) {
  // Each row picks a reader and may set one option through a member pointer before reading.
  enum TCzytnik { Osn, Sta, Blh, Xyz };
  // duzo (2^62) lies far past any geometry value; granica is the geometry limit itself.
  constexpr std::int64_t duzo = std::int64_t{1} << 62, granica = MaksWartoscGeometrii;
  struct {
    const char* Nazwa;
    TCzytnik Czytnik;
    std::vector<std::string> Wiersze;
    std::int64_t TOpcje::*Pole;
    std::int64_t Wartosc;
    QString Komunikat;  // empty: read without a message
    std::size_t Punktow;
  } const tabela[] = {
      {"Xosn2e14", Osn, {"1 2e14 0"}, nullptr, 0, kFormat + "1", 0},
      {"Yosn-2e14PoDobrym", Osn, {"1 100 100", "", "2 100 -2e14"}, nullptr, 0, kFormat + "3", 1},
      {"Xsta2e14", Sta, {"1 2e14 0"}, nullptr, 0, kPunkty + "1", 0},
      {"WysokoscA2do62", Osn, {"1 100 100 1 2 3 4 s"}, &TOpcje::WysokoscOpisuA, duzo, kFormat + "1", 0},
      {"WysokoscB2do62", Osn, {"1 100 100"}, &TOpcje::WysokoscOpisuB, duzo, kFormat + "1", 0},
      {"WielkoscANaGranicyDajeZaDalekiOpis", Sta, {"1 100 100"}, &TOpcje::WielkoscPunktuA, granica, kPunkty + "1", 0},
      {"UjemnaWielkosc", Sta, {"1 100 100"}, &TOpcje::WielkoscPunktuA, -duzo, kPunkty + "1", 0},
      {"WysokoscANaGranicy", Sta, {"1 100 100"}, &TOpcje::WysokoscOpisuA, granica, QString(), 1},
      {"SzerokoscOpisuPozaGranica", Sta, {"1 1 1", "12345678 100 100"}, &TOpcje::WysokoscOpisuA, granica,
       kPunkty + "2", 1},
      {"XNaKrawedzi", Sta, {"1 1.15e14 -1.15e14"}, nullptr, 0, QString(), 1},
      {"BlhWysokoscB", Blh, {"G1 52 24 0 18 18 0 100"}, &TOpcje::WysokoscOpisuB, duzo, kPunkty + "1", 0},
      {"XyzWielkoscA", Xyz, {"R1 3673602 1410163 5002803"}, &TOpcje::WielkoscPunktuA, duzo, kPunkty + "1", 0},
  };
  for (const auto& t : tabela) {
    SCOPED_TRACE(t.Nazwa);
    TDokument dok;
    dok.Opcje.UkladGPS = 7;
    if (t.Pole) dok.Opcje.*t.Pole = t.Wartosc;
    test::Komunikaty k;
    bool ok = false;
    switch (t.Czytnik) {
      case Osn: ok = CzytajPunktyOsnowy(dok, Plik("xy.osn", t.Wiersze)); break;
      case Sta: ok = CzytajPunkty(dok, Plik("xy.sta", t.Wiersze), 2, TKlasaPunktu::A, 0x0000FF); break;
      case Blh: ok = CzytajPunktyBLH(dok, Plik("blh.grs", t.Wiersze), 13, TKlasaPunktu::B, 0); break;
      case Xyz: ok = CzytajPunktyXYZ(dok, Plik("xyz.ref", t.Wiersze), 14, TKlasaPunktu::A, 0); break;
    }
    // A read succeeds exactly when no message is expected.
    EXPECT_EQ(ok, t.Komunikat.isEmpty());
    EXPECT_EQ(k.lista, t.Komunikat.isEmpty() ? QStringList() : QStringList{t.Komunikat});
    EXPECT_EQ(dok.Punkty.Liczba, t.Punktow);
    // Whatever was read, the document must still save and read back.
    EXPECT_TRUE(fuzz::ZapisOdczytywalny(dok));
  }
}

TEST_F(Czytniki, PlainPointsTakeTheirClass) {
  // "+3e2" gives 3000000 and −12.5 gives −125000; the trailing "whatever" token is ignored.
  ASSERT_TRUE(CzytajPunkty(d, Plik("XYH.mas", {"M1 -12.5 +3e2 211.8 whatever"}), 12, TKlasaPunktu::C, KolorJakWarstwa));
  const auto p = PunktyNaWarstwie(d, 12);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0]->X, -125000);
  EXPECT_EQ(p[0]->Y, 3000000);
  EXPECT_EQ(p[0]->Wielkosc, 80000);
  EXPECT_EQ(p[0]->OpisWysokosc, 160000);
  // For this point the offset of 96000 is 1.2 × the size of 80000, and the label height of 160000
  // is twice the size.
  EXPECT_EQ(p[0]->OpisX - p[0]->X, 96000);
  EXPECT_EQ(p[0]->Wspolczynnik, 10000);
  EXPECT_EQ(p[0]->Kolor, KolorJakWarstwa);
}

TEST_F(Czytniki, MissingFileIsSilent) {
  EXPECT_FALSE(CzytajPunkty(d, folder.filePath("xy.sta"), 2, TKlasaPunktu::A, 0));
  EXPECT_FALSE(CzytajStanowiska(d, folder.filePath("kierunki"), TRodzajStanowisk::Kierunki));
  EXPECT_TRUE(komunikaty.lista.isEmpty());
}

TEST_F(Czytniki, GpsListsAreConverted) {
  d.Opcje.UkladGPS = 7;
  d.Opcje.Korekta65 = 0;
  ASSERT_TRUE(CzytajPunktyBLH(d, Plik("blh.grs", {"G1 52 24 0.0 18 18 0.0 120.5"}), 13, TKlasaPunktu::B, KolorJakWarstwa));
  ASSERT_TRUE(CzytajPunktyXYZ(d, Plik("xyz.ref", {"R1 3673602.0708 1410163.7140 5002803.3454"}), 14, TKlasaPunktu::A,
                              KolorJakWarstwa));
  const auto b = PunktyNaWarstwie(d, 13);
  ASSERT_EQ(b.size(), 1u);
  // The expected values come from the same conversion, with the angles passed in arc seconds:
  // 52°24′ is 52 × 3600 + 24 × 60.
  const auto wb = KonwertujUklad(25, 7, 0, 52 * 3600 + 24 * 60, 18 * 3600 + 18 * 60, 120.5);
  EXPECT_EQ(b[0]->X, ZMetrow(wb->R1));
  EXPECT_EQ(b[0]->Y, ZMetrow(wb->R2));
  // Allows 2 units of difference from the independent cs2cs figure.
  EXPECT_NEAR(b[0]->X, 58074471556, 2);  // cs2cs EPSG:4937 -> EPSG:2177
  EXPECT_NEAR(b[0]->Y, 65204176669, 2);
  EXPECT_EQ(b[0]->Wielkosc, 120000);
  EXPECT_EQ(b[0]->Wspolczynnik, 10000);
  const auto x = PunktyNaWarstwie(d, 14);
  ASSERT_EQ(x.size(), 1u);
  EXPECT_NEAR(x[0]->X, 57671511880, 5);  // the geocentric point of the same place (0 m height)
  EXPECT_NEAR(x[0]->Y, 67059954606, 5);

  // A KERG code converts as its zone.
  TDokument d2;
  d2.Opcje.UkladGPS = 102;
  ASSERT_TRUE(CzytajPunktyBLH(d2, Plik("blh.ref", {"G1 53 0 0 21 30 0 100"}), 14, TKlasaPunktu::A, KolorJakWarstwa));
  const auto w2 = KonwertujUklad(25, 2, 2, 53 * 3600, 21.5L * 3600, 100);
  EXPECT_EQ(PunktyNaWarstwie(d2, 14).at(0)->X, ZMetrow(w2->R1));
}

TEST_F(Czytniki, GpsFormatErrorsAndRefusal) {
  struct {
    std::vector<std::string> Wiersze;
    std::int32_t Uklad;
    QString Komunikat;
  } const tabela[] = {
      {{"G1 52 24"}, 7, kFormat + "1"},
      {{"", "G1 52 24 0 18 18 0"}, 7, kPunkty + "2"},  // height missing: a number test fails
      {{"G1 52 24 0 18 18 0,5 100"}, 7, kPunkty + "1"},
      {{"G1 100 0 0 18 0 0 100"}, 7, kPunkty + "1"},  // beyond the pole
      {{"G1 52 24 0 18 18 0 100", "G2 52 24 0 18 18 0 100"}, 22, QStringLiteral("Układ 42_83 nie jest obsługiwany.")},
  };
  for (const auto& t : tabela) {
    TDokument dok;
    dok.Opcje.UkladGPS = t.Uklad;
    test::Komunikaty k;
    EXPECT_FALSE(CzytajPunktyBLH(dok, Plik("blh.grs", t.Wiersze), 13, TKlasaPunktu::B, 0));
    EXPECT_EQ(k.lista, QStringList{t.Komunikat});
    EXPECT_EQ(dok.Punkty.Liczba, 0u);
  }
  TDokument dok;
  test::Komunikaty k;
  // A short first row fails with the general format message. The reader stops there, so the second
  // row's number error never shows.
  EXPECT_FALSE(CzytajPunktyXYZ(dok, Plik("xyz.ref", {"R1 1 2", "R2 1 2 x"}), 14, TKlasaPunktu::A, 0));
  EXPECT_EQ(k.lista, QStringList{kFormat + "1"});
  k.lista.clear();
  // On its own, the row whose third number is "x" gives the points message instead.
  EXPECT_FALSE(CzytajPunktyXYZ(dok, Plik("xyz.ref", {"R2 1 2 x"}), 14, TKlasaPunktu::A, 0));
  EXPECT_EQ(k.lista, QStringList{kPunkty + "1"});
}

// Layer 3 holds 7, 9, 5, 9 at X 1–4 m. "7 11" makes no line, since 11 is only on layer 2. "5 5"
// has no second 5, and "4 4" matches nothing, so three lines result.
TEST_F(Czytniki, DistancePlanJoinsInListOrder) {
  // 7 and 9 on layer 3; 9 again later; 11 only on layer 2.
  PunktyOsnowy({"7", "9", "5", "9"});
  ASSERT_TRUE(CzytajPunkty(d, Plik("xy.sta", {"11 50 50"}), 2, TKlasaPunktu::A, 0));
  ASSERT_TRUE(CzytajPlanDlugosci(d, Plik("dlugosci", {"9 7 123.45", "7 11", "5 7", "9 9", "5 5", "%%%%%%", "4 4"}), 6,
                                 3, {1, 2, KolorJakWarstwa}));
  EXPECT_TRUE(komunikaty.lista.isEmpty());
  const auto l = LinieNaWarstwie(d, 6);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(Konce(l[0]), std::make_pair(0, 1));  // 7 comes first in the list
  EXPECT_EQ(Konce(l[1]), std::make_pair(0, 2));
  EXPECT_EQ(Konce(l[2]), std::make_pair(1, 3));  // 9 to the next 9
  EXPECT_EQ(l[0]->TypLinii, 1);
  EXPECT_EQ(l[0]->Grubosc, 2);
  EXPECT_EQ(l[0]->Kolor, KolorJakWarstwa);

  // The third row has a single number and stops the read. The line from "7 9" stays on layer 16.
  ASSERT_FALSE(CzytajPlanDlugosci(d, Plik("azymuty", {"7 9", "", "7"}), 16, 3, {2, 1, KolorJakWarstwa}));
  EXPECT_EQ(komunikaty.lista, QStringList{kDlugosci + "3"});
  EXPECT_EQ(LinieNaWarstwie(d, 16).size(), 1u);
}

TEST_F(Czytniki, AnglePlanMakesTwoLines) {
  PunktyOsnowy({"1", "2", "3"});
  // The first row makes two lines, 1–2 and 2–3. "1 2 8" names a missing point and adds none. "3 2"
  // fails, so the fourth row is never read.
  ASSERT_FALSE(CzytajPlanKatow(d, Plik("katy", {"1 2 3 12.3456", "1 2 8", "3 2", "1 2 3"}), 5, 3,
                               {3, 1, KolorJakWarstwa}));
  EXPECT_EQ(komunikaty.lista, QStringList{kKaty + "3"});
  const auto l = LinieNaWarstwie(d, 5);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(Konce(l[0]), std::make_pair(0, 1));
  EXPECT_EQ(Konce(l[1]), std::make_pair(1, 2));
  EXPECT_EQ(l[0]->TypLinii, 3);
}

TEST_F(Czytniki, StationBlocks) {
  PunktyOsnowy({"5", "6", "7", "8"});
  // Directions go to layer 4 and distances to layer 8, as read below. The blank and "x" rows
  // inside the third block do not end it: directions after them still appear.
  ASSERT_TRUE(CzytajStanowiska(d, Plik("kierunki", {"5 2", "6 0.0000 120.55", "7 87.1234 -1", "0",
                                                    "5 1", "6 0.0000 120.55", "0",
                                                    "99 2", "8 0 50", "6 10 x", "7 20", "  ", "x", "6 30 -1.0", "000"}),
                               TRodzajStanowisk::Kierunki));
  EXPECT_TRUE(komunikaty.lista.isEmpty());
  const auto k = LinieNaWarstwie(d, 4);
  std::vector<std::pair<int, int>> kierunki;
  for (const TLinia* l : k) kierunki.push_back(Konce(l));
  // The missing station 99: the first target found, 8, becomes the station
  // (its block has no distances: token 2 of its line is "0").
  EXPECT_EQ(kierunki, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 1}, {3, 1}, {3, 2}, {3, 1}}));
  const auto dl = LinieNaWarstwie(d, 8);
  ASSERT_EQ(dl.size(), 1u);
  EXPECT_EQ(Konce(dl[0]), std::make_pair(0, 1));
  EXPECT_EQ(dl[0]->TypLinii, 0);
  EXPECT_EQ(dl[0]->Grubosc, 0);
  EXPECT_EQ(dl[0]->Kolor, 0u);
  EXPECT_EQ(k[0]->TypLinii, 3);
  EXPECT_EQ(k[0]->Grubosc, 1);

  d.Opcje.KolorObsbieg = 0x00FF00;
  ASSERT_TRUE(CzytajStanowiska(d, Plik("Obsbieg", {"5", "6 0 10", "7 1 -1", "8 2 x", "8 3", "0"}),
                               TRodzajStanowisk::Obsbieg));
  EXPECT_EQ(LinieNaWarstwie(d, 10).size(), 4u);
  const auto ob = LinieNaWarstwie(d, 11);
  // Station 5's observations go to layer 10. Layer 11 gets lines in KolorObsbieg, width 2.
  ASSERT_EQ(ob.size(), 2u);  // 6 (10 m) and 8 (a non-number counts as 0)
  EXPECT_EQ(Konce(ob[1]), std::make_pair(0, 3));
  EXPECT_EQ(ob[0]->Kolor, 0x00FF00u);
  EXPECT_EQ(ob[0]->Grubosc, 2);
}

// The indexed lookup gives the same lines as walking the point list for
// every observation, on random lists with repeated numbers over several layers.
TEST_F(Czytniki, IndexedLookupEqualsListWalk) {
  // A fixed seed keeps the 20 random trials repeatable.
  std::mt19937 los(12345);
  for (int proba = 0; proba < 20; ++proba) {
    TDokument dok;
    std::vector<TPunkt*> punkty;
    for (int i = 0; i < 300; ++i) {
      auto* p = new TPunkt;
      p->Warstwa = static_cast<std::uint16_t>(los() % 3 == 0 ? 2 : 3);
      // Numbers 0–59 repeat across 300 points, and plan rows draw from 0–69, so some rows match
      // nothing.
      p->Numer = std::to_string(los() % 60);
      // X equals the list index, so a line's end X names its points directly.
      p->X = i;
      p->Y = 0;
      UstalZakres(p);
      dok.DodajElement(p);
      punkty.push_back(p);
    }
    // Move some points from layer 2 to 3: their list position stays older
    // than their place in the layer chain.
    for (TPunkt* p : punkty)
      if (p->Warstwa == 2 && los() % 4 == 0) PrzeniesNaWarstwe(dok, p, 3);
    std::vector<std::string> wiersze;
    for (int i = 0; i < 400; ++i) wiersze.push_back(std::to_string(los() % 70) + " " + std::to_string(los() % 70));
    ASSERT_TRUE(CzytajPlanDlugosci(dok, Plik("dlugosci", wiersze), 6, 3, {1, 2, KolorJakWarstwa}));

    auto naWarstwie = [&](const TElement* e, const std::string& n) {
      return e->Typ == rePunkt && e->Warstwa == 3 && static_cast<const TPunkt*>(e)->Numer == n;
    };
    std::vector<std::pair<WorldCoord, WorldCoord>> oczekiwane;
    for (const auto& w : wiersze) {
      const std::string t1 = w.substr(0, w.find(' ')), t2 = w.substr(w.find(' ') + 1);
      if (t1 == "0") continue;  // a skipped line
      // Reference rule: the first point of layer 3 in list order with either number, then the next
      // later point with the other number. For "9 9" that is the 9 after the first.
      const TElement* a = dok.Punkty.Pierwszy;
      while (a && !naWarstwie(a, t1) && !naWarstwie(a, t2)) a = a->Nast;
      if (!a) continue;
      const std::string inny = static_cast<const TPunkt*>(a)->Numer == t1 ? t2 : t1;
      const TElement* b = a->Nast;
      while (b && !naWarstwie(b, inny)) b = b->Nast;
      if (!b) continue;
      oczekiwane.push_back({static_cast<const TPunkt*>(a)->X, static_cast<const TPunkt*>(b)->X});
    }
    std::vector<std::pair<WorldCoord, WorldCoord>> wynik;
    // Endpoint X pairs in layer-chain order must match the walk's pairs row by row.
    for (const TLinia* l : LinieNaWarstwie(dok, 6)) wynik.push_back({l->Wierzcholki->X, l->OstatniWierzcholek->X});
    EXPECT_EQ(wynik, oczekiwane) << proba;
  }
}

}  // namespace
}  // namespace planora

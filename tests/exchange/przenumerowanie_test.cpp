/*
 * Tests renumbering points from a dictionary text in which each line maps an old number to a new
 * one. A table of cases covers pair order, duplicates and blank or tabbed lines, and further tests
 * cover hidden and locked layers and runs that must fail as a whole. Other tests check that label
 * width and extent follow the new number, and that measuring labels looks each font up once. Each
 * test builds a fresh document with test::Punkt and one TPrzenumerowanie, and then reads its
 * counters.
 */
#include <gtest/gtest.h>

#include "exchange/pomoc.h"
#include "exchange/przenumerowanie.h"
#include "fuzz/cele.h"
#include "model/cp1250.h"

namespace planora {
namespace {

// Numbers in list order, so a comparison also checks that renumbering keeps the points' order.
std::vector<std::string> Numery(const TDokument& d) {
  std::vector<std::string> w;
  for (const TElement* e = d.Punkty.Pierwszy; e; e = e->Nast) w.push_back(static_cast<const TPunkt*>(e)->Numer);
  return w;
}

// Zmienionych counts changed points, not pairs: in "Duplikaty" one pair changes three points.
struct TPrzypadek {
  const char* Nazwa;
  const char* Slownik;
  std::vector<std::string> Przed, Po;
  std::size_t Zmienionych;
};

class Przenumerowanie : public ::testing::TestWithParam<TPrzypadek> {};

TEST_P(Przenumerowanie, Case) {
  const auto& p = GetParam();
  TDokument d;
  // Every point is on layer 1 at the origin, so only the numbers differ between points.
  for (const auto& n : p.Przed) test::Punkt(d, n, 1, 0, 0);
  TPrzenumerowanie r(d);
  ASSERT_TRUE(r.Przenumeruj(std::string(p.Slownik)));
  EXPECT_EQ(Numery(d), p.Po);
  EXPECT_EQ(r.Zmienionych(), p.Zmienionych);
}

// In LancuchBezKaskady each point is looked up by its original number once: 1, 2, 3 become 2, 3,
// 4, not all 4. A pair mapping a number to itself changes nothing and is not counted
// (TenSamNumer). Matching is case-sensitive (WielkoscLiter), and only the first two tokens of a
// line are read.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, Przenumerowanie,
    ::testing::Values(
        TPrzypadek{"Zamiana", "1 2\n2 1\n", {"1", "2", "3"}, {"2", "1", "3"}, 2},
        TPrzypadek{"PierwszaParaWygrywa", "1 5\r\n1 7\r\n", {"1"}, {"5"}, 1},
        TPrzypadek{"LancuchBezKaskady", "1 2\n2 3\n3 4", {"1", "2", "3"}, {"2", "3", "4"}, 3},
        TPrzypadek{"Duplikaty", "7 70", {"7", "8", "7", "7"}, {"70", "8", "70", "70"}, 3},
        TPrzypadek{"TenSamNumer", "1 1\n2 20", {"1", "2"}, {"1", "20"}, 1},
        TPrzypadek{"Pusty", "", {"1"}, {"1"}, 0},
        TPrzypadek{"PusteLinieITaby", "\n  \n\t1\t\t10  dalsze tokeny\n", {"1"}, {"10"}, 1},
        TPrzypadek{"WielkoscLiter", "a1 b1", {"A1", "a1"}, {"A1", "b1"}, 1}),
    [](const auto& i) { return std::string(i.param.Nazwa); });

TEST(PrzenumerowanieWarstwy, HiddenAndLockedLayersAreLeftAlone) {
  TDokument d;
  // Layer 2 is hidden and layer 3 locked, so only the point on layer 1 matches "1 100".
  d.TWar[2].Widoczna = 0;
  d.TWar[3].Zablokowana = 1;
  test::Punkt(d, "1", 1, 0, 0);
  test::Punkt(d, "1", 2, 0, 0);
  test::Punkt(d, "1", 3, 0, 0);
  TPrzenumerowanie r(d);
  ASSERT_TRUE(r.Przenumeruj(std::string("1 100")));
  EXPECT_EQ(Numery(d), (std::vector<std::string>{"100", "1", "1"}));
  EXPECT_EQ(r.Zmienionych(), 1u);
}

TEST(PrzenumerowanieWarstwy, OneTokenLineFailsAndChangesNothing) {
  TDokument d;
  TPunkt* p = test::Punkt(d, "1", 1, 0, 0);
  const std::int64_t szerokosc = p->OpisSzerokosc;
  // Cleared first so the assertion shows that the failed run did not set the flag itself.
  d.Zmieniony = false;
  TPrzenumerowanie r(d);
  // The line "3" has one token, so the whole run fails and even the valid pair 1 2 is not applied.
  EXPECT_FALSE(r.Przenumeruj(std::string("1 2\n3\n")));
  EXPECT_EQ(p->Numer, "1");
  EXPECT_EQ(p->OpisSzerokosc, szerokosc);
  EXPECT_FALSE(d.Zmieniony);
  EXPECT_EQ(r.Zmienionych(), 0u);
}

// A new number whose label would be wider than a document can hold fails the
// whole run before any point changes; the drawing stays readable either way.
TEST(PrzenumerowanieWarstwy, LabelBeyondTheLimitFailsAndChangesNothing) {
  TDokument d;
  test::Punkt(d, "2", 1, 0, 0);
  TPunkt* p = test::Punkt(d, "1", 1, 0, 0);
  // A label already at the height limit: a wider number such as "11111" would push its width past
  // what a document can hold.
  p->OpisWysokosc = MaksWartoscGeometrii;
  p->OpisSzerokosc = SzerokoscTekstu(p->Numer, p->Czcionka, p->OpisWysokosc);
  UstalZakres(p);
  // Precondition: the document as built still saves and reads back.
  ASSERT_TRUE(fuzz::ZapisOdczytywalny(d));
  d.Zmieniony = false;
  TPrzenumerowanie r(d);
  EXPECT_FALSE(r.Przenumeruj(std::string("2 20\n1 11111\n")));
  EXPECT_EQ(Numery(d), (std::vector<std::string>{"2", "1"}));
  EXPECT_FALSE(d.Zmieniony);
  EXPECT_EQ(r.Zmienionych(), 0u);
  // The same object works again after a failure, and pairs that fit are all applied.
  ASSERT_TRUE(r.Przenumeruj(std::string("2 20\n1 7\n")));
  EXPECT_EQ(Numery(d), (std::vector<std::string>{"20", "7"}));
  EXPECT_TRUE(fuzz::ZapisOdczytywalny(d));
}

TEST(PrzenumerowanieWarstwy, LabelWidthAndExtentFollowTheNewNumber) {
  TDokument d;
  TPunkt* p = test::Punkt(d, "1", 1, 0, 0);
  TPrzenumerowanie r(d);
  // The QString overload converts the text to Windows-1250, so "Ł" is stored as one byte and Z1250
  // turns it back.
  ASSERT_TRUE(r.Przenumeruj(QStringLiteral("1 1000Ł")));
  EXPECT_EQ(Z1250(p->Numer), QStringLiteral("1000Ł"));
  EXPECT_EQ(p->OpisSzerokosc, SzerokoscTekstu(p->Numer, p->Czcionka, p->OpisWysokosc));
  EXPECT_GT(p->OpisSzerokosc, 0);
  EXPECT_EQ(p->OpisYMax, p->OpisY + p->OpisSzerokosc);
  EXPECT_EQ(p->YMax, std::max(p->OpisYMax, p->Y + p->Wielkosc));
  EXPECT_TRUE(d.Zmieniony);
  // A number with no pair maps to itself.
  EXPECT_EQ(r.NowyNumer("1"), Do1250(QStringLiteral("1000Ł")));
  EXPECT_EQ(r.NowyNumer("2"), "2");
  EXPECT_EQ(r.LiczbaPar(), 1u);
}

TEST(PrzenumerowanieWarstwy, ManyFontNamesAreMeasuredWithOneFontEach) {
  // 2,000 names no installed font has: all fall back to the same font, which
  // is looked up once; each label is as wide as with any one of the names.
  TDokument d;
  for (int i = 0; i < 2000; ++i) test::Punkt(d, std::to_string(i), 1, 0, 0)->Czcionka = "Brak" + std::to_string(i);
  // A process-wide count of measured fonts; the run may add at most one entry for the shared
  // fallback.
  const std::size_t przed = LiczbaMiarCzcionek();
  TPrzenumerowanie r(d);
  ASSERT_TRUE(r.Przenumeruj(std::string("1 77\n")));
  EXPECT_LE(LiczbaMiarCzcionek(), przed + 1);
  for (const TElement* e = d.Punkty.Pierwszy; e; e = e->Nast) {
    const auto* p = static_cast<const TPunkt*>(e);
    ASSERT_EQ(p->OpisSzerokosc, SzerokoscTekstu(p->Numer, std::string("Brak0"), p->OpisWysokosc)) << p->Numer;
  }
}

}  // namespace
}  // namespace planora

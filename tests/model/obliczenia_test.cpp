/*
 * Unit tests for the geometry helpers: azimuths and distances between integer points, the angle
 * between two directions, adding angles with wrap-around, coordinate increments from a length and
 * an azimuth, segment intersection, word extraction and angle-unit conversion. Helpers that reject
 * input report a message, which test::Komunikaty collects so the exact text can be checked.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "model/obliczenia.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

TEST(Obliczenia, AzymutWeWszystkichCwiartkach) {
  struct {
    TPunktXY b;
    long double oczekiwany;
  } przypadki[] = {
      {{10000, 10000}, kPi / 4},      {{0, -10000}, 3 * kPi / 2},  {{-10000, 0}, kPi},
      {{0, 10000}, kPi / 2},          {{10000, 0}, 0},             {{-10000, 10000}, 3 * kPi / 4},
      {{-10000, -10000}, 5 * kPi / 4}, {{10000, -10000}, 7 * kPi / 4},
  };
  // The azimuth is measured from the positive X axis toward positive Y, and every expected value
  // lies in [0, 2π): (10000, 0) gives 0, (0, 10000) gives π/2 and (0, -10000) gives 3π/2.
  for (const auto& p : przypadki) EXPECT_NEAR(static_cast<double>(Azymut({0, 0}, p.b)), static_cast<double>(p.oczekiwany), 1e-15);
  // Coincident points have no direction and yield -1.
  EXPECT_EQ(Azymut({5, 5}, {5, 5}), -1);
  // π/4 converts to 50, so the default unit counts 400 to a full turn.
  EXPECT_NEAR(RadToAkt(static_cast<double>(Azymut({0, 0}, {10000, 10000}))), 50.0, 1e-12);
}

TEST(Obliczenia, OdlegloscZaokraglanaDoJednostek) {
  EXPECT_EQ(Odleglosc({0, 0}, {30000, 40000}), 50000);
  // The length is rounded to whole units: √2 ≈ 1.414 gives 1.
  EXPECT_EQ(Odleglosc({0, 0}, {1, 1}), 1);
  EXPECT_EQ(Odleglosc({0, 0}, {1, 2}), 2);  // sqrt(5) = 2.236
  EXPECT_EQ(Odleglosc({-5, -5}, {-5, -5}), 0);
}

TEST(Obliczenia, KatMiedzyKierunkami) {
  const TPunktXY c{0, 0}, a{10000, 0}, b{0, 10000};
  // From direction c→a along X to c→b along Y is 100, and the reverse order gives 300, so the
  // order of the two directions matters.
  EXPECT_NEAR(RadToAkt(static_cast<double>(KatMiedzyKierunkami(c, a, b))), 100.0, 1e-12);
  EXPECT_NEAR(RadToAkt(static_cast<double>(KatMiedzyKierunkami(c, b, a))), 300.0, 1e-12);
  EXPECT_EQ(KatMiedzyKierunkami(c, a, {20000, 0}), 0);
}

TEST(Obliczenia, DodajKatDoAzymutu) {
  test::Komunikaty k;
  // -π/2 + π/4 = -π/4 wraps to 7π/4, and π + 3π/2 wraps to π/2; a negative first argument is
  // accepted, while only a negative second one is refused.
  EXPECT_NEAR(static_cast<double>(*DodajKatDoAzymutu(-kPi / 2, kPi / 4)), static_cast<double>(7 * kPi / 4), 1e-15);
  EXPECT_NEAR(static_cast<double>(*DodajKatDoAzymutu(kPi, 3 * kPi / 2)), static_cast<double>(kPi / 2), 1e-15);
  EXPECT_NEAR(static_cast<double>(*DodajKatDoAzymutu(5 * kPi, 0)), static_cast<double>(kPi), 1e-15);
  EXPECT_TRUE(k.lista.isEmpty());
  EXPECT_FALSE(DodajKatDoAzymutu(1, -1).has_value());
  EXPECT_EQ(k.lista, QStringList{QStringLiteral("Azymut mniejszy od zera")});
}

TEST(Obliczenia, Przyrosty) {
  test::Komunikaty k;
  EXPECT_EQ(*PrzyrostX(10000, kPi), -10000);
  EXPECT_EQ(*PrzyrostY(10000, kPi), 0);
  EXPECT_EQ(*PrzyrostX(10000, kPi / 2), 0);
  EXPECT_EQ(*PrzyrostY(10000, kPi / 2), 10000);
  // 20000·cos(7π/4) ≈ 14142.14 rounds to 14142; X follows the cosine and Y the sine of the
  // azimuth.
  EXPECT_EQ(*PrzyrostX(20000, 7 * kPi / 4), 14142);
  EXPECT_EQ(*PrzyrostY(20000, 7 * kPi / 4), -14142);
  EXPECT_EQ(*PrzyrostX(0, 1), 0);
  EXPECT_TRUE(k.lista.isEmpty());
  EXPECT_FALSE(PrzyrostX(-1, 0).has_value());
  EXPECT_FALSE(PrzyrostY(-1, 0).has_value());
  EXPECT_EQ(k.lista, (QStringList{QStringLiteral("Dlugosc mniejsza od zera"), QStringLiteral("Dlugosc mniejsza od zera")}));
}

TEST(Obliczenia, OdcinkiPrzecinajaSie) {
  struct {
    TPunktXY p1, p2, p3, p4;
    bool oczekiwane;
  } przypadki[] = {
      {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true},     // crossing
      {{0, 0}, {10, 0}, {20, 0}, {30, 0}, true},      // collinear, apart: still "meeting"
      {{0, 0}, {10, 0}, {10, 0}, {10, 10}, true},     // touching at an end
      {{0, 0}, {10, 0}, {0, 5}, {10, 5}, false},      // parallel
      {{0, 0}, {10, 10}, {20, 0}, {11, 9}, false},    // would meet beyond the ends
  };
  for (const auto& p : przypadki) EXPECT_EQ(OdcinkiPrzecinajaSie(p.p1, p.p2, p.p3, p.p4), p.oczekiwane);
  EXPECT_TRUE(PunktNaOdcinku({5, 5}, {0, 0}, {10, 10}));
  EXPECT_FALSE(PunktNaOdcinku({11, 11}, {0, 0}, {10, 10}));
}

TEST(Obliczenia, PodajWyraz) {
  const QString d = QStringLiteral(" \t");
  const QString w = QStringLiteral("  12  345 6");
  // Words are counted from 1, and a run of delimiters separates like a single one; index 0 or one
  // past the last word gives an empty string.
  EXPECT_EQ(PodajWyraz(w, 1, d), QStringLiteral("12"));
  EXPECT_EQ(PodajWyraz(w, 2, d), QStringLiteral("345"));
  EXPECT_EQ(PodajWyraz(w, 3, d), QStringLiteral("6"));
  EXPECT_EQ(PodajWyraz(w, 4, d), QString());
  EXPECT_EQ(PodajWyraz(w, 0, d), QString());
  EXPECT_EQ(PodajWyraz(QString(), 1, d), QString());
  EXPECT_EQ(PodajWyraz(QStringLiteral("a\t\tb"), 2, d), QStringLiteral("b"));
}

TEST(Obliczenia, JednostkiKata) {
  test::Komunikaty k;
  EXPECT_DOUBLE_EQ(AktToRad(200), std::numbers::pi);
  // The second argument picks the unit: 1 reads degrees, 0 radians, and an unknown code such as 7
  // returns 0 with a message.
  EXPECT_DOUBLE_EQ(AktToRad(180, 1), std::numbers::pi);
  EXPECT_DOUBLE_EQ(AktToRad(1.5, 0), 1.5);
  EXPECT_EQ(AktToRad(1, 7), 0);
  EXPECT_EQ(RadToAkt(1, 7), 0);
  EXPECT_EQ(k.lista, (QStringList{QStringLiteral("Blad w AkttoRAd"), QStringLiteral("Blad w RadtoAkt")}));
}

}  // namespace
}  // namespace planora

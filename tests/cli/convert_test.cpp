// planora-cli convert, run as the user runs it.
#include <gtest/gtest.h>

#include "support/wsparcie.h"

#include <QProcess>
#include <QRegularExpression>

namespace planora {
namespace {

using TWynik = test::TWynikCli;
TWynik Uruchom(const QStringList& argumenty) { return test::UruchomCli(argumenty); }

// "r1 r2 r3 rotation" on one line, single spaces, plain decimals with at least 9 places.
std::vector<double> Wartosci(const QString& wyjscie) {
  static const QRegularExpression wzor(QStringLiteral("^(-?\\d+\\.\\d{9,}) (-?\\d+\\.\\d{9,}) (-?\\d+\\.\\d{9,}) (-?\\d+\\.\\d{9,})\\n$"));
  const auto m = wzor.match(wyjscie);
  if (!m.hasMatch()) return {};
  return {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()};
}

TEST(CliConvert, PrintsOneLineOfResults) {
  struct {
    QStringList Argumenty;
    double R1, R2, R3;  // cs2cs for the same EPSG codes
    double Tol;
  } const tabela[] = {
      // 1965 zone 3 -> 2000 zone 7 (EPSG:2173 -> EPSG:2178)
      {{"3", "8", "5600000", "5500000"}, 5430094.289658694, 9211783.037827345, 0, 1e-6},
      {{"3", "8", "5600000", "5500000", "0", "--correction", "0"}, 5430094.289658694, 9211783.037827345, 0, 1e-6},
      // geographic (seconds of arc) -> 2000 zone 6 (EPSG:4937 -> EPSG:2177)
      {{"25", "7", "188640", "65880", "120.5"}, 5807447.155577, 6520417.666897, 0, 1e-5},
      // 2000 zone 6 -> geocentric (EPSG:2177 -> EPSG:4936)
      {{"7", "26", "5767151.188012556", "6705995.460606650"}, 3673602.070765980, 1410163.713998687, 5002803.345368739, 1e-6},
      // 2000 zone 6 -> geographic, back to seconds of arc
      {{"7", "25", "5807447.155577", "6520417.666897"}, 188640, 65880, 0, 1e-6},
  };
  for (const auto& t : tabela) {
    const TWynik w = Uruchom(QStringList{QStringLiteral("convert")} + t.Argumenty);
    EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    const auto v = Wartosci(w.Wyjscie);
    ASSERT_EQ(v.size(), 4u) << w.Wyjscie.toStdString();
    EXPECT_NEAR(v[0], t.R1, t.Tol);
    EXPECT_NEAR(v[1], t.R2, t.Tol);
    EXPECT_NEAR(v[2], t.R3, t.Tol);
  }
}

TEST(CliConvert, RotationInRadians) {
  // lon 16.5, lat 52: convergences +1.18211928 and -1.18211928 degrees (proj -V).
  const TWynik w = Uruchom({"convert", "6", "7", "5763962.39", "5603006.26"});
  const auto v = Wartosci(w.Wyjscie);
  ASSERT_EQ(v.size(), 4u);
  EXPECT_NEAR(v[3], 2 * 1.18211928 * 3.14159265358979 / 180, 1e-8);
  const TWynik g = Uruchom({"convert", "25", "7", "188640", "65880"});
  EXPECT_EQ(g.Wyjscie.section(QLatin1Char(' '), 2), QStringLiteral("0.000000000 0.000000000\n"));
}

TEST(CliConvert, CodeWithoutDefinitionFails) {
  for (const QStringList& a : {QStringList{"convert", "22", "7", "1", "2"}, QStringList{"convert", "1", "22", "1", "2"}}) {
    const TWynik w = Uruchom(a);
    EXPECT_EQ(w.Kod, 1);
    EXPECT_EQ(w.Bledy, QStringLiteral("Układ 42_83 nie jest obsługiwany.\n"));
    EXPECT_TRUE(w.Wyjscie.isEmpty());
  }
  EXPECT_EQ(Uruchom({"convert", "23", "7", "1", "2"}).Kod, 1);
}

TEST(CliConvert, UsageErrors) {
  for (const QStringList& a : {QStringList{"convert", "1", "7", "1"}, QStringList{"convert", "1", "7", "1", "2", "3", "4"},
                               QStringList{"convert", "x", "7", "1", "2"}, QStringList{"convert", "1", "7", "1,5", "2"},
                               QStringList{"convert", "1", "7", "1", "2", "--correction", "3"},
                               QStringList{"convert", "1", "7", "1", "2", "--correction"},
                               QStringList{"convert", "1", "7", "1", "2", "--fast"}}) {
    EXPECT_EQ(Uruchom(a).Kod, 2) << a.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace planora

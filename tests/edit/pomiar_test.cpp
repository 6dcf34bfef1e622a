// Precise drawing points of the five modes, typed numbers and the number
// formats of the measuring frame.
#include <gtest/gtest.h>

#include "edit/pomiar.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

TEST(RysowaniePrecyzyjne, PunktyTrybow) {
  struct Przypadek {
    int Tryb;
    double V1, V2;
    TPunktXY Ostatni, Poprzedni;
    TPunktXY Wynik;
  };
  // Distances are in metres at 10000 units each, and angles are in grads with 400 to the full
  // circle. For example, 2.5 m at 50 grads from (10000, 10000) adds 25000 * cos 45 degrees, about
  // 17677.7, which rounds to 17678 on each axis and gives 27678. The rpAzymut mode ignores the
  // previous point.
  const Przypadek tabela[] = {
      {rpWspolrzedne, 123.4567, -0.0001, {}, {}, {1234567, -1}},
      {rpPrzyrosty, 10, -5, {100000, 200000}, {}, {200000, 150000}},
      // The direction back from the last point is 200 grads; the angle is added clockwise.
      {rpKatPlus, 10, 100, {100000, 0}, {0, 0}, {100000, -100000}},
      {rpKatMinus, 10, 100, {100000, 0}, {0, 0}, {100000, 100000}},
      {rpAzymut, 10, 100, {0, 0}, {5, 5}, {0, 100000}},
      {rpAzymut, 2.5, 50, {10000, 10000}, {}, {27678, 27678}},
      // The start-up points (-1 m, 0) then (0, 0).
      {rpKatPlus, 3, 100, {0, 0}, {-10000, 0}, {0, -30000}},
      {rpKatMinus, 3, 100, {0, 0}, {-10000, 0}, {0, 30000}},
      {rpKatPlus, 0, 0, {7, 8}, {0, 0}, {7, 8}},
  };
  test::Komunikaty k;
  for (const auto& p : tabela) {
    // Every row must succeed without any message, including zero distance at zero angle, which
    // returns the last point unchanged.
    const auto w = PunktPrecyzyjny(p.Tryb, p.V1, p.V2, p.Ostatni, p.Poprzedni);
    ASSERT_TRUE(w) << p.Tryb;
    EXPECT_EQ(w->X, p.Wynik.X) << p.Tryb << " " << p.V1 << " " << p.V2;
    EXPECT_EQ(w->Y, p.Wynik.Y) << p.Tryb << " " << p.V1 << " " << p.V2;
  }
  EXPECT_TRUE(k.lista.isEmpty());
}

TEST(RysowaniePrecyzyjne, Odmowy) {
  struct Przypadek {
    int Tryb;
    double V1;
    TPunktXY Ostatni, Poprzedni;
    const char* Komunikat;
  };
  // When the last and previous points coincide, no direction exists. A negative length is refused.
  // 1e16 m is beyond the coordinate range, and a 9e14 m increment added to a huge X goes past it
  // too.
  const Przypadek tabela[] = {
      {rpKatPlus, 10, {5, 5}, {5, 5}, "Azymut mniejszy od zera"},
      {rpKatMinus, 10, {5, 5}, {5, 5}, "Azymut mniejszy od zera"},
      {rpAzymut, -1, {0, 0}, {1, 0}, "Dlugosc mniejsza od zera"},
      {rpKatPlus, -1, {0, 0}, {1, 0}, "Dlugosc mniejsza od zera"},
      {rpWspolrzedne, 1e16, {}, {}, "Niepoprawna wartość współrzędnej!"},
      {rpPrzyrosty, 9e14, {9000000000000000000, 0}, {}, "Niepoprawna wartość współrzędnej!"},
  };
  for (const auto& p : tabela) {
    // A fresh collector for each row, so each refusal must produce exactly its own single message.
    test::Komunikaty k;
    EXPECT_FALSE(PunktPrecyzyjny(p.Tryb, p.V1, 100, p.Ostatni, p.Poprzedni)) << p.Komunikat;
    EXPECT_EQ(k.lista, QStringList{QString::fromUtf8(p.Komunikat)});
  }
}

TEST(RysowaniePrecyzyjne, PrzecinekDziesietny) {
  // A comma or a dot is accepted as the decimal sign, and the surrounding spaces are trimmed.
  EXPECT_EQ(CzytajLiczbeWpisana(QStringLiteral("12,5")), 12.5);
  EXPECT_EQ(CzytajLiczbeWpisana(QStringLiteral(" -0.25 ")), -0.25);
  // Refused: empty text, more than one decimal sign, letters, or a space inside the number.
  for (const char* zle : {"", "1,2,3", "1.2,3", "abc", "1 2"})
    EXPECT_FALSE(CzytajLiczbeWpisana(QString::fromLatin1(zle))) << zle;
}

TEST(Pomiar, FormatyLiczb) {
  const std::pair<long double, const char*> ogolny[] = {
      {0, "0"},           {1.2345L, "1.2345"},       {5.0L, "5"},        {-0.5L, "-0.5"},
      {123456.7891L, "123456.7891"},                  {0.0001L, "0.0001"}, {1e-6L, "1E-6"},
      {1234567890123456.0L, "1.23456789012346E15"},  {100, "100"},       {1.0L / 3, "0.333333333333333"},
  };
  // LiczbaOgolna keeps at most 15 significant digits and drops trailing zeros. It switches to E
  // notation for 1e-6 and for 1.23456789012346E15.
  for (const auto& [v, t] : ogolny) EXPECT_EQ(LiczbaOgolna(v), QString::fromLatin1(t)) << static_cast<double>(v);
  const std::pair<long double, const char*> cztery[] = {
      {0, "0"}, {400, "400"}, {100.00004L, "100"}, {99.99996L, "100"}, {-0.00001L, "0"},
      {3.1L, "3.1"},
  };
  // Liczba4 rounds to 4 decimals and trims trailing zeros. -0.00001 rounds to "0" with no minus
  // sign.
  for (const auto& [v, t] : cztery) EXPECT_EQ(Liczba4(v), QString::fromLatin1(t)) << static_cast<double>(v);
}

}  // namespace
}  // namespace planora

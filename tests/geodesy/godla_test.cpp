#include <gtest/gtest.h>

#include "geodesy/godla.h"
#include "geodesy/uklady.h"

namespace planora {
namespace {

struct TPrzypadek {
  int kod, skala;
  long double x, y;
  const char* godlo;
};

void Sprawdz(const std::vector<TPrzypadek>& tabela) {
  for (const TPrzypadek& p : tabela)
    EXPECT_EQ(WyznaczGodlo(p.kod, p.skala, p.x, p.y).toStdString(), p.godlo)
        << "kod " << p.kod << " skala " << p.skala << " x " << static_cast<double>(p.x) << " y "
        << static_cast<double>(p.y);
}

TEST(Godla, System1965) {
  Sprawdz({
      // The south-west corner of zone 1.
      {1, 500, 5280000.5L, 4352000.5L, "190.333.2133"},
      {1, 500, 5279999.9L, 4352000.5L, "Poza obszarem"},
      {1, 500, 5280000.5L, 4351999.9L, "Poza obszarem"},
      // One point at every scale: sheet 143, quarters 2, 1, 4.
      {1, 100000, 5513100, 4586100, "143"},
      {1, 50000, 5513100, 4586100, "143.2"},
      {1, 25000, 5513100, 4586100, "143.21"},
      {1, 10000, 5513100, 4586100, "143.214"},
      {1, 5000, 5513100, 4586100, "143.214.1"},
      {1, 2000, 5513100, 4586100, "143.214.07"},
      {1, 1000, 5513100, 4586100, "143.214.073"},
      {1, 500, 5513100, 4586100, "143.214.0734"},
      // A point exactly on a sheet edge belongs to the sheet north / east of it.
      {1, 100000, 5320000, 4352000, "180"},
      {1, 100000, 5319999.99L, 4416000, "191"},
      // Northern limit: row f = e is the last one.
      {1, 100000, 5280000 + 9 * 40000 + 39999, 4352000, "100"},
      {1, 100000, 5280000 + 10 * 40000, 4352000, "Poza obszarem"},
      // Column 10 cannot be written in the one-digit place.
      {1, 100000, 5300000, 4352000 + 9 * 64000 + 1, "199"},
      {1, 100000, 5300000, 4352000 + 10 * 64000, "Poza obszarem"},
      {5, 10000, 760000.5L, 128000.5L, "550.333"},
      {3, 2000, 5840000 + 3000, 3264000 + 1600, "370.333.07"},
  });
}

TEST(Godla, KergNumbers) {
  Sprawdz({
      // North-west-most 1:10000 sheet of zone 1 and its neighbours.
      {101, 10000, 5679999, 4352001, "1"},
      {101, 10000, 5679999, 4360001, "2"},
      {101, 10000, 5674999, 4352001, "65"},
      {101, 500, 5679999, 4352001, "1"},
      {101, 100000, 5674999, 4352001, "65"},
      {101, 25000, 5679999, 4352001, "Poza obszarem"},
      {101, 50000, 5679999, 4352001, "Poza obszarem"},
      {101, 10000, 5279999, 4352001, "Poza obszarem"},
      // Zone 1: column 7 is the last with numbers.
      {101, 10000, 5679999, 4352000 + 7 * 64000 + 63999, "64"},
      {101, 10000, 5679999, 4352000 + 8 * 64000, "Poza obszarem"},
      // The southern 1:100000 row of zone 2 (r = 8) has 1965 emblems but no KERG numbers.
      {2, 100000, 5640000.5L, 4352000.5L, "280"},
      {102, 10000, 5640000.5L, 4352000.5L, "Poza obszarem"},
      {102, 10000, 5680000.5L, 4352000.5L, "3529"},
  });
}

TEST(Godla, System2000) {
  Sprawdz({
      {7, 10000, 5500000, 6500000, "6.116.21"},
      {7, 5000, 5500000, 6500000, "6.116.21.3"},
      {7, 2000, 5500000, 6500000, "6.116.21.21"},
      {7, 1000, 5500000, 6500000, "6.116.21.21.3"},
      {7, 500, 5500000, 6500000, "6.116.21.21.3.3"},
      {7, 2000, 5504999, 6507999, "6.116.21.05"},
      {6, 10000, 5500000, 6100000, "Poza obszarem"},
      {7, 25000, 5500000, 6500000, "Poza obszarem"},
      {9, 10000, 4920000, 8332000, "8.0.0"},
      {9, 10000, 4919999.99L, 8332000, "Poza obszarem"},
      {9, 10000, 7000000, 8999999, "8.416.83"},
      {9, 10000, 7000000.01L, 8500000, "Poza obszarem"},
      {9, 10000, 5000000, 8999999.5L, "Poza obszarem"},
      // West of the column origin no column number exists.
      {9, 10000, 5000000, 8331999, "Poza obszarem"},
  });
}

TEST(Godla, OtherCodesAndScales) {
  Sprawdz({
      {10, 10000, 5500000, 6500000, "Poza obszarem"},
      {25, 10000, 5500000, 6500000, "Poza obszarem"},
      {1, 3000, 5513100, 4586100, "Poza obszarem"},
      // The section dump's emblem points of its 1:500 example (X 498 m, Y 402 m and 802 m) lie
      // south of zone 1's grid.
      {1, 500, 498, 402, "Poza obszarem"},
      {1, 500, 498, 802, "Poza obszarem"},
      {7, 0, 5500000, 6500000, "Poza obszarem"},
  });
}

TEST(Godla, SheetTable) {
  const auto a = TabelaSekcji(1, 500);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->DX, 2500000);
  EXPECT_EQ(a->DY, 4000000);
  EXPECT_EQ(a->C, 500000);
  EXPECT_EQ(a->Y0, 0);
  const auto b = TabelaSekcji(103, 100000);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->DX, 400000000);
  EXPECT_EQ(b->DY, 640000000);
  EXPECT_EQ(b->C, 0);
  const auto c = TabelaSekcji(8, 10000);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->DX, 50000000);
  EXPECT_EQ(c->C, 0);
  EXPECT_EQ(c->Y0, 40000000);
  EXPECT_FALSE(TabelaSekcji(7, 25000));
  EXPECT_FALSE(TabelaSekcji(10, 500));
  EXPECT_FALSE(TabelaSekcji(1, 3000));
  EXPECT_EQ(OdstepKrzyzy(2000), 2000000);
  EXPECT_EQ(OdstepKrzyzy(25000), 0);
}

TEST(Uklady, Names) {
  EXPECT_EQ(NazwaUkladu(1), QStringLiteral("1965 strefa 1"));
  EXPECT_EQ(NazwaUkladu(6), QStringLiteral("2000 strefa 15 (5)"));
  EXPECT_EQ(NazwaUkladu(9), QStringLiteral("2000 strefa 24 (8)"));
  EXPECT_EQ(NazwaUkladu(12), QStringLiteral("1942 pasy 3 stopniowe poł. 18"));
  EXPECT_EQ(NazwaUkladu(17), QStringLiteral("1942 pasy 6 stopniowe poł. 27"));
  EXPECT_EQ(NazwaUkladu(105), QStringLiteral("Numer ewidencyjny KERG strefa 5"));
  EXPECT_TRUE(NazwaUkladu(25).isEmpty());
  const QStringList& gps = NazwyUkladowGPS();
  ASSERT_EQ(gps.size(), 22);
  EXPECT_EQ(gps[5], QStringLiteral("2000 strefa 1"));
  EXPECT_EQ(gps[8], QStringLiteral("2000 strefa 4"));
  EXPECT_EQ(gps[9], QStringLiteral("1992"));
  EXPECT_EQ(gps[21], QStringLiteral("42_83"));
}

}  // namespace
}  // namespace planora

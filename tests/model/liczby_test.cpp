/*
 * Unit tests for the numeric and code-page helpers: round-half-to-even of long doubles, conversion
 * between metres and integer units of a ten-thousandth of a metre, strict parsing of metre text,
 * and Windows-1250 decoding and encoding checked against iconv.
 */
#include <gtest/gtest.h>

#include <iconv.h>

#include "model/cp1250.h"
#include "model/liczby.h"

namespace planora {
namespace {

TEST(Liczby, ZaokraglanieDoParzystej) {
  struct {
    long double v;
    std::int64_t w;
  } przypadki[] = {{0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-0.5L, 0}, {-1.5L, -2}, {-2.5L, -2},
                   {3500.5L, 3500}, {-3500.5L, -3500}, {0.49999L, 0}, {1e15L + 0.5L, 1000000000000000LL}};
  // Ties go to the even neighbour in both signs, so 2.5 gives 2 and -1.5 gives -2; the 1e15 + 0.5
  // case checks that ties still resolve at large magnitude.
  for (const auto& p : przypadki) EXPECT_EQ(Zaokraglij(p.v), p.w) << static_cast<double>(p.v);
  EXPECT_EQ(ZMetrow(12.5L), 125000);
  EXPECT_EQ(ZMetrow(0.00005L), 0);  // 0.5 unit: ties to even
  EXPECT_EQ(ZMetrow(0.00015L), 2);
}

TEST(Liczby, MetryJakoTekst) {
  struct {
    WorldCoord v;
    const char* t;
  } przypadki[] = {{200000, "20"}, {12345, "1.2345"}, {0, "0"}, {-5000, "-0.5"}, {100, "0.01"},
                   {-123456789, "-12345.6789"}, {INT64_MIN, "-922337203685477.5808"}};
  // Output keeps up to four decimals and drops trailing zeros and a bare point, so 200000 prints
  // as 20 and 100 as 0.01.
  for (const auto& p : przypadki) EXPECT_EQ(NaMetry(p.v), QString::fromLatin1(p.t));
}

TEST(Liczby, CzytanieMetrow) {
  EXPECT_EQ(CzytajMetry(QStringLiteral("12.5")), 125000);
  EXPECT_EQ(CzytajMetry(QStringLiteral(" -3 ")), -30000);
  EXPECT_EQ(CzytajMetry(QStringLiteral("1.23456")), 12346);
  // Only a point is accepted as the decimal sign, and non-finite or out-of-range values give no
  // result.
  for (const char* zle : {"12,5", "", "abc", "1.2.3", "nan", "inf", "1e300"})
    EXPECT_FALSE(CzytajMetry(QString::fromLatin1(zle)).has_value()) << zle;
}

TEST(Cp1250, KazdyBajtWracaBezZmian) {
  std::string wszystkie;
  for (int b = 0; b < 256; ++b) wszystkie.push_back(static_cast<char>(b));
  // Every one of the 256 bytes must survive decoding followed by strict encoding.
  EXPECT_EQ(Do1250Scisle(Z1250(wszystkie)), wszystkie);
  EXPECT_EQ(Z1250("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"), QStringLiteral("ąćęłńóśźż"));
  EXPECT_FALSE(Do1250Scisle(QStringLiteral("中")).has_value());
  EXPECT_EQ(Do1250(QStringLiteral("a中")), "a?");
}

TEST(Cp1250, ZgodneZIconv) {
  iconv_t cd = iconv_open("UTF-8", "WINDOWS-1250");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int b = 0x80; b < 256; ++b) {
    char wej = static_cast<char>(b);
    char wyj[8] = {};
    char* pw = &wej;
    char* po = wyj;
    size_t nw = 1, no = sizeof wyj;
    if (iconv(cd, &pw, &nw, &po, &no) == static_cast<size_t>(-1)) {
      // Resets the converter's state after a byte it refused, so the next byte starts clean.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      continue;  // undefined in the code page
    }
    EXPECT_EQ(Z1250(std::string(1, wej)), QString::fromUtf8(wyj)) << b;
  }
  iconv_close(cd);
}

}  // namespace
}  // namespace planora

// The inputs that once found a fault in the EWMAPA import or the renumbering
// dictionary, replayed through the fuzz targets' bodies: no crash, no hang,
// nothing saved that does not read back.
#include <gtest/gtest.h>

#include "fuzz/cele.h"

namespace planora {
namespace {

const QString kKorpus = QStringLiteral(PLANORA_TEST_DIR "/../fuzz/korpus/");

TEST(KorpusFuzz, EwmapaISlownik) {
  const struct {
    const char* Cel;
    bool (*Funkcja)(std::span<const std::uint8_t>);
  } cele[] = {{"ewmapa", fuzz::CelEwmapa}, {"slownik", fuzz::CelSlownik}};
  for (const auto& c : cele) {
    int przeczytane = 0;
    EXPECT_EQ(fuzz::Powtorz(kKorpus + QLatin1String(c.Cel), c.Funkcja, &przeczytane), QStringList()) << c.Cel;
    EXPECT_GT(przeczytane, 0) << c.Cel;
  }
}

}  // namespace
}  // namespace planora

// The inputs that once found a fault in the EWMAPA import, the renumbering
// dictionary or the point list import, replayed through the fuzz targets' bodies: no crash, no hang,
// nothing saved that does not read back.
#include <gtest/gtest.h>

#include "fuzz/cele.h"

namespace planora {
namespace {

const QString kKorpus = QStringLiteral(PLANORA_TEST_DIR "/../fuzz/korpus/");

TEST(KorpusFuzz, EwmapaSlownikIListaPunktow) {
  const struct {
    const char* Cel;
    bool (*Funkcja)(std::span<const std::uint8_t>);
  } cele[] = {{"ewmapa", fuzz::CelEwmapa}, {"slownik", fuzz::CelSlownik}, {"listapunktow", fuzz::CelListaPunktow}};
  for (const auto& c : cele) {
    int przeczytane = 0;
    EXPECT_EQ(fuzz::Powtorz(kKorpus + QLatin1String(c.Cel), c.Funkcja, &przeczytane), "") << c.Cel;
    EXPECT_GT(przeczytane, 0) << c.Cel;
  }
}

}  // namespace
}  // namespace planora

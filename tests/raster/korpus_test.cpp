// The kept inputs of the raster placement readers (TIFF georeferencing tags,
// ".dan" files), replayed through the fuzz targets' bodies.
#include <gtest/gtest.h>

#include "fuzz/cele.h"
#include "fuzz/cele_rastry.h"

namespace planora {
namespace {

TEST(KorpusFuzz, TiffIDan) {
  const struct {
    const char* Cel;
    bool (*Funkcja)(std::span<const std::uint8_t>);
  } cele[] = {{"tiff", fuzz::CelTiff}, {"dan", fuzz::CelDan}};
  for (const auto& c : cele) {
    int przeczytane = 0;
    EXPECT_EQ(fuzz::Powtorz(QStringLiteral(PLANORA_TEST_DIR "/../fuzz/korpus/") + QLatin1String(c.Cel), c.Funkcja,
                            &przeczytane),
              "")
        << c.Cel;
    EXPECT_GT(przeczytane, 0) << c.Cel;
  }
}

}  // namespace
}  // namespace planora

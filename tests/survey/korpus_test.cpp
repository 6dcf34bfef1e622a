// The inputs that once found a fault in a Kartum reader or the "~OsnDane"
// load, replayed through the fuzz target's body: no crash, no hang, a message
// exactly when the reader fails, nothing loaded that does not save and read back.
#include <gtest/gtest.h>

#include "fuzz/cele.h"

namespace planora {
namespace {

using fuzz::TCzytnikKartum;

TEST(KorpusFuzz, CzytnikiKartum) {
  const struct {
    const char* Cel;
    TCzytnikKartum Czytnik;
  } cele[] = {{"kartum_osnowa", TCzytnikKartum::Osnowa}, {"kartum_punkty", TCzytnikKartum::Punkty},
              {"kartum_blh", TCzytnikKartum::BLH},        {"kartum_xyz", TCzytnikKartum::XYZ},
              {"kartum_dlugosci", TCzytnikKartum::Dlugosci}, {"kartum_katy", TCzytnikKartum::Katy},
              {"kartum_stanowiska", TCzytnikKartum::Stanowiska}};
  int razem = 0;
  for (const auto& c : cele) {
    int przeczytane = 0;
    const auto cel = [&c](std::span<const std::uint8_t> b) { return fuzz::CelKartum(c.Czytnik, b); };
    EXPECT_EQ(fuzz::Powtorz(QStringLiteral(PLANORA_TEST_DIR "/../fuzz/korpus/") + QLatin1String(c.Cel), cel,
                            &przeczytane),
              "")
        << c.Cel;
    razem += przeczytane;
  }
  EXPECT_GT(razem, 0);
}

TEST(KorpusFuzz, OsnDane) {
  int przeczytane = 0;
  EXPECT_EQ(fuzz::Powtorz(QStringLiteral(PLANORA_TEST_DIR "/../fuzz/korpus/osndane"), fuzz::CelOsnDane, &przeczytane),
            "");
  EXPECT_GT(przeczytane, 0);
}

}  // namespace
}  // namespace planora

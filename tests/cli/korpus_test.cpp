// The inputs that once found a fault in the JSON reader of "build" (an
// element on a layer missing from the table freed twice), replayed through
// the fuzz target's body.
#include <gtest/gtest.h>

#include "fuzz/cel_json.h"
#include "fuzz/cele.h"

namespace planora {
namespace {

TEST(KorpusFuzz, Json) {
  int przeczytane = 0;
  EXPECT_EQ(fuzz::Powtorz(QStringLiteral(PLANORA_TEST_DIR "/../fuzz/korpus/json"), fuzz::CelJson, &przeczytane), "");
  EXPECT_GT(przeczytane, 0);
}

}  // namespace
}  // namespace planora

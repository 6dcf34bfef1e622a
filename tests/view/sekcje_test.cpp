// The sheet grid at extreme options and views: the painter always finishes.
#include <gtest/gtest.h>

#include "view/malarz.h"

namespace planora {
namespace {

// A fixed emblem height of 9·10^18 at the largest scale: tens of billions of
// sheets in each direction, whose count once overflowed the emblem guard.
TEST(Sekcje, HugeEmblemHeightAndScaleDrawNoLabels) {
  TDokument d;
  TOpcje& o = d.Opcje;
  o.Uklad = 1;
  o.SkalaSekcji = 500;
  o.GodlaWidoczne = 1;
  o.GodloProporcjonalne = 0;
  o.WysokoscGodla = 9000000000000000000;
  for (const std::int64_t skala : {SkalaMaks, std::int64_t{1000000000}}) {
    TWidok v;
    v.W = 800;
    v.H = 600;
    v.Skala = skala;
    QImage obraz(v.W, v.H, QImage::Format_RGB32);
    obraz.fill(0xFF000000u);
    TMalarz(d, v, obraz).Przerysuj();
    // The background only: no emblem is drawn when there would be too many.
    for (int y = 0; y < obraz.height(); y += 7)
      for (int x = 0; x < obraz.width(); x += 7) ASSERT_EQ(obraz.pixel(x, y), 0xFFFFFFFFu);
  }
}

}  // namespace
}  // namespace planora

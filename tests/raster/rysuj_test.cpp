#include <gtest/gtest.h>

#include <QPainter>

#include "raster/kopia.h"
#include "raster/rysuj.h"
#include "raster/wczytaj.h"
#include "support/wsparcie.h"
#include "view/malarz.h"
#include "raster/obrazy.h"

namespace planora {
namespace {

constexpr WorldCoord M = 10000;
constexpr QRgb kTlo = 0xFFFFFFFFu;

// A view of W x H pixels at `skala` units per pixel with its bottom-left corner at the world origin.
struct TScena {
  QTemporaryDir katalog;
  TDokument dok;
  test::SprzatanieRastrow sprzatanie{dok};
  test::Komunikaty komunikaty;
  TWidok v;
  QImage obraz;
  TScena(int w, int h, std::int64_t skala) {
    v.W = w;
    v.H = h;
    v.Skala = skala;
    obraz = QImage(w, h, QImage::Format_RGB32);
  }
  TRaster* Raster(const QImage& o, WorldCoord x1, WorldCoord y1, WorldCoord x2, WorldCoord y2, const char* nazwa = "r.png") {
    const QString s = katalog.filePath(QString::fromLatin1(nazwa));
    EXPECT_TRUE(o.save(s, "PNG"));
    return WczytajRasterZRogow(dok, s, x1, y1, x2, y2, false);
  }
  void Przerysuj() {
    TMalarz m(dok, v, obraz);
    m.Haki.Rastry = RysujRastry;
    m.Przerysuj();
  }
  QRgb P(int c, int r) const { return obraz.pixel(c, r); }
};

// Destination pixel (i, p) takes source pixel (c1 + trunc(i (c2-c1)/w), r1 + trunc(p (r2-r1)/h)).
TEST(RysujRaster, NearestNeighbourOverTheDestination) {
  TScena s(100, 100, 1000);  // 0.1 m per pixel
  TRaster* r = s.Raster(test::ObrazRgb(10, 10), 0, 0, 10 * M, 10 * M);
  ASSERT_NE(r, nullptr);
  const auto plan = PlanRastra(*r, s.v);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->Cel, QRect(0, 0, 100, 100));
  EXPECT_EQ(std::tuple(plan->C1, plan->C2, plan->R1, plan->R2), std::tuple(0, 10, 0, 10));
  s.Przerysuj();
  for (auto [c, w] : {std::pair{0, 0}, {9, 9}, {10, 0}, {55, 99}, {99, 31}})
    EXPECT_EQ(s.P(c, w), test::KolorPiksela(c / 10, w / 10)) << c << "," << w;
}

TEST(RysujRaster, ReducedOrFullCopyByWidthOnScreen) {
  TScena s(800, 100, 6250);  // 5000 pixels over 500 m: 800 pixels on screen
  TRaster* r = s.Raster(test::ObrazRgb(5000, 20), 0, 0, 2 * M, 500 * M);
  ASSERT_NE(r, nullptr);
  auto plan = PlanRastra(*r, s.v);
  ASSERT_TRUE(plan);
  EXPECT_FALSE(plan->Pelna);
  EXPECT_EQ(plan->Szerokosc, 1000);
  EXPECT_EQ(plan->Wysokosc, 4);
  EXPECT_EQ(plan->C2, 1000);
  for (auto [skala, pelna] : {std::pair{5006, false}, {5005, false}, {5000, true}, {100, true}}) {
    s.v.Skala = skala;  // 500 m / skala pixels across
    plan = PlanRastra(*r, s.v);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->Pelna, pelna) << skala;
    EXPECT_EQ(plan->Szerokosc, pelna ? 5000 : 1000) << skala;
  }
  // The copy the plan names is the one read: without the full copy only the
  // reduced drawing still works.
  QFile::remove(r->KopiaPelna);
  QPainter p(&s.obraz);
  s.v.Skala = 100;
  EXPECT_FALSE(RysujRaster(p, *r, s.v));
  s.v.Skala = 6250;
  EXPECT_TRUE(RysujRaster(p, *r, s.v));
}

TEST(RysujRaster, ClippedToTheWindow) {
  TScena s(100, 100, M);  // 1 m per pixel, world 0..100 m both ways
  // 200 x 200 pixels over -50..150 m: only the middle half is visible.
  TRaster* r = s.Raster(test::ObrazRgb(200, 200), -50 * M, -50 * M, 150 * M, 150 * M);
  ASSERT_NE(r, nullptr);
  const auto plan = PlanRastra(*r, s.v);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->Cel, QRect(0, 0, 100, 100));
  EXPECT_EQ(std::tuple(plan->C1, plan->C2, plan->R1, plan->R2), std::tuple(50, 150, 50, 150));
  s.Przerysuj();
  EXPECT_EQ(s.P(0, 0), test::KolorPiksela(50, 50));
  EXPECT_EQ(s.P(99, 99), test::KolorPiksela(149, 149));

  // Partly outside on the east: the destination ends at the raster's edge.
  r->YMin = 60 * M;
  r->YMax = 260 * M;
  r->XMin = 0;
  r->XMax = 200 * M;
  const auto p2 = PlanRastra(*r, s.v);
  ASSERT_TRUE(p2);
  EXPECT_EQ(p2->Cel, QRect(60, 0, 40, 100));
  // Only the south half of the raster lies in the window.
  EXPECT_EQ(std::tuple(p2->C1, p2->C2, p2->R1, p2->R2), std::tuple(0, 40, 100, 200));
  s.Przerysuj();
  EXPECT_EQ(s.P(59, 50), kTlo);
  EXPECT_EQ(s.P(60, 0), test::KolorPiksela(0, 100));
  EXPECT_EQ(s.P(99, 99), test::KolorPiksela(39, 199));
  // Wholly outside.
  r->YMin = 101 * M;
  EXPECT_FALSE(PlanRastra(*r, s.v));
}

TEST(RysujRaster, EveryPixelFormatAndTheListOrder) {
  TScena s(40, 10, M);
  QImage mono(4, 1, QImage::Format_Mono);
  mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  mono.fill(0);
  mono.setPixel(1, 0, 1);
  QImage pal = test::ObrazRgb(4, 1).convertToFormat(QImage::Format_Indexed8);
  QImage alfa = test::ObrazRgb(4, 1).convertToFormat(QImage::Format_ARGB32);
  ASSERT_NE(s.Raster(mono, 0, 0, 10 * M, 4 * M, "m.png"), nullptr);
  ASSERT_NE(s.Raster(pal, 0, 10 * M, 10 * M, 14 * M, "p.png"), nullptr);
  ASSERT_NE(s.Raster(test::ObrazRgb(4, 1), 0, 20 * M, 10 * M, 24 * M, "c.png"), nullptr);
  ASSERT_NE(s.Raster(alfa, 0, 30 * M, 10 * M, 34 * M, "a.png"), nullptr);
  // A later raster covers an earlier one; a hidden one is not drawn.
  QImage czerwony(1, 1, QImage::Format_RGB32);
  czerwony.fill(qRgb(255, 0, 0));
  TRaster* gorny = s.Raster(czerwony, 0, 3 * M, 10 * M, 4 * M, "g.png");
  ASSERT_NE(gorny, nullptr);
  s.Przerysuj();
  EXPECT_EQ(s.P(0, 5), qRgb(0, 0, 0));
  EXPECT_EQ(s.P(1, 5), qRgb(255, 255, 255));
  EXPECT_EQ(s.P(3, 5), qRgb(255, 0, 0));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s.P(10 + i, 5), pal.pixel(i, 0)) << i;
    EXPECT_EQ(s.P(20 + i, 5), test::KolorPiksela(i, 0)) << i;
    EXPECT_EQ(s.P(30 + i, 5), test::KolorPiksela(i, 0)) << i;
  }
  gorny->Widoczny = 0;
  s.Przerysuj();
  EXPECT_EQ(s.P(3, 5), qRgb(0, 0, 0));
  gorny->Widoczny = 1;
  s.dok.Rastry.Przenies(5, 1);  // now drawn first, under the monochrome one
  s.Przerysuj();
  EXPECT_EQ(s.P(3, 5), qRgb(0, 0, 0));
}

// A working copy that has gone is skipped; the others are drawn.
TEST(RysujRaster, MissingCopySkipped) {
  TScena s(20, 10, M);
  TRaster* a = s.Raster(test::ObrazRgb(2, 2), 0, 0, 10 * M, 10 * M, "a.png");
  TRaster* b = s.Raster(test::ObrazRgb(2, 2), 0, 10 * M, 10 * M, 20 * M, "b.png");
  ASSERT_TRUE(a && b);
  QFile::remove(a->KopiaPelna);
  s.Przerysuj();
  EXPECT_EQ(s.P(5, 5), kTlo);
  EXPECT_EQ(s.P(15, 5), test::KolorPiksela(1, 1));
}

// The general form draws a world window into any rectangle of any painter.
TEST(RysujRaster, WindowIntoARectangleOfAnotherDevice) {
  TScena s(10, 10, M);
  TRaster* r = s.Raster(test::ObrazRgb(10, 10), 0, 0, 10 * M, 10 * M);
  ASSERT_NE(r, nullptr);
  QImage strona(300, 300, QImage::Format_ARGB32);
  strona.fill(Qt::white);
  QPainter p(&strona);
  // The east half of the raster into a 50 x 100 rectangle at (100, 100).
  ASSERT_TRUE(RysujRaster(p, *r, TProstokat{0, 5 * M, 10 * M, 10 * M}, QRect(100, 100, 50, 100)));
  p.end();
  EXPECT_EQ(strona.pixel(99, 150), qRgb(255, 255, 255));
  EXPECT_EQ(strona.pixel(100, 100), test::KolorPiksela(5, 0));
  EXPECT_EQ(strona.pixel(149, 199), test::KolorPiksela(9, 9));
  EXPECT_EQ(strona.pixel(150, 150), qRgb(255, 255, 255));
  // Through a transform (a printer's offset): the same pixels, moved.
  strona.fill(Qt::white);
  QPainter t(&strona);
  t.translate(20, 30);
  ASSERT_TRUE(RysujRaster(t, *r, TProstokat{0, 5 * M, 10 * M, 10 * M}, QRect(100, 100, 50, 100)));
  t.end();
  EXPECT_EQ(strona.pixel(119, 150), qRgb(255, 255, 255));
  EXPECT_EQ(strona.pixel(120, 130), test::KolorPiksela(5, 0));
  EXPECT_EQ(strona.pixel(169, 229), test::KolorPiksela(9, 9));
}

TEST(RysujRaster, FitToTheRaster) {
  TWidok v;
  v.W = 800;
  v.H = 600;
  TRaster r;
  r.XMin = 100 * M;
  r.XMax = 190 * M;  // taller than the view's proportion would allow width-first
  r.YMin = 0;
  r.YMax = 100 * M;
  PokazRasterWCalosci(v, r);
  const TProstokat o = v.Okno();
  EXPECT_LE(o.XMin, r.XMin);
  EXPECT_GE(o.XMax, r.XMax);
  EXPECT_LE(o.YMin, r.YMin);
  EXPECT_GE(o.YMax, r.YMax);
  EXPECT_LT(o.XMax - o.XMin, (r.XMax - r.XMin) * 101 / 100);  // it fills one direction
}

}  // namespace
}  // namespace planora

#include <gtest/gtest.h>

#include "model/dokument.h"

namespace planora {
namespace {

// A list of n rasters named by their XMin (1..n).
struct TLista {
  TListaRastrow l;
  explicit TLista(int n) {
    for (int i = 1; i <= n; ++i) {
      auto* r = new TRaster;
      r->XMin = i;
      l.DodajRaster(r);
    }
  }
  std::vector<int> Kolejnosc() const {
    std::vector<int> k;
    for (const TRaster* r = l.Pierwszy; r; r = r->Nast) k.push_back(static_cast<int>(r->XMin));
    std::vector<int> wstecz;
    for (const TRaster* r = l.Ostatni; r; r = r->Poprz) wstecz.insert(wstecz.begin(), static_cast<int>(r->XMin));
    EXPECT_EQ(k, wstecz);  // both directions agree
    return k;
  }
};

TEST(ListaRastrow, Reordering) {
  struct {
    int z, na;
    std::vector<int> wynik;
  } przypadki[] = {
      {1, 3, {2, 1, 3}}, {3, 1, {3, 1, 2}}, {1, 2, {1, 2, 3}}, {2, 2, {1, 2, 3}}, {2, 1, {2, 1, 3}},
      {1, 4, {2, 3, 1}}, {3, 4, {1, 2, 3}}, {0, 1, {1, 2, 3}}, {1, 5, {1, 2, 3}},
  };
  for (const auto& p : przypadki) {
    TLista t(3);
    t.l.Przenies(p.z, p.na);
    EXPECT_EQ(t.Kolejnosc(), p.wynik) << p.z << " -> " << p.na;
  }
}

TEST(ListaRastrow, RemovingTheActiveRaster) {
  TLista t(3);
  t.l.Aktywny = t.l.Pierwszy;
  t.l.UsunRaster(t.l.Pierwszy);  // the first: its successor becomes active
  EXPECT_EQ(t.l.Aktywny->XMin, 2);
  t.l.Aktywny = t.l.Ostatni;
  t.l.UsunRaster(t.l.Ostatni);  // others: the predecessor
  EXPECT_EQ(t.l.Aktywny->XMin, 2);
  t.l.UsunRaster(t.l.Pierwszy);
  EXPECT_EQ(t.l.Aktywny, nullptr);
  EXPECT_EQ(t.l.Pierwszy, nullptr);
  EXPECT_EQ(t.l.Ostatni, nullptr);
  TLista u(3);
  u.l.Aktywny = u.l.Ostatni;
  u.l.UsunRaster(u.l.Pierwszy);  // not the active one: it stays
  EXPECT_EQ(u.l.Aktywny->XMin, 3);
  EXPECT_EQ(u.l.Indeks(u.l.Aktywny), 1);
  EXPECT_EQ(u.l.Raster(2), nullptr);
}

// Rasters are extent and content of the drawing, but not part of its file:
// a new drawing keeps them.
TEST(ListaRastrow, ExtentContentAndNewDrawing) {
  TDokument d;
  EXPECT_FALSE(d.JestCosNaRysunku());
  auto* r = new TRaster;
  r->XMin = 10;
  r->YMin = 20;
  r->XMax = 30;
  r->YMax = 50;
  d.Rastry.DodajRaster(r);
  EXPECT_TRUE(d.JestCosNaRysunku());
  const TProstokat z = d.UstalZakresRysunku();
  EXPECT_EQ(std::tuple(z.XMin, z.YMin, z.XMax, z.YMax), std::tuple(10, 20, 30, 50));
  d.NowyRysunek();
  EXPECT_EQ(d.Rastry.Pierwszy, r);
  EXPECT_FALSE(d.Zmieniony);
}

}  // namespace
}  // namespace planora

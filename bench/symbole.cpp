// Placing a 50-element symbol pattern 10,000 times, each placement its own
// undo step as with the symbol tool.
#include <benchmark/benchmark.h>

#include <memory>

#include "edit/symbole.h"
#include "model/dziennik.h"
#include "pomiar.h"

namespace planora {
namespace {

// Placements timed in each iteration.
constexpr int kWstawien = 10000;

// 20 two-vertex lines, 10 polylines of five vertices, 10 circles, 5 points,
// 4 texts and a nested symbol of two lines, around the origin.
TSymbolWzorzec Wzorzec() {
  // The pattern's source elements are made in the local document d and gathered in e, whose order
  // UtworzWzorzec receives together with the origin as insertion point.
  TDokument d;
  TListaElementow e;
  for (int i = 0; i < 20; ++i) e.push_back(d.NowaLinia(1, i * 1000, 0, i * 1000, 5000));
  for (int i = 0; i < 10; ++i) {
    auto* l = new TLinia(rePolilinia);
    l->Warstwa = 1;
    for (int k = 0; k < 5; ++k) DodajWierzcholek(l, i * 700 + k * 100, k * 300);
    UstalZakres(l);
    d.DodajElement(l);
    e.push_back(l);
  }
  for (int i = 0; i < 10; ++i) e.push_back(d.NowyOkrag(1, i * 500, 2000, 300 + i * 10));
  for (int i = 0; i < 5; ++i) {
    auto* p = new TPunkt;
    p->Warstwa = 1;
    p->Numer = std::to_string(i);
    p->Czcionka = "Courier New";
    p->X = i * 900;
    p->Y = -2000;
    p->Wielkosc = 200;
    p->OpisX = p->X + 300;
    p->OpisY = p->Y + 300;
    p->OpisWysokosc = 500;
    p->OpisSzerokosc = 300;
    UstalZakres(p);
    d.DodajElement(p);
    e.push_back(p);
  }
  for (int i = 0; i < 4; ++i) e.push_back(d.NowyTekst("opis", 1, i * 800, 4000, 600));
  auto* s = new TSymbol;
  s->Warstwa = 1;
  DodajDoSymbolu(s, d.NowaLinia(1, 0, 0, 100, 100));
  UstalZakres(s);
  d.DodajElement(s);
  e.push_back(s);
  TSymbolWzorzec w;
  UtworzWzorzec(w, "Wzor", "", e, {0, 0});
  return w;
}

void BM_WstawSymbole(benchmark::State& st) {
  const TSymbolWzorzec w = Wzorzec();
  int n = 0;
  // Counts the pattern's elements along its Nast chain, for the reported counter only.
  for (const TElement* e = w.Elementy; e; e = e->Nast) ++n;
  for (auto _ : st) {
    // Making the document and turning on its journal are left out of the time, as is its
    // destruction after the loop.
    st.PauseTiming();
    auto d = std::make_unique<TDokument>();
    d->Dziennik().Wlacz(true);
    st.ResumeTiming();
    for (int i = 0; i < kWstawien; ++i) {
      // The step lives for one loop body, so each placement is recorded as its own undo step.
      TKrok krok(*d, QStringLiteral("Symbol"));
      // Lays the placements out in a grid of 100 columns at 20,000 spacing: i = 250 gives offsets
      // 1,000,000 east and 40,000 north.
      PostawSymbol(*d, w, 56000000000 + (i % 100) * 20000, 75000000000 + (i / 100) * 20000);
    }
    st.PauseTiming();
    d.reset();
    st.ResumeTiming();
  }
  st.counters["elementy_wzorca"] = n;
  st.counters["wstawienia"] = kWstawien;
}
BENCHMARK(BM_WstawSymbole)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace planora

int main(int argc, char** argv) { return BenchmarkiZCzcionkami(argc, argv); }

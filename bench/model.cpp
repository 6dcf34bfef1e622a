// Model benchmarks: building a large drawing, its extent, purging a layer,
// and memory per element.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include "model/dokument.h"
#include "pomiar.h"

namespace {

using namespace planora;

constexpr int kLinie = 1000000;
constexpr int kPunkty = 200000;

void Zbuduj(TDokument& d) {
  for (int i = 0; i < kLinie; ++i) {
    const WorldCoord x = (i % 1000) * 10000LL, y = (i / 1000) * 10000LL;
    auto* l = new TLinia(reLinia);
    // Layers alternate by parity, i & 1 plus one: i = 4 goes to layer 1 and i = 5 to layer 2, so
    // exactly 500,000 lines land on layer 1 and the rest on layer 2.
    l->Warstwa = static_cast<std::uint16_t>(1 + (i & 1));
    DodajWierzcholek(l, x, y);
    DodajWierzcholek(l, x + 5000, y + 7000);
    UstalZakres(l);
    d.DodajElement(l);
  }
  for (int i = 0; i < kPunkty; ++i) {
    auto* p = new TPunkt;
    p->Warstwa = 3;
    p->Numer = std::to_string(i);
    p->Czcionka = "Courier New";
    p->X = (i % 500) * 20000LL;
    p->Y = (i / 500) * 20000LL;
    p->Wielkosc = 2000;
    p->OpisX = p->X + 2000;
    p->OpisY = p->Y + 2000;
    p->OpisWysokosc = 10000;
    // The label width grows with the digit count at 6000 per character: point 199999 gives
    // "199999" and 36000.
    p->OpisSzerokosc = 6000 * static_cast<std::int64_t>(p->Numer.size());
    UstalZakres(p);
    d.DodajElement(p);
  }
}

// Heap bytes per two-vertex line (records, vertices and pool slack);
// registered first so that the pools start empty.
void BM_PamiecNaLinie(benchmark::State& s) {
  for (auto _ : s) {
    // Allocator bytes in use, counting both arena blocks (uordblks) and mmapped blocks (hblkhd),
    // so large pool chunks served by mmap are counted too.
    const size_t przed = mallinfo2().uordblks + mallinfo2().hblkhd;
    auto* d = new TDokument;
    for (int i = 0; i < kLinie; ++i) {
      auto* l = new TLinia(reLinia);
      l->Warstwa = 1;
      DodajWierzcholek(l, i, i);
      DodajWierzcholek(l, i + 1, i + 1);
      UstalZakres(l);
      d->DodajElement(l);
    }
    const size_t po = mallinfo2().uordblks + mallinfo2().hblkhd;
    // The document object itself is still alive here, so its own bytes are spread over the
    // per-line figure.
    s.counters["bajty_na_linie"] = static_cast<double>(po - przed) / kLinie;
    s.counters["rekord_linii"] = sizeof(TLinia);
    s.counters["wierzcholek"] = sizeof(TWierzcholek);
    s.counters["rekord_punktu"] = sizeof(TPunkt);
    delete d;
  }
}
BENCHMARK(BM_PamiecNaLinie)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Tworzenie(benchmark::State& s) {
  for (auto _ : s) {
    auto* d = new TDokument;
    Zbuduj(*d);
    benchmark::DoNotOptimize(d->Linie.Ostatni);
    // Freeing a million-plus records is paused out, so only building is timed.
    s.PauseTiming();
    delete d;
    s.ResumeTiming();
  }
  s.counters["elementy"] = kLinie + kPunkty;
}
BENCHMARK(BM_Tworzenie)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ZakresRysunku(benchmark::State& s) {
  TDokument d;
  Zbuduj(d);
  // The drawing is built once outside the loop, so each iteration times only the extent pass over
  // the same 1,200,000 elements.
  for (auto _ : s) benchmark::DoNotOptimize(d.UstalZakresRysunku());
}
BENCHMARK(BM_ZakresRysunku)->Unit(benchmark::kMillisecond);

void BM_UsunElementyWarstwy(benchmark::State& s) {
  for (auto _ : s) {
    s.PauseTiming();
    auto* d = new TDokument;
    Zbuduj(*d);
    // Only the removal is timed; building and deleting the document are both paused out.
    s.ResumeTiming();
    d->UsunElementyWarstwy(1, 0);  // half of the lines
    s.PauseTiming();
    delete d;
    s.ResumeTiming();
  }
}
BENCHMARK(BM_UsunElementyWarstwy)->Unit(benchmark::kMillisecond)->Iterations(3);


}  // namespace

int main(int argc, char** argv) { return BenchmarkiZCzcionkami(argc, argv); }

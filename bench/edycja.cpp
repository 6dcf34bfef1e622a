// Clicks on a 1,000,000-element drawing: hit test, key-point search and the
// fence selection over 1% of the area.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "edit/ogrodzenie.h"
#include "edit/trafienie.h"
#include "model/dokument.h"

namespace {

using namespace planora;

constexpr int kElementy = 1000000;
constexpr WorldCoord kBok = 100000000;  // 10 km

TDokument& Rysunek() {
  // Built on the first call and shared by every benchmark in the file. The spatial index built by
  // the first query therefore persists, and the later benchmarks query an indexed drawing.
  static std::unique_ptr<TDokument> d = [] {
    auto r = std::make_unique<TDokument>();
    std::mt19937_64 los(3);
    std::uniform_int_distribution<WorldCoord> poz(0, kBok), dl(-300000, 300000);
    for (int i = 0; i < kElementy; ++i) {
      const WorldCoord x = poz(los), y = poz(los);
      const auto w = static_cast<std::uint16_t>(1 + i % 3);
      // Of each ten elements, three are polylines, four lines, one a point, one a circle and one a
      // text: 300,000, 400,000, 100,000, 100,000 and 100,000.
      switch (i % 10) {
        case 0: case 1: case 2: {  // polylines of three vertices
          auto* l = new TLinia(rePolilinia);
          l->Warstwa = w;
          DodajWierzcholek(l, x, y);
          DodajWierzcholek(l, x + dl(los), y + dl(los));
          DodajWierzcholek(l, x + dl(los), y + dl(los));
          UstalZakres(l);
          r->DodajElement(l);
          break;
        }
        case 3: case 4: case 5: case 6: r->NowaLinia(w, x, y, x + dl(los), y + dl(los)); break;
        case 7: {
          auto* p = new TPunkt;
          p->Warstwa = w;
          p->Numer = std::to_string(i);
          p->X = x; p->Y = y;
          p->Wielkosc = 20000;
          p->OpisX = x + 20000; p->OpisY = y + 20000;
          p->OpisWysokosc = 30000;
          p->OpisSzerokosc = 60000;
          UstalZakres(p);
          r->DodajElement(p);
          break;
        }
        // The mask turns even a negative dl into 0..65535, so radii run from 1000 to 66,535.
        case 8: r->NowyOkrag(w, x, y, 1000 + (dl(los) & 0xFFFF)); break;
        default: {
          auto* t = new TTekst;
          t->Warstwa = w;
          t->UstawTekst("opis");
          t->X = x; t->Y = y;
          t->Wysokosc = 20000;
          t->Szerokosc = 60000;
          UstalZakres(t);
          r->DodajElement(t);
          break;
        }
      }
    }
    return r;
  }();
  return *d;
}

// The first query of a large drawing builds the spatial index (once per document).
void BM_BudowaIndeksu(benchmark::State& s) {
  // Run for one iteration, since only the first query builds the index; a second would time a
  // plain search.
  TDokument& d = Rysunek();
  for (auto _ : s) {
    WorldCoord x, y;
    SzukajPunktuKluczowego(d, 0, 0, 1, x, y);
  }
}

// Five pixels at 0.1 m per pixel.
constexpr std::int64_t kTolerancja = 5000;

void BM_ZnajdzElement(benchmark::State& s) {
  TDokument& d = Rysunek();
  std::mt19937_64 los(9);
  std::uniform_int_distribution<WorldCoord> poz(0, kBok);
  std::int64_t trafione = 0;
  for (auto _ : s) {
    // Clicks fall uniformly over the whole square.
    TElement* e = ZnajdzElement(d, kTolerancja, poz(los), poz(los));
    if (e) {
      e->Zaznaczony = 0;
      ++trafione;
    }
    benchmark::DoNotOptimize(e);
  }
  // The share of clicks that hit an element.
  s.counters["trafione"] = static_cast<double>(trafione) / static_cast<double>(s.iterations());
}

void BM_SzukajPunktuKluczowego(benchmark::State& s) {
  TDokument& d = Rysunek();
  std::mt19937_64 los(10);
  std::uniform_int_distribution<WorldCoord> poz(0, kBok);
  std::int64_t znalezione = 0;
  for (auto _ : s) {
    WorldCoord x, y;
    // Four times the click tolerance: 20,000 units.
    znalezione += SzukajPunktuKluczowego(d, poz(los), poz(los), kTolerancja * 4, x, y);
  }
  s.counters["znalezione"] = static_cast<double>(znalezione) / static_cast<double>(s.iterations());
}

void BM_ElementyOgrodzenia(benchmark::State& s) {
  TDokument& d = Rysunek();
  const int tryb = static_cast<int>(s.range(0));
  const bool wielokat = s.range(1) != 0;
  std::mt19937_64 los(11);
  // The upper bound leaves room for the square: x at most 90,000,000, so x + a reaches at most
  // kBok.
  std::uniform_int_distribution<WorldCoord> poz(0, kBok - kBok / 10);
  TListaElementow wynik;
  std::size_t suma = 0;
  for (auto _ : s) {
    // A side of a tenth of kBok covers a hundredth of the area.
    const WorldCoord x = poz(los), y = poz(los), a = kBok / 10;  // 1% of the area
    TLinia o(wielokat ? reOgrodzenieWielokat : reOgrodzenieProst);
    DodajWierzcholek(&o, x, y);
    DodajWierzcholek(&o, x, y + a);
    DodajWierzcholek(&o, x + a, y + a);
    DodajWierzcholek(&o, x + a, y);
    DodajWierzcholek(&o, x, y);
    // wynik is reused across iterations; only the returned counts are summed.
    suma += ElementyOgrodzenia(d, o, tryb, false, wynik);
    // The fence lives on the stack, so its vertices are freed here before it goes out of scope.
    ZwolnijWierzcholki(&o);
  }
  s.counters["wziete"] = static_cast<double>(suma) / static_cast<double>(s.iterations());
}

BENCHMARK(BM_BudowaIndeksu)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZnajdzElement)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SzukajPunktuKluczowego)->Unit(benchmark::kMillisecond);
// Four modes times two fence types: eight runs.
BENCHMARK(BM_ElementyOgrodzenia)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"tryb", "wielokat"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

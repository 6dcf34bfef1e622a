// Coordinate conversion in process over 1,000,000 points, 1965 zone 1 to 2000
// zone 6 (codes 1 and 7, across the datums):
//   ProjTransGeneric        PROJ's proj_trans_generic over the arrays, same pipeline
//   KonwertujUklad          one call per point, without the rotation
//   KonwertujUkladZObrotem  one call per point, with the rotation
//   Konwerter               a TKonwerter made once, one call per point
//   Stosunek                KonwertujUklad and proj_trans_generic alternating in
//                           one run: stosunek = KonwertujUklad / proj_trans_generic
#include <benchmark/benchmark.h>

#include <proj.h>

#include <chrono>
#include <random>
#include <vector>

#include "geodesy/konwersja.h"

namespace {

using namespace planora;

constexpr int kPunktow = 1000000;
constexpr int kZ = 1, kNa = 7;

struct TPunkty {
  std::vector<double> X, Y;  // X north, Y east, metres
  TPunkty() {
    std::mt19937_64 los(99);
    std::uniform_real_distribution<double> x(5380000, 5420000), y(4610000, 4650000);
    for (int i = 0; i < kPunktow; ++i) {
      X.push_back(x(los));
      Y.push_back(y(los));
    }
  }
};

const TPunkty& Punkty() {
  static const TPunkty p;
  return p;
}

// The same pipeline in its own context, run over copies of the arrays.
class TProj {
 public:
  TProj() : ctx_(proj_context_create()) {
    pj_ = proj_create(ctx_, PotokProj(*ParametryUkladu(kZ, 2), *ParametryUkladu(kNa, 2)).c_str());
  }
  ~TProj() {
    proj_destroy(pj_);
    proj_context_destroy(ctx_);
  }
  double Przelicz() {
    const TPunkty& p = Punkty();
    e_ = p.Y;
    n_ = p.X;
    proj_trans_generic(pj_, PJ_FWD, e_.data(), sizeof(double), e_.size(), n_.data(), sizeof(double), n_.size(),
                       nullptr, 0, 0, nullptr, 0, 0);
    return e_[0] + n_.back();
  }

 private:
  PJ_CONTEXT* ctx_;
  PJ* pj_;
  std::vector<double> e_, n_;
};

double Konwertuj(TObrot obrot) {
  const TPunkty& p = Punkty();
  long double s = 0;
  for (int i = 0; i < kPunktow; ++i) {
    const auto w = KonwertujUklad(kZ, kNa, 2, p.X[i], p.Y[i], 0, nullptr, obrot);
    s += w->R1 + w->Obrot;
  }
  return static_cast<double>(s);
}

void ProjTransGeneric(benchmark::State& st) {
  TProj proj;
  for (auto _ : st) benchmark::DoNotOptimize(proj.Przelicz());
  st.SetItemsProcessed(st.iterations() * kPunktow);
}

void KonwertujUkladBez(benchmark::State& st) {
  for (auto _ : st) benchmark::DoNotOptimize(Konwertuj(TObrot::Pomin));
  st.SetItemsProcessed(st.iterations() * kPunktow);
}

void KonwertujUkladZObrotem(benchmark::State& st) {
  for (auto _ : st) benchmark::DoNotOptimize(Konwertuj(TObrot::Licz));
  st.SetItemsProcessed(st.iterations() * kPunktow);
}

void Konwerter(benchmark::State& st) {
  const TPunkty& p = Punkty();
  const TKonwerter k(kZ, kNa, 2);
  TWynikKonwersji w;
  for (auto _ : st) {
    long double s = 0;
    for (int i = 0; i < kPunktow; ++i) {
      k.Konwertuj(p.X[i], p.Y[i], 0, w, TObrot::Pomin);
      s += w.R1;
    }
    benchmark::DoNotOptimize(s);
  }
  st.SetItemsProcessed(st.iterations() * kPunktow);
}

void Stosunek(benchmark::State& st) {
  using Zegar = std::chrono::steady_clock;
  TProj proj;
  double nasze = 0, projS = 0;
  for (auto _ : st) {
    const auto t0 = Zegar::now();
    benchmark::DoNotOptimize(Konwertuj(TObrot::Pomin));
    const auto t1 = Zegar::now();
    benchmark::DoNotOptimize(proj.Przelicz());
    const auto t2 = Zegar::now();
    nasze += std::chrono::duration<double>(t1 - t0).count();
    projS += std::chrono::duration<double>(t2 - t1).count();
  }
  const double n = static_cast<double>(st.iterations());
  st.counters["KonwertujUklad_ms"] = 1000 * nasze / n;
  st.counters["proj_trans_generic_ms"] = 1000 * projS / n;
  st.counters["stosunek"] = nasze / projS;
}

BENCHMARK(ProjTransGeneric)->Unit(benchmark::kMillisecond);
BENCHMARK(KonwertujUkladBez)->Name("KonwertujUklad")->Unit(benchmark::kMillisecond);
BENCHMARK(KonwertujUkladZObrotem)->Unit(benchmark::kMillisecond);
BENCHMARK(Konwerter)->Unit(benchmark::kMillisecond);
BENCHMARK(Stosunek)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

BENCHMARK_MAIN();

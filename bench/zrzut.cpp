// Section dump producing about 100,000 elements (sheet lines, crosses and
// emblems of 1:500 sheets over 11 x 11 km), one undo step as in the editor.
#include <benchmark/benchmark.h>

#include <memory>

#include "geodesy/zrzut_sekcji.h"
#include "model/dziennik.h"
#include "pomiar.h"

namespace planora {
namespace {

constexpr WorldCoord kX = 56000000000, kY = 75000000000, kBok = 110000000;

void BM_ZrzutSekcji(benchmark::State& st) {
  std::uint64_t n = 0;
  for (auto _ : st) {
    st.PauseTiming();
    auto d = std::make_unique<TDokument>();
    d->Opcje.Uklad = 8;  // 2000 zone 7
    d->Opcje.SkalaSekcji = 500;
    d->Dziennik().Wlacz(true);
    n = LiczbaElementowZrzutu(*d, {}, kX, kY, kX + kBok, kY + kBok);
    st.ResumeTiming();
    {
      TKrok krok(*d, QStringLiteral("Zrzut sekcji"));
      if (!ZrzucSekcje(*d, {}, kX, kY, kX + kBok, kY + kBok, [](std::uint64_t) { return true; })) std::abort();
    }
    st.PauseTiming();
    if (d->Linie.Liczba + d->Teksty.Liczba != n) std::abort();
    d.reset();
    st.ResumeTiming();
  }
  st.counters["elementy"] = static_cast<double>(n);
}
BENCHMARK(BM_ZrzutSekcji)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace planora

int main(int argc, char** argv) { return BenchmarkiZCzcionkami(argc, argv); }

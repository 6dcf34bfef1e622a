// Loading a Kartum object: points, distances, angles and direction blocks.
// Args: number of points, number of observations (2/5 distances, 1/5 angles,
// 2/5 directions in station blocks of ten targets, every other one with a distance).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "pomiar.h"
#include "survey/obiekt_kartum.h"

namespace {

using namespace planora;

struct TObiekt {
  // The object's files live in this folder, which is removed when the TObiekt is destroyed at
  // exit.
  QTemporaryDir Folder;
};

void Zapisz(const QString& sciezka, const std::string& tresc) {
  QFile f(sciezka);
  if (!f.open(QIODevice::WriteOnly)) std::abort();
  f.write(tresc.data(), static_cast<qint64>(tresc.size()));
}

// Builds (once per size) an object folder of n points and m observations.
TObiekt& Obiekt(int n, int m) {
  // Keyed by (points, observations), so each size is written once; BM_WczytajPonownie reuses the
  // 100,000 × 500,000 folder.
  static std::map<std::pair<int, int>, std::unique_ptr<TObiekt>> pamiec;
  auto& o = pamiec[{n, m}];
  if (o) return *o;
  o = std::make_unique<TObiekt>();
  std::mt19937 los(42);
  std::uniform_real_distribution<double> x(5390000, 5410000), y(4620000, 4640000);
  std::string osn;
  char bufor[160];
  for (int i = 1; i <= n; ++i) {
    // Every 50th point ends with " s".
    std::snprintf(bufor, sizeof bufor, "%d %.3f %.3f 212.41 0.012 0.009 0.015%s\r\n", i, x(los), y(los),
                  i % 50 == 0 ? " s" : "");
    osn += bufor;
  }
  Zapisz(o->Folder.filePath("xy.osn"), osn);
  // Observation ends are drawn independently from 1..n and may repeat.
  std::uniform_int_distribution<int> nr(1, n);
  std::string dl, katy, kier;
  // Two fifths are distances: 20,000 for m = 50,000.
  for (int i = 0; i < m * 2 / 5; ++i) {
    std::snprintf(bufor, sizeof bufor, "%d %d 123.456 0.005\r\n", nr(los), nr(los));
    dl += bufor;
  }
  for (int i = 0; i < m / 5; ++i) {
    std::snprintf(bufor, sizeof bufor, "%d %d %d 156.7890 0.0015\r\n", nr(los), nr(los), nr(los));
    katy += bufor;
  }
  // Blocks of ten directions: for m = 50,000 there are 2000 blocks, each a station line, ten
  // targets and a closing "0".
  for (int i = 0; i < m * 2 / 5; i += 10) {
    std::snprintf(bufor, sizeof bufor, "%d 2\r\n", nr(los));
    kier += bufor;
    for (int j = 0; j < 10; ++j) {
      // Odd targets write -1 where even ones write a distance.
      std::snprintf(bufor, sizeof bufor, "%d %.4f %s\r\n", nr(los), j * 37.5, j % 2 ? "-1" : "85.123");
      kier += bufor;
    }
    kier += "0\r\n";
  }
  Zapisz(o->Folder.filePath("dlugosci"), dl);
  Zapisz(o->Folder.filePath("katy"), katy);
  Zapisz(o->Folder.filePath("kierunki"), kier);
  return *o;
}

void BM_WczytajObiektKartum(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0)), m = static_cast<int>(state.range(1));
  TObiekt& o = Obiekt(n, m);
  std::size_t elementow = 0;
  for (auto _ : state) {
    // Making and freeing the document are left out of the timing; only the load is measured.
    state.PauseTiming();
    auto d = std::make_unique<TDokument>();
    state.ResumeTiming();
    WczytajObiektKartum(*d, o.Folder.path());
    state.PauseTiming();
    elementow = d->Punkty.Liczba + d->Linie.Liczba;
    d.reset();
    state.ResumeTiming();
  }
  // The count from the last iteration.
  state.counters["elements"] = static_cast<double>(elementow);
}
BENCHMARK(BM_WczytajObiektKartum)
    ->Args({10000, 50000})
    ->Args({100000, 500000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Loading again over a loaded object: the earlier elements are removed first.
void BM_WczytajPonownie(benchmark::State& state) {
  TObiekt& o = Obiekt(100000, 500000);
  TDokument d;
  // Loaded once before timing, so every timed load goes over an already loaded object.
  WczytajObiektKartum(d, o.Folder.path());
  for (auto _ : state) WczytajObiektKartum(d, o.Folder.path());
}
BENCHMARK(BM_WczytajPonownie)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return BenchmarkiZCzcionkami(argc, argv); }

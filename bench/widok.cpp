// Full repaint of the map view over the town drawing (bench/rysunek_miejski.h):
// n x (1,000,000 two-vertex lines and 200,000 points) over 8 km x 5 km,
// 1600 x 1000 pixels; n = 1 (1.2M elements) and 4 (4.8M).
//   Przerysuj/Calosc/n          fitted to the whole drawing
//   Przerysuj/Setna/n           zoomed to 1/100 of the area (scale / 10 about the
//                               centre), the elements found through the spatial index
//   Przerysuj/SetnaPrzejscie/n  the same window walking every layer chain
// pierwszy_ms: the first repaint of the window (it builds the index when it uses one).
//   IndeksOkna/n                the index query of that window alone
//   Przerysuj/Sekcje*           fitted, with sheet lines, crosses and emblems at 1:500 / 1:5000
//   RysujSekcje*                the sheet grid alone over the fitted view
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <tuple>

#include "pomiar.h"
#include "rysunek_miejski.h"
#include "view/malarz.h"

namespace {

using namespace planora;

TDokument& Rysunek(int n = 1) {
  static std::map<int, std::unique_ptr<TDokument>> rysunki;
  auto& d = rysunki[n];
  if (!d) d = bench::RysunekMiejski(n);
  return *d;
}

TWidok Dopasowany(const TDokument& d) {
  TWidok v;
  v.DopasujRozmiar(1600, 1000);
  v.Calosc(d.UstalZakresRysunku());
  return v;
}

void Powtarzaj(benchmark::State& stan, const TDokument& d, const TWidok& v, TIndeksOkna indeks) {
  QImage obraz(v.W, v.H, QImage::Format_RGB32);
  // The view builds the index once, at the first zoomed repaint: that one is
  // timed apart, the first time the drawing is shown this way.
  static std::map<std::tuple<const TDokument*, std::int64_t, TIndeksOkna>, double> pierwsze;
  auto [p, nowy] = pierwsze.try_emplace({&d, v.Skala, indeks}, 0.0);
  {
    const auto t0 = std::chrono::steady_clock::now();
    TMalarz m(d, v, obraz);
    m.IndeksOkna = indeks;
    m.Przerysuj();
    if (nowy) p->second = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }
  stan.counters["pierwszy_ms"] = p->second;
  for (auto _ : stan) {
    TMalarz m(d, v, obraz);
    m.IndeksOkna = indeks;
    m.Przerysuj();
    benchmark::DoNotOptimize(obraz.constBits());
  }
  stan.counters["elementy"] = static_cast<double>(d.LiczbaElementow());
}

void Calosc(benchmark::State& stan) {
  const TDokument& d = Rysunek(static_cast<int>(stan.range(0)));
  Powtarzaj(stan, d, Dopasowany(d), TIndeksOkna::Buduj);
}

TWidok Setny(const TDokument& d) {
  TWidok v = Dopasowany(d);
  v.ZoomWokolSrodka(v.Skala / 10);
  return v;
}

void Setna(benchmark::State& stan) {
  const TDokument& d = Rysunek(static_cast<int>(stan.range(0)));
  Powtarzaj(stan, d, Setny(d), TIndeksOkna::Buduj);
}

void SetnaPrzejscie(benchmark::State& stan) {
  const TDokument& d = Rysunek(static_cast<int>(stan.range(0)));
  Powtarzaj(stan, d, Setny(d), TIndeksOkna::Nigdy);
}

void IndeksOkna(benchmark::State& stan) {
  const TDokument& d = Rysunek(static_cast<int>(stan.range(0)));
  const TProstokat o = Setny(d).Okno();
  const TProstokat box{o.XMin - 20000, o.YMin - 20000, o.XMax + 20000, o.YMax + 20000};
  std::vector<TKandydatIndeksu> k;
  d.ZapytajIndeks(box, true, k);
  for (auto _ : stan) d.ZapytajIndeks(box, true, k);
  stan.counters["kandydaci"] = static_cast<double>(k.size());
}

void Sekcje(benchmark::State& stan) {
  TOpcje& o = Rysunek().Opcje;
  const TOpcje stare = o;
  o.Uklad = 7;
  o.SkalaSekcji = static_cast<std::int32_t>(stan.range(0));
  o.SekcjeWidoczne = o.GodlaWidoczne = o.KrzyzeWidoczne = 1;
  Powtarzaj(stan, Rysunek(), Dopasowany(Rysunek()), TIndeksOkna::Buduj);
  o = stare;
}

// The sheet grid alone (lines, crosses, emblems) over the fitted view.
void TylkoSekcje(benchmark::State& stan) {
  TOpcje& o = Rysunek().Opcje;
  const TOpcje stare = o;
  o.Uklad = 7;
  o.SkalaSekcji = static_cast<std::int32_t>(stan.range(0));
  o.SekcjeWidoczne = o.GodlaWidoczne = o.KrzyzeWidoczne = 1;
  const TWidok v = Dopasowany(Rysunek());
  QImage obraz(v.W, v.H, QImage::Format_RGB32);
  obraz.fill(0xFFFFFFFFu);
  TMalarz m(Rysunek(), v, obraz);
  for (auto _ : stan) m.RysujSekcje();
  o = stare;
}

BENCHMARK(Calosc)->Name("Przerysuj/Calosc")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(Setna)->Name("Przerysuj/Setna")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(SetnaPrzejscie)->Name("Przerysuj/SetnaPrzejscie")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(IndeksOkna)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(Sekcje)->Name("Przerysuj/Sekcje")->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(TylkoSekcje)->Name("RysujSekcje")->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return BenchmarkiZCzcionkami(argc, argv); }

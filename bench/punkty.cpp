// Importing a list of 1,000,000 points (check pass, add pass with label
// widths, one undo step as in the editor), against a plain line loop over the
// same file that splits each line into its three tokens.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "exchange/punkty.h"
#include "model/dziennik.h"
#include "pomiar.h"

namespace planora {
namespace {

constexpr int kPunktow = 1000000;

struct TLista {
  QTemporaryDir kat;
  QString sciezka;
  TLista() {
    sciezka = kat.filePath(QStringLiteral("punkty.txt"));
    std::FILE* f = std::fopen(sciezka.toLocal8Bit().constData(), "wb");
    std::uint64_t s = 12345;
    for (int i = 0; i < kPunktow; ++i) {
      s = s * 6364136223846793005ULL + 1442695040888963407ULL;
      const double x = 5600000 + static_cast<double>((s >> 20) % 100000000) / 1000;
      const double y = 7400000 + static_cast<double>((s >> 40) % 10000000) / 100;
      std::fprintf(f, "%d %.3f %.2f\r\n", 1000 + i, x, y);
    }
    std::fclose(f);
  }
};

TLista& Lista() {
  static TLista l;
  return l;
}

// The floor: the file read line by line with stdio, each line split into its
// first three tokens.
std::size_t PetlaLinii(const QString& sciezka) {
  std::FILE* f = std::fopen(sciezka.toLocal8Bit().constData(), "rb");
  char linia[512];
  std::size_t n = 0;
  while (std::fgets(linia, sizeof linia, f)) {
    const char* sep = " \t\r\n";
    char* kontekst = nullptr;
    for (char* t = strtok_r(linia, sep, &kontekst); t; t = strtok_r(nullptr, sep, &kontekst)) {
      benchmark::DoNotOptimize(t);
      ++n;
    }
  }
  std::fclose(f);
  return n;
}

double Import(TDokument& d, const QString& sciezka) {
  const auto t0 = std::chrono::steady_clock::now();
  TWynikImportu w;
  {
    TKrok krok(d, QStringLiteral("Import punktów"));
    w = ImportujPunkty(d, sciezka, {});
  }
  const auto t1 = std::chrono::steady_clock::now();
  if (w.Dodano != kPunktow) std::abort();
  return std::chrono::duration<double>(t1 - t0).count();
}

void BM_ImportPunktow(benchmark::State& st) {
  TLista& l = Lista();
  for (auto _ : st) {
    st.PauseTiming();
    auto d = std::make_unique<TDokument>();
    d->Dziennik().Wlacz(true);
    st.ResumeTiming();
    Import(*d, l.sciezka);
    st.PauseTiming();
    d.reset();
    st.ResumeTiming();
  }
  st.counters["punkty"] = kPunktow;
}
BENCHMARK(BM_ImportPunktow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PetlaLinii(benchmark::State& st) {
  TLista& l = Lista();
  for (auto _ : st) benchmark::DoNotOptimize(PetlaLinii(l.sciezka));
}
BENCHMARK(BM_PetlaLinii)->Unit(benchmark::kMillisecond)->Iterations(3);

// Both in the same run, alternating; reports import / line loop.
void BM_StosunekImportuDoPetli(benchmark::State& st) {
  TLista& l = Lista();
  double import = 0, petla = 0;
  for (auto _ : st) {
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(PetlaLinii(l.sciezka));
    petla += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    st.PauseTiming();
    auto d = std::make_unique<TDokument>();
    d->Dziennik().Wlacz(true);
    st.ResumeTiming();
    import += Import(*d, l.sciezka);
    st.PauseTiming();
    d.reset();
    st.ResumeTiming();
  }
  const double n = static_cast<double>(st.iterations());
  st.counters["import_ms"] = 1000 * import / n;
  st.counters["petla_ms"] = 1000 * petla / n;
  st.counters["stosunek"] = import / petla;
}
BENCHMARK(BM_StosunekImportuDoPetli)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace planora

int main(int argc, char** argv) { return BenchmarkiZCzcionkami(argc, argv); }

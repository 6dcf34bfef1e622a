// "Dane punktu" and the control-network preview on large data:
// - BM_MiaryPunktu: what each activation of the viewer does for one point of
//   an object with 100,000 points and 500,000 observation lines: the nine
//   files read, filtered and their filtered views built;
// - BM_EdycjaIPowrot: one file of 150,000 lines through the editor and back
//   (whole text out, one line changed, text in, filtered again);
// - BM_WczytajOsnowe: 100,000 "~OsnDane" records onto the class layers.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "pomiar.h"
#include "survey/obserwacje.h"
#include "survey/osnowa.h"

namespace {

using namespace planora;

void Zapisz(const QString& sciezka, const std::string& tresc) {
  QFile f(sciezka);
  if (!f.open(QIODevice::WriteOnly)) std::abort();
  f.write(tresc.data(), static_cast<qint64>(tresc.size()));
}

// The object folder, built once: 100,000 points in "xy.osn" and "xy.sta",
// 500,000 observation lines over the other seven files.
struct TObiekt {
  QTemporaryDir Folder;
  TObiekt() {
    std::mt19937 los(7);
    std::uniform_int_distribution<int> nr(1, 100000);
    char b[160];
    std::string osn, sta;
    for (int i = 1; i <= 100000; ++i) {
      std::snprintf(b, sizeof b, "%d     5398%03d.%03d  4630%03d.%03d   211.14   0.012   0.009   0.015\r\n", i, i % 1000,
                    i % 997, i % 991, i % 983);
      osn += b;
      std::snprintf(b, sizeof b, "%d 5398%03d.%02d 4630%03d.%02d\r\n", i, i % 1000, i % 97, i % 991, i % 89);
      sta += b;
    }
    Zapisz(Folder.filePath("xy.osn"), osn);
    Zapisz(Folder.filePath("xy.sta"), sta);
    const std::pair<const char*, int> pliki[] = {{"dlugosci", 150000}, {"katy", 100000}, {"kierunki", 100000},
                                                 {"azymuty", 50000},   {"obsbieg", 50000}, {"wsg.osn", 25000},
                                                 {"ortog", 25000}};
    for (const auto& [nazwa, n] : pliki) {
      std::string t;
      for (int i = 0; i < n; ++i) {
        std::snprintf(b, sizeof b, "%d %d %d %.4f 0.0015\r\n", nr(los), nr(los), nr(los), (i % 4000) * 0.1);
        t += b;
      }
      Zapisz(Folder.filePath(QString::fromLatin1(nazwa)), t);
    }
  }
};

TObiekt& Obiekt() {
  static TObiekt o;
  return o;
}

void BM_MiaryPunktu(benchmark::State& state) {
  const QDir folder(Obiekt().Folder.path());
  std::size_t linii = 0, wybranych = 0;
  for (auto _ : state) {
    linii = wybranych = 0;
    for (const TZakladkaObserwacji& z : ZakladkiObserwacji) {
      TPlikObserwacji p;
      p.Wczytaj(folder.filePath(QString::fromLatin1(z.Plik)));
      const TKrNr mapa = p.Filtruj("4711");
      benchmark::DoNotOptimize(p.Tekst(mapa));
      linii += static_cast<std::size_t>(p.Liczba());
      wybranych += mapa.size();
    }
  }
  state.counters["lines"] = static_cast<double>(linii);
  state.counters["matching"] = static_cast<double>(wybranych);
}
BENCHMARK(BM_MiaryPunktu)->Unit(benchmark::kMillisecond);

void BM_EdycjaIPowrot(benchmark::State& state) {
  TPlikObserwacji p;
  p.Wczytaj(QDir(Obiekt().Folder.path()).filePath(QStringLiteral("dlugosci")));
  for (auto _ : state) {
    QString t = p.Tekst();
    t.insert(t.size() / 2, QStringLiteral("12 "));
    p.UstawTekst(t);
    benchmark::DoNotOptimize(p.Filtruj("12"));
  }
}
BENCHMARK(BM_EdycjaIPowrot)->Unit(benchmark::kMillisecond);

void BM_WczytajOsnowe(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  QTemporaryDir dir;
  const QString plik = dir.filePath(QString::fromLatin1(PlikDanychOsnowy));
  std::string dane(static_cast<std::size_t>(n) * DlugoscRekorduOsnowy, '\0');
  for (int i = 0; i < n; ++i) {
    char* r = dane.data() + static_cast<std::size_t>(i) * DlugoscRekorduOsnowy;
    r[0] = 2;
    r[1] = 'R';
    r[2] = 'z';
    const std::int32_t numer = i;
    const std::int16_t klasa = static_cast<std::int16_t>(1 + i % 4);
    const std::int64_t x = 56000000000 + (i % 317) * 1000000LL, y = 74000000000 + (i / 317) * 1000000LL;
    std::memcpy(r + 8, &numer, 4);
    std::memcpy(r + 12, &klasa, 2);
    std::memcpy(r + 14, &x, 8);
    std::memcpy(r + 22, &y, 8);
  }
  Zapisz(plik, dane);
  for (auto _ : state) {
    state.PauseTiming();
    auto d = std::make_unique<TDokument>(true);
    state.ResumeTiming();
    WczytajOsnowe(*d, plik);
    state.PauseTiming();
    d.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WczytajOsnowe)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return BenchmarkiZCzcionkami(argc, argv); }

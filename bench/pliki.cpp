// Saving and opening a document of 1,000,000 mixed elements, and opening
// against a plain sequential read of the same file plus the allocation of the
// records it holds: on that drawing (argument 0) and on the town drawing of
// the view and render benchmarks (argument 1: 1,000,000 two-vertex lines and
// 200,000 points).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "model/wejwyj.h"
#include "pomiar.h"
#include "rysunek.h"
#include "rysunek_miejski.h"

namespace planora {
namespace {

constexpr int kElementow = 1000000;

struct TDane {
  QTemporaryDir kat;
  QString sciezka;
  std::int64_t rozmiar = 0;
  std::unique_ptr<TDokument> dok;
  explicit TDane(int wariant) {
    if (wariant == 1) {
      dok = bench::RysunekMiejski();
    } else {
      dok = std::make_unique<TDokument>();
      bench::WypelnijLosowo(*dok, kElementow);
    }
    sciezka = kat.filePath("duzy.plr");
    TWejWyj ww;
    ww.ZapiszDokument(*dok, sciezka);
    rozmiar = QFileInfo(sciezka).size();
  }
};

TDane& Dane(int wariant = 0) {
  static std::unique_ptr<TDane> d[2];
  if (!d[wariant]) d[wariant] = std::make_unique<TDane>(wariant);
  return *d[wariant];
}

void BM_ZapiszDokument(benchmark::State& st) {
  TDane& d = Dane();
  TWejWyj ww;
  const QString cel = d.kat.filePath("zapis.plr");
  for (auto _ : st) {
    if (!ww.ZapiszDokument(*d.dok, cel)) st.SkipWithError("zapis");
  }
  st.SetBytesProcessed(st.iterations() * d.rozmiar);
  st.counters["MB"] = static_cast<double>(d.rozmiar) / 1e6;
}
BENCHMARK(BM_ZapiszDokument)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OtworzDokument(benchmark::State& st) {
  TDane& d = Dane();
  TWejWyj ww;
  TDokument dok;
  for (auto _ : st) {
    if (ww.CzytajDokument(dok, d.sciezka) != TWynikOdczytu::Ok) st.SkipWithError("odczyt");
    st.PauseTiming();
    dok.NowyRysunek();  // freeing the drawing is not part of opening
    st.ResumeTiming();
  }
  st.SetBytesProcessed(st.iterations() * d.rozmiar);
}
BENCHMARK(BM_OtworzDokument)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor for opening: the file read into memory in one go, then one record
// allocated per element, vertex and symbol child of the file.
void OdczytIAlokacja(const QString& sciezka, const TDokument& wzor, std::vector<TElement*>& rekordy) {
  QFile f(sciezka);
  f.open(QIODevice::ReadOnly);
  QByteArray b = f.readAll();
  benchmark::DoNotOptimize(b.data());
  for (const TElement* e = wzor.Punkty.Pierwszy; e; e = e->Nast) rekordy.push_back(new TPunkt);
  for (const TElement* e = wzor.Linie.Pierwszy; e; e = e->Nast) {
    auto* l = new TLinia;
    for (const TWierzcholek* w = static_cast<const TLinia*>(e)->Wierzcholki; w; w = w->Nast) {
      auto* v = new TWierzcholek;
      v->Poprz = l->OstatniWierzcholek;
      if (l->OstatniWierzcholek) l->OstatniWierzcholek->Nast = v; else l->Wierzcholki = v;
      l->OstatniWierzcholek = v;
    }
    rekordy.push_back(l);
  }
  for (const TElement* e = wzor.Teksty.Pierwszy; e; e = e->Nast) rekordy.push_back(new TTekst);
  for (const TElement* e = wzor.Okregi.Pierwszy; e; e = e->Nast) rekordy.push_back(new TOkrag);
  for (const TElement* e = wzor.Luki.Pierwszy; e; e = e->Nast) rekordy.push_back(new TLuk);
  for (const TElement* e = wzor.Symbole.Pierwszy; e; e = e->Nast) {
    auto* s = new TSymbol;
    for (const TElement* c = static_cast<const TSymbol*>(e)->Elementy; c; c = c->Nast)
      DodajDoSymbolu(s, c->Typ == reTekst ? static_cast<TElement*>(new TTekst) : new TOkrag);
    rekordy.push_back(s);
  }
}

// Both measured in the same run, alternating; reports open / (read + allocation).
void BM_StosunekOtwarciaDoOdczytu(benchmark::State& st) {
  TDane& d = Dane(static_cast<int>(st.range(0)));
  TWejWyj ww;
  TDokument dok;
  std::vector<TElement*> rekordy;
  rekordy.reserve(kElementow);
  double otwarcie = 0, podstawa = 0;
  for (auto _ : st) {
    const double t0 = CzasProcesora();
    OdczytIAlokacja(d.sciezka, *d.dok, rekordy);
    const double t1 = CzasProcesora();
    ww.CzytajDokument(dok, d.sciezka);
    const double t2 = CzasProcesora();
    podstawa += t1 - t0;
    otwarcie += t2 - t1;
    st.PauseTiming();
    for (TElement* e : rekordy) ZwolnijRekord(e);
    rekordy.clear();
    dok.NowyRysunek();
    st.ResumeTiming();
  }
  const double n = static_cast<double>(st.iterations());
  st.counters["otwarcie_ms"] = 1000 * otwarcie / n;
  st.counters["odczyt_alokacja_ms"] = 1000 * podstawa / n;
  st.counters["stosunek"] = otwarcie / podstawa;
  st.counters["otwarcie_MBps"] = static_cast<double>(d.rozmiar) / 1e6 / (otwarcie / n);
}
BENCHMARK(BM_StosunekOtwarciaDoOdczytu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace planora

int main(int argc, char** argv) { return BenchmarkiZCzcionkami(argc, argv); }

// Full repaint of the map view: 1,000,000 two-vertex lines and 200,000 points
// over a town-sized area (8 km x 5 km), 1600 x 1000 pixels.
//   Przerysuj/Calosc        fitted to the whole drawing
//   Przerysuj/Setna         zoomed to 1/100 of the area (scale / 10 about the centre)
//   Przerysuj/Sekcje*       fitted, with sheet lines, crosses and emblems at 1:500 / 1:5000
//   RysujSekcje*            the sheet grid alone over the fitted view
#include <benchmark/benchmark.h>

#include <random>

#include <QGuiApplication>

#include "model/dokument.h"
#include "view/malarz.h"

namespace {

using namespace planora;

constexpr int kLinie = 1000000;
constexpr int kPunkty = 200000;
constexpr WorldCoord kX0 = 55000000000LL, kY0 = 65000000000LL;  // 2000 zone 6
constexpr WorldCoord kWys = 50000000, kSzer = 80000000;          // 5 km x 8 km

TDokument& Rysunek() {
  static TDokument* d = [] {
    auto* dok = new TDokument;
    std::mt19937_64 los(12345);
    std::uniform_int_distribution<WorldCoord> px(0, kWys), py(0, kSzer), dl(-200000, 200000);
    for (int i = 0; i < kLinie; ++i) {
      auto* l = new TLinia(reLinia);
      l->Warstwa = static_cast<std::uint16_t>(1 + i % 8);
      const WorldCoord x = kX0 + px(los), y = kY0 + py(los);
      DodajWierzcholek(l, x, y);
      DodajWierzcholek(l, x + dl(los), y + dl(los));
      UstalZakres(l);
      dok->DodajElement(l);
    }
    const std::int64_t szer = SzerokoscTekstu(std::string("100000"), std::string("Courier New"), 15000);
    for (int i = 0; i < kPunkty; ++i) {
      auto* p = new TPunkt;
      p->Warstwa = 3;
      p->Numer = std::to_string(100000 + i);
      p->Czcionka = "Courier New";
      p->X = kX0 + px(los);
      p->Y = kY0 + py(los);
      p->Wielkosc = 3000;
      p->OpisX = p->X + 5000;
      p->OpisY = p->Y + 5000;
      p->OpisWysokosc = 15000;
      p->OpisSzerokosc = szer;
      UstalZakres(p);
      dok->DodajElement(p);
    }
    dok->Opcje.PunktyKluczowe = 0;
    return dok;
  }();
  return *d;
}

TWidok Dopasowany() {
  TWidok v;
  v.DopasujRozmiar(1600, 1000);
  v.Calosc(Rysunek().UstalZakresRysunku());
  return v;
}

void Powtarzaj(benchmark::State& stan, const TWidok& v) {
  QImage obraz(v.W, v.H, QImage::Format_RGB32);
  for (auto _ : stan) {
    TMalarz(Rysunek(), v, obraz).Przerysuj();
    benchmark::DoNotOptimize(obraz.constBits());
  }
}

void Calosc(benchmark::State& stan) { Powtarzaj(stan, Dopasowany()); }

void Setna(benchmark::State& stan) {
  TWidok v = Dopasowany();
  v.ZoomWokolSrodka(v.Skala / 10);
  Powtarzaj(stan, v);
}

void Sekcje(benchmark::State& stan) {
  TOpcje& o = Rysunek().Opcje;
  const TOpcje stare = o;
  o.Uklad = 7;
  o.SkalaSekcji = static_cast<std::int32_t>(stan.range(0));
  o.SekcjeWidoczne = o.GodlaWidoczne = o.KrzyzeWidoczne = 1;
  Powtarzaj(stan, Dopasowany());
  o = stare;
}

// The sheet grid alone (lines, crosses, emblems) over the fitted view.
void TylkoSekcje(benchmark::State& stan) {
  TOpcje& o = Rysunek().Opcje;
  const TOpcje stare = o;
  o.Uklad = 7;
  o.SkalaSekcji = static_cast<std::int32_t>(stan.range(0));
  o.SekcjeWidoczne = o.GodlaWidoczne = o.KrzyzeWidoczne = 1;
  const TWidok v = Dopasowany();
  QImage obraz(v.W, v.H, QImage::Format_RGB32);
  obraz.fill(0xFFFFFFFFu);
  TMalarz m(Rysunek(), v, obraz);
  for (auto _ : stan) m.RysujSekcje();
  o = stare;
}

BENCHMARK(Calosc)->Name("Przerysuj/Calosc")->Unit(benchmark::kMillisecond);
BENCHMARK(Setna)->Name("Przerysuj/Setna")->Unit(benchmark::kMillisecond);
BENCHMARK(Sekcje)->Name("Przerysuj/Sekcje")->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(TylkoSekcje)->Name("RysujSekcje")->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}

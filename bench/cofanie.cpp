// The undo journal on a 1,000,000-element drawing: recording, undoing and
// redoing a fence delete of about half of it, and one-element steps. The
// journal's own memory for the big step is reported per deleted element.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>

#include "edit/modyfikacja.h"
#include "model/dokument.h"
#include "model/dziennik.h"

namespace {

using namespace planora;

constexpr int kElementy = 1000000;
constexpr WorldCoord kBok = 100000000;  // 10 km

std::unique_ptr<TDokument> Rysunek() {
  auto r = std::make_unique<TDokument>();
  std::mt19937_64 los(3);
  std::uniform_int_distribution<WorldCoord> poz(0, kBok), dl(-300000, 300000);
  for (int i = 0; i < kElementy; ++i) {
    const WorldCoord x = poz(los), y = poz(los);
    const auto w = static_cast<std::uint16_t>(1 + i % 3);
    if (i % 4 == 3)
      r->NowyOkrag(w, x, y, 1000 + (dl(los) & 0xFFFF));
    else
      r->NowaLinia(w, x, y, x + dl(los), y + dl(los));
  }
  std::vector<TElement*> z;
  r->ZapytajIndeks(r->Linie, {0, 0, 1, 1}, z);  // the index exists, as in the editor after a click
  r->Dziennik().Wlacz(true);
  return r;
}

double Sekundy(std::chrono::steady_clock::time_point od) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
}

// One iteration: the step recorded, undone and redone, each timed apart.
void BM_UsunZawartoscOgrodzenia(benchmark::State& stan) {
  auto d = Rysunek();
  double nagranie = 0, cofniecie = 0, ponowienie = 0;
  std::size_t usuniete = 0, bajty = 0;
  for (auto _ : stan) {
    UstawOgrodzenieProst(*d, 0, 0, kBok / 2, kBok);
    auto t = std::chrono::steady_clock::now();
    {
      TKrok krok(*d, "Usuń zawartość ogrodzenia");
      usuniete = UsunZawartoscOgrodzenia(*d, TOpcjeEdycji{});
    }
    nagranie += Sekundy(t);
    bajty = d->Dziennik().Bajty();
    t = std::chrono::steady_clock::now();
    d->Dziennik().Cofnij();
    cofniecie += Sekundy(t);
    t = std::chrono::steady_clock::now();
    d->Dziennik().Ponow();
    ponowienie += Sekundy(t);
    d->Dziennik().Cofnij();  // the next iteration deletes them again
    d->Dziennik().Wyczysc();
  }
  const double n = static_cast<double>(stan.iterations());
  stan.counters["usuniete"] = static_cast<double>(usuniete);
  stan.counters["nagranie_s"] = nagranie / n;
  stan.counters["cofniecie_s"] = cofniecie / n;
  stan.counters["ponowienie_s"] = ponowienie / n;
  stan.counters["bajty_na_element"] = static_cast<double>(bajty) / static_cast<double>(usuniete);
}
BENCHMARK(BM_UsunZawartoscOgrodzenia)->Unit(benchmark::kMillisecond)->Iterations(3);

// A one-element step (a line drawn), its undo and its redo: three operations
// per iteration.
void BM_KrokJednegoElementu(benchmark::State& stan) {
  auto d = Rysunek();
  for (auto _ : stan) {
    {
      TKrok krok(*d, "Linia");
      d->NowaLinia(1, 5000000, 5000000, 5100000, 5100000);
    }
    d->Dziennik().Cofnij();
    d->Dziennik().Ponow();
  }
}
BENCHMARK(BM_KrokJednegoElementu)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

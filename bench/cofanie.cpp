// The undo journal on a 1,000,000-element drawing: recording, undoing and
// redoing a fence delete of about half of it, and one-element steps. The
// journal's own memory for the big step is reported per deleted element.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <random>

#include "edit/modyfikacja.h"
#include "edit/ogrodzenie.h"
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

// Processor time of this process: on a shared machine wall time says little.
double Procesor() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One iteration: the step recorded, undone and redone, each timed apart in
// processor seconds.
void BM_UsunZawartoscOgrodzenia(benchmark::State& stan) {
  auto d = Rysunek();
  double wybor = 0, nagranie = 0, cofniecie = 0, ponowienie = 0;
  std::size_t usuniete = 0, bajty = 0;
  for (auto _ : stan) {
    UstawOgrodzenieProst(*d, 0, 0, kBok / 2, kBok);
    // The fence selection alone, which the delete runs first.
    double t = Procesor();
    TListaElementow zbior;
    ElementyOgrodzenia(*d, *d->Ogrodzenie, 0, false, zbior);
    wybor += Procesor() - t;
    t = Procesor();
    {
      TKrok krok(*d, "Usuń zawartość ogrodzenia");
      usuniete = UsunZawartoscOgrodzenia(*d, TOpcjeEdycji{});
    }
    nagranie += Procesor() - t;
    bajty = d->Dziennik().Bajty();
    t = Procesor();
    d->Dziennik().Cofnij();
    cofniecie += Procesor() - t;
    t = Procesor();
    d->Dziennik().Ponow();
    ponowienie += Procesor() - t;
    d->Dziennik().Cofnij();  // the next iteration deletes them again
    d->Dziennik().Wyczysc();
  }
  const double n = static_cast<double>(stan.iterations());
  stan.counters["usuniete"] = static_cast<double>(usuniete);
  stan.counters["wybor_s"] = wybor / n;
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

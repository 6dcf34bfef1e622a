// The spatial index against a plain walk of the lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "model/dokument.h"
#include "model/pliki_wsparcie.h"
#include "support/odcisk.h"

namespace planora {
namespace {

// Sets the element count from which a document builds its index, for one test.
struct TProg {
  explicit TProg(std::size_t n) { TDokument::ProgIndeksu = n; }
  ~TProg() { TDokument::ProgIndeksu = 20000; }
};

bool Spotyka(const TElement* e, const TProstokat& b) {
  return e->XMin <= b.XMax && e->XMax >= b.XMin && e->YMin <= b.YMax && e->YMax >= b.YMin;
}

// Elements of every size, from a few units to most of the range, many far
// from the origin on both sides, on several layers, linked in mixed order.
void Wypelnij(TDokument& d, std::mt19937_64& los, int n) {
  std::uniform_int_distribution<int> rodzaj(0, 4), warstwa(1, 5), wykladnik(2, 58);
  std::uniform_int_distribution<WorldCoord> pozycja(-2000000000, 2000000000);
  for (int i = 0; i < n; ++i) {
    const std::int64_t rozmiar = std::int64_t{1} << wykladnik(los);
    const WorldCoord x = i % 50 == 0 ? -rozmiar : pozycja(los), y = i % 70 == 0 ? rozmiar / 3 : pozycja(los);
    const int w = warstwa(los);
    switch (rodzaj(los)) {
      case 0: d.DodajElement(test::Linia(w, rePolilinia, {{x, y}, {x + rozmiar % 100000, y - rozmiar % 70000}})); break;
      case 1: d.DodajElement(test::Punkt(w, x, y, "7")); break;
      case 2: d.DodajElement(test::Okrag(w, x, y, std::min<std::int64_t>(rozmiar, std::int64_t{1} << 59))); break;
      case 3: d.DodajElement(test::Linia(w, reLinia, {{x, y}})); break;  // one vertex: always returned
      default: d.DodajElement(test::Tekst(w, x, y, "T")); break;
    }
  }
}

TEST(Indeks, ZapytaniaJakPrzegladListPrzyZmianach) {
  TProg prog(0);
  std::mt19937_64 los(7);
  TDokument d;
  Wypelnij(d, los, 4000);
  std::uniform_int_distribution<WorldCoord> srodek(-2100000000, 2100000000);
  std::uniform_int_distribution<int> wykladnik(0, 62);
  auto sprawdz = [&](int runda) {
    for (int i = 0; i < 150; ++i) {
      const WorldCoord cx = srodek(los), cy = srodek(los);
      const std::int64_t r = (std::int64_t{1} << wykladnik(los)) / 2;
      const TProstokat box{std::max(cx - r, -(std::int64_t{1} << 61)), std::max(cy - r, -(std::int64_t{1} << 61)),
                           std::min(cx + r, std::int64_t{1} << 61), std::min(cy + r, std::int64_t{1} << 61)};
      for (const TLista* l : {&d.Linie, &d.Punkty, &d.Teksty, &d.Okregi}) {
        std::vector<TElement*> zIndeksu, oczekiwane;
        ASSERT_TRUE(d.ZapytajIndeks(*l, box, zIndeksu));
        for (TElement* e = l->Pierwszy; e; e = e->Nast) {
          const bool jeden = JestLiniowy(e->Typ) && !static_cast<TLinia*>(e)->Wierzcholki->Nast;
          if (jeden || Spotyka(e, box)) oczekiwane.push_back(e);
        }
        ASSERT_EQ(zIndeksu, oczekiwane) << "round " << runda << " box " << i;
      }
    }
  };
  sprawdz(0);
  // Removals, moves and new elements keep it current.
  std::vector<TElement*> wszystkie;
  for (TElement* e = d.Okregi.Pierwszy; e; e = e->Nast) wszystkie.push_back(e);
  for (TElement* e = d.Punkty.Pierwszy; e; e = e->Nast) wszystkie.push_back(e);
  std::shuffle(wszystkie.begin(), wszystkie.end(), los);
  for (std::size_t i = 0; i < wszystkie.size() / 2; ++i) {
    TElement* e = wszystkie[i];
    if (i % 2) {
      d.UsunElement(e);
      continue;
    }
    d.PrzedZmiana(e);
    auto* o = static_cast<TOkrag*>(e);
    if (e->Typ == reOkrag) o->X = srodek(los), o->R = std::int64_t{1} << wykladnik(los) % 50;
    else static_cast<TPunkt*>(e)->Y = srodek(los);
    UstalZakres(e);
    d.PoZmianie(e);
  }
  Wypelnij(d, los, 1000);
  sprawdz(1);
}

// List numbers and chain keys of a lazily built index follow every kind list
// and every layer chain, however the kinds and layers were interleaved when
// linked and whatever moved to another layer; the index keeps them so through
// moves, removals, new elements and a layer deleted.
TEST(Indeks, NumeryRosnaWzdluzListILancuchow) {
  TProg prog(static_cast<std::size_t>(-1));
  std::mt19937_64 los(3);
  TDokument d;
  Wypelnij(d, los, 3000);
  for (int i = 0; i < 300; ++i) d.UsunElement(i % 2 ? d.Linie.Pierwszy : d.Punkty.Ostatni);
  auto przenies = [&](int ile) {
    // Elements from the middle of the lists to the end of another layer's
    // chain: the lists and the chains no longer agree on one order.
    std::uniform_int_distribution<int> warstwa(1, 5);
    int i = 0;
    for (TElement* e = d.Punkty.Pierwszy; e && i < ile; e = e->Nast, ++i) d.PrzeniesNaWarstwe(e, warstwa(los));
    for (TElement* e = d.Linie.Ostatni; e && i < 2 * ile; e = e->Poprz, ++i) d.PrzeniesNaWarstwe(e, warstwa(los));
  };
  przenies(200);
  TDokument::ProgIndeksu = 0;
  EXPECT_EQ(test::SprawdzIndeks(d), "");
  // Elements linked afterwards come after all of them in their chain.
  d.DodajElement(test::Okrag(2, 0, 0, 5));
  std::vector<TKandydatIndeksu> wynik;
  ASSERT_TRUE(d.ZapytajIndeks(TProstokat{-1, -1, 1, 1}, false, wynik));
  EXPECT_TRUE(std::any_of(wynik.begin(), wynik.end(), [&](const auto& k) { return k.E == d.Okregi.Ostatni; }));
  EXPECT_EQ(test::SprawdzIndeks(d), "");
  przenies(300);
  Wypelnij(d, los, 500);
  EXPECT_EQ(test::SprawdzIndeks(d), "");
  // Deleting a layer renumbers those after it: the index follows.
  d.UsunWarstwe(2);
  EXPECT_EQ(test::SprawdzIndeks(d), "");
}

}  // namespace
}  // namespace planora

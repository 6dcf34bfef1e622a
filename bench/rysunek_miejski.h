// The town-sized drawing of the view and process benchmarks: n x 1,000,000
// two-vertex lines on layers 1-8 and n x 200,000 numbered points on layer 3,
// spread uniformly over 8 km x 5 km in the 2000 zone 6. The same seed gives
// the same drawing in every program.
#pragma once
#include <memory>
#include <random>
#include <string>

#include "model/dokument.h"

namespace planora::bench {

constexpr int kLinie = 1000000;
constexpr int kPunkty = 200000;
constexpr WorldCoord kX0 = 55000000000LL, kY0 = 65000000000LL;  // 2000 zone 6
constexpr WorldCoord kWys = 50000000, kSzer = 80000000;          // 5 km x 8 km

inline std::unique_ptr<TDokument> RysunekMiejski(int n = 1) {
  auto dok = std::make_unique<TDokument>();
  std::mt19937_64 los(12345);
  std::uniform_int_distribution<WorldCoord> px(0, kWys), py(0, kSzer), dl(-200000, 200000);
  for (int i = 0; i < n * kLinie; ++i) {
    auto* l = new TLinia(reLinia);
    l->Warstwa = static_cast<std::uint16_t>(1 + i % 8);
    const WorldCoord x = kX0 + px(los), y = kY0 + py(los);
    DodajWierzcholek(l, x, y);
    DodajWierzcholek(l, x + dl(los), y + dl(los));
    UstalZakres(l);
    dok->DodajElement(l);
  }
  const std::int64_t szer = SzerokoscTekstu(std::string("100000"), std::string("Courier New"), 15000);
  for (int i = 0; i < n * kPunkty; ++i) {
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
  dok->Zmieniony = false;
  return dok;
}

}  // namespace planora::bench

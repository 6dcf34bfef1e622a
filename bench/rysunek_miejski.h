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

// A two-vertex line from (x, y) to a point offset by two draws of dl.
template <typename R>
TLinia* LiniaMiejska(std::uint16_t warstwa, WorldCoord x, WorldCoord y, R& dl, std::mt19937_64& los) {
  auto* l = new TLinia(reLinia);
  l->Warstwa = warstwa;
  DodajWierzcholek(l, x, y);
  DodajWierzcholek(l, x + dl(los), y + dl(los));
  UstalZakres(l);
  return l;
}

// The label width of a six-digit point number in Courier New 1.5 m high.
inline std::int64_t SzerokoscNumeru() {
  return SzerokoscTekstu(std::string("100000"), std::string("Courier New"), 15000);
}

// Point number 100000 + i with its label (width: SzerokoscNumeru()).
inline TPunkt* PunktMiejski(int i, std::uint16_t warstwa, WorldCoord x, WorldCoord y, std::int64_t szerokosc) {
  auto* p = new TPunkt;
  p->Warstwa = warstwa;
  p->Numer = std::to_string(100000 + i);
  p->Czcionka = "Courier New";
  p->X = x;
  p->Y = y;
  p->Wielkosc = 3000;
  p->OpisX = x + 5000;
  p->OpisY = y + 5000;
  p->OpisWysokosc = 15000;
  p->OpisSzerokosc = szerokosc;
  UstalZakres(p);
  return p;
}

inline std::unique_ptr<TDokument> RysunekMiejski(int n = 1) {
  auto dok = std::make_unique<TDokument>();
  std::mt19937_64 los(12345);
  std::uniform_int_distribution<WorldCoord> px(0, kWys), py(0, kSzer), dl(-200000, 200000);
  for (int i = 0; i < n * kLinie; ++i) {
    const WorldCoord x = kX0 + px(los), y = kY0 + py(los);
    dok->DodajElement(LiniaMiejska(static_cast<std::uint16_t>(1 + i % 8), x, y, dl, los));
  }
  const std::int64_t szer = SzerokoscNumeru();
  for (int i = 0; i < n * kPunkty; ++i) {
    const WorldCoord x = kX0 + px(los);
    dok->DodajElement(PunktMiejski(i, 3, x, kY0 + py(los), szer));
  }
  dok->Opcje.PunktyKluczowe = 0;
  dok->Zmieniony = false;
  return dok;
}

}  // namespace planora::bench

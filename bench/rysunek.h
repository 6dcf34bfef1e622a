// A mixed drawing of random elements for the benchmarks: 40% points, 30%
// linear, 15% texts, 9% circles, 3% arcs, 3% symbols of three children, on
// layers 1 to 16, spread over a square of 1 km.
#pragma once
#include <string>

#include "model/dokument.h"

namespace planora::bench {

// Linear congruential generator with a fixed seed, so every run draws the same sequence; the state
// wraps modulo 2^64, and Nast keeps the high bits (s >> 33) reduced modulo zakres, giving a value
// from 0 to zakres - 1, so zakres must be positive.
struct TLosowe {
  std::uint64_t s = 0x9E3779B97F4A7C15ULL;
  std::int64_t Nast(std::int64_t zakres) {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::int64_t>((s >> 33) % static_cast<std::uint64_t>(zakres));
  }
};

// Builds one newly allocated element of kind rodzaj (0 to 4, anything else a symbol) at x from
// 55,000,000 to 64,999,999 and y from 74,000,000 to 83,999,999; each case sets its geometry before
// UstalZakres, then hands the element to the caller.
inline TElement* Losowy(TLosowe& l, int rodzaj, int warstwa) {
  const WorldCoord x = 55000000 + l.Nast(10000000), y = 74000000 + l.Nast(10000000);
  switch (rodzaj) {
    case 0: {
      auto* p = new TPunkt;
      p->Numer = std::to_string(l.Nast(100000));
      p->Czcionka = l.Nast(2) ? "Arial" : "Courier New";
      p->X = x; p->Y = y; p->Wielkosc = 1500;
      p->OpisX = x + 2000; p->OpisY = y + 2000; p->OpisWysokosc = 2500; p->OpisSzerokosc = 6000;
      p->Warstwa = static_cast<std::uint16_t>(warstwa);
      UstalZakres(p);
      return p;
    }
    case 1: {
      auto* e = new TLinia(static_cast<std::uint16_t>(1 + l.Nast(4)));
      e->Warstwa = static_cast<std::uint16_t>(warstwa);
      const int n = 2 + static_cast<int>(l.Nast(4));
      for (int i = 0; i < n; ++i) DodajWierzcholek(e, x + l.Nast(50000), y + l.Nast(50000));
      UstalZakres(e);
      return e;
    }
    case 2: {
      auto* t = new TTekst;
      t->Warstwa = static_cast<std::uint16_t>(warstwa);
      t->UstawTekst("Dz. " + std::to_string(l.Nast(1000)) + "/" + std::to_string(l.Nast(100)));
      t->Czcionka = "Times New Roman";
      t->X = x; t->Y = y; t->Wysokosc = 3000; t->Szerokosc = 15000;
      UstalZakres(t);
      return t;
    }
    case 3: {
      auto* o = new TOkrag(reOkrag);
      o->Warstwa = static_cast<std::uint16_t>(warstwa);
      o->X = x; o->Y = y; o->R = 100 + l.Nast(10000); o->R2 = o->R;
      UstalZakres(o);
      return o;
    }
    case 4: {
      auto* a = new TLuk;
      a->Warstwa = static_cast<std::uint16_t>(warstwa);
      a->X = x; a->Y = y; a->R = 100 + l.Nast(10000);
      // Start and end angles are drawn independently from 0 to 6.282, so the end may come before
      // the start.
      a->KatPoczatkowy = 0.001L * static_cast<long double>(l.Nast(6283));
      a->KatKoncowy = 0.001L * static_cast<long double>(l.Nast(6283));
      UstalZakres(a);
      return a;
    }
    default: {
      auto* s = new TSymbol;
      s->Warstwa = static_cast<std::uint16_t>(warstwa);
      s->Nazwa = "Drzewo";
      s->X = x; s->Y = y;
      // The children reuse the same generator and layer, each at its own position: kind 3 for the
      // first two and kind 2 for the third.
      for (int k = 0; k < 3; ++k) DodajDoSymbolu(s, Losowy(l, k == 2 ? 2 : 3, warstwa));
      UstalZakres(s);
      return s;
    }
  }
}

// Maps i from 0 to 99 onto the kinds in the shares of the header: for example 95 falls in 94 to 96
// and gives kind 4.
inline int Rodzaj(int i) {
  const int r = i % 100;
  if (r < 40) return 0;
  if (r < 70) return 1;
  if (r < 85) return 2;
  if (r < 94) return 3;
  if (r < 97) return 4;
  return 5;
}

// Appends n elements, the same ones for the same n.
inline void WypelnijLosowo(TDokument& dok, std::int64_t n) {
  // A fresh generator on each call gives the same elements for the same n, with layers cycling 1
  // to 16.
  TLosowe l;
  for (std::int64_t i = 0; i < n; ++i)
    dok.DodajElement(Losowy(l, Rodzaj(static_cast<int>(i % 100)), 1 + static_cast<int>(i % 16)));
}

}  // namespace planora::bench

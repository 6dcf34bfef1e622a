// Small drawings built in code for the file tests, the fuzz seeds and the benchmark.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/dokument.h"

namespace planora::test {

// Builds a point on the heap with fixed style values and its label 2000 units up and right of it.
// The callers here hand each built element to DodajElement, DodajDoWzorca, DodajDoSymbolu or
// Symbol.
inline TPunkt* Punkt(int warstwa, WorldCoord x, WorldCoord y, const std::string& numer,
                     const std::string& czcionka = "Arial") {
  auto* p = new TPunkt;
  p->Warstwa = static_cast<std::uint16_t>(warstwa);
  p->Kolor = 0x0000FF;
  p->Numer = numer;
  p->Czcionka = czcionka;
  p->AtrybutCzcionki = 2;
  p->Justowanie = 5;
  p->X = x; p->Y = y;
  p->Wielkosc = 1500;
  p->OpisX = x + 2000; p->OpisY = y + 2000;
  p->Wspolczynnik = 7;
  p->OpisWysokosc = 2500;
  p->OpisSzerokosc = 6000;
  UstalZakres(p);
  return p;
}

inline TLinia* Linia(int warstwa, std::uint16_t typ, std::vector<std::pair<WorldCoord, WorldCoord>> w) {
  auto* l = new TLinia(typ);
  l->Warstwa = static_cast<std::uint16_t>(warstwa);
  // Colour taken from the layer, which the reference tests rely on to check resolution.
  l->Kolor = KolorJakWarstwa;
  l->TypLinii = 0;
  l->Grubosc = 3;
  // Vertices are added in the order given; WypelnijRysunek repeats the first point for its
  // polygon.
  for (auto [x, y] : w) DodajWierzcholek(l, x, y);
  UstalZakres(l);
  return l;
}

inline TTekst* Tekst(int warstwa, WorldCoord x, WorldCoord y, const std::string& t,
                     const std::string& czcionka = "Times New Roman") {
  auto* e = new TTekst;
  e->Warstwa = static_cast<std::uint16_t>(warstwa);
  e->Kolor = 0x00FF00;
  e->UstawTekst(t);
  e->Czcionka = czcionka;
  e->AtrybutCzcionki = 1;
  e->Justowanie = 7;
  e->X = x; e->Y = y;
  e->Wysokosc = 3000; e->Szerokosc = 9000; e->Kat = -12345;
  UstalZakres(e);
  return e;
}

inline TOkrag* Okrag(int warstwa, WorldCoord x, WorldCoord y, std::int64_t r) {
  auto* o = new TOkrag(reOkrag);
  o->Warstwa = static_cast<std::uint16_t>(warstwa);
  o->Kolor = KolorJakWarstwa;
  // R2, Rezerwa, type and thickness get distinct nonzero values, so a round trip that drops or
  // swaps one of them shows.
  o->X = x; o->Y = y; o->R = r; o->R2 = r + 1; o->Rezerwa = -5;
  o->TypLinii = 4; o->Grubosc = 2;
  UstalZakres(o);
  return o;
}

inline TLuk* Luk(int warstwa, WorldCoord x, WorldCoord y, std::int64_t r, double a, double b) {
  auto* l = new TLuk;
  l->Warstwa = static_cast<std::uint16_t>(warstwa);
  l->Kolor = 0x123456;
  l->X = x; l->Y = y; l->R = r;
  l->KatPoczatkowy = a; l->KatKoncowy = b;
  l->TypLinii = 2; l->Grubosc = 1;
  UstalZakres(l);
  return l;
}

inline TSymbol* Symbol(int warstwa, WorldCoord x, WorldCoord y, const std::string& nazwa,
                       std::vector<TElement*> dzieci) {
  auto* s = new TSymbol;
  s->Warstwa = static_cast<std::uint16_t>(warstwa);
  s->Kolor = KolorJakWarstwa;
  s->Nazwa = nazwa;
  s->X = x; s->Y = y; s->Rezerwa = 9;
  // Children are added in the given order before the symbol's extent is set.
  for (TElement* d : dzieci) DodajDoSymbolu(s, d);
  UstalZakres(s);
  return s;
}

// A drawing with every stored kind except arcs, a user layer, symbols with a
// nested symbol, fonts in several places and a selected element.
inline void WypelnijRysunek(TDokument& d) {
  const int w = d.DodajWarstwe("Granice \xB9\xE6", "Opis warstwy");  // "ąć" in Windows-1250
  d.TWar[static_cast<std::size_t>(w)].Kolor = 0xABCDEF;
  d.TWar[static_cast<std::size_t>(w)].TypLinii = 3;
  d.DodajElement(Punkt(1, 5000000, 6000000, "12-34"));
  // The Y value is 2^53 + 1, which a double cannot hold exactly, so any pass through floating
  // point would change it.
  d.DodajElement(Punkt(w, -5000000, 9007199254740993LL, "\x8C\x9C", "Courier New"));
  d.DodajElement(Linia(1, reLinia, {{0, 0}, {10000, 20000}}));
  auto* l = Linia(w, reWielokat, {{1, 2}, {3, 4}, {5, -6}, {1, 2}});
  // The one selected element.
  l->Zaznaczony = 1;
  d.DodajElement(l);
  d.DodajElement(Tekst(1, 100, 200, "Dzia\xB3ka 12/3"));
  d.DodajElement(Okrag(w, 777, 888, 999));
  TSymbol* wew = Symbol(2, 0, 0, "wew", {Punkt(2, 1, 1, "w", "Symbol"), Okrag(3, 0, 0, 50)});
  d.DodajElement(Symbol(1, 40000, 50000, "Drzewo",
                        {Linia(1, rePolilinia, {{40000, 50000}, {41000, 51000}}), Tekst(0, 1, 2, "pominiety", "Ukryta"),
                         Tekst(1, 40000, 50000, "T", "Wingdings"), wew}));
  // A grid step and reserve bytes set away from their defaults, so the options block is checked
  // with non-default content.
  d.Opcje.SiatkaDX = 123456789012345LL;
  d.Opcje.Rezerwa2 = {1, 2, 3, 4};
}

}  // namespace planora::test

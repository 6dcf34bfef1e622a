// Builders of small drawings for the editing tests.
#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "model/dokument.h"

namespace planora::test {

// Adds the vertices in the order given and computes the extent after the last one so that it
// covers them all, then links the line into d. typ is rePolilinia unless given; cofanie_test also
// passes reWielokat.
inline TLinia* Polilinia(TDokument& d, int warstwa, std::initializer_list<std::pair<WorldCoord, WorldCoord>> w,
                         std::uint16_t typ = rePolilinia) {
  auto* l = new TLinia(typ);
  l->Warstwa = static_cast<std::uint16_t>(warstwa);
  for (auto [x, y] : w) DodajWierzcholek(l, x, y);
  UstalZakres(l);
  d.DodajElement(l);
  return l;
}

// The point is not linked. Its label width is estimated as 6000 units per character of the number
// (for example "12a" gives 18000), not measured with the font. The width is set before UstalZakres
// so that the label box is part of the extent.
inline TPunkt* NowyPunktTestowy(int warstwa, WorldCoord x, WorldCoord y, const std::string& numer = "1",
                                std::int64_t wielkosc = 2000) {
  auto* p = new TPunkt;
  p->Warstwa = static_cast<std::uint16_t>(warstwa);
  p->Numer = numer;
  p->Czcionka = "Courier New";
  p->X = x;
  p->Y = y;
  p->Wielkosc = wielkosc;
  p->OpisX = x + 2000;
  p->OpisY = y + 2000;
  p->OpisWysokosc = 10000;
  p->OpisSzerokosc = 6000 * static_cast<std::int64_t>(numer.size());
  UstalZakres(p);
  return p;
}

// Same as NowyPunktTestowy, then linked into d.
inline TPunkt* Punkt(TDokument& d, int warstwa, WorldCoord x, WorldCoord y, const std::string& numer = "1",
                     std::int64_t wielkosc = 2000) {
  TPunkt* p = NowyPunktTestowy(warstwa, x, y, numer, wielkosc);
  d.DodajElement(p);
  return p;
}

inline TOkrag* Okrag(TDokument& d, int warstwa, WorldCoord x, WorldCoord y, std::int64_t r) {
  return d.NowyOkrag(warstwa, x, y, r);
}

inline TTekst* Tekst(TDokument& d, int warstwa, WorldCoord x, WorldCoord y, std::int64_t h, std::int64_t w) {
  // The content is always "abc". The width is taken as given and not measured, so it need not
  // match the content.
  auto* t = new TTekst;
  t->Warstwa = static_cast<std::uint16_t>(warstwa);
  t->UstawTekst("abc");
  t->Czcionka = "Courier New";
  t->X = x;
  t->Y = y;
  t->Wysokosc = h;
  t->Szerokosc = w;
  UstalZakres(t);
  d.DodajElement(t);
  return t;
}

inline TLuk* Luk(TDokument& d, int warstwa, WorldCoord x, WorldCoord y, std::int64_t r, long double pocz,
                 long double kon) {
  // The start and end angles are stored as given; nothing here normalises them.
  auto* l = new TLuk;
  l->Warstwa = static_cast<std::uint16_t>(warstwa);
  l->X = x;
  l->Y = y;
  l->R = r;
  l->KatPoczatkowy = pocz;
  l->KatKoncowy = kon;
  UstalZakres(l);
  d.DodajElement(l);
  return l;
}

// A symbol with the given (unlinked) children.
inline TSymbol* Symbol(TDokument& d, int warstwa, std::initializer_list<TElement*> dzieci) {
  auto* s = new TSymbol;
  s->Warstwa = static_cast<std::uint16_t>(warstwa);
  s->Nazwa = "S";
  for (TElement* e : dzieci) DodajDoSymbolu(s, e);
  UstalZakres(s);
  d.DodajElement(s);
  return s;
}

// Never linked into a document and always on layer 1, for use as a symbol child through
// DodajDoSymbolu.
inline TLinia* LiniaLuzem(std::initializer_list<std::pair<WorldCoord, WorldCoord>> w) {
  auto* l = new TLinia(rePolilinia);
  l->Warstwa = 1;
  for (auto [x, y] : w) DodajWierzcholek(l, x, y);
  UstalZakres(l);
  return l;
}

}  // namespace planora::test

// Spatial index of the document's elements: a loose grid of several levels
// (cell sides 2^k world units), one element in one cell of the level whose
// cell side is at least the element's size. It answers "which elements of
// this kind list may meet this box" and returns them in list order (every
// element carries the number of its linking, and lists only ever append).
// TDokument builds it on the first query of a large drawing and keeps it
// current in DodajElement, UsunElement and PoZmianie.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/elementy.h"

namespace planora {

class TIndeksPrzestrzenny {
 public:
  // Kind lists in the index: linear, points, texts, circles, arcs, symbols.
  static constexpr int LiczbaList = 6;
  static int ListaTypu(std::uint16_t typ);

  void Dodaj(TElement* e);
  void Usun(TElement* e);
  // The element's extent changed.
  void Zmien(TElement* e);
  void Wyczysc();

  // Elements of list `lista` whose extent meets the closed box, in linking
  // order; elements that a box can never describe (linear with fewer than two
  // vertices, symbols without drawable children) are always returned.
  void Zapytaj(int lista, const TProstokat& box, std::vector<TElement*>& wynik) const;

  std::size_t Rozmiar() const { return wpisy_.size(); }

 private:
  struct TWpis {
    std::uint64_t Numer;
    std::int32_t Poziom;  // -1: the always-returned bucket
    std::uint64_t Klucz;
  };
  struct TKomorka {
    std::vector<TElement*> Elementy;
  };
  using TPoziom = std::unordered_map<std::uint64_t, TKomorka>;

  void Wstaw(TElement* e, std::uint64_t numer);
  void Wyjmij(TElement* e, const TWpis& w);

  std::unordered_map<const TElement*, TWpis> wpisy_;
  std::vector<TPoziom> poziomy_[LiczbaList];
  std::vector<TElement*> zawsze_[LiczbaList];
  std::uint64_t licznik_ = 0;
};

}  // namespace planora

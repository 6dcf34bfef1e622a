// Spatial index of the document's elements: a loose grid of several levels
// (cell sides 2^k world units), one element in one cell of the level whose
// cell side is at least the element's size. Cells are kept in blocks of 8 x 8,
// each block one array of its elements with their cells: a box that covers
// many cells reads a few arrays front to back instead of looking every cell
// up, and the elements of cells lying wholly inside it need not be read at
// all. It answers "which elements of this kind list may meet this box" and
// returns them in list order (every element carries the number of its
// linking, and lists only ever append). TDokument builds it on the first
// query of a large drawing and keeps it current in DodajElement, UsunElement
// and PoZmianie.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/elementy.h"

namespace planora {

// An element a query found: its linking number and the layer it was indexed on
// (an element changes layer only by being linked again).
struct TKandydatIndeksu {
  std::uint64_t Numer;
  TElement* E;
  std::uint16_t Warstwa;
};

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
  // Room for n elements (before a bulk build).
  void Rezerwuj(std::size_t n) { wpisy_.reserve(n); }

  // Elements of list `lista` whose extent meets the closed box, in linking
  // order; elements that a box can never describe (linear with fewer than two
  // vertices, symbols without drawable children) are always returned.
  void Zapytaj(int lista, const TProstokat& box, std::vector<TElement*>& wynik) const;
  // The same for the union of several boxes (each element once).
  void Zapytaj(int lista, const std::vector<TProstokat>& boxy, std::vector<TElement*>& wynik) const;
  // Every indexed element of every list whose extent meets the closed box
  // (the always-returned ones included), in no order.
  void ZapytajNumery(const TProstokat& box, std::vector<TKandydatIndeksu>& wynik) const;

  // A box holding every extent ever indexed (it does not shrink on removal).
  const TProstokat& Zasieg() const { return zasieg_; }

  std::size_t Rozmiar() const { return wpisy_.size(); }

 private:
  struct TWpis {
    std::uint64_t Numer;
    std::int32_t Poziom;  // -1: the always-returned bucket
    std::uint32_t Pozycja;  // in its block's (or the bucket's) array
    std::int64_t BX, BY;    // block
  };
  // An element in a block: its linking number shifted left by 6 bits with
  // its cell within the block (row * 8 + column) below.
  struct TWpisBloku {
    TElement* E;
    std::uint64_t NumerKomorka;
    std::uint16_t Warstwa;
  };
  struct TBlok {
    std::int64_t BX = 0, BY = 0;
    std::vector<TWpisBloku> Elementy;
  };
  struct TKluczBloku {
    std::int64_t BX, BY;
    bool operator==(const TKluczBloku&) const = default;
  };
  struct THaszBloku {
    std::size_t operator()(const TKluczBloku& k) const {
      return static_cast<std::size_t>(static_cast<std::uint64_t>(k.BX) * 0x9E3779B97F4A7C15ull ^
                                      static_cast<std::uint64_t>(k.BY));
    }
  };
  using TPoziom = std::unordered_map<TKluczBloku, TBlok, THaszBloku>;

  void Wstaw(TElement* e, std::uint64_t numer);
  void Wyjmij(TElement* e, const TWpis& w);
  // Elements of one list meeting the box.
  void Zbierz(int lista, const TProstokat& box, std::vector<TKandydatIndeksu>& z) const;

  std::unordered_map<const TElement*, TWpis> wpisy_;
  std::vector<TPoziom> poziomy_[LiczbaList];
  std::vector<TWpisBloku> zawsze_[LiczbaList];  // NumerKomorka holds the number alone
  std::uint64_t licznik_ = 0;
  TProstokat zasieg_{0, 0, 0, 0};
  bool pusty_ = true;
};

}  // namespace planora

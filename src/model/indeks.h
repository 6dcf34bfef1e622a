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
  // Back with the linking number it had (undo puts a record back in its place).
  void Dodaj(TElement* e, std::uint64_t numer) { Wstaw(e, numer); }
  // The linking number of an indexed element.
  bool Numer(const TElement* e, std::uint64_t& numer) const {
    const auto it = wpisy_.find(e);
    if (it == wpisy_.end() || it->second.Poziom == kWyjety) return false;
    numer = it->second.Numer;
    return true;
  }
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

  // A box holding every extent ever indexed (it does not shrink on removal).
  const TProstokat& Zasieg() const { return zasieg_; }

  std::size_t Rozmiar() const { return zywe_; }

 private:
  // An entry kept for an element taken out (its node is reused when the
  // element comes back, as undo and redo do in bulk).
  static constexpr std::int32_t kWyjety = -2;
  struct TWpis {
    std::uint64_t Numer;
    std::int32_t Poziom;    // -1: the always-returned bucket
    std::uint32_t Pozycja;  // place in its cell's (or bucket's) vector
    std::int64_t CX, CY;
  };
  struct TWpisKomorki {
    TElement* E;
    std::uint64_t Numer;
  };
  struct TKomorka {
    std::int64_t CX = 0, CY = 0;
    std::vector<TWpisKomorki> Elementy;
  };
  struct TKluczKomorki {
    std::int64_t CX, CY;
    bool operator==(const TKluczKomorki&) const = default;
  };
  struct THaszKomorki {
    std::size_t operator()(const TKluczKomorki& k) const {
      return static_cast<std::size_t>(static_cast<std::uint64_t>(k.CX) * 0x9E3779B97F4A7C15ull ^
                                      static_cast<std::uint64_t>(k.CY));
    }
  };
  using TPoziom = std::unordered_map<TKluczKomorki, TKomorka, THaszKomorki>;

  void Wstaw(TElement* e, std::uint64_t numer);
  void Wyjmij(TElement* e, const TWpis& w);

  std::unordered_map<const TElement*, TWpis> wpisy_;
  std::vector<TPoziom> poziomy_[LiczbaList];
  std::vector<TWpisKomorki> zawsze_[LiczbaList];
  std::uint64_t licznik_ = 0;
  std::size_t zywe_ = 0, wyjete_ = 0;
  TProstokat zasieg_{0, 0, 0, 0};
  bool pusty_ = true;

  void Zbierz(int lista, const TProstokat& box, std::vector<std::pair<std::uint64_t, TElement*>>& z) const;
};

}  // namespace planora

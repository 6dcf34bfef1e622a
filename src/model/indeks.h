// Spatial index of the document's elements: a loose grid of several levels
// (cell sides 2^k world units), one element in one cell of the level whose
// cell side is at least the element's size. Cells are kept in blocks of 8 x 8,
// each block one array of its elements with their cells: a box that covers
// many cells reads a few arrays front to back instead of looking every cell
// up, and the elements of cells lying wholly inside it need not be read at
// all. It answers "which elements of this kind list may meet this box" in
// list order, and "which elements of any kind may meet it" with their layer
// and their place in its chain.
//
// Every element carries two numbers: its place in its kind list (the list
// number) and its place in its layer chain (the chain key); each grows along
// its list or chain. An element linked at the end of both takes the next
// number for both; one moved to the end of another layer's chain takes a new
// key; TDokument gives an element linked back in the middle (undo) the
// numbers it had, and builds the index again when they no longer fit.
// TDokument builds it on the first query of a large drawing and keeps it
// current in its linking, unlinking and change operations.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/elementy.h"

namespace planora {

// An element a query found: its chain key and the layer it is indexed on.
struct TKandydatIndeksu {
  std::uint64_t Klucz;
  TElement* E;
  std::uint16_t Warstwa;
};

class TIndeksPrzestrzenny {
 public:
  // Kind lists in the index: linear, points, texts, circles, arcs, symbols.
  static constexpr int LiczbaList = 6;
  static int ListaTypu(std::uint16_t typ);
  // Numbers and keys stay below this.
  static constexpr std::uint64_t MaksNumer = (std::uint64_t{1} << 48) - 1;

  // Linked at the end of its list and of its chain: the next number for both.
  void Dodaj(TElement* e);
  // Back with the numbers it had (undo puts a record back in its place).
  void Dodaj(TElement* e, std::uint64_t numer, std::uint64_t klucz);
  // The list number and the chain key of an indexed element.
  bool Numer(const TElement* e, std::uint64_t& numer) const;
  bool Numery(const TElement* e, std::uint64_t& numer, std::uint64_t& klucz) const;
  // An element taken out comes back to the place it left, with the list
  // number it had there. swoje: its entry is kept with that number (klucz is
  // then the chain key it had). True, and the element is back with both,
  // when no element has taken numbers other than those it had since (see
  // Przestawiono): they fit as they are. Otherwise nothing is done.
  bool Przywroc(TElement* e, std::uint64_t numer, bool& swoje, std::uint64_t& klucz);
  // An element took numbers other than those it had at that place before
  // (a new key for a move redone, numbers found anew for a record back in
  // the middle): numbers kept for elements taken out must be checked again.
  void Przestawiono() { ++przestawienia_; }
  // A number above every one given so far.
  std::uint64_t NowyNumer() { return ++licznik_; }
  // The numbers are used up: the index must be built again.
  bool Wyczerpany() const { return licznik_ >= MaksNumer; }
  void Usun(TElement* e);
  // The element's extent changed.
  void Zmien(TElement* e);
  // The element is in another layer chain (or elsewhere in its own), at the key.
  void ZmienKlucz(TElement* e, std::uint64_t klucz);
  // Layers from `od` on were renumbered by `o`.
  void PrzesunWarstwy(int od, int o);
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
  void ZapytajKlucze(const TProstokat& box, std::vector<TKandydatIndeksu>& wynik) const;

  // A box holding every extent ever indexed (it does not shrink on removal).
  const TProstokat& Zasieg() const { return zasieg_; }

  std::size_t Rozmiar() const { return zywe_; }

 private:
  // An entry kept for an element taken out (its node is reused when the
  // element comes back, as undo and redo do in bulk).
  static constexpr std::int32_t kWyjety = -2;
  struct TWpis {
    std::uint64_t Numer, Klucz;
    std::int32_t Poziom;    // -1: the always-returned bucket
    std::uint32_t Pozycja;  // in its block's (or the bucket's) array
    // The block; for an element taken out, BX holds przestawienia_ of the
    // moment it went.
    std::int64_t BX, BY;
  };
  // An element in a block: its list number shifted left by 6 bits with its
  // cell within the block (row * 8 + column) below; its chain key and layer.
  struct TWpisBloku {
    TElement* E;
    std::uint64_t NumerKomorka;
    std::uint64_t Klucz : 48;
    std::uint64_t Warstwa : 16;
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

  void Wstaw(TElement* e, std::uint64_t numer, std::uint64_t klucz);
  void Wstaw(TElement* e, std::uint64_t numer, std::uint64_t klucz, TWpis& wpis);
  void Wyjmij(TElement* e, const TWpis& w);
  // Calls wez(entry) for the block entries of one list whose element meets the box.
  template <typename F>
  void Zbierz(int lista, const TProstokat& box, F&& wez) const;

  std::unordered_map<const TElement*, TWpis> wpisy_;
  std::vector<TPoziom> poziomy_[LiczbaList];
  std::vector<TWpisBloku> zawsze_[LiczbaList];  // NumerKomorka holds the number alone
  std::uint64_t licznik_ = 0, przestawienia_ = 0;
  std::size_t zywe_ = 0, wyjete_ = 0;
  TProstokat zasieg_{0, 0, 0, 0};
  bool pusty_ = true;
};

}  // namespace planora

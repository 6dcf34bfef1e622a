/*
 * Implements the multi-level block grid of TIndeksPrzestrzenny. Wstaw picks a level from an
 * element's size, files the element in the block of its lower corner with its cell packed into the
 * low 6 bits of its number, and records where it went in wpisy_. Wyjmij undoes that by
 * swap-and-pop, so arrays lose linking order and queries sort by number instead. Elements without
 * a usable box go to the per-list zawsze_ bucket and come back from every query. Removed elements
 * keep their wpisy_ entry, marked kWyjety, until Przywroc reuses it or the purge in Usun drops it.
 */
#include "model/indeks.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace planora {
namespace {

constexpr int kBaza = 12;     // level 0 cells are 2^12 world units (about 0.4 m)
constexpr int kPoziomy = 48;  // cells up to 2^59; the top level takes anything larger
constexpr int kBlok = 3;      // blocks of 2^3 x 2^3 cells

// Example: an extent 4097 units wide gives bit_width(4096) = 13, so level 1 with 8192-unit cells;
// a 4096-wide one gives level 0, and a point-sized one gives s = 1, bit_width(0) = 0, level 0.
// Anything wider than 2^59 is clamped into the top level, where the cell no longer bounds it.
int PoziomDla(const TElement* e) {
  // Unsigned differences: a valid extent never has its maximum below its minimum.
  const std::uint64_t dx = static_cast<std::uint64_t>(e->XMax) - static_cast<std::uint64_t>(e->XMin);
  const std::uint64_t dy = static_cast<std::uint64_t>(e->YMax) - static_cast<std::uint64_t>(e->YMin);
  const std::uint64_t s = std::max<std::uint64_t>({dx, dy, 1});
  const int bity = std::bit_width(s - 1);  // 2^bity >= s
  return std::clamp(bity - kBaza, 0, kPoziomy - 1);
}

// Elements that no box describes: a mode-0 fence takes them wherever they are.
bool ZawszeZwracany(const TElement* e) {
  // A linear element with no vertex or one vertex has no segment to test.
  if (JestLiniowy(e->Typ)) {
    const auto* l = static_cast<const TLinia*>(e);
    return !(l->Wierzcholki && l->Wierzcholki->Nast);
  }
  if (e->Typ == reSymbol) {
    // Children of kinds the fence does not test count for nothing.
    for (const TElement* d = static_cast<const TSymbol*>(e)->Elementy; d; d = d->Nast) {
      // A nested symbol or linear child decides by the same rule, and a point, text or circle
      // child always gives a box; arcs are skipped, so a symbol holding only arcs, or nothing, is
      // always returned.
      if (JestLiniowy(d->Typ) || d->Typ == reSymbol) {
        if (!ZawszeZwracany(d)) return false;
      } else if (d->Typ == rePunkt || d->Typ == reTekst || JestOkregiem(d->Typ)) {
        return false;
      }
    }
    return true;
  }
  return false;
}

bool Spotyka(const TElement* e, const TProstokat& b) {
  return e->XMin <= b.XMax && e->XMax >= b.XMin && e->YMin <= b.YMax && e->YMax >= b.YMin;
}

// Bits 0..7 of the cells poczatek + i lying in [od, do_].
unsigned Zakres8(std::int64_t poczatek, std::int64_t od, std::int64_t do_) {
  // Example: poczatek 16, od 18, do_ 20 give lo 2, hi 4 and the mask 0b11100; the early return
  // keeps both shifts within 0..7.
  const std::int64_t lo = std::max<std::int64_t>(od - poczatek, 0), hi = std::min<std::int64_t>(do_ - poczatek, 7);
  if (od > poczatek + 7 || do_ < poczatek || lo > hi) return 0;
  return ((2u << hi) - 1) & ~((1u << lo) - 1);
}

// The 64 cells (row i of X, column j of Y at bit 8i + j) of the rows in wiersze and columns in kolumny.
std::uint64_t Maska(unsigned wiersze, unsigned kolumny) {
  // Example: wiersze 0b10 and kolumny 0b11 set bits 8 and 9, matching the cell bit (cx & 7) * 8 +
  // (cy & 7) that Wstaw packs.
  std::uint64_t m = 0;
  for (int i = 0; i < 8; ++i)
    if (wiersze >> i & 1) m |= static_cast<std::uint64_t>(kolumny) << (8 * i);
  return m;
}

}  // namespace

int TIndeksPrzestrzenny::ListaTypu(std::uint16_t typ) {
  switch (typ) {
    case rePunkt: return 1;
    case reTekst: return 2;
    case reOkrag: case reOkragB: return 3;
    case reLuk: return 4;
    case reSymbol: return 5;
    default: return 0;
  }
}

void TIndeksPrzestrzenny::Wstaw(TElement* e, std::uint64_t numer, std::uint64_t klucz) {
  // operator[] creates a zeroed entry for an element seen for the first time; an existing entry is
  // overwritten in place.
  Wstaw(e, numer, klucz, wpisy_[e]);
}

void TIndeksPrzestrzenny::Wstaw(TElement* e, std::uint64_t numer, std::uint64_t klucz, TWpis& wpis) {
  const int lista = ListaTypu(e->Typ);
  TWpis w{numer, klucz, -1, 0, 0, 0};
  // Bucket entries store the bare number and do not widen zasieg_, so the clipping in Zbierz never
  // concerns them.
  if (ZawszeZwracany(e)) {
    w.Pozycja = static_cast<std::uint32_t>(zawsze_[lista].size());
    zawsze_[lista].push_back({e, numer, klucz, e->Warstwa});
  } else {
    if (pusty_) {
      zasieg_ = {e->XMin, e->YMin, e->XMax, e->YMax};
      pusty_ = false;
    }
    zasieg_.XMin = std::min(zasieg_.XMin, e->XMin); zasieg_.YMin = std::min(zasieg_.YMin, e->YMin);
    zasieg_.XMax = std::max(zasieg_.XMax, e->XMax); zasieg_.YMax = std::max(zasieg_.YMax, e->YMax);
    w.Poziom = PoziomDla(e);
    const int przes = w.Poziom + kBaza;
    // The shifts floor negative coordinates, so cells stay consistent below zero: XMin -1 at level
    // 0 is cell -1 in block -1.
    const std::int64_t cx = e->XMin >> przes, cy = e->YMin >> przes;
    w.BX = cx >> kBlok;
    w.BY = cy >> kBlok;
    auto& poziomy = poziomy_[lista];
    if (static_cast<int>(poziomy.size()) <= w.Poziom) poziomy.resize(w.Poziom + 1);
    TBlok& b = poziomy[w.Poziom][TKluczBloku{w.BX, w.BY}];
    b.BX = w.BX;
    b.BY = w.BY;
    w.Pozycja = static_cast<std::uint32_t>(b.Elementy.size());
    // With numbers below MaksNumer the shift by 6 stays within 64 bits, and the low 6 bits hold
    // the X offset times 8 plus the Y offset.
    b.Elementy.push_back({e, numer << 6 | static_cast<std::uint64_t>((cx & 7) << 3 | (cy & 7)), klucz, e->Warstwa});
  }
  // Taking the largest number or key given in keeps NowyNumer above all of them.
  licznik_ = std::max({licznik_, numer, klucz});
  if (wpis.Poziom == kWyjety) --wyjete_;
  wpis = w;
  ++zywe_;
}

void TIndeksPrzestrzenny::Wyjmij(TElement* e, const TWpis& w) {
  const int lista = ListaTypu(e->Typ);
  std::vector<TWpisBloku>* v = &zawsze_[lista];
  if (w.Poziom >= 0) {
    // An emptied block stays for the elements that may come back to it.
    TPoziom& poziom = poziomy_[lista][w.Poziom];
    const auto blok = poziom.find(TKluczBloku{w.BX, w.BY});
    // A missing block, or a slot that does not hold e, means the entry is stale, and nothing is
    // removed.
    if (blok == poziom.end()) return;
    v = &blok->second.Elementy;
  }
  const std::size_t i = w.Pozycja;
  if (i >= v->size() || (*v)[i].E != e) return;
  // The last entry takes the freed place (and learns its new place).
  if (i + 1 != v->size()) {
    (*v)[i] = v->back();
    // Swap-and-pop is why an array's order is not linking order and Zapytaj sorts.
    wpisy_[(*v)[i].E].Pozycja = static_cast<std::uint32_t>(i);
  }
  v->pop_back();
}

void TIndeksPrzestrzenny::Dodaj(TElement* e) {
  const std::uint64_t n = NowyNumer();
  Wstaw(e, n, n);
}

void TIndeksPrzestrzenny::Dodaj(TElement* e, std::uint64_t numer, std::uint64_t klucz) { Wstaw(e, numer, klucz); }

bool TIndeksPrzestrzenny::Numer(const TElement* e, std::uint64_t& numer) const {
  std::uint64_t klucz;
  return Numery(e, numer, klucz);
}

bool TIndeksPrzestrzenny::Numery(const TElement* e, std::uint64_t& numer, std::uint64_t& klucz) const {
  const auto it = wpisy_.find(e);
  // A taken-out element reports no numbers, even though its entry still holds them.
  if (it == wpisy_.end() || it->second.Poziom == kWyjety) return false;
  numer = it->second.Numer;
  klucz = it->second.Klucz;
  return true;
}

bool TIndeksPrzestrzenny::Przywroc(TElement* e, std::uint64_t numer, bool& swoje, std::uint64_t& klucz) {
  swoje = false;
  const auto it = wpisy_.find(e);
  // An element never indexed or already back gives false with swoje false.
  if (it == wpisy_.end() || it->second.Poziom != kWyjety || it->second.Numer != numer) return false;
  swoje = true;
  klucz = it->second.Klucz;
  // Any Przestawiono since the removal (its count kept in BX by Usun) makes the kept numbers
  // doubtful: the caller gets the key, but the element stays out.
  if (static_cast<std::uint64_t>(it->second.BX) != przestawienia_) return false;
  Wstaw(e, numer, klucz, it->second);
  return true;
}

void TIndeksPrzestrzenny::Usun(TElement* e) {
  auto it = wpisy_.find(e);
  if (it == wpisy_.end() || it->second.Poziom == kWyjety) return;
  Wyjmij(e, it->second);
  it->second.Poziom = kWyjety;
  it->second.BX = static_cast<std::int64_t>(przestawienia_);
  --zywe_;
  // Entries of elements long gone (freed, their address perhaps reused) go
  // once they outnumber the live ones.
  if (++wyjete_ > zywe_ + 4096) {
    std::erase_if(wpisy_, [](const auto& p) { return p.second.Poziom == kWyjety; });
    wyjete_ = 0;
  }
}

void TIndeksPrzestrzenny::Zmien(TElement* e) {
  auto it = wpisy_.find(e);
  if (it == wpisy_.end() || it->second.Poziom == kWyjety) return;
  // The entry is copied because Wstaw overwrites it through wpisy_[e].
  const TWpis w = it->second;
  Wyjmij(e, w);
  --zywe_;  // Wstaw counts it again
  Wstaw(e, w.Numer, w.Klucz);
}

void TIndeksPrzestrzenny::ZmienKlucz(TElement* e, std::uint64_t klucz) {
  auto it = wpisy_.find(e);
  if (it == wpisy_.end() || it->second.Poziom == kWyjety) return;
  const TWpis w = it->second;
  Wyjmij(e, w);
  --zywe_;
  Wstaw(e, w.Numer, klucz);
}

// Only the layer stored with each array entry changes (ZapytajKlucze reports it); numbers, keys
// and cells stay as they are.
void TIndeksPrzestrzenny::PrzesunWarstwy(int od, int o) {
  auto przesun = [&](std::vector<TWpisBloku>& v) {
    for (TWpisBloku& w : v)
      if (static_cast<int>(w.Warstwa) >= od) w.Warstwa = static_cast<std::uint16_t>(static_cast<int>(w.Warstwa) + o);
  };
  for (int lista = 0; lista < LiczbaList; ++lista) {
    przesun(zawsze_[lista]);
    for (TPoziom& poziom : poziomy_[lista])
      for (auto& [klucz, blok] : poziom) przesun(blok.Elementy);
  }
}

void TIndeksPrzestrzenny::Wyczysc() {
  wpisy_.clear();
  zywe_ = wyjete_ = 0;
  // Numbers restart at 1 and every kept removal entry is gone, so Przywroc fails for anything
  // taken out before.
  przestawienia_ = 0;
  for (auto& p : poziomy_) p.clear();
  for (auto& z : zawsze_) z.clear();
  licznik_ = 0;
  pusty_ = true;
}

template <typename F>
void TIndeksPrzestrzenny::Zbierz(int lista, const TProstokat& b, F&& wez) const {
  // Every indexed extent lies in zasieg_: the box can be cut to it.
  if (pusty_ || b.XMax < zasieg_.XMin || b.XMin > zasieg_.XMax || b.YMax < zasieg_.YMin || b.YMin > zasieg_.YMax)
    return;
  // Clipping keeps the cell range within the indexed extent even for a huge box.
  const TProstokat box{std::max(b.XMin, zasieg_.XMin), std::max(b.YMin, zasieg_.YMin), std::min(b.XMax, zasieg_.XMax),
                       std::min(b.YMax, zasieg_.YMax)};
  const auto& poziomy = poziomy_[lista];
  for (int p = 0; p < static_cast<int>(poziomy.size()); ++p) {
    const TPoziom& poziom = poziomy[p];
    if (poziom.empty()) continue;
    if (p == kPoziomy - 1) {
      // The top level holds elements of any size: each is tested.
      for (const auto& [klucz, blok] : poziom)
        for (const TWpisBloku& w : blok.Elementy)
          if (Spotyka(w.E, box)) wez(w);
      continue;
    }
    const int przes = p + kBaza;
    // An element sits in the cell of its lower corner and reaches at most one
    // cell further. Cells whose lower corners all lie in the box hold only
    // elements that meet it.
    const std::int64_t x0 = (box.XMin >> przes) - 1, x1 = box.XMax >> przes;
    const std::int64_t y0 = (box.YMin >> przes) - 1, y1 = box.YMax >> przes;
    const std::int64_t bx0 = x0 >> kBlok, bx1 = x1 >> kBlok, by0 = y0 >> kBlok, by1 = y1 >> kBlok;
    auto sprawdz = [&](const TBlok& k) {
      if (k.BX < bx0 || k.BX > bx1 || k.BY < by0 || k.BY > by1) return;
      const std::int64_t cx = k.BX << kBlok, cy = k.BY << kBlok;
      const unsigned wx = Zakres8(cx, x0 + 2, x1 - 1), wy = Zakres8(cy, y0 + 2, y1 - 1);
      // The whole 8 x 8 block is inside, so its elements are taken without reading their extents.
      if (wx == 0xFF && wy == 0xFF) {
        for (const TWpisBloku& w : k.Elementy) wez(w);
        return;
      }
      const std::uint64_t wewnatrz = Maska(wx, wy);
      const std::uint64_t kandydaci = Maska(Zakres8(cx, x0, x1), Zakres8(cy, y0, y1));
      for (const TWpisBloku& w : k.Elementy) {
        const std::uint64_t bit = std::uint64_t{1} << (w.NumerKomorka & 63);
        if ((wewnatrz & bit) || ((kandydaci & bit) && Spotyka(w.E, box))) wez(w);
      }
    };
    // long double keeps the product from overflowing when the box spans a vast range of blocks.
    const long double blokow = (static_cast<long double>(bx1) - bx0 + 1) * (static_cast<long double>(by1) - by0 + 1);
    // When the box covers many more blocks than the level holds, walking the level's map is
    // cheaper than one lookup per block. Example: 100 x 100 blocks against 50 present walks the
    // 50. Either way each block is visited once.
    if (blokow > 4 * static_cast<long double>(poziom.size())) {
      for (const auto& [klucz, k] : poziom) sprawdz(k);
    } else {
      for (std::int64_t bx = bx0; bx <= bx1; ++bx)
        for (std::int64_t by = by0; by <= by1; ++by) {
          auto it = poziom.find(TKluczBloku{bx, by});
          if (it != poziom.end()) sprawdz(it->second);
        }
    }
  }
}

void TIndeksPrzestrzenny::ZapytajKlucze(const TProstokat& box, std::vector<TKandydatIndeksu>& wynik) const {
  wynik.clear();
  for (int lista = 0; lista < LiczbaList; ++lista) {
    // Bucket entries are added whatever the box. One Zbierz per list passes each block entry at
    // most once, so no repeats arise.
    for (const TWpisBloku& w : zawsze_[lista]) wynik.push_back({w.Klucz, w.E, static_cast<std::uint16_t>(w.Warstwa)});
    Zbierz(lista, box,
           [&](const TWpisBloku& w) { wynik.push_back({w.Klucz, w.E, static_cast<std::uint16_t>(w.Warstwa)}); });
  }
}

void TIndeksPrzestrzenny::Zapytaj(int lista, const TProstokat& box, std::vector<TElement*>& wynik) const {
  Zapytaj(lista, std::vector<TProstokat>{box}, wynik);
}

void TIndeksPrzestrzenny::Zapytaj(int lista, const std::vector<TProstokat>& boxy, std::vector<TElement*>& wynik) const {
  std::vector<std::pair<std::uint64_t, TElement*>> znalezione;
  // Bucket entries hold the bare number; block entries are shifted back by 6 to drop their cell
  // bits.
  for (const TWpisBloku& w : zawsze_[lista]) znalezione.emplace_back(w.NumerKomorka, w.E);
  for (const TProstokat& b : boxy)
    Zbierz(lista, b, [&](const TWpisBloku& w) { znalezione.emplace_back(w.NumerKomorka >> 6, w.E); });
  // Numbers grow along the list, so sorting by them restores linking order; an element found
  // through several boxes carries the same number each time, so its repeats end up adjacent.
  std::sort(znalezione.begin(), znalezione.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Boxes may overlap: drop the repeats.
  znalezione.erase(std::unique(znalezione.begin(), znalezione.end()), znalezione.end());
  wynik.clear();
  wynik.reserve(znalezione.size());
  for (const auto& z : znalezione) wynik.push_back(z.second);
}

}  // namespace planora

#include "model/indeks.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace planora {
namespace {

constexpr int kBaza = 12;      // level 0 cells are 2^12 world units (about 0.4 m)
constexpr int kPoziomy = 50;   // up to 2^62

int PoziomDla(const TElement* e) {
  const std::int64_t dx = e->XMax - e->XMin, dy = e->YMax - e->YMin;
  const std::int64_t s = std::max<std::int64_t>({dx, dy, 1});
  const int bity = std::bit_width(static_cast<std::uint64_t>(s - 1));  // 2^bity >= s
  return std::clamp(bity - kBaza, 0, kPoziomy - 1);
}

// Elements that no box describes: a mode-0 fence takes them wherever they are.
bool ZawszeZwracany(const TElement* e) {
  if (JestLiniowy(e->Typ)) {
    const auto* l = static_cast<const TLinia*>(e);
    return !(l->Wierzcholki && l->Wierzcholki->Nast);
  }
  if (e->Typ == reSymbol) {
    // Children of kinds the fence does not test count for nothing.
    for (const TElement* d = static_cast<const TSymbol*>(e)->Elementy; d; d = d->Nast) {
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

void TIndeksPrzestrzenny::Wstaw(TElement* e, std::uint64_t numer) {
  const int lista = ListaTypu(e->Typ);
  TWpis w{numer, -1, 0, 0, 0};
  if (ZawszeZwracany(e)) {
    w.Pozycja = static_cast<std::uint32_t>(zawsze_[lista].size());
    zawsze_[lista].push_back({e, numer});
  } else {
    if (pusty_) {
      zasieg_ = {e->XMin, e->YMin, e->XMax, e->YMax};
      pusty_ = false;
    }
    zasieg_.XMin = std::min(zasieg_.XMin, e->XMin); zasieg_.YMin = std::min(zasieg_.YMin, e->YMin);
    zasieg_.XMax = std::max(zasieg_.XMax, e->XMax); zasieg_.YMax = std::max(zasieg_.YMax, e->YMax);
    w.Poziom = PoziomDla(e);
    const int przes = w.Poziom + kBaza;
    const std::int64_t cx = e->XMin >> przes, cy = e->YMin >> przes;
    w.CX = cx;
    w.CY = cy;
    auto& poziomy = poziomy_[lista];
    if (static_cast<int>(poziomy.size()) <= w.Poziom) poziomy.resize(w.Poziom + 1);
    TKomorka& k = poziomy[w.Poziom][TKluczKomorki{cx, cy}];
    k.CX = cx;
    k.CY = cy;
    w.Pozycja = static_cast<std::uint32_t>(k.Elementy.size());
    k.Elementy.push_back({e, numer});
  }
  TWpis& wpis = wpisy_[e];
  if (wpis.Poziom == kWyjety) --wyjete_;
  wpis = w;
  ++zywe_;
}

void TIndeksPrzestrzenny::Wyjmij(TElement* e, const TWpis& w) {
  const int lista = ListaTypu(e->Typ);
  // The last entry takes the freed place (and learns its new place).
  auto usun = [this, &w](std::vector<TWpisKomorki>& v) {
    if (w.Pozycja >= v.size()) return;
    if (w.Pozycja + 1 != v.size()) {
      v[w.Pozycja] = v.back();
      wpisy_[v[w.Pozycja].E].Pozycja = w.Pozycja;
    }
    v.pop_back();
  };
  if (w.Poziom < 0) {
    usun(zawsze_[lista]);
    return;
  }
  // An emptied cell stays for the elements that may come back to it.
  TPoziom& poziom = poziomy_[lista][w.Poziom];
  auto it = poziom.find(TKluczKomorki{w.CX, w.CY});
  if (it != poziom.end()) usun(it->second.Elementy);
}

void TIndeksPrzestrzenny::Dodaj(TElement* e) { Wstaw(e, ++licznik_); }

void TIndeksPrzestrzenny::Usun(TElement* e) {
  auto it = wpisy_.find(e);
  if (it == wpisy_.end() || it->second.Poziom == kWyjety) return;
  Wyjmij(e, it->second);
  it->second.Poziom = kWyjety;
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
  const TWpis w = it->second;
  Wyjmij(e, w);
  --zywe_;  // Wstaw counts it again
  Wstaw(e, w.Numer);
}

void TIndeksPrzestrzenny::Wyczysc() {
  wpisy_.clear();
  zywe_ = wyjete_ = 0;
  for (auto& p : poziomy_) p.clear();
  for (auto& z : zawsze_) z.clear();
  licznik_ = 0;
  pusty_ = true;
}

void TIndeksPrzestrzenny::Zbierz(int lista, const TProstokat& b,
                                 std::vector<std::pair<std::uint64_t, TElement*>>& z) const {
  // Every indexed extent lies in zasieg_: the box can be cut to it.
  if (pusty_ || b.XMax < zasieg_.XMin || b.XMin > zasieg_.XMax || b.YMax < zasieg_.YMin || b.YMin > zasieg_.YMax)
    return;
  const TProstokat box{std::max(b.XMin, zasieg_.XMin), std::max(b.YMin, zasieg_.YMin), std::min(b.XMax, zasieg_.XMax),
                       std::min(b.YMax, zasieg_.YMax)};
  const auto& poziomy = poziomy_[lista];
  for (int p = 0; p < static_cast<int>(poziomy.size()); ++p) {
    const TPoziom& poziom = poziomy[p];
    if (poziom.empty()) continue;
    const int przes = p + kBaza;
    // An element sits in the cell of its lower corner and reaches at most one cell further.
    const std::int64_t x0 = (box.XMin >> przes) - 1, x1 = box.XMax >> przes;
    const std::int64_t y0 = (box.YMin >> przes) - 1, y1 = box.YMax >> przes;
    auto sprawdz = [&](const TKomorka& k) {
      if (k.CX < x0 || k.CX > x1 || k.CY < y0 || k.CY > y1) return;
      for (const TWpisKomorki& w : k.Elementy) {
        const TElement* e = w.E;
        if (e->XMin <= box.XMax && e->XMax >= box.XMin && e->YMin <= box.YMax && e->YMax >= box.YMin)
          z.emplace_back(w.Numer, w.E);
      }
    };
    const long double komorek = (static_cast<long double>(x1) - x0 + 1) * (static_cast<long double>(y1) - y0 + 1);
    if (komorek > static_cast<long double>(poziom.size())) {
      for (const auto& [klucz, k] : poziom) sprawdz(k);
    } else {
      for (std::int64_t cx = x0; cx <= x1; ++cx)
        for (std::int64_t cy = y0; cy <= y1; ++cy) {
          auto it = poziom.find(TKluczKomorki{cx, cy});
          if (it != poziom.end()) sprawdz(it->second);
        }
    }
  }
}

void TIndeksPrzestrzenny::Zapytaj(int lista, const TProstokat& box, std::vector<TElement*>& wynik) const {
  Zapytaj(lista, std::vector<TProstokat>{box}, wynik);
}

void TIndeksPrzestrzenny::Zapytaj(int lista, const std::vector<TProstokat>& boxy, std::vector<TElement*>& wynik) const {
  std::vector<std::pair<std::uint64_t, TElement*>> znalezione;
  for (const TWpisKomorki& w : zawsze_[lista]) znalezione.emplace_back(w.Numer, w.E);
  for (const TProstokat& b : boxy) Zbierz(lista, b, znalezione);
  std::sort(znalezione.begin(), znalezione.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  // Boxes may overlap: drop the repeats.
  znalezione.erase(std::unique(znalezione.begin(), znalezione.end()), znalezione.end());
  wynik.clear();
  wynik.reserve(znalezione.size());
  for (const auto& z : znalezione) wynik.push_back(z.second);
}

}  // namespace planora

/*
 * Builds, for one layer, a hash index from point number to the positions of that layer's points in
 * list order. The constructor walks the document's point list once and keeps each point's X and Y
 * beside it. It chains points with equal numbers through nastepny_, so Pierwszy gives the head of
 * a chain and Nastepny walks the rest in list order. Lookups probe tablica_ linearly, starting
 * from the hash masked by maska_.
 */
#include "survey/indeks_punktow.h"

#include <functional>

namespace planora::kartum {

TIndeksPunktow::TIndeksPunktow(const TDokument& d, int warstwa) {
  for (const TElement* e = d.Punkty.Pierwszy; e; e = e->Nast)
    if (e->Warstwa == warstwa) punkty_.push_back(static_cast<const TPunkt*>(e));
  nastepny_.assign(punkty_.size(), -1);
  xy_.reserve(punkty_.size());
  for (const TPunkt* p : punkty_) xy_.push_back({p->X, p->Y});
  std::size_t rozmiar = 16;
  while (rozmiar < punkty_.size() * 2) rozmiar *= 2;
  tablica_.assign(rozmiar, TSzczelina{});
  maska_ = rozmiar - 1;
  for (int i = 0; i < static_cast<int>(punkty_.size()); ++i) {
    const std::string_view numer = punkty_[static_cast<std::size_t>(i)]->Numer;
    const std::uint64_t skrot = std::hash<std::string_view>{}(numer);
    TSzczelina& s = tablica_[Szczelina(numer, skrot)];
    if (s.Pierwszy < 0) {
      s.Skrot = skrot;
      s.Pierwszy = s.Ostatni = i;
      s.Dlugosc = static_cast<std::uint32_t>(numer.size());
      // A longer number is compared through the record of its first point instead.
      if (numer.size() <= kKrotki) numer.copy(s.Numer, numer.size());
    } else {
      nastepny_[static_cast<std::size_t>(s.Ostatni)] = i;
      s.Ostatni = i;
    }
  }
}

// The slot of the number, or the empty slot where it would go.
std::size_t TIndeksPunktow::Szczelina(std::string_view numer, std::uint64_t skrot) const {
  for (std::size_t i = skrot & maska_;; i = (i + 1) & maska_) {
    const TSzczelina& s = tablica_[i];
    if (s.Pierwszy < 0) return i;
    if (s.Skrot != skrot || s.Dlugosc != numer.size()) continue;
    if (numer.size() <= kKrotki ? std::string_view(s.Numer, numer.size()) == numer
                                : punkty_[static_cast<std::size_t>(s.Pierwszy)]->Numer == numer)
      return i;
  }
}

int TIndeksPunktow::Pierwszy(std::string_view numer) const {
  return tablica_[Szczelina(numer, std::hash<std::string_view>{}(numer))].Pierwszy;
}

}  // namespace planora::kartum

#include "survey/indeks_punktow.h"

namespace planora::kartum {

TIndeksPunktow::TIndeksPunktow(const TDokument& d, int warstwa) {
  for (const TElement* e = d.Punkty.Pierwszy; e; e = e->Nast)
    if (e->Warstwa == warstwa) punkty_.push_back(static_cast<const TPunkt*>(e));
  nastepny_.assign(punkty_.size(), -1);
  numery_.reserve(punkty_.size());
  for (int i = 0; i < static_cast<int>(punkty_.size()); ++i) {
    const auto [it, nowy] = numery_.try_emplace(std::string_view(punkty_[static_cast<std::size_t>(i)]->Numer), TPierwszyOstatni{i, i});
    if (!nowy) {
      nastepny_[static_cast<std::size_t>(it->second.Ostatni)] = i;
      it->second.Ostatni = i;
    }
  }
}

int TIndeksPunktow::Pierwszy(std::string_view numer) const {
  const auto it = numery_.find(numer);
  return it == numery_.end() ? -1 : it->second.Pierwszy;
}

}  // namespace planora::kartum

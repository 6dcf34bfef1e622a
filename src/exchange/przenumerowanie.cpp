#include "exchange/przenumerowanie.h"

#include "exchange/tokeny.h"
#include "model/cp1250.h"

namespace planora {

bool TPrzenumerowanie::Przenumeruj(const QString& slownik) { return Przenumeruj(Do1250(slownik)); }

bool TPrzenumerowanie::Przenumeruj(const std::string& tekst) {
  slownik_.clear();
  indeks_.clear();
  zmienionych_ = 0;
  std::string_view reszta(tekst);
  while (!reszta.empty()) {
    std::size_t k = reszta.find_first_of("\r\n");
    std::string_view linia = reszta.substr(0, k);
    reszta = k == std::string_view::npos ? std::string_view() : reszta.substr(k + 1);
    const std::string_view stary = Token(linia, 1), nowy = Token(linia, 2);
    if (stary.empty()) continue;
    if (nowy.empty()) {
      slownik_.clear();
      indeks_.clear();
      return false;
    }
    indeks_.emplace(std::string(stary), slownik_.size());  // the first pair for a number wins
    slownik_.emplace_back(std::string(stary), std::string(nowy));
  }
  for (TElement* e = dok_.Punkty.Pierwszy; e; e = e->Nast) {
    if (!dok_.WarstwaWidoczna(e->Warstwa) || dok_.WarstwaZablokowana(e->Warstwa)) continue;
    auto* p = static_cast<TPunkt*>(e);
    std::string nowy = NowyNumer(p->Numer);
    const std::int64_t szerokosc = SzerokoscTekstu(nowy, p->Czcionka, p->OpisWysokosc);
    const bool zmiana = nowy != p->Numer;
    if (zmiana) ++zmienionych_;
    if (!zmiana && szerokosc == p->OpisSzerokosc) continue;  // the label stays as it is
    dok_.PrzedZmiana(p);
    p->Numer = std::move(nowy);
    p->OpisSzerokosc = szerokosc;
    UstalZakres(p);
    dok_.PoZmianie(p);
  }
  return true;
}

const std::string& TPrzenumerowanie::NowyNumer(const std::string& numer) const {
  auto it = indeks_.find(numer);
  return it == indeks_.end() ? numer : slownik_[it->second].second;
}

}  // namespace planora

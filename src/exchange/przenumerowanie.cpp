/*
 * Parses the dictionary into slownik_, with indeks_ mapping each old number to its first pair. It
 * then computes and checks the new label width of every point on a visible, unlocked layer, and
 * only after that writes numbers and widths, each change between PrzedZmiana and PoZmianie. A
 * fault in parsing or checking clears the dictionary and leaves every point as it was.
 */
#include "exchange/przenumerowanie.h"

#include "exchange/tokeny.h"
#include "model/granice.h"
#include "model/cp1250.h"

namespace planora {

bool TPrzenumerowanie::Przenumeruj(const QString& slownik) { return Przenumeruj(Do1250(slownik)); }

bool TPrzenumerowanie::Przenumeruj(const std::string& tekst) {
  slownik_.clear();
  indeks_.clear();
  zmienionych_ = 0;
  std::string_view reszta(tekst);
  while (!reszta.empty()) {
    // CR and LF each end a line, so CR LF leaves an empty line between them, which has no first
    // token and is skipped.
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
    // emplace keeps an existing key, so a later pair with the same old number stays in slownik_
    // but is never used.
    indeks_.emplace(std::string(stary), slownik_.size());  // the first pair for a number wins
    slownik_.emplace_back(std::string(stary), std::string(nowy));
  }
  // Every new label width is computed and checked first: a width that a
  // document could not hold fails the run before any point is touched.
  std::vector<std::pair<TPunkt*, std::int64_t>> zmiany;
  std::size_t zmienionych = 0;
  for (TElement* e = dok_.Punkty.Pierwszy; e; e = e->Nast) {
    if (!dok_.WarstwaWidoczna(e->Warstwa) || dok_.WarstwaZablokowana(e->Warstwa)) continue;
    auto* p = static_cast<TPunkt*>(e);
    const std::string& nowy = NowyNumer(p->Numer);
    const std::int64_t szerokosc = SzerokoscTekstu(nowy, p->Czcionka, p->OpisWysokosc);
    if (!GeometriaDopuszczalna(szerokosc)) {
      slownik_.clear();
      indeks_.clear();
      return false;
    }
    const bool zmiana = nowy != p->Numer;
    if (zmiana) ++zmienionych;
    if (zmiana || szerokosc != p->OpisSzerokosc) zmiany.emplace_back(p, szerokosc);  // else the label stays
  }
  for (const auto& [p, szerokosc] : zmiany) {
    dok_.PrzedZmiana(p);
    p->Numer = NowyNumer(p->Numer);
    p->OpisSzerokosc = szerokosc;
    UstalZakres(p);
    dok_.PoZmianie(p);
  }
  zmienionych_ = zmienionych;
  return true;
}

const std::string& TPrzenumerowanie::NowyNumer(const std::string& numer) const {
  auto it = indeks_.find(numer);
  return it == indeks_.end() ? numer : slownik_[it->second].second;
}

}  // namespace planora

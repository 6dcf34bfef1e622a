// Point renumbering by a dictionary of old and new numbers.
#pragma once
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QString>

#include "model/dokument.h"

namespace planora {

class TPrzenumerowanie {
 public:
  explicit TPrzenumerowanie(TDokument& dok) : dok_(dok) {}

  // Parses the dictionary (one "OLD NEW" pair a line, Windows-1250) and
  // renumbers the points of visible, unlocked layers. False, with nothing
  // changed, when a line has an old number but no new one, or when a new
  // label width would be beyond what a document can hold (model/granice.h).
  bool Przenumeruj(const std::string& slownik1250);
  bool Przenumeruj(const QString& slownik);

  // The new number of the first pair whose old number equals the number; the number itself otherwise.
  const std::string& NowyNumer(const std::string& numer) const;

  const std::vector<std::pair<std::string, std::string>>& Slownik() const { return slownik_; }
  std::size_t LiczbaPar() const { return slownik_.size(); }
  // Points whose number changed in the last run.
  std::size_t Zmienionych() const { return zmienionych_; }

 private:
  TDokument& dok_;
  std::vector<std::pair<std::string, std::string>> slownik_;
  std::unordered_map<std::string, std::size_t> indeks_;  // old number -> its first pair
  std::size_t zmienionych_ = 0;
};

}  // namespace planora

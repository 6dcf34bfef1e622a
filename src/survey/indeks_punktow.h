// Point lookup by number on one layer: "the first point of the point list,
// oldest first, with this number on the layer", answered from an index built
// once per reader (observation readers add no points). Module-private.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/obliczenia.h"
#include "model/dokument.h"

namespace planora::kartum {

class TIndeksPunktow {
 public:
  TIndeksPunktow(const TDokument& dokument, int warstwa);
  // Position of the first point with this number, or -1.
  int Pierwszy(std::string_view numer) const;
  // Position of the next point with the same number as the one at pozycja, or -1.
  int Nastepny(int pozycja) const { return nastepny_[static_cast<std::size_t>(pozycja)]; }
  // The position of the point at pozycja, kept beside the index (no visit to the record).
  const TPunktXY& XY(int pozycja) const { return xy_[static_cast<std::size_t>(pozycja)]; }

 private:
  // Open addressing with linear probing: one slot per distinct number; a
  // short number is kept in the slot so that a lookup compares it there.
  static constexpr std::size_t kKrotki = 16;
  struct TSzczelina {
    std::uint64_t Skrot = 0;
    int Pierwszy = -1, Ostatni = -1;
    std::uint32_t Dlugosc = 0;
    char Numer[kKrotki] = {};
  };
  std::size_t Szczelina(std::string_view numer, std::uint64_t skrot) const;

  std::vector<const TPunkt*> punkty_;  // the layer's points in list order
  std::vector<TPunktXY> xy_;
  std::vector<int> nastepny_;
  std::vector<TSzczelina> tablica_;
  std::size_t maska_ = 0;
};

}  // namespace planora::kartum

// Drawing options of the view; they travel with the document as a 169-byte block.
#pragma once
#include <array>
#include <cstdint>

#include "model/liczby.h"

namespace planora {

struct TOpcje {
  std::uint32_t KolorTla = 0xFFFFFF;
  std::int64_t WielkoscPunktuA = 170000;
  std::int64_t WielkoscPunktuB = 120000;
  std::int64_t WielkoscPunktuC = 80000;
  std::int64_t WysokoscOpisuA = 340000;
  std::int64_t WysokoscOpisuB = 240000;
  std::int64_t WysokoscOpisuC = 160000;
  std::int32_t GruboscDlugosci = 2;
  std::int32_t GruboscKatow = 1;
  std::uint32_t KolorObsbieg = 0xFFFFFF;
  std::uint32_t RezerwaKolor1 = 0xFFFFFF;
  std::uint32_t RezerwaKolor2 = 0xFFFFFF;
  std::int32_t GruboscDlugosciGPS = 1;
  std::uint32_t KolorZaznaczenia = 0x800080;
  std::uint32_t KolorOgrodzenia = 0x800080;
  std::int32_t Apertura = 5;
  std::array<std::uint8_t, 2> Rezerwa1{0, 0};
  std::uint8_t SiatkaWidoczna = 0;
  WorldCoord SiatkaDX = 100000;
  WorldCoord SiatkaDY = 100000;
  std::uint32_t KolorSiatki = 0x808080;
  std::uint8_t Przyciaganie = 0;
  std::uint8_t PrzyciaganieDoSiatki = 1;
  WorldCoord PrzyciaganieDX = 100000;
  WorldCoord PrzyciaganieDY = 100000;
  std::int32_t SkalaSekcji = 5000;
  std::int32_t Uklad = 7;
  std::uint32_t KolorSekcji = 0;
  WorldCoord WysokoscGodla = 200000;
  std::uint8_t GodloProporcjonalne = 1;
  std::array<std::uint8_t, 4> Rezerwa2{0, 0, 0, 0};
  std::uint8_t SekcjeWidoczne = 0;
  std::uint8_t GodlaWidoczne = 0;
  std::uint8_t KrzyzeWidoczne = 0;
  std::int32_t SkalaPunktow = 100;
  std::uint8_t PunktyKluczowe = 1;
  std::uint8_t PunktyPrzezroczyste = 1;
  std::int32_t UkladGPS = 1;
  std::uint8_t GPSDoPodstawowego = 1;
  std::uint8_t Korekta65 = 2;
  // Not stored in the document.
  std::uint8_t SkracajNumery = 0;
  std::int32_t SkracajO = 2;

  static constexpr std::size_t RozmiarBloku = 169;
  using Blok = std::array<std::uint8_t, RozmiarBloku>;

  // The document block, little-endian, no padding.
  Blok DoBloku() const;
  // Fills the stored fields from a block; SkracajNumery and SkracajO keep their values.
  void ZBloku(const Blok& blok);
};

// Describes one field of the block: its name, offset and width. Used by the
// JSON dump so that every field is named in block order.
struct TPoleOpcji {
  const char* Nazwa;
  std::size_t Przesuniecie;
  std::size_t Szerokosc;
  bool ZeZnakiem;
};
const std::array<TPoleOpcji, 40>& PolaBlokuOpcji();

}  // namespace planora

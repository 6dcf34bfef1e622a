// Raster record and list: georeferenced images under the vector drawing.
// Rasters belong to the running program, not to the document file.
#pragma once
#include <cstdint>
#include <QString>

#include "model/liczby.h"

namespace planora {

struct TRaster {
  TRaster* Poprz = nullptr;
  TRaster* Nast = nullptr;
  std::uint8_t FormatPikseli = 0;
  std::int32_t Szerokosc = 0;
  std::int32_t Wysokosc = 0;
  WorldCoord XMin = 0, YMin = 0, XMax = 0, YMax = 0;
  std::uint8_t Widoczny = 1;
  QString Sciezka;
  QString KopiaPelna;
  QString KopiaPodgladu;
  std::uint8_t Przezroczysty = 1;
  std::uint32_t KolorMonochromatyczny = 0x808080;
};

struct TListaRastrow {
  TRaster* Pierwszy = nullptr;
  TRaster* Ostatni = nullptr;
  void DodajRaster(TRaster* r);
  void UsunRaster(TRaster* r);
  ~TListaRastrow();
};

}  // namespace planora

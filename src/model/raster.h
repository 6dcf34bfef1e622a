// Raster record and list: georeferenced images under the vector drawing.
// Rasters belong to the running program, not to the document file: they are
// never saved, a new drawing keeps them, and their changes are no undo steps.
#pragma once
#include <cstdint>
#include <QString>

#include "model/liczby.h"

namespace planora {

// Pixel format codes of FormatPikseli (the image file's own format).
enum TFormatPikseli : std::uint8_t {
  fpNieznany = 0,
  fp1 = 1,   // monochrome
  fp4 = 2,
  fp8 = 3,   // 8 bit with palette (or grey)
  fp15 = 4,
  fp16 = 5,
  fp24 = 6,
  fp32 = 7,
  fpInne = 8,  // any other bit count
};

// An image stretched over the axis-parallel world rectangle XMin..XMax (X,
// bottom to top edge) by YMin..YMax (Y, left to right edge).
struct TRaster {
  TRaster* Poprz = nullptr;
  TRaster* Nast = nullptr;
  std::uint8_t FormatPikseli = 0;
  std::int32_t Szerokosc = 0;
  std::int32_t Wysokosc = 0;
  WorldCoord XMin = 0, YMin = 0, XMax = 0, YMax = 0;
  std::uint8_t Widoczny = 1;
  QString Sciezka;        // source image
  QString KopiaPelna;     // full-resolution working copy
  QString KopiaPodgladu;  // at most 1000 pixels wide; = KopiaPelna for narrow images
  std::uint8_t Przezroczysty = 1;
  std::uint32_t KolorMonochromatyczny = 0x808080;
};

// The raster list in drawing order (the first is drawn first, later ones
// cover it), with the active raster.
struct TListaRastrow {
  TRaster* Pierwszy = nullptr;
  TRaster* Ostatni = nullptr;
  TRaster* Aktywny = nullptr;

  // Appends at the tail.
  void DodajRaster(TRaster* r);
  // Unlinks and frees; when it was the active raster, its predecessor (or,
  // for the first, its successor) becomes active.
  void UsunRaster(TRaster* r);
  // Reorders by rows (1-based, row k = the k-th raster): the raster of row
  // `z` goes immediately before the raster of row `na`; na = Liczba() + 1
  // puts it last. Nothing changes when na is z or z + 1, or a row is out of range.
  void Przenies(int z, int na);

  int Liczba() const;
  // The raster of a 0-based position, null outside.
  TRaster* Raster(int indeks) const;
  // 0-based position of a raster in the list, -1 when it is not in it.
  int Indeks(const TRaster* r) const;

  TListaRastrow() = default;
  TListaRastrow(const TListaRastrow&) = delete;
  TListaRastrow& operator=(const TListaRastrow&) = delete;
  ~TListaRastrow();
};

}  // namespace planora

// View state of the map: the world window shown in a W x H bitmap at a whole
// number of world units per pixel, the mapping both ways, and every window
// operation (fit, zooms, pans, keys, wheel, resize) as arithmetic on it.
#pragma once
#include <cstdint>

#include "model/elementy.h"
#include "model/liczby.h"

namespace planora {

constexpr std::int64_t SkalaMin = 1;
constexpr std::int64_t SkalaMaks = 100000000000000LL;  // 10^14

struct TWidok {
  WorldCoord PoczatekX = 0;  // world X of the bottom edge (row H)
  WorldCoord PoczatekY = 0;  // world Y of the left edge (column 0)
  std::int64_t Skala = 10000;  // world units per pixel
  int W = 0, H = 0;            // bitmap size in pixels

  // World to pixel.
  int NaWiersz(WorldCoord x) const;
  int NaKolumne(WorldCoord y) const;
  // Extended-precision versions, for painters that clip before converting.
  long double NaWierszD(WorldCoord x) const { return H - (static_cast<long double>(x) - PoczatekX) / Skala; }
  long double NaKolumneD(WorldCoord y) const { return (static_cast<long double>(y) - PoczatekY) / Skala; }
  // Pixel to world; r and c are in 1/10 000 pixel (row x 10 000).
  WorldCoord ZWiersza(long double r) const;
  WorldCoord ZKolumny(long double c) const;
  // Whole-pixel shorthands.
  WorldCoord XPiksela(int wiersz) const { return ZWiersza(static_cast<long double>(wiersz) * 10000); }
  WorldCoord YPiksela(int kolumna) const { return ZKolumny(static_cast<long double>(kolumna) * 10000); }

  // World window shown.
  TProstokat Okno() const {
    return {PoczatekX, PoczatekY, PoczatekX + static_cast<WorldCoord>(H) * Skala,
            PoczatekY + static_cast<WorldCoord>(W) * Skala};
  }

  // New bitmap size; keeps the bottom-left corner and rescales by the smaller ratio.
  // Returns true when the size changed.
  bool DopasujRozmiar(int w, int h);
  // Fits an extent (the drawing's) to the bitmap, centred on the shorter side,
  // every edge of it on a pixel of the bitmap.
  void Calosc(const TProstokat& zakres);
  void ZoomWokolSrodka(std::int64_t nowaSkala);
  // Keyboard step: 0 left, 1 right, 2 up, 3 down, 4 zoom in, 5 zoom out.
  // Returns false when the step was refused.
  bool PrzesunKlawiszem(int kierunek);
  bool KolkoDoSiebie();
  bool KolkoOdSiebie();
  // The wheel step zooming in (powieksz) or out about a pixel, which keeps
  // its world point; false when the step was refused.
  bool KolkoWokolPunktu(bool powieksz, int kolumna, int wiersz);
  // Scale after one wheel step, 0 when it would leave the allowed range.
  std::int64_t SkalaKolka(bool powieksz) const;
  void PowiekszKlik(int kolumna, int wiersz);
  void PomniejszKlik(int kolumna, int wiersz);
  // Zoom window between two pixel corners (any order).
  void PowiekszOkno(int k1, int w1, int k2, int w2);
  // Pan so that the world point under pixel A comes under pixel B.
  void PrzesunOWektor(int kA, int wA, int kB, int wB);
  // Drag pan by the bitmap offsets (dx right, dy down, pixels).
  void PrzesunOPiksele(int dx, int dy);
};

}  // namespace planora

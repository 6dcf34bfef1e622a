// Snapping and hit testing: the point a click actually uses (forced point,
// nearest key point, grid) and the element under the cursor.
#pragma once
#include <cstdint>

#include "model/dokument.h"

namespace planora {

// An exact point injected by precise drawing; the next snap returns it and clears it.
struct TPunktWymuszony {
  bool Jest = false;
  WorldCoord X = 0, Y = 0;
};

struct TUstawieniaSnapa {
  bool Jednoznaczny = false;  // "Tryb jednoznaczny": nothing found refuses the click
  bool Kluczowy = false;      // "Punkt kluczowy": search the nearest key point
};

// Nearest key point in the square (x, y) +- t (bounds inclusive) on visible
// layers: survey points, then vertices of linear elements, text anchors,
// circle centres; the first met wins among equally near ones.
bool SzukajPunktuKluczowego(const TDokument& dok, WorldCoord x, WorldCoord y, std::int64_t t, WorldCoord& kx,
                            WorldCoord& ky);

// Rounds to the grid steps (or the snapping steps when "Do siatki" is off),
// half to even; an axis whose step is zero or negative is left unchanged.
void ZaokraglijDoSiatki(const TOpcje& opcje, WorldCoord& x, WorldCoord& y);

// Replaces (x, y) by the point to use; false refuses the click (unambiguous
// mode, nothing caught). Plays the found/refused tones.
bool Przyciagnij(const TDokument& dok, TUstawieniaSnapa snap, TPunktWymuszony* wymuszony, WorldCoord& x,
                 WorldCoord& y, std::int64_t tolerancja);

// Element under the cursor within the square (x, y) +- t, t being five pixels
// in world units. Categories in order: survey points, linear elements,
// circles, arcs, symbols, texts; each list from its newest element. The
// element found gets Zaznaczony = 1.
TElement* ZnajdzElement(TDokument& dok, std::int64_t t, WorldCoord y, WorldCoord x);

// Cursor id of the idle choice: 0 = keep the current cursor, -1 = the arrow,
// otherwise 100 ("BezSnapa"), 100 + N or 200 + N with N = 2 x aperture.
int KursorSnapa(bool zawieszone, TUstawieniaSnapa snap, int apertura);

// Coarse test of the searches: an extent and a square, both in whole metres
// (each bound / 10000 rounded half to even), intersect; touching counts.
class TOknoMetrowe {
 public:
  TOknoMetrowe(WorldCoord xMin, WorldCoord yMin, WorldCoord xMax, WorldCoord yMax);
  bool Przecina(const TElement* e) const {
    return e->XMin <= xG_ && e->XMax >= xD_ && e->YMin <= yG_ && e->YMax >= yD_;
  }
  // World box holding every extent that passes.
  TProstokat Zasieg() const { return {xD_, yD_, xG_, yG_}; }

 private:
  WorldCoord xD_, yD_, xG_, yG_;  // bounds on the raw extent equivalent to the metre test
};

}  // namespace planora

// The fence tests and the fence selection: point in the fence, circle
// crossing the fence, segment crossing the fence, and the elements taken by
// a fence in one of the four modes.
#pragma once
#include <cstdint>
#include <vector>

#include "model/obliczenia.h"
#include "model/dokument.h"

namespace planora {

enum TTrybOgrodzenia : std::uint16_t {
  toWewnatrz = 0,          // "Wewnątrz"
  toWewPrzecinanie = 1,    // "Wew.-przecinanie"
  toNaZewnatrz = 2,        // "Na zewnątrz"
  toNaZewPrzecinanie = 3,  // "Na zew.-przecinanie"
};

// Rectangle (kinds 4, 11): strictly inside the vertices' min/max box.
// Polygon (kinds 3, 12): odd count of edges meeting the segment from the point
// to (largest vertex X + 10000, Y), touching included.
bool PunktWWielokacie(const TLinia& ogrodzenie, WorldCoord x, WorldCoord y);
// True when some edge A -> B has its end distances (whole units) on both sides of r, ends included.
bool OkragPrzecinaWielokat(const TLinia& ogrodzenie, std::int64_t r, WorldCoord x, WorldCoord y);
bool OdcinekPrzecinaOgrodzenie(const TLinia& ogrodzenie, TPunktXY a, TPunktXY b);

// The polyline an arc is drawn as, in world units (same steps as on screen).
std::vector<TPunktXY> PoliliniaLuku(const TLuk& luk);

// Fills `wynik` with the elements taken by the fence in mode `tryb` (its old
// content is replaced) and returns their count. Lists in order: linear,
// symbols, circles, arcs, texts, survey points, each first to last; only
// elements on visible, unlocked layers (and the active layer when
// tylkoAktywna). Arcs are tested as their drawn polyline.
std::size_t ElementyOgrodzenia(const TDokument& dok, const TLinia& ogrodzenie, int tryb, bool tylkoAktywna,
                               TListaElementow& wynik);

// True when the document's fence is defined (a ring of at least two vertices).
bool JestOgrodzenie(const TDokument& dok);

}  // namespace planora

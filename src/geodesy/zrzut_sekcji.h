// Section dump: the map-sheet grid of a rectangle turned into drawing
// elements on the active layer (sheet lines, grid crosses, emblem texts).
#pragma once
#include <cstdint>
#include <functional>

#include <QString>

#include "model/dokument.h"

namespace planora {

// The check boxes "Sekcje", "Krzyże", "Godła" of the dump frame.
struct TOpcjeZrzutu {
  bool Sekcje = true;
  bool Krzyze = true;
  bool Godla = true;
};

// Above this many elements the user is asked first; above the second bound
// the dump is refused (it would not fit in memory).
constexpr std::uint64_t ProgPytaniaZrzutu = 1000000;
constexpr std::uint64_t MaksElementowZrzutu = 10000000;

// "Zrzut sekcji utworzy N elementów. Kontynuować?"
QString PytanieZrzutu(std::uint64_t liczba);

// How many elements ZrzucSekcje would create for the rectangle with the
// document's options (corners in any order); 0 when it would create none.
// Saturates at the largest 64-bit value.
std::uint64_t LiczbaElementowZrzutu(const TDokument& dok, const TOpcjeZrzutu& z, WorldCoord x1, WorldCoord y1,
                                    WorldCoord x2, WorldCoord y2);

// Creates the sheet lines (one-sheet segments), the crosses (1 cm arms at
// the map scale) and the emblem texts of the sheets counted from the first
// sheet line inside the rectangle, with the options' system, sheet scale,
// section colour and emblem height, on the active layer. Every change goes
// through the document's operations (the caller opens the undo step).
// False when nothing was made: "Warstwa aktywna zablokowana!" for a locked
// active layer; no message for a rectangle less than one sheet high or wide
// or a system without sheets; potwierdz (the count) answered no for a dump
// of more than ProgPytaniaZrzutu elements (an empty potwierdz answers no);
// a message for more than MaksElementowZrzutu or for values a file cannot hold.
bool ZrzucSekcje(TDokument& dok, const TOpcjeZrzutu& z, WorldCoord x1, WorldCoord y1, WorldCoord x2, WorldCoord y2,
                 const std::function<bool(std::uint64_t)>& potwierdz);

}  // namespace planora

// What a document file can hold. The document reader refuses a file that
// breaks these limits, and every producer of elements checks what it makes
// against the same functions before the element enters the drawing, so that
// nothing is ever saved that cannot be read back.
//
// How a producer uses them (imports, the Kartum load, renumbering, the
// transformation between systems, and any later one: point import, section
// dump, symbols, the attribute window):
//  - a value computed in extended precision (metres, scaled heights, sums):
//    ZMetrowWGranicach / WartoscDopuszczalna before it is rounded into a field;
//  - a finished record, before it is linked: ElementDopuszczalny (dok, e):
//    its layer exists and fits a record, every stored geometry field is
//    within MaksWartoscGeometrii, a linear element has a vertex, a symbol's
//    children pass too and nest no deeper than MaksZagniezdzenieSymboli;
//  - a change of a linked element: compute the new values first (or change
//    a copy made with KopiujElement), check them, then apply them whole.
// A refused value is reported with the input's own message (with the line
// number where the input has lines) and nothing of it enters the drawing.
#pragma once
#include <cstdint>
#include <optional>

#include "model/liczby.h"

namespace planora {

class TDokument;
struct TElement;

// Geometry values (coordinates, radii, sizes, label and text extents) beyond
// this magnitude are refused: extents computed from them would overflow.
constexpr std::int64_t MaksWartoscGeometrii = std::int64_t{1} << 60;
inline bool GeometriaDopuszczalna(std::int64_t v) {
  return v >= -MaksWartoscGeometrii && v <= MaksWartoscGeometrii;
}
// The same for a value in world units before rounding: NaN, infinities and
// whatever would round beyond the limit are refused.
bool WartoscDopuszczalna(long double jednostki);
// Metres to world units (rounded half to even), nullopt beyond the limit.
std::optional<WorldCoord> ZMetrowWGranicach(long double metry);

// An element stores its layer in 16 bits.
constexpr int MaksIndeksWarstwy = 0xFFFF;
// Depth of symbols inside symbols that a file may hold.
constexpr int MaksZagniezdzenieSymboli = 64;

// The record's own stored fields (a symbol's children not included).
bool RekordDopuszczalny(const TElement* e);
// The whole element: its record and, for a symbol, its children at any depth.
bool ElementDopuszczalny(const TElement* e);
// The element as a document holds it: also its layer exists in the table.
bool ElementDopuszczalny(const TDokument& dok, const TElement* e);
// Every element a save would write (those not on layer 0) is acceptable.
bool DokumentDopuszczalny(const TDokument& dok);

}  // namespace planora

// Transformation of drawing elements between coordinate systems: the work of
// the window "Transformacja między układami", without the window.
#pragma once
#include <cstdint>
#include <functional>

#include "model/dokument.h"

namespace planora {

using TRysujElement = std::function<void(TElement*)>;

// Converts each element of the list, in order, from system code z to code na
// with the 1965 correction model korekta: wymaz is called before an element
// changes (erase on screen), rysuj after its extent is recomputed (draw).
// By kind: linear elements every vertex; a point its position and,
// separately, its label anchor; a text its anchor; a circle its centre; an
// arc its centre, with the rotation at the centre added to both angles; a
// symbol its insertion point and every child by the same rules. Sizes and
// the text angle keep their values.
// A code without a definition shows its message and changes nothing
// (returns false). An element with a coordinate outside the domain of the
// conversion, or one that would convert beyond what a document can hold
// (model/granice.h), is left unchanged, and one message says so after the run.
bool TransformujElementy(TDokument& dokument, const TListaElementow& elementy, std::int32_t z, std::int32_t na,
                         std::int32_t korekta, const TRysujElement& wymaz = {}, const TRysujElement& rysuj = {});

}  // namespace planora

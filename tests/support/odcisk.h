// A full description of a document's state for tests that compare states:
// the bytes "Zapisz" writes, then every record of every kind list in list
// order with all its fields (extents, flags, vertices, children), each layer
// chain as positions in the kind lists, the layer rows and order, the
// options, the reference list and the selection in order; and a check that
// the spatial index answers as a walk of the lists does.
#pragma once
#include <string>

#include "model/dokument.h"

namespace planora::test {

std::string Odcisk(const TDokument& d);

// Empty when the index (if built) gives, for the whole plane and for a few
// boxes, exactly the elements a list walk gives, in list order, and gives
// every element with its layer and a chain key that grows along its layer
// chain; otherwise a description of the first difference.
std::string SprawdzIndeks(const TDokument& d);

}  // namespace planora::test

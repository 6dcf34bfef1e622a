// Whether a record made by a producer (import, section dump, symbols) can be
// saved and read back: every value the document reader checks lies within its
// limits and symbols are not nested deeper than a file may hold.
#pragma once

#include "model/elementy.h"

namespace planora {

// glebokosc: how deep the record sits inside symbols (0 for a record of a
// kind list or of a library entry).
bool ElementZapisywalny(const TElement* e, int glebokosc = 0);

}  // namespace planora

// Symbol patterns and placed symbols. A pattern holds private copies of
// drawing elements relative to its insertion point (0, 0); a placed symbol
// holds copies translated to its own insertion point. Nothing is shared: a
// pattern does not change with the elements it was made from, and placing it
// gives the symbol records of its own.
#pragma once
#include <optional>
#include <string>

#include "model/dokument.h"
#include "model/obliczenia.h"

namespace planora {

// Deep copy of a pattern (extent and size as they are).
TSymbolWzorzec KopiujWzorzec(const TSymbolWzorzec& w);

enum class TWynikWzorca { Utworzono, BrakElementow, PozaZakresem };

// Fills the pattern (its old content goes) with copies of the elements in
// their order, each with its selected flag cleared and shifted by minus the
// insertion point; the extent starts at (0, 0, 0, 0) and grows with every
// copy. Arcs are left out, inside nested symbols too: a library file cannot
// hold them. BrakElementow when nothing could be taken; PozaZakresem (pattern
// left empty) when a copy would hold a value the library reader refuses.
TWynikWzorca UtworzWzorzec(TSymbolWzorzec& w, const std::string& nazwa, const std::string& opis,
                           const TListaElementow& elementy, TPunktXY wstawienie);

// "Twórz symbol": "Brak punktu wstawienia symbolu!" without an insertion
// point, "Brak zaznaczonych elementów!" when nothing selected can go into a
// pattern, "Wartość poza zakresem!" for values a file cannot hold; otherwise
// a new pattern of the selection is appended to the library. The selection
// and the elements stay as they are.
bool TworzSymbol(TDokument& dok, const std::optional<TPunktXY>& wstawienie, const std::string& nazwa,
                 const std::string& opis);

// "Aktywuj": the library entry at the index becomes the active pattern (a
// copy); "Brak symbolu!" when the library is empty.
bool AktywujWzorzec(TDokument& dok, std::size_t indeks);

// The first library entry with the name (exact bytes), null when none.
const TSymbolWzorzec* ZnajdzWzorzec(const TDokument& dok, const std::string& nazwa);

// Replaces a symbol's own list by copies of the pattern's elements placed at
// the symbol's insertion point (translation only); the extent is the union of
// the copies (the insertion point alone for an empty pattern).
void WstawSymbol(TSymbol* s, const TSymbolWzorzec& w);

// A new symbol of the pattern at (x, y) with the current layer and colour,
// linked into the drawing (the caller opens the undo step). Null, with
// "Wartość poza zakresem!", when the result could not be saved and read back.
TSymbol* PostawSymbol(TDokument& dok, const TSymbolWzorzec& w, WorldCoord x, WorldCoord y);

}  // namespace planora

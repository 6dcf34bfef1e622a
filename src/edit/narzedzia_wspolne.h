// What the tools of this folder share (private to src/edit): the coordinate
// read-out slot and new elements with the current drawing attributes.
#pragma once
#include <algorithm>
#include <cstdint>

#include "edit/narzedzia.h"
#include "model/dokument.h"

namespace planora {

// The Move slot of a step that only shows the cursor position.
inline TSlotMyszy Wspolrzedne(TNarzedzia& h) {
  return [&h](const TMysz& m) { h.PokazWspolrzedne(m.Kolumna, m.Wiersz); };
}

// Layer, colour, line type and width of a new circle or arc.
template <class T>
void UstawAtrybutyBiezace(const TDokument& d, T* e) {
  e->Warstwa = static_cast<std::uint16_t>(d.AktywnaWarstwa);
  e->Kolor = d.BiezacyKolor;
  e->TypLinii = d.BiezacyTypLinii;
  e->Grubosc = static_cast<std::uint32_t>(std::max(0, d.BiezacaGrubosc));
}

// A new linear element with the current attributes (not linked).
inline TLinia* NowaLiniaBiezaca(const TDokument& d, std::uint16_t typ) {
  auto* l = new TLinia(typ);
  l->Warstwa = static_cast<std::uint16_t>(d.AktywnaWarstwa);
  l->Kolor = d.BiezacyKolor;
  l->TypLinii = d.BiezacyTypLinii;
  l->Grubosc = d.BiezacaGrubosc;
  return l;
}

}  // namespace planora

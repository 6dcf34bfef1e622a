// What the tools of this folder share (private to src/edit): the coordinate
// read-out slot and new elements with the current drawing attributes.
#pragma once
#include <algorithm>
#include <cstdint>

#include "edit/narzedzia.h"
#include "model/dokument.h"
#include "model/granice.h"
#include "model/komunikaty.h"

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

// Whether a new element (not linked yet) is one a document holds; if not, it
// is freed with "Wartość poza zakresem!" (a radius or a text width from
// points and sizes each within the limits may still pass them).
inline bool NowyDopuszczalny(const TDokument& d, TElement* e) {
  if (ElementDopuszczalny(d, e)) return true;
  ZwolnijRekord(e);
  Komunikat(QStringLiteral("Wartość poza zakresem!"));
  return false;
}

}  // namespace planora

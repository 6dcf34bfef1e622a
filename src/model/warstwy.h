// Operations on the layer table that the layer windows offer. Each one is an
// undo step of its own (or joins the step open around it) and marks the
// drawing modified; the windows only call them.
#pragma once
#include <string>

#include "model/dokument.h"

namespace planora {

// Toggles the visible or locked flag of one layer.
void PrzelaczWidocznosc(TDokument& dok, int warstwa);
void PrzelaczBlokade(TDokument& dok, int warstwa);
// Toggles the visible flag of every Kartum layer ("Widoczny G.").
void PrzelaczWidocznoscKartum(TDokument& dok);
// Shows or hides every layer but layer 0.
void UstawWidocznoscWszystkich(TDokument& dok, bool widoczne);
// Moves the layer at position z of TWarKolejnosc to position cel (both >= 1;
// the entries between shift by one). False when nothing moved.
bool PrzeniesWKolejnosci(TDokument& dok, int z, int cel);

// The attributes the properties window sets.
struct TAtrybutyWarstwy {
  std::string Nazwa, Opis;  // Windows-1250
  bool Widoczna = true, Zablokowana = false;
  std::uint32_t TypLinii = 1, Kolor = 0;
};
void UstawAtrybutyWarstwy(TDokument& dok, int warstwa, const TAtrybutyWarstwy& a);

// Index of the layer with this identity, -1 when it no longer exists.
int WarstwaOId(const TDokument& dok, std::uint64_t id);

}  // namespace planora

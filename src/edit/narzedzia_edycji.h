// The drawing and editing tools of the map view. Each start routine cancels
// the previous tool (through the host) and plugs its own steps; the commands
// of the main window and the tool frames call these.
#pragma once
#include <string>

#include "edit/narzedzia.h"

namespace planora {

// --- Drawing ---
void StartLinii(TNarzedzia& h);
void StartPolilinii(TNarzedzia& h);
void StartWielokata(TNarzedzia& h);
// "Zamknij wielokat": closes the polygon under construction.
void ZamknijWielokat(TNarzedzia& h);
void StartProstokata(TNarzedzia& h);
void StartOkregu(TNarzedzia& h);
void StartLuku(TNarzedzia& h);
void StartPunktu(TNarzedzia& h);
void StartTekstu(TNarzedzia& h);
void StartSymbolu(TNarzedzia& h);

// --- Selection, deleting, fences ---
void StartZaznaczania(TNarzedzia& h, bool tylkoAktywna);
void StartUsuwania(TNarzedzia& h);
// Deletes the selection as "Usuń" does with one (the Delete key); false when
// nothing was selected.
bool UsunZaznaczenieZWidoku(TNarzedzia& h);
void StartOgrodzeniaProst(TNarzedzia& h);
void StartOgrodzeniaWielokat(TNarzedzia& h);
void ZamknijOgrodzenieWielokat(TNarzedzia& h);
// "Usuń ogrodzenie" of the fence frames.
void UsunOgrodzenieZWidoku(TNarzedzia& h);
void StartUsuwaniaZawartosci(TNarzedzia& h);

// --- Move and copy (tryb 0 move, 1 copy), markers, point search ---
void StartPrzesunKopiuj(TNarzedzia& h, int tryb);
void StartMarkera(TNarzedzia& h, int numer);
// "Szukaj punktu": markers of the chosen number on the points found and the
// view fitted to them; false when none was found.
bool PokazSzukanyPunkt(TNarzedzia& h, const std::string& numer1250);

}  // namespace planora

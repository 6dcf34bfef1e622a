// The Kartum tools of the map view.
#pragma once
#include <functional>
#include <string>

#include "edit/narzedzia.h"

namespace planora {

// "Dane punktu" (nzDanePunktu): empties the selection and prompts "Wskaż
// punkt"; each left click looks for the element under the cursor and, when
// it is a survey point, hands its number (Windows-1250) to pokaz. The tool
// stays for further picks until the right button ends it.
void StartDanychPunktu(TNarzedzia& h, std::function<void(const std::string& numer)> pokaz);

}  // namespace planora

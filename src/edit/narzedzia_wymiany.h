// Tools of the point export and capture windows, the symbol window and the
// section dump. The windows pass what a tool hands over (points, positions)
// as callables; the symbol tool itself is StartSymbolu (narzedzia_edycji.h).
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "edit/narzedzia.h"
#include "geodesy/zrzut_sekcji.h"

namespace planora {

using TDodajPunkty = std::function<void(const std::vector<const TPunkt*>&)>;

// "Dodaj pojedynczy" (prompt "Wskaż  punkt"): the points of the selection at
// once, then at each left click the selection's points, or else the point
// under the cursor; the selection is emptied after each handing over.
void StartEksportuPunktu(TNarzedzia& h, TDodajPunkty dodaj);
// "Dodaj z ogrodzenia": the points the fence takes with the tool host's fence
// mode and "Tylko war. aktywna", in the order the fence lists them.
std::vector<const TPunkt*> PunktyOgrodzenia(const TDokument& dok, const TOpcjeEdycji& opcje);

// "Wskaż" of the capture window (prompt "Wskaż punkt."): every left click
// hands over the snapped world position.
void StartPobieraniaXY(TNarzedzia& h, std::function<void(WorldCoord x, WorldCoord y)> wskazano);

// "Wskaż punkt" of the symbol window: each accepted click moves the pending
// insertion point (PunktWstawienia) and its cross there.
void StartWstawieniaSymbolu(TNarzedzia& h);
// "Usuń punkt": erases the cross and unsets the insertion point.
void UsunPunktWstawienia(TNarzedzia& h);

// "Zrzut sekcji": two clicks span a rectangle (rubber band in the inverting
// pen), then ZrzucSekcje runs as one undo step with the frame's options;
// potwierdz answers the question about a very large dump. The tool starts over.
void StartZrzutuSekcji(TNarzedzia& h, std::function<TOpcjeZrzutu()> opcje,
                       std::function<bool(std::uint64_t)> potwierdz);

}  // namespace planora

// The raster placement tool ("Zaznacz myszką" of "Wczytaj raster", tool 201):
// two picked corners give the raster's extent.
#pragma once
#include <functional>

#include <QString>

#include "edit/narzedzia.h"

namespace planora {

struct TRaster;

// Starts the tool for the image at `sciezka`. The first click (snapped) fixes
// one corner, a rubber rectangle follows the pointer, the second click the
// opposite corner; with zachowajProporcje the east edge follows from the
// image's aspect ratio. Corners with equal X (or equal Y without
// proportions) give "Plik z rastrem niepoprawny." and the tool starts over;
// an unreadable image gives the same message and ends the tool. After an
// insertion poWstawieniu runs, the tool ends and the view is redrawn.
void WstawRasterRecznie(TNarzedzia& h, const QString& sciezka, bool zachowajProporcje,
                        std::function<void(TRaster*)> poWstawieniu = {});

}  // namespace planora

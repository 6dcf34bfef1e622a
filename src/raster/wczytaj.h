// Inserting rasters into the document's raster list, with their world extent
// from a TIFF's georeferencing tags, a ".dan" file or two picked corners, and
// writing a raster out as a georeferenced TIFF. Messages go through the
// program's message channel (model/komunikaty.h).
#pragma once
#include <memory>

#include <QString>

#include "model/liczby.h"
#include "model/raster.h"

namespace planora {

class TDokument;

// Reads the image, sets Szerokosc, Wysokosc and FormatPikseli, and writes the
// working copies (the full one, and a reduced one 1000 pixels wide when the
// image is wider) into this run's folder. Fails with "Plik z rastrem
// niepoprawny." when the image cannot be read, with "Błąd zapisu do pliku!"
// when a copy cannot be written; nothing is left behind then.
bool PrzygotujKopie(TRaster& r, const QString& sciezka);

// The common ending of every insertion: visible, path, "Przeźroczysty", the
// default monochrome colour of the settings, appended, made active.
TRaster* WstawRaster(TDokument& dok, std::unique_ptr<TRaster> r, const QString& sciezka);

// Extent from ModelTiepoint and ModelPixelScale. Null when nothing was
// inserted (the message was shown); the orientation warning is shown after
// the raster is inserted.
TRaster* WczytajRasterTIFF(TDokument& dok, const QString& sciezka);

// Extent from the ".dan" file beside the image (its extension replaced by "dan").
TRaster* WczytajRasterDan(TDokument& dok, const QString& sciezka);
QString SciezkaDan(const QString& sciezkaObrazu);

// Whether two picked corners span a raster: different X, and different Y
// unless the Y extent follows from the image's proportions.
bool RogiRastra(WorldCoord x1, WorldCoord y1, WorldCoord x2, WorldCoord y2, bool zachowajProporcje);

// Extent from two picked corners in any order; with zachowajProporcje the
// east edge follows from the image's aspect ratio and the picked X extent.
// Null ("Plik z rastrem niepoprawny.") when the corners have equal X, or
// equal Y without zachowajProporcje, or the image cannot be read.
TRaster* WczytajRasterZRogow(TDokument& dok, const QString& sciezka, WorldCoord x1, WorldCoord y1, WorldCoord x2,
                             WorldCoord y2, bool zachowajProporcje);

// Takes the raster out of the list (the active one moves as TListaRastrow
// says) and removes its working copies.
void OdlaczRaster(TDokument& dok, TRaster* r);

// Writes the raster's source image as an LZW-compressed TIFF with
// ModelPixelScale and ModelTiepoint, through a temporary file renamed into
// place: a failure leaves whatever was at the path untouched. Shows nothing.
bool ZapiszRasterTIFF(const TRaster& r, const QString& sciezka);

}  // namespace planora

// Drawing rasters under the vector map.
//
// RysujRaster draws the part of one raster that lies inside a world window
// into any QPainter: the map view's bitmap, a printer page, an image.
//  - The raster's extent is clipped to the window; nothing outside is read.
//  - Source: the full working copy when the whole raster spans more than 999
//    device pixels across, otherwise the reduced copy (with that copy's own
//    width and height in the pixel mapping).
//  - Destination rectangle: the device pixels of the clipped extent (columns
//    of its west and east edge, rows of its north and south edge). Source
//    rectangle: raster columns c1..c2 and rows r1..r2 of the same edges,
//    column Round((Y - YMin) / ((YMax - YMin) / width)), row
//    height - Round((X - XMin) / ((XMax - XMin) / height)).
//  - Nearest neighbour: destination pixel (i, p) takes source pixel
//    (c1 + Trunc(i (c2 - c1) / w), r1 + Trunc(p (r2 - r1) / h)), w x h the
//    destination size. Every pixel format is resampled this way; 1-, 4- and
//    8-bit images through their palette.
//  - The pixels are copied opaque in horizontal bands of
//    at most 4 M pixels, so a large printer page needs little memory. The
//    painter's state is saved and restored; its transform applies, so a
//    printer may translate it to the printed area first.
// Only the rows sampled are read (the working copies are mapped), so the time
// depends on the destination size, not on the image's.
#pragma once
#include <optional>

#include <QRect>

#include "model/elementy.h"
#include "model/raster.h"
#include "view/widok.h"

class QPainter;

namespace planora {

class TMalarz;

// What a drawing of one raster reads and where it puts it.
struct TPlanRastra {
  bool Pelna = false;             // the full working copy (else the reduced one)
  int Szerokosc = 0, Wysokosc = 0;  // size of the copy used
  QRect Cel;                      // destination in device pixels (right/bottom exclusive)
  int C1 = 0, C2 = 0, R1 = 0, R2 = 0;  // source rectangle in raster pixels
};

// The plan for the map view; nullopt when the raster lies outside the window.
std::optional<TPlanRastra> PlanRastra(const TRaster& r, const TWidok& widok);
// The plan for the world window `okno` mapped onto the device rectangle `cel`.
std::optional<TPlanRastra> PlanRastra(const TRaster& r, const TProstokat& okno, const QRect& cel);

// Draws with the map view's mapping (NaWiersz/NaKolumne of the view).
// False when the working copy has disappeared or cannot be read (nothing is
// drawn then); true otherwise, also when the raster lies outside the window.
bool RysujRaster(QPainter& p, const TRaster& r, const TWidok& widok);
// Draws the world window `okno` (X from XMin at the bottom to XMax at the top,
// Y from YMin at the left to YMax at the right) into the device rectangle `cel`.
bool RysujRaster(QPainter& p, const TRaster& r, const TProstokat& okno, const QRect& cel);

// Step 3 of the full repaint: every visible raster in list order (a raster
// whose working copy cannot be read is skipped).
void RysujRastry(TMalarz& m);

// "Pokaż raster w całości": fits the view to the raster's extent.
void PokazRasterWCalosci(TWidok& widok, const TRaster& r);

}  // namespace planora

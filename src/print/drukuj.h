// The print job: the fenced area printed at a map scale 1:N or fitted to the
// page, its bottom-left corner on the bottom-left corner of the printable
// area, everything beyond the area blanked. Rasters, the sheet grid and the
// elements of the visible layers are printed in that order (drukarz.h).
//
// Usage:
//   TDrukuj druk;                       // Mianownik 10000, not fitted
//   druk.Mianownik = 500;
//   druk.WykonajWydruk(dok, drukarka);  // refusals go through Komunikat()
// or, to a PDF file written safely: DrukujDoPdf(druk, dok, drukarkaPdf, plik).
#pragma once
#include <cstdint>

#include <QPageSize>
#include <QString>

#include "model/dokument.h"

class QPainter;
class QPrinter;

namespace planora {

// What the job reads of a printer, in the printer's device pixels.
struct TGeometriaDrukarki {
  int WysokoscDruku = 0;      // printable height (PH)
  int SzerokoscDruku = 0;     // printable width (PW)
  double WysokoscMM = 0;      // printable height in millimetres
  int WysokoscFizyczna = 0;   // physical page height
  int SzerokoscFizyczna = 0;  // physical page width
  int MarginesLewy = 0;       // left offset of the printable area
  int MarginesGorny = 0;      // top offset of the printable area
  int DpiX = 0, DpiY = 0;     // horizontal and vertical resolution
};
TGeometriaDrukarki GeometriaDrukarki(const QPrinter& drukarka);

// The messages of the job.
QString KomunikatBrakuOgrodzenia();     // "Zaznacz obszar wydruku prostokątnym ogrodzeniem"
QString KomunikatNieproporcjonalna();   // the resolution warning

class TDrukuj {
 public:
  // The print area (the fence's extent at setup) and the page's origin.
  WorldCoord ObszarXMin = 0, ObszarYMin = 0, ObszarXMax = 0, ObszarYMax = 0;
  WorldCoord PoczatekX = 0;  // world X at the bottom edge of the printable area
  WorldCoord PoczatekY = 0;  // world Y at its left edge
  // World units per printer pixel: exact (the printer mapping uses it, so the
  // scale on paper is exactly 1:N) and rounded to a whole unit.
  long double SkalaDokladna = 0;
  std::int64_t Skala = 0;
  QString Tytul;
  std::int32_t Mianownik = 10000;
  bool DoKartki = false;  // "Dopasuj do kartki"
  // Printer geometry of the last setup (pixels; millimetres rounded).
  std::int32_t WysokoscMM = 0;
  std::int32_t WysokoscFizyczna = 0, SzerokoscFizyczna = 0;
  std::int32_t MarginesLewy = 0, MarginesDolny = 0, MarginesGorny = 0;
  int WysokoscDruku = 0, SzerokoscDruku = 0;  // PH, PW

  // Reads the print area from the document's rectangular fence and the
  // printer's geometry, then computes the scale and the title. Shows the
  // resolution warning and goes on; returns false after showing why when the
  // print is refused (no rectangular fence, no printable area, a denominator
  // of 0 or below, a flat area fitted to the page, a scale below half a unit
  // per printer pixel).
  bool PrzygotujWydruk(const TDokument& dok, const TGeometriaDrukarki& g);

  enum class TWynik { Wydrukowano, Odmowa, BladDrukarki };
  // The whole job: setup, a job titled Tytul, the page. BladDrukarki: the
  // printer could not start or failed (the caller says so).
  TWynik WykonajWydruk(const TDokument& dok, QPrinter& drukarka);
  // The job after a setup (the preview's "print" and the PDF path use it).
  TWynik Drukuj(const TDokument& dok, QPrinter& drukarka) const;
  // The page's content after a setup, on a painter in printer pixels whose
  // origin is the printable area's top-left corner.
  void RysujStrone(const TDokument& dok, QPainter& p) const;

  // Printer mapping (pixels of the printable area, not rounded).
  double NaWierszDrukarki(WorldCoord x) const;
  double NaKolumneDrukarki(WorldCoord y) const;
};

// A printer writing a PDF file: the paper, portrait or landscape, equal
// margins in millimetres and the resolution in dots per inch.
void UstawDrukarkePdf(QPrinter& drukarka, QPageSize::PageSizeId papier, bool poziomo, double marginesyMM, int dpi);

// Prints to a PDF file: the job goes to a temporary file, whose content
// replaces the target (through TZapisPliku) only when the job ended well, so
// a failure never destroys what was there. Refusals are shown by the setup; a file that cannot
// be written shows "Błąd zapisu do pliku!". True when the file was written.
bool DrukujDoPdf(TDrukuj& druk, const TDokument& dok, QPrinter& drukarka, const QString& plik);

}  // namespace planora

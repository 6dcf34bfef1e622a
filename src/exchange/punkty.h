// Plain point lists: the import of "number X Y" lines onto the active layer,
// and the line formats of the point export and the coordinate capture.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "model/dokument.h"

namespace planora {

// What the import dialog sets, in world units.
struct TUstawieniaImportu {
  std::int64_t Promien = 30000;    // mark radius
  std::int64_t Wysokosc = 100000;  // label height
  std::int64_t DX = 30000;         // label offset added to X
  std::int64_t DY = 30000;         // label offset added to Y
  bool PomijajZero = true;         // "Pomijaj punkty nr 0"
};

struct TWynikImportu {
  enum TStan { Zaimportowano, NieMoznaOtworzyc, BladWPliku };
  TStan Stan = Zaimportowano;
  std::size_t Linia = 0;    // 1-based line of the error
  std::size_t Dodano = 0;   // points added
  bool BylCos = false;      // the drawing held something before
  // "Punkty zostały zaimportowane!", "Nie można otworzyć pliku!" or
  // "Błąd w pliku! Linia: N".
  QString Komunikat() const;
};

// Reads a point list (Windows-1250 bytes, lines ended by CR LF, LF or CR,
// tokens separated by spaces and tabs): token 1 the number, tokens 2 and 3 X
// and Y in metres, kept to four decimals (further ones rounded half to even).
// Lines with an empty first token are skipped, and with PomijajZero those
// numbered "0". A check pass first: the first line whose X or Y is missing,
// not a number, or gives a value a document cannot hold stops the import and
// nothing is added. Then each point goes to the active layer with the current
// colour, font and justification (the caller opens the undo step). Only
// regular files are read.
TWynikImportu ImportujPunkty(TDokument& dok, const QString& plik, const TUstawieniaImportu& u);
// The same for the list's content.
TWynikImportu ImportujPunkty(TDokument& dok, std::string_view dane, const TUstawieniaImportu& u);

// A world value as metres: at most four decimals, trailing zeros and point
// dropped, "." separator (56001234500 -> "5600123.45").
std::string LiczbaPunktu(WorldCoord v);

// Export line: number, two spaces, X, two spaces, Y (Windows-1250, no line end).
std::string LiniaEksportu(const TPunkt& p);
// Capture line: number, one space, X, one space, Y.
std::string LiniaPobrania(const std::string& numer1250, WorldCoord x, WorldCoord y);

// Writes the lines (Windows-1250), each ended with CR LF; the file is
// replaced only by a complete one. False when it could not be written.
bool ZapiszLinie(const QString& plik, const std::vector<std::string>& linie);

}  // namespace planora

// Precise drawing and measuring: typed numbers, the point of each precise
// drawing mode, handing an exact point to the active tool, the measuring
// tool and the information tool, and the number formats they show.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QString>

#include "edit/narzedzia.h"
#include "model/obliczenia.h"

namespace planora {

// A number typed into the precise-drawing window or an attribute field: the
// decimal separator may be a point or a comma. nullopt when it is no number.
std::optional<double> CzytajLiczbeWpisana(const QString& tekst);

// Modes of the precise-drawing window.
enum TTrybRysPrec : int {
  rpWspolrzedne = 1,  // X, Y in metres
  rpPrzyrosty = 2,    // dX, dY from the last point
  rpKatPlus = 3,      // distance and angle at the last point from the direction back, added
  rpAzymut = 4,       // distance and azimuth from the last point
  rpKatMinus = 5,     // as 3 with the angle subtracted
};

// The point of a precise-drawing entry: v1 and v2 as typed (metres; angles
// and azimuths in grads), from the last two points of the tools. nullopt when
// the entry is refused: the reference azimuth of coinciding points ("Azymut
// mniejszy od zera"), a negative distance ("Dlugosc mniejsza od zera") or a
// point beyond the world range ("Niepoprawna wartość współrzędnej!"); the
// message is shown.
std::optional<TPunktXY> PunktPrecyzyjny(int tryb, double v1, double v2, TPunktXY ostatni, TPunktXY poprzedni);

// Hands an exact point to the active tool as a left click (press and
// release) at its pixel, through PunktWymuszony with key-point snapping off
// for that click. A point the click did not use is dropped, never left for a
// later click. False, and nothing done, while navigation runs.
bool WstawPunkt(TNarzedzia& h, TPunktXY p);

// --- Number formats of the measuring frame ---
// General format: at most 15 significant digits, no trailing zeros, "." separator.
QString LiczbaOgolna(long double v);
// Fixed point with four decimals rounded, trailing zeros dropped.
QString Liczba4(long double v);

// --- The measuring tool ---
enum TRodzajPomiaru : int {
  pmOdleglosc = 1,
  pmKat = 2,
  pmDlugosc = 3,
  pmAzymut = 4,
  pmWspolrzedne = 5,
};

// State of one run of the measuring tool, shared with its frame.
struct TPomiar {
  int Rodzaj = pmOdleglosc;
  int Krok = 1;
  std::int64_t Suma = 0;  // running sum in world units
  TPunktXY P1, P2;
  // Shows the two result fields of the frame.
  std::function<void(const QString& pole1, const QString& pole2)> Wynik;
};

// Starts the measuring tool in the state's mode (its step, points and sum
// are reset). In the length mode the picked linear element becomes the
// selection, so it shows in the selection colour until the next pick.
void StartPomiaru(TNarzedzia& h, std::shared_ptr<TPomiar> s);

// --- The information tool ---
// Picks elements one click after another (the selection is emptied first)
// and hands each one found to poWskazaniu; a right click ends it.
void StartInformacji(TNarzedzia& h, std::function<void(TElement*)> poWskazaniu);

}  // namespace planora

// Map sheets of the Polish coordinate systems: the sheet table per system and
// scale, and the sheet emblem (godło) of the sheet containing a point.
#pragma once
#include <cstdint>
#include <optional>
#include <QString>

#include "model/liczby.h"

namespace planora {

// Sheet grid of a system and scale, in world units: sheet extent along X and
// Y, spacing of the coordinate crosses (0 = none) and the grid origin.
struct TArkusze {
  WorldCoord DX = 0, DY = 0, C = 0, X0 = 0, Y0 = 0;
};

// The sheet scales, smallest denominator first.
inline constexpr int SkaleSekcji[] = {500, 1000, 2000, 5000, 10000, 25000, 50000, 100000};

// Sheet grid for the view: codes 1-5 and 101-105 at every sheet scale, codes
// 6-9 at 500 ... 10000 without crosses; nullopt for anything else.
std::optional<TArkusze> TabelaSekcji(int kod, int skala);

// Cross spacing of a sheet scale regardless of the system (the section dump
// uses it for every system); 0 at 25000 and above or for an unknown scale.
WorldCoord OdstepKrzyzy(int skala);

// Text returned for points outside a system's area and codes without sheets.
QString PozaObszarem();

// Emblem of the sheet of scale `skala` containing (x, y) in metres (x north,
// y east) in system `kod`; "Poza obszarem" when there is none.
QString WyznaczGodlo(int kod, int skala, long double x, long double y);

}  // namespace planora

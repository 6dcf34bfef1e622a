// Conversion between the coordinate systems of the program's system codes.
//
// Codes and their definitions (plane results: X = northing, Y = easting, metres):
//   1-5, 101-105  1965 zones 1-5 (EPSG 3120, 2172-2175), Pulkovo 1942(58), Krasovsky
//   6-9           2000 zones 5-8 (EPSG 2176-2179), ETRF2000-PL, GRS80
//   10            1992 (EPSG 2180)
//   11-14         1942, 3-degree strips, meridians 15/18/21/24 (EPSG 3329-3332)
//   15-17         1942, 6-degree strips, meridians 15/21/27 (EPSG 3333-3335)
//   18-20         UTM zones 33/34/35 (EPSG 25833-25835), ETRS89
//   21            GUGIK80 (EPSG 3328), Pulkovo 1942(58)
//   25            geographic ETRS89: B, L in seconds of arc, h in metres (EPSG 4937)
//   26            geocentric ETRS89: X, Y, Z in metres (EPSG 4936)
// Code 22 ("42_83") and the converter kinds 5, 7 and 11 (codes 23, 24, above
// 200) have no definition that can be verified; a conversion from or to them
// is refused with a message and changes nothing.
//
// Every conversion is one PROJ pipeline built from fixed "+proj=pipeline"
// strings (no database lookup, the same operation every time): inverse
// projection of the source, then, when the datums differ, the EPSG:1644
// position-vector Helmert between Pulkovo 1942(58) and ETRS89 (through
// geocentric coordinates), then the projection of the target. A plane source
// has height 0 on its own ellipsoid and keeps height 0 on the target's (as
// PROJ's own 2-D pipelines do); a geographic or geocentric source keeps its h.
// The pipeline of a pair of systems is created once per thread and reused.
//
// Accuracy per pair of systems:
//   - on one datum (1965, 1942, GUGIK80 among themselves; 2000, 1992, UTM,
//     geographic, geocentric among themselves): projection formulas only,
//     well below 1 mm; PROJ's oblique stereographic reproduces the
//     mathematical 1965 zones 1-4 to a few millimetres;
//   - across the datums (1965/1942/GUGIK80 <-> 2000/1992/UTM/GPS): the
//     accuracy of EPSG:1644, about 1 m over Poland, whatever the software.
//     Plane sources ignore terrain height, which moves results across the
//     datums by about 2.4 mm per 100 m of height;
//   - ETRF2000-PL (2000, 1992) and ETRS89 (UTM, GPS) are one datum here (a
//     null transformation in EPSG); GPS lists in WGS 84 are taken as ETRS89,
//     which holds to about 1 m.
//
// The three 1965 correction models (0 "Bez korekt (matematyczna)",
// 1 "Konforemna", 2 "Ogólna (wielomianowa)"): all three give the mathematical
// 1965 zones. No public source provides the coefficients of the conformal or
// the polynomial correction between the mathematical grid and the catalogue
// realisation of the 1965 system, so models 1 and 2 are accepted and give
// the same results as model 0. Catalogue 1965 coordinates therefore carry
// their own deviation from the mathematical grid into the results unchanged.
//
// Rotation: the target grid azimuth minus the source grid azimuth of the same
// direction at the point, in radians; adding it to an azimuth measured in the
// source grid gives the azimuth in the target grid. It is computed by pushing
// the point 0.5 m south and north along source X through the same pipeline
// (two more transformations), so only for callers that ask for it. It is 0
// when the source or the target is geographic or geocentric.
//
// A pair of codes is resolved once per thread (its definitions, the pipeline):
// after the first point a conversion costs PROJ's own transformation.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <QString>
#include <string>

namespace planora {

// The five converter parameters of a system code.
struct TParametryUkladu {
  std::int32_t Rodzaj = 0;     // system kind
  std::int32_t Strefa = 0;     // 1965 zone
  std::int32_t Korekta = 0;    // 1965 correction model
  std::int32_t Szerokosc = 0;  // strip width in degrees
  std::int32_t Poludnik = 0;   // central meridian in degrees
  friend bool operator==(const TParametryUkladu&, const TParametryUkladu&) = default;
};

// Parameters of a code; nullopt for a code without parameters. The
// correction model goes into the parameters of the 1965 zones only.
std::optional<TParametryUkladu> ParametryUkladu(std::int32_t kod, std::int32_t korekta);

// Empty when the code can be converted; otherwise the message that refuses it
// ("Układ 42_83 nie jest obsługiwany." for code 22).
QString BladUkladu(std::int32_t kod);

// The converter: three input coordinates, the parameters of both systems;
// results r1, r2, r3, a fourth result (always 0) and the rotation. Returns
// false with *blad set when either system has no definition, or when the
// point is outside the domain of the conversion (results then non-finite).
bool XyConv(long double c1, long double c2, long double c3, long double& r1, long double& r2, long double& r3,
            long double& r4, long double& obrot, const TParametryUkladu& z, const TParametryUkladu& na,
            QString* blad = nullptr);

struct TWynikKonwersji {
  long double R1 = 0, R2 = 0, R3 = 0;
  long double Obrot = 0;  // 0 unless asked for
};

// Whether a conversion also gives the rotation.
enum class TObrot { Licz, Pomin };

// One pair of system codes prepared for many points.
class TKonwerter {
 public:
  TKonwerter(std::int32_t z, std::int32_t na, std::int32_t korekta);
  // Empty when the pair converts; otherwise the message that refuses it.
  const QString& Blad() const;
  // As KonwertujUklad; false with *blad set when the point cannot be converted.
  bool Konwertuj(long double c1, long double c2, long double c3, TWynikKonwersji& w, TObrot obrot,
                 QString* blad = nullptr) const;

  struct TPara;

 private:
  const TPara* para_;  // kept by the thread's store of pairs
};

// Converts (c1, c2, c3) from the system code z to the code na. Plane systems:
// c1 = X (northing), c2 = Y (easting) in metres, c3 = 0; code 25: B and L in
// seconds of arc and h in metres; code 26: geocentric X, Y, Z in metres. The
// results are in the same units of the target system (r3 = 0 for a plane
// target). nullopt with *blad set when the conversion is refused or fails.
std::optional<TWynikKonwersji> KonwertujUklad(std::int32_t z, std::int32_t na, std::int32_t korekta, long double c1,
                                              long double c2, long double c3, QString* blad = nullptr,
                                              TObrot obrot = TObrot::Licz);

// How many pipelines this thread has created so far (one per pair of
// systems, whatever the number of points); for tests.
std::size_t UtworzonePotoki();

// The "+proj=pipeline" string of a pair of systems (empty when either has no
// definition or both are the same system); for diagnostics and tests.
std::string PotokProj(const TParametryUkladu& z, const TParametryUkladu& na);

}  // namespace planora

// Survey arithmetic shared by the whole program. Azimuths run clockwise from
// north (X) towards east (Y), in radians in [0, 2pi); values typed and shown
// are grads.
#pragma once
#include <optional>
#include <QString>

#include "model/liczby.h"

namespace planora {

struct TPunktXY {
  WorldCoord X = 0, Y = 0;
};

// Angular unit of typed and shown values: 0 radians, 1 degrees, 2 grads.
constexpr int JednostkaKata = 2;

// Twice the signed triangle area in square metres.
double PoleTrojkata(TPunktXY p1, TPunktXY p2, TPunktXY p3);
bool PunktNaOdcinku(TPunktXY p, TPunktXY a, TPunktXY b);
bool OdcinkiPrzecinajaSie(TPunktXY p1, TPunktXY p2, TPunktXY p3, TPunktXY p4);

// Azimuth P1 -> P2, or -1 when the points coincide.
long double Azymut(TPunktXY p1, TPunktXY p2);
// Distance in whole world units, rounded half to even.
std::int64_t Odleglosc(TPunktXY p1, TPunktXY p2);
std::int64_t Odleglosc(WorldCoord x1, WorldCoord y1, WorldCoord x2, WorldCoord y2);
// Clockwise angle at C from the direction to A to the direction to B.
long double KatMiedzyKierunkami(TPunktXY c, TPunktXY a, TPunktXY b);
// Azimuth plus angle brought into [0, 2pi); a negative azimuth is refused
// with "Azymut mniejszy od zera".
std::optional<long double> DodajKatDoAzymutu(long double kat, long double azymut);
// Polar increments; a negative length is refused with "Dlugosc mniejsza od zera".
std::optional<std::int64_t> PrzyrostX(long double dlugosc, long double azymut);
std::optional<std::int64_t> PrzyrostY(long double dlugosc, long double azymut);

double StopnieNaRad(double v);
double RadNaStopnie(double v);
double GradyNaRad(double v);
double RadNaGrady(double v);
// By JednostkaKata (or the given unit); an unknown unit shows its message and gives 0.
double AktToRad(double v, int jednostka = JednostkaKata);
double RadToAkt(double v, int jednostka = JednostkaKata);

// The n-th word (1-based) of the text; words are runs of characters not in the delimiters.
QString PodajWyraz(const QString& tekst, int n, const QString& ograniczniki);

}  // namespace planora

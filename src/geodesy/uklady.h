// Coordinate-system codes and their names as the lists of the program show them.
#pragma once
#include <QString>
#include <QStringList>

namespace planora {

// Name of a system code: "1965 strefa 1", "2000 strefa 15 (5)", "1992", ...,
// "Numer ewidencyjny KERG strefa 1"; empty for codes without a listed name
// (23, 24, 25, 26 and any other).
QString NazwaUkladu(int kod);

// The GPS target list (codes 1-22, item = code - 1); the 2000 zones are named
// "2000 strefa 1" ... "2000 strefa 4" there.
const QStringList& NazwyUkladowGPS();

// Codes 1-9 and 101-105 can be the basic system of a drawing.
bool UkladPodstawowy(int kod);

}  // namespace planora

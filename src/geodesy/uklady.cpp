/*
 * Display names of system codes, the list of names offered for GPS systems, and which codes are
 * basic systems.
 */
#include "geodesy/uklady.h"

namespace planora {

// Codes without a name, 23 and above included, give an empty string.
QString NazwaUkladu(int kod) {
  if (kod >= 1 && kod <= 5) return QStringLiteral("1965 strefa %1").arg(kod);
  if (kod >= 101 && kod <= 105) return QStringLiteral("Numer ewidencyjny KERG strefa %1").arg(kod - 100);
  switch (kod) {
    case 6: return QStringLiteral("2000 strefa 15 (5)");
    case 7: return QStringLiteral("2000 strefa 18 (6)");
    case 8: return QStringLiteral("2000 strefa 21 (7)");
    case 9: return QStringLiteral("2000 strefa 24 (8)");
    case 10: return QStringLiteral("1992");
    case 11: return QStringLiteral("1942 pasy 3 stopniowe poł. 15");
    case 12: return QStringLiteral("1942 pasy 3 stopniowe poł. 18");
    case 13: return QStringLiteral("1942 pasy 3 stopniowe poł. 21");
    case 14: return QStringLiteral("1942 pasy 3 stopniowe poł. 24");
    case 15: return QStringLiteral("1942 pasy 6 stopniowe poł. 15");
    case 16: return QStringLiteral("1942 pasy 6 stopniowe poł. 21");
    case 17: return QStringLiteral("1942 pasy 6 stopniowe poł. 27");
    case 18: return QStringLiteral("UTM poł. 15");
    case 19: return QStringLiteral("UTM poł. 21");
    case 20: return QStringLiteral("UTM poł. 27");
    case 21: return QStringLiteral("GUGIK80");
    case 22: return QStringLiteral("42_83");
    default: return {};
  }
}

const QStringList& NazwyUkladowGPS() {
  static const QStringList lista = [] {
    QStringList l;
    // Index k - 1 holds code k; codes 6-9 are named by zone number 1-4 here instead of by
    // meridian. The list is built on the first call only.
    for (int k = 1; k <= 22; ++k)
      l << (k >= 6 && k <= 9 ? QStringLiteral("2000 strefa %1").arg(k - 5) : NazwaUkladu(k));
    return l;
  }();
  return lista;
}

// True for the 1965 zones in both numberings and for the 2000 zones.
bool UkladPodstawowy(int kod) { return (kod >= 1 && kod <= 9) || (kod >= 101 && kod <= 105); }

}  // namespace planora

// planora-cli emblem: the sheet emblem of a point.
#include "cli/polecenia.h"
#include "geodesy/godla.h"
#include "model/liczby.h"

namespace planora::cli {
namespace {

constexpr const char* kNazwa = "emblem";

// Takes exactly four arguments, in the order CODE SCALE X Y. Any usage error returns through
// BladUzycia before an emblem is computed, so a bad call prints no emblem.
int Wykonaj(const QStringList& a) {
  if (a.size() != 4) return BladUzycia(kNazwa, QStringLiteral("expected CODE SCALE X Y"));
  bool ok1 = false, ok2 = false;
  const int kod = a[0].toInt(&ok1);
  const int skala = a[1].toInt(&ok2);
  // Both integer parses run before either is checked, so when CODE and SCALE are both bad, the
  // CODE message is the one reported.
  if (!ok1) return BladUzycia(kNazwa, QStringLiteral("CODE must be a system code: ") + a[0]);
  if (!ok2) return BladUzycia(kNazwa, QStringLiteral("SCALE must be a whole number: ") + a[1]);
  const auto x = CzytajLiczbe(a[2]);
  const auto y = CzytajLiczbe(a[3]);
  if (!x) return BladUzycia(kNazwa, QStringLiteral("not a number: ") + a[2]);
  if (!y) return BladUzycia(kNazwa, QStringLiteral("not a number: ") + a[3]);
  // X (north) and Y (east) go to WyznaczGodlo in the order read. Whatever text it returns is
  // printed and the command exits 0.
  Wypisz(WyznaczGodlo(kod, skala, *x, *y));
  return 0;
}

// A namespace-scope object: constructing it during static initialisation hands the name, the usage
// line, the help text and Wykonaj to TRejestracja.
const TRejestracja rejestracja{{kNazwa, "emblem CODE SCALE X Y",
                                "Prints the emblem of the map sheet of scale 1:SCALE containing the point X (north), "
                                "Y (east) in metres in coordinate system CODE (1-5 1965, 6-9 2000, 101-105 KERG); "
                                "\"Poza obszarem\" when there is none.",
                                Wykonaj}};

}  // namespace
}  // namespace planora::cli

// planora-cli info DOC.plr X Y [--skala S]: the information text of the
// element under a world point.
#include "cli/polecenia.h"
#include "cli/wspolne.h"
#include "edit/atrybuty.h"
#include "edit/trafienie.h"

namespace planora::cli {
namespace {

constexpr const char* kNazwa = "info";

int Wykonaj(const QStringList& a) {
  QStringList poz;
  // Default scale: 10000 world units per pixel.
  std::int64_t skala = 10000;
  for (int i = 0; i < a.size(); ++i) {
    if (a[i] == QLatin1String("--skala")) {
      bool ok = false;
      // A trailing --skala with no value sets 0 and leaves ok false, so it ends in the same usage
      // error as a bad value.
      skala = i + 1 < a.size() ? a[++i].toLongLong(&ok) : 0;
      // Accepted scales run from 1 to 10^14 world units per pixel.
      if (!ok || skala < 1 || skala > 100000000000000LL)
        return BladUzycia(kNazwa, QStringLiteral("--skala is 1 to 10^14 world units (0.1 mm) per pixel"));
    } else if (a[i].startsWith(QLatin1String("--"))) {
      return BladUzycia(kNazwa, QStringLiteral("unknown option ") + a[i]);
    } else {
      poz.append(a[i]);
    }
  }
  // Options may appear anywhere among the arguments; only the three remaining words count as
  // positional.
  if (poz.size() != 3) return BladUzycia(kNazwa, QStringLiteral("expected DOC.plr X Y"));
  const auto x = CzytajMetry(poz[1]);
  const auto y = CzytajMetry(poz[2]);
  if (!x || !y) return BladUzycia(kNazwa, QStringLiteral("X and Y are metres"));
  TDokument dok;
  if (const int kod = OtworzDokumentCli(dok, poz[0])) return kod;
  // The pick tolerance is five pixels in world units, computed in long double and then rounded:
  // with the default 10000 it is 50000. Y (east) is passed before X (north).
  const TElement* e = ZnajdzElement(dok, Zaokraglij(5.0L * skala), *y, *x);
  if (!e) return Blad(QStringLiteral("Nie znaleziono elementu."));
  // Each line of the information text is printed separately.
  for (const QString& l : InformacjaOElemencie(dok, e)) Wypisz(l);
  return 0;
}

const TRejestracja rejestracja{
    {kNazwa, "info DOC.plr X Y [--skala S]",
     "Prints the information text (\"Informacja\") of the element that a click at the world point X\n"
     "      (north) Y (east), in metres, picks: survey points, then linear elements, circles, arcs, symbols\n"
     "      and texts, the newest first, within five pixels of S world units (0.1 mm) each (default\n"
     "      10000, one metre per pixel). One line per line of the window. Exit 1 with \"Nie znaleziono\n"
     "      elementu.\" when nothing is there.",
     Wykonaj}};

}  // namespace
}  // namespace planora::cli

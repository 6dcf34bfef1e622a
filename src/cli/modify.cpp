// planora-cli modify DOC.plr OUT.plr [values] [--fence ...]: attribute changes
// of the selected elements or of the fence content.
#include "cli/atrybuty_cli.h"
#include "cli/polecenia.h"
#include "cli/wspolne.h"
#include "edit/modyfikacja.h"
#include "edit/ogrodzenie.h"

namespace planora::cli {
namespace {

// Also used by BladUzycia to find this subcommand's registered syntax for the usage line.
constexpr const char* kNazwa = "modify";

// Reads the arguments in one pass in any order: attribute options first, then --fence, --mode,
// unknown options and positional names. Then it checks the combination, opens DOC, picks the
// elements and changes them, and saves only when none was rejected.
int Wykonaj(const QStringList& a) {
  QStringList poz;
  TOpcjeAtrybutow o;
  std::optional<TProstokat> plot;
  int tryb = 0;
  bool jestTryb = false;
  for (int i = 0; i < a.size(); ++i) {
    QString blad;
    // A true result means a[i] was an attribute option; a non-empty blad then turns it into a
    // usage error.
    if (CzytajOpcjeAtrybutu(a, i, o, blad)) {
      if (!blad.isEmpty()) return BladUzycia(kNazwa, blad);
    } else if (a[i] == QLatin1String("--fence")) {
      // Four values must follow the option. With a.size() 5 and i 0, index 4 exists and the check
      // passes.
      if (i + 4 >= a.size()) return BladUzycia(kNazwa, QStringLiteral("--fence needs XMIN YMIN XMAX YMAX"));
      std::optional<WorldCoord> v[4];
      // All four corners are read before any is tested, so a single bad one gives the same
      // message.
      for (int k = 0; k < 4; ++k) v[k] = CzytajMetry(a[i + 1 + k]);
      if (!v[0] || !v[1] || !v[2] || !v[3]) return BladUzycia(kNazwa, QStringLiteral("--fence: the corners are metres"));
      plot = TProstokat{*v[0], *v[1], *v[2], *v[3]};
      // Skips the four corners; the loop's ++i then moves past the last one.
      i += 4;
    } else if (a[i] == QLatin1String("--mode")) {
      bool ok = false;
      // A missing value leaves ok false and tryb -1, so it falls into the range error.
      tryb = i + 1 < a.size() ? a[++i].toInt(&ok) : -1;
      if (!ok || tryb < 0 || tryb > 3) return BladUzycia(kNazwa, QStringLiteral("--mode must be 0 to 3"));
      jestTryb = true;
    } else if (a[i].startsWith(QLatin1String("--"))) {
      return BladUzycia(kNazwa, QStringLiteral("unknown option ") + a[i]);
    } else {
      poz.append(a[i]);
    }
  }
  if (poz.size() != 2) return BladUzycia(kNazwa, QStringLiteral("expected DOC.plr OUT.plr"));
  if (const int kod = WyjscieNieJestWejsciem(kNazwa, poz[1], {poz[0]})) return kod;
  // Checked after the same-file check, so that refusal wins when both apply.
  if (jestTryb && !plot) return BladUzycia(kNazwa, QStringLiteral("--mode goes with --fence"));
  TDokument dok;
  if (const int kod = OtworzDokumentCli(dok, poz[0])) return kod;
  // A layer that cannot be resolved fails before anything is selected or written.
  if (!UstalWarstwe(dok, o)) return 1;
  TListaElementow zbior;
  if (plot) {
    // The fence must be placed in the document first: the next call dereferences dok.Ogrodzenie.
    // false takes the content of all eligible layers, not only the active one.
    UstawOgrodzenieProst(dok, plot->XMin, plot->YMin, plot->XMax, plot->YMax);
    ElementyOgrodzenia(dok, *dok.Ogrodzenie, tryb, false, zbior);
  } else {
    zbior = ElementyOznaczone(dok);
  }
  std::size_t odrzucone = 0;
  // n counts the elements actually changed; odrzucone counts those whose values could not be
  // applied.
  const std::size_t n = ZmienAtrybutyZbioru(dok, zbior, o.Atrybuty, &odrzucone);
  // A label beyond what a document holds: nothing is written.
  if (odrzucone) return Blad(QStringLiteral("Niepoprawna wartość liczbowa!"));
  // The count is printed only after OUT is saved, so a failed save prints nothing on stdout.
  if (const int kod = ZapiszDokumentCli(dok, poz[1])) return kod;
  Wypisz(QStringLiteral("Zmieniono %1 elementów").arg(n));
  return 0;
}

// Kept as namespace-scope strings because rejestracja stores only their c_str() pointers. They
// must be defined above it to be built first and must outlive the program's run.
const std::string kSkladnia =
    std::string("modify DOC.plr OUT.plr ") + kSkladniaAtrybutow + " [--fence XMIN YMIN XMAX YMAX [--mode M]]";
const std::string kOpis =
    std::string(
        "Attribute changes (\"Modyfikacja\"): the given values go to the elements whose selected flag\n"
        "      is set in DOC or, with --fence, to the content of the rectangular fence with corners\n"
        "      XMIN YMIN, XMAX YMAX (X north, Y east, metres) taken in mode M (0 \"Wewnątrz\", default;\n"
        "      1 \"Wew.-przecinanie\"; 2 \"Na zewnątrz\"; 3 \"Na zew.-przecinanie\"; visible, unlocked\n"
        "      layers only). Each kind takes what applies to it: line type and width linear elements\n"
        "      and circles; text, justification, font and height texts and points (their width and\n"
        "      extent follow); the radius points; arcs and symbols colour and layer only. A layer\n"
        "      change puts the element at the end of the new layer's chain. OUT is saved and\n"
        "      \"Zmieniono N elementów\" printed (N elements actually changed).") +
    kOpisAtrybutow +
    "\n      Exit 1 with the read message of DOC, \"Nie ma warstwy „NAME”.\", \"Niepoprawna wartość liczbowa!\"\n"
    "      (a text or point label too large for a document; nothing written) or \"Błąd zapisu do pliku!\".";

// Registers the subcommand during static initialization of this file, after kSkladnia and kOpis,
// which come earlier in it.
const TRejestracja rejestracja{{kNazwa, kSkladnia.c_str(), kOpis.c_str(), Wykonaj}};

}  // namespace
}  // namespace planora::cli

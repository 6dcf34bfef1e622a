// planora-cli select DOC.plr OUT.plr [criteria]: select by attributes.
#include "cli/atrybuty_cli.h"
#include "cli/polecenia.h"
#include "cli/wspolne.h"

namespace planora::cli {
namespace {

// Selects by attributes and saves the result. The arguments go through CzytajOpcjeAtrybutu, which
// collects the criteria into a TOpcjeAtrybutow; unknown options and a positional count other than
// two are usage errors. After the output-versus-input check and the open, UstalWarstwe resolves
// the layer option, ZaznaczPoAtrybutach replaces the selection, and the document is saved with the
// count printed.
constexpr const char* kNazwa = "select";

int Wykonaj(const QStringList& a) {
  QStringList poz;
  TOpcjeAtrybutow o;
  for (int i = 0; i < a.size(); ++i) {
    QString blad;
    // A true result means a[i] was taken as an attribute option; a non-empty blad then carries its
    // usage error.
    if (CzytajOpcjeAtrybutu(a, i, o, blad)) {
      if (!blad.isEmpty()) return BladUzycia(kNazwa, blad);
    } else if (a[i].startsWith(QLatin1String("--"))) {
      return BladUzycia(kNazwa, QStringLiteral("unknown option ") + a[i]);
    } else {
      poz.append(a[i]);
    }
  }
  if (poz.size() != 2) return BladUzycia(kNazwa, QStringLiteral("expected DOC.plr OUT.plr"));
  if (const int kod = WyjscieNieJestWejsciem(kNazwa, poz[1], {poz[0]})) return kod;
  TDokument dok;
  if (const int kod = OtworzDokumentCli(dok, poz[0])) return kod;
  // On false the message is printed by UstalWarstwe, so only the exit code is returned.
  if (!UstalWarstwe(dok, o)) return 1;
  // Criteria are the only input; the selection stored in DOC is replaced, not extended.
  const std::size_t n = ZaznaczPoAtrybutach(dok, o.Atrybuty);
  if (const int kod = ZapiszDokumentCli(dok, poz[1])) return kod;
  Wypisz(QStringLiteral("Zaznaczono %1 elementów").arg(n));
  return 0;
}

// kSkladnia and kOpis are defined above rejestracja. Namespace-scope objects in one file are
// initialised in order, so their c_str() pointers are valid when it is built.
const std::string kSkladnia = std::string("select DOC.plr OUT.plr ") + kSkladniaAtrybutow;
const std::string kOpis =
    std::string(
        "Select by attributes (\"Zaznacz po atrybutach\"): the elements of visible layers (locked ones\n"
        "      too) that meet every given criterion get their selected flag, all others lose it; OUT is\n"
        "      saved and \"Zaznaczono N elementów\" printed. Linear elements, texts, points, circles and\n"
        "      symbols are visited (arcs are not); line type and width apply to linear elements, text,\n"
        "      justification, font and height to texts and points, the radius to points, so a criterion\n"
        "      that does not apply to a kind leaves its elements out. With no criterion every visited\n"
        "      element is selected.") +
    kOpisAtrybutow +
    "\n      Exit 1 with the read message of DOC, \"Nie ma warstwy „NAME”.\" or \"Błąd zapisu do pliku!\".";

const TRejestracja rejestracja{{kNazwa, kSkladnia.c_str(), kOpis.c_str(), Wykonaj}};

}  // namespace
}  // namespace planora::cli

// planora-cli import-ewmapa IN OUT.plr --scale N [--into DOC.plr]
#include "cli/polecenia.h"
#include "cli/skala.h"
#include "cli/wspolne.h"
#include "exchange/ewmapa.h"

namespace planora::cli {
namespace {

constexpr const char* kNazwa = "import-ewmapa";

int Wykonaj(const QStringList& a) {
  // With true as the second argument, the reader also yields o.Do, the --into document, besides
  // the scale.
  const TOpcjeEwmapy o = CzytajOpcjeEwmapy(a, true);
  if (!o.Blad.isEmpty()) return BladUzycia(kNazwa, o.Blad);
  if (o.Pozycyjne.size() != 2) return BladUzycia(kNazwa, QStringLiteral("expected IN OUT.plr"));
  // IN and the --into document are both inputs that OUT must differ from. o.Do is empty when
  // --into was not given.
  if (const int kod = WyjscieNieJestWejsciem(kNazwa, o.Pozycyjne[1], {o.Pozycyjne[0], o.Do})) return kod;
  TDokument dok;
  // Without --into, dok stays a default-constructed document, which the import then fills.
  if (!o.Do.isEmpty())
    if (const int kod = OtworzDokumentCli(dok, o.Do)) return kod;
  TEWmapa ew(dok);
  ew.Skala = o.Skala;
  // The result of Importuj alone does not decide the outcome: a failed import that still read some
  // elements goes on to be saved.
  const bool udany = ew.Importuj(o.Pozycyjne[0]);
  // One message serves both failure paths below.
  const QString blad = QStringLiteral("Plik zawiera błędy!. Nie został zaimportowany w całości!");
  // Nothing is written when nothing could be read: an existing OUT stays as it was.
  if (!udany && ew.Zaimportowane() == 0) return Blad(blad);
  // What was read stays, as in the editor: a partial result is saved.
  if (const int kod = ZapiszDokumentCli(dok, o.Pozycyjne[1])) return kod;
  // The save comes first, so a partial import leaves OUT written but still exits with the error. A
  // failed save returns its own code before this line is reached.
  if (!udany) return Blad(blad);
  return 0;
}

const TRejestracja rejestracja({kNazwa, "import-ewmapa IN OUT.plr --scale N [--into DOC.plr]",
                                "Reads an EWMAPA exchange file into DOC (or into an empty drawing with the default\n"
                                "      layers and options) and saves the result as OUT. Layers named by the file are\n"
                                "      found by name or added; segments become lines, records 22 circles, texts get\n"
                                "      heights from millimetres at 1:N. When the file is malformed, OUT is saved\n"
                                "      with what was read and the command exits 1 with \"Plik zawiera błędy!.\n"
                                "      Nie został zaimportowany w całości!\"; when nothing could be read (no such\n"
                                "      regular file, no section recognised, a fault before the first element) OUT\n"
                                "      is not written and the command exits 1 with the same message. Exit 1 also\n"
                                "      with the read message of DOC or \"Błąd zapisu do pliku!\".",
                                Wykonaj});

}  // namespace
}  // namespace planora::cli

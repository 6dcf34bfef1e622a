// planora-cli import-ewmapa IN OUT.plr --scale N [--into DOC.plr]
#include "cli/polecenia.h"
#include "cli/skala.h"
#include "cli/wspolne.h"
#include "exchange/ewmapa.h"

namespace planora::cli {
namespace {

constexpr const char* kNazwa = "import-ewmapa";

int Wykonaj(const QStringList& a) {
  const TOpcjeEwmapy o = CzytajOpcjeEwmapy(a, true);
  if (!o.Blad.isEmpty()) return BladUzycia(kNazwa, o.Blad);
  if (o.Pozycyjne.size() != 2) return BladUzycia(kNazwa, QStringLiteral("expected IN OUT.plr"));
  if (const int kod = WyjscieNieJestWejsciem(kNazwa, o.Pozycyjne[1], {o.Pozycyjne[0], o.Do})) return kod;
  TDokument dok;
  if (!o.Do.isEmpty())
    if (const int kod = OtworzDokumentCli(dok, o.Do)) return kod;
  TEWmapa ew(dok);
  ew.Skala = o.Skala;
  const bool udany = ew.Importuj(o.Pozycyjne[0]);
  // What was read stays, as in the editor: the result is saved either way.
  if (const int kod = ZapiszDokumentCli(dok, o.Pozycyjne[1])) return kod;
  if (!udany) return Blad(QStringLiteral("Plik zawiera błędy!. Nie został zaimportowany w całości!"));
  return 0;
}

const TRejestracja rejestracja({kNazwa, "import-ewmapa IN OUT.plr --scale N [--into DOC.plr]",
                                "Reads an EWMAPA exchange file into DOC (or into an empty drawing with the default\n"
                                "      layers and options) and saves the result as OUT. Layers named by the file are\n"
                                "      found by name or added; segments become lines, records 22 circles, texts get\n"
                                "      heights from millimetres at 1:N. When the file is unreadable or malformed, OUT\n"
                                "      is still saved with what was read and the command exits 1 with \"Plik zawiera\n"
                                "      błędy!. Nie został zaimportowany w całości!\". Exit 1 also with the read message\n"
                                "      of DOC or \"Błąd zapisu do pliku!\".",
                                Wykonaj});

}  // namespace
}  // namespace planora::cli

// planora-cli network-load: the control-network preview's load of "~OsnDane".
#include "cli/argumenty.h"
#include "cli/polecenia.h"
#include "cli/wspolne.h"
#include "survey/osnowa.h"

namespace planora::cli {
namespace {

// Used by BladUzycia to find this subcommand's syntax.
constexpr const char* kNazwa = "network-load";

// --into takes exactly one value; the remaining words must be OSNDANE and OUT.
int Wykonaj(const QStringList& argumenty) {
  const TArgumenty a = CzytajArgumenty(argumenty, {{QStringLiteral("--into"), 1}});
  if (!a.Blad.isEmpty()) return BladUzycia(kNazwa, a.Blad);
  const QStringList& poz = a.Pozycyjne;
  if (poz.size() != 2) return BladUzycia(kNazwa, QStringLiteral("expected OSNDANE OUT.plr"));
  const QString doc = a.Jest("--into") ? a.Wartosc("--into") : QString();
  // OUT may be neither the data file nor DOC, however spelled.
  if (const int kod = WyjscieNieJestWejsciem(kNazwa, poz[1], {poz[0], doc})) return kod;
  // Without DOC: the preview's own six layers.
  TDokument dokument(doc.isEmpty());
  if (!doc.isEmpty()) {
    if (const int kod = OtworzDokumentCli(dokument, doc)) return kod;
    // The classes go to layers 2-5: a document without them would drop points silently.
    if (dokument.TWar.size() < 6) return Blad(QStringLiteral("Rysunek nie ma warstw osnowy (2-5)! Osnowa nie została wczytana."));
    // DOC's own elements leave the class layers first, so the loaded points replace them instead
    // of adding to them.
    for (int w = 2; w <= 5; ++w) dokument.UsunElementyWarstwy(w, 0);
  }
  // The reader's message goes to stderr through the default channel.
  if (WczytajOsnowe(dokument, poz[0]) == TWynikOsnowy::BladOdczytu) return 1;
  // The exit code of the save: 0, or 1 when OUT cannot be written.
  return ZapiszDokumentCli(dokument, poz[1]);
}

// Registers network-load at static initialization.
const TRejestracja rejestracja(
    {kNazwa, "network-load OSNDANE OUT.plr [--into DOC.plr]",
     "Loads the 30-byte records of a control-network file (\"~OsnDane\") as the \"/OSNOWY\" preview does: each "
     "record of class 1-4 becomes a point prefix-number on layer 2-5 with its class's sizes. Into an empty drawing "
     "with the preview's layers (1Klasa ... 4Klasa), or into DOC after its own elements leave layers 2-5; saves OUT. "
     "A DOC without layers 2-5 is refused (\"Rysunek nie ma warstw osnowy (2-5)! Osnowa nie została wczytana.\", "
     "exit 1, OUT not written). "
     "A file whose length is not a whole number of records loads its whole records and prints \"Błąd podczas "
     "wyświetlania osnowy!\" on stderr without failing; exit 1 with that message when OSNDANE cannot be read, and "
     "when DOC cannot be read or OUT cannot be written.",
     Wykonaj});

}  // namespace
}  // namespace planora::cli

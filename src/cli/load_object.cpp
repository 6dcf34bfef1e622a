// planora-cli load-object: the Kartum object load into a document file.
#include "cli/argumenty.h"
#include "cli/polecenia.h"
#include "cli/wspolne.h"
#include "survey/obiekt_kartum.h"

namespace planora::cli {
namespace {

constexpr const char* kNazwa = "load-object";

int Wykonaj(const QStringList& argumenty) {
  const TArgumenty a = CzytajArgumenty(argumenty, {{QStringLiteral("--into"), 1}});
  if (!a.Blad.isEmpty()) return BladUzycia(kNazwa, a.Blad);
  const QStringList& poz = a.Pozycyjne;
  if (poz.size() != 2) return BladUzycia(kNazwa, QStringLiteral("expected FOLDER OUT.plr"));
  const QString doc = a.Jest("--into") ? a.Wartosc("--into") : QString();
  if (const int kod = WyjscieNieJestWejsciem(kNazwa, poz[1], PlikiObiektuKartum(poz[0]) << doc)) return kod;
  TDokument dokument;
  if (!doc.isEmpty()) {
    if (const int kod = OtworzDokumentCli(dokument, doc)) return kod;
  }
  // The load's messages go to stderr through the default channel, one per line.
  // Without an object or the Kartum layers nothing is loaded and OUT is not written.
  if (WczytajObiektKartum(dokument, poz[0]) != TWynikObiektu::Wczytany) return 1;
  return ZapiszDokumentCli(dokument, poz[1]);
}

const TRejestracja rejestracja({kNazwa, "load-object FOLDER OUT.plr [--into DOC.plr]",
                                "Loads the Kartum object in FOLDER onto layers 2-16 as \"Ładuj aktywny obiekt\" does, "
                                "into DOC (its own elements stay, except those the load removes from layers 2-16) or "
                                "into an empty drawing, with the options of DOC or the defaults, and saves OUT. Each "
                                "message of the load is printed on stderr; format errors of the files do not fail the "
                                "command. Exit 1, with OUT not written, when FOLDER is missing or not a folder "
                                "(\"Brak obiektu Kartum\"), when DOC has none of the layers 2-16 (\"Rysunek nie ma "
                                "warstw Kartum! Obiekt nie został wczytany.\") or DOC cannot be read; exit 1 also "
                                "when OUT cannot be written.",
                                Wykonaj});

}  // namespace
}  // namespace planora::cli

// planora-cli renumber DOC.plr DICT OUT.plr: point renumbering by a dictionary.
#include <QFile>

#include "cli/polecenia.h"
#include "cli/wspolne.h"
#include "exchange/przenumerowanie.h"
#include "model/plik.h"

namespace planora::cli {
namespace {

// Renumbers a document's points by a dictionary file. The output path is checked against both
// inputs first, then the document is opened and DICT is read whole as bytes and handed to
// TPrzenumerowanie. OUT is written only after the dictionary has been applied without error, and
// the count reported is taken from the same TPrzenumerowanie.
constexpr const char* kNazwa = "renumber";

int Wykonaj(const QStringList& a) {
  // Exactly three positionals; options are not accepted.
  if (a.size() != 3) return BladUzycia(kNazwa, QStringLiteral("expected DOC.plr DICT OUT.plr"));
  if (const int kod = WyjscieNieJestWejsciem(kNazwa, a[2], {a[0], a[1]})) return kod;
  TDokument dok;
  if (const int kod = OtworzDokumentCli(dok, a[0])) return kod;
  // Only a regular file: a device or a pipe could be read for ever.
  QFile f;
  // JestPlikiem is tested first, so a device or pipe is never opened.
  if (!JestPlikiem(a[1]) || !OtworzDoOdczytu(f, a[1])) return Blad(QStringLiteral("Nie można otworzyć pliku!"));
  const QByteArray slownik = f.readAll();
  TPrzenumerowanie p(dok);
  // The explicit size copies every byte, including zero bytes, which a conversion through a C
  // string would cut off.
  if (!p.Przenumeruj(std::string(slownik.constData(), static_cast<std::size_t>(slownik.size()))))
    return Blad(QStringLiteral("Błąd w słowniku!"));
  // Reached only when Przenumeruj succeeded, so a bad dictionary leaves OUT untouched.
  if (const int kod = ZapiszDokumentCli(dok, a[2])) return kod;
  Wypisz(QStringLiteral("Zmieniono numery ") + QString::number(p.Zmienionych()) + QStringLiteral(" punktów"));
  return 0;
}

const TRejestracja rejestracja({kNazwa, "renumber DOC.plr DICT OUT.plr",
                                "Renumbers the points of visible, unlocked layers by the dictionary DICT (Windows-1250,\n"
                                "      one \"OLD NEW\" pair a line; the first pair for a number wins; each point is\n"
                                "      looked up once, so swaps do not cascade), saves OUT and prints \"Zmieniono\n"
                                "      numery N punktów\". Exit 1 with \"Błąd w słowniku!\" (a line with one token,\n"
                                "      or a new label wider than a document can hold; OUT is not written), \"Nie\n"
                                "      można otworzyć pliku!\" (DICT not a readable regular file), the read message\n"
                                "      of DOC or \"Błąd zapisu do pliku!\".",
                                Wykonaj});

}  // namespace
}  // namespace planora::cli

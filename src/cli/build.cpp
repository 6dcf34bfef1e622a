// planora-cli build FILE.json OUT.plr: writes a document from the JSON of "dump".
#include <QFile>

#include "cli/dokument_json.h"
#include "cli/polecenia.h"
#include "cli/wspolne.h"
#include "model/plik.h"

namespace planora::cli {
namespace {

// Build needs exactly two arguments, the JSON input and the output document, and it returns the
// exit code of the first step that fails. Otherwise it returns the code of the save.
int Build(const QStringList& a) {
  if (a.size() != 2)
    return BladUzycia(QStringLiteral("build"), QStringLiteral("build takes a JSON file and an output document"));
  // A nonzero code here means the output path also names the input, and that code becomes the exit
  // code before anything is read.
  if (const int kod = WyjscieNieJestWejsciem(QStringLiteral("build"), a[1], {a[0]})) return kod;
  QFile f;
  if (!OtworzDoOdczytu(f, a[0])) return Blad(QStringLiteral("Błąd odczytu pliku!"));
  // Read as a stream: each element goes into the document as it is read.
  TZrodloPlik zrodlo(f);
  TDokument dok;
  QString blad;
  // Each failure kind gets its own message: read errors get the fixed text, syntax and schema
  // errors the file name and the parser's description. Ok goes on to the save.
  switch (CzytajJson(zrodlo, dok, blad)) {
    case TWynikJson::Ok: break;
    case TWynikJson::BladOdczytu: return Blad(QStringLiteral("Błąd odczytu pliku!"));
    case TWynikJson::BladSkladni: return Blad(a[0] + QStringLiteral(": invalid JSON: ") + blad);
    case TWynikJson::BladSchematu: return Blad(a[0] + QStringLiteral(": ") + blad);
  }
  // The input is closed once the whole document is in memory, before the output is written.
  f.close();
  TWejWyj ww;
  return ZapiszDokumentCli(dok, ww, a[1]);
}

// The registration names the command and gives its usage line, its help text and its handler.
const TRejestracja rejestracja({
    "build",
    "build FILE.json OUT.plr",
    "Writes a document from JSON in the schema of \"dump\" (the file is replaced only when the whole\n"
    "      write succeeded). Computed keys (extents, \"Rozmiar\") and \"Czcionki\" are ignored: the font\n"
    "      table is rebuilt on save; \"Wersja\" is ignored: version 2 is written only when arcs are.\n"
    "      Missing \"TWar\"/\"TWarKolejnosc\" mean the default layer set (a missing order with \"TWar\"\n"
    "      the identity order), missing \"Opcje\" or option fields the defaults, missing\n"
    "      \"PlikiOdniesienia\" none, a missing element field 0 or \"\". Members may come in any order;\n"
    "      of a repeated member the first counts. Read as a stream, each element into the drawing as\n"
    "      it comes. Exit 1 with a description of the first problem met for JSON that does not fit\n"
    "      the schema (bad value, layer not in the table, a character without a Windows-1250\n"
    "      encoding), with \"Błąd zapisu do pliku!\" when OUT.plr cannot be written.",
    Build,
});

}  // namespace
}  // namespace planora::cli

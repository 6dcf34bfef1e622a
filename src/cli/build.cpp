// planora-cli build FILE.json OUT.plr: writes a document from the JSON of "dump".
#include <QFile>

#include "cli/dokument_json.h"
#include "cli/polecenia.h"
#include "cli/wspolne.h"

namespace planora::cli {
namespace {

int Build(const QStringList& a) {
  if (a.size() != 2)
    return BladUzycia(QStringLiteral("build"), QStringLiteral("build takes a JSON file and an output document"));
  QFile f(a[0]);
  if (!f.open(QIODevice::ReadOnly)) return Blad(QStringLiteral("Błąd odczytu pliku!"));
  const QByteArray tekst = f.readAll();
  if (f.error() != QFileDevice::NoError) return Blad(QStringLiteral("Błąd odczytu pliku!"));
  std::string opis;
  const auto json = ParsujJson(std::string_view(tekst.constData(), static_cast<std::size_t>(tekst.size())), opis);
  if (!json) return Blad(a[0] + QStringLiteral(": invalid JSON: ") + QString::fromStdString(opis));
  TDokument dok;
  QString blad;
  if (!JsonDoDokumentu(*json, dok, blad)) return Blad(a[0] + QStringLiteral(": ") + blad);
  TWejWyj ww;
  return ZapiszDokumentCli(dok, ww, a[1]);
}

const TRejestracja rejestracja({
    "build",
    "build FILE.json OUT.plr",
    "Writes a document from JSON in the schema of \"dump\" (the file is replaced only when the whole\n"
    "      write succeeded). Computed keys (extents, \"Rozmiar\") and \"Czcionki\" are ignored: the font\n"
    "      table is rebuilt on save; \"Wersja\" is ignored: version 2 is written only when arcs are.\n"
    "      Missing \"TWar\"/\"TWarKolejnosc\" mean the default layer set (a missing order with \"TWar\"\n"
    "      the identity order), missing \"Opcje\" or option fields the defaults, missing\n"
    "      \"PlikiOdniesienia\" none, a missing element field 0 or \"\". Exit 1 with a description for\n"
    "      JSON that does not fit the schema (bad value, layer not in the table, a character without\n"
    "      a Windows-1250 encoding), with \"Błąd zapisu do pliku!\" when OUT.plr cannot be written.",
    Build,
});

}  // namespace
}  // namespace planora::cli

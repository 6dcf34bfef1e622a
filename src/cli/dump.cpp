// planora-cli dump FILE.plr: the document's own content as JSON on stdout.
#include <cstdio>

#include "cli/dokument_json.h"
#include "cli/polecenia.h"
#include "cli/wspolne.h"

namespace planora::cli {
namespace {

int Dump(const QStringList& a) {
  if (a.size() != 1) return BladUzycia(QStringLiteral("dump"), QStringLiteral("dump takes exactly one document"));
  TDokument dok;
  TWejWyj ww;
  // The file's own content: the reference files it names are listed, not read.
  if (const int kod = OtworzDokumentCli(dok, ww, a[0], false)) return kod;
  // Streamed: nothing is allocated once the first byte is out, so running out
  // of memory can only happen before (a message, and no output at all).
  const bool ok = ZapiszJson(dok, ww.Czcionki, ww.WersjaOdczytana, stdout);
  return ok && std::fflush(stdout) == 0 ? 0 : 1;
}

const TRejestracja rejestracja({
    "dump",
    "dump FILE.plr",
    "Prints the document as one JSON object (UTF-8): \"Wersja\", \"TWar\" (layer records in index order),\n"
    "      \"TWarKolejnosc\", \"Czcionki\" (the font table as stored), \"Elementy\" (points, linear, texts,\n"
    "      circles, arcs, symbols in file order, each with \"Typ\", \"Warstwa\", \"Kolor\", \"Zaznaczony\", its\n"
    "      stored fields and the extent computed on reading), \"Opcje\" (every field of the options block)\n"
    "      and \"PlikiOdniesienia\". Only the file's own content: reference files are listed, not read.\n"
    "      Stored numbers are JSON integers; the arc angles are doubles printed to read back exactly.\n"
    "      Written element by element as the drawing is walked: it needs no more memory than opening.\n"
    "      Exit 1 with \"Błąd podczas odczytu pliku!\" (not a document), the update message (newer\n"
    "      version) or \"Błąd odczytu pliku!\" (missing or damaged file).",
    Dump,
});

}  // namespace
}  // namespace planora::cli

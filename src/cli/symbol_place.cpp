// planora-cli symbol-place DOC.plr LIB.psm NAME X Y OUT.plr
#include "cli/argumenty.h"
#include "cli/polecenia.h"
#include "cli/wspolne.h"
#include "edit/symbole.h"
#include "model/cp1250.h"

namespace planora::cli {
namespace {

// Places a library symbol into a document and saves the result. The arguments are exactly six
// positionals: X and Y are parsed as metres, and OUT may not be DOC or LIB. The same TWejWyj opens
// DOC, reads LIB into the document's library and saves OUT. ZnajdzWzorzec picks the pattern by its
// Windows-1250 name, and PostawSymbol inserts it with the current colour set to by-layer.
constexpr const char* kNazwa = "symbol-place";

int Wykonaj(const QStringList& a) {
  if (a.size() != 6) return BladUzycia(kNazwa, QStringLiteral("expected DOC.plr LIB.psm NAME X Y OUT.plr"));
  // Both coordinates are parsed before either is tested, and one message covers both.
  const auto x = Metry(a[3]), y = Metry(a[4]);
  if (!x || !y) return BladUzycia(kNazwa, QStringLiteral("X and Y are metres a drawing can hold"));
  if (const int kod = WyjscieNieJestWejsciem(kNazwa, a[5], {a[0], a[1]})) return kod;
  TWejWyj ww;
  TDokument dok;
  if (const int kod = OtworzDokumentCli(dok, ww, a[0])) return kod;
  // A failed read prints its own message, so only exit 1 is returned.
  if (!ww.CzytajBiblioteke(dok.Biblioteka, a[1])) return 1;
  const TSymbolWzorzec* w = ZnajdzWzorzec(dok, Do1250(a[2]));
  if (!w) return Blad(QStringLiteral("Brak symbolu!"));
  // The editor starts drawing by layer.
  dok.BiezacyKolor = KolorJakWarstwa;
  // PostawSymbol reports its own failure; nothing is saved then.
  if (!PostawSymbol(dok, *w, *x, *y)) return 1;
  return ZapiszDokumentCli(dok, ww, a[5]);
}

const TRejestracja rejestracja(
    {kNazwa, "symbol-place DOC.plr LIB.psm NAME X Y OUT.plr",
     "Places the first pattern named NAME of the library LIB at X Y (metres) as the symbol\n"
     "      tool does: a symbol on layer 1, colour by layer, holding copies of the pattern's\n"
     "      elements translated to the point; saves OUT. Exit 1 with \"Brak symbolu!\", \"Błąd\n"
     "      odczytu!\" (LIB unreadable or damaged), \"Wartość poza zakresem!\", the read message\n"
     "      of DOC or \"Błąd zapisu do pliku!\".",
     Wykonaj});

}  // namespace
}  // namespace planora::cli

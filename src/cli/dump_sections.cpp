// planora-cli dump-sections DOC.plr OUT.plr --rect X1 Y1 X2 Y2 [--no-sections]
//   [--no-crosses] [--no-emblems] [--force]
#include "cli/argumenty.h"
#include "cli/polecenia.h"
#include "cli/wspolne.h"
#include "geodesy/zrzut_sekcji.h"
#include "model/komunikaty.h"

namespace planora::cli {
namespace {

// The name used both in usage errors and in the command's registration.
constexpr const char* kNazwa = "dump-sections";

// Prints the messages of the dump on stderr and counts them.
class TLicznikKomunikatow : public KanalKomunikatow {
 public:
  // Each message is counted and passed to Blad, so the command can tell a failure already reported
  // from a silent one.
  void Pokaz(const QString& tekst) override {
    ++Liczba;
    Blad(tekst);
  }
  int Liczba = 0;
};

// Only the linear and text lists are counted. Comparing the totals before and after shows whether
// the dump added anything.
std::size_t Elementy(const TDokument& d) { return d.Linie.Liczba + d.Teksty.Liczba; }

// Checks run in order, and the first problem becomes the usage error: positionals, then --rect,
// then its values. The output path must differ from the input.
int Wykonaj(const QStringList& argumenty) {
  TArgumenty a = CzytajArgumenty(argumenty, {{QStringLiteral("--rect"), 4},
                                             {QStringLiteral("--no-sections"), 0},
                                             {QStringLiteral("--no-crosses"), 0},
                                             {QStringLiteral("--no-emblems"), 0},
                                             {QStringLiteral("--force"), 0}});
  // The rectangle corners X1, Y1, X2, Y2 in the order given on the command line.
  WorldCoord r[4] = {};
  if (a.Blad.isEmpty() && a.Pozycyjne.size() != 2) a.Blad = QStringLiteral("expected DOC.plr OUT.plr");
  if (a.Blad.isEmpty() && !a.Jest("--rect")) a.Blad = QStringLiteral("--rect X1 Y1 X2 Y2 is required");
  if (a.Blad.isEmpty()) MetryOpcji(a, "--rect", r);
  if (!a.Blad.isEmpty()) return BladUzycia(kNazwa, a.Blad);
  if (const int kod = WyjscieNieJestWejsciem(kNazwa, a.Pozycyjne[1], {a.Pozycyjne[0]})) return kod;
  TOpcjeZrzutu z;
  z.Sekcje = !a.Jest("--no-sections");
  z.Krzyze = !a.Jest("--no-crosses");
  z.Godla = !a.Jest("--no-emblems");

  TDokument dok;
  if (const int kod = OtworzDokumentCli(dok, a.Pozycyjne[0])) return kod;
  // The count is taken before the document changes. Counts above the threshold and up to the
  // maximum need --force; larger counts go on to ZrzucSekcje.
  const std::uint64_t n = LiczbaElementowZrzutu(dok, z, r[0], r[1], r[2], r[3]);
  if (n > ProgPytaniaZrzutu && n <= MaksElementowZrzutu && !a.Jest("--force"))
    return Blad(QStringLiteral("Zrzut sekcji utworzy %1 elementów; bez --force nie zostanie wykonany.").arg(n));
  const std::size_t przed = Elementy(dok);
  TLicznikKomunikatow licznik;
  bool ok;
  {
    // While the scope is open, the dump's messages go to the counter.
    ZakresKanalu zakres(&licznik);
    // The progress callback always lets the dump continue.
    ok = ZrzucSekcje(dok, z, r[0], r[1], r[2], r[3], [](std::uint64_t) { return true; });
  }
  // A failure that already printed a message exits with 1 and adds nothing. A failure without
  // messages goes on to the element check below.
  if (!ok && licznik.Liczba > 0) return 1;
  if (Elementy(dok) == przed) return Blad(QStringLiteral("Zrzut sekcji nie utworzył żadnego elementu."));
  return ZapiszDokumentCli(dok, a.Pozycyjne[1]);
}

// Registers the command under kNazwa, with its usage line, help text and handler.
const TRejestracja rejestracja(
    {kNazwa, "dump-sections DOC.plr OUT.plr --rect X1 Y1 X2 Y2 [--no-sections] [--no-crosses] [--no-emblems] [--force]",
     "Turns the map-sheet grid of the rectangle (corners in metres, any order) into drawing\n"
     "      elements on the active layer of DOC with its options (system, sheet scale, section\n"
     "      colour, emblem height): sheet lines in one-sheet segments, crosses with 1 cm arms at\n"
     "      the sheet scale (none from 1:25000), and emblem texts 2 m inside each sheet, over\n"
     "      the whole sheets counted from the first sheet line inside the rectangle; saves OUT.\n"
     "      A dump of more than 1000000 elements needs --force; more than 10000000 are refused.\n"
     "      Exit 1, nothing saved, with \"Warstwa aktywna zablokowana!\", \"Zrzut sekcji nie\n"
     "      utworzył żadnego elementu.\" (less than one sheet, a system without sheets), the\n"
     "      read message of DOC or \"Błąd zapisu do pliku!\".",
     Wykonaj});

}  // namespace
}  // namespace planora::cli

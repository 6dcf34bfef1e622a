// planora-cli export-dxf DOC.plr OUT.dxf: the whole drawing as DXF.
#include "cli/polecenia.h"
#include "cli/wspolne.h"
#include "exchange/dxf.h"

namespace planora::cli {
namespace {

constexpr const char* kNazwa = "export-dxf";

// Expects exactly DOC.plr and OUT.dxf. The output path is checked against the input before the
// document is opened, and a nonzero code from that check ends the command with that code.
int Wykonaj(const QStringList& a) {
  if (a.size() != 2) return BladUzycia(kNazwa, QStringLiteral("expected DOC.plr OUT.dxf"));
  if (const int kod = WyjscieNieJestWejsciem(kNazwa, a[1], {a[0]})) return kod;
  TDokument dok;
  // A nonzero code from opening the document is returned unchanged, and no export is attempted.
  if (const int kod = OtworzDokumentCli(dok, a[0])) return kod;
  TDxf dxf(dok);
  // Eksportuj reports only success or failure, so every write fault ends with this one message and
  // exit code.
  if (!dxf.Eksportuj(a[1])) return Blad(QStringLiteral("Błąd w zapisie do pliku!"));
  return 0;
}

const TRejestracja rejestracja({kNazwa, "export-dxf DOC.plr OUT.dxf",
                                "Writes the whole drawing (circles, linear elements, texts, points, symbols; every\n"
                                "      layer, visible or not) as an ASCII DXF file, Windows-1250, CR LF. Exit 1 with\n"
                                "      the document's read message, or with \"Błąd w zapisie do pliku!\" when OUT cannot\n"
                                "      be written or the header file \"Naglowek\" cannot be read (OUT is then left as it\n"
                                "      was).",
                                Wykonaj});

}  // namespace
}  // namespace planora::cli

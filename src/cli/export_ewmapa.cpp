// planora-cli export-ewmapa DOC.plr OUT --scale N: the drawing as an EWMAPA exchange file.
#include "cli/polecenia.h"
#include "cli/skala.h"
#include "cli/wspolne.h"
#include "exchange/ewmapa.h"

namespace planora::cli {
namespace {

constexpr const char* kNazwa = "export-ewmapa";

int Wykonaj(const QStringList& a) {
  // The shared EWMAPA option reader is called with false; import-ewmapa calls it with true. Its
  // error text is reported before the count of positional arguments is checked.
  const TOpcjeEwmapy o = CzytajOpcjeEwmapy(a, false);
  if (!o.Blad.isEmpty()) return BladUzycia(kNazwa, o.Blad);
  if (o.Pozycyjne.size() != 2) return BladUzycia(kNazwa, QStringLiteral("expected DOC.plr OUT"));
  // Only DOC.plr is listed as an input that OUT must differ from.
  if (const int kod = WyjscieNieJestWejsciem(kNazwa, o.Pozycyjne[1], {o.Pozycyjne[0]})) return kod;
  TDokument dok;
  if (const int kod = OtworzDokumentCli(dok, o.Pozycyjne[0])) return kod;
  TEWmapa ew(dok);
  // The scale must be set after construction and before Eksportuj. Text heights are written in
  // millimetres at 1:N, so the exporter needs N when it writes.
  ew.Skala = o.Skala;
  // Every failure of Eksportuj maps to this one message.
  if (!ew.Eksportuj(o.Pozycyjne[1])) return Blad(QStringLiteral("Błąd podczas zapisu do pliku!"));
  return 0;
}

const TRejestracja rejestracja({kNazwa, "export-ewmapa DOC.plr OUT --scale N",
                                "Writes the drawing as an EWMAPA exchange file (Windows-1250, CR LF): per layer the\n"
                                "      segments, circles and point marks (section 23), then the point labels and\n"
                                "      texts (section 121) with heights in millimetres at 1:N. Arcs are not written.\n"
                                "      Exit 1 with the document's read message, or with \"Błąd podczas zapisu do\n"
                                "      pliku!\" when OUT cannot be written (OUT is then left as it was).",
                                Wykonaj});

}  // namespace
}  // namespace planora::cli

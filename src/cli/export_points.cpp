// planora-cli export-points DOC.plr OUT.txt [--selection | --rect XMIN YMIN XMAX YMAX [--mode M]]
#include "cli/argumenty.h"
#include "cli/polecenia.h"
#include "cli/wspolne.h"
#include "edit/modyfikacja.h"
#include "edit/ogrodzenie.h"
#include "exchange/punkty.h"

namespace planora::cli {
namespace {

constexpr const char* kNazwa = "export-points";

int Wykonaj(const QStringList& argumenty) {
  // --selection takes no value, --rect takes four and --mode takes one. Parse problems are left as
  // text in a.Blad instead of ending the command here.
  TArgumenty a = CzytajArgumenty(argumenty, {{QStringLiteral("--selection"), 0},
                                             {QStringLiteral("--rect"), 4},
                                             {QStringLiteral("--mode"), 1}});
  // The rectangle corners are filled only when --rect is given. tryb starts at toWewnatrz, the
  // lowest mode the range check below accepts.
  WorldCoord r[4] = {};
  int tryb = toWewnatrz;
  // Each check runs only while a.Blad is still empty, so the first problem found is the one
  // reported.
  if (a.Blad.isEmpty() && a.Pozycyjne.size() != 2) a.Blad = QStringLiteral("expected DOC.plr OUT.txt");
  if (a.Blad.isEmpty() && a.Jest("--selection") && a.Jest("--rect"))
    a.Blad = QStringLiteral("--selection and --rect exclude each other");
  if (a.Blad.isEmpty() && a.Jest("--mode")) {
    bool ok = false;
    tryb = a.Wartosc("--mode").toInt(&ok);
    // --mode without --rect is refused even when its value is valid. The range is toWewnatrz to
    // toNaZewPrzecinanie, so a failed parse or a number outside it, such as 4, is rejected.
    if (!a.Jest("--rect")) a.Blad = QStringLiteral("--mode goes with --rect");
    else if (!ok || tryb < toWewnatrz || tryb > toNaZewPrzecinanie) a.Blad = QStringLiteral("--mode is 0, 1, 2 or 3");
  }
  // Converts the four --rect values into r. It runs only when no earlier error was recorded.
  if (a.Blad.isEmpty() && a.Jest("--rect")) MetryOpcji(a, "--rect", r);
  if (!a.Blad.isEmpty()) return BladUzycia(kNazwa, a.Blad);
  if (const int kod = WyjscieNieJestWejsciem(kNazwa, a.Pozycyjne[1], {a.Pozycyjne[0]})) return kod;

  TDokument dok;
  TWejWyj ww;
  // The document's own points: reference files are not attached.
  if (const int kod = OtworzDokumentCli(dok, ww, a.Pozycyjne[0], false)) return kod;
  std::vector<std::string> linie;
  if (a.Jest("--rect")) {
    // The fence is stored on the document itself and read back through dok.Ogrodzenie on the next
    // lines. The corners go in r order: XMIN, YMIN, XMAX, YMAX.
    UstawOgrodzenieProst(dok, r[0], r[1], r[2], r[3]);
    TListaElementow e;
    // ElementyOgrodzenia can collect elements of any kind, so only rePunkt entries are kept. The
    // static_cast relies on that type tag.
    ElementyOgrodzenia(dok, *dok.Ogrodzenie, tryb, false, e);
    for (const TElement* p : e)
      if (p->Typ == rePunkt) linie.push_back(LiniaEksportu(*static_cast<const TPunkt*>(p)));
  } else {
    const bool zaznaczone = a.Jest("--selection");
    // Without --rect, the point list is walked from Pierwszy along Nast, giving list order. With
    // neither option, every point is written.
    for (const TElement* p = dok.Punkty.Pierwszy; p; p = p->Nast)
      if (!zaznaczone || p->Zaznaczony) linie.push_back(LiniaEksportu(*static_cast<const TPunkt*>(p)));
  }
  // All lines are built in memory first, so the output file is written only after the document has
  // been read and filtered.
  if (!ZapiszLinie(a.Pozycyjne[1], linie)) return Blad(QStringLiteral("Błąd zapisu do pliku!"));
  return 0;
}

const TRejestracja rejestracja(
    {kNazwa, "export-points DOC.plr OUT.txt [--selection | --rect XMIN YMIN XMAX YMAX [--mode M]]",
     "Writes points of DOC as \"number  X  Y\" lines (two spaces, metres with at most four\n"
     "      decimals, Windows-1250, CR LF): every point of the document in list order, the\n"
     "      selected ones (--selection), or those a rectangular fence takes (--rect, metres;\n"
     "      --mode 0 inside, 1 inside and crossing, 2 outside, 3 outside and crossing; only\n"
     "      visible, unlocked layers). Reference files are not read. Exit 1 with the read\n"
     "      message of DOC or \"Błąd zapisu do pliku!\" (OUT is then left as it was).",
     Wykonaj});

}  // namespace
}  // namespace planora::cli

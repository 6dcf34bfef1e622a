// planora-cli symbol-create DOC.plr LIB.psm --name NAME [--desc TEXT] --at X Y
#include "cli/argumenty.h"
#include "cli/polecenia.h"
#include "cli/wspolne.h"
#include "edit/symbole.h"
#include "model/cp1250.h"
#include "model/plik.h"

namespace planora::cli {
namespace {

// Creates a symbol pattern from the elements stored as selected in DOC and appends it to a library
// file. The arguments are checked in a chain that keeps only the first error. DOC is opened
// through a TWejWyj whose font table the library write then uses, so both must use the same ww.
// The flagged elements become the selection TworzSymbol works on. An existing LIB is read into
// dok.Biblioteka before the pattern is added, and then the whole library is written back.
constexpr const char* kNazwa = "symbol-create";

int Wykonaj(const QStringList& argumenty) {
  TArgumenty a = CzytajArgumenty(argumenty, {{QStringLiteral("--name"), 1},
                                             {QStringLiteral("--desc"), 1},
                                             {QStringLiteral("--at"), 2}});
  // Zeroed so p is defined even when the checks below stop before MetryOpcji.
  WorldCoord p[2] = {};
  if (a.Blad.isEmpty() && a.Pozycyjne.size() != 2) a.Blad = QStringLiteral("expected DOC.plr LIB.psm");
  if (a.Blad.isEmpty() && !a.Jest("--name")) a.Blad = QStringLiteral("--name NAME is required");
  if (a.Blad.isEmpty() && !a.Jest("--at")) a.Blad = QStringLiteral("--at X Y is required");
  // MetryOpcji may set a.Blad itself, which is why the error is tested only after it.
  if (a.Blad.isEmpty()) MetryOpcji(a, "--at", p);
  if (!a.Blad.isEmpty()) return BladUzycia(kNazwa, a.Blad);
  // LIB is read and rewritten; it must not be the document.
  if (const int kod = WyjscieNieJestWejsciem(kNazwa, a.Pozycyjne[1], {a.Pozycyjne[0]})) return kod;

  // The library's font references index the table of the document read.
  TWejWyj ww;
  TDokument dok;
  // false: reference files are not read, so no external content enters the selection.
  if (const int kod = OtworzDokumentCli(dok, ww, a.Pozycyjne[0], false)) return kod;
  // The selection as saved, in the order of the file's sections.
  for (const TLista* l : {&dok.Punkty, &dok.Linie, &dok.Teksty, &dok.Okregi, &dok.Luki, &dok.Symbole})
    for (TElement* e = l->Pierwszy; e; e = e->Nast)
      if (e->Zaznaczony) dok.Zaznaczenie.push_back(e);
  const QString lib = a.Pozycyjne[1];
  // A missing LIB is not an error: the pattern goes into dok.Biblioteka as it stands, and the file
  // is created on save. A damaged LIB stops the command before anything is written.
  if (Istnieje(lib) && !ww.CzytajBiblioteke(dok.Biblioteka, lib)) return 1;
  // An absent --desc gives an empty description; both strings are converted to Windows-1250 for
  // storage.
  if (!TworzSymbol(dok, TPunktXY{p[0], p[1]}, Do1250(a.Wartosc("--name")),
                   a.Jest("--desc") ? Do1250(a.Wartosc("--desc")) : std::string()))
    return 1;
  // The library is written only after TworzSymbol succeeded; DOC itself is never saved.
  return ww.ZapiszBiblioteke(dok.Biblioteka, lib) ? 0 : 1;
}

const TRejestracja rejestracja(
    {kNazwa, "symbol-create DOC.plr LIB.psm --name NAME [--desc TEXT] --at X Y",
     "Makes a symbol pattern of the elements saved selected in DOC around the insertion point\n"
     "      (metres) and appends it to the library LIB (made when missing). Arcs are left out: a\n"
     "      library cannot hold them. Font names are stored as indexes into DOC's font table.\n"
     "      Exit 1 with \"Brak zaznaczonych elementów!\", \"Błąd odczytu!\" (LIB damaged; it is\n"
     "      then not rewritten), \"Błąd zapisu!\", \"Wartość poza zakresem!\" or the read\n"
     "      message of DOC.",
     Wykonaj});

}  // namespace
}  // namespace planora::cli

// planora-cli import-points LIST OUT.plr [--into DOC.plr] [--radius M] [--height M]
//   [--dx M --dy M] [--font NAME] [--keep-zero]
#include "cli/argumenty.h"
#include "cli/polecenia.h"
#include "cli/wspolne.h"
#include "exchange/punkty.h"
#include "model/cp1250.h"

namespace planora::cli {
namespace {

constexpr const char* kNazwa = "import-points";

int Wykonaj(const QStringList& argumenty) {
  // Every option takes one value except --keep-zero.
  TArgumenty a = CzytajArgumenty(argumenty, {{QStringLiteral("--into"), 1},
                                             {QStringLiteral("--radius"), 1},
                                             {QStringLiteral("--height"), 1},
                                             {QStringLiteral("--dx"), 1},
                                             {QStringLiteral("--dy"), 1},
                                             {QStringLiteral("--font"), 1},
                                             {QStringLiteral("--keep-zero"), 0}});
  if (a.Blad.isEmpty() && a.Pozycyjne.size() != 2) a.Blad = QStringLiteral("expected LIST OUT.plr");
  // Comparing the two presence flags catches --dx or --dy given alone; they must appear together
  // or not at all.
  if (a.Blad.isEmpty() && a.Jest("--dx") != a.Jest("--dy")) a.Blad = QStringLiteral("--dx and --dy go together");
  TUstawieniaImportu u;
  // Lines numbered 0 are skipped by default; --keep-zero turns the skipping off.
  u.PomijajZero = !a.Jest("--keep-zero");
  // Each length option that is given is read in metres straight into its field of u through the
  // pointer. Options that are absent keep the defaults of TUstawieniaImportu.
  for (const auto& [nazwa, pole] : {std::pair{"--radius", &u.Promien}, std::pair{"--height", &u.Wysokosc},
                                    std::pair{"--dx", &u.DX}, std::pair{"--dy", &u.DY}})
    if (a.Blad.isEmpty() && a.Jest(nazwa)) MetryOpcji(a, nazwa, pole);
  if (!a.Blad.isEmpty()) return BladUzycia(kNazwa, a.Blad);
  // This runs after the loop, so it sees the final radius. Without an explicit offset, both
  // offsets follow the radius: for example, --radius 2 gives DX 2 and DY 2.
  if (!a.Jest("--dx")) u.DX = u.DY = u.Promien;
  // An empty path stands for "no --into document" here and in the checks below.
  const QString doc = a.Jest("--into") ? a.Wartosc("--into") : QString();
  if (const int kod = WyjscieNieJestWejsciem(kNazwa, a.Pozycyjne[1], {a.Pozycyjne[0], doc})) return kod;

  TDokument dok;
  if (!doc.isEmpty())
    if (const int kod = OtworzDokumentCli(dok, doc)) return kod;
  // The editor starts drawing by layer.
  dok.BiezacyKolor = KolorJakWarstwa;
  // The font name is converted to Windows-1250 with Do1250 before it is stored as the current
  // font.
  if (a.Jest("--font")) dok.BiezacaCzcionka = Do1250(a.Wartosc("--font"));
  const TWynikImportu w = ImportujPunkty(dok, a.Pozycyjne[0], u);
  // Any state other than Zaimportowano ends the command before saving, so OUT is not touched. The
  // result's own message is the error text.
  if (w.Stan != TWynikImportu::Zaimportowano) return Blad(w.Komunikat());
  if (const int kod = ZapiszDokumentCli(dok, a.Pozycyjne[1])) return kod;
  // The same Komunikat is printed as the success message, and only after the save has succeeded.
  Wypisz(w.Komunikat());
  return 0;
}

const TRejestracja rejestracja(
    {kNazwa, "import-points LIST OUT.plr [--into DOC.plr] [--radius M] [--height M] [--dx M --dy M] [--font NAME] [--keep-zero]",
     "Adds the points of a list (Windows-1250 text, one \"number X Y\" a line, metres, CR LF or\n"
     "      LF; lines numbered 0 skipped unless --keep-zero) to layer 1 of DOC (or of an empty\n"
     "      drawing), colour by layer, mark radius --radius (3 m), label height --height (10 m),\n"
     "      label offset --dx to X and --dy to Y (both the radius by default), label font --font\n"
     "      (the document's, \"Courier New\"); saves OUT and prints \"Punkty zostały\n"
     "      zaimportowane!\". Exit 1, nothing saved, with \"Nie można otworzyć pliku!\" or \"Błąd\n"
     "      w pliku! Linia: N\" (the first line whose X or Y is missing or not a number, or\n"
     "      gives a value a document cannot hold), the read message of DOC or \"Błąd zapisu do\n"
     "      pliku!\".",
     Wykonaj});

}  // namespace
}  // namespace planora::cli

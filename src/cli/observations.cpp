// planora-cli observations: the lines of an object's observation files that
// mention a point, as the "Dane punktu" viewer filters them.
#include "cli/polecenia.h"
#include "model/cp1250.h"
#include "model/plik.h"
#include "survey/obserwacje.h"

namespace planora::cli {
namespace {

// Used by BladUzycia to find this subcommand's syntax.
constexpr const char* kNazwa = "observations";

// Any word starting with "--" is refused before the count is checked. A point number therefore
// cannot begin with "--".
int Wykonaj(const QStringList& argumenty) {
  for (const QString& a : argumenty)
    if (a.startsWith(QLatin1String("--"))) return BladUzycia(kNazwa, QStringLiteral("unknown option ") + a);
  if (argumenty.size() != 2) return BladUzycia(kNazwa, QStringLiteral("expected FOLDER NUMBER"));
  const QString& folder = argumenty[0];
  // Fails with exit 1 before any file is read.
  if (!JestFolderem(folder)) return Blad(QStringLiteral("Brak obiektu Kartum"));
  // A number Windows-1250 cannot hold occurs in no file.
  const auto numer = Do1250Scisle(argumenty[1]);
  // No file can contain such a number, so this is exit 0 with nothing printed.
  if (!numer) return 0;
  // Goes through the tabs in table order, loading and filtering each file on its own.
  for (const TZakladkaObserwacji& z : ZakladkiObserwacji) {
    TPlikObserwacji plik;
    plik.Wczytaj(folder + QLatin1Char('/') + QString::fromLatin1(z.Plik));
    const TKrNr mapa = plik.Filtruj(*numer);
    // A file without matching lines prints nothing, not even its caption.
    if (mapa.empty()) continue;
    Wypisz(QStringLiteral("[%1]").arg(QString::fromLatin1(z.Podpis)));
    // mapa holds 0-based line indices, printed 1-based: index 0 prints as "1: text".
    for (int i : mapa) Wypisz(QStringLiteral("%1: %2").arg(i + 1).arg(plik.Wiersz(i)));
  }
  return 0;
}

const TRejestracja rejestracja(
    {kNazwa, "observations FOLDER NUMBER",
     "The lines of the Kartum object in FOLDER that mention point NUMBER as a whole word (bounded by spaces, tabs, "
     "\"|\" or the line's ends), as \"Dane punktu\" shows them: for each of the files xy.sta, xy.osn, dlugosci, "
     "katy, kierunki, azymuty, wsg.osn, ortog, obsbieg (in this order) that has such lines, a line with the tab "
     "caption in brackets ([xy.sta]), then each line as \"N: text\", N its 1-based line number in the file. Exit 0 "
     "also when nothing matches; exit 1 with \"Brak obiektu Kartum\" when FOLDER does not exist.",
     Wykonaj});

}  // namespace
}  // namespace planora::cli

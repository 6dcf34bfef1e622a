/*
 * Opens and saves documents for the subcommands, turning read and write results into stderr
 * messages and exit codes. During a read, a scoped channel collects every message. Messages from a
 * successful read, which concern the reference files, are printed afterwards; on a failed read
 * they are dropped for a single summary message. The short overloads use WejWyj() so callers that
 * need no TWejWyj of their own can skip creating one.
 */
#include "cli/wspolne.h"

#include <QStringList>

#include "cli/polecenia.h"
#include "model/komunikaty.h"
#include "model/plik.h"

namespace planora::cli {
namespace {

// Holds the messages of a read so that only the one that matters is printed.
class TZbiorKomunikatow : public KanalKomunikatow {
 public:
  // Only stores; the caller decides what gets printed.
  void Pokaz(const QString& tekst) override { Lista.append(tekst); }
  QStringList Lista;
};

}  // namespace

int OtworzDokumentCli(TDokument& dok, TWejWyj& ww, const QString& sciezka, bool dolaczOdniesienia) {
  TZbiorKomunikatow zbior;
  TWynikOdczytu w;
  {
    // Messages raised during the read go to zbior until this block ends.
    ZakresKanalu zakres(&zbior);
    // Starts from an empty drawing so nothing of earlier content survives into the read.
    dok.NowyRysunek();
    w = ww.CzytajDokument(dok, sciezka, dolaczOdniesienia);
  }
  switch (w) {
    case TWynikOdczytu::Ok:
      // Messages of the reference files read along (their own damage).
      for (const QString& k : zbior.Lista) Blad(k);
      return 0;
    case TWynikOdczytu::ZlaSygnatura:
      // After a failed read the document is reset, so the caller never keeps a half-read drawing.
      dok.NowyRysunek();
      return Blad(QStringLiteral("Błąd podczas odczytu pliku!"));
    case TWynikOdczytu::NowszaWersja:
      return Blad(QStringLiteral("Plik stworzony w nowszej wersji programu. Wykonaj aktualizację!"));
    case TWynikOdczytu::BladOdczytu:
      break;
  }
  dok.NowyRysunek();
  return Blad(QStringLiteral("Błąd odczytu pliku!"));
}

int OtworzDokumentCli(TDokument& dok, const QString& sciezka) { return OtworzDokumentCli(dok, WejWyj(), sciezka); }

int WyjscieNieJestWejsciem(const QString& polecenie, const QString& wyjscie, const QStringList& wejscia) {
  // Empty paths are skipped, so an unused input slot never matches.
  for (const QString& w : wejscia)
    if (!w.isEmpty() && TenSamPlik(wyjscie, w))
      return BladUzycia(polecenie, QStringLiteral("the output %1 is the input %2: choose another output file").arg(wyjscie, w));
  return 0;
}

int ZapiszDokumentCli(TDokument& dok, TWejWyj& ww, const QString& sciezka) {
  // Success is 0; any write failure gives exit 1 with one fixed message.
  if (ww.ZapiszDokument(dok, sciezka)) return 0;
  return Blad(QStringLiteral("Błąd zapisu do pliku!"));
}

int ZapiszDokumentCli(TDokument& dok, const QString& sciezka) { return ZapiszDokumentCli(dok, WejWyj(), sciezka); }

}  // namespace planora::cli

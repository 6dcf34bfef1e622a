/*
 * Keeps the list of reference files attached to a document. DolaczPlik records a file, checks the
 * running size total against LimitOdniesien, and reads the file through TWejWyj in reference mode.
 * The other functions flip visibility, detach files and build the rows of the list from the same
 * records.
 */
#include "model/odniesienia.h"

#include <algorithm>

#include "model/komunikaty.h"
#include "model/plik.h"
#include "model/wejwyj.h"

namespace planora {

std::uint64_t LimitOdniesien(const TDokument& dok) {
  // Example: an own file of 10 MiB gives 100 MiB, which is raised to the 256 MiB minimum; an own
  // file of 100 MiB gives 1000 MiB.
  return std::max(MinimalnyLimitOdniesien, 10 * dok.RozmiarWlasny);
}

std::size_t DolaczPlik(TDokument& dok, TWejWyj& ww, const QString& sciezka, bool* ponadLimit) {
  TPlikOdniesienia p;
  // The number is taken before any check, so a refused file still uses one up.
  p.Numer = ++dok.LicznikOdniesien;
  p.Sciezka = sciezka;
  p.Widoczny = dok.TWar.empty() ? 1 : dok.TWar[0].Widoczna;
  p.Odczytany = 0;
  // When RozmiarPliku is negative, because the path is missing or not a regular file, the limit
  // check is skipped.
  if (const qint64 rozmiar = RozmiarPliku(sciezka); rozmiar >= 0) {
    std::uint64_t wczytane = 0;
    // The total covers every listed file; refused ones hold 0, so they do not count.
    for (const TPlikOdniesienia& q : dok.PlikiOdniesienia) wczytane += q.Rozmiar;
    p.Rozmiar = static_cast<std::uint64_t>(rozmiar);
    if (wczytane + p.Rozmiar > LimitOdniesien(dok)) {
      p.Rozmiar = 0;
      dok.PlikiOdniesienia.push_back(p);
      // The caller's flag replaces the message, which lets a batch of attaches report once.
      if (ponadLimit) *ponadLimit = true; else Komunikat(kPonadLimitOdniesien);
      return dok.PlikiOdniesienia.size() - 1;
    }
  }
  dok.PlikiOdniesienia.push_back(p);
  const std::size_t indeks = dok.PlikiOdniesienia.size() - 1;

  // Reference mode ends with the read, whatever its outcome; a nested read
  // (this one may run inside a document read) gets its state back.
  const bool trybPoprz = ww.TrybOdniesienia;
  // Both fields are restored even for a nested read, so the outer read keeps its own file number.
  const std::uint32_t numerPoprz = ww.NumerOdniesienia;
  ww.TrybOdniesienia = true;
  ww.NumerOdniesienia = p.Numer;
  const TWynikOdczytu w = ww.CzytajDokument(dok, sciezka);
  ww.TrybOdniesienia = trybPoprz;
  ww.NumerOdniesienia = numerPoprz;
  // A file of a newer version loaded nothing: it is not shown as read.
  if (w == TWynikOdczytu::Ok) dok.PlikiOdniesienia[indeks].Odczytany = 1;
  return indeks;
}

std::size_t DolaczPlik(TDokument& dok, const QString& sciezka) { return DolaczPlik(dok, WejWyj(), sciezka); }

void OdlaczPlik(TDokument& dok, std::size_t indeks) { dok.OdlaczPlik(indeks); }

void PrzelaczWidocznoscOdniesien(TDokument& dok) {
  if (dok.PlikiOdniesienia.empty()) return;
  // Each flag is flipped on its own, so a list of mixed states stays mixed.
  for (TPlikOdniesienia& p : dok.PlikiOdniesienia) p.Widoczny = p.Widoczny ? 0 : 1;
  if (!dok.TWar.empty()) dok.TWar[0].Widoczna = dok.TWar[0].Widoczna ? 0 : 1;
}

QList<QStringList> WierszeOdniesien(const TDokument& dok) {
  QList<QStringList> w;
  w.append({QStringLiteral("Scieżka"), QStringLiteral("Wid."), QStringLiteral("Odczyt.")});
  for (const TPlikOdniesienia& p : dok.PlikiOdniesienia)
    w.append({p.Sciezka, p.Widoczny ? QStringLiteral("TAK") : QStringLiteral("NIE"),
              p.Odczytany ? QStringLiteral("OK") : QStringLiteral("----")});
  // An empty list still yields one blank row under the header.
  if (dok.PlikiOdniesienia.empty()) w.append({QString(), QString(), QString()});
  return w;
}

}  // namespace planora

/*
 * Inserts raster images into a document with a world extent taken from a TIFF's tie point and
 * pixel scale, from a ".dan" file beside the image, or from two picked corners. Each path first
 * works out and checks the extent. PrzygotujKopie then reads the image once, row by row, writing a
 * full working copy and, for wide images, a reduced one. Only after that does WstawRaster hand the
 * raster to the document's raster list and make it active. A failure shows one message and returns
 * null or false with nothing added to the list. OdlaczRaster undoes an insertion by removing the
 * copies and the list entry.
 */
#include "raster/wczytaj.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include "model/dokument.h"
#include "model/komunikaty.h"
#include "model/plik.h"
#include "model/ustawienia.h"
#include "raster/kopia.h"
#include "raster/obraz.h"

namespace planora {
namespace {

// Shown when an image or extent cannot be used. kBezTagow replaces it when a TIFF lacks the
// georeferencing tags. kBladZapisu is shown when a working copy cannot be written or the disk
// lacks room.
const QString kNiepoprawny = QStringLiteral("Plik z rastrem niepoprawny.");
const QString kBezTagow = QStringLiteral("Plik z rastrem niepoprawny. Spróbuj wstawić raster ręcznie.");
const QString kBladZapisu = QStringLiteral("Błąd zapisu do pliku!");

// Metres (or any value times `mnoznik`) to world units; nullopt when not finite
// or beyond the world's range.
std::optional<WorldCoord> Swiat(long double v) {
  // Values beyond ±4e18 are refused before rounding, so Zaokraglij only sees finite numbers inside
  // that bound. NaN and infinities from a bad number or an overflowed product end here as nullopt.
  if (!std::isfinite(v) || std::fabs(v) > 4.0e18L) return std::nullopt;
  return Zaokraglij(v);
}

// Samples the columns `kolumny` of a row into `cel` (nearest neighbour).
void Probkuj(const uchar* z, uchar* cel, const std::vector<std::int64_t>& kolumny, int bity) {
  const auto n = static_cast<std::int64_t>(kolumny.size());
  switch (bity) {
    case 1:
      // 1-bit rows are packed most significant bit first, so the output bytes are cleared and then
      // set bit by bit. For example, output pixel 9 goes to byte 1 with mask 0x80 >> 1 = 0x40,
      // taken from bit s & 7 of source byte s >> 3.
      std::fill_n(cel, (n + 7) / 8, 0);
      for (std::int64_t i = 0; i < n; ++i) {
        const std::int64_t s = kolumny[i];
        if ((z[s >> 3] >> (7 - (s & 7))) & 1) cel[i >> 3] |= static_cast<uchar>(0x80 >> (i & 7));
      }
      break;
    case 8:
      for (std::int64_t i = 0; i < n; ++i) cel[i] = z[kolumny[i]];
      break;
    // Any other depth is treated as b whole bytes per pixel. For example, 24 bits gives b = 3, and
    // pixel i copies source bytes 3 * kolumny[i] to 3 * kolumny[i] + 2.
    default: {
      const int b = bity / 8;
      for (std::int64_t i = 0; i < n; ++i) std::copy_n(z + kolumny[i] * b, b, cel + i * b);
      break;
    }
  }
}

// Strict on both axes: an extent of zero width or height, or one with min and max swapped, is
// rejected.
bool ZakresPoprawny(const TRaster& r) { return r.XMin < r.XMax && r.YMin < r.YMax; }

// The four keys of a ".dan" file; nullopt when one is missing or not a number.
std::optional<TProstokat> CzytajDan(const QString& sciezka) {
  QFile f;
  if (!OtworzDoOdczytu(f, sciezka)) return std::nullopt;
  std::optional<WorldCoord> v[4];
  const char* klucze[] = {"RZECZX1", "RZECZY1", "RZECZX2", "RZECZY2"};
  while (!f.atEnd()) {
    const QByteArray linia = f.readLine(4096);
    const qsizetype rowne = linia.indexOf('=');
    if (rowne < 0) continue;
    const QByteArray klucz = linia.left(rowne).trimmed().toUpper();
    for (int k = 0; k < 4; ++k) {
      if (klucz != klucze[k]) continue;
      const std::optional<double> liczba = CzytajLiczbe(QString::fromLatin1(linia.mid(rowne + 1).trimmed()));
      if (!liczba) return std::nullopt;
      // The value is scaled to world units before the range check, so a number that is finite in
      // metres but too large once scaled is still refused.
      v[k] = Swiat(static_cast<long double>(*liczba) * JednostekNaMetr);
      if (!v[k]) return std::nullopt;
    }
  }
  // All four keys must have appeared, in any order.
  for (const auto& x : v)
    if (!x) return std::nullopt;
  return TProstokat{*v[0], *v[1], *v[2], *v[3]};
}

}  // namespace

// The order of steps is needed. The source is opened first so its size is known; then disk space
// is checked and both output files opened before any row is read. r's size, format and copy paths
// are set only after every row was read and both files closed without error, so a failed call
// leaves r unchanged.
bool PrzygotujKopie(TRaster& r, const QString& sciezka) {
  TObrazZrodlowy o;
  if (!o.Otworz(sciezka)) {
    Komunikat(kNiepoprawny);
    return false;
  }
  const QString pelna = KatalogKopii().NowaKopia();
  const bool zPodgladem = o.Szerokosc > SzerokoscPodgladu;
  // Without a reduced copy the preview path equals the full copy's path, so KopiaPodgladu is
  // always set. Otherwise the preview name is the full one plus 'm'.
  const QString podglad = zPodgladem ? pelna + QLatin1Char('m') : pelna;
  const auto [wm, hm] = RozmiarPodgladu(o.Szerokosc, o.Wysokosc);
  // A disk without room for the copies is found before any is written.
  const std::int64_t potrzeba =
      KrokWiersza(o.Szerokosc, o.Bity) * o.Wysokosc + (zPodgladem ? KrokWiersza(wm, o.Bity) * hm : 0);
  // When the storage info is not valid, the space check is skipped instead of failing.
  const QStorageInfo dysk(KatalogKopii().Sciezka());
  TZapisBmp zp, zm;
  // An empty pelna means no new copy name was given by KatalogKopii.
  if (pelna.isEmpty() || (dysk.isValid() && dysk.bytesAvailable() < potrzeba) || !zp.Otworz(pelna, o.Szerokosc, o.Wysokosc, o.Bity, o.Paleta) ||
      (zPodgladem && !zm.Otworz(podglad, wm, hm, o.Bity, o.Paleta))) {
    Komunikat(kBladZapisu);
    return false;
  }
  std::vector<uchar> wiersz(static_cast<std::size_t>(BajtowWiersza(o.Szerokosc, o.Bity)) + 4);
  std::vector<uchar> maly(static_cast<std::size_t>(BajtowWiersza(wm, o.Bity)) + 4);
  std::vector<std::int64_t> kolumny(zPodgladem ? wm : 0);
  // kolumny[i] = i * width / wm, truncated. With width 3000 and wm 1000, reduced column 5 takes
  // source column 15. The 64-bit product keeps large images from overflowing int.
  for (int i = 0; i < static_cast<int>(kolumny.size()); ++i)
    kolumny[i] = static_cast<std::int64_t>(i) * o.Szerokosc / wm;
  int p = 0;  // next row of the reduced copy
  bool czytany = true, zapisany = true;
  // The loop stops at the first failed read or write. A failed read leaves czytany false, so the
  // message below blames the image rather than the disk.
  for (int w = 0; w < o.Wysokosc && czytany && zapisany; ++w) {
    czytany = o.NastepnyWiersz(wiersz.data());
    if (!czytany) break;
    zapisany = zp.Wiersz(w, wiersz.data());
    // Reduced row p samples source row p * h / h' (truncated).
    for (; zapisany && zPodgladem && p < hm && static_cast<std::int64_t>(p) * o.Wysokosc / hm == w; ++p) {
      // A source row can feed several reduced rows or none. With height 3000 and hm 1000, reduced
      // row 7 samples row 21, and rows 22 and 23 feed nothing.
      Probkuj(wiersz.data(), maly.data(), kolumny, o.Bity);
      zapisany = zm.Wiersz(p, maly.data());
    }
  }
  // Both files are closed even after a failure, and a failing close also counts as a write error.
  zapisany = zp.Zamknij() && zapisany;
  if (zPodgladem) zapisany = zm.Zamknij() && zapisany;
  if (!czytany || !zapisany) {
    // When no reduced copy exists, podglad equals pelna and this second removal repeats the first.
    QFile::remove(pelna);
    QFile::remove(podglad);
    // A read failure takes precedence over a write failure when choosing the message.
    Komunikat(czytany ? kBladZapisu : kNiepoprawny);
    return false;
  }
  r.Szerokosc = o.Szerokosc;
  r.Wysokosc = o.Wysokosc;
  r.FormatPikseli = o.FormatPikseli;
  r.KopiaPelna = pelna;
  r.KopiaPodgladu = podglad;
  return true;
}

// r is released to a raw pointer that DodajRaster receives; the same pointer becomes Aktywny and
// is returned.
TRaster* WstawRaster(TDokument& dok, std::unique_ptr<TRaster> r, const QString& sciezka) {
  r->Widoczny = 1;
  r->Sciezka = sciezka;
  r->Przezroczysty = 1;
  r->KolorMonochromatyczny = Ustawienia().DomyslnyKolorRastrow;
  TRaster* w = r.release();
  dok.Rastry.DodajRaster(w);
  dok.Rastry.Aktywny = w;
  return w;
}

TRaster* WczytajRasterTIFF(TDokument& dok, const QString& sciezka) {
  const TTagiTiff t = CzytajTagiTiff(sciezka);
  // Without a tie point and a pixel scale the image has no place in the world.
  if (!t.Jest || !t.MaTagi || !t.MaPunkt || !t.MaSkale || !(t.Skala[0] > 0) || !(t.Skala[1] > 0)) {
    Komunikat(kBezTagow);
    return nullptr;
  }
  // The scales are known positive here; the !(> 0) form of the test above also turns away NaN.
  const long double sx = t.Skala[0], sy = t.Skala[1];
  // The tie point's model X, Y belong to raster point (I, J); the image's
  // top-left corner is then I pixels west and J pixels north of it.
  const long double x = t.Punkt[3] - t.Punkt[0] * sx;
  const long double y = t.Punkt[4] + t.Punkt[1] * sy;
  auto r = std::make_unique<TRaster>();
  // World X comes from model Y and world Y from model X: XMin is the bottom edge, y minus height
  // times sy. For example, tie point (0, 0) at model X 500 and model Y 6000, scale 0.5, image 200
  // wide and 100 tall. That gives world X from 5950 to 6000 and world Y from 500 to 600, each
  // times JednostekNaMetr.
  const auto xMin = Swiat((y - t.Wysokosc * sy) * JednostekNaMetr);
  const auto yMin = Swiat(x * JednostekNaMetr);
  const auto xMax = Swiat(y * JednostekNaMetr);
  const auto yMax = Swiat((x + t.Szerokosc * sx) * JednostekNaMetr);
  if (!xMin || !yMin || !xMax || !yMax) {
    Komunikat(kNiepoprawny);
    return nullptr;
  }
  r->XMin = *xMin;
  r->YMin = *yMin;
  r->XMax = *xMax;
  r->YMax = *yMax;
  // This is checked again after rounding, since a very small scale can round both edges to the
  // same value.
  if (!ZakresPoprawny(*r)) {
    Komunikat(kNiepoprawny);
    return nullptr;
  }
  // Copies are written only once the extent is known to be valid, so a bad georeference writes
  // nothing to disk.
  if (!PrzygotujKopie(*r, sciezka)) return nullptr;
  TRaster* w = WstawRaster(dok, std::move(r), sciezka);
  // Orientation 1 is the ordinary top-left one; any other turns or mirrors the image.
  if (t.Orientacja > 1) Komunikat(QStringLiteral("Ten typ rastra nie jest obsługiwany! Położenie błędne!"));
  return w;
}

// Replaces the text after the last dot with "dan": "a/plan.TIF" gives "a/plan.dan", or
// "a/plan.DAN" when only that file exists. A path without an extension gets ".dan" appended.
QString SciezkaDan(const QString& sciezkaObrazu) {
  const QFileInfo fi(sciezkaObrazu);
  const QString rozszerzenie = fi.suffix();
  if (rozszerzenie.isEmpty()) return sciezkaObrazu + QStringLiteral(".dan");
  const QString baza = sciezkaObrazu.left(sciezkaObrazu.size() - rozszerzenie.size());
  // Files that come from other systems often carry upper-case extensions.
  const QString wielkie = baza + QStringLiteral("DAN");
  if (!Istnieje(baza + QStringLiteral("dan")) && Istnieje(wielkie)) return wielkie;
  return baza + QStringLiteral("dan");
}

TRaster* WczytajRasterDan(TDokument& dok, const QString& sciezka) {
  const QString dan = SciezkaDan(sciezka);
  if (!JestPlikiem(dan)) {
    Komunikat(QStringLiteral("Brak pliku .dan!"));
    return nullptr;
  }
  // The extent must be present and strictly ordered before any copy is written.
  const std::optional<TProstokat> z = CzytajDan(dan);
  auto r = std::make_unique<TRaster>();
  if (z) {
    r->XMin = z->XMin;
    r->YMin = z->YMin;
    r->XMax = z->XMax;
    r->YMax = z->YMax;
  }
  if (!z || !ZakresPoprawny(*r)) {
    Komunikat(kNiepoprawny);
    return nullptr;
  }
  if (!PrzygotujKopie(*r, sciezka)) return nullptr;
  return WstawRaster(dok, std::move(r), sciezka);
}

bool RogiRastra(WorldCoord x1, WorldCoord y1, WorldCoord x2, WorldCoord y2, bool zachowajProporcje) {
  return x1 != x2 && (zachowajProporcje || y1 != y2);
}

TRaster* WczytajRasterZRogow(TDokument& dok, const QString& sciezka, WorldCoord x1, WorldCoord y1, WorldCoord x2,
                             WorldCoord y2, bool zachowajProporcje) {
  if (!RogiRastra(x1, y1, x2, y2, zachowajProporcje)) {
    Komunikat(kNiepoprawny);
    return nullptr;
  }
  auto r = std::make_unique<TRaster>();
  // Sorting each axis makes the order of the picked corners irrelevant. Equal Y passes RogiRastra
  // only with zachowajProporcje, because YMax is recomputed below.
  r->XMin = std::min(x1, x2);
  r->XMax = std::max(x1, x2);
  r->YMin = std::min(y1, y2);
  r->YMax = std::max(y1, y2);
  if (!PrzygotujKopie(*r, sciezka)) return nullptr;
  if (zachowajProporcje) {
    // YMax = YMin + width * (XMax − XMin) / height, using the size PrzygotujKopie has just set. A
    // 2000×1000 image with an X extent of 500 gets a Y extent of 1000. If the result is out of
    // range, YMax collapses to YMin, so the check below rejects it.
    const auto yMax = Swiat(r->YMin + static_cast<long double>(r->Szerokosc) * (r->XMax - r->XMin) / r->Wysokosc);
    r->YMax = yMax ? *yMax : r->YMin;
  }
  // A failure here comes after the copies were written, so they are removed before returning.
  if (!ZakresPoprawny(*r)) {
    UsunKopie(*r);
    Komunikat(kNiepoprawny);
    return nullptr;
  }
  return WstawRaster(dok, std::move(r), sciezka);
}

void OdlaczRaster(TDokument& dok, TRaster* r) {
  // The copies are removed using r before r is handed to UsunRaster.
  UsunKopie(*r);
  dok.Rastry.UsunRaster(r);
}

}  // namespace planora

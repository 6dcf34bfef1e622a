// planora-cli raster-info and raster-export: a raster inserted as the editor's
// "Wczytaj raster" does from its TIFF tags or its ".dan" file.
#include <functional>

#include "cli/polecenia.h"
#include "cli/wspolne.h"
#include "model/dokument.h"
#include "raster/wczytaj.h"

namespace planora::cli {
namespace {

// IMAGE (--tiff | --dan) plus `pozostale` positional arguments; the raster or
// an exit code (1 nothing inserted, its message printed; 2 usage). The image
// is inserted once `sprawdz` (given the positional arguments and the files
// read: the image and, with --dan, its ".dan" file) has returned 0.
struct TWejscie {
  TRaster* Raster = nullptr;
  int Kod = 0;
  QStringList Pozycyjne;
};

TWejscie Wstaw(TDokument& dok, const char* nazwa, const QStringList& a, int ilePozycyjnych, const QString& oczekiwane,
               const std::function<int(const QStringList&, const QStringList&)>& sprawdz = {}) {
  TWejscie w;
  int tryb = 0;  // 1 TIFF, 2 .dan
  for (const QString& s : a) {
    if (s == QLatin1String("--tiff") || s == QLatin1String("--dan")) {
      const int t = s == QLatin1String("--tiff") ? 1 : 2;
      if (tryb && tryb != t) {
        w.Kod = BladUzycia(QString::fromLatin1(nazwa), QStringLiteral("give one of --tiff and --dan"));
        return w;
      }
      tryb = t;
    } else if (s.startsWith(QLatin1String("--"))) {
      w.Kod = BladUzycia(QString::fromLatin1(nazwa), QStringLiteral("unknown option ") + s);
      return w;
    } else {
      w.Pozycyjne.append(s);
    }
  }
  if (!tryb || w.Pozycyjne.size() != ilePozycyjnych) {
    w.Kod = BladUzycia(QString::fromLatin1(nazwa), QStringLiteral("expected ") + oczekiwane);
    return w;
  }
  const QString& obraz = w.Pozycyjne[0];
  QStringList wejscia{obraz};
  if (tryb == 2) wejscia.append(SciezkaDan(obraz));
  if (sprawdz && (w.Kod = sprawdz(w.Pozycyjne, wejscia)) != 0) return w;
  w.Raster = tryb == 1 ? WczytajRasterTIFF(dok, obraz) : WczytajRasterDan(dok, obraz);
  if (!w.Raster) w.Kod = 1;  // the message has been printed
  return w;
}

int Info(const QStringList& a) {
  TDokument dok;
  const TWejscie w = Wstaw(dok, "raster-info", a, 1, QStringLiteral("IMAGE and --tiff or --dan"));
  if (!w.Raster) return w.Kod;
  const TRaster& r = *w.Raster;
  Wypisz(QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
             .arg(r.XMin)
             .arg(r.YMin)
             .arg(r.XMax)
             .arg(r.YMax)
             .arg(r.Szerokosc)
             .arg(r.Wysokosc)
             .arg(r.FormatPikseli));
  return 0;
}

int Eksport(const QStringList& a) {
  TDokument dok;
  const TWejscie w = Wstaw(dok, "raster-export", a, 2, QStringLiteral("IMAGE OUT.tif and --tiff or --dan"),
                           [](const QStringList& pozycyjne, const QStringList& wejscia) {
                             return WyjscieNieJestWejsciem(QStringLiteral("raster-export"), pozycyjne[1], wejscia);
                           });
  if (!w.Raster) return w.Kod;
  if (!ZapiszRasterTIFF(*w.Raster, w.Pozycyjne[1])) return Blad(QStringLiteral("Błąd zapisu do pliku!"));
  return 0;
}

const TRejestracja info{
    {"raster-info", "raster-info IMAGE (--tiff | --dan)",
     "Inserts the image as \"Wczytaj raster\" does, from its TIFF tags (ModelTiepoint, ModelPixelScale) or from the "
     "\".dan\" file beside it (its extension replaced by \"dan\"), and prints one line: XMin YMin XMax YMax in world "
     "units (0.1 mm; X north, Y east), width and height in pixels, and FormatPikseli (1 = 1 bit, 2 = 4 bit, 3 = 8 bit, "
     "4 = 15, 5 = 16, 6 = 24, 7 = 32 bit, 8 = other). Exit 1 with the editor's message when nothing would be "
     "inserted; the orientation warning goes to stderr with exit 0.",
     Info}};

const TRejestracja eksport{
    {"raster-export", "raster-export IMAGE (--tiff | --dan) OUT.tif",
     "Inserts the image as raster-info does and writes it as an LZW-compressed TIFF in its own pixel depth with "
     "ModelPixelScale and ModelTiepoint, as the raster list's export button does. The file is replaced only when "
     "complete; exit 1 with \"Błąd zapisu do pliku!\" when it cannot be written.",
     Eksport}};

}  // namespace
}  // namespace planora::cli

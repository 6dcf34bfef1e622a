// Working copies of rasters: uncompressed bottom-up BMP files ("device-
// independent bitmaps") of 1, 8 (palette), 24 or 32 bits per pixel, written
// row by row and read by mapping the file, so that drawing reads only the
// rows it samples and never decodes the whole image.
//
// Row layout everywhere in this module (the BMP order): 1 bit = palette index
// bits, most significant first; 4 and 8 bit = palette indexes; 24 bit = B, G, R;
// 32 bit = B, G, R, A. Rows are numbered from the top.
#pragma once
#include <cstdint>
#include <memory>

#include <QFile>
#include <QList>
#include <QRgb>
#include <QString>

namespace planora {

struct TRaster;

// Bytes of pixel data in one row (without the BMP padding).
inline std::int64_t BajtowWiersza(std::int64_t szerokosc, int bity) { return (szerokosc * bity + 7) / 8; }
// Bytes of one row in a BMP file (padded to whole 32-bit words).
inline std::int64_t KrokWiersza(std::int64_t szerokosc, int bity) { return (szerokosc * bity + 31) / 32 * 4; }

// Size of the reduced working copy of an image wider than 1000 pixels:
// 1000 pixels wide, Round(height x 1000 / width) high (at least 1).
struct TRozmiar {
  int Szerokosc, Wysokosc;
};
TRozmiar RozmiarPodgladu(int szerokosc, int wysokosc);
constexpr int SzerokoscPodgladu = 1000;

// Writes a BMP file row by row (rows in any order).
class TZapisBmp {
 public:
  // Creates the file and its header; bity 1, 8 (paleta of at most 2 or 256
  // colours), 24 or 32. False when the file cannot be made.
  bool Otworz(const QString& sciezka, int szerokosc, int wysokosc, int bity, const QList<QRgb>& paleta);
  // Row r (0 = top): BajtowWiersza bytes.
  bool Wiersz(int r, const uchar* dane);
  // Closes the file; false when anything failed on the way (the file is removed then).
  bool Zamknij();
  ~TZapisBmp();

 private:
  QFile plik_;
  std::int64_t poczatek_ = 0, krok_ = 0, bajty_ = 0;
  int wysokosc_ = 0;
  bool blad_ = false;
  QByteArray wiersz_;
};

// A BMP file mapped for reading: uncompressed 1, 4, 8, 24 and 32 bits per
// pixel (32 also as the usual bit fields), bottom-up or top-down.
class TKopiaBmp {
 public:
  // False when the file is missing, unreadable, shorter than its header says
  // or not a BMP of those kinds.
  bool Otworz(const QString& sciezka);
  int Szerokosc() const { return szer_; }
  int Wysokosc() const { return wys_; }
  int Bity() const { return bity_; }
  // The colours of the palette (1, 4 and 8 bits), at least 2^bity entries
  // (missing ones black).
  const QList<QRgb>& Paleta() const { return paleta_; }
  // Row r (0 = top).
  const uchar* Wiersz(int r) const { return dane_ + (gornaPierwsza_ ? r : wys_ - 1 - r) * krok_; }
  std::int64_t Krok() const { return krok_; }
  // The bytes from the file's start to its pixel data (header and palette).
  QByteArray Naglowek() const;
  // The pixel data as stored (rows of Krok() bytes in file order).
  const uchar* Dane() const { return dane_; }
  ~TKopiaBmp();

 private:
  QFile plik_;
  uchar* mapa_ = nullptr;
  const uchar* dane_ = nullptr;
  std::int64_t krok_ = 0;
  int szer_ = 0, wys_ = 0, bity_ = 0;
  bool gornaPierwsza_ = false;
  QList<QRgb> paleta_;
};

// A working copy mapped for drawing. The last few stay mapped between
// repaints (panning does not map and fault the file in again); an entry is
// dropped when its file has gone or changed, and by UsunKopie and OdwrocKopie.
// Null when the file is missing or unreadable.
std::shared_ptr<const TKopiaBmp> MapaKopii(const QString& sciezka);

// Writes the negative of each distinct working copy of the raster (the full
// and, when it is a separate file, the reduced one) back as a BMP of the same
// bit depth: palette images get the complement palette, direct-colour ones the
// complement of every colour. Each file is replaced only once complete.
bool OdwrocKopie(const TRaster& r);

// The folder of this run's working copies under the user's cache location
// (created on first use, removed when the program ends; folders left by runs
// that ended abnormally are removed on the way) and the insertion counter.
class TKatalogKopii {
 public:
  TKatalogKopii();
  ~TKatalogKopii();
  // The next working-copy path: the folder, then the counter increased by
  // one (the first is 1); empty when the folder cannot be made.
  QString NowaKopia();
  QString Sciezka();

 private:
  struct TDane;
  std::unique_ptr<TDane> d_;
};

// The program's one folder.
TKatalogKopii& KatalogKopii();

// Removes the raster's working copies (when a raster leaves the list).
void UsunKopie(const TRaster& r);

}  // namespace planora

// Source images read row by row from the top, in the row layout of the
// working copies (raster/kopia.h): TIFF through libtiff strip by strip or tile
// band by tile band, uncompressed BMP by mapping the file, any other format Qt
// reads (JPEG, PNG, GIF, TGA, ...) decoded once. Only the TIFF and BMP paths
// stream: those never hold the decoded image in memory.
#pragma once
#include <cstdint>
#include <memory>

#include <QList>
#include <QRgb>
#include <QString>

namespace planora {

// An image with a longer side is refused as damaged: no scan or orthophoto
// comes near it, and one row of it still fits in a few megabytes.
constexpr int MaksBokObrazu = 1000000;

class TObrazZrodlowy {
 public:
  TObrazZrodlowy();
  ~TObrazZrodlowy();
  TObrazZrodlowy(const TObrazZrodlowy&) = delete;
  TObrazZrodlowy& operator=(const TObrazZrodlowy&) = delete;

  // False when the file is missing, no reader knows it, or it is damaged
  // (a side beyond MaksBokObrazu, image data the file does not hold).
  bool Otworz(const QString& sciezka);

  int Szerokosc = 0, Wysokosc = 0;
  // Bits per pixel of the rows delivered: 1, 8 (with Paleta), 24 or 32.
  int Bity = 0;
  QList<QRgb> Paleta;
  // The file's own pixel format (codes of TRaster::FormatPikseli).
  std::uint8_t FormatPikseli = 0;

  // The next row (BajtowWiersza(Szerokosc, Bity) bytes); false on a read error
  // or past the last row.
  bool NastepnyWiersz(uchar* cel);

  struct TCzytnik;

 private:
  std::unique_ptr<TCzytnik> czytnik_;
  int wiersz_ = 0;
};

// FormatPikseli code of a bit count per pixel (1, 4, 8, 15, 16, 24, 32; 8 any other).
std::uint8_t FormatZBitow(int bity);

// Georeferencing tags of a TIFF file.
struct TTagiTiff {
  bool Jest = false;       // a TIFF whose tag directory was read
  bool MaTagi = false;     // any of 256, 257, 282, 283, 286, 287, 33922, 33550
  bool MaSkale = false;    // ModelPixelScale with at least two values
  bool MaPunkt = false;    // ModelTiepoint with at least six values
  double Skala[3] = {0, 0, 0};
  double Punkt[6] = {0, 0, 0, 0, 0, 0};
  std::uint32_t Szerokosc = 0, Wysokosc = 0;
  int Orientacja = 0;      // tag 274, 0 when absent
};
TTagiTiff CzytajTagiTiff(const QString& sciezka);

}  // namespace planora

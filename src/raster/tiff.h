// A libtiff handle that reports nothing on stderr (failures come back as
// return values) and the GeoTIFF tags this module reads and writes.
#pragma once
#include <QString>

class QIODevice;

#include <tiffio.h>

namespace planora {

constexpr ttag_t kTagSkala = 33550;  // ModelPixelScale: Sx, Sy, Sz
constexpr ttag_t kTagPunkt = 33922;  // ModelTiepoint: I, J, K, X, Y, Z

struct TPlikTiff {
  TIFF* t = nullptr;
  // tryb as TIFFOpen ("r", "w"; "rm" reads without mapping the file, so that
  // streaming a large image keeps little of it resident); the file of exactly
  // this name (model/plik.h); false when it cannot be opened as a TIFF.
  bool Otworz(const QString& sciezka, const char* tryb);
  // The same over an open device (nazwa only names it); the device must
  // outlive the handle.
  bool Otworz(QIODevice& plik, const QString& nazwa, const char* tryb);
  // Makes the two GeoTIFF tags known to a handle being written.
  void DodajTagiGeo();
  // Closes and flushes; false when writing failed.
  bool Zamknij();
  ~TPlikTiff();
};

}  // namespace planora

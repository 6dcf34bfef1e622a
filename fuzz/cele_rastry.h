// The bodies of the fuzz targets of the raster placement readers: a TIFF's
// georeferencing tags and a ".dan" file beside an image. The readers take a
// path, so each input is written to a file in a folder of its own first.
//
// Properties: no crash or hang; nothing is inserted exactly when a message
// says why (an inserted TIFF may carry the orientation warning); an inserted
// raster has an extent that is not empty and whose spans fit 64 bits, and the
// size of an image that was read whole.
#pragma once
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
#include <span>

#include "model/dokument.h"
#include "raster/wczytaj.h"
#include "support/wsparcie.h"

namespace planora::fuzz {

inline const QTemporaryDir& FolderRastrow() {
  static const QTemporaryDir folder;
  return folder;
}

inline bool ZapiszBajty(const QString& sciezka, std::span<const std::uint8_t> b) {
  QFile f(sciezka);
  return f.open(QIODevice::WriteOnly) &&
         f.write(reinterpret_cast<const char*>(b.data()), static_cast<qint64>(b.size())) == static_cast<qint64>(b.size());
}

// The span of an extent, which drawing and fitting compute, fits 64 bits.
inline bool RozpietoscWGranicach(WorldCoord od, WorldCoord dok) {
  return od < dok && static_cast<long double>(dok) - od <= static_cast<long double>(INT64_MAX);
}

inline bool RasterPoprawny(const TRaster& r) {
  return RozpietoscWGranicach(r.XMin, r.XMax) && RozpietoscWGranicach(r.YMin, r.YMax) && r.Szerokosc > 0 &&
         r.Wysokosc > 0;
}

// Inserts with `wstaw` and checks the outcome; the raster leaves again.
template <typename F>
bool SprawdzWstawienie(F wstaw, int dozwoloneOstrzezenia) {
  TDokument d;
  test::Komunikaty komunikaty;
  TRaster* r = wstaw(d);
  if (!r) return komunikaty.lista.size() == 1 && d.Rastry.Liczba() == 0;
  const bool ok = komunikaty.lista.size() <= dozwoloneOstrzezenia && d.Rastry.Liczba() == 1 && RasterPoprawny(*r);
  OdlaczRaster(d, r);
  return ok;
}

// The input is a TIFF file.
inline bool CelTiff(std::span<const std::uint8_t> wejscie) {
  const QString sciezka = FolderRastrow().filePath(QStringLiteral("obraz.tif"));
  if (!ZapiszBajty(sciezka, wejscie)) return false;
  return SprawdzWstawienie([&](TDokument& d) { return WczytajRasterTIFF(d, sciezka); }, 1);
}

// The input is the ".dan" file of a small image.
inline bool CelDan(std::span<const std::uint8_t> wejscie) {
  const QString obraz = FolderRastrow().filePath(QStringLiteral("obraz.bmp"));
  if (!QFile::exists(obraz)) {
    QImage o(3, 2, QImage::Format_RGB32);
    o.fill(Qt::darkGreen);
    if (!o.save(obraz, "BMP")) return false;
  }
  if (!ZapiszBajty(SciezkaDan(obraz), wejscie)) return false;
  return SprawdzWstawienie([&](TDokument& d) { return WczytajRasterDan(d, obraz); }, 0);
}

}  // namespace planora::fuzz

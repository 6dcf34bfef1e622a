/*
 * Opens TIFF files through libtiff, either by name or over a QIODevice through client procedures.
 * Both ways use options that silence errors and warnings and cap each single allocation.
 * DodajTagiGeo registers the two GeoTIFF tags on an open handle. Zamknij flushes and closes, while
 * the destructor closes any handle still open without reporting.
 */
#include "raster/tiff.h"

#include <QIODevice>

#include "model/plik.h"

namespace planora {
namespace {

// Accepts and drops every message, so failures show only as return values.
int Cicho(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// 1 GiB per allocation.
constexpr tmsize_t kMaksBlok = tmsize_t{1} << 30;

// Silent handlers; a damaged directory may ask for any amount of memory: no
// single block beyond what a strip of a sound image needs.
TIFFOpenOptions* Opcje() {
  TIFFOpenOptions* o = TIFFOpenOptionsAlloc();
  TIFFOpenOptionsSetErrorHandlerExtR(o, Cicho, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(o, Cicho, nullptr);
  TIFFOpenOptionsSetMaxSingleMemAlloc(o, kMaksBlok);
  return o;
}

// libtiff's file procedures over a QIODevice.
QIODevice* Urzadzenie(thandle_t h) { return static_cast<QIODevice*>(h); }
// QIODevice::read returns -1 on error, and that value passes to libtiff unchanged.
tmsize_t Czytaj(thandle_t h, void* b, tmsize_t n) { return Urzadzenie(h)->read(static_cast<char*>(b), n); }
tmsize_t Pisz(thandle_t h, void* b, tmsize_t n) { return Urzadzenie(h)->write(static_cast<const char*>(b), n); }
toff_t Szukaj(thandle_t h, toff_t o, int skad) {
  QIODevice* p = Urzadzenie(h);
  qint64 cel = static_cast<qint64>(o);
  // For SEEK_CUR and SEEK_END the offset is made absolute before seeking; a failed seek reports
  // -1.
  if (skad == SEEK_CUR) cel += p->pos();
  else if (skad == SEEK_END) cel += p->size();
  return p->seek(cel) ? static_cast<toff_t>(cel) : static_cast<toff_t>(-1);
}
// The device belongs to the caller, so closing the handle leaves it open.
int ZamknijUrzadzenie(thandle_t) { return 0; }
toff_t Rozmiar(thandle_t h) { return static_cast<toff_t>(Urzadzenie(h)->size()); }
// Returning 0 refuses mapping, so libtiff reads through Czytaj.
int Mapuj(thandle_t, void**, toff_t*) { return 0; }
void Odmapuj(thandle_t, void*, toff_t) {}

}  // namespace

bool TPlikTiff::Otworz(const QString& sciezka, const char* tryb) {
  TIFFOpenOptions* o = Opcje();
  t = TIFFOpenExt(BajtyNazwy(sciezka).constData(), tryb, o);
  TIFFOpenOptionsFree(o);
  return t != nullptr;
}

bool TPlikTiff::Otworz(QIODevice& plik, const QString& nazwa, const char* tryb) {
  TIFFOpenOptions* o = Opcje();
  t = TIFFClientOpenExt(BajtyNazwy(nazwa).constData(), tryb, &plik, Czytaj, Pisz, Szukaj, ZamknijUrzadzenie, Rozmiar, Mapuj,
                        Odmapuj, o);
  TIFFOpenOptionsFree(o);
  return t != nullptr;
}

void TPlikTiff::DodajTagiGeo() {
  // Both tags take any number of doubles with a 32-bit count and are stored as custom fields.
  static const TIFFFieldInfo pola[] = {
      {kTagSkala, TIFF_VARIABLE2, TIFF_VARIABLE2, TIFF_DOUBLE, FIELD_CUSTOM, 1, 1, const_cast<char*>("ModelPixelScale")},
      {kTagPunkt, TIFF_VARIABLE2, TIFF_VARIABLE2, TIFF_DOUBLE, FIELD_CUSTOM, 1, 1, const_cast<char*>("ModelTiepoint")},
  };
  TIFFMergeFieldInfo(t, pola, 2);
}

bool TPlikTiff::Zamknij() {
  if (!t) return false;
  const bool ok = TIFFFlush(t) == 1;
  TIFFClose(t);
  // Cleared so that the destructor does not close the handle a second time.
  t = nullptr;
  return ok;
}

TPlikTiff::~TPlikTiff() {
  if (t) TIFFClose(t);
}

}  // namespace planora

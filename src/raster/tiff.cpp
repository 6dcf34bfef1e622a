#include "raster/tiff.h"

#include <QFile>

namespace planora {
namespace {

int Cicho(TIFF*, void*, const char*, const char*, va_list) { return 1; }

}  // namespace

bool TPlikTiff::Otworz(const QString& sciezka, const char* tryb) {
  TIFFOpenOptions* o = TIFFOpenOptionsAlloc();
  TIFFOpenOptionsSetErrorHandlerExtR(o, Cicho, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(o, Cicho, nullptr);
  t = TIFFOpenExt(QFile::encodeName(sciezka).constData(), tryb, o);
  TIFFOpenOptionsFree(o);
  return t != nullptr;
}

void TPlikTiff::DodajTagiGeo() {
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
  t = nullptr;
  return ok;
}

TPlikTiff::~TPlikTiff() {
  if (t) TIFFClose(t);
}

}  // namespace planora

// ZapiszRasterTIFF: the source image as an LZW TIFF with its georeference.
#include <vector>

#include "model/plik.h"
#include "model/raster.h"
#include "raster/kopia.h"
#include "raster/obraz.h"
#include "raster/tiff.h"
#include "raster/wczytaj.h"

namespace planora {

bool ZapiszRasterTIFF(const TRaster& r, const QString& sciezka) {
  TObrazZrodlowy o;
  // Reads r.Sciezka, the original image, not the working copies. A raster with no recorded size is
  // refused.
  if (!o.Otworz(r.Sciezka) || r.Szerokosc <= 0 || r.Wysokosc <= 0) return false;
  // The file's own depth; 4-bit palettes stay 4-bit. Depths no TIFF reader
  // takes as such (15 and 16 bits per pixel) are written as 24-bit colour.
  const bool czworki = r.FormatPikseli == fp4 && o.Bity == 8 && o.Paleta.size() <= 16;
  const int bity = czworki ? 4 : o.Bity;
  // Into a temporary file beside the target, renamed into place only when complete.
  TZapisPliku plik(sciezka);
  if (!plik.Otworz()) return false;
  TPlikTiff t;
  if (!t.Otworz(plik.Plik(), sciezka, "w")) return false;
  TIFF* f = t.t;
  const bool paleta = bity <= 8;
  // Palette images have one sample per pixel. Colour ones have bity / 8 samples of 8 bits each: 3
  // for 24-bit and 4 for 32-bit, where the fourth is marked as alpha below.
  const std::uint16_t probki = paleta ? 1 : static_cast<std::uint16_t>(bity / 8);
  TIFFSetField(f, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(o.Szerokosc));
  TIFFSetField(f, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(o.Wysokosc));
  TIFFSetField(f, TIFFTAG_BITSPERSAMPLE, static_cast<std::uint16_t>(paleta ? bity : 8));
  TIFFSetField(f, TIFFTAG_SAMPLESPERPIXEL, probki);
  TIFFSetField(f, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(f, TIFFTAG_PHOTOMETRIC, paleta ? PHOTOMETRIC_PALETTE : PHOTOMETRIC_RGB);
  TIFFSetField(f, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
  TIFFSetField(f, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(f, 0));
  if (probki == 4) {
    const std::uint16_t dodatkowe[] = {EXTRASAMPLE_UNASSALPHA};
    TIFFSetField(f, TIFFTAG_EXTRASAMPLES, 1, dodatkowe);
  }
  if (paleta) {
    const int n = 1 << bity;
    std::vector<std::uint16_t> kr(n, 0), kg(n, 0), kb(n, 0);
    for (int i = 0; i < n && i < o.Paleta.size(); ++i) {
      // 8-bit channels are scaled to the 16-bit colour map by 257, so 255 becomes 65535. Entries
      // past the palette's size stay 0.
      kr[i] = static_cast<std::uint16_t>(qRed(o.Paleta[i]) * 257);
      kg[i] = static_cast<std::uint16_t>(qGreen(o.Paleta[i]) * 257);
      kb[i] = static_cast<std::uint16_t>(qBlue(o.Paleta[i]) * 257);
    }
    TIFFSetField(f, TIFFTAG_COLORMAP, kr.data(), kg.data(), kb.data());
  }
  t.DodajTagiGeo();
  // Per-pixel scale in metres: the world Y span over the width comes first, the world X span over
  // the height second. This mirrors the axis swap used when reading. The tie point puts raster (0,
  // 0) at (YMin, XMax), the top-left corner.
  const double skala[3] = {static_cast<double>(r.YMax - r.YMin) / r.Szerokosc / JednostekNaMetr,
                           static_cast<double>(r.XMax - r.XMin) / r.Wysokosc / JednostekNaMetr, 0};
  const double punkt[6] = {0, 0, 0, static_cast<double>(r.YMin) / JednostekNaMetr,
                           static_cast<double>(r.XMax) / JednostekNaMetr, 0};
  TIFFSetField(f, kTagSkala, 3u, skala);
  TIFFSetField(f, kTagPunkt, 6u, punkt);

  std::vector<uchar> z(static_cast<std::size_t>(BajtowWiersza(o.Szerokosc, o.Bity)) + 4);
  std::vector<uchar> c(static_cast<std::size_t>(BajtowWiersza(o.Szerokosc, bity)) + 4);
  for (int w = 0; w < o.Wysokosc; ++w) {
    if (!o.NastepnyWiersz(z.data())) return false;
    const uchar* wiersz = z.data();
    if (czworki) {
      std::fill(c.begin(), c.end(), 0);
      // Even pixels go to the high nibble: pixels with values 3 and 10 give byte 0x3A.
      for (int i = 0; i < o.Szerokosc; ++i) c[i / 2] |= static_cast<uchar>((z[i] & 0x0F) << ((i & 1) ? 0 : 4));
      wiersz = c.data();
    } else if (!paleta) {
      // B, G, R (, A) to R, G, B (, A).
      for (int i = 0; i < o.Szerokosc; ++i) {
        const uchar* s = z.data() + i * probki;
        uchar* d = c.data() + i * probki;
        d[0] = s[2];
        d[1] = s[1];
        d[2] = s[0];
        if (probki == 4) d[3] = s[3];
      }
      wiersz = c.data();
    }
    // Any failed row read or scanline returns before Zatwierdz, so the temporary file never
    // replaces the target.
    if (TIFFWriteScanline(f, const_cast<uchar*>(wiersz), static_cast<std::uint32_t>(w), 0) < 0) return false;
  }
  if (!t.Zamknij()) return false;
  return plik.Zatwierdz();
}

}  // namespace planora

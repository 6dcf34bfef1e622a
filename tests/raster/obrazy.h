// Test images for the raster suites: written with Qt's writers, with libtiff
// (any layout and tags), or byte by byte (a 4-bit BMP, which Qt cannot write).
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <tiffio.h>

#include "model/dokument.h"
#include "raster/tiff.h"
#include "raster/wczytaj.h"

namespace planora::test {

// A colour that differs for every pixel of a small image.
inline QRgb KolorPiksela(int x, int y) { return qRgb((x * 37) & 0xFF, (y * 53) & 0xFF, (x * 11 + y * 7) & 0xFF); }

// Every pixel takes KolorPiksela(x, y), so a test can check any pixel read back against that
// function. RGB32 has no alpha.
inline QImage ObrazRgb(int w, int h) {
  QImage o(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) o.setPixel(x, y, KolorPiksela(x, y));
  return o;
}

// Describes one TIFF for ZapiszTiff. The defaults are 8 × 6 pixels, 8-bit RGB, in strips, with
// georeference tags.
struct TTiffTestowy {
  int Szerokosc = 8, Wysokosc = 6;
  int Bps = 8, Spp = 3;
  int Foto = PHOTOMETRIC_RGB;
  bool Kafle = false;
  int Orientacja = 0;        // 0: no tag
  bool Geo = true;
  double Punkt[6] = {0, 0, 0, 6000000.0, 5000250.0, 0};  // I, J, K, X (east), Y (north), Z
  // Written as the pixel-scale tag. The extent test reads 0.5 m as a column's width and 0.25 m as
  // a row's height: 8 × 0.5 = 4 m and 6 × 0.25 = 1.5 m.
  double Skala[3] = {0.5, 0.25, 0};
  // The default gives samples 0, 1 and 2 the red, green and blue of KolorPiksela, so an RGB file
  // decodes to that colour. Every sample from 2 on takes the blue value.
  std::function<int(int x, int y, int probka)> Wartosc = [](int x, int y, int s) {
    return s == 0 ? (x * 37) & 0xFF : s == 1 ? (y * 53) & 0xFF : (x * 11 + y * 7) & 0xFF;
  };
};

// Returns false if the open, any tile or scanline write, or the closing fails. All tags are set
// before the first write.
inline bool ZapiszTiff(const QString& sciezka, const TTiffTestowy& t) {
  TPlikTiff p;
  if (!p.Otworz(sciezka, "w")) return false;
  TIFF* f = p.t;
  TIFFSetField(f, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(t.Szerokosc));
  TIFFSetField(f, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(t.Wysokosc));
  TIFFSetField(f, TIFFTAG_BITSPERSAMPLE, static_cast<std::uint16_t>(t.Bps));
  TIFFSetField(f, TIFFTAG_SAMPLESPERPIXEL, static_cast<std::uint16_t>(t.Spp));
  TIFFSetField(f, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(f, TIFFTAG_PHOTOMETRIC, static_cast<std::uint16_t>(t.Foto));
  TIFFSetField(f, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
  // A fourth sample is declared as unassociated alpha.
  if (t.Spp == 4) {
    const std::uint16_t e[] = {EXTRASAMPLE_UNASSALPHA};
    TIFFSetField(f, TIFFTAG_EXTRASAMPLES, 1, e);
  }
  if (t.Orientacja) TIFFSetField(f, TIFFTAG_ORIENTATION, static_cast<std::uint16_t>(t.Orientacja));
  // 2^Bps entries of 16-bit colour; × 257 maps an 8-bit value onto 0..65535, so 255 becomes 65535.
  if (t.Foto == PHOTOMETRIC_PALETTE) {
    const int n = 1 << t.Bps;
    std::vector<std::uint16_t> r(n), g(n), b(n);
    for (int i = 0; i < n; ++i) {
      r[i] = static_cast<std::uint16_t>(((i * 37) & 0xFF) * 257);
      g[i] = static_cast<std::uint16_t>(((i * 91) & 0xFF) * 257);
      b[i] = static_cast<std::uint16_t>((255 - i % 256) * 257);
    }
    TIFFSetField(f, TIFFTAG_COLORMAP, r.data(), g.data(), b.data());
  }
  if (t.Geo) {
    p.DodajTagiGeo();
    TIFFSetField(f, kTagSkala, 3u, t.Skala);
    TIFFSetField(f, kTagPunkt, 6u, t.Punkt);
  }
  const int bitowPiksela = t.Bps * t.Spp;
  // Packs `szer` pixels of row `y`, starting at column `od`, into `b`. Pixels past the image edge,
  // as in tile padding, are 0. Samples under 8 bits are packed leftmost-first: with Bps 4, x = 1
  // starts at bit 4 and takes the low nibble (shift 0).
  auto wiersz = [&](int y, std::vector<uchar>& b, int od, int szer) {
    // The buffer is cleared first because samples under 8 bits are ORed in.
    std::fill(b.begin(), b.end(), 0);
    for (int x = 0; x < szer; ++x)
      for (int s = 0; s < t.Spp; ++s) {
        const int v = (od + x < t.Szerokosc && y < t.Wysokosc) ? t.Wartosc(od + x, y, s) : 0;
        const std::int64_t bit = static_cast<std::int64_t>(x) * bitowPiksela + s * t.Bps;
        if (t.Bps == 8) b[bit / 8] = static_cast<uchar>(v);
        else if (t.Bps == 16) { b[bit / 8] = static_cast<uchar>(v); b[bit / 8 + 1] = static_cast<uchar>(v >> 8); }
        else b[bit / 8] |= static_cast<uchar>((v & ((1 << t.Bps) - 1)) << (8 - t.Bps - bit % 8));
      }
  };
  // 16 × 16 tiles, padded past the edges: 37 × 21 takes 3 × 2 tiles.
  if (t.Kafle) {
    const int k = 16;
    TIFFSetField(f, TIFFTAG_TILEWIDTH, k);
    TIFFSetField(f, TIFFTAG_TILELENGTH, k);
    // The tile and tile-row sizes are taken after the tile tags are set, since they depend on
    // them.
    std::vector<uchar> kafel(static_cast<std::size_t>(TIFFTileSize64(f)));
    const std::size_t wk = static_cast<std::size_t>(TIFFTileRowSize64(f));
    std::vector<uchar> b(wk);
    for (int ty = 0; ty < t.Wysokosc; ty += k)
      for (int tx = 0; tx < t.Szerokosc; tx += k) {
        for (int j = 0; j < k; ++j) {
          wiersz(ty + j, b, tx, k);
          std::copy(b.begin(), b.end(), kafel.begin() + static_cast<std::ptrdiff_t>(j * wk));
        }
        if (TIFFWriteTile(f, kafel.data(), tx, ty, 0, 0) < 0) return false;
      }
  } else {
    // Two rows per strip, so the default 6 rows make 3 strips.
    TIFFSetField(f, TIFFTAG_ROWSPERSTRIP, 2);
    std::vector<uchar> b(static_cast<std::size_t>(TIFFScanlineSize64(f)));
    for (int y = 0; y < t.Wysokosc; ++y) {
      wiersz(y, b, 0, t.Szerokosc);
      if (TIFFWriteScanline(f, b.data(), y, 0) < 0) return false;
    }
  }
  return p.Zamknij();
}

// A 4-bit BMP (16-colour palette), pixel (x, y) = index (x + y) % 16.
inline bool ZapiszBmp4(const QString& sciezka, int w, int h) {
  // BMP rows are padded to 4 bytes: for w = 21, (84 + 31) / 32 × 4 = 12 bytes holds the 10.5
  // needed.
  const int krok = (w * 4 + 31) / 32 * 4;
  // The 14-byte file header, the 40-byte info header, then 16 palette entries of 4 bytes.
  const int poczatek = 14 + 40 + 64;
  QByteArray b(poczatek + krok * h, '\0');
  auto u32 = [&](int o, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[o + i] = static_cast<char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  u32(2, b.size());
  u32(10, poczatek);
  u32(14, 40);
  u32(18, w);
  // A positive height means the rows are stored bottom-up.
  u32(22, h);
  b[26] = 1;
  b[28] = 4;
  // Number of palette colours used.
  u32(46, 16);
  // Entries are blue, green, red, then an unused byte; green is 255 − 16i.
  for (int i = 0; i < 16; ++i) {
    b[54 + 4 * i] = static_cast<char>(i * 16);      // blue
    b[54 + 4 * i + 1] = static_cast<char>(255 - i * 16);
    b[54 + 4 * i + 2] = static_cast<char>(i * 8);   // red
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Row y is stored at h − 1 − y. Two pixels share a byte, the even x in the high nibble.
      const int o = poczatek + (h - 1 - y) * krok + x / 2;
      b[o] = static_cast<char>(b[o] | (((x + y) % 16) << ((x & 1) ? 0 : 4)));
    }
  QFile f(sciezka);
  return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

// An uncompressed 24-bit TGA (Qt reads TGA but does not write it).
inline bool ZapiszTga(const QString& sciezka, const QImage& o) {
  QByteArray b(18, '\0');
  // Image type 2 is uncompressed true-colour; the pixels follow with no colour map or ID.
  b[2] = 2;
  b[12] = static_cast<char>(o.width() & 0xFF);
  b[13] = static_cast<char>(o.width() >> 8);
  b[14] = static_cast<char>(o.height() & 0xFF);
  b[15] = static_cast<char>(o.height() >> 8);
  b[16] = 24;
  b[17] = 0x20;  // top-left origin
  // Pixels are written as blue, green, red, 3 bytes each.
  for (int y = 0; y < o.height(); ++y)
    for (int x = 0; x < o.width(); ++x) {
      const QRgb k = o.pixel(x, y);
      b.append(static_cast<char>(qBlue(k))).append(static_cast<char>(qGreen(k))).append(static_cast<char>(qRed(k)));
    }
  b.append(QByteArray(8, '\0')).append("TRUEVISION-XFILE.", 17).append('\0');  // version 2 footer
  QFile f(sciezka);
  return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

// True only if the whole text is written.
inline bool ZapiszTekst(const QString& sciezka, const QByteArray& tekst) {
  QFile f(sciezka);
  return f.open(QIODevice::WriteOnly) && f.write(tekst) == tekst.size();
}

// Removes every raster (and its working copies) of a document at the end of a test.
struct SprzatanieRastrow {
  TDokument& dok;
  // Detaches from the head of the list while it has a first raster, so it stops only once
  // OdlaczRaster has taken every one out.
  ~SprzatanieRastrow() {
    while (dok.Rastry.Pierwszy) OdlaczRaster(dok, dok.Rastry.Pierwszy);
  }
};

}  // namespace planora::test

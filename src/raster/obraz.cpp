/*
 * Opens a source raster and hands it out row by row, top first, in the BMP row layout of kopia.h.
 * Otworz reads the first 64 KiB, and RodzajPliku picks the reader from the leading bytes. TIFF
 * goes through libtiff. BMP goes through the mapped TKopiaBmp when that can read it, and
 * everything else, including BMPs it cannot read, goes through QImageReader after checks for
 * damaged or implausibly large files. The chosen reader fills Szerokosc, Wysokosc, Bity, Paleta
 * and FormatPikseli; NastepnyWiersz then asks it for rows 0, 1, 2 and on, so the TIFF readers need
 * keep only the current strip, band of tiles or block.
 */
#include "raster/obraz.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <vector>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <tiffio.h>

#include "model/plik.h"
#include "raster/kopia.h"
#include "raster/tiff.h"

namespace planora {

// Depths 1, 4, 8, 15, 16, 24 and 32 map to codes 1 to 7 in that order; any other depth gives 8.
std::uint8_t FormatZBitow(int bity) {
  switch (bity) {
    case 1: return 1;
    case 4: return 2;
    case 8: return 3;
    case 15: return 4;
    case 16: return 5;
    case 24: return 6;
    case 32: return 7;
    default: return 8;
  }
}

struct TObrazZrodlowy::TCzytnik {
  virtual ~TCzytnik() = default;
  // Row r; rows are asked in order from 0.
  virtual bool Wiersz(int r, uchar* cel) = 0;
};

namespace {

// Gives n evenly spaced greys. Example: n = 4 gives 0, 85, 170, 255, or 255, 170, 85, 0 when
// reversed; n = 1 gives black.
QList<QRgb> Szarosci(int n, bool odwrocone) {
  QList<QRgb> p(n);
  for (int i = 0; i < n; ++i) {
    const int v = n > 1 ? i * 255 / (n - 1) : 0;
    const int s = odwrocone ? 255 - v : v;
    p[i] = qRgb(s, s, s);
  }
  return p;
}

// Four-bit indexes to one byte each.
void Rozwin4(const uchar* z, uchar* cel, int szer) {
  // High nibble first: the byte 0xAB gives index 0xA, then 0xB.
  for (int i = 0; i < szer; ++i) cel[i] = (i & 1) ? (z[i / 2] & 0x0F) : (z[i / 2] >> 4);
}

// Deflate (PNG, TIFF) packs at most about 8,300 one-bit pixels into a byte,
// LZW (GIF, TIFF) about 10,200, JPEG at most 256: a header claiming more per
// byte of its file is damaged, and decoding it would take minutes and write
// gigabytes. (Only a nearly blank fax-coded sheet goes further.) Images up to
// kMalyObraz pixels are never refused.
constexpr std::int64_t kMaksPikseliNaBajt = 10000;
constexpr std::int64_t kMalyObraz = std::int64_t{1} << 24;

// Example: a 1000-byte file allows 16,777,216 + 10,000 × 1000 = 26,777,216 pixels, so a header
// claiming 6000 × 5000 = 30,000,000 is refused.
bool ZaDuzoPikseli(std::int64_t szer, std::int64_t wys, std::int64_t rozmiarPliku) {
  return szer * wys > kMalyObraz + kMaksPikseliNaBajt * rozmiarPliku;
}

// ---------------------------------------------------------------- TIFF

class TCzytnikTiff : public TObrazZrodlowy::TCzytnik {
 public:
  ~TCzytnikTiff() override {
    if (rgbaOtwarty_) TIFFRGBAImageEnd(&obraz_);
  }

  // rozmiar: the file's size in bytes.
  bool Otworz(const QString& sciezka, std::int64_t rozmiar, TObrazZrodlowy& o) {
    // The 'm' flag makes libtiff read the file without mapping it into memory.
    if (!t_.Otworz(sciezka, "rm")) return false;
    TIFF* t = t_.t;
    std::uint32_t w = 0, h = 0;
    if (!TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &w) || !TIFFGetField(t, TIFFTAG_IMAGELENGTH, &h)) return false;
    const auto maks = static_cast<std::uint32_t>(MaksBokObrazu);
    if (w == 0 || h == 0 || w > maks || h > maks) return false;
    // Both checks use only what the directory claims, before any strip is decoded.
    if (ZaDuzoPikseli(w, h, rozmiar) || !PasmaWPliku(rozmiar)) return false;
    szer_ = static_cast<int>(w);
    std::uint16_t bps = 1, spp = 1, planar = PLANARCONFIG_CONTIG, kompresja = COMPRESSION_NONE, format = 1, foto = 0;
    TIFFGetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &bps);
    TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &spp);
    TIFFGetFieldDefaulted(t, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(t, TIFFTAG_COMPRESSION, &kompresja);
    TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLEFORMAT, &format);
    const bool maFoto = TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &foto);
    o.Szerokosc = szer_;
    o.Wysokosc = static_cast<int>(h);
    // FormatPikseli records the depth as stored (bps × spp), before any conversion below.
    o.FormatPikseli = FormatZBitow(bps * spp);
    // For JPEG-compressed YCbCr, libtiff is asked to deliver RGB, and foto is changed so that the
    // RGB branch below accepts the file.
    if (maFoto && kompresja == COMPRESSION_JPEG && foto == PHOTOMETRIC_YCBCR) {
      TIFFSetField(t, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);  // libtiff converts to RGB
      foto = PHOTOMETRIC_RGB;
    }
    const bool jednoPasmo = spp == 1 || planar == PLANARCONFIG_CONTIG;
    const bool indeksy = spp == 1 && (bps == 1 || bps == 4 || bps == 8) &&
                         (foto == PHOTOMETRIC_MINISWHITE || foto == PHOTOMETRIC_MINISBLACK || foto == PHOTOMETRIC_PALETTE);
    const bool rgb = bps == 8 && foto == PHOTOMETRIC_RGB && (spp == 3 || spp == 4);
    bps_ = bps;
    spp_ = spp;
    // The direct path takes contiguous unsigned samples: 1-, 4- or 8-bit grey or palette indexes,
    // or 8-bit RGB or RGBA, and no old-style JPEG. Every other layout, including a file without a
    // photometric tag, goes through the RGBA interface.
    if (maFoto && jednoPasmo && format == SAMPLEFORMAT_UINT && kompresja != COMPRESSION_OJPEG && (indeksy || rgb))
      return OtworzWprost(o, foto);
    return OtworzRgba(o);
  }

  bool Wiersz(int r, uchar* cel) override {
    if (rgbaOtwarty_) return WierszRgba(r, cel);
    const uchar* s = Surowy(r);
    if (!s) return false;
    // 4-bit indexes are widened to one byte each, matching the 8 bits OtworzWprost reports. 8-bit
    // RGB(A) is reordered to B, G, R(, A), and 1- and 8-bit indexes are copied as stored.
    if (bps_ == 4) {
      Rozwin4(s, cel, szer_);
    } else if (bps_ == 8 && spp_ == 3) {
      for (int i = 0; i < 3 * szer_; i += 3) {
        cel[i] = s[i + 2];
        cel[i + 1] = s[i + 1];
        cel[i + 2] = s[i];
      }
    } else if (bps_ == 8 && spp_ == 4) {
      for (int i = 0; i < 4 * szer_; i += 4) {
        cel[i] = s[i + 2];
        cel[i + 1] = s[i + 1];
        cel[i + 2] = s[i];
        cel[i + 3] = s[i + 3];
      }
    } else {
      std::memcpy(cel, s, static_cast<std::size_t>(BajtowWiersza(szer_, bps_)));
    }
    return true;
  }

 private:
  // Whether every strip (or tile) has data inside the file: a directory
  // that says otherwise is damaged, whatever the size it claims.
  bool PasmaWPliku(std::int64_t rozmiar) const {
    TIFF* t = t_.t;
    const std::uint32_t n = TIFFIsTiled(t) ? TIFFNumberOfTiles(t) : TIFFNumberOfStrips(t);
    // Each strip or tile needs at least one byte of the file, so a count above the file size
    // cannot be real. The subtraction test keeps od + ile from overflowing.
    if (n == 0 || n > static_cast<std::uint64_t>(rozmiar)) return false;
    for (std::uint32_t i = 0; i < n; ++i) {
      const std::uint64_t od = TIFFGetStrileOffset(t, i), ile = TIFFGetStrileByteCount(t, i);
      if (ile == 0 || od > static_cast<std::uint64_t>(rozmiar) || ile > static_cast<std::uint64_t>(rozmiar) - od)
        return false;
    }
    return true;
  }

  bool OtworzWprost(TObrazZrodlowy& o, std::uint16_t foto) {
    TIFF* t = t_.t;
    // A single sample gives 2^bps palette entries; for example, 4 bits give 16.
    const int kolory = spp_ == 1 ? 1 << bps_ : 0;
    if (foto == PHOTOMETRIC_PALETTE) {
      std::uint16_t *r = nullptr, *g = nullptr, *b = nullptr;
      if (!TIFFGetField(t, TIFFTAG_COLORMAP, &r, &g, &b)) return false;
      // Some writers store 8-bit values in the 16-bit map.
      bool osmio = true;
      for (int i = 0; i < kolory; ++i) osmio = osmio && r[i] < 256 && g[i] < 256 && b[i] < 256;
      // If every value is below 256, the map is read as 8-bit. Otherwise each value keeps its high
      // byte, so 0xFF00 becomes 255.
      const int przesun = osmio ? 0 : 8;
      o.Paleta.resize(kolory);
      for (int i = 0; i < kolory; ++i) o.Paleta[i] = qRgb(r[i] >> przesun, g[i] >> przesun, b[i] >> przesun);
    } else if (kolory) {
      o.Paleta = Szarosci(kolory, foto == PHOTOMETRIC_MINISWHITE);
    }
    // 1 bit stays 1, 4- and 8-bit indexes become 8, and 3 or 4 samples of 8 bits give 24 or 32.
    o.Bity = spp_ == 1 ? (bps_ == 1 ? 1 : 8) : 8 * spp_;
    kafle_ = TIFFIsTiled(t);
    linia_.resize(static_cast<std::size_t>(TIFFScanlineSize64(t)));
    if (linia_.empty()) return false;
    if (kafle_) {
      if (!TIFFGetField(t, TIFFTAG_TILEWIDTH, &kw_) || !TIFFGetField(t, TIFFTAG_TILELENGTH, &kh_) || kw_ == 0 ||
          kh_ == 0 || (static_cast<std::uint64_t>(kw_) * bps_ * spp_) % 8 != 0)
        return false;
      kafel_.resize(static_cast<std::size_t>(TIFFTileSize64(t)));
      pasmo_.resize(linia_.size() * kh_);
      if (kafel_.empty()) return false;
    }
    return true;
  }

  // Row r as stored (one band of tiles is kept).
  const uchar* Surowy(int r) {
    TIFF* t = t_.t;
    // Strips are read one scanline at a time, which relies on rows being asked for in order from
    // 0.
    if (!kafle_) return TIFFReadScanline(t, linia_.data(), static_cast<std::uint32_t>(r), 0) == 1 ? linia_.data() : nullptr;
    // Example: with 256-row tiles, row 300 lies in the band at y0 = 256, which stays cached until
    // a row outside 256–511 is asked for.
    const auto y0 = static_cast<std::uint32_t>(r) / kh_ * kh_;
    if (static_cast<std::int64_t>(y0) != pasmoOd_) {
      const std::size_t wierszKafla = static_cast<std::size_t>(TIFFTileRowSize64(t));
      const std::size_t linia = linia_.size();
      for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(szer_); x += kw_) {
        if (TIFFReadTile(t, kafel_.data(), x, y0, 0, 0) < 0) return nullptr;
        // od is the tile's byte offset in the row, and ile clips the last tile column at the row's
        // end. Example: 8-bit RGB in 256-pixel tiles puts the tile at x = 512 at byte 1536.
        const std::size_t od = static_cast<std::size_t>(x) * bps_ * spp_ / 8;
        const std::size_t ile = std::min(wierszKafla, linia - od);
        for (std::uint32_t j = 0; j < kh_; ++j)
          std::memcpy(pasmo_.data() + j * linia + od, kafel_.data() + j * wierszKafla, ile);
      }
      pasmoOd_ = y0;
    }
    return pasmo_.data() + (static_cast<std::uint32_t>(r) - y0) * linia_.size();
  }

  // Any other layout: libtiff's RGBA interface, a block of rows at a time.
  bool OtworzRgba(TObrazZrodlowy& o) {
    TIFF* t = t_.t;
    char blad[1024];
    if (!TIFFRGBAImageOK(t, blad) || !TIFFRGBAImageBegin(&obraz_, t, 0, blad)) return false;
    rgbaOtwarty_ = true;
    // Asks libtiff for top-left orientation, so that row 0 of each block is the top row whatever
    // the file's own orientation.
    obraz_.req_orientation = ORIENTATION_TOPLEFT;
    o.Bity = obraz_.alpha ? 32 : 24;
    std::uint32_t blok = 1;
    if (TIFFIsTiled(t)) TIFFGetField(t, TIFFTAG_TILELENGTH, &blok);
    else TIFFGetFieldDefaulted(t, TIFFTAG_ROWSPERSTRIP, &blok);
    // The block is the strip or tile height, capped so the buffer of 4-byte pixels stays within
    // 256 MiB and no taller than the image. Example: 20,000 pixels wide allows 268,435,456 /
    // 80,000 = 3355 rows.
    const std::uint64_t maks = std::max<std::uint64_t>(1, (256u << 20) / (4ull * szer_));
    blok_ = static_cast<int>(std::clamp<std::uint64_t>(blok, 1, std::min<std::uint64_t>(maks, o.Wysokosc)));
    wys_ = o.Wysokosc;
    rgba_.resize(static_cast<std::size_t>(szer_) * blok_);
    return true;
  }

  bool WierszRgba(int r, uchar* cel) {
    // A block is decoded only when r falls outside the cached rows; near the bottom it shrinks to
    // the rows left.
    if (r < rgbaOd_ || r >= rgbaOd_ + rgbaIle_) {
      rgbaOd_ = r;
      rgbaIle_ = std::min(blok_, wys_ - r);
      obraz_.row_offset = r;
      obraz_.col_offset = 0;
      if (!TIFFRGBAImageGet(&obraz_, rgba_.data(), static_cast<std::uint32_t>(szer_),
                            static_cast<std::uint32_t>(rgbaIle_))) {
        // Emptying the block makes the next call decode it again rather than hand out the old
        // pixels.
        rgbaIle_ = 0;
        return false;
      }
    }
    // Each packed word is split with TIFFGetR and its kin and written as B, G, R, and A when there
    // is alpha.
    const std::uint32_t* z = rgba_.data() + static_cast<std::size_t>(r - rgbaOd_) * szer_;
    const int n = obraz_.alpha ? 4 : 3;
    for (int i = 0; i < szer_; ++i) {
      uchar* c = cel + i * n;
      c[0] = static_cast<uchar>(TIFFGetB(z[i]));
      c[1] = static_cast<uchar>(TIFFGetG(z[i]));
      c[2] = static_cast<uchar>(TIFFGetR(z[i]));
      if (n == 4) c[3] = static_cast<uchar>(TIFFGetA(z[i]));
    }
    return true;
  }

  TPlikTiff t_;
  int szer_ = 0, wys_ = 0;
  int bps_ = 8, spp_ = 1;
  bool kafle_ = false;
  std::uint32_t kw_ = 0, kh_ = 0;
  std::vector<uchar> linia_, kafel_, pasmo_;
  std::int64_t pasmoOd_ = -1;
  TIFFRGBAImage obraz_{};
  bool rgbaOtwarty_ = false;
  std::vector<std::uint32_t> rgba_;
  int blok_ = 1, rgbaOd_ = 0, rgbaIle_ = 0;
};

// ---------------------------------------------------------------- BMP (mapped)

class TCzytnikBmp : public TObrazZrodlowy::TCzytnik {
 public:
  bool Otworz(const QString& sciezka, TObrazZrodlowy& o) {
    if (!k_.Otworz(sciezka)) return false;
    o.Szerokosc = k_.Szerokosc();
    o.Wysokosc = k_.Wysokosc();
    o.FormatPikseli = FormatZBitow(k_.Bity());
    // 4-bit files are reported as 8 bits because Wiersz widens their indexes. Rows come straight
    // from the mapping, so nothing is decoded ahead.
    o.Bity = k_.Bity() == 4 ? 8 : k_.Bity();
    if (k_.Bity() <= 8) o.Paleta = k_.Paleta();
    return true;
  }
  bool Wiersz(int r, uchar* cel) override {
    if (k_.Bity() == 4)
      Rozwin4(k_.Wiersz(r), cel, k_.Szerokosc());
    else
      std::memcpy(cel, k_.Wiersz(r), static_cast<std::size_t>(BajtowWiersza(k_.Szerokosc(), k_.Bity())));
    return true;
  }

 private:
  TKopiaBmp k_;
};

// ---------------------------------------------------------------- Qt readers

// Whether a JPEG or PNG file ends as a whole one does (JPEG with its
// end-of-image marker, PNG with its IEND chunk); Qt's readers make up what a
// truncated file lacks. Other formats pass.
bool CalyPlik(QFile& plik, const QByteArray& naglowek) {
  const bool jpeg = naglowek.startsWith("\xFF\xD8");
  const bool png = naglowek.startsWith("\x89PNG\r\n\x1a\n");
  if (!jpeg && !png) return true;
  // Anything after the end (a camera's trailer) is short.
  const qint64 n = std::min<qint64>(plik.size(), 1 << 16);
  if (!plik.seek(plik.size() - n)) return false;
  const QByteArray koniec = plik.read(n);
  return koniec.contains(jpeg ? QByteArray("\xFF\xD9") : QByteArray("IEND"));
}

// Whether a BMP's header promises more pixel data than the file holds, or a
// size no image has: such a file is damaged (Qt's reader would make up the
// missing rows).
bool BmpUszkodzony(const QByteArray& n, std::int64_t rozmiar) {
  const auto* p = reinterpret_cast<const uchar*>(n.constData());
  auto u16 = [&](int o) { return static_cast<std::int64_t>(p[o] | (p[o + 1] << 8)); };
  auto u32 = [&](int o) { return static_cast<std::int64_t>(static_cast<std::uint32_t>(u16(o) | (u16(o + 2) << 16))); };
  // Fewer than 26 bytes cannot hold the fields read below, so such a file counts as damaged.
  if (n.size() < 26) return true;
  const std::int64_t info = u32(14), poczatek = u32(10);
  std::int64_t w, h, bity, kompresja = 0, dane = 0;
  // The 12-byte OS/2 header has 16-bit width, height and depth. Longer headers have signed 32-bit
  // width and height, the depth at 28, the compression at 30 and the stated data size at 34.
  if (info == 12) {  // OS/2 core header
    w = u16(18);
    h = u16(20);
    bity = u16(24);
  } else {
    if (info < 40 || n.size() < 38) return true;
    w = static_cast<std::int32_t>(u32(18));
    h = static_cast<std::int32_t>(u32(22));
    bity = u16(28);
    kompresja = u32(30);
    dane = u32(34);
  }
  if (h < 0) h = -h;
  if (w <= 0 || h == 0 || w > MaksBokObrazu || h > MaksBokObrazu || bity == 0 || bity > 64) return true;
  // Uncompressed and bit-field rows have a fixed size; compressed data its stated one.
  if (kompresja == 0 || kompresja == 3 || kompresja == 6) dane = KrokWiersza(w, static_cast<int>(bity)) * h;
  return poczatek + std::max<std::int64_t>(dane, 1) > rozmiar;
}

// Bits per pixel as the file stores them, read from its first bytes n; 0 unknown.
int BityZNaglowka(const QByteArray& n, const QByteArray& format) {
  const auto* p = reinterpret_cast<const uchar*>(n.constData());
  const qsizetype k = n.size();
  if (k >= 26 && n.startsWith("\x89PNG\r\n\x1a\n")) {
    // Samples per PNG colour type: grey 1, RGB 3, palette 1, grey with alpha 2, RGBA 4; types 1
    // and 5 give 0. The bit depth is at byte 24 and the type at 25, so 8-bit RGBA gives 32.
    const int kanaly[] = {1, 0, 3, 1, 2, 0, 4};
    return p[25] <= 6 ? p[24] * kanaly[p[25]] : 0;
  }
  if (k >= 4 && p[0] == 0xFF && p[1] == 0xD8) {
    // Walks the JPEG segments by their length fields until a start-of-frame marker; C4, C8 and CC
    // are not frames. Precision times component count gives the depth, for example 8 × 3 = 24. A
    // non-marker byte, or running past the bytes read, gives 0.
    for (qsizetype i = 2; i + 9 < k;) {
      if (p[i] != 0xFF) return 0;
      const uchar m = p[i + 1];
      if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) return p[i + 4] * p[i + 9];
      i += 2 + ((p[i + 2] << 8) | p[i + 3]);
    }
    return 0;
  }
  if (k >= 13 && n.startsWith("GIF8")) {
    // Bit 0x80 of byte 10 flags a global colour table of 2^(low three bits + 1) colours. 2 colours
    // give 1 bit, up to 16 give 4, and more give 8; without a global table, 8 is assumed.
    if (!(p[10] & 0x80)) return 8;
    const int b = (p[10] & 7) + 1;
    return b == 1 ? 1 : b <= 4 ? 4 : 8;
  }
  if (k >= 34 && n.startsWith("BM")) {
    const int b = p[28] | (p[29] << 8);
    // A 16-bit BMP counts as 5-6-5 only when its bit fields give green the mask 0x07E0; otherwise
    // it is reported as 15.
    if (b != 16) return b;
    const std::uint32_t kompresja = p[30] | (p[31] << 8);
    return kompresja == 3 && k >= 62 && ((p[58] | (p[59] << 8)) == 0x07E0) ? 16 : 15;
  }
  if (format == "tga" && k >= 18) return p[16];
  return 0;
}

class TCzytnikQt : public TObrazZrodlowy::TCzytnik {
 public:
  // plik: the image file open for reading; naglowek: its first bytes;
  // rozszerzenie: its name's, for the formats Qt does not know by content (TGA).
  bool Otworz(QIODevice& plik, const QByteArray& naglowek, const QByteArray& rozszerzenie, TObrazZrodlowy& o) {
    // Orthophotos are larger than the readers' default allocation limit.
    if (QImageReader::allocationLimit() != 0 && QImageReader::allocationLimit() < 16384)
      QImageReader::setAllocationLimit(16384);
    QImageReader r(&plik, rozszerzenie);
    // Pixels are kept as stored, without applying any orientation the file asks for.
    r.setAutoTransform(false);
    const QByteArray format = r.format();
    // The header's size, when the reader knows it, is checked before read() decodes the whole
    // image.
    const QSize rozmiar = r.size();
    if (rozmiar.width() > MaksBokObrazu || rozmiar.height() > MaksBokObrazu) return false;
    if (rozmiar.isValid() && ZaDuzoPikseli(rozmiar.width(), rozmiar.height(), plik.size())) return false;
    obraz_ = r.read();
    if (obraz_.isNull()) return false;
    o.Szerokosc = obraz_.width();
    o.Wysokosc = obraz_.height();
    const int bity = BityZNaglowka(naglowek, format);
    // Readers may decode to a format with alpha what the file stores without.
    alfa_ = obraz_.hasAlphaChannel() && (bity == 0 || bity == 32 || bity == 64);
    switch (obraz_.format()) {
      case QImage::Format_Mono:
      case QImage::Format_MonoLSB:
        o.Bity = 1;
        o.Paleta = obraz_.colorTable();
        // The colour table is padded with black to the 2 entries that a 1-bit index needs.
        o.Paleta.resize(2, qRgb(0, 0, 0));
        break;
      case QImage::Format_Indexed8:
        o.Bity = 8;
        o.Paleta = obraz_.colorTable();
        if (o.Paleta.isEmpty()) o.Paleta = Szarosci(256, false);
        break;
      case QImage::Format_Grayscale8:
        o.Bity = 8;
        o.Paleta = Szarosci(256, false);
        break;
      default:
        o.Bity = alfa_ ? 32 : 24;
        break;
    }
    o.FormatPikseli = FormatZBitow(bity ? bity : (o.Bity == 8 && obraz_.format() != QImage::Format_Indexed8 ? 8 : o.Bity));
    return true;
  }

  bool Wiersz(int r, uchar* cel) override {
    const int w = obraz_.width();
    const uchar* s = obraz_.constScanLine(r);
    switch (obraz_.format()) {
      case QImage::Format_Mono:
      // These formats already match the row layout: Mono puts the most significant bit first, and
      // the 8-bit formats hold one index per byte.
      case QImage::Format_Indexed8:
      case QImage::Format_Grayscale8:
        std::memcpy(cel, s, static_cast<std::size_t>(BajtowWiersza(w, obraz_.depth())));
        return true;
      case QImage::Format_MonoLSB:
        // MonoLSB keeps the first pixel in the lowest bit, so each byte is mirrored: 0x01 becomes
        // 0x80.
        for (int i = 0; i < (w + 7) / 8; ++i) {
          uchar b = s[i], o = 0;
          for (int j = 0; j < 8; ++j) o |= ((b >> j) & 1) << (7 - j);
          cel[i] = o;
        }
        return true;
      default: break;
    }
    const bool alfa = alfa_;
    // Other formats are converted to 32 bits per pixel; alpha is written only when alfa_ allows
    // it, otherwise 3 bytes per pixel.
    const QImage::Format docelowy = obraz_.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QImage wiersz;
    if (obraz_.format() != docelowy) {
      // One row at a time: the decoded image is never held twice.
      wiersz = obraz_.copy(0, r, w, 1).convertToFormat(docelowy);
      s = wiersz.constScanLine(0);
    }
    const auto* px = reinterpret_cast<const QRgb*>(s);
    const int n = alfa ? 4 : 3;
    for (int i = 0; i < w; ++i) {
      uchar* c = cel + i * n;
      c[0] = static_cast<uchar>(qBlue(px[i]));
      c[1] = static_cast<uchar>(qGreen(px[i]));
      c[2] = static_cast<uchar>(qRed(px[i]));
      if (alfa) c[3] = static_cast<uchar>(qAlpha(px[i]));
    }
    return true;
  }

 private:
  QImage obraz_;
  bool alfa_ = false;
};

enum class TRodzaj { Tiff, Bmp, Inny };

// The kind of a file from its first bytes.
TRodzaj RodzajPliku(const QByteArray& naglowek) {
  const QByteArray n = naglowek.left(4);
  // The classic TIFF and BigTIFF signatures, in both the "II" and the "MM" byte order.
  if (n == QByteArray("II*\0", 4) || n == QByteArray("MM\0*", 4) || n == QByteArray("II+\0", 4) ||
      n == QByteArray("MM\0+", 4))
    return TRodzaj::Tiff;
  if (n.startsWith("BM")) return TRodzaj::Bmp;
  return TRodzaj::Inny;
}

}  // namespace

TObrazZrodlowy::TObrazZrodlowy() = default;
TObrazZrodlowy::~TObrazZrodlowy() = default;

bool TObrazZrodlowy::Otworz(const QString& sciezka) {
  QFile plik;
  if (!JestPlikiem(sciezka) || !OtworzDoOdczytu(plik, sciezka)) return false;
  const QByteArray naglowek = plik.read(1 << 16);
  const std::int64_t rozmiar = plik.size();
  const TRodzaj rodzaj = RodzajPliku(naglowek);
  // A TIFF that libtiff cannot open fails outright, with no fallback to Qt.
  if (rodzaj == TRodzaj::Tiff) {
    auto c = std::make_unique<TCzytnikTiff>();
    if (!c->Otworz(sciezka, rozmiar, *this)) return false;
    czytnik_ = std::move(c);
    return true;
  }
  if (rodzaj == TRodzaj::Bmp) {
    // A BMP whose header promises more than the file holds is refused before any reader sees it.
    if (BmpUszkodzony(naglowek, rozmiar)) return false;
    auto c = std::make_unique<TCzytnikBmp>();
    if (c->Otworz(sciezka, *this)) {
      czytnik_ = std::move(c);
      return true;
    }
    // Compressed, 16-bit or OS/2 BMP: Qt's reader below.
    Szerokosc = Wysokosc = Bity = 0;
    Paleta.clear();
    FormatPikseli = 0;
  }
  auto c = std::make_unique<TCzytnikQt>();
  const QByteArray rozszerzenie = QFileInfo(sciezka).suffix().toLower().toLatin1();
  // CalyPlik moves the read position, so the file is rewound first. The Qt reader decodes
  // everything inside Otworz, so the local file may close when this returns.
  if (!CalyPlik(plik, naglowek) || !plik.seek(0) || !c->Otworz(plik, naglowek, rozszerzenie, *this)) return false;
  czytnik_ = std::move(c);
  return true;
}

bool TObrazZrodlowy::NastepnyWiersz(uchar* cel) {
  if (!czytnik_ || wiersz_ >= Wysokosc) return false;
  // wiersz_ advances even when the reader fails, so a failed row is never asked for again.
  return czytnik_->Wiersz(wiersz_++, cel);
}

// Jest is true only for a file with a TIFF signature that libtiff opens; MaTagi tells whether any
// tag read here is present.
TTagiTiff CzytajTagiTiff(const QString& sciezka) {
  TTagiTiff w;
  QFile plik;
  if (!JestPlikiem(sciezka) || !OtworzDoOdczytu(plik, sciezka) || RodzajPliku(plik.read(4)) != TRodzaj::Tiff) return w;
  TPlikTiff t;
  if (!t.Otworz(sciezka, "rm")) return w;
  w.Jest = true;
  w.MaTagi = TIFFGetField(t.t, TIFFTAG_IMAGEWIDTH, &w.Szerokosc) | TIFFGetField(t.t, TIFFTAG_IMAGELENGTH, &w.Wysokosc);
  float f = 0;
  std::uint16_t u = 0;
  // Resolution and position are only checked for presence; their values are not kept.
  for (const ttag_t tag : {TIFFTAG_XRESOLUTION, TIFFTAG_YRESOLUTION})
    if (TIFFGetField(t.t, tag, &f)) w.MaTagi = true;
  for (const ttag_t tag : {TIFFTAG_XPOSITION, TIFFTAG_YPOSITION})
    if (TIFFGetField(t.t, tag, &f)) w.MaTagi = true;
  if (TIFFGetField(t.t, TIFFTAG_ORIENTATION, &u)) w.Orientacja = u;
  // The geo tags are not registered when the directory is read: libtiff hands
  // each out in the type the file stored it with. Only doubles are read.
  const auto podwojne = [&t](ttag_t tag) {
    const TIFFField* p = TIFFFindField(t.t, tag, TIFF_ANY);
    // Only a counted array of doubles with a 32-bit count is accepted, the shape the TIFFGetField
    // calls below expect for n and d.
    return p && TIFFFieldDataType(p) == TIFF_DOUBLE && TIFFFieldPassCount(p) && TIFFFieldReadCount(p) == TIFF_VARIABLE2;
  };
  std::uint32_t n = 0;
  double* d = nullptr;
  if (podwojne(kTagSkala) && TIFFGetField(t.t, kTagSkala, &n, &d) && d) {
    w.MaTagi = true;
    // At most 3 scale values are copied; MaSkale needs at least 2 of them, and MaPunkt needs all 6
    // point values.
    for (std::uint32_t i = 0; i < n && i < 3; ++i) w.Skala[i] = d[i];
    w.MaSkale = n >= 2;
  }
  if (podwojne(kTagPunkt) && TIFFGetField(t.t, kTagPunkt, &n, &d) && d) {
    w.MaTagi = true;
    for (std::uint32_t i = 0; i < n && i < 6; ++i) w.Punkt[i] = d[i];
    w.MaPunkt = n >= 6;
  }
  return w;
}

}  // namespace planora

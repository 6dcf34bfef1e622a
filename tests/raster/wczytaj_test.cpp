/*
 * Tests the readers that place a raster in the world: from a ".dan" sidecar, from GeoTIFF tags, or
 * from two corners given by hand. They also cover the working copies those readers make, and the
 * export back to a georeferenced TIFF. The Wczytywanie fixture gives each test a temporary
 * directory, a document and a Komunikaty that collects every message shown. Its members are
 * destroyed in reverse order, so SprzatanieRastrow detaches the rasters and deletes their copies
 * before the document and the directory go. Good images come from the obrazy.h writers; damaged
 * ones come from the byte builders SurowyTiff and SurowyBmp, whose headers can claim more than the
 * file holds.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "exchange/pomoc.h"
#include "model/ustawienia.h"
#include "raster/kopia.h"
#include "raster/obraz.h"
#include "raster/wczytaj.h"
#include "support/wsparcie.h"
#include "raster/obrazy.h"

namespace planora {
namespace {

using test::Komunikaty;

// World units per metre: a ".dan" value of 5000000.0 m becomes 5000000.0 × 10000 = 50000000000.
constexpr WorldCoord M = 10000;

class Wczytywanie : public ::testing::Test {
 protected:
  QString P(const QString& nazwa) const { return katalog.filePath(nazwa); }
  QString Png(const QString& nazwa, int w, int h) {
    const QString s = P(nazwa);
    EXPECT_TRUE(test::ObrazRgb(w, h).save(s, "PNG"));
    return s;
  }
  // ASSERT_TRUE only ends this helper, not the calling test, so a failed write shows up later as a
  // failed read.
  void Dan(const QString& sciezka, const QByteArray& tekst) { ASSERT_TRUE(test::ZapiszTekst(sciezka, tekst)); }

  QTemporaryDir katalog;
  TDokument dok;
  test::SprzatanieRastrow sprzatanie{dok};
  Komunikaty komunikaty;
};

TEST_F(Wczytywanie, DanExtentAndCommonEnding) {
  Ustawienia().DomyslnyKolorRastrow = 0x123456;
  QImage jpg = test::ObrazRgb(40, 30);
  ASSERT_TRUE(jpg.save(P("plan.jpg"), "JPEG"));
  Dan(P("plan.dan"), "[EWMAPA]\r\nRZECZX1=5000000.0\r\nRZECZY1=6000000.0\r\nRZECZX2=5000250.0\r\nRZECZY2=6000400.0\r\n");
  TRaster* r = WczytajRasterDan(dok, P("plan.jpg"));
  Ustawienia().DomyslnyKolorRastrow = 0x808080;
  ASSERT_NE(r, nullptr) << komunikaty.lista.join(u'|').toStdString();
  // In a ".dan" file RZECZX maps to the world X extent and RZECZY to the Y extent, each first
  // sorted to min and max and scaled by M.
  EXPECT_EQ(r->XMin, 50000000000LL);
  EXPECT_EQ(r->XMax, 50002500000LL);
  EXPECT_EQ(r->YMin, 60000000000LL);
  EXPECT_EQ(r->YMax, 60004000000LL);
  EXPECT_EQ(r->Szerokosc, 40);
  EXPECT_EQ(r->Wysokosc, 30);
  EXPECT_EQ(r->FormatPikseli, fp24);
  EXPECT_EQ(r->Widoczny, 1);
  EXPECT_EQ(r->Przezroczysty, 1);
  EXPECT_EQ(r->KolorMonochromatyczny, 0x123456u);
  EXPECT_EQ(r->Sciezka, P("plan.jpg"));
  EXPECT_EQ(dok.Rastry.Aktywny, r);
  EXPECT_EQ(dok.Rastry.Ostatni, r);
  // The image is 40 pixels wide, not over 1000, so no reduced copy is made and the preview path
  // names the full copy.
  EXPECT_EQ(r->KopiaPodgladu, r->KopiaPelna);  // not wider than 1000 pixels
  EXPECT_TRUE(QFileInfo(r->KopiaPelna).absolutePath().startsWith(QFileInfo(KatalogKopii().Sciezka()).absolutePath()));
  EXPECT_TRUE(komunikaty.lista.isEmpty());
  // Rasters are not part of the drawing file: nothing to save.
  EXPECT_FALSE(dok.Zmieniony);
}

// Each case must give exactly one message and no raster: no ".dan" at all, RZECZY2 missing, a
// comma as the decimal sign, a zero X extent (X1 = X2 = 3), and 1e300, whose value times M cannot
// be held.
TEST_F(Wczytywanie, DanFailures) {
  const QString obraz = Png("a.png", 4, 4);
  struct Przypadek {
    const char* dan;  // null: no file
    const char* komunikat;
  } przypadki[] = {
      {nullptr, "Brak pliku .dan!"},
      {"RZECZX1=1\nRZECZY1=2\nRZECZX2=3\n", "Plik z rastrem niepoprawny."},
      {"RZECZX1=1\nRZECZY1=2,5\nRZECZX2=3\nRZECZY2=4\n", "Plik z rastrem niepoprawny."},
      {"RZECZX1=3\nRZECZY1=2\nRZECZX2=3\nRZECZY2=4\n", "Plik z rastrem niepoprawny."},
      {"RZECZX1=1e300\nRZECZY1=2\nRZECZX2=3\nRZECZY2=4\n", "Plik z rastrem niepoprawny."},
  };
  for (const auto& p : przypadki) {
    // Removed first so a case with no file does not see the previous case's ".dan".
    QFile::remove(P("a.dan"));
    if (p.dan) Dan(P("a.dan"), p.dan);
    komunikaty.lista.clear();
    EXPECT_EQ(WczytajRasterDan(dok, obraz), nullptr) << (p.dan ? p.dan : "none");
    EXPECT_EQ(komunikaty.lista, QStringList{QString::fromUtf8(p.komunikat)}) << (p.dan ? p.dan : "none");
  }
  // An unreadable image beside a good ".dan".
  Dan(P("zly.dan"), "RZECZX1=1\nRZECZY1=2\nRZECZX2=3\nRZECZY2=4\n");
  ASSERT_TRUE(test::ZapiszTekst(P("zly.tif"), "II*\0garbage"));
  komunikaty.lista.clear();
  EXPECT_EQ(WczytajRasterDan(dok, P("zly.tif")), nullptr);
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Plik z rastrem niepoprawny.")});
  // No failed load leaves a raster in the document.
  EXPECT_EQ(dok.Rastry.Pierwszy, nullptr);
}

// A little-endian TIFF of one strip: w x h pixels of `probki` 8-bit samples,
// `kompresja`, its strip holding `dane` but said to hold `ileDanych` bytes.
QByteArray SurowyTiff(std::uint32_t w, std::uint32_t h, std::uint16_t probki, std::uint16_t kompresja,
                      std::uint32_t ileDanych, const QByteArray& dane) {
  // Photometric 1 (black is zero) for one sample, 2 (RGB) otherwise.
  const std::uint16_t foto = probki == 1 ? 1 : 2;
  // Each entry is {tag, type, value}, type 3 being SHORT and type 4 LONG, in ascending tag order:
  // width, height, bits per sample, compression, photometric, strip offsets, samples per pixel,
  // rows per strip (all rows in one strip) and strip byte counts.
  const std::uint32_t wpisy[][3] = {{256, 4, w},   {257, 4, h},        {258, 3, 8},     {259, 3, kompresja},
                                    {262, 3, foto}, {273, 4, 0},        {277, 3, probki}, {278, 4, h},
                                    {279, 4, ileDanych}};
  const int n = 9;
  // Offset of the pixel data: 8 header bytes, a 2-byte entry count, 9 entries of 12 bytes and the
  // 4-byte next-directory offset, 8 + 2 + 108 + 4 = 122.
  const std::uint32_t dane0 = 8 + 2 + 12 * n + 4;
  // Little-endian magic 42, then the first directory at offset 8.
  QByteArray b("II*\0\x08\0\0\0", 8);
  auto u16 = [&](std::uint32_t v) { b.append(static_cast<char>(v & 0xFF)).append(static_cast<char>((v >> 8) & 0xFF)); };
  auto u32 = [&](std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
  u16(n);
  for (const auto& e : wpisy) {
    u16(e[0]);
    u16(e[1]);
    u32(1);
    // The strip offset is not known until the directory size is, so it is filled in here.
    const std::uint32_t v = e[0] == 273 ? dane0 : e[2];
    // A SHORT value sits in the first two bytes of the 4-byte value field, padded with zeros.
    if (e[1] == 3) u16(v), u16(0);
    else u32(v);
  }
  // A next-directory offset of 0 ends the file after one image.
  u32(0);
  return b + dane;
}

// A 24-bit BMP header for w x h pixels followed by `dane`.
QByteArray SurowyBmp(std::int32_t w, std::int32_t h, const QByteArray& dane) {
  // The 54 bytes are the 14-byte file header and the 40-byte info header, with no palette for 24
  // bits. A positive height means rows stored bottom-up. The stated file size matches `dane`, so
  // only the pixel area can be short of what the dimensions need.
  QByteArray b(54, '\0');
  auto u32 = [&](int o, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[o + i] = static_cast<char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  u32(2, 54 + dane.size());
  u32(10, 54);
  u32(14, 40);
  u32(18, static_cast<std::uint32_t>(w));
  u32(22, static_cast<std::uint32_t>(h));
  b[26] = 1;
  b[28] = 24;
  return b + dane;
}

// Damaged images: a clear message, nothing inserted, no working copy left,
// and no time or memory spent on the sizes their headers claim.
TEST_F(Wczytywanie, DamagedImagesAreRefused) {
  // 3 × 500 × 400 = 600000 bytes, exactly one 500 × 400 image at 3 bytes per pixel. For the BMP
  // the 1500-byte rows are already a multiple of 4, so no padding is needed there either.
  const QByteArray wiersze(3 * 500 * 400, '\x11');
  ASSERT_TRUE(test::ObrazRgb(500, 400).save(P("cale.jpg"), "JPEG"));
  ASSERT_TRUE(test::ObrazRgb(500, 400).save(P("cale.png"), "PNG"));
  QByteArray jpg = test::Czytaj(P("cale.jpg")), png = test::Czytaj(P("cale.png"));
  QByteArray olbrzymi = jpg;  // the frame header says 60000 x 60000
  // The SOF0 segment is FF C0, a 2-byte length, a precision byte, then the height at +5..+6 and
  // the width at +7..+8, both big-endian.
  const qsizetype sof = olbrzymi.indexOf("\xFF\xC0");
  ASSERT_GT(sof, 0);
  olbrzymi[sof + 5] = olbrzymi[sof + 7] = static_cast<char>(0xEA);
  olbrzymi[sof + 6] = olbrzymi[sof + 8] = static_cast<char>(0x60);
  struct {
    const char* nazwa;
    QByteArray tresc;
  } przypadki[] = {
      {"pusty.tif", QByteArray()},
      {"olbrzymi.tif", SurowyTiff(0x7FFFFFFF, 0x7FFFFFFF, 1, 1, 10, QByteArray(10, 'x'))},
      {"szeroki.tif", SurowyTiff(0x7FFFFFFF, 10, 3, 1, 0x7FFFFFFF, QByteArray(10, 'x'))},
      {"za_krotki.tif", SurowyTiff(500, 400, 3, 1, 3 * 500 * 400, wiersze.left(1000))},
      {"zly_lzw.tif", SurowyTiff(500, 400, 3, 5, 100, QByteArray(100, '\x80'))},
      {"ucięty.bmp", SurowyBmp(500, 400, wiersze.left(wiersze.size() / 2))},
      {"olbrzymi.bmp", SurowyBmp(0x7FFFFFFF, 0x7FFFFFFF, wiersze.left(1000))},
      {"ucięty.jpg", jpg.left(jpg.size() / 2)},
      {"ucięty.png", png.left(png.size() / 2)},
      {"olbrzymi.jpg", olbrzymi},
  };
  const int plikiPrzed = static_cast<int>(QDir(KatalogKopii().Sciezka()).entryList(QDir::Files).size());
  for (const auto& p : przypadki) {
    const QString obraz = P(QString::fromUtf8(p.nazwa));
    ASSERT_TRUE(test::ZapiszTekst(obraz, p.tresc));
    // The ".dan" beside each image is valid, so only the image itself can cause the refusal.
    Dan(SciezkaDan(obraz), "RZECZX1=1\nRZECZY1=2\nRZECZX2=3\nRZECZY2=4\n");
    komunikaty.lista.clear();
    EXPECT_EQ(WczytajRasterDan(dok, obraz), nullptr) << p.nazwa;
    EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Plik z rastrem niepoprawny.")}) << p.nazwa;
  }
  EXPECT_EQ(dok.Rastry.Pierwszy, nullptr);
  EXPECT_EQ(QDir(KatalogKopii().Sciezka()).entryList(QDir::Files).size(), plikiPrzed);
  // The same images whole are read.
  for (const char* plik : {"cale.jpg", "cale.png"}) {
    TRaster r;
    EXPECT_TRUE(PrzygotujKopie(r, P(QString::fromLatin1(plik)))) << plik;
    UsunKopie(r);
  }
  ASSERT_TRUE(test::ZapiszTekst(P("caly.tif"), SurowyTiff(500, 400, 3, 1, 3 * 500 * 400, wiersze)));
  ASSERT_TRUE(test::ZapiszTekst(P("caly.bmp"), SurowyBmp(500, 400, wiersze)));
  for (const char* plik : {"caly.tif", "caly.bmp"}) {
    TRaster r;
    EXPECT_TRUE(PrzygotujKopie(r, P(QString::fromLatin1(plik)))) << plik;
    UsunKopie(r);
  }
}

// Only the last suffix is replaced, a dot in a directory name is left alone, and a name with no
// suffix gets ".dan" added. When the sidecar exists with another case, as "b.tiff.DAN", that
// file's own name is returned.
TEST_F(Wczytywanie, DanPathReplacesTheExtension) {
  EXPECT_EQ(SciezkaDan(QStringLiteral("/x/plan.tif")), QStringLiteral("/x/plan.dan"));
  EXPECT_EQ(SciezkaDan(QStringLiteral("/x/plan.tiff")), QStringLiteral("/x/plan.dan"));
  EXPECT_EQ(SciezkaDan(QStringLiteral("/x.y/plan")), QStringLiteral("/x.y/plan.dan"));
  Png("b.tiff.png", 2, 2);
  Dan(P("b.tiff.DAN"), "x");
  EXPECT_EQ(SciezkaDan(P("b.tiff.png")), P("b.tiff.DAN"));
}

TEST_F(Wczytywanie, ReducedCopyOnlyForWideImages) {
  struct {
    int w, h, wm, hm;
  } przypadki[] = {{3000, 2000, 1000, 667}, {1000, 700, 1000, 700}, {1001, 1, 1000, 1}, {5000, 20, 1000, 4}};
  for (const auto& p : przypadki) {
    TRaster r;
    ASSERT_TRUE(PrzygotujKopie(r, Png(QStringLiteral("w%1.png").arg(p.w), p.w, p.h)));
    TKopiaBmp pelna, podglad;
    ASSERT_TRUE(pelna.Otworz(r.KopiaPelna));
    ASSERT_TRUE(podglad.Otworz(r.KopiaPodgladu));
    EXPECT_EQ(pelna.Szerokosc(), p.w);
    EXPECT_EQ(pelna.Wysokosc(), p.h);
    EXPECT_EQ(podglad.Szerokosc(), p.wm);
    EXPECT_EQ(podglad.Wysokosc(), p.hm);
    EXPECT_EQ(r.KopiaPodgladu == r.KopiaPelna, p.w <= 1000) << p.w;
    if (p.w > 1000) {
      EXPECT_EQ(r.KopiaPodgladu, r.KopiaPelna + QLatin1Char('m'));
    }
    // Nearest neighbour: reduced pixel (i, j) is source pixel (i w / 1000, j h / h').
    const int i = p.wm - 1, j = p.hm - 1;
    // 24-bit copy rows hold 3 bytes per pixel in blue, green, red order. For 3000 × 2000 the last
    // reduced pixel (999, 666) comes from source (999 × 3000 / 1000, 666 × 2000 / 667) = (2997,
    // 1997).
    const uchar* px = podglad.Wiersz(j) + 3 * i;
    const QRgb oczekiwany = test::KolorPiksela(static_cast<int>(std::int64_t{i} * p.w / p.wm),
                                               static_cast<int>(std::int64_t{j} * p.h / p.hm));
    EXPECT_EQ(qRgb(px[2], px[1], px[0]), oczekiwany) << p.w;
    // This TRaster is not in the document, so the fixture's cleanup does not reach it and its
    // copies are deleted here.
    UsunKopie(r);
  }
}

// The file's own pixel format, whatever the depth of the decoded image.
TEST_F(Wczytywanie, PixelFormatIsTheFilesOwn) {
  QImage mono(20, 10, QImage::Format_Mono);
  mono.fill(1);
  ASSERT_TRUE(mono.save(P("m.png"), "PNG"));
  ASSERT_TRUE(mono.save(P("m.bmp"), "BMP"));
  QImage idx = test::ObrazRgb(20, 10).convertToFormat(QImage::Format_Indexed8);
  ASSERT_TRUE(idx.save(P("i.png"), "PNG"));
  ASSERT_TRUE(idx.save(P("i.bmp"), "BMP"));
  ASSERT_TRUE(test::ObrazRgb(20, 10).save(P("c.bmp"), "BMP"));
  ASSERT_TRUE(test::ObrazRgb(20, 10).save(P("c.jpg"), "JPEG"));
  ASSERT_TRUE(test::ObrazRgb(20, 10).convertToFormat(QImage::Format_Grayscale8).save(P("g.jpg"), "JPEG"));
  ASSERT_TRUE(test::ObrazRgb(20, 10).convertToFormat(QImage::Format_ARGB32).save(P("a.png"), "PNG"));
  ASSERT_TRUE(test::ZapiszTga(P("c.tga"), test::ObrazRgb(20, 10)));
  ASSERT_TRUE(test::ZapiszBmp4(P("c4.bmp"), 21, 5));
  test::TTiffTestowy pal;
  pal.Bps = 8;
  pal.Spp = 1;
  pal.Foto = PHOTOMETRIC_PALETTE;
  pal.Wartosc = [](int x, int y, int) { return (x + 3 * y) & 0xFF; };
  ASSERT_TRUE(test::ZapiszTiff(P("p.tif"), pal));
  test::TTiffTestowy szary16 = pal;
  szary16.Bps = 16;
  szary16.Foto = PHOTOMETRIC_MINISBLACK;
  // 16-bit samples up to 65535, so values above 255 are in the file.
  szary16.Wartosc = [](int x, int y, int) { return (x * 4000 + y) & 0xFFFF; };
  ASSERT_TRUE(test::ZapiszTiff(P("g16.tif"), szary16));
  test::TTiffTestowy rgb48;
  rgb48.Bps = 16;
  // The default sample values stay below 256, but each is stored in 16 bits, giving 48 bits per
  // pixel.
  ASSERT_TRUE(test::ZapiszTiff(P("c48.tif"), rgb48));
  struct {
    const char* plik;
    int format;
    // The copy's depth can differ from the file's format: a 4-bit BMP and a 16-bit grey TIFF are
    // kept at 8 and 24 bits, and 48-bit RGB becomes fpInne at 24 bits.
    int bity;  // of the working copy
  } przypadki[] = {
      {"m.png", fp1, 1},  {"m.bmp", fp1, 1},  {"i.png", fp8, 8},  {"i.bmp", fp8, 8},   {"c.bmp", fp24, 24},
      {"c.jpg", fp24, 24}, {"g.jpg", fp8, 8}, {"a.png", fp32, 32}, {"c.tga", fp24, 24}, {"c4.bmp", fp4, 8},
      {"p.tif", fp8, 8},  {"g16.tif", fp16, 24}, {"c48.tif", fpInne, 24},
  };
  for (const auto& p : przypadki) {
    TRaster r;
    ASSERT_TRUE(PrzygotujKopie(r, P(QString::fromLatin1(p.plik)))) << p.plik;
    EXPECT_EQ(r.FormatPikseli, p.format) << p.plik;
    TKopiaBmp k;
    ASSERT_TRUE(k.Otworz(r.KopiaPelna)) << p.plik;
    EXPECT_EQ(k.Bity(), p.bity) << p.plik;
    UsunKopie(r);
  }
  EXPECT_TRUE(komunikaty.lista.isEmpty());
}

// Every TIFF layout gives the same pixels: strips, tiles, palettes, 4 and 1 bit.
TEST_F(Wczytywanie, TiffLayoutsReadTheSamePixels) {
  test::TTiffTestowy t;
  // 37 × 21 is not a multiple of the 16-pixel tile, so edge tiles carry padding, and a 1-bit row
  // of 37 pixels ends part-way through its fifth byte.
  t.Szerokosc = 37;
  t.Wysokosc = 21;
  struct {
    const char* nazwa;
    int bps, spp, foto;
    bool kafle;
  } uklady[] = {
      {"rgb", 8, 3, PHOTOMETRIC_RGB, false},           {"rgb-kafle", 8, 3, PHOTOMETRIC_RGB, true},
      {"rgba", 8, 4, PHOTOMETRIC_RGB, false},          {"pal8-kafle", 8, 1, PHOTOMETRIC_PALETTE, true},
      {"pal4", 4, 1, PHOTOMETRIC_PALETTE, false},      {"bw", 1, 1, PHOTOMETRIC_MINISWHITE, false},
      {"bw-kafle", 1, 1, PHOTOMETRIC_MINISBLACK, true},
  };
  for (const auto& u : uklady) {
    t.Bps = u.bps;
    t.Spp = u.spp;
    t.Foto = u.foto;
    t.Kafle = u.kafle;
    const int maks = (1 << u.bps) - 1;
    // Captures `u` by reference; it is only called inside ZapiszTiff during this pass of the loop.
    // A fourth sample is 255, fully opaque alpha.
    t.Wartosc = [&](int x, int y, int s) {
      if (u.spp == 1) return (x + 2 * y) & maks;
      return s == 0 ? (x * 37) & 0xFF : s == 1 ? (y * 53) & 0xFF : s == 2 ? (x * 11 + y * 7) & 0xFF : 255;
    };
    const QString s = P(QString::fromLatin1(u.nazwa) + QStringLiteral(".tif"));
    ASSERT_TRUE(test::ZapiszTiff(s, t)) << u.nazwa;
    TObrazZrodlowy o;
    ASSERT_TRUE(o.Otworz(s)) << u.nazwa;
    EXPECT_EQ(o.Szerokosc, 37);
    EXPECT_EQ(o.Wysokosc, 21);
    // 200 bytes holds the widest row read here, 37 × 4 = 148 bytes for RGBA.
    std::vector<uchar> w(200);
    for (int y = 0; y < 21; ++y) {
      ASSERT_TRUE(o.NastepnyWiersz(w.data())) << u.nazwa << " row " << y;
      for (int x : {0, 1, 17, 36}) {
        // RGB and RGBA rows come back with `spp` bytes per pixel in blue, green, red order.
        // Palette rows have one index byte per pixel, and 1-bit rows are packed with the leftmost
        // pixel in the top bit.
        if (u.spp >= 3) {
          const QRgb k = test::KolorPiksela(x, y);
          const uchar* p = w.data() + x * u.spp;
          ASSERT_EQ(qRgb(p[2], p[1], p[0]), k) << u.nazwa << " " << x << "," << y;
        } else {
          const int indeks = u.bps == 1 ? (w[x / 8] >> (7 - x % 8)) & 1 : w[x];
          ASSERT_EQ(indeks, (x + 2 * y) & maks) << u.nazwa << " " << x << "," << y;
        }
      }
    }
    // After the 21st row there is none left to read.
    EXPECT_FALSE(o.NastepnyWiersz(w.data()));
    // For a black-is-zero or white-is-zero file the reader builds the palette itself, so index 0
    // must be black or white to match.
    if (u.foto == PHOTOMETRIC_MINISWHITE) {
      EXPECT_EQ(o.Paleta[0], qRgb(255, 255, 255));
    }
    if (u.foto == PHOTOMETRIC_MINISBLACK) {
      EXPECT_EQ(o.Paleta[0], qRgb(0, 0, 0));
    }
  }
}

TEST_F(Wczytywanie, TiffExtentOrientationAndMissingTags) {
  // The tie point's X (east) becomes world Y and its Y (north) world X. The raster's north-west
  // corner gives YMin = 6000000 m and XMax = 5000250 m. Then YMax = YMin + 8 columns × 0.5 m =
  // 6000004 m, and XMin = XMax − 6 rows × 0.25 m, which is 1.5 m = 15000 units.
  test::TTiffTestowy t;  // 8 x 6 pixels, tie point (6 000 000, 5 000 250), pixel 0.5 x 0.25 m
  ASSERT_TRUE(test::ZapiszTiff(P("geo.tif"), t));
  TRaster* r = WczytajRasterTIFF(dok, P("geo.tif"));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->YMin, 6000000 * M);
  EXPECT_EQ(r->YMax, 6000004 * M);
  EXPECT_EQ(r->XMax, 5000250 * M);
  EXPECT_EQ(r->XMin, 5000250 * M - 15000);
  EXPECT_TRUE(komunikaty.lista.isEmpty());

  // A tie point on raster point (I, J) other than the corner.
  t.Punkt[0] = 2;
  t.Punkt[1] = 4;
  ASSERT_TRUE(test::ZapiszTiff(P("ij.tif"), t));
  r = WczytajRasterTIFF(dok, P("ij.tif"));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->YMin, 6000000 * M - 10000);
  EXPECT_EQ(r->XMax, 5000250 * M + 10000);
  t.Punkt[0] = t.Punkt[1] = 0;

  // Orientation 1 is the ordinary one; another gives the warning and still inserts.
  for (int o : {1, 3}) {
    t.Orientacja = o;
    ASSERT_TRUE(test::ZapiszTiff(P("o.tif"), t));
    komunikaty.lista.clear();
    EXPECT_NE(WczytajRasterTIFF(dok, P("o.tif")), nullptr);
    EXPECT_EQ(komunikaty.lista.size(), o == 1 ? 0 : 1);
    if (o == 3) {
      EXPECT_EQ(komunikaty.lista.value(0), QStringLiteral("Ten typ rastra nie jest obsługiwany! Położenie błędne!"));
    }
  }
  const int wstawione = dok.Rastry.Liczba();

  t.Orientacja = 0;
  t.Geo = false;
  ASSERT_TRUE(test::ZapiszTiff(P("bez.tif"), t));
  const QString bezTagow = QStringLiteral("Plik z rastrem niepoprawny. Spróbuj wstawić raster ręcznie.");
  // A TIFF without the geo tags, a PNG (which has no such tags) and a missing file all get the
  // same message.
  for (const QString& plik : {P("bez.tif"), Png("x.png", 3, 3), P("brak.tif")}) {
    komunikaty.lista.clear();
    EXPECT_EQ(WczytajRasterTIFF(dok, plik), nullptr) << plik.toStdString();
    EXPECT_EQ(komunikaty.lista, QStringList{bezTagow}) << plik.toStdString();
  }
  // Tags present, pixel data damaged.
  QFile f(P("geo.tif"));
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.resize(f.size() - 40));
  f.close();
  QFile::copy(P("geo.tif"), P("ucięty.tif"));
  komunikaty.lista.clear();
  TRaster* uciety = WczytajRasterTIFF(dok, P("ucięty.tif"));
  // Either the directory is gone (no tags) or the strips are: nothing inserted, a message.
  EXPECT_EQ(uciety, nullptr);
  EXPECT_EQ(komunikaty.lista.size(), 1);
  EXPECT_EQ(dok.Rastry.Liczba(), wstawione);
}

TEST_F(Wczytywanie, CornersInAnyOrderAndProportions) {
  const QString obraz = Png("r.png", 2000, 1000);
  // Second corner south-west of the first.
  TRaster* r = WczytajRasterZRogow(dok, obraz, 500 * M, 700 * M, 100 * M, 300 * M, false);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->XMin, 100 * M);
  EXPECT_EQ(r->XMax, 500 * M);
  EXPECT_EQ(r->YMin, 300 * M);
  EXPECT_EQ(r->YMax, 700 * M);
  // 2000 x 1000 pixels over an X extent of 100 m: 200 m in Y, whatever the second Y.
  for (WorldCoord y2 : {WorldCoord{0}, 50 * M, 1000 * M}) {
    r = WczytajRasterZRogow(dok, obraz, 0, 0, 100 * M, y2, true);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->YMax - r->YMin, 200 * M) << y2;
    EXPECT_EQ(r->YMin, std::min<WorldCoord>(0, y2));
  }
  const int n = dok.Rastry.Liczba();
  // Rejected: zero X extent, zero Y extent without proportions, and zero X extent with
  // proportions, where there is no pixel size to derive the Y extent from.
  for (auto [x2, y2, prop] : {std::tuple{WorldCoord{0}, 10 * M, false}, {10 * M, WorldCoord{0}, false}, {0, 10 * M, true}}) {
    komunikaty.lista.clear();
    EXPECT_EQ(WczytajRasterZRogow(dok, obraz, 0, 0, x2, y2, prop), nullptr);
    EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Plik z rastrem niepoprawny.")});
  }
  EXPECT_EQ(dok.Rastry.Liczba(), n);
}

// Export and insert again: the same extent; GDAL reads the same georeference.
TEST_F(Wczytywanie, ExportedTiffReadsBackWithTheSameExtent) {
  struct {
    const char* nazwa;
    int format;
  } przypadki[] = {{"c.jpg", fp24}, {"m.png", fp1}, {"c4.bmp", fp4}, {"i.png", fp8}, {"a.png", fp32}};
  ASSERT_TRUE(test::ObrazRgb(33, 17).save(P("c.jpg"), "JPEG"));
  QImage mono(33, 17, QImage::Format_Mono);
  mono.fill(0);
  mono.setPixel(5, 5, 1);
  ASSERT_TRUE(mono.save(P("m.png"), "PNG"));
  ASSERT_TRUE(test::ZapiszBmp4(P("c4.bmp"), 33, 17));
  ASSERT_TRUE(test::ObrazRgb(33, 17).convertToFormat(QImage::Format_Indexed8).save(P("i.png"), "PNG"));
  ASSERT_TRUE(test::ObrazRgb(33, 17).convertToFormat(QImage::Format_ARGB32).save(P("a.png"), "PNG"));
  for (const auto& p : przypadki) {
    const QString zrodlo = P(QString::fromLatin1(p.nazwa));
    TRaster* r = WczytajRasterZRogow(dok, zrodlo, 5000123 * M + 1, 6000001 * M + 7, 5000456 * M + 3, 6000789 * M + 9, false);
    ASSERT_NE(r, nullptr) << p.nazwa;
    EXPECT_EQ(r->FormatPikseli, p.format) << p.nazwa;
    const QString tif = zrodlo + QStringLiteral(".tif");
    ASSERT_TRUE(ZapiszRasterTIFF(*r, tif)) << p.nazwa;
    TRaster* z = WczytajRasterTIFF(dok, tif);
    ASSERT_NE(z, nullptr) << p.nazwa;
    EXPECT_NEAR(z->XMin, r->XMin, 1) << p.nazwa;
    EXPECT_NEAR(z->XMax, r->XMax, 1) << p.nazwa;
    EXPECT_NEAR(z->YMin, r->YMin, 1) << p.nazwa;
    EXPECT_NEAR(z->YMax, r->YMax, 1) << p.nazwa;
    EXPECT_EQ(z->FormatPikseli, p.format) << p.nazwa;
    EXPECT_EQ(z->Szerokosc, 33);
    // The same pixels in both working copies.
    TKopiaBmp a, b;
    ASSERT_TRUE(a.Otworz(r->KopiaPelna));
    ASSERT_TRUE(b.Otworz(z->KopiaPelna));
    ASSERT_EQ(a.Bity(), b.Bity()) << p.nazwa;
    // Only BajtowWiersza bytes of each row are compared, so row padding in the copy is ignored.
    for (int y = 0; y < 17; ++y)
      ASSERT_EQ(QByteArray(reinterpret_cast<const char*>(a.Wiersz(y)), BajtowWiersza(33, a.Bity())),
                QByteArray(reinterpret_cast<const char*>(b.Wiersz(y)), BajtowWiersza(33, b.Bity())))
          << p.nazwa << " row " << y;

    QProcess gdal;
    // Needs the gdalinfo program on the path. Its geoTransform is origin X, pixel width, a
    // rotation term, origin Y, a rotation term, pixel height.
    gdal.start(QStringLiteral("gdalinfo"), {QStringLiteral("-json"), tif});
    ASSERT_TRUE(gdal.waitForFinished(60000));
    ASSERT_EQ(gdal.exitCode(), 0) << gdal.readAllStandardError().toStdString();
    const QJsonArray gt = QJsonDocument::fromJson(gdal.readAllStandardOutput()).object().value(u"geoTransform").toArray();
    ASSERT_EQ(gt.size(), 6) << p.nazwa;
    // GDAL's origin is the north-west corner in metres: east from world YMin, north from world
    // XMax. The pixel width is the Y extent over 33 columns, and the height is the X extent over
    // 17 rows, negative because rows run south.
    EXPECT_NEAR(gt[0].toDouble(), r->YMin / 10000.0, 1e-6);
    EXPECT_NEAR(gt[3].toDouble(), r->XMax / 10000.0, 1e-6);
    EXPECT_NEAR(gt[1].toDouble(), (r->YMax - r->YMin) / 10000.0 / 33, 1e-9);
    EXPECT_NEAR(gt[5].toDouble(), -(r->XMax - r->XMin) / 10000.0 / 17, 1e-9);
  }
  EXPECT_TRUE(komunikaty.lista.isEmpty()) << komunikaty.lista.join(u'|').toStdString();
}

TEST_F(Wczytywanie, ExportFailureLeavesTheTargetAlone) {
  const QString obraz = Png("e.png", 10, 10);
  TRaster* r = WczytajRasterZRogow(dok, obraz, 0, 0, 10 * M, 10 * M, false);
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(test::ZapiszTekst(P("stary.tif"), "old contents"));
  // The source has gone: nothing is written, the old file stays.
  QFile::rename(obraz, P("gdzie-indziej.png"));
  EXPECT_FALSE(ZapiszRasterTIFF(*r, P("stary.tif")));
  QFile f(P("stary.tif"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("old contents"));
  EXPECT_FALSE(ZapiszRasterTIFF(*r, P("brak/folderu.tif")));
  EXPECT_TRUE(komunikaty.lista.isEmpty());
  // The only file whose name contains ".tif" is the old target, so neither failed export left a
  // partly written or temporary file.
  EXPECT_EQ(QDir(katalog.path()).entryList({QStringLiteral("*.tif*")}, QDir::Files), QStringList{QStringLiteral("stary.tif")});
}

TEST_F(Wczytywanie, InversionOnceAndRemovalTakesTheCopies) {
  QImage mono(1200, 3, QImage::Format_Mono);
  mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  mono.fill(0);
  ASSERT_TRUE(mono.save(P("bw.png"), "PNG"));
  // 1200 pixels wide, so this raster has a reduced copy, and the inversion must change both
  // copies.
  TRaster* szeroki = WczytajRasterZRogow(dok, P("bw.png"), 0, 0, 3 * M, 1200 * M, false);
  TRaster* maly = WczytajRasterZRogow(dok, Png("maly.png", 4, 4), 0, 0, 4 * M, 4 * M, false);
  ASSERT_TRUE(szeroki && maly);
  ASSERT_TRUE(OdwrocKopie(*szeroki));
  ASSERT_TRUE(OdwrocKopie(*maly));
  for (const QString& k : {szeroki->KopiaPelna, szeroki->KopiaPodgladu}) {
    TKopiaBmp b;
    ASSERT_TRUE(b.Otworz(k));
    EXPECT_EQ(b.Bity(), 1);
    // In a 1-bit row the first pixel is the top bit of the first byte. An all-black image read
    // back as white shows the inversion was applied to each copy once.
    EXPECT_EQ(b.Paleta()[b.Wiersz(1)[0] >> 7], qRgb(255, 255, 255)) << k.toStdString();
  }
  TKopiaBmp b;
  ASSERT_TRUE(b.Otworz(maly->KopiaPelna));
  const uchar* px = b.Wiersz(2) + 3 * 3;
  // For a 24-bit copy each channel becomes 255 minus its value.
  EXPECT_EQ(qRgb(px[2], px[1], px[0]), qRgb(255 - qRed(test::KolorPiksela(3, 2)), 255 - qGreen(test::KolorPiksela(3, 2)),
                                            255 - qBlue(test::KolorPiksela(3, 2))));
  const QString pelna = szeroki->KopiaPelna, podglad = szeroki->KopiaPodgladu;
  OdlaczRaster(dok, szeroki);
  // Detaching a raster deletes both of its copy files.
  EXPECT_FALSE(QFileInfo::exists(pelna));
  EXPECT_FALSE(QFileInfo::exists(podglad));
  // Once the first raster is detached, the remaining one is both first and active.
  EXPECT_EQ(dok.Rastry.Pierwszy, maly);
  EXPECT_EQ(dok.Rastry.Aktywny, maly);
}

}  // namespace
}  // namespace planora

// Rasters of 20,000 x 20,000 pixels (8-bit palette and 24-bit RGB, plain
// striped TIFFs with GeoTIFF tags, 0.1 m pixels):
//   Wstaw/<format>             insertion from the TIFF tags (working copies written)
//   Przerysuj/Calosc/<format>  full repaint of a 1600 x 1000 view fitted to the raster (reduced copy)
//   Przerysuj/1do1/<format>    the same view at one raster pixel per screen pixel (full copy)
//   Przerysuj/1do1Przesuw/<format>  at 1:1, panned by a third of the view before each repaint
// <format>: 0 = 24-bit RGB, 1 = 8-bit palette.
// The TIFFs are made once in $PLANORA_BENCH_RASTER (default: <temp>/planora-bench-raster)
// and kept for scripts/bench_raster.sh, which compares the insertion with gdal_translate.
#include <benchmark/benchmark.h>

#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include "model/dokument.h"
#include "raster/rysuj.h"
#include "raster/tiff.h"
#include "raster/wczytaj.h"
#include "view/malarz.h"

namespace {

using namespace planora;

constexpr int kBok = 20000;
constexpr double kPiksel = 0.1;  // metres
constexpr double kX0 = 6500000.0, kY0 = 5500000.0;  // model X (east), Y (north) of the top-left corner

QString Katalog() {
  const QString k = qEnvironmentVariable("PLANORA_BENCH_RASTER");
  return k.isEmpty() ? QDir::tempPath() + QStringLiteral("/planora-bench-raster") : k;
}

// A striped, uncompressed TIFF as most scanners and GIS programs write them.
bool Utworz(const QString& sciezka, bool paleta) {
  TPlikTiff t;
  const QString tymczasowy = sciezka + QStringLiteral(".tmp");
  if (!t.Otworz(tymczasowy, "w")) return false;
  TIFF* f = t.t;
  TIFFSetField(f, TIFFTAG_IMAGEWIDTH, kBok);
  TIFFSetField(f, TIFFTAG_IMAGELENGTH, kBok);
  TIFFSetField(f, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(f, TIFFTAG_SAMPLESPERPIXEL, paleta ? 1 : 3);
  TIFFSetField(f, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(f, TIFFTAG_PHOTOMETRIC, paleta ? PHOTOMETRIC_PALETTE : PHOTOMETRIC_RGB);
  TIFFSetField(f, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
  TIFFSetField(f, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(f, 0));
  if (paleta) {
    std::vector<std::uint16_t> r(256), g(256), b(256);
    for (int i = 0; i < 256; ++i) {
      r[i] = static_cast<std::uint16_t>(((i * 37) & 0xFF) * 257);
      g[i] = static_cast<std::uint16_t>(((i * 91) & 0xFF) * 257);
      b[i] = static_cast<std::uint16_t>((255 - i) * 257);
    }
    TIFFSetField(f, TIFFTAG_COLORMAP, r.data(), g.data(), b.data());
  }
  t.DodajTagiGeo();
  const double skala[3] = {kPiksel, kPiksel, 0};
  const double punkt[6] = {0, 0, 0, kX0, kY0, 0};
  TIFFSetField(f, kTagSkala, 3u, skala);
  TIFFSetField(f, kTagPunkt, 6u, punkt);
  std::vector<uchar> w(static_cast<std::size_t>(TIFFScanlineSize64(f)));
  for (int y = 0; y < kBok; ++y) {
    if (paleta) {
      for (int x = 0; x < kBok; ++x) w[x] = static_cast<uchar>((x / 64 + y / 64) * 7 + ((x ^ y) & 15));
    } else {
      for (int x = 0; x < kBok; ++x) {
        w[3 * x] = static_cast<uchar>(x >> 4);
        w[3 * x + 1] = static_cast<uchar>(y >> 4);
        w[3 * x + 2] = static_cast<uchar>((x ^ y) & 0xFF);
      }
    }
    if (TIFFWriteScanline(f, w.data(), static_cast<std::uint32_t>(y), 0) < 0) return false;
  }
  if (!t.Zamknij()) return false;
  QFile::remove(sciezka);
  return QFile::rename(tymczasowy, sciezka);
}

// The test image, made on first use; empty when it cannot be made.
const QString& Plik(bool paleta) {
  static QString pliki[2];
  static bool zrobione[2] = {false, false};
  const int i = paleta ? 1 : 0;
  if (!zrobione[i]) {
    zrobione[i] = true;
    QDir().mkpath(Katalog());
    pliki[i] = Katalog() + (paleta ? QStringLiteral("/paleta8.tif") : QStringLiteral("/rgb24.tif"));
    if (!QFileInfo::exists(pliki[i]) && !Utworz(pliki[i], paleta)) pliki[i].clear();
  }
  return pliki[i];
}

TDokument& Dokument(bool paleta) {
  static TDokument dokumenty[2];
  return dokumenty[paleta ? 1 : 0];
}

// One inserted raster per format, kept for the repaint benchmarks.
const TRaster* Raster(bool paleta) {
  TDokument& d = Dokument(paleta);
  if (!d.Rastry.Pierwszy && !Plik(paleta).isEmpty()) WczytajRasterTIFF(d, Plik(paleta));
  return d.Rastry.Pierwszy;
}

void Wstaw(benchmark::State& st) {
  const bool paleta = st.range(0) == 1;
  if (Plik(paleta).isEmpty()) {
    st.SkipWithError("the test TIFF cannot be made");
    return;
  }
  for (auto _ : st) {
    TDokument d;
    if (!WczytajRasterTIFF(d, Plik(paleta))) st.SkipWithError("insertion failed");
    while (d.Rastry.Pierwszy) OdlaczRaster(d, d.Rastry.Pierwszy);
  }
  st.SetBytesProcessed(st.iterations() * QFileInfo(Plik(paleta)).size());
}

// Repaint of a 1600 x 1000 view: fitted (jedenDoJednego false) or at one
// raster pixel per screen pixel about the raster's centre; with przesuwaj the
// 1:1 view moves a third of its width (an arrow key) before every repaint,
// sweeping the raster, so that each repaint reads rows not read just before.
void Przerysuj(benchmark::State& st, bool jedenDoJednego, bool przesuwaj = false) {
  const bool paleta = st.range(0) == 1;
  if (!Raster(paleta)) {
    st.SkipWithError("no raster");
    return;
  }
  TDokument& d = Dokument(paleta);
  const TRaster& r = *Raster(paleta);
  TWidok v;
  v.DopasujRozmiar(1600, 1000);
  v.Calosc({r.XMin, r.YMin, r.XMax, r.YMax});
  if (jedenDoJednego) v.ZoomWokolSrodka((r.YMax - r.YMin) / r.Szerokosc);
  const auto plan = PlanRastra(r, v);
  st.counters["pelna"] = plan && plan->Pelna ? 1 : 0;
  QImage obraz(v.W, v.H, QImage::Format_RGB32);
  const TWidok start = v;
  for (auto _ : st) {
    if (przesuwaj) {
      v.PrzesunKlawiszem(1);
      if (v.PoczatekY > r.YMax) {
        v = start;
        v.PoczatekY = r.YMin;
        v.PoczatekX -= v.H * v.Skala;  // the next band of rows
        if (v.PoczatekX < r.XMin) v.PoczatekX = r.XMax - v.H * v.Skala;
      }
    }
    TMalarz m(d, v, obraz);
    m.Haki.Rastry = RysujRastry;
    m.Przerysuj();
    benchmark::DoNotOptimize(obraz.constBits());
  }
}

BENCHMARK(Wstaw)->Name("Wstaw")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK_CAPTURE(Przerysuj, Calosc, false)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Przerysuj, 1do1, true)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Przerysuj, 1do1Przesuw, true, true)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // Working copies go with the program; the test TIFFs stay for the next run.
  for (bool paleta : {false, true})
    while (Dokument(paleta).Rastry.Pierwszy) OdlaczRaster(Dokument(paleta), Dokument(paleta).Rastry.Pierwszy);
  return 0;
}

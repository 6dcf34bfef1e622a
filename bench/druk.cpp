// Printing a 1,000,000-element drawing fitted to an A0 page into a PDF,
// against LibreCAD's "librecad dxf2pdf" printing the DXF export of the same
// drawing fitted to the same paper. The DXF is written before any timing.
//   BM_DrukujPdf          lines, polylines and circles (the drawing both print)
//   BM_DrukujPdfZOpisami  the same with 200,000 survey points and their labels
//   BM_LibreCad           librecad dxf2pdf -a on the DXF of the first drawing
// Run through scripts/bench_druk.sh, which prints the times, sizes and ratios.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <random>
#include <string>

#include "edit/modyfikacja.h"
#include "exchange/dxf.h"
#include "model/dokument.h"
#include "pomiar.h"
#include "print/drukuj.h"
#include "rysunek_miejski.h"

namespace {

using namespace planora;

// The first drawing holds 500,000 + 250,000 + 250,000 = 1,000,000 elements; the second adds
// 200,000 survey points, 1,200,000 in all.
constexpr int kLinie = 500000, kPolilinie = 250000, kOkregi = 250000, kPunkty = 200000;
constexpr int kWarstw = 10;
using bench::kX0, bench::kY0, bench::kWys, bench::kSzer;  // 5 km x 8 km in the 2000 zone 6

// Set by main before any benchmark runs; they point at main's locals, which live until
// RunSpecifiedBenchmarks returns.
QTemporaryDir* katalog = nullptr;
TDokument* rysunek = nullptr;
TDokument* zOpisami = nullptr;
QString dxf;

// Both documents use the same seed and draw lines, polylines and circles in the same order, and
// the points come last. So the first 1,000,000 elements of the drawing with points match the
// drawing without them.
void Zbuduj(TDokument& d, bool punkty) {
  for (int i = 0; i < kWarstw; ++i) d.DodajWarstwe("Warstwa" + std::to_string(i), {});
  // The new layers are appended, so the first of them sits kWarstw from the end: with one layer
  // already present, TWar.size() is 11 and pierwsza is 1.
  const int pierwsza = static_cast<int>(d.TWar.size()) - kWarstw;
  // Masking with 0x7F7F7F clears the top bit of each byte, so each colour channel stays at or
  // below 127.
  for (int i = 0; i < kWarstw; ++i) d.TWar[pierwsza + i].Kolor = static_cast<std::uint32_t>((i * 2654435761u) & 0x7F7F7F);
  // Layers are used in turn: i = 13 goes to pierwsza + 3.
  auto warstwa = [&](int i) { return static_cast<std::uint16_t>(pierwsza + i % kWarstw); };
  std::mt19937_64 los(12345);
  std::uniform_int_distribution<WorldCoord> px(0, kWys), py(0, kSzer), dl(-200000, 200000), r(2000, 30000);
  for (int i = 0; i < kLinie; ++i) {
    const WorldCoord x = kX0 + px(los), y = kY0 + py(los);
    d.DodajElement(bench::LiniaMiejska(warstwa(i), x, y, dl, los));
  }
  for (int i = 0; i < kPolilinie; ++i) {
    // Odd i gives an open polyline, even i a polygon.
    auto* l = new TLinia(i % 2 ? rePolilinia : reWielokat);
    l->Warstwa = warstwa(i);
    const WorldCoord x = kX0 + px(los), y = kY0 + py(los);
    // Dividing by four keeps each vertex within 50,000 units of the start in either axis.
    for (int k = 0; k < 4; ++k) DodajWierzcholek(l, x + dl(los) / 4, y + dl(los) / 4);
    // The fifth vertex repeats the first, so both kinds end where they began.
    DodajWierzcholek(l, l->Wierzcholki->X, l->Wierzcholki->Y);
    // The extent is computed only after every vertex is in and before the element is added.
    UstalZakres(l);
    d.DodajElement(l);
  }
  for (int i = 0; i < kOkregi; ++i) {
    auto* o = new TOkrag(reOkrag);
    o->Warstwa = warstwa(i);
    o->X = kX0 + px(los);
    o->Y = kY0 + py(los);
    o->R = o->R2 = r(los);
    UstalZakres(o);
    d.DodajElement(o);
  }
  // The drawing without points ends here.
  if (!punkty) return;
  // Computed once and passed to every point rather than found again per point.
  const std::int64_t szer = bench::SzerokoscNumeru();
  for (int i = 0; i < kPunkty; ++i) {
    const WorldCoord x = kX0 + px(los);
    d.DodajElement(bench::PunktMiejski(i, warstwa(i), x, kY0 + py(los), szer));
  }
}

void Drukuj(benchmark::State& st, TDokument& d) {
  // The fence is set to the drawing's extent before timing, so the whole drawing is printed.
  const TProstokat z = d.UstalZakresRysunku();
  UstawOgrodzenieProst(d, z.XMin, z.YMin, z.XMax, z.YMax);
  const QString plik = katalog->filePath(QStringLiteral("planora.pdf"));
  for (auto _ : st) {
    // A new printer each iteration writes over the same file; the MB counter reads the file the
    // last iteration left.
    QPrinter drukarka(QPrinter::HighResolution);
    UstawDrukarkePdf(drukarka, QPageSize::A0, false, 0, 600);
    TDrukuj druk;
    druk.DoKartki = true;
    // A failure marks the benchmark but the loop still runs its remaining iterations.
    if (!DrukujDoPdf(druk, d, drukarka, plik)) st.SkipWithError("print failed");
  }
  st.counters["MB"] = static_cast<double>(QFileInfo(plik).size()) / 1e6;
}

void BM_DrukujPdf(benchmark::State& st) { Drukuj(st, *rysunek); }
BENCHMARK(BM_DrukujPdf)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_DrukujPdfZOpisami(benchmark::State& st) { Drukuj(st, *zOpisami); }
BENCHMARK(BM_DrukujPdfZOpisami)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_LibreCad(benchmark::State& st) {
  // The DXF path stays empty when the export in main failed; either gap skips this benchmark.
  if (dxf.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("librecad")).isEmpty()) {
    st.SkipWithError("librecad or the DXF is missing");
    return;
  }
  // main creates this subfolder before the benchmarks run; the PDF is expected inside it.
  const QString wyjscie = katalog->filePath(QStringLiteral("librecad"));
  const QString plik = wyjscie + QStringLiteral("/rysunek.pdf");
  const double cpu0 = CzasProcesoraDzieci();
  for (auto _ : st) {
    // Removing the old PDF means the existence check below passes only if this run wrote it.
    QFile::remove(plik);
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // 841x1189 is the A0 sheet in millimetres, the same paper as UstawDrukarkePdf receives.
    p.start(QStringLiteral("librecad"), {QStringLiteral("dxf2pdf"), QStringLiteral("-a"), QStringLiteral("-p"),
                                         QStringLiteral("841x1189"), QStringLiteral("-f"), QStringLiteral("0,0,0,0"),
                                         QStringLiteral("-t"), wyjscie, dxf});
    // -1 waits with no timeout.
    if (!p.waitForFinished(-1) || p.exitCode() != 0 || !QFileInfo::exists(plik)) st.SkipWithError("librecad failed");
  }
  st.counters["MB"] = static_cast<double>(QFileInfo(plik).size()) / 1e6;
  // The difference in children's processor time over the loop, averaged per iteration.
  st.counters["cpu_s"] = (CzasProcesoraDzieci() - cpu0) / static_cast<double>(st.iterations());
}
BENCHMARK(BM_LibreCad)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // Without a display the offscreen platform is used, unless the caller chose one.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // PLANORA_BENCH_KATALOG keeps the PDFs and the DXF in that folder.
  QTemporaryDir tmp(qEnvironmentVariableIsEmpty("PLANORA_BENCH_KATALOG")
                        ? QDir::tempPath() + QStringLiteral("/bench_druk-XXXXXX")
                        : qEnvironmentVariable("PLANORA_BENCH_KATALOG") + QStringLiteral("/bench_druk-XXXXXX"));
  // The folder is removed on exit only when PLANORA_BENCH_KATALOG is unset.
  tmp.setAutoRemove(qEnvironmentVariableIsEmpty("PLANORA_BENCH_KATALOG"));
  katalog = &tmp;
  QDir(tmp.path()).mkpath(QStringLiteral("librecad"));
  TDokument a, b;
  Zbuduj(a, false);
  Zbuduj(b, true);
  rysunek = &a;
  zOpisami = &b;
  std::fprintf(stderr, "drawing: %d elements (%d with points)\n", kLinie + kPolilinie + kOkregi,
               kLinie + kPolilinie + kOkregi + kPunkty);
  const QString plik = tmp.filePath(QStringLiteral("rysunek.dxf"));
  // The DXF is written once before timing; on failure dxf stays empty and BM_LibreCad skips.
  if (TDxf(a).Eksportuj(plik)) dxf = plik;
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  return 0;
}

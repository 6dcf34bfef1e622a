// Whole processes side by side with the peers, on the same data:
//   Render        planora-cli render of the town drawing (1,200,000 elements)
//                 fitted to 1600x1000 pixels
//   GdalRasterize gdal_rasterize of the same lines and points from a GeoPackage
//                 to a 3-band GeoTIFF of the same window and size
//   LoadObject    planora-cli load-object of a folder whose only file is a GPS
//                 list ("blh.grs") of 1,000,000 points, into the default GPS
//                 system (1965 zone 1)
//   Cs2csGps      cs2cs of the same points (the same D M S text) into the same system
//   ConvertBatch  planora-cli convert 1 7 --batch of 1,000,000 points, 1965
//                 zone 1 to 2000 zone 6
//   Cs2csPlaskie  cs2cs of the same points between the same systems
// Each benchmark runs its command as a child process; cpu_s is the child's
// user + system time, the figure to compare on a shared machine.
// --dane=DIR writes the data to DIR and keeps it there; scripts/bench_procesy.sh
// prints the ratios.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <random>
#include <string>

#include "model/wejwyj.h"
#include "pomiar.h"
#include "rysunek_miejski.h"
#include "view/widok.h"

namespace {

using namespace planora;

constexpr int kPunktowGps = 1000000;
constexpr int kPunktowPlaskich = 1000000;

// The same systems as the program's codes 1 (1965 zone 1), 7 (2000 zone 6) and
// 25 (geographic ETRS89), with EPSG:1644 between the datums.
const char* const kUklad65 =
    "+proj=sterea +lat_0=50.625 +lon_0=21.0833333333333 +k=0.9998 +x_0=4637000 +y_0=5467000 +ellps=krass "
    "+towgs84=33.4,-146.6,-76.3,-0.359,-0.053,0.844,-0.84 +type=crs";
const char* const kUklad2000 =
    "+proj=tmerc +lat_0=0 +lon_0=18 +k=0.999923 +x_0=6500000 +y_0=0 +ellps=GRS80 +towgs84=0,0,0 +type=crs";
const char* const kUkladGps = "+proj=longlat +ellps=GRS80 +towgs84=0,0,0 +type=crs";

QString katalog;
QString program;  // planora-cli
QString okno;     // -te of gdal_rasterize: xmin ymin xmax ymax in metres

bool Zapisz(const QString& sciezka, const std::string& tresc) {
  QFile f(sciezka);
  return f.open(QIODevice::WriteOnly) && f.write(tresc.data(), static_cast<qint64>(tresc.size())) ==
                                             static_cast<qint64>(tresc.size());
}

QString Plik(const char* nazwa) { return katalog + QLatin1Char('/') + QLatin1String(nazwa); }

bool Uruchom(const QString& cmd, const QStringList& arg, const QString& wejscie, const QString& wyjscie) {
  QProcess p;
  if (!wejscie.isEmpty()) p.setStandardInputFile(wejscie);
  p.setStandardOutputFile(wyjscie.isEmpty() ? QProcess::nullDevice() : wyjscie);
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.start(cmd, arg);
  return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Metres with four decimals, no padding.
std::string M(WorldCoord v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.4f", static_cast<double>(v) / JednostekNaMetr);
  return b;
}

bool PrzygotujRysunek() {
  if (QFile::exists(Plik("rysunek.gpkg"))) return true;
  const auto dok = bench::RysunekMiejski();
  TWejWyj ww;
  if (!ww.ZapiszDokument(*dok, Plik("rysunek.plr"))) return false;
  std::string s = "WKT,k\n";  // the CSV driver wants two columns
  for (const TElement* e = dok->Linie.Pierwszy; e; e = e->Nast) {
    const auto* l = static_cast<const TLinia*>(e);
    s += "\"LINESTRING (" + M(l->Wierzcholki->Y) + ' ' + M(l->Wierzcholki->X) + ',' + M(l->OstatniWierzcholek->Y) +
          ' ' + M(l->OstatniWierzcholek->X) + ")\",1\n";
  }
  for (const TElement* e = dok->Punkty.Pierwszy; e; e = e->Nast) {
    const auto* p = static_cast<const TPunkt*>(e);
    s += "\"POINT (" + M(p->Y) + ' ' + M(p->X) + ")\",2\n";
  }
  if (!Zapisz(Plik("rysunek.csv"), s)) return false;
  const bool ok = Uruchom(QStringLiteral("ogr2ogr"),
                          {QStringLiteral("-f"), QStringLiteral("GPKG"), Plik("rysunek.gpkg"), Plik("rysunek.csv"),
                           QStringLiteral("-oo"), QStringLiteral("GEOM_POSSIBLE_NAMES=WKT"), QStringLiteral("-oo"),
                           QStringLiteral("KEEP_GEOM_COLUMNS=NO"), QStringLiteral("-nlt"), QStringLiteral("GEOMETRY"),
                           QStringLiteral("-nln"), QStringLiteral("rysunek")},
                          {}, {});
  QFile::remove(Plik("rysunek.csv"));
  return ok;
}

void UstalOkno() {
  // The window "render --size 1600x1000" fits to the drawing: the same for gdal_rasterize.
  const auto dok = bench::RysunekMiejski();
  TWidok v;
  v.DopasujRozmiar(1600, 1000);
  v.Calosc(dok->UstalZakresRysunku());
  const TProstokat o = v.Okno();
  okno = QString::fromStdString(M(o.YMin) + ' ' + M(o.XMin) + ' ' + M(o.YMax) + ' ' + M(o.XMax));
}

// Seconds of arc as "D M S" with five decimals (the files' own form) and as cs2cs's D'M'S".
void Dms(double sekundy, std::string& kartum, std::string& proj) {
  const long long calosc = static_cast<long long>(sekundy * 100000.0 + 0.5);
  const long long st = calosc / (3600LL * 100000), min = calosc / (60LL * 100000) % 60;
  const double s = static_cast<double>(calosc % (60LL * 100000)) / 100000.0;
  char b[64];
  std::snprintf(b, sizeof b, "%lld %lld %.5f", st, min, s);
  kartum = b;
  std::snprintf(b, sizeof b, "%lldd%lld'%.5f\"", st, min, s);
  proj = b;
}

bool PrzygotujPunkty() {
  if (QFile::exists(Plik("plaskie.txt"))) return true;
  std::mt19937_64 los(2024);
  // Around Tarnow, inside the 1965 zone 1.
  std::uniform_real_distribution<double> b(49.9 * 3600, 50.1 * 3600), l(20.8 * 3600, 21.2 * 3600), h(180, 320);
  std::string grs, cs2cs;
  grs.reserve(64u * kPunktowGps);
  cs2cs.reserve(64u * kPunktowGps);
  std::string bk, bp, lk, lp;
  char w[160];
  for (int i = 0; i < kPunktowGps; ++i) {
    Dms(b(los), bk, bp);
    Dms(l(los), lk, lp);
    const double hh = h(los);
    std::snprintf(w, sizeof w, "G%d %s %s %.3f\r\n", i + 1, bk.c_str(), lk.c_str(), hh);
    grs += w;
    std::snprintf(w, sizeof w, "%s %s %.3f\n", bp.c_str(), lp.c_str(), hh);
    cs2cs += w;
  }
  if (!QDir().mkpath(Plik("obiekt")) || !Zapisz(Plik("obiekt/blh.grs"), grs) || !Zapisz(Plik("gps.txt"), cs2cs))
    return false;
  std::uniform_real_distribution<double> x(5380000, 5420000), y(4610000, 4650000);
  std::string pl;
  pl.reserve(32u * kPunktowPlaskich);
  for (int i = 0; i < kPunktowPlaskich; ++i) {
    std::snprintf(w, sizeof w, "%.3f %.3f\n", x(los), y(los));
    pl += w;
  }
  return Zapisz(Plik("plaskie.txt"), pl);
}

void Proces(benchmark::State& st, const QString& cmd, const QStringList& arg, const QString& wejscie = {},
            const QString& wyjscie = {}) {
  if (QStandardPaths::findExecutable(cmd).isEmpty() && !QFile::exists(cmd)) {
    st.SkipWithError("the program is not installed");
    return;
  }
  const double cpu0 = CzasProcesoraDzieci();
  for (auto _ : st)
    if (!Uruchom(cmd, arg, wejscie, wyjscie)) st.SkipWithError("the command failed");
  st.counters["cpu_s"] = (CzasProcesoraDzieci() - cpu0) / static_cast<double>(st.iterations());
}

void BM_Render(benchmark::State& st) {
  Proces(st, program, {QStringLiteral("render"), Plik("rysunek.plr"), Plik("render.png"), QStringLiteral("--size"),
                       QStringLiteral("1600x1000")});
}

void BM_GdalRasterize(benchmark::State& st) {
  QStringList a{QStringLiteral("-q"), QStringLiteral("-burn"), QStringLiteral("0"), QStringLiteral("-burn"),
                QStringLiteral("0"), QStringLiteral("-burn"), QStringLiteral("0"), QStringLiteral("-init"),
                QStringLiteral("255"), QStringLiteral("-ot"), QStringLiteral("Byte"), QStringLiteral("-ts"),
                QStringLiteral("1600"), QStringLiteral("1000"), QStringLiteral("-te")};
  a += okno.split(QLatin1Char(' '));
  a << QStringLiteral("-of") << QStringLiteral("GTiff") << Plik("rysunek.gpkg") << Plik("gdal.tif");
  // gdal_rasterize refuses to create an existing file with -te/-ts: each run starts without it.
  const double cpu0 = CzasProcesoraDzieci();
  for (auto _ : st) {
    st.PauseTiming();
    QFile::remove(Plik("gdal.tif"));
    st.ResumeTiming();
    if (!Uruchom(QStringLiteral("gdal_rasterize"), a, {}, {})) st.SkipWithError("gdal_rasterize failed");
  }
  st.counters["cpu_s"] = (CzasProcesoraDzieci() - cpu0) / static_cast<double>(st.iterations());
}

void BM_LoadObject(benchmark::State& st) {
  Proces(st, program, {QStringLiteral("load-object"), Plik("obiekt"), Plik("obiekt.plr")});
}

void BM_Cs2csGps(benchmark::State& st) {
  Proces(st, QStringLiteral("cs2cs"),
         {QStringLiteral("-r"), QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("%.4f"),
          QString::fromLatin1(kUkladGps), QStringLiteral("+to"), QString::fromLatin1(kUklad65)},
         Plik("gps.txt"), Plik("gps_cs2cs.txt"));
}

void BM_ConvertBatch(benchmark::State& st) {
  Proces(st, program, {QStringLiteral("convert"), QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("--batch")},
         Plik("plaskie.txt"), Plik("plaskie_planora.txt"));
}

void BM_Cs2csPlaskie(benchmark::State& st) {
  Proces(st, QStringLiteral("cs2cs"),
         {QStringLiteral("-r"), QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("%.9f"),
          QString::fromLatin1(kUklad65), QStringLiteral("+to"), QString::fromLatin1(kUklad2000)},
         Plik("plaskie.txt"), Plik("plaskie_cs2cs.txt"));
}

BENCHMARK(BM_Render)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_GdalRasterize)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_LoadObject)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Cs2csGps)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ConvertBatch)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Cs2csPlaskie)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTemporaryDir tmp;
  katalog = tmp.path();
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--dane=", 0) == 0) {
      katalog = QDir(QString::fromLocal8Bit(a.substr(7))).absolutePath();
      QDir().mkpath(katalog);
    }
  }
  program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("planora-cli"));
  std::fprintf(stderr, "data in %s\n", katalog.toLocal8Bit().constData());
  if (!PrzygotujRysunek() || !PrzygotujPunkty()) {
    std::fprintf(stderr, "could not prepare the data\n");
    return 1;
  }
  UstalOkno();
  std::fprintf(stderr, "gdal_rasterize -te %s\n", okno.toLocal8Bit().constData());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// DXF export of a 1,000,000-element drawing against ogr2ogr (GDAL) writing
// the same geometries to DXF from a GeoPackage. The GeoPackage is made
// before any timing. Run through scripts/bench_dxf.sh, which prints the ratio.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "exchange/dxf.h"
#include "exchange/zapis.h"
#include "model/dokument.h"
#include "pomiar.h"

namespace {

using namespace planora;

// Each of the four kinds gets 250,000, so 1,000,000 elements.
constexpr int kNaRodzaj = 250000;  // lines, polylines, circles, texts
constexpr int kWarstw = 10;

TDokument* dokument = nullptr;
QTemporaryDir* katalog = nullptr;
QString gpkg;

void Zbuduj(TDokument& d) {
  for (int i = 0; i < kWarstw; ++i) d.DodajWarstwe("Warstwa" + std::to_string(i), {});
  // The ten layers are the last ones added, so the first is kWarstw from the end.
  const int pierwsza = static_cast<int>(d.TWar.size()) - kWarstw;
  auto warstwa = [&](int i) { return static_cast<std::uint16_t>(pierwsza + i % kWarstw); };
  // Odd i takes the layer's colour; even i gets a 24-bit colour. Each element adds its kind's
  // offset to i, so for i = 0 the line and circle get their own colours and the polyline and text
  // take the layer's.
  auto kolor = [](int i) { return (i % 2) ? KolorJakWarstwa : static_cast<std::uint32_t>((i * 2654435761u) & 0xFFFFFF); };
  const WorldCoord x0 = 56000000000, y0 = 75000000000;
  for (int i = 0; i < kNaRodzaj; ++i) {
    // A grid of 1000 columns 12,345 apart and 250 rows 23,456 apart: i = 1001 lands at (x0 +
    // 12345, y0 + 23456).
    const WorldCoord x = x0 + (i % 1000) * 12345, y = y0 + (i / 1000) * 23456;
    auto* l = new TLinia(reLinia);
    l->Warstwa = warstwa(i);
    l->Kolor = kolor(i);
    DodajWierzcholek(l, x, y);
    DodajWierzcholek(l, x + 5001, y + 7003);
    UstalZakres(l);
    d.DodajElement(l);
    // i that is a multiple of 3 gives a polygon, any other i an open polyline.
    auto* p = new TLinia(i % 3 ? rePolilinia : reWielokat);
    p->Warstwa = warstwa(i + 1);
    p->Kolor = kolor(i + 1);
    for (int k = 0; k < 4; ++k) DodajWierzcholek(p, x + k * 1111, y + (k % 2) * 2222);
    // The polygon's fifth vertex returns to (x, y); the polyline's ends at (x + 9999, y + 9999)
    // and stays open.
    DodajWierzcholek(p, p->Typ == reWielokat ? x : x + 9999, p->Typ == reWielokat ? y : y + 9999);
    UstalZakres(p);
    d.DodajElement(p);
    auto* o = new TOkrag(reOkrag);
    o->Warstwa = warstwa(i + 2);
    o->Kolor = kolor(i + 2);
    o->X = x;
    o->Y = y;
    // Radii run from 2500 to 3499 units.
    o->R = o->R2 = 2500 + i % 1000;
    UstalZakres(o);
    d.DodajElement(o);
    auto* t = new TTekst;
    t->Warstwa = warstwa(i + 3);
    t->Kolor = kolor(i + 3);
    t->Tekst = "T" + std::to_string(i);
    // Justification cycles through 1 to 9.
    t->Justowanie = static_cast<std::uint8_t>(1 + i % 9);
    t->X = x;
    t->Y = y;
    t->Wysokosc = 12500;
    // 7500 per character: "T0" gets 15,000.
    t->Szerokosc = static_cast<std::int64_t>(t->Tekst.size()) * 7500;  // no font measuring here
    UstalZakres(t);
    d.DodajElement(t);
  }
}

// "y x" in metres: DXF X is the map's Y.
void Wsp(std::string& s, WorldCoord x, WorldCoord y) {
  // The text DopiszMetry writes is copied from its first non-space character, so no leading spaces
  // reach the WKT.
  std::string a;
  DopiszMetry(a, y);
  s.append(a.substr(a.find_first_not_of(' ')));
  s += ' ';
  a.clear();
  DopiszMetry(a, x);
  s.append(a.substr(a.find_first_not_of(' ')));
}

// The same geometries as a CSV with WKT, layer and label style, turned into a GeoPackage.
bool PrzygotujGpkg(const TDokument& d, const QString& csv, const QString& wynik) {
  std::string s = "WKT,Layer,OGR_STYLE\n";
  // Every element on the line list is read as a TLinia and written as a LINESTRING, the polygons
  // too, since their last vertex repeats the first.
  for (const TElement* e = d.Linie.Pierwszy; e; e = e->Nast) {
    const auto* l = static_cast<const TLinia*>(e);
    s += "\"LINESTRING (";
    for (const TWierzcholek* w = l->Wierzcholki; w; w = w->Nast) {
      Wsp(s, w->X, w->Y);
      if (w->Nast) s += ',';
    }
    // Lines carry an empty OGR_STYLE field.
    s += ")\"," + d.TWar[e->Warstwa].Nazwa + ",\n";
  }
  for (const TElement* e = d.Okregi.Pierwszy; e; e = e->Nast) {
    const auto* o = static_cast<const TOkrag*>(e);
    // A full circle as a CIRCULARSTRING: from the east point through the opposite west point back
    // to the start.
    s += "\"CIRCULARSTRING (";
    Wsp(s, o->X + o->R, o->Y);
    s += ',';
    Wsp(s, o->X - o->R, o->Y);
    s += ',';
    Wsp(s, o->X + o->R, o->Y);
    s += ")\"," + d.TWar[e->Warstwa].Nazwa + ",\n";
  }
  for (const TElement* e = d.Teksty.Pierwszy; e; e = e->Nast) {
    const auto* t = static_cast<const TTekst*>(e);
    s += "\"POINT (";
    Wsp(s, t->X, t->Y);
    // Doubled quotes are the CSV escape for quotes inside the quoted style field.
    s += ")\"," + d.TWar[e->Warstwa].Nazwa + ",\"LABEL(f:\"\"Arial\"\",t:\"\"" + t->Tekst + "\"\",s:1.25g)\"\n";
  }
  QFile f(csv);
  // A short write counts as failure, just as a failed open does.
  if (!f.open(QIODevice::WriteOnly) || f.write(s.data(), static_cast<qint64>(s.size())) != static_cast<qint64>(s.size()))
    return false;
  // Closed before ogr2ogr reads it.
  f.close();
  QProcess p;
  // GEOM_POSSIBLE_NAMES takes the geometry from the WKT column and KEEP_GEOM_COLUMNS=NO leaves
  // that text column out. -nlt GEOMETRY lets lines, curves and points share the one layer, named
  // by -nln.
  p.start(QStringLiteral("ogr2ogr"), {QStringLiteral("-f"), QStringLiteral("GPKG"), wynik, csv, QStringLiteral("-oo"),
                                      QStringLiteral("GEOM_POSSIBLE_NAMES=WKT"), QStringLiteral("-oo"),
                                      QStringLiteral("KEEP_GEOM_COLUMNS=NO"), QStringLiteral("-nlt"),
                                      QStringLiteral("GEOMETRY"), QStringLiteral("-nln"), QStringLiteral("encje")});
  // True only when ogr2ogr ran to the end and exited with 0.
  return p.waitForFinished(-1) && p.exitCode() == 0;
}

void BM_EksportDxf(benchmark::State& st) {
  const QString plik = katalog->filePath(QStringLiteral("planora.dxf"));
  for (auto _ : st) {
    // The exporter is built inside the loop, so its construction is timed with the export.
    TDxf dxf(*dokument);
    if (!dxf.Eksportuj(plik)) st.SkipWithError("export failed");
  }
  const qint64 bajty = QFileInfo(plik).size();
  // Iterations times the file size, so the framework can report a write rate.
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations()) * bajty);
  st.counters["MB"] = static_cast<double>(bajty) / 1e6;
}
BENCHMARK(BM_EksportDxf)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// ogr2ogr with its default arc step (a circle becomes a 90-vertex polyline),
// and with a 90-degree step, which makes circles as cheap to write as ours.
void BM_Ogr2ogr(benchmark::State& st) {
  // Empty when ogr2ogr is not on PATH or the GeoPackage could not be made.
  if (gpkg.isEmpty()) {
    st.SkipWithError("ogr2ogr or the GeoPackage is missing");
    return;
  }
  const QString plik = katalog->filePath(QStringLiteral("ogr.dxf"));
  QStringList arg{QStringLiteral("-f"), QStringLiteral("DXF"), plik, gpkg};
  // Arg 1 adds the 90-degree arc step; Arg 0 runs with the default.
  if (st.range(0)) arg << QStringLiteral("--config") << QStringLiteral("OGR_ARC_STEPSIZE") << QStringLiteral("90");
  const double cpu0 = CzasProcesoraDzieci();
  for (auto _ : st) {
    // Removed first, so the size read after the loop belongs to a file this run wrote.
    QFile::remove(plik);
    QProcess p;
    p.start(QStringLiteral("ogr2ogr"), arg);
    if (!p.waitForFinished(-1) || p.exitCode() != 0) st.SkipWithError("ogr2ogr failed");
  }
  const qint64 bajty = QFileInfo(plik).size();
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations()) * bajty);
  st.counters["MB"] = static_cast<double>(bajty) / 1e6;
  // The child's processor time (user + system): the wall time on a shared machine waits on the disk too.
  st.counters["cpu_s"] = (CzasProcesoraDzieci() - cpu0) / static_cast<double>(st.iterations());
}
// Two runs of one iteration each, default step and then 90 degrees.
BENCHMARK(BM_Ogr2ogr)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Removed with everything in it when main returns.
  QTemporaryDir tmp;
  katalog = &tmp;
  TDokument d;
  Zbuduj(d);
  dokument = &d;
  std::fprintf(stderr, "drawing: %d elements\n", 4 * kNaRodzaj);
  // The GeoPackage is tried only when ogr2ogr is on PATH; on any failure gpkg stays empty.
  if (!QStandardPaths::findExecutable(QStringLiteral("ogr2ogr")).isEmpty() &&
      PrzygotujGpkg(d, tmp.filePath(QStringLiteral("encje.csv")), tmp.filePath(QStringLiteral("encje.gpkg"))))
    gpkg = tmp.filePath(QStringLiteral("encje.gpkg"));
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  return 0;
}

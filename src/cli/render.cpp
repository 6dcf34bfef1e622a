// planora-cli render: a document drawn as the map view shows it, into a PNG.
#include <utility>
#include <vector>

#include <QImage>
#include <QRegularExpression>
#include <new>

#include "cli/polecenia.h"
#include "cli/wspolne.h"
#include "model/dokument.h"
#include "model/plik.h"
#include "raster/rysuj.h"
#include "raster/wczytaj.h"
#include "view/malarz.h"

namespace planora::cli {
namespace {

// Renders a document into a PNG the way the map view draws it. The options are read first, and the
// rasters are kept in the order given together with their kind. The output path is then checked
// against the document, every raster image and each DAN raster's companion file. Next the document
// is opened, the rasters are inserted and the view is set, either from --view or by fitting the
// drawing into WxH. TMalarz paints into a QImage, which is written through TZapisPliku and
// committed.
constexpr const char* kNazwa = "render";
// Upper limit for each side of --size. The regex admits up to 5 digits, so 99999x10 matches but
// the check below refuses it.
constexpr int kMaksBok = 20000;
// The fastest compressing zlib level (Qt maps PNG quality q to level (100 - q) * 9 / 91):
// the same picture at a fraction of the default level's time, a larger file.
constexpr int kJakoscPng = 80;

int Wykonaj(const QStringList& a) {
  QStringList poz;
  std::vector<std::pair<bool, QString>> rastry;  // (TIFF, path) in the order given
  // Picture size used when --size is absent.
  int w = 800, h = 600;
  // Set only by --view; when empty, the view is fitted to the drawing instead.
  std::optional<TWidok> okno;
  for (int i = 0; i < a.size(); ++i) {
    if (a[i] == QLatin1String("--size")) {
      if (i + 1 >= a.size()) return BladUzycia(kNazwa, QStringLiteral("--size needs WxH"));
      // Only plain digits in the form WxH are accepted. "800x600" gives w=800 and h=600; "-5x10",
      // "800X600" and "1e3x5" do not match.
      const auto m = QRegularExpression(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$")).match(a[++i]);
      if (!m.hasMatch()) return BladUzycia(kNazwa, QStringLiteral("--size must be WxH, e.g. 800x600"));
      w = m.captured(1).toInt();
      h = m.captured(2).toInt();
      // Zeros pass the regex, so "0x600" is refused here.
      if (w < 1 || h < 1 || w > kMaksBok || h > kMaksBok)
        return BladUzycia(kNazwa, QStringLiteral("--size: each side must be 1 to %1 pixels").arg(kMaksBok));
    } else if (a[i] == QLatin1String("--view")) {
      // All three values must be present: with a = {"--view","1","2"}, i=0 and i+3=3 >= 3, so it
      // is refused.
      if (i + 3 >= a.size()) return BladUzycia(kNazwa, QStringLiteral("--view needs PoczatekX PoczatekY Skala"));
      const auto x = CzytajMetry(a[i + 1]);
      const auto y = CzytajMetry(a[i + 2]);
      bool ok = false;
      const qlonglong s = a[i + 3].toLongLong(&ok);
      // The coordinates are reported before the scale, so one bad PoczatekX hides a bad Skala.
      if (!x || !y) return BladUzycia(kNazwa, QStringLiteral("--view: PoczatekX and PoczatekY are metres"));
      if (!ok || s < SkalaMin || s > SkalaMaks)
        return BladUzycia(kNazwa, QStringLiteral("--view: Skala is 1 to 10^14 world units (0.1 mm) per pixel"));
      TWidok v;
      v.PoczatekX = *x;
      v.PoczatekY = *y;
      v.Skala = s;
      okno = v;
      // Skips the three consumed values; the loop's ++i then moves past the option.
      i += 3;
    } else if (a[i] == QLatin1String("--raster-tiff") || a[i] == QLatin1String("--raster-dan")) {
      if (i + 1 >= a.size()) return BladUzycia(kNazwa, a[i] + QStringLiteral(" needs IMAGE"));
      // The bool is true for TIFF. Both options fill one list, so their relative order on the
      // command line is kept.
      rastry.emplace_back(a[i] == QLatin1String("--raster-tiff"), a[i + 1]);
      ++i;
    } else if (a[i].startsWith(QLatin1String("--"))) {
      return BladUzycia(kNazwa, QStringLiteral("unknown option ") + a[i]);
    } else {
      // Anything not starting with "--" is positional, including a lone "-".
      poz.append(a[i]);
    }
  }
  if (poz.size() != 2) return BladUzycia(kNazwa, QStringLiteral("expected DOC.plr OUT.png"));
  // Every file the command reads; none may be the output.
  QStringList wejscia{poz[0]};
  for (const auto& [tiff, obraz] : rastry) {
    wejscia.append(obraz);
    // A DAN raster is placed from its companion file, so that file is an input as well.
    if (!tiff) wejscia.append(SciezkaDan(obraz));
  }
  if (const int kod = WyjscieNieJestWejsciem(kNazwa, poz[1], wejscia)) return kod;

  TDokument dok;
  if (const int kod = OtworzDokumentCli(dok, poz[0]); kod != 0) return kod;
  for (const auto& [tiff, obraz] : rastry)
    if (!(tiff ? WczytajRasterTIFF(dok, obraz) : WczytajRasterDan(dok, obraz))) return 1;  // message printed

  TWidok v;
  if (okno) {
    v = *okno;
    v.W = w;
    v.H = h;
  } else {
    // The size is set before Calosc, so the drawing extent (rasters included) is fitted into a WxH
    // window.
    v.DopasujRozmiar(w, h);
    v.Calosc(dok.UstalZakresRysunku());
  }
  // w and h are at most 20000, so the image can need about 1.6 GB. An empty image is turned into
  // an allocation failure instead of a silent blank PNG.
  QImage obraz(w, h, QImage::Format_RGB32);
  if (obraz.isNull()) throw std::bad_alloc();  // QImage reports no memory by being empty
  {
    TMalarz m(dok, v, obraz);
    // Rasters are drawn only through this hook; without it the inserted rasters would not appear.
    m.Haki.Rastry = RysujRastry;
    m.IndeksOkna = TIndeksOkna::Gotowy;  // one picture: building an index costs more than one walk
    m.Przerysuj();
  }
  TZapisPliku plik(poz[1]);
  // Short-circuits in order: open, encode, commit. A failure at any step gives the single write
  // message and exit 1.
  if (!plik.Otworz() || !obraz.save(&plik.Plik(), "PNG", kJakoscPng) || !plik.Zatwierdz())
    return Blad(QStringLiteral("Błąd zapisu do pliku!"));
  return 0;
}

// Static registration of the subcommand's name, usage line, help text and entry point.
const TRejestracja rejestracja{
    {kNazwa,
     "render DOC.plr OUT.png [--size WxH] [--view PoczatekX PoczatekY Skala] [--raster-tiff IMAGE]... "
     "[--raster-dan IMAGE]...",
     "Opens the document as \"Otwórz\" does and writes the map view as a PNG: WxH pixels (default 800x600), "
     "fitted to the drawing (\"Całość\") or, with --view, the window whose bottom-left corner is PoczatekX "
     "(north), PoczatekY (east) in metres at Skala world units (0.1 mm) per pixel. The document's own options "
     "decide grid, sheets and point scale. Each --raster-tiff / --raster-dan inserts an image under the drawing, in "
     "the order given, placed from its TIFF tags or its \".dan\" file as raster-info does (a raster that cannot be "
     "inserted: its message and exit 1); the fit includes the rasters.",
     Wykonaj}};

}  // namespace
}  // namespace planora::cli

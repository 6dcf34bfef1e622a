// Writes the seed corpus of every target under one folder: the drawings and
// libraries of the file tests, an EWMAPA export of a test drawing, the files
// of the example Kartum object, a renumbering dictionary, JSON for "build",
// "~OsnDane" records, a point list, GeoTIFFs and a ".dan" file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "cli/dokument_json.h"
#include "exchange/ewmapa.h"
#include "fuzz/wspolne.h"
#include "model/pliki_wsparcie.h"
#include "model/wejwyj.h"
#include "raster/obrazy.h"
#include "support/osnowa_wsparcie.h"

using namespace planora;

namespace {

// The corpus root, taken from argv[1]. main sets it before any writer runs, and every seed goes
// into a subfolder named after its target.
QString korzen;

// mkpath also creates the root and any missing parents. A file that cannot be opened is skipped
// without a message, so one failed seed does not stop the others.
void Zapisz(const QString& cel, const QString& nazwa, const QByteArray& b) {
  const QString katalog = korzen + QLatin1Char('/') + cel;
  QDir().mkpath(katalog);
  QFile f(katalog + QLatin1Char('/') + nazwa);
  if (f.open(QIODevice::WriteOnly)) f.write(b);
}

// An example file that is missing or unreadable gives an empty array, so its seed holds only the
// prefix bytes added by the caller.
QByteArray Przyklad(const char* nazwa) {
  QFile f(QStringLiteral(PLANORA_KORZEN "/examples/Obiekty/Tarnow/") + QLatin1String(nazwa));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Dokumenty() {
  TWejWyj ww;
  {
    TDokument d;
    Zapisz("dokument", "pusty.plr", ww.DokumentDoBajtow(d));
    test::WypelnijRysunek(d);
    Zapisz("dokument", "mieszany.plr", ww.DokumentDoBajtow(d));
    TEWmapa ew(d);
    QTemporaryDir tmp;
    // The EWMAPA export needs a real path, so it goes to a temporary folder and is read back. The
    // leading zero byte is the scale-choosing first byte that the EWMAPA target consumes.
    if (ew.Eksportuj(tmp.filePath(QStringLiteral("szkic")))) {
      QFile f(tmp.filePath(QStringLiteral("szkic")));
      if (f.open(QIODevice::ReadOnly)) Zapisz("ewmapa", "szkic", QByteArray(1, '\0') + f.readAll());
    }
    // These are added after the mixed drawing was saved, so luki.plr holds the filled drawing plus
    // the arcs, the symbol and a reference file entry.
    d.DodajElement(test::Luk(1, 0, 0, 500, 0.5, 4.0));
    d.DodajElement(test::Symbol(1, 0, 0, "L", {test::Luk(1, 0, 0, 10, 1, 2)}));
    d.PlikiOdniesienia.push_back({1, QStringLiteral("C:\\mapy\\odniesienie.plr")});
    Zapisz("dokument", "luki.plr", ww.DokumentDoBajtow(d));
    // The same drawing as "dump" writes it, cut into pieces of 7 bytes.
    char* bufor = nullptr;
    std::size_t n = 0;
    // open_memstream sets bufor and n only once the stream is closed, so the bytes are read after
    // fclose and freed afterwards.
    std::FILE* f = open_memstream(&bufor, &n);
    cli::ZapiszJson(d, ww.Czcionki, 2, f);
    std::fclose(f);
    Zapisz("json", "luki.json", QByteArray(1, '\x06') + QByteArray(bufor, static_cast<qsizetype>(n)));
    std::free(bufor);
    // The leading zero byte is the prefix byte that the JSON seeds carry, before a small
    // hand-written document.
    Zapisz("json", "maly.json", QByteArray(1, '\x00') + R"({"TWar": [{"Nazwa": "O"}, {"Nazwa": "D"}],
      "Elementy": [{"Typ": 2, "Warstwa": 1, "Wierzcholki": [[0, 0], [5, -7]]}, {"Typ": 13, "Warstwa": 1,
      "Elementy": [{"Typ": 6, "Warstwa": 1, "Numer": "\u0105\n"}]}], "Opcje": {"Uklad": 9}})");
  }
  {
    TDokument o(true);
    Zapisz("dokument", "osnowy.plr", ww.DokumentDoBajtow(o));
  }
  std::vector<TSymbolWzorzec> b(2);
  b[0].Nazwa = "Drzewo";
  DodajDoWzorca(&b[0], test::Okrag(1, 0, 0, 100));
  DodajDoWzorca(&b[0], test::Punkt(1, 10, 10, "p", "Arial"));
  b[1].Nazwa = "Znak";
  DodajDoWzorca(&b[1], test::Linia(2, rePolilinia, {{0, 0}, {300, 400}}));
  DodajDoWzorca(&b[1], test::Symbol(1, 0, 0, "w", {test::Tekst(1, 5, 5, "t", "Times New Roman")}));
  // The library is written with the same font list that the library target sets, which contains
  // the fonts its patterns name.
  ww.Czcionki = {"Arial", "Courier New", "Times New Roman"};
  Zapisz("biblioteka", "dwa.psm", ww.BibliotekaDoBajtow(b));
  Zapisz("biblioteka", "pusta.psm", ww.BibliotekaDoBajtow({}));
}

// Kartum inputs: the options byte, then the file (for the observation
// readers the point list, a NUL byte and the plan).
void Kartum() {
  const QByteArray zero(1, '\0');
  // The control point file is read once and reused as the point list before the NUL byte in the
  // observation seeds.
  const QByteArray osn = Przyklad("xy.osn");
  Zapisz("kartum_osnowa", "xy.osn", zero + osn);
  Zapisz("kartum_punkty", "xy.sta", zero + Przyklad("xy.sta"));
  Zapisz("kartum_punkty", "XYH.mas", zero + Przyklad("XYH.mas"));
  Zapisz("kartum_blh", "blh.grs", zero + Przyklad("blh.grs"));
  Zapisz("kartum_xyz", "xyz.ref", zero + "1 3664940.500 1409153.590 5009571.170\r\n2 3664950 1409160 5009560\r\n");
  Zapisz("kartum_dlugosci", "dlugosci", zero + osn + zero + Przyklad("dlugosci"));
  // This observation seed pairs the BLH point file, rather than the control point file, with the
  // dxdydz observations.
  Zapisz("kartum_dlugosci", "dxdydz.obs", zero + Przyklad("blh.grs") + zero + Przyklad("dxdydz.obs"));
  Zapisz("kartum_katy", "katy", zero + osn + zero + Przyklad("katy"));
  Zapisz("kartum_stanowiska", "kierunki", zero + osn + zero + Przyklad("kierunki"));
  // This seed starts with an options byte other than zero, unlike the others.
  Zapisz("kartum_stanowiska", "Obsbieg", QByteArray(1, '\x80') + osn + zero + Przyklad("Obsbieg"));
  // The dictionary mixes CRLF lines, an empty line and a tab-separated entry.
  Zapisz("slownik", "zamiana", "1 2\r\n2 1\r\n\r\nA 10\tx\r\nH HH\r\n");
}

// The readers added with the point lists, the control network and the rasters.
void Nowsze() {
  using test::RekordOsnowy;
  // The records vary the name (including an empty one), the sign of the numbers and a zero in the
  // third field.
  Zapisz("osndane", "klasy", QByteArray(1, '\0') + RekordOsnowy("Rz", 105, 1, 56000000000, 74000000000) +
                                 RekordOsnowy("Abc", -7, 2, 1, 2) + RekordOsnowy("", 3, 3, 10, 20) +
                                 RekordOsnowy("X", 4, 4, -10, -20) + RekordOsnowy("Zla", 5, 0, 0, 0));
  Zapisz("listapunktow", "lista", QByteArray(1, '\0') + "101 5600123.45 7500000.5\r\n0 1 2\r\n\r\nA-7\t-12.00005 3\n");
  QTemporaryDir tmp;
  const QString tif = tmp.filePath(QStringLiteral("obraz.tif"));
  test::TTiffTestowy t;
  if (test::ZapiszTiff(tif, t)) {
    QFile f(tif);
    if (f.open(QIODevice::ReadOnly)) Zapisz("tiff", "rgb.tif", f.readAll());
  }
  // The same path is reused and overwritten. The second TIFF is 20 by 20, one bit and one sample,
  // min-is-black and tiled, with orientation 3, which is not top-left and is the case where the
  // TIFF target allows one warning.
  t.Szerokosc = 20;
  t.Wysokosc = 20;
  t.Bps = 1;
  t.Spp = 1;
  t.Foto = PHOTOMETRIC_MINISBLACK;
  t.Kafle = true;
  t.Orientacja = 3;
  if (test::ZapiszTiff(tif, t)) {
    QFile f(tif);
    if (f.open(QIODevice::ReadOnly)) Zapisz("tiff", "kafle-1bit.tif", f.readAll());
  }
  // The .dan target writes its input beside its own image, so only this text matters here.
  Zapisz("dan", "obraz.dan", "[Raster]\r\nRZECZX1=5000000.5\r\nRZECZY1=6000000\r\nRZECZX2=5000250\r\nRZECZY2=6000100.25\r\n");
}

}  // namespace

int main(int argc, char** argv) {
  // Without a corpus folder the program prints its usage and exits with 2.
  if (argc < 2) {
    std::fprintf(stderr, "usage: fuzz_ziarna CORPUS_DIR\n");
    return 2;
  }
  // Zainstaluj runs before any writer, because writing drawings can need the application object
  // for text measurement.
  fuzz::Zainstaluj();
  korzen = QString::fromLocal8Bit(argv[1]);
  Dokumenty();
  Kartum();
  Nowsze();
  return 0;
}

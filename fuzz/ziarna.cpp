// Writes the seed corpus: the drawings and libraries of the file tests.
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "cli/dokument_json.h"
#include "model/pliki_wsparcie.h"
#include "model/wejwyj.h"

using namespace planora;

namespace {

void Zapisz(const QString& katalog, const QString& nazwa, const QByteArray& b) {
  QDir().mkpath(katalog);
  QFile f(katalog + QLatin1Char('/') + nazwa);
  if (f.open(QIODevice::WriteOnly)) f.write(b);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: fuzz_ziarna DOCUMENT_DIR LIBRARY_DIR JSON_DIR\n");
    return 2;
  }
  const QString dok = QString::fromLocal8Bit(argv[1]), bib = QString::fromLocal8Bit(argv[2]),
                json = QString::fromLocal8Bit(argv[3]);
  TWejWyj ww;
  {
    TDokument d;
    Zapisz(dok, "pusty.plr", ww.DokumentDoBajtow(d));
    test::WypelnijRysunek(d);
    Zapisz(dok, "mieszany.plr", ww.DokumentDoBajtow(d));
    d.DodajElement(test::Luk(1, 0, 0, 500, 0.5, 4.0));
    d.DodajElement(test::Symbol(1, 0, 0, "L", {test::Luk(1, 0, 0, 10, 1, 2)}));
    d.PlikiOdniesienia.push_back({1, QStringLiteral("C:\\mapy\\odniesienie.plr")});
    Zapisz(dok, "luki.plr", ww.DokumentDoBajtow(d));
    // The same drawing as "dump" writes it, cut into pieces of 7 bytes.
    char* bufor = nullptr;
    std::size_t n = 0;
    std::FILE* f = open_memstream(&bufor, &n);
    cli::ZapiszJson(d, ww.Czcionki, 2, f);
    std::fclose(f);
    Zapisz(json, "luki.json", QByteArray(1, '\x06') + QByteArray(bufor, static_cast<qsizetype>(n)));
    std::free(bufor);
    Zapisz(json, "maly.json", QByteArray(1, '\x00') + R"({"TWar": [{"Nazwa": "O"}, {"Nazwa": "D"}],
      "Elementy": [{"Typ": 2, "Warstwa": 1, "Wierzcholki": [[0, 0], [5, -7]]}, {"Typ": 13, "Warstwa": 1,
      "Elementy": [{"Typ": 6, "Warstwa": 1, "Numer": "\u0105\n"}]}], "Opcje": {"Uklad": 9}})");
  }
  {
    TDokument o(true);
    Zapisz(dok, "osnowy.plr", ww.DokumentDoBajtow(o));
  }
  std::vector<TSymbolWzorzec> b(2);
  b[0].Nazwa = "Drzewo";
  DodajDoWzorca(&b[0], test::Okrag(1, 0, 0, 100));
  DodajDoWzorca(&b[0], test::Punkt(1, 10, 10, "p", "Arial"));
  b[1].Nazwa = "Znak";
  DodajDoWzorca(&b[1], test::Linia(2, rePolilinia, {{0, 0}, {300, 400}}));
  DodajDoWzorca(&b[1], test::Symbol(1, 0, 0, "w", {test::Tekst(1, 5, 5, "t", "Times New Roman")}));
  ww.Czcionki = {"Arial", "Courier New", "Times New Roman"};
  Zapisz(bib, "dwa.psm", ww.BibliotekaDoBajtow(b));
  Zapisz(bib, "pusta.psm", ww.BibliotekaDoBajtow({}));
  return 0;
}

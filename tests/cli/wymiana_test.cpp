// planora-cli export-dxf, export-ewmapa, import-ewmapa and renumber: outputs,
// messages and exit codes.
#include <gtest/gtest.h>

#include "support/wsparcie.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "model/cp1250.h"
#include "model/dokument.h"
#include "model/granice.h"
#include "model/wejwyj.h"
#include "exchange/pomoc.h"

namespace planora {
namespace {

using TWynik = test::TWynikCli;

// Trims both streams so that comparisons ignore the newline the CLI ends its messages with.
TWynik Uruchom(const QStringList& argumenty) {
  TWynik w = test::UruchomCli(argumenty);
  w.Wyjscie = w.Wyjscie.trimmed();
  w.Bledy = w.Bledy.trimmed();
  return w;
}

using test::Czytaj;
using test::Zapisz;

// Builds a point with its label 20000 units up and right of the mark, computes its extent, then
// links it into d. It returns the point, so a caller that edits it further must call UstalZakres
// again, as RenumberRefusesALabelTooWideAndDevices does.
TPunkt* Punkt(TDokument& d, const char* numer, int warstwa, WorldCoord x, WorldCoord y) {
  auto* p = new TPunkt;
  p->Warstwa = static_cast<std::uint16_t>(warstwa);
  p->Numer = numer;
  p->Czcionka = "Courier New";
  p->X = x;
  p->Y = y;
  p->Wielkosc = 20000;
  p->OpisX = x + 20000;
  p->OpisY = y + 20000;
  p->OpisWysokosc = 12500;
  p->Wspolczynnik = 10000;
  UstalZakres(p);
  d.DodajElement(p);
  return p;
}

class CliWymiana : public ::testing::Test {
 protected:
  // Each test starts from a fresh dok.plr with three points and one two-vertex line on layer 1.
  // Two points are numbered "1", and one of these is on layer 2, which is hidden before saving.
  void SetUp() override {
    ASSERT_TRUE(katalog.isValid());
    TDokument d;
    d.TWar[2].Widoczna = 0;
    Punkt(d, "1", 1, 1000000, 2000000);
    Punkt(d, "2", 1, 1100000, 2100000);
    Punkt(d, "1", 2, 1200000, 2200000);  // hidden layer
    auto* l = new TLinia(reLinia);
    l->Warstwa = 1;
    DodajWierzcholek(l, 1000000, 2000000);
    DodajWierzcholek(l, 1500000, 2500000);
    UstalZakres(l);
    d.DodajElement(l);
    TWejWyj ww;
    ASSERT_TRUE(ww.ZapiszDokument(d, Plik("dok.plr")));
  }
  // Paths inside the temporary directory, which is removed together with the fixture.
  QString Plik(const char* n) const { return katalog.filePath(QLatin1String(n)); }
  // Points of a saved document: number of each, in list order.
  QStringList Numery(const QString& plik) {
    TDokument d;
    TWejWyj ww;
    // EXPECT rather than ASSERT, because the ASSERT macros return void and this method returns a
    // list.
    EXPECT_EQ(ww.CzytajDokument(d, plik), TWynikOdczytu::Ok);
    QStringList n;
    // Numbers are stored in CP1250 and converted back with Z1250 so they compare with QString
    // literals.
    for (const TElement* e = d.Punkty.Pierwszy; e; e = e->Nast) n << Z1250(static_cast<const TPunkt*>(e)->Numer);
    return n;
  }
  QTemporaryDir katalog;
};

TEST_F(CliWymiana, ExportDxf) {
  const TWynik w = Uruchom({QStringLiteral("export-dxf"), Plik("dok.plr"), Plik("a.dxf")});
  EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  const QByteArray dxf = Czytaj(Plik("a.dxf"));
  // The layer name is written in CP1250: byte 0x9c stands where the UTF-8 name has its accented
  // letter.
  EXPECT_TRUE(dxf.contains("0\r\nLINE\r\n8\r\nDomy\x9clna\r\n"));
  EXPECT_TRUE(dxf.endsWith("0\r\nEOF\r\n"));
  // Three CIRCLE records for three points, so the point on the hidden layer is exported as well.
  EXPECT_EQ(dxf.count("0\r\nCIRCLE\r\n"), 3);

  // A missing directory for OUT is a write failure (code 1). Too few arguments is a usage error
  // (code 2). A missing input gives code 1 and creates no output file.
  const TWynik z = Uruchom({QStringLiteral("export-dxf"), Plik("dok.plr"), Plik("brak/a.dxf")});
  EXPECT_EQ(z.Kod, 1);
  EXPECT_EQ(z.Bledy.toStdString(), "Błąd w zapisie do pliku!");
  EXPECT_EQ(Uruchom({QStringLiteral("export-dxf"), Plik("dok.plr")}).Kod, 2);
  EXPECT_EQ(Uruchom({QStringLiteral("export-dxf"), Plik("nie-ma.plr"), Plik("b.dxf")}).Kod, 1);
  EXPECT_FALSE(QFileInfo::exists(Plik("b.dxf")));
}

TEST_F(CliWymiana, EwmapaExportImportRoundTrip) {
  TWynik w = Uruchom({QStringLiteral("export-ewmapa"), Plik("dok.plr"), Plik("szkic"), QStringLiteral("--scale"),
                      QStringLiteral("500")});
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  EXPECT_TRUE(Czytaj(Plik("szkic")).contains("\r\nDomy\x9clna  121\r\n"));
  EXPECT_TRUE(Czytaj(Plik("szkic")).contains(" 2.5000 0.0000 1 \"1\"  _\r\n"));

  w = Uruchom({QStringLiteral("import-ewmapa"), Plik("szkic"), Plik("nowy.plr"), QStringLiteral("--scale"),
               QStringLiteral("500")});
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  TDokument d;
  TWejWyj ww;
  ASSERT_EQ(ww.CzytajDokument(d, Plik("nowy.plr")), TWynikOdczytu::Ok);
  // Points come back as their parts: a circle for each mark and a text for each number, and no
  // TPunkt.
  EXPECT_EQ(d.Punkty.Liczba, 0u);
  EXPECT_EQ(d.Okregi.Liczba, 3u);  // the points' marks
  EXPECT_EQ(d.Teksty.Liczba, 3u);  // their numbers
  EXPECT_EQ(d.Linie.Liczba, 1u);
  // Names the shortening changed come back as new layers (KierunkiDlug -> KierunkiDl, ...).
  EXPECT_EQ(d.TWar.size(), 22u);
  EXPECT_GT(d.ZnajdzWarstwe("KierunkiDl"), 16);
  EXPECT_EQ(d.ZnajdzWarstwe("Katy"), 5);

  // --into keeps the document's own content and adds the imported elements.
  w = Uruchom({QStringLiteral("import-ewmapa"), Plik("szkic"), Plik("razem.plr"), QStringLiteral("--scale"),
               QStringLiteral("500"), QStringLiteral("--into"), Plik("dok.plr")});
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  EXPECT_EQ(Numery(Plik("razem.plr")).size(), 3);
}

TEST_F(CliWymiana, FaultyEwmapaFileIsReportedAndWhatWasReadIsSaved) {
  // One valid record is followed by a second block that the importer rejects. The run fails with
  // code 1, yet the circle and the layer read before the fault are still saved.
  ASSERT_TRUE(Zapisz(Plik("zly"), "****\r\nNowa  23\r\n0   22  1.0 2.0 3.0 1  0.0000 _\r\n**\r\nNowa  99\r\n**\r\n"));
  const TWynik w = Uruchom({QStringLiteral("import-ewmapa"), Plik("zly"), Plik("czesc.plr"), QStringLiteral("--scale"),
                            QStringLiteral("500")});
  EXPECT_EQ(w.Kod, 1);
  EXPECT_EQ(w.Bledy.toStdString(), "Plik zawiera błędy!. Nie został zaimportowany w całości!");
  TDokument d;
  TWejWyj ww;
  ASSERT_EQ(ww.CzytajDokument(d, Plik("czesc.plr")), TWynikOdczytu::Ok);
  EXPECT_EQ(d.Okregi.Liczba, 1u);
  EXPECT_GT(d.ZnajdzWarstwe("Nowa"), 0);
}

// An input that cannot be read at all leaves an existing OUT as it was.
TEST_F(CliWymiana, UnreadableEwmapaFileWritesNothing) {
  // The inputs are a missing file, a directory, binary bytes and a file holding only the faulty
  // block. out.plr is rewritten as "stary" before each run so that any write would show.
  ASSERT_TRUE(Zapisz(Plik("smieci"), QByteArray("\x7F" "ELF\x02\x01\x00\x00binary", 14)));
  ASSERT_TRUE(Zapisz(Plik("rekord99"), "****\r\nNowa  99\r\n**\r\n"));
  for (const QString& we : {Plik("nie-ma"), katalog.path(), Plik("smieci"), Plik("rekord99")}) {
    ASSERT_TRUE(Zapisz(Plik("out.plr"), "stary"));
    const TWynik w = Uruchom({QStringLiteral("import-ewmapa"), we, Plik("out.plr"), QStringLiteral("--scale"),
                              QStringLiteral("500"), QStringLiteral("--into"), Plik("dok.plr")});
    EXPECT_EQ(w.Kod, 1) << we.toStdString();
    EXPECT_EQ(w.Bledy.toStdString(), "Plik zawiera błędy!. Nie został zaimportowany w całości!");
    EXPECT_EQ(Czytaj(Plik("out.plr")), "stary");
  }
}

// With the label height at MaksWartoscGeometrii, a nine-character number would need a label width
// the document cannot hold. The dictionary is refused and no output file is created.
TEST_F(CliWymiana, RenumberRefusesALabelTooWideAndDevices) {
  TDokument d;
  TPunkt* p = Punkt(d, "1", 1, 0, 0);
  p->OpisWysokosc = MaksWartoscGeometrii;
  p->OpisSzerokosc = 0;
  UstalZakres(p);
  TWejWyj ww;
  ASSERT_TRUE(ww.ZapiszDokument(d, Plik("wysoki.plr")));
  ASSERT_TRUE(Zapisz(Plik("dlugi"), "1 123456789\r\n"));
  TWynik w = Uruchom({QStringLiteral("renumber"), Plik("wysoki.plr"), Plik("dlugi"), Plik("po.plr")});
  EXPECT_EQ(w.Kod, 1);
  EXPECT_EQ(w.Bledy.toStdString(), "Błąd w słowniku!");
  EXPECT_FALSE(QFileInfo::exists(Plik("po.plr")));
  // /dev/zero is refused as a dictionary with the same message as a missing file.
  w = Uruchom({QStringLiteral("renumber"), Plik("dok.plr"), QStringLiteral("/dev/zero"), Plik("po.plr")});
  EXPECT_EQ(w.Kod, 1);
  EXPECT_EQ(w.Bledy.toStdString(), "Nie można otworzyć pliku!");
}

TEST_F(CliWymiana, UsageErrors) {
  // Each case lacks OUT, has a zero or non-numeric scale, has --into without a file, or lacks
  // renumber's OUT. All of them are usage errors (code 2).
  const QStringList zle[] = {
      {QStringLiteral("export-ewmapa"), Plik("dok.plr"), Plik("s")},
      {QStringLiteral("export-ewmapa"), Plik("dok.plr"), Plik("s"), QStringLiteral("--scale"), QStringLiteral("0")},
      {QStringLiteral("export-ewmapa"), Plik("dok.plr"), Plik("s"), QStringLiteral("--scale"), QStringLiteral("x")},
      {QStringLiteral("import-ewmapa"), Plik("s"), QStringLiteral("--scale"), QStringLiteral("500")},
      {QStringLiteral("import-ewmapa"), Plik("s"), Plik("o.plr"), QStringLiteral("--scale"), QStringLiteral("500"),
       QStringLiteral("--into")},
      {QStringLiteral("renumber"), Plik("dok.plr"), Plik("slownik")},
  };
  for (const QStringList& a : zle) EXPECT_EQ(Uruchom(a).Kod, 2) << a.join(QLatin1Char(' ')).toStdString();
}

TEST_F(CliWymiana, Renumber) {
  // The dictionary swaps 1 and 2. The result 2, 1, 1 and the count 2 show the point on the hidden
  // layer 2 keeps "1".
  ASSERT_TRUE(Zapisz(Plik("slownik"), "1 2\r\n2 1\r\n"));
  TWynik w = Uruchom({QStringLiteral("renumber"), Plik("dok.plr"), Plik("slownik"), Plik("po.plr")});
  EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  EXPECT_EQ(w.Wyjscie.toStdString(), "Zmieniono numery 2 punktów");
  EXPECT_EQ(Numery(Plik("po.plr")), (QStringList{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1")}));

  // A line with only one field makes the whole dictionary invalid, so nothing is written.
  ASSERT_TRUE(Zapisz(Plik("zly"), "1 2\r\n3\r\n"));
  w = Uruchom({QStringLiteral("renumber"), Plik("dok.plr"), Plik("zly"), Plik("po2.plr")});
  EXPECT_EQ(w.Kod, 1);
  EXPECT_EQ(w.Bledy.toStdString(), "Błąd w słowniku!");
  EXPECT_FALSE(QFileInfo::exists(Plik("po2.plr")));

  w = Uruchom({QStringLiteral("renumber"), Plik("dok.plr"), Plik("nie-ma"), Plik("po3.plr")});
  EXPECT_EQ(w.Kod, 1);
  EXPECT_EQ(w.Bledy.toStdString(), "Nie można otworzyć pliku!");
}

}  // namespace
}  // namespace planora

// planora-cli import-points, export-points, dump-sections, symbol-create and
// symbol-place: outputs, messages and exit codes.
#include <gtest/gtest.h>

#include <memory>

#include <QFileInfo>
#include <QTemporaryDir>

#include "exchange/pomoc.h"
#include "model/cp1250.h"
#include "model/wejwyj.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

using test::Czytaj;
using test::Zapisz;

// Stdout and stderr are trimmed so messages can be compared exactly, without their trailing
// newlines.
test::TWynikCli Uruchom(QStringList a) {
  test::TWynikCli w = test::UruchomCli(a);
  w.Wyjscie = w.Wyjscie.trimmed();
  w.Bledy = w.Bledy.trimmed();
  return w;
}

// Each test gets a fresh temporary folder holding dok.plr: points 1 and 2 on layer 1, point 3 on
// layer 2, and a circle. Point 2 and the circle are selected, which --selection and symbol-create
// depend on.
class CliPunktySymbole : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(katalog.isValid());
    TDokument d;
    // Coordinates are in units of 0.0001 m: X 56001234000 is 5600123.4 m and Y 75000000000 is
    // 7500000 m, as the export below prints them.
    test::Punkt(d, "1", 1, 56001234000, 75000000000);
    TPunkt* p = test::Punkt(d, "2", 1, 56001000000, 75000500000);
    p->Zaznaczony = 1;
    test::Punkt(d, "3", 2, 56002000000, 75002000000);
    // The circle's centre is 10 m north of point 2 (75000600000 against 75000500000), with radius
    // 50000, i.e. 5 m.
    TOkrag* o = test::Okrag(d, 1, 56001000000, 75000600000, 50000);
    o->Zaznaczony = 1;
    TWejWyj ww;
    ASSERT_TRUE(ww.ZapiszDokument(d, Plik("dok.plr")));
  }
  QString Plik(const char* n) const { return katalog.filePath(QLatin1String(n)); }
  // A failed read is only a non-fatal expectation; the document is returned anyway, so the
  // caller's later count checks also fail.
  static std::unique_ptr<TDokument> Otworz(const QString& plik) {
    auto d = std::make_unique<TDokument>();
    TWejWyj ww;
    EXPECT_EQ(ww.CzytajDokument(*d, plik), TWynikOdczytu::Ok);
    return d;
  }
  QTemporaryDir katalog;
};

TEST_F(CliPunktySymbole, ImportPoints) {
  ASSERT_TRUE(Zapisz(Plik("lista.txt"), "10 5600100.12345 7500200\r\n0 x\r\n11 5600101 7500201\n"));
  test::TWynikCli w = Uruchom({QStringLiteral("import-points"), Plik("lista.txt"), Plik("a.plr")});
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  EXPECT_EQ(w.Wyjscie, QStringLiteral("Punkty zostały zaimportowane!"));
  {
    const auto dp = Otworz(Plik("a.plr"));
    TDokument& d = *dp;
    ASSERT_EQ(d.Punkty.Liczba, 2u);
    // Pierwszy is point 10, the first line read; 5600100.12345 m gives 56001001234.5 units.
    const auto* p = static_cast<const TPunkt*>(d.Punkty.Pierwszy);
    EXPECT_EQ(p->X, 56001001234);  // rounded to four decimals
    // Defaults in document units: Wielkosc 3 m (30000), label height 10 m (100000), and the label
    // placed 3 m right of and 3 m above the point.
    EXPECT_EQ(p->Wielkosc, 30000);
    EXPECT_EQ(p->OpisWysokosc, 100000);
    EXPECT_EQ(p->OpisX, p->X + 30000);
    EXPECT_EQ(p->OpisY, p->Y + 30000);
    EXPECT_EQ(p->Czcionka, "Courier New");
    EXPECT_EQ(p->Kolor, KolorJakWarstwa);
    EXPECT_EQ(p->Warstwa, 1);
  }
  // Into a document, with every option.
  w = Uruchom({QStringLiteral("import-points"), Plik("lista.txt"), Plik("b.plr"), QStringLiteral("--into"),
               Plik("dok.plr"), QStringLiteral("--radius"), QStringLiteral("1.5"), QStringLiteral("--height"),
               QStringLiteral("4"), QStringLiteral("--dx"), QStringLiteral("-2"), QStringLiteral("--dy"),
               QStringLiteral("0.25"), QStringLiteral("--font"), QStringLiteral("Arial"),
               QStringLiteral("--keep-zero")});
  EXPECT_EQ(w.Kod, 1);  // "0 x": point 0 is not skipped now
  EXPECT_EQ(w.Bledy, QStringLiteral("Błąd w pliku! Linia: 2"));
  EXPECT_FALSE(QFileInfo::exists(Plik("b.plr")));
  // A single point 0 at (1 m, 2 m) makes the effect of each option easy to check.
  ASSERT_TRUE(Zapisz(Plik("lista2.txt"), "0 1 2\n"));
  w = Uruchom({QStringLiteral("import-points"), Plik("lista2.txt"), Plik("b.plr"), QStringLiteral("--into"),
               Plik("dok.plr"), QStringLiteral("--radius"), QStringLiteral("1.5"), QStringLiteral("--height"),
               QStringLiteral("4"), QStringLiteral("--dx"), QStringLiteral("-2"), QStringLiteral("--dy"),
               QStringLiteral("0.25"), QStringLiteral("--font"), QStringLiteral("Arial"),
               QStringLiteral("--keep-zero")});
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  const auto dp = Otworz(Plik("b.plr"));
  TDokument& d = *dp;
  // dok.plr's three points plus the imported one make four, and the imported point is appended
  // last.
  ASSERT_EQ(d.Punkty.Liczba, 4u);
  const auto* p = static_cast<const TPunkt*>(d.Punkty.Ostatni);
  EXPECT_EQ(p->Numer, "0");
  EXPECT_EQ(p->Wielkosc, 15000);
  EXPECT_EQ(p->OpisWysokosc, 40000);
  // Worked: X is 1 m = 10000 and --dx -2 gives -20000, so OpisX is -10000; Y is 2 m = 20000 and
  // --dy 0.25 adds 2500.
  EXPECT_EQ(p->OpisX, 10000 - 20000);
  EXPECT_EQ(p->OpisY, 20000 + 2500);
  EXPECT_EQ(p->Czcionka, "Arial");

  // A missing input is reported with exit 1 and no output file is created.
  w = Uruchom({QStringLiteral("import-points"), Plik("nie-ma.txt"), Plik("c.plr")});
  EXPECT_EQ(w.Kod, 1);
  EXPECT_EQ(w.Bledy, QStringLiteral("Nie można otworzyć pliku!"));
  EXPECT_FALSE(QFileInfo::exists(Plik("c.plr")));
}

TEST_F(CliPunktySymbole, ExportPoints) {
  // Each line is "number, two spaces, X, two spaces, Y" in metres with trailing zeros dropped,
  // ending in CRLF, in the order the points were added, whatever their layer.
  test::TWynikCli w = Uruchom({QStringLiteral("export-points"), Plik("dok.plr"), Plik("w.txt")});
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  EXPECT_EQ(Czytaj(Plik("w.txt")),
            QByteArray("1  5600123.4  7500000\r\n2  5600100  7500050\r\n3  5600200  7500200\r\n"));
  // Only point 2 is written: the selected circle is not a point, so it adds nothing.
  w = Uruchom({QStringLiteral("export-points"), Plik("dok.plr"), Plik("z.txt"), QStringLiteral("--selection")});
  ASSERT_EQ(w.Kod, 0);
  EXPECT_EQ(Czytaj(Plik("z.txt")), QByteArray("2  5600100  7500050\r\n"));
  // A fence over points 1 and 2 (metres), inside and outside.
  const QStringList prost = {QStringLiteral("--rect"), QStringLiteral("5600000"), QStringLiteral("7499990"),
                             QStringLiteral("5600150"), QStringLiteral("7500100")};
  w = Uruchom(QStringList{QStringLiteral("export-points"), Plik("dok.plr"), Plik("o.txt")} + prost);
  ASSERT_EQ(w.Kod, 0);
  EXPECT_EQ(Czytaj(Plik("o.txt")), QByteArray("1  5600123.4  7500000\r\n2  5600100  7500050\r\n"));
  // With --mode 2 the selection is inverted, so only point 3, the one outside the fence, is
  // written.
  w = Uruchom(QStringList{QStringLiteral("export-points"), Plik("dok.plr"), Plik("o.txt")} + prost +
              QStringList{QStringLiteral("--mode"), QStringLiteral("2")});
  ASSERT_EQ(w.Kod, 0);
  EXPECT_EQ(Czytaj(Plik("o.txt")), QByteArray("3  5600200  7500200\r\n"));

  // The folder brak does not exist, so the write fails with exit 1.
  w = Uruchom({QStringLiteral("export-points"), Plik("dok.plr"), Plik("brak/o.txt")});
  EXPECT_EQ(w.Kod, 1);
  EXPECT_EQ(w.Bledy, QStringLiteral("Błąd zapisu do pliku!"));
}

TEST_F(CliPunktySymbole, DumpSections) {
  // The document's options: system 7 (2000 zone 6), sheets 1:5000.
  const QStringList prost = {QStringLiteral("--rect"), QStringLiteral("5600000"), QStringLiteral("6500000"),
                             QStringLiteral("5602500"), QStringLiteral("6504000")};
  // The rectangle is 2500 m by 4000 m; the output also keeps the source document, hence its three
  // points.
  test::TWynikCli w = Uruchom(QStringList{QStringLiteral("dump-sections"), Plik("dok.plr"), Plik("s.plr")} + prost);
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  const auto dp = Otworz(Plik("s.plr"));
  TDokument& d = *dp;
  // Of the 112 lines, the 108 beyond the four still present with --no-crosses --no-emblems come
  // from those two options.
  EXPECT_EQ(d.Linie.Liczba, 4u + 2u * 6u * 9u);
  EXPECT_EQ(d.Teksty.Liczba, 1u);
  EXPECT_EQ(d.Punkty.Liczba, 3u);
  w = Uruchom(QStringList{QStringLiteral("dump-sections"), Plik("dok.plr"), Plik("s2.plr"),
                          QStringLiteral("--no-crosses"), QStringLiteral("--no-emblems")} +
              prost);
  ASSERT_EQ(w.Kod, 0);
  EXPECT_EQ(Otworz(Plik("s2.plr"))->Linie.Liczba, 4u);

  // Nothing to make: a rectangle under one sheet.
  w = Uruchom({QStringLiteral("dump-sections"), Plik("dok.plr"), Plik("s3.plr"), QStringLiteral("--rect"),
               QStringLiteral("5600000"), QStringLiteral("6500000"), QStringLiteral("5600001"),
               QStringLiteral("6504000")});
  // An empty result counts as a failure: the message is printed and no output file is created.
  EXPECT_EQ(w.Kod, 1);
  EXPECT_EQ(w.Bledy, QStringLiteral("Zrzut sekcji nie utworzył żadnego elementu."));
  EXPECT_FALSE(QFileInfo::exists(Plik("s3.plr")));
  // Over a million elements: only with --force.
  const QStringList duzy = {QStringLiteral("--rect"), QStringLiteral("5600000"), QStringLiteral("6400000"),
                            QStringLiteral("6000000"), QStringLiteral("6800000")};
  // Over this 400 km by 400 km area the run only reports how many elements it would make, and it
  // writes nothing.
  w = Uruchom(QStringList{QStringLiteral("dump-sections"), Plik("dok.plr"), Plik("s4.plr")} + duzy);
  EXPECT_EQ(w.Kod, 1);
  EXPECT_TRUE(w.Bledy.startsWith(QStringLiteral("Zrzut sekcji utworzy "))) << w.Bledy.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Plik("s4.plr")));

  // A locked active layer.
  {
    const auto zp = Otworz(Plik("dok.plr"));
    TDokument& z = *zp;
    // In this copy layer 1 is locked; the refusal below shows that it is the active layer.
    z.TWar[1].Zablokowana = 1;
    TWejWyj ww;
    ASSERT_TRUE(ww.ZapiszDokument(z, Plik("zablokowany.plr")));
  }
  w = Uruchom(QStringList{QStringLiteral("dump-sections"), Plik("zablokowany.plr"), Plik("s5.plr")} + prost);
  EXPECT_EQ(w.Kod, 1);
  EXPECT_EQ(w.Bledy, QStringLiteral("Warstwa aktywna zablokowana!"));
  EXPECT_FALSE(QFileInfo::exists(Plik("s5.plr")));
  // Without --rect the command line is incomplete: a usage error with exit 2.
  EXPECT_EQ(Uruchom({QStringLiteral("dump-sections"), Plik("dok.plr"), Plik("s6.plr")}).Kod, 2);
}

TEST_F(CliPunktySymbole, SymbolCreateAndPlace) {
  // The first call creates lib.psm from the selected elements. The second appends "Drugi", so the
  // library ends with two patterns in that order.
  test::TWynikCli w = Uruchom({QStringLiteral("symbol-create"), Plik("dok.plr"), Plik("lib.psm"),
                               QStringLiteral("--name"), QStringLiteral("Studnia"), QStringLiteral("--desc"),
                               QStringLiteral("Studnia głębinowa"), QStringLiteral("--at"),
                               QStringLiteral("5600100"), QStringLiteral("7500050")});
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  w = Uruchom({QStringLiteral("symbol-create"), Plik("dok.plr"), Plik("lib.psm"), QStringLiteral("--name"),
               QStringLiteral("Drugi"), QStringLiteral("--at"), QStringLiteral("0"), QStringLiteral("0")});
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  {
    TWejWyj ww;
    const auto dp = Otworz(Plik("dok.plr"));
    TDokument& d = *dp;
    ASSERT_TRUE(ww.CzytajBiblioteke(d.Biblioteka, Plik("lib.psm")));
    ASSERT_EQ(d.Biblioteka.size(), 2u);
    // The description is stored in CP-1250, and Z1250 converts it back for comparison.
    EXPECT_EQ(Z1250(d.Biblioteka[0].Opis), QStringLiteral("Studnia głębinowa"));
    const TElement* e = d.Biblioteka[0].Elementy;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Typ, rePunkt);  // the selected point, then the selected circle
    // The --at point is point 2's own position, so the point becomes 0. The circle keeps its 10 m
    // offset: Y = 100000.
    EXPECT_EQ(static_cast<const TPunkt*>(e)->X, 0);
    EXPECT_EQ(e->Nast->Typ, reOkrag);
    EXPECT_EQ(static_cast<const TOkrag*>(e->Nast)->Y, 100000);
  }
  // The insertion at (10, -20.5) m is X 100000, Y -205000 in document units, and each stored
  // element is shifted by it.
  w = Uruchom({QStringLiteral("symbol-place"), Plik("dok.plr"), Plik("lib.psm"), QStringLiteral("Studnia"),
               QStringLiteral("10"), QStringLiteral("-20.5"), Plik("z.plr")});
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  const auto dp = Otworz(Plik("z.plr"));
  TDokument& d = *dp;
  ASSERT_EQ(d.Symbole.Liczba, 1u);
  const auto* s = static_cast<const TSymbol*>(d.Symbole.Pierwszy);
  EXPECT_EQ(s->Nazwa, "Studnia");
  EXPECT_EQ(s->Warstwa, 1);
  EXPECT_EQ(s->Kolor, KolorJakWarstwa);
  EXPECT_EQ(s->X, 100000);
  EXPECT_EQ(s->Y, -205000);
  ASSERT_NE(s->Elementy, nullptr);
  EXPECT_EQ(static_cast<const TPunkt*>(s->Elementy)->X, 100000);
  // The circle's stored offset of 100000 is added to the insertion Y of -205000.
  EXPECT_EQ(static_cast<const TOkrag*>(s->Elementy->Nast)->Y, -205000 + 100000);

  // Each case must exit 1 with exactly this message, and none may create x.plr.
  const std::pair<QStringList, const char*> bledy[] = {
      {{QStringLiteral("symbol-place"), Plik("dok.plr"), Plik("lib.psm"), QStringLiteral("Nie ma"),
        QStringLiteral("0"), QStringLiteral("0"), Plik("x.plr")},
       "Brak symbolu!"},
      {{QStringLiteral("symbol-place"), Plik("dok.plr"), Plik("nie-ma.psm"), QStringLiteral("Studnia"),
        QStringLiteral("0"), QStringLiteral("0"), Plik("x.plr")},
       "Błąd odczytu!"},
      {{QStringLiteral("symbol-create"), Plik("pusty.plr"), Plik("lib.psm"), QStringLiteral("--name"),
        QStringLiteral("Pusty"), QStringLiteral("--at"), QStringLiteral("0"), QStringLiteral("0")},
       "Brak zaznaczonych elementów!"},
  };
  {
    // A document with nothing in it has no selection, which is why symbol-create refuses
    // pusty.plr.
    TDokument pusty;
    TWejWyj ww;
    ASSERT_TRUE(ww.ZapiszDokument(pusty, Plik("pusty.plr")));
  }
  for (const auto& [a, komunikat] : bledy) {
    w = Uruchom(a);
    EXPECT_EQ(w.Kod, 1) << komunikat;
    EXPECT_EQ(w.Bledy.toStdString(), komunikat);
  }
  EXPECT_FALSE(QFileInfo::exists(Plik("x.plr")));
  // A damaged library is not rewritten.
  ASSERT_TRUE(Zapisz(Plik("zla.psm"), QByteArray("\x05\x00\x00\x00\x01", 5)));
  w = Uruchom({QStringLiteral("symbol-create"), Plik("dok.plr"), Plik("zla.psm"), QStringLiteral("--name"),
               QStringLiteral("A"), QStringLiteral("--at"), QStringLiteral("0"), QStringLiteral("0")});
  EXPECT_EQ(w.Kod, 1);
  EXPECT_EQ(Czytaj(Plik("zla.psm")), QByteArray("\x05\x00\x00\x00\x01", 5));
  // Without --at the arguments are incomplete, giving usage exit 2.
  EXPECT_EQ(Uruchom({QStringLiteral("symbol-create"), Plik("dok.plr"), Plik("lib.psm"), QStringLiteral("--name"),
                     QStringLiteral("A")})
                .Kod,
            2);
  // A non-numeric coordinate ("x") is a usage error too, exit 2.
  EXPECT_EQ(Uruchom({QStringLiteral("symbol-place"), Plik("dok.plr"), Plik("lib.psm"), QStringLiteral("A"),
                     QStringLiteral("x"), QStringLiteral("0"), Plik("x.plr")})
                .Kod,
            2);
}

// The --help text must mention each of the five subcommands this file tests.
TEST_F(CliPunktySymbole, HelpNamesEverySubcommand) {
  const test::TWynikCli w = Uruchom({QStringLiteral("--help")});
  for (const char* n : {"import-points", "export-points", "dump-sections", "symbol-create", "symbol-place"})
    EXPECT_TRUE(w.Wyjscie.contains(QLatin1String(n))) << n;
}

}  // namespace
}  // namespace planora

// planora-cli observations, network-load and network-select, run as the user runs them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/dokument.h"
#include "model/wejwyj.h"
#include "support/osnowa_wsparcie.h"
#include "support/wsparcie.h"
#include "survey/osnowa.h"

namespace planora {
namespace {

using test::UruchomCli;

using test::RekordOsnowy;

// Czytaj returns "(brak)" for a file it cannot open, so a missing file differs from every expected
// content, including an empty one.
class CliOsnowa : public ::testing::Test {
 protected:
  QString P(const char* n) { return tmp.filePath(QString::fromLatin1(n)); }
  void Zapisz(const char* n, const QByteArray& b) {
    QFile f(P(n));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
  }
  QByteArray Czytaj(const char* n) {
    QFile f(P(n));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(brak)");
  }
  QTemporaryDir tmp;
};

// observations prints, per file, the lines whose entries equal the number, each under a bracketed
// file name with its 1-based line number.
TEST_F(CliOsnowa, ObservationsListsTheMatchingLinesPerTab) {
  ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("obj")));
  Zapisz("obj/dlugosci", "7 9 1.0\r\n12 7 2.0\r\n112 12a 3\r\n");
  // The 8-bit text of xy.sta is printed as UTF-8, as the expected "łąka" shows.
  Zapisz("obj/xy.sta", "12 100.0 200.0 \xB3\xB9ka\r\n");
  // "|" separates entries here. The header is printed as [obsbieg] in lower case, and the files
  // appear in a fixed order, not in the order they were written.
  Zapisz("obj/Obsbieg", "1\r\n5|12|6\r\n0\r\n");
  auto w = UruchomCli({"observations", P("obj"), "12"});
  EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  EXPECT_EQ(w.Wyjscie, QStringLiteral("[xy.sta]\n1: 12 100.0 200.0 łąka\n[dlugosci]\n2: 12 7 2.0\n[obsbieg]\n2: 5|12|6\n"));
  EXPECT_TRUE(w.Bledy.isEmpty());
  // No matching line gives empty output with exit 0.
  w = UruchomCli({"observations", P("obj"), "999"});
  EXPECT_EQ(w.Kod, 0);
  EXPECT_TRUE(w.Wyjscie.isEmpty());
  w = UruchomCli({"observations", P("nie-ma"), "12"});
  EXPECT_EQ(w.Kod, 1);
  EXPECT_EQ(w.Bledy, QStringLiteral("Brak obiektu Kartum\n"));
  // A missing NUMBER is a usage error.
  EXPECT_EQ(UruchomCli({"observations", P("obj")}).Kod, 2);
}

// Without --into, network-load builds a six-layer drawing. Point names join the prefix and the
// number ("Rz-105"); records made with 1 as the third argument land on layer 2, and those with 4
// on layer 5.
TEST_F(CliOsnowa, NetworkLoadIntoThePreviewLayersOrADocument) {
  Zapisz("~OsnDane", RekordOsnowy("Rz", 105, 1, 56000000000, 74000000000) + RekordOsnowy("Ab", 3, 4, 10, 20));
  auto w = UruchomCli({"network-load", P("~OsnDane"), P("out.plr")});
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  TDokument d;
  ASSERT_TRUE(OtworzDokument(d, P("out.plr")));
  ASSERT_EQ(d.TWar.size(), 6u);
  EXPECT_EQ(d.TWar[2].Nazwa, "1Klasa");
  ASSERT_NE(d.TWar[2].Pierwszy, nullptr);
  EXPECT_EQ(static_cast<const TPunkt*>(d.TWar[2].Pierwszy)->Numer, "Rz-105");
  EXPECT_EQ(static_cast<const TPunkt*>(d.TWar[5].Pierwszy)->Numer, "Ab-3");

  // Into a document: its own points on layers 2-5 go, the rest stays.
  TDokument doc;
  // The line on layer 1 stays; the one on layer 3 is removed by the load.
  doc.NowaLinia(1, 0, 0, 10, 10);
  doc.NowaLinia(3, 0, 0, 10, 10);
  ASSERT_TRUE(WejWyj().ZapiszDokument(doc, P("doc.plr")));
  // A good record followed by three stray bytes prints the message. The run still exits 0 and
  // keeps the good point.
  Zapisz("uszkodzony", RekordOsnowy("Rz", 1, 2, 0, 0) + "xyz");
  w = UruchomCli({"network-load", P("uszkodzony"), P("out2.plr"), "--into", P("doc.plr")});
  EXPECT_EQ(w.Kod, 0);
  EXPECT_EQ(w.Bledy, QStringLiteral("Błąd podczas wyświetlania osnowy!\n"));
  TDokument d2;
  ASSERT_TRUE(OtworzDokument(d2, P("out2.plr")));
  // The result keeps DOC's 17 layers.
  EXPECT_EQ(d2.TWar.size(), 17u);
  EXPECT_EQ(d2.Linie.Liczba, 1u);
  EXPECT_EQ(d2.Punkty.Liczba, 1u);
  EXPECT_EQ(d2.TWar[3].Pierwszy->Typ, rePunkt);

  // A document without the class layers 2-5 is refused rather than loaded without them.
  TDokument trzy;
  while (trzy.TWar.size() > 3) trzy.UsunWarstwe(static_cast<int>(trzy.TWar.size()) - 1);
  // Cut down to three layers, the document lacks class layers 2-5, so the load is refused and no
  // OUT is written.
  ASSERT_TRUE(WejWyj().ZapiszDokument(trzy, P("trzy.plr")));
  w = UruchomCli({"network-load", P("~OsnDane"), P("out4.plr"), "--into", P("trzy.plr")});
  EXPECT_EQ(w.Kod, 1);
  EXPECT_EQ(w.Bledy, QStringLiteral("Rysunek nie ma warstw osnowy (2-5)! Osnowa nie została wczytana.\n"));
  EXPECT_FALSE(QFile::exists(P("out4.plr")));

  // A missing input file fails with exit 1 and leaves no output.
  w = UruchomCli({"network-load", P("brak"), P("out3.plr")});
  EXPECT_EQ(w.Kod, 1);
  EXPECT_EQ(w.Bledy, QStringLiteral("Błąd podczas wyświetlania osnowy!\n"));
  EXPECT_FALSE(QFile::exists(P("out3.plr")));
}

// network-select writes one fixed-length record per selected point to OUT.
TEST_F(CliOsnowa, NetworkSelectWritesTheFencedPoints) {
  Zapisz("~OsnDane", RekordOsnowy("Rz", 105, 2, 100000, 100000) + RekordOsnowy("Rz", 106, 1, 900000, 900000));
  ASSERT_EQ(UruchomCli({"network-load", P("~OsnDane"), P("siec.plr")}).Kod, 0);
  auto w = UruchomCli({"network-select", P("siec.plr"), P("~ZaznOsn"), "--rect", "0", "0", "20", "20"});
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  // One record for Rz-105: its 12 leading bytes, then 18 zero bytes.
  EXPECT_EQ(Czytaj("~ZaznOsn"), QByteArray("\x02Rz\0\0\0\0\0\x69\0\0\0", 12) + QByteArray(18, '\0'));
  // Outside the fence: Rz-106 only.
  w = UruchomCli({"network-select", P("siec.plr"), P("zewn"), "--rect", "0", "0", "20", "20", "--mode", "2"});
  ASSERT_EQ(w.Kod, 0);
  EXPECT_EQ(Czytaj("zewn").mid(8, 4), QByteArray("\x6A\0\0\0", 4));
  // Only the active layer: none is a class layer by default.
  w = UruchomCli({"network-select", P("siec.plr"), P("akt"), "--rect", "0", "0", "100", "100", "--active-only"});
  // An empty file is written, not none, since a missing file would read as "(brak)".
  EXPECT_EQ(Czytaj("akt"), QByteArray());
  w = UruchomCli({"network-select", P("siec.plr"), P("akt"), "--rect", "0", "0", "100", "100", "--active-only",
                  "--layer", "2"});
  // With layer 2 made active, exactly one record is written.
  EXPECT_EQ(Czytaj("akt").size(), DlugoscRekorduOsnowy);

  // A point named ABC on a class layer: the message, exit 1, no file left.
  TDokument d;
  ASSERT_TRUE(OtworzDokument(d, P("siec.plr")));
  auto* p = new TPunkt;
  p->Warstwa = 3;
  p->Numer = "ABC";
  p->X = p->Y = 50000;
  UstalZakres(p);
  d.DodajElement(p);
  ASSERT_TRUE(WejWyj().ZapiszDokument(d, P("abc.plr")));
  w = UruchomCli({"network-select", P("abc.plr"), P("~ZaznOsn"), "--rect", "0", "0", "20", "20"});
  EXPECT_EQ(w.Kod, 1);
  // This message is spelled without Polish letters.
  EXPECT_EQ(w.Bledy, QStringLiteral("Blad podczas zaznaczania.\n"));
  // The failure leaves no ~ZaznOsn behind.
  EXPECT_FALSE(QFile::exists(P("~ZaznOsn")));

  // Usage errors exit 2: no --rect, a non-numeric coordinate, or --mode 4.
  EXPECT_EQ(UruchomCli({"network-select", P("siec.plr"), P("x")}).Kod, 2);
  EXPECT_EQ(UruchomCli({"network-select", P("siec.plr"), P("x"), "--rect", "0", "0", "a", "1"}).Kod, 2);
  EXPECT_EQ(UruchomCli({"network-select", P("siec.plr"), P("x"), "--rect", "0", "0", "1", "1", "--mode", "4"}).Kod, 2);
}

// Help prints the argument synopsis of each of the three subcommands on stdout.
TEST_F(CliOsnowa, HelpDescribesTheSubcommands) {
  const auto w = UruchomCli({"--help"});
  ASSERT_EQ(w.Kod, 0);
  for (const char* s : {"observations FOLDER NUMBER", "network-load OSNDANE OUT.plr [--into DOC.plr]",
                        "network-select DOC.plr OUT --rect XMIN YMIN XMAX YMAX"})
    EXPECT_TRUE(w.Wyjscie.contains(QString::fromLatin1(s))) << s;
}

}  // namespace
}  // namespace planora

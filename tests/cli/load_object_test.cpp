// planora-cli load-object, run as the user runs it.
#include <gtest/gtest.h>

#include "support/wsparcie.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "model/dokument.h"
#include "model/wejwyj.h"

namespace planora {
namespace {

// An object folder from the examples, used as known-good input for load-object.
const QString kPrzyklad = QStringLiteral(PLANORA_TEST_DIR "/../examples/Obiekty/Tarnow");

using TWynik = test::TWynikCli;
// Stdout and stderr come back as text. Unlike the dump tests, stderr keeps its trailing newline.
TWynik Uruchom(const QStringList& argumenty) { return test::UruchomCli(argumenty); }

// Counts the elements on layer w by walking the per-layer list from TWar[w].Pierwszy through
// NastNaWar. w must be an index into TWar.
std::size_t NaWarstwie(const TDokument& d, int w) {
  std::size_t n = 0;
  for (const TElement* e = d.TWar[w].Pierwszy; e; e = e->NastNaWar) ++n;
  return n;
}

// A failed ASSERT here leaves only this helper, not the calling test.
void ZapiszWiersze(const QString& sciezka, const QByteArray& tresc) {
  QFile f(sciezka);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(tresc);
}

// P builds paths inside this test's own temporary directory.
class CliLoadObject : public ::testing::Test {
 protected:
  QTemporaryDir tmp;
  QString P(const char* n) { return tmp.filePath(QString::fromLatin1(n)); }
};

// The per-layer counts and the 42 points are what this example folder yields when loaded into a
// new drawing.
TEST_F(CliLoadObject, LoadsTheExampleIntoAnEmptyDrawing) {
  const TWynik w = Uruchom({"load-object", kPrzyklad, P("out.plr")});
  EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  EXPECT_TRUE(w.Bledy.isEmpty()) << w.Bledy.toStdString();
  TDokument d;
  ASSERT_TRUE(OtworzDokument(d, P("out.plr")));
  EXPECT_EQ(NaWarstwie(d, 3), 22u);
  EXPECT_EQ(NaWarstwie(d, 4), 11u);
  EXPECT_EQ(NaWarstwie(d, 13), 4u);
  EXPECT_EQ(NaWarstwie(d, 15), 5u);
  EXPECT_EQ(d.Punkty.Liczba, 42u);
}

// Loading into DOC keeps DOC's options and its elements on layer 1, and writes the result to OUT.
TEST_F(CliLoadObject, IntoADocumentWithItsOptions) {
  TDokument doc;
  doc.Opcje.WielkoscPunktuA = 50000;
  TOkrag* wlasny = doc.NowyOkrag(1, 10, 20, 30);
  ASSERT_TRUE(wlasny);
  doc.NowyOkrag(3, 10, 20, 30);  // on a Kartum layer: the load removes it
  ASSERT_TRUE(WejWyj().ZapiszDokument(doc, P("doc.plr")));
  const TWynik w = Uruchom({"load-object", kPrzyklad, P("out.plr"), "--into", P("doc.plr")});
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  TDokument d;
  ASSERT_TRUE(OtworzDokument(d, P("out.plr")));
  EXPECT_EQ(NaWarstwie(d, 1), 1u);
  EXPECT_EQ(d.Okregi.Liczba, 1u);
  EXPECT_EQ(NaWarstwie(d, 3), 22u);
  // The cast relies on layer 3 holding only the loaded points.
  const auto* p = static_cast<const TPunkt*>(d.TWar[3].Pierwszy);
  // The loaded point's size comes from DOC's point-size option for class A.
  EXPECT_EQ(p->Wielkosc, 50000);  // fixed point, class A from DOC's options
  EXPECT_EQ(d.Opcje.WielkoscPunktuA, 50000);
  // DOC itself is not changed.
  TDokument stary;
  ASSERT_TRUE(OtworzDokument(stary, P("doc.plr")));
  EXPECT_EQ(stary.Punkty.Liczba, 0u);
}

// A bad line in each file gives one message per line on stderr. The load still exits 0 and writes
// OUT.
TEST_F(CliLoadObject, MessagesGoToStderrAndDoNotFail) {
  QDir(tmp.path()).mkdir(QStringLiteral("obj"));
  ZapiszWiersze(P("obj/xy.osn"), "1 100 100\r\n2 200\r\n");
  ZapiszWiersze(P("obj/dlugosci"), "1\r\n");
  const TWynik w = Uruchom({"load-object", P("obj"), P("out.plr")});
  EXPECT_EQ(w.Kod, 0);
  EXPECT_EQ(w.Bledy, QStringLiteral("Nieprawidłowy format pliku. Linia: 2\n"
                                    "Nieprawidłowy format pliku z planem długości. Linia: 1\n"));
  EXPECT_TRUE(QFile::exists(P("out.plr")));
}

// Usage errors exit 2: a missing OUT, --into with no value, or an unknown option. Read and write
// failures exit 1.
TEST_F(CliLoadObject, Failures) {
  ZapiszWiersze(P("zly.plr"), "not a document");
  const TWynik zly = Uruchom({"load-object", kPrzyklad, P("out.plr"), "--into", P("zly.plr")});
  EXPECT_EQ(zly.Kod, 1);
  EXPECT_EQ(zly.Bledy, QStringLiteral("Błąd podczas odczytu pliku!\n"));
  // The unreadable DOC stops the run before OUT is created.
  EXPECT_FALSE(QFile::exists(P("out.plr")));

  EXPECT_EQ(Uruchom({"load-object", kPrzyklad, P("out.plr"), "--into", P("brak.plr")}).Kod, 1);
  const TWynik zapis = Uruchom({"load-object", kPrzyklad, P("brak/out.plr")});
  EXPECT_EQ(zapis.Kod, 1);
  EXPECT_EQ(zapis.Bledy, QStringLiteral("Błąd zapisu do pliku!\n"));

  EXPECT_EQ(Uruchom({"load-object", kPrzyklad}).Kod, 2);
  EXPECT_EQ(Uruchom({"load-object", kPrzyklad, P("out.plr"), "--into"}).Kod, 2);
  EXPECT_EQ(Uruchom({"load-object", kPrzyklad, P("out.plr"), "--fit"}).Kod, 2);
}

// Nothing can be loaded: the message, exit 1, and an existing OUT left as it was.
TEST_F(CliLoadObject, NothingLoadedWritesNothing) {
  // A plain file in place of a folder gets the same message as a missing folder.
  ZapiszWiersze(P("plik"), "1 100 100\r\n");
  TDokument bez;
  // Two layers and no object layers: loading into this document is refused.
  bez.TWar.resize(2);
  bez.TWarKolejnosc = {0, 1};
  ASSERT_TRUE(WejWyj().ZapiszDokument(bez, P("bez.plr")));
  const QString brak = QStringLiteral("Brak obiektu Kartum\n");
  const struct {
    QStringList Argumenty;
    QString Bledy;
  } tabela[] = {
      {{"load-object", P("nie-ma"), P("out.plr")}, brak},
      {{"load-object", P("plik"), P("out.plr")}, brak},
      {{"load-object", kPrzyklad, P("out.plr"), "--into", P("bez.plr")},
       QStringLiteral("Rysunek nie ma warstw Kartum! Obiekt nie został wczytany.\n")},
  };
  // OUT is filled with "stary" before each run, so unchanged content proves nothing was written.
  for (const auto& t : tabela) {
    ZapiszWiersze(P("out.plr"), "stary");
    const TWynik w = Uruchom(t.Argumenty);
    EXPECT_EQ(w.Kod, 1) << t.Argumenty.join(' ').toStdString();
    EXPECT_EQ(w.Bledy, t.Bledy);
    QFile f(P("out.plr"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "stary");
  }
}

}  // namespace
}  // namespace planora

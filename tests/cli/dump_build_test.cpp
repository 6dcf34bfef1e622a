// planora-cli dump and build: round trips through JSON, messages and exit codes.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "model/pliki_wsparcie.h"
#include "model/wejwyj.h"

namespace planora {
namespace {

// Outcome of one planora-cli run. Kod stays -1 when the process did not exit normally, so a crash
// never passes for exit code 0, 1 or 2. Bledy is stderr decoded as UTF-8 and trimmed, so expected
// messages are written without a trailing newline.
struct TWynik {
  int Kod = -1;
  QByteArray Wyjscie;
  QString Bledy;
};

// Each test gets a fresh temporary directory kat_. It holds the input files and outputs, and it
// also serves as the child's runtime directory.
class DumpBuild : public ::testing::Test {
 protected:
  // Without a valid directory every path built with filePath would point nowhere, so the test
  // stops here.
  void SetUp() override { ASSERT_TRUE(kat_.isValid()); }

  // Starts planora-cli from the build tree and waits up to 60 s for it to finish. The offscreen
  // platform lets it run without a display. On a timeout a failure is recorded, but the output
  // gathered so far is still returned.
  TWynik Uruchom(const QStringList& argumenty) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), kat_.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PLANORA_BIN_DIR "/planora-cli"), argumenty);
    EXPECT_TRUE(p.waitForFinished(60000));
    TWynik w;
    // exitCode is only meaningful after a normal exit; a crash maps to -1.
    w.Kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    w.Wyjscie = p.readAllStandardOutput();
    w.Bledy = QString::fromUtf8(p.readAllStandardError()).trimmed();
    return w;
  }
  // Writes the bytes under the given name in kat_ and returns the full path. WriteOnly truncates,
  // so reusing a name replaces the earlier content. An open failure is recorded, but the path is
  // still returned.
  QString Plik(const QString& nazwa, const QByteArray& tresc) {
    const QString s = kat_.filePath(nazwa);
    QFile f(s);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tresc);
    return s;
  }
  // Returns the whole file. If the file cannot be opened, a failure is recorded and an empty array
  // comes back.
  QByteArray Czytaj(const QString& sciezka) {
    QFile f(sciezka);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  // Writes a document through the model, as the editor's "Zapisz" does.
  QString Dokument(const QString& nazwa, TDokument& d) {
    // The file holds exactly what TWejWyj::DokumentDoBajtow produces, which is the reference for
    // the byte comparisons below.
    TWejWyj ww;
    return Plik(nazwa, ww.DokumentDoBajtow(d));
  }

  // Removed together with the fixture, so no file outlives its test.
  QTemporaryDir kat_;
};

// Model-written file → dump → JSON → build must give the same bytes, and dumping the rebuilt file
// must give the same text.
TEST_F(DumpBuild, DumpPlikuProgramuIBuildOdtwarzajaTeSameBajty) {
  TDokument d;
  test::WypelnijRysunek(d);
  // An end angle of 1/3 needs all 16 significant digits in the JSON (0.3333333333333333) for the
  // double to read back unchanged.
  d.DodajElement(test::Luk(1, 10, 20, 3000, 0.1, 1.0 / 3));
  d.DodajElement(test::Symbol(2, 0, 0, "L", {test::Luk(2, 0, 0, 5, 6.2831, 0)}));
  d.DodajElement(test::Punkt(1, 1, 1, "\x81\x83\x88\x90\x98"));  // bytes Windows-1250 leaves undefined
  // The backslashes and the non-ASCII letter check JSON escaping and UTF-8 output; the expected
  // text is checked further down.
  d.PlikiOdniesienia.push_back({1, QStringLiteral("C:\\mapy\\tło.plr")});
  const QString plr = Dokument("a.plr", d);

  const TWynik dump = Uruchom({"dump", plr});
  ASSERT_EQ(dump.Kod, 0) << dump.Bledy.toStdString();
  // 9007199254740993 is 2^53+1, which a double cannot hold exactly, so this shows integers are
  // written without passing through floating point.
  EXPECT_TRUE(dump.Wyjscie.contains("\"Y\": 9007199254740993,"));
  EXPECT_TRUE(dump.Wyjscie.contains("\"KatKoncowy\": 0.3333333333333333,"));
  EXPECT_TRUE(dump.Wyjscie.contains("\"Nazwa\": \"Granice ąć\""));
  EXPECT_TRUE(dump.Wyjscie.contains("\"Wersja\": 2,"));
  EXPECT_TRUE(dump.Wyjscie.contains("\"SiatkaDX\": 123456789012345,"));
  // The four bytes are read little-endian: 0x04030201 = 67305985.
  EXPECT_TRUE(dump.Wyjscie.contains("\"Rezerwa2\": 67305985,"));  // bytes 1 2 3 4
  // Array items go on their own lines with four-space indentation, and each backslash is doubled
  // as JSON requires.
  EXPECT_TRUE(dump.Wyjscie.contains("\"PlikiOdniesienia\": [\n    \"C:\\\\mapy\\\\tło.plr\"\n  ]"));

  // The dump output is passed to build unchanged.
  const QString json = Plik("a.json", dump.Wyjscie);
  const QString wynik = kat_.filePath("b.plr");
  const TWynik build = Uruchom({"build", json, wynik});
  ASSERT_EQ(build.Kod, 0) << build.Bledy.toStdString();
  EXPECT_EQ(Czytaj(wynik), Czytaj(plr));
  const TWynik dump2 = Uruchom({"dump", wynik});
  // The dump is deterministic: the rebuilt file dumps to identical text.
  EXPECT_EQ(dump2.Wyjscie, dump.Wyjscie);
}

// Hand-written JSON → build → dump → build again must give identical files. The input leaves most
// fields out, so defaults must survive too.
TEST_F(DumpBuild, BuildZJsonIDumpBuildOdtwarzaTeSameBajty) {
  // It covers a layer order that is a permutation, the int64 extremes, a negative Grubosc, and a
  // symbol with no children.
  const QString json = Plik("w.json", R"({
    "TWar": [{"Nazwa": "Odniesienie", "Widoczna": 1}, {"Nazwa": "Domyślna"}, {"Nazwa": "Działki", "Kolor": 255}],
    "TWarKolejnosc": [0, 2, 1],
    "Opcje": {"Uklad": 9, "Rezerwa1": 65535},
    "Elementy": [
      {"Typ": 6, "Warstwa": 2, "Numer": "12", "Czcionka": "Arial", "X": -9223372036854775, "Y": 1},
      {"Typ": 4, "Warstwa": 1, "Wierzcholki": [[0, 0], [0, 10], [10, 10], [10, 0]], "Grubosc": -1},
      {"Typ": 9, "Warstwa": 1, "R": 5, "R2": -9223372036854775808, "Rezerwa": 9223372036854775807},
      {"Typ": 13, "Warstwa": 2, "Nazwa": "pusty"}
    ]})");
  const QString a = kat_.filePath("a.plr"), b = kat_.filePath("b.plr");
  ASSERT_EQ(Uruchom({"build", json, a}).Kod, 0);
  const TWynik dump = Uruchom({"dump", a});
  ASSERT_EQ(dump.Kod, 0);
  // The int64 minimum and maximum come back exactly, on one line and in this member order.
  EXPECT_TRUE(dump.Wyjscie.contains("\"R2\": -9223372036854775808, \"Rezerwa\": 9223372036854775807"));
  // The JSON gives no version; for this content the dump reports 1.
  EXPECT_TRUE(dump.Wyjscie.contains("\"Wersja\": 1,"));
  ASSERT_EQ(Uruchom({"build", Plik("d.json", dump.Wyjscie), b}).Kod, 0);
  EXPECT_EQ(Czytaj(a), Czytaj(b));
}

// A document that lists a reference file is dumped without merging that file's elements.
TEST_F(DumpBuild, DumpNieCzytaPlikowOdniesienia) {
  TDokument ref;
  ref.DodajElement(test::Okrag(1, 0, 0, 5));
  const QString sciezkaRef = Dokument("ref.plr", ref);
  TDokument d;
  // The referenced file really exists and holds a circle, so the empty Elementy below shows it was
  // not read, not that reading it failed.
  d.PlikiOdniesienia.push_back({1, sciezkaRef});
  const TWynik w = Uruchom({"dump", Dokument("d.plr", d)});
  ASSERT_EQ(w.Kod, 0);
  EXPECT_TRUE(w.Wyjscie.contains("\"Elementy\": [],"));
}

TEST_F(DumpBuild, BledyMajaKomunikatyIKodyWyjscia) {
  TDokument d;
  TWejWyj ww;
  QByteArray dobry = ww.DokumentDoBajtow(d);
  QByteArray nowszy = dobry;
  // Byte 8 is raised to 3, which the reader takes as a file from a newer program.
  nowszy[8] = 3;
  QByteArray zamieniony = dobry;
  // The first eight bytes are overwritten, so the file is no longer recognised and the reader
  // gives its generic read error. A missing file or a truncated one gives the other message, "Błąd
  // odczytu pliku!".
  zamieniony.replace(0, 8, QByteArray::fromHex("B6B92D025BEE4487"));
  // "{}" is a complete valid input, used where only the arguments are under test.
  const QString json = Plik("ok.json", "{}");
  // Exit 2 marks wrong argument counts, and exit 1 marks input or output failures. An empty
  // Komunikat leaves the text unchecked.
  struct {
    QStringList Argumenty;
    int Kod;
    QString Komunikat;  // empty: only the exit code is checked
  } przypadki[] = {
      {{"dump", kat_.filePath("brak.plr")}, 1, "Błąd odczytu pliku!"},
      {{"dump", Plik("z.plr", zamieniony)}, 1, "Błąd podczas odczytu pliku!"},
      {{"dump", Plik("n.plr", nowszy)}, 1, "Plik stworzony w nowszej wersji programu. Wykonaj aktualizację!"},
      {{"dump", Plik("u.plr", dobry.left(dobry.size() - 1))}, 1, "Błąd odczytu pliku!"},
      {{"dump"}, 2, ""},
      {{"build", json}, 2, ""},
      {{"build", kat_.filePath("brak.json"), kat_.filePath("x.plr")}, 1, "Błąd odczytu pliku!"},
      {{"build", json, kat_.filePath("brak/x.plr")}, 1, "Błąd zapisu do pliku!"},
      {{"build", Plik("zly.json", "{\"Elementy\": [}"), kat_.filePath("x.plr")}, 1, ""},
      {{"build", Plik("w.json", R"({"Elementy": [{"Typ": 7, "Warstwa": 17}]})"), kat_.filePath("x.plr")}, 1, ""},
      {{"build", Plik("t.json", R"({"Elementy": [{"Typ": 7, "Warstwa": 1, "Tekst": "Ω"}]})"), kat_.filePath("x.plr")},
       1, ""},
      {{"build", Plik("k.json", R"({"Elementy": [{"Typ": 11, "Warstwa": 1}]})"), kat_.filePath("x.plr")}, 1, ""},
      {{"build", Plik("l.json", R"({"Elementy": [{"Typ": 1, "Warstwa": 1}]})"), kat_.filePath("x.plr")}, 1, ""},
      {{"build", Plik("c.json", R"({"Elementy": [{"Typ": 8, "Warstwa": 1, "Kolor": 1.5}]})"), kat_.filePath("x.plr")},
       1, ""},
      {{"build", Plik("r.json", R"({"TWarKolejnosc": [0, 1]})"), kat_.filePath("x.plr")}, 1, ""},
  };
  // A message is compared exactly only when one is given.
  for (const auto& p : przypadki) {
    const TWynik w = Uruchom(p.Argumenty);
    EXPECT_EQ(w.Kod, p.Kod) << p.Argumenty.join(' ').toStdString() << ": " << w.Bledy.toStdString();
    if (!p.Komunikat.isEmpty()) {
      EXPECT_EQ(w.Bledy, p.Komunikat) << p.Argumenty.join(' ').toStdString();
    }
    // Even unchecked failures must print something, so no exit 1 is silent.
    if (p.Kod == 1 && p.Komunikat.isEmpty()) {
      EXPECT_FALSE(w.Bledy.isEmpty());
    }
  }
  // A failed build leaves no output behind.
  EXPECT_FALSE(QFile::exists(kat_.filePath("x.plr")));
}

// "[1]" is valid JSON but not an object, so the build fails after parsing. The existing target
// must keep its old bytes.
TEST_F(DumpBuild, NieudanyBuildZostawiaPoprzedniPlik) {
  const QString cel = Plik("cel.plr", "stara zawartosc");
  EXPECT_EQ(Uruchom({"build", Plik("zly.json", "[1]"), cel}).Kod, 1);
  EXPECT_EQ(Czytaj(cel), QByteArray("stara zawartosc"));
}

TEST_F(DumpBuild, ElementNaWarstwieSpozaTabeliJestOdrzucany) {
  // The record is freed once the layer is found missing; the message names it.
  const QString json = Plik("w99.json", R"({"TWar": [{}, {}, {}, {}], "Elementy": [
    {"Typ": 4, "Warstwa": 3, "Wierzcholki": [[0, 0], [5, 5]]},
    {"Typ": 13, "Warstwa": 99, "Elementy": [{"Typ": 6, "Warstwa": 1, "Numer": "1"}]}]})");
  // Element 0 is on layer 3 of a four-layer table and is accepted. Element 1 is on layer 99 and is
  // rejected, even though it carries a child.
  const QString wynik = kat_.filePath("w99.plr");
  const TWynik w = Uruchom({"build", json, wynik});
  EXPECT_EQ(w.Kod, 1);
  // The message is the input path, then the JSON path of the member, then the problem.
  EXPECT_EQ(w.Bledy, json + ": Elementy[1].Warstwa: there is no layer 99");
  EXPECT_FALSE(QFile::exists(wynik));
}

// Help goes to stdout with exit 0 and lists the arguments of both commands.
TEST_F(DumpBuild, PomocOpisujeObaPolecenia) {
  const TWynik w = Uruchom({"--help"});
  EXPECT_EQ(w.Kod, 0);
  EXPECT_TRUE(w.Wyjscie.contains("dump FILE.plr"));
  EXPECT_TRUE(w.Wyjscie.contains("build FILE.json OUT.plr"));
}

}  // namespace
}  // namespace planora

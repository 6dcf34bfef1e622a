// Inputs that are not regular files (a pipe nobody writes to, a device that
// never ends, a folder) are refused by every reader with its own message,
// never read for ever; nothing is written then.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "exchange/pomoc.h"
#include "model/dokument.h"
#include "model/wejwyj.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

TEST(CliWejscia, TylkoZwyklePlikiSaCzytane) {
  QTemporaryDir kat;
  ASSERT_TRUE(kat.isValid());
  auto p = [&kat](const char* n) { return kat.filePath(QString::fromLatin1(n)); };
  TDokument d;
  // A one-circle document gives renumber and the symbol commands a valid first input, so only the
  // FIFO or /dev/zero argument can make them fail.
  d.NowyOkrag(1, 0, 0, 10000);
  ASSERT_TRUE(WejWyj().ZapiszDokument(d, p("d.plr")));
  // mkfifo must succeed. With no writer, opening this FIFO for reading would block, which the
  // readers must avoid.
  ASSERT_EQ(mkfifo(QFile::encodeName(p("fifo")).constData(), 0600), 0);
  const QString wynik = p("wynik.plr");
  const struct {
    QStringList Argumenty;
    const char* Komunikat;
  } przypadki[] = {
      {{"dump", p("fifo")}, "Błąd odczytu pliku!"},
      {{"render", "/dev/zero", wynik}, "Błąd odczytu pliku!"},
      {{"import-points", p("fifo"), wynik}, "Nie można otworzyć pliku!"},
      {{"import-points", "/dev/zero", wynik}, "Nie można otworzyć pliku!"},
      {{"import-points", kat.path(), wynik}, "Nie można otworzyć pliku!"},
      {{"network-load", p("fifo"), wynik}, "Błąd podczas wyświetlania osnowy!"},
      {{"network-load", "/dev/zero", wynik}, "Błąd podczas wyświetlania osnowy!"},
      {{"renumber", p("d.plr"), p("fifo"), wynik}, "Nie można otworzyć pliku!"},
      {{"import-ewmapa", p("fifo"), wynik, "--scale", "500"}, "Plik zawiera błędy!. Nie został zaimportowany w całości!"},
      {{"symbol-place", p("d.plr"), p("fifo"), "S", "1", "1", wynik}, "Błąd odczytu!"},
      {{"symbol-place", p("d.plr"), "/dev/zero", "S", "1", "1", wynik}, "Błąd odczytu!"},
      {{"symbol-create", p("d.plr"), p("fifo"), "--name", "A", "--at", "0", "0"}, "Błąd odczytu!"},
      {{"observations", p("fifo"), "1"}, "Brak obiektu Kartum"},
      {{"load-object", p("fifo"), wynik}, "Brak obiektu Kartum"},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.Argumenty.join(' ').toStdString());
    const test::TWynikCli w = test::UruchomCli(c.Argumenty, 30000);
    EXPECT_EQ(w.Kod, 1);
    // stderr is compared after trimming, so only the message text matters, not its line ending.
    EXPECT_EQ(w.Bledy.trimmed(), QString::fromUtf8(c.Komunikat));
    // All cases share one output path, so a case that wrote anything would also fail this check in
    // every later case.
    EXPECT_FALSE(QFile::exists(wynik));
  }
  // The files of an object folder that are not regular files are skipped as missing ones.
  ASSERT_TRUE(QDir(kat.path()).mkdir(QStringLiteral("obiekt")));
  ASSERT_EQ(mkfifo(QFile::encodeName(p("obiekt/xy.osn")).constData(), 0600), 0);
  // QFile::link makes a symbolic link, so katy resolves to /dev/zero. With xy.osn a FIFO, xy.sta
  // is the only regular file in the folder.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), p("obiekt/katy")));
  ASSERT_TRUE(test::Zapisz(p("obiekt/xy.sta"), "12 1 2\r\n"));
  const test::TWynikCli o = test::UruchomCli({"observations", p("obiekt"), "12"}, 30000);
  EXPECT_EQ(o.Kod, 0) << o.Bledy.toStdString();
  // Only xy.sta is listed, so the FIFO and the link were skipped without blocking or failing the
  // command.
  EXPECT_EQ(o.Wyjscie, QStringLiteral("[xy.sta]\n1: 12 1 2\n"));
  const test::TWynikCli l = test::UruchomCli({"load-object", p("obiekt"), wynik}, 30000);
  EXPECT_EQ(l.Kod, 0) << l.Bledy.toStdString();
  TDokument z;
  ASSERT_EQ(TWejWyj().CzytajDokument(z, wynik, false), TWynikOdczytu::Ok);
  // load-object goes on past the skipped files and yields a document with exactly one point.
  EXPECT_EQ(z.Punkty.Liczba, 1u);
}

}  // namespace
}  // namespace planora

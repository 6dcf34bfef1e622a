// Standard output that cannot be written in full fails every subcommand that
// prints, instead of passing a truncated output for a complete one.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "exchange/pomoc.h"
#include "model/dokument.h"
#include "model/pliki_wsparcie.h"
#include "model/wejwyj.h"
#include "raster/obrazy.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

// Runs the built planora-cli with standard output redirected to the given file and returns its
// exit code and standard error. Kod is set only when the process ends normally within 120 seconds,
// so a crash or a hang leaves it as TWynikCli initialises it.
test::TWynikCli UruchomZWyjsciem(const QStringList& argumenty, const QString& wyjscie) {
  QProcess p;
  p.setStandardOutputFile(wyjscie);
  p.start(QStringLiteral(PLANORA_BIN_DIR "/planora-cli"), argumenty);
  test::TWynikCli w;
  if (p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit) w.Kod = p.exitCode();
  w.Bledy = QString::fromUtf8(p.readAllStandardError());
  return w;
}

// Writes every input the subcommands below need into the temporary directory (a document, a point
// list, a renumbering dictionary, an observation directory and a TIFF) so that each command gets
// far enough to print.
TEST(CliWyjscie, FullDiskIsAWriteFailure) {
  QTemporaryDir tmp;
  auto p = [&tmp](const char* n) { return tmp.filePath(QString::fromLatin1(n)); };
  TDokument d;
  d.NowyOkrag(1, 0, 0, 10000);
  d.DodajElement(test::Punkt(1, 50000, 50000, "12-34"));
  ASSERT_TRUE(WejWyj().ZapiszDokument(d, p("d.plr")));
  ASSERT_TRUE(test::Zapisz(p("lista.txt"), "7 1 2\r\n"));
  ASSERT_TRUE(test::Zapisz(p("slownik"), "12-34 99\r\n"));
  ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("obiekt")));
  ASSERT_TRUE(test::Zapisz(p("obiekt/xy.osn"), "12 1 2\r\n"));
  ASSERT_TRUE(test::ZapiszTiff(p("geo.tif"), test::TTiffTestowy{}));
  // Every subcommand that prints on success.
  const QStringList polecenia[] = {
      {"dump", p("d.plr")},
      {"emblem", "1", "500", "5280000.5", "4352000.5"},
      {"convert", "7", "8", "5785000", "6530000"},
      {"info", p("d.plr"), "5", "5"},
      {"select", p("d.plr"), p("wynik.plr")},
      {"modify", p("d.plr"), p("wynik.plr"), "--kolor", "0xFF0000"},
      {"import-points", p("lista.txt"), p("wynik.plr")},
      {"renumber", p("d.plr"), p("slownik"), p("wynik.plr")},
      {"observations", p("obiekt"), "12"},
      {"raster-info", p("geo.tif"), "--tiff"},
      {"--help"},
      {"dump", "--help"},
  };
  for (const QStringList& a : polecenia) {
    // /dev/full opens but fails every write, so each printing subcommand must end with code 1 and
    // exactly this one message on standard error.
    const test::TWynikCli pelny = UruchomZWyjsciem(a, QStringLiteral("/dev/full"));
    EXPECT_EQ(pelny.Kod, 1) << a.join(' ').toStdString();
    EXPECT_EQ(pelny.Bledy, QStringLiteral("Błąd zapisu do pliku!\n")) << a.join(' ').toStdString();
    // The same arguments with a regular output file must succeed. This shows the failure above
    // comes from the output alone and not from the inputs. wynik.plr and wyjscie are overwritten
    // on each pass.
    const test::TWynikCli dobry = UruchomZWyjsciem(a, tmp.filePath(QStringLiteral("wyjscie")));
    EXPECT_EQ(dobry.Kod, 0) << a.join(' ').toStdString() << dobry.Bledy.toStdString();
  }
}

}  // namespace
}  // namespace planora

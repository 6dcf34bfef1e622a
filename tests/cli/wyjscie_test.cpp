// Standard output that cannot be written in full fails every subcommand that
// prints, instead of passing a truncated output for a complete one.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "model/dokument.h"
#include "model/wejwyj.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

test::TWynikCli UruchomZWyjsciem(const QStringList& argumenty, const QString& wyjscie) {
  QProcess p;
  p.setStandardOutputFile(wyjscie);
  p.start(QStringLiteral(PLANORA_BIN_DIR "/planora-cli"), argumenty);
  test::TWynikCli w;
  if (p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit) w.Kod = p.exitCode();
  w.Bledy = QString::fromUtf8(p.readAllStandardError());
  return w;
}

TEST(CliWyjscie, FullDiskIsAWriteFailure) {
  QTemporaryDir tmp;
  TDokument d;
  d.NowyOkrag(1, 0, 0, 10000);
  ASSERT_TRUE(WejWyj().ZapiszDokument(d, tmp.filePath(QStringLiteral("d.plr"))));
  const QStringList polecenia[] = {
      {QStringLiteral("dump"), tmp.filePath(QStringLiteral("d.plr"))},
      {QStringLiteral("emblem"), QStringLiteral("1"), QStringLiteral("500"), QStringLiteral("5280000.5"),
       QStringLiteral("4352000.5")},
      {QStringLiteral("convert"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("5785000"),
       QStringLiteral("6530000")},
      {QStringLiteral("--help")},
      {QStringLiteral("dump"), QStringLiteral("--help")},
  };
  for (const QStringList& a : polecenia) {
    const test::TWynikCli pelny = UruchomZWyjsciem(a, QStringLiteral("/dev/full"));
    EXPECT_EQ(pelny.Kod, 1) << a.join(' ').toStdString();
    EXPECT_EQ(pelny.Bledy, QStringLiteral("Błąd zapisu do pliku!\n")) << a.join(' ').toStdString();
    const test::TWynikCli dobry = UruchomZWyjsciem(a, tmp.filePath(QStringLiteral("wyjscie")));
    EXPECT_EQ(dobry.Kod, 0) << a.join(' ').toStdString() << dobry.Bledy.toStdString();
  }
}

}  // namespace
}  // namespace planora

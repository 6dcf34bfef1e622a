// Documents whose reference list names devices, pipes or the document itself:
// every subcommand that attaches them finishes.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "model/dokument.h"
#include "model/wejwyj.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

// The document lists /dev/zero, a pipe nobody writes to and 2000 entries naming the file itself;
// render must still exit 0 with empty stderr and produce the PNG.
TEST(CliOdniesienia, DevicesPipesAndSelfReferencesAreHandled) {
  QTemporaryDir tmp;
  const QString fifo = tmp.filePath(QStringLiteral("fifo"));
  // Opening this pipe for reading blocks until a writer appears, and none ever does, so any open
  // of it would stall the run.
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  const QString sciezka = tmp.filePath(QStringLiteral("d.plr"));
  TDokument d;
  d.NowyOkrag(1, 0, 0, 10000);
  d.PlikiOdniesienia.push_back({1, QStringLiteral("/dev/zero")});
  d.PlikiOdniesienia.push_back({2, fifo});
  for (std::uint32_t i = 0; i < 2000; ++i) d.PlikiOdniesienia.push_back({3 + i, sciezka});
  ASSERT_TRUE(WejWyj().ZapiszDokument(d, sciezka));
  const QString png = tmp.filePath(QStringLiteral("d.png"));
  const test::TWynikCli w = test::UruchomCli({QStringLiteral("render"), sciezka, png});
  EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  EXPECT_TRUE(w.Bledy.isEmpty()) << w.Bledy.toStdString();
  EXPECT_TRUE(QFile::exists(png));
}

}  // namespace
}  // namespace planora

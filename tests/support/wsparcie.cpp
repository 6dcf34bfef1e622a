#include "support/wsparcie.h"

#include <QProcess>

namespace planora::test {

QString Dane(const QString& wzgledna) { return QStringLiteral(PLANORA_TEST_DIR "/") + wzgledna; }

TWynikCli UruchomCli(const QStringList& argumenty, int limitMs) {
  QProcess p;
  p.start(QStringLiteral(PLANORA_BIN_DIR "/planora-cli"), argumenty);
  TWynikCli w;
  const bool skonczyl = p.waitForFinished(limitMs);
  if (skonczyl && p.exitStatus() == QProcess::NormalExit) w.Kod = p.exitCode();
  w.Wyjscie = QString::fromUtf8(p.readAllStandardOutput());
  w.Bledy = QString::fromUtf8(p.readAllStandardError());
  return w;
}

}  // namespace planora::test

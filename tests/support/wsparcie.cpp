/*
 * Runs the built planora-cli as a child process with a time limit and collects its exit code,
 * stdout and stderr. One variant also caps the child's address space before it starts.
 */
#include "support/wsparcie.h"

#include <QProcess>
#include <sys/resource.h>

namespace planora::test {

QString Dane(const QString& wzgledna) { return QStringLiteral(PLANORA_TEST_DIR "/") + wzgledna; }

namespace {

TWynikCli Uruchom(QProcess& p, const QStringList& argumenty, int limitMs) {
  p.start(QStringLiteral(PLANORA_BIN_DIR "/planora-cli"), argumenty);
  TWynikCli w;
  const bool skonczyl = p.waitForFinished(limitMs);
  // Kod stays -1 on a timeout or an abnormal end; the output read so far is still returned.
  if (skonczyl && p.exitStatus() == QProcess::NormalExit) w.Kod = p.exitCode();
  w.Wyjscie = QString::fromUtf8(p.readAllStandardOutput());
  w.Bledy = QString::fromUtf8(p.readAllStandardError());
  return w;
}

}  // namespace

TWynikCli UruchomCli(const QStringList& argumenty, int limitMs) {
  QProcess p;
  return Uruchom(p, argumenty, limitMs);
}

TWynikCli UruchomCliZPamiecia(const QStringList& argumenty, std::uint64_t pamiec) {
  QProcess p;
  // The modifier runs in the child before the program starts, so both the soft and hard RLIMIT_AS
  // limits apply to the child only.
  p.setChildProcessModifier([pamiec] {
    const rlimit r{static_cast<rlim_t>(pamiec), static_cast<rlim_t>(pamiec)};
    setrlimit(RLIMIT_AS, &r);
  });
  return Uruchom(p, argumenty, 120000);
}

}  // namespace planora::test

// planora-cli: the core for batch work and for tests.
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

#include "cli/polecenia.h"

namespace {

// The tool's stderr carries only its own messages: Qt's diagnostics
// (for example about XDG_RUNTIME_DIR) are dropped unless they are fatal.
void TylkoKrytyczne(QtMsgType typ, const QMessageLogContext&, const QString& tekst) {
  if (typ == QtCriticalMsg || typ == QtFatalMsg) std::fprintf(stderr, "%s\n", tekst.toUtf8().constData());
}

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(TylkoKrytyczne);
  // Text measurement needs Qt's font machinery but no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return planora::cli::Uruchom(app.arguments());
}

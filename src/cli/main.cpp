// planora-cli: the core for batch work and for tests.
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

#include "cli/polecenia.h"

int main(int argc, char** argv) {
  // Text measurement needs Qt's font machinery but no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return planora::cli::Uruchom(app.arguments());
}

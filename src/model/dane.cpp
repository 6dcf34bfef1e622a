/*
 * Resolves a shipped data file by trying candidate folders in order and returning the first path
 * that exists.
 */
#include "model/dane.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace planora {
namespace {

QStringList KatalogiDanych() {
  QStringList k;
  // Without an application object there is no executable folder, so only the compiled-in folder is
  // tried.
  if (QCoreApplication::instance()) {
    const QString exe = QCoreApplication::applicationDirPath();
    k << exe + QStringLiteral("/data") << exe + QStringLiteral("/../share/planora/data")
      << exe + QStringLiteral("/../share/planora");
  }
#ifdef PLANORA_DATA_DIR
  k << QStringLiteral(PLANORA_DATA_DIR);
#endif
  return k;
}

}  // namespace

QString PlikDanych(const QString& wzgledna) {
  const QStringList katalogi = KatalogiDanych();
  for (const QString& k : katalogi) {
    const QString p = QDir::cleanPath(k + QLatin1Char('/') + wzgledna);
    if (QFileInfo::exists(p)) return p;
  }
  // With no candidates at all, the relative path itself is returned.
  return katalogi.isEmpty() ? wzgledna : QDir::cleanPath(katalogi.first() + QLatin1Char('/') + wzgledna);
}

}  // namespace planora

#include "app/osnowa_start.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

namespace planora {

TZnacznikOsnowy::TZnacznikOsnowy() = default;
TZnacznikOsnowy::~TZnacznikOsnowy() { Zwolnij(); }

bool TZnacznikOsnowy::Zajmij(const QString& folder) {
  if (zajety_) return true;
  const QDir dir(folder);
  blokada_ = std::make_unique<QLockFile>(dir.filePath(QStringLiteral("~Jest.lock")));
  // A lock whose owner process is gone is stale; age alone never is.
  blokada_->setStaleLockTime(0);
  if (!blokada_->tryLock(0)) {
    blokada_.reset();
    return false;
  }
  znacznik_ = dir.filePath(QStringLiteral("~Jest"));
  QFile f(znacznik_);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.close();
  zajety_ = true;
  return true;
}

void TZnacznikOsnowy::Zwolnij() {
  if (!zajety_) return;
  QFile::remove(znacznik_);
  if (blokada_) blokada_->unlock();
  blokada_.reset();
  zajety_ = false;
}

}  // namespace planora

// Test helpers: a channel that records the messages shown.
#pragma once
#include <QString>
#include <QStringList>

#include "model/komunikaty.h"

namespace planora::test {

class Komunikaty : public KanalKomunikatow {
 public:
  Komunikaty() : zakres_(this) {}
  void Pokaz(const QString& tekst) override { lista.append(tekst); }
  QStringList lista;

 private:
  ZakresKanalu zakres_;
};

// Path of a test data file under tests/.
QString Dane(const QString& wzgledna);

}  // namespace planora::test

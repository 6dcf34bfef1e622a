// Test helpers: a channel that records the messages shown.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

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

// What a run of build/bin/planora-cli gave: exit code (-1 when it did not
// end normally), stdout and stderr as they came.
struct TWynikCli {
  int Kod = -1;
  QString Wyjscie, Bledy;
};
TWynikCli UruchomCli(const QStringList& argumenty, int limitMs = 120000);
// The same with the address space of the run limited to `pamiec` bytes
// (setrlimit RLIMIT_AS in the child), as "ulimit -v" does.
TWynikCli UruchomCliZPamiecia(const QStringList& argumenty, std::uint64_t pamiec);

}  // namespace planora::test

// The "--scale N" option of the EWMAPA subcommands.
#pragma once
#include <QStringList>
#include <cstdint>
#include <optional>

namespace planora::cli {

// Takes "--scale N" (and, when wanted, "--into DOC") out of the arguments;
// the rest are the positional ones. The text is a usage error or empty.
struct TOpcjeEwmapy {
  std::int32_t Skala = 0;
  QString Do;  // --into
  QStringList Pozycyjne;
  QString Blad;
};
TOpcjeEwmapy CzytajOpcjeEwmapy(const QStringList& a, bool zDo);

}  // namespace planora::cli

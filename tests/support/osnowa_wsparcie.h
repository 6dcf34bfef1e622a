// Helpers of the control-network tests: "~OsnDane" records, and the user's
// settings (the network database's key among them) in a folder of their own.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include <QByteArray>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "survey/osnowa.h"

namespace planora::test {

// One 30-byte record; dlugosc overrides the length byte of the prefix.
inline QByteArray RekordOsnowy(const std::string& prefiks, std::int32_t numer, std::int16_t klasa, std::int64_t x,
                               std::int64_t y, int dlugosc = -1) {
  char r[DlugoscRekorduOsnowy] = {};
  r[0] = static_cast<char>(dlugosc >= 0 ? dlugosc : static_cast<int>(prefiks.size()));
  std::memcpy(r + 1, prefiks.data(), std::min<std::size_t>(prefiks.size(), 7));
  std::memcpy(r + 8, &numer, 4);
  std::memcpy(r + 12, &klasa, 2);
  std::memcpy(r + 14, &x, 8);
  std::memcpy(r + 22, &y, 8);
  return QByteArray(r, DlugoscRekorduOsnowy);
}

// The user's settings in a temporary folder for the life of the object.
class RejestrTestu {
 public:
  RejestrTestu() { Ustaw(dir_.path()); }
  ~RejestrTestu() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    Ustaw(xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : xdg);
  }
  RejestrTestu(const RejestrTestu&) = delete;
  RejestrTestu& operator=(const RejestrTestu&) = delete;
  // The reference file the network database names.
  static void UstawOdniesienie(const QString& sciezka) {
    QSettings(QStringLiteral("Kartum"), QStringLiteral("Bank")).setValue(QStringLiteral("PlikOdniesienia"), sciezka);
  }

 private:
  static void Ustaw(const QString& f) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, f);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, f);
  }
  QTemporaryDir dir_;
};

}  // namespace planora::test

// Shared by the fuzz targets: a message channel that drops everything and the
// application object that text measurement needs (offscreen platform).
#pragma once
#include <QGuiApplication>
#include <cstdlib>

#include "model/komunikaty.h"

namespace planora::fuzz {

class Cisza : public KanalKomunikatow {
 public:
  void Pokaz(const QString&) override {}
};

inline void Zainstaluj() {
  static Cisza cisza;
  UstawKanalKomunikatow(&cisza);
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char nazwa[] = "fuzz";
    static char* argv[] = {nazwa, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
  }
}

// A broken property is a finding, like a crash.
inline void Wymagaj(bool warunek) {
  if (!warunek) std::abort();
}

}  // namespace planora::fuzz

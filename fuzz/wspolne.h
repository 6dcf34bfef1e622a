// Shared by the fuzz targets: a message channel that drops everything.
#pragma once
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
}

// A broken round trip is a finding, like a crash.
inline void Wymagaj(bool warunek) {
  if (!warunek) std::abort();
}

}  // namespace planora::fuzz

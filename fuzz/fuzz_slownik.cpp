// Point renumbering with an arbitrary dictionary.
#include "fuzz/cele.h"
#include "fuzz/wspolne.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  planora::fuzz::Zainstaluj();
  planora::fuzz::Wymagaj(planora::fuzz::CelSlownik({dane, rozmiar}));
  return 0;
}

// The EWMAPA import on arbitrary bytes (the first byte chooses the text scale).
#include "fuzz/cele.h"
#include "fuzz/wspolne.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  planora::fuzz::Zainstaluj();
  planora::fuzz::Wymagaj(planora::fuzz::CelEwmapa({dane, rozmiar}));
  return 0;
}

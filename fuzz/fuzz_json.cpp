// The JSON reader of "build" on arbitrary text (fuzz/cel_json.h).
#include "fuzz/cel_json.h"
#include "fuzz/wspolne.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  planora::fuzz::Zainstaluj();
  planora::fuzz::Wymagaj(planora::fuzz::CelJson({dane, rozmiar}));
  return 0;
}

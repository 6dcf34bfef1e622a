// One Kartum reader on arbitrary bytes; built once per reader, CZYTNIK names it.
#include "fuzz/cele.h"
#include "fuzz/wspolne.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  planora::fuzz::Zainstaluj();
  planora::fuzz::Wymagaj(planora::fuzz::CelKartum(planora::fuzz::TCzytnikKartum::CZYTNIK, {dane, rozmiar}));
  return 0;
}

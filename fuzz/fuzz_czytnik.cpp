// One reader's body on arbitrary bytes; built once per reader, CEL names the body.
#include "fuzz/cele.h"
#include "fuzz/cele_rastry.h"
#include "fuzz/wspolne.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  planora::fuzz::Zainstaluj();
  planora::fuzz::Wymagaj(planora::fuzz::CEL({dane, rozmiar}));
  return 0;
}

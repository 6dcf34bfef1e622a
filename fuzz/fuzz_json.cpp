// The JSON reader of "build" on arbitrary text. The first byte sets the size
// of the pieces the text arrives in: the outcome and the message must be the
// same as for the text in one piece. Whatever reads without error must dump
// and read back to the same document.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "cli/dokument_json.h"
#include "cli/json_wsparcie.h"
#include "fuzz/wspolne.h"
#include "model/wejwyj.h"

using namespace planora;
using namespace planora::cli;

namespace {

using TOdczyt = test::TOdczytJson;

TOdczyt Czytaj(std::string_view tekst, std::size_t porcja) { return test::CzytajJsonWPamieci(tekst, porcja); }

std::string Dump(std::string_view tekst) {
  TZrodloPamiec z(tekst);
  TDokument d;
  QString blad;
  fuzz::Wymagaj(CzytajJson(z, d, blad) == TWynikJson::Ok);
  TWejWyj ww;
  ww.DokumentDoBajtow(d);
  char* bufor = nullptr;
  std::size_t n = 0;
  std::FILE* f = open_memstream(&bufor, &n);
  fuzz::Wymagaj(ZapiszJson(d, ww.Czcionki, 1, f));
  std::fclose(f);
  std::string s(bufor, n);
  std::free(bufor);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  fuzz::Zainstaluj();
  if (rozmiar == 0) return 0;
  const std::size_t porcja = 1 + dane[0] % 16;
  const std::string_view tekst(reinterpret_cast<const char*>(dane + 1), rozmiar - 1);
  const TOdczyt calosc = Czytaj(tekst, SIZE_MAX);
  const TOdczyt kawalki = Czytaj(tekst, porcja);
  fuzz::Wymagaj(calosc.Wynik == kawalki.Wynik && calosc.Blad == kawalki.Blad && calosc.Bajty == kawalki.Bajty);
  if (calosc.Wynik != TWynikJson::Ok) return 0;
  const TOdczyt znowu = Czytaj(Dump(tekst), porcja);
  fuzz::Wymagaj(znowu.Wynik == TWynikJson::Ok && znowu.Bajty == calosc.Bajty);
  return 0;
}

// Reading the JSON of "build" in memory, for the tests and the fuzz target.
#pragma once
#include <cstdint>
#include <string_view>

#include "cli/dokument_json.h"
#include "model/wejwyj.h"

namespace planora::test {

struct TOdczytJson {
  cli::TWynikJson Wynik;
  QString Blad;
  QByteArray Bajty;  // the document as saved, when it was read
};

// Reads the text arriving in pieces of `porcja` bytes.
inline TOdczytJson CzytajJsonWPamieci(std::string_view json, std::size_t porcja = SIZE_MAX) {
  cli::TZrodloPamiec z(json, porcja);
  TDokument d;
  TOdczytJson o;
  o.Wynik = cli::CzytajJson(z, d, o.Blad);
  if (o.Wynik == cli::TWynikJson::Ok) o.Bajty = TWejWyj().DokumentDoBajtow(d);
  return o;
}

}  // namespace planora::test

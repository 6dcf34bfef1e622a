// The body of the fuzz target of the JSON reader of "build". The first byte
// sets the size of the pieces the text arrives in: the outcome and the
// message must be the same as for the text in one piece. Whatever reads
// without error must dump and read back to the same document. False when a
// property broke (the fuzz target aborts, the corpus replay test in
// tests/cli reports it).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "cli/dokument_json.h"
#include "cli/json_wsparcie.h"
#include "model/wejwyj.h"

namespace planora::fuzz {

// The JSON "dump" writes of what the text reads into; nullopt when it does not read.
inline std::optional<std::string> DumpJson(std::string_view tekst) {
  cli::TZrodloPamiec z(tekst);
  TDokument d;
  QString blad;
  if (cli::CzytajJson(z, d, blad) != cli::TWynikJson::Ok) return std::nullopt;
  TWejWyj ww;
  ww.DokumentDoBajtow(d);
  char* bufor = nullptr;
  std::size_t n = 0;
  std::FILE* f = open_memstream(&bufor, &n);
  if (!f) return std::nullopt;
  const bool ok = cli::ZapiszJson(d, ww.Czcionki, 1, f);
  std::fclose(f);
  std::string s(bufor, n);
  std::free(bufor);
  if (!ok) return std::nullopt;
  return s;
}

inline bool CelJson(std::span<const std::uint8_t> wejscie) {
  if (wejscie.empty()) return true;
  const std::size_t porcja = 1 + wejscie[0] % 16;
  const std::string_view tekst(reinterpret_cast<const char*>(wejscie.data() + 1), wejscie.size() - 1);
  const test::TOdczytJson calosc = test::CzytajJsonWPamieci(tekst, SIZE_MAX);
  const test::TOdczytJson kawalki = test::CzytajJsonWPamieci(tekst, porcja);
  if (calosc.Wynik != kawalki.Wynik || calosc.Blad != kawalki.Blad || calosc.Bajty != kawalki.Bajty) return false;
  if (calosc.Wynik != cli::TWynikJson::Ok) return true;
  const std::optional<std::string> dump = DumpJson(tekst);
  if (!dump) return false;
  const test::TOdczytJson znowu = test::CzytajJsonWPamieci(*dump, porcja);
  return znowu.Wynik == cli::TWynikJson::Ok && znowu.Bajty == calosc.Bajty;
}

}  // namespace planora::fuzz

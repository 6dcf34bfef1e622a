// CzytajBiblioteke on arbitrary bytes. What was read writes and reads back to
// the same bytes once normalised: a pattern read with layer-0 elements keeps
// them in its stored extent, while writing leaves them out, so the first
// write may still carry that wider extent.
#include <cstddef>
#include <cstdint>

#include "fuzz/wspolne.h"
#include "model/wejwyj.h"

using namespace planora;

namespace {

std::span<const std::uint8_t> Bajty(const QByteArray& b) {
  return {reinterpret_cast<const std::uint8_t*>(b.constData()), static_cast<std::size_t>(b.size())};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  fuzz::Zainstaluj();
  TWejWyj ww;
  ww.Czcionki = {"Arial", "Courier New", "Times New Roman"};
  std::vector<TSymbolWzorzec> b;
  ww.CzytajBibliotekeZDanych(b, {dane, rozmiar});
  const QByteArray raz = ww.BibliotekaDoBajtow(b);
  std::vector<TSymbolWzorzec> b2;
  fuzz::Wymagaj(ww.CzytajBibliotekeZDanych(b2, Bajty(raz)));
  fuzz::Wymagaj(b2.size() == b.size());
  const QByteArray dwa = ww.BibliotekaDoBajtow(b2);
  std::vector<TSymbolWzorzec> b3;
  fuzz::Wymagaj(ww.CzytajBibliotekeZDanych(b3, Bajty(dwa)));
  fuzz::Wymagaj(ww.BibliotekaDoBajtow(b3) == dwa);
  return 0;
}

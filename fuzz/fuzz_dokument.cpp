// CzytajDokument on arbitrary bytes, in normal and in reference mode. Whatever
// reads without error must write and read back to the same bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/wspolne.h"
#include "model/wejwyj.h"

using namespace planora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  fuzz::Zainstaluj();
  const std::span<const std::uint8_t> wejscie(dane, rozmiar);
  {
    TDokument d;
    TWejWyj ww;
    if (ww.CzytajDokumentZDanych(d, wejscie, false) == TWynikOdczytu::Ok) {
      const QByteArray raz = ww.DokumentDoBajtow(d);
      TDokument d2;
      const std::span<const std::uint8_t> b(reinterpret_cast<const std::uint8_t*>(raz.constData()),
                                            static_cast<std::size_t>(raz.size()));
      fuzz::Wymagaj(ww.CzytajDokumentZDanych(d2, b, false) == TWynikOdczytu::Ok);
      fuzz::Wymagaj(ww.DokumentDoBajtow(d2) == raz);
    }
  }
  {
    TDokument d;
    TWejWyj ww;
    ww.TrybOdniesienia = true;
    ww.NumerOdniesienia = 7;
    ww.CzytajDokumentZDanych(d, wejscie, false);
    for (const TElement* e = d.Linie.Pierwszy; e; e = e->Nast) fuzz::Wymagaj(e->Warstwa == 0 && e->Zrodlo == 7);
    d.UsunElementyWarstwy(0, 7);
    fuzz::Wymagaj(!d.JestCosNaRysunku());
  }
  return 0;
}

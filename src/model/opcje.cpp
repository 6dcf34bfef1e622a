/*
 * Encodes TOpcje to its fixed 169-byte document block and decodes it back. One visitor, KazdePole,
 * fixes the field order for the writer, the reader and the field table alike. PolaBlokuOpcji pairs
 * that order with kNazwyPol to get each field's offset and width.
 */
#include "model/opcje.h"

#include <cstring>

namespace planora {
namespace {

// Walks the stored fields in block order with one visitor, so that encoding
// and decoding cannot drift apart.
template <typename O, typename F>
void KazdePole(O& o, F&& f) {
  // This order is the block layout. A new field needs a call here, a name in kNazwyPol at the same
  // index, and a matching RozmiarBloku; the 40 fields now add up to 169 bytes.
  f(o.KolorTla);
  f(o.WielkoscPunktuA);
  f(o.WielkoscPunktuB);
  f(o.WielkoscPunktuC);
  f(o.WysokoscOpisuA);
  f(o.WysokoscOpisuB);
  f(o.WysokoscOpisuC);
  f(o.GruboscDlugosci);
  f(o.GruboscKatow);
  f(o.KolorObsbieg);
  f(o.RezerwaKolor1);
  f(o.RezerwaKolor2);
  f(o.GruboscDlugosciGPS);
  f(o.KolorZaznaczenia);
  f(o.KolorOgrodzenia);
  f(o.Apertura);
  f(o.Rezerwa1);
  f(o.SiatkaWidoczna);
  f(o.SiatkaDX);
  f(o.SiatkaDY);
  f(o.KolorSiatki);
  f(o.Przyciaganie);
  f(o.PrzyciaganieDoSiatki);
  f(o.PrzyciaganieDX);
  f(o.PrzyciaganieDY);
  f(o.SkalaSekcji);
  f(o.Uklad);
  f(o.KolorSekcji);
  f(o.WysokoscGodla);
  f(o.GodloProporcjonalne);
  f(o.Rezerwa2);
  f(o.SekcjeWidoczne);
  f(o.GodlaWidoczne);
  f(o.KrzyzeWidoczne);
  f(o.SkalaPunktow);
  f(o.PunktyKluczowe);
  f(o.PunktyPrzezroczyste);
  f(o.UkladGPS);
  f(o.GPSDoPodstawowego);
  f(o.Korekta65);
}

template <typename T>
void Zapisz(std::uint8_t*& p, const T& v) {
  // Integers are written byte by byte, low byte first, whatever the host order is. Example:
  // 0x800080 is written as 80 00 80 00.
  if constexpr (std::is_integral_v<T>) {
    using U = std::make_unsigned_t<T>;
    U u = static_cast<U>(v);
    for (std::size_t i = 0; i < sizeof(T); ++i) *p++ = static_cast<std::uint8_t>(u >> (8 * i));
  } else {
    // Byte arrays are copied as they are.
    std::memcpy(p, v.data(), v.size());
    p += v.size();
  }
}

template <typename T>
void Czytaj(const std::uint8_t*& p, T& v) {
  if constexpr (std::is_integral_v<T>) {
    using U = std::make_unsigned_t<T>;
    U u = 0;
    // Casting before the shift keeps a 64-bit field's shift in its own width rather than in int.
    for (std::size_t i = 0; i < sizeof(T); ++i) u |= static_cast<U>(static_cast<U>(p[i]) << (8 * i));
    p += sizeof(T);
    v = static_cast<T>(u);
  } else {
    std::memcpy(v.data(), p, v.size());
    p += v.size();
  }
}

// Index i names the i-th field that KazdePole visits.
constexpr const char* kNazwyPol[40] = {
        "KolorTla", "WielkoscPunktuA", "WielkoscPunktuB", "WielkoscPunktuC", "WysokoscOpisuA",
        "WysokoscOpisuB", "WysokoscOpisuC", "GruboscDlugosci", "GruboscKatow", "KolorObsbieg",
        "RezerwaKolor1", "RezerwaKolor2", "GruboscDlugosciGPS", "KolorZaznaczenia", "KolorOgrodzenia",
        "Apertura", "Rezerwa1", "SiatkaWidoczna", "SiatkaDX", "SiatkaDY", "KolorSiatki", "Przyciaganie",
        "PrzyciaganieDoSiatki", "PrzyciaganieDX", "PrzyciaganieDY", "SkalaSekcji", "Uklad", "KolorSekcji",
        "WysokoscGodla", "GodloProporcjonalne", "Rezerwa2", "SekcjeWidoczne", "GodlaWidoczne",
        "KrzyzeWidoczne", "SkalaPunktow", "PunktyKluczowe", "PunktyPrzezroczyste", "UkladGPS",
        "GPSDoPodstawowego", "Korekta65"};

}  // namespace

TOpcje::Blok TOpcje::DoBloku() const {
  // The block starts zeroed.
  Blok b{};
  std::uint8_t* p = b.data();
  KazdePole(*this, [&](const auto& v) { Zapisz(p, v); });
  return b;
}

void TOpcje::ZBloku(const Blok& b) {
  const std::uint8_t* p = b.data();
  KazdePole(*this, [&](auto& v) { Czytaj(p, v); });
}

const std::array<TPoleOpcji, 40>& PolaBlokuOpcji() {
  // The table is built once on first use. Offsets run on from 0: KolorTla is at 0 with width 4,
  // and WielkoscPunktuA is at 4 with width 8.
  static const std::array<TPoleOpcji, 40> pola = [] {
    std::array<TPoleOpcji, 40> t{};
    TOpcje o;
    std::size_t i = 0, off = 0;
    KazdePole(o, [&](const auto& v) {
      using T = std::decay_t<decltype(v)>;
      bool zn = false;
      // Byte arrays are not integral, so they are marked unsigned.
      if constexpr (std::is_integral_v<T>) zn = std::is_signed_v<T>;
      t[i] = TPoleOpcji{kNazwyPol[i], off, sizeof(T), zn};
      off += sizeof(T);
      ++i;
    });
    return t;
  }();
  return pola;
}

}  // namespace planora

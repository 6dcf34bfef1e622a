/*
 * Measures Windows-1250 texts in one font by summing cached per-character advances and checking
 * each neighbour pair once. The first pair that does not add up sends the whole text to
 * PikseleTekstu. The pixel sum is then scaled to the height by SzerokoscZPikseli.
 */
#include "model/szerokosci.h"

#include "model/cp1250.h"
#include "model/dokument.h"

namespace planora {

TSzerokosciTekstow::TSzerokosciTekstow(const std::string& czcionka1250)
    : czcionka_(Z1250(czcionka1250)), pary_(65536, 0) {}

std::int64_t TSzerokosciTekstow::Szerokosc(const std::string& tekst, std::int64_t wysokosc) {
  long double suma = 0;
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    const auto c = static_cast<unsigned char>(tekst[i]);
    suma += Znak(c);
    if (i > 0 && !Dodawalna(static_cast<unsigned char>(tekst[i - 1]), c))
      return SzerokoscZPikseli(PikseleTekstu(Z1250(tekst), czcionka_), wysokosc);
  }
  return SzerokoscZPikseli(suma, wysokosc);
}

long double TSzerokosciTekstow::Znak(unsigned char c) {
  if (!zmierzone_[c]) {
    znaki_[c] = PikseleTekstu(Z1250(std::string(1, static_cast<char>(c))), czcionka_);
    zmierzone_[c] = true;
  }
  return znaki_[c];
}

bool TSzerokosciTekstow::Dodawalna(unsigned char a, unsigned char b) {
  // One byte per ordered pair at index a*256+b, which is why the table has 65536 entries.
  std::uint8_t& s = pary_[static_cast<std::size_t>(a) << 8 | b];
  if (s == 0) {
    const std::string para{static_cast<char>(a), static_cast<char>(b)};
    s = PikseleTekstu(Z1250(para), czcionka_) == Znak(a) + Znak(b) ? 1 : 2;
  }
  return s == 1;
}

}  // namespace planora

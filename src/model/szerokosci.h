// Widths of many short texts in one font (the numbers of an imported point
// list), equal to what SzerokoscTekstu gives for each. Measuring every text
// through the text engine costs more than all the rest of an import; a text's
// advance is the sum of its characters' advances whenever every pair of
// neighbours measures as the sum of its two (no ligature, kerning or
// contextual form joins them). So single characters and pairs are measured
// once each, and only a text with a joining pair is measured whole.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <QString>

namespace planora {

class TSzerokosciTekstow {
 public:
  explicit TSzerokosciTekstow(const std::string& czcionka1250);
  // World width of a Windows-1250 text at the height.
  std::int64_t Szerokosc(const std::string& tekst1250, std::int64_t wysokosc);

 private:
  long double Znak(unsigned char c);
  bool Dodawalna(unsigned char a, unsigned char b);

  QString czcionka_;
  std::array<long double, 256> znaki_{};
  std::array<bool, 256> zmierzone_{};
  std::vector<std::uint8_t> pary_;  // 0 not measured, 1 adding up, 2 joined
};

}  // namespace planora

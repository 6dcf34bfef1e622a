/*
 * TZapisTekstu keeps output in a string and writes it to the temporary file of TZapisPliku only
 * when flushed. The first failed write sets blad_, after which buffered text is dropped and
 * Zatwierdz abandons the temporary file instead of replacing the target.
 */
#include "exchange/zapis.h"

namespace planora {

bool TZapisTekstu::Otworz() {
  otwarty_ = plik_.Otworz();
  blad_ = !otwarty_;
  bufor_.reserve(kProg + 4096);
  return otwarty_;
}

void TZapisTekstu::Oproznij() {
  if (!otwarty_ || blad_ || bufor_.empty()) {
    bufor_.clear();
    return;
  }
  const auto n = static_cast<qint64>(bufor_.size());
  if (plik_.Plik().write(bufor_.data(), n) != n) blad_ = true;
  bufor_.clear();
}

bool TZapisTekstu::Zatwierdz() {
  if (!otwarty_) return false;
  Oproznij();
  otwarty_ = false;
  if (blad_) {
    plik_.Porzuc();
    return false;
  }
  return plik_.Zatwierdz();
}

void TZapisTekstu::Porzuc() {
  if (!otwarty_) return;
  otwarty_ = false;
  plik_.Porzuc();
}

void DopiszCalkowita(std::string& s, std::int64_t v) {
  char b[24];
  char* k = b + sizeof b;
  const bool ujemna = v < 0;
  // Negating as unsigned gives the magnitude even for the minimum int64, whose signed negation
  // would overflow.
  std::uint64_t m = ujemna ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  do {
    *--k = static_cast<char>('0' + m % 10);
    m /= 10;
  } while (m);
  if (ujemna) *--k = '-';
  s.append(k, static_cast<std::size_t>(b + sizeof b - k));
}

void DopiszMetry(std::string& s, WorldCoord v) {
  char b[32];
  char* k = b + sizeof b;
  const bool ujemna = v < 0;
  std::uint64_t m = ujemna ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  for (int i = 0; i < 4; ++i) {
    *--k = static_cast<char>('0' + m % 10);
    m /= 10;
  }
  *--k = '.';
  do {
    *--k = static_cast<char>('0' + m % 10);
    m /= 10;
  } while (m);
  if (ujemna) *--k = '-';
  const auto n = static_cast<std::size_t>(b + sizeof b - k);
  // Example: 12345 is written as "1.2345", six characters, so four spaces go first.
  if (n < 10) s.append(10 - n, ' ');
  s.append(k, n);
}

}  // namespace planora

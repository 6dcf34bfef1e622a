/*
 * Nastepna scans a 16 KB buffer that Dopelnij refills from the device, joining a line's pieces
 * across refills until CR or LF ends it; the byte-order mark is sought only in the first buffer.
 */
#include "exchange/linie.h"

#include <cstring>

#include "model/cp1250.h"

namespace planora {

bool TCzytnikLinii::Dopelnij() {
  if (koniec_ || blad_) return false;
  const qint64 n = we_.read(bufor_, static_cast<qint64>(sizeof bufor_));
  if (n < 0) {
    blad_ = true;
    return false;
  }
  if (n == 0) {
    koniec_ = true;
    return false;
  }
  poz_ = 0;
  dl_ = static_cast<std::size_t>(n);
  return true;
}

TCzytnikLinii::TWynik TCzytnikLinii::Nastepna(std::string& linia) {
  linia.clear();
  if (blad_) return TWynik::Blad;
  if (poczatek_) {
    poczatek_ = false;
    if (Dopelnij() && dl_ >= 3 && std::memcmp(bufor_, "\xEF\xBB\xBF", 3) == 0) {
      poz_ = 3;
      utf8_ = true;
    }
  }
  bool jest = false;  // something of this line was read, if only its end
  for (;;) {
    if (poz_ >= dl_ && !Dopelnij()) break;
    // The last line ended with CR; an LF right after it, even at the start of the next buffer,
    // belongs to the same CR LF end and makes no empty line.
    if (poCR_) {
      poCR_ = false;
      if (bufor_[poz_] == '\n') {
        ++poz_;
        continue;
      }
    }
    jest = true;
    const char* s = bufor_ + poz_;
    const char* k = bufor_ + dl_;
    const char* e = s;
    while (e < k && *e != '\r' && *e != '\n') ++e;
    linia.append(s, static_cast<std::size_t>(e - s));
    if (linia.size() > kMaksDlugosc) {
      blad_ = true;
      return TWynik::Blad;
    }
    poz_ = static_cast<std::size_t>(e - bufor_);
    if (e < k) {
      poCR_ = *e == '\r';
      ++poz_;
      break;
    }
  }
  if (blad_) return TWynik::Blad;
  // Nothing was read, as after a final line end, so no empty last line is given.
  if (!jest) return TWynik::Koniec;
  ++numer_;
  if (utf8_) linia = Do1250(QString::fromUtf8(linia.data(), static_cast<qsizetype>(linia.size())));
  return TWynik::Linia;
}

}  // namespace planora

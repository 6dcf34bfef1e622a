/*
 * Converts between Windows-1250 bytes and Unicode text. Bytes below 0x80 keep their value, and the
 * upper half goes through kGorna. Odwrotna builds the reverse map once from kGorna, and the three
 * encoders share it. They differ only on a character outside the code page: Do1250Scisle returns
 * nullopt, Utf8Do1250 returns false, and Do1250 writes '?'.
 */
#include "model/cp1250.h"

#include <unordered_map>

namespace planora {
namespace {

// Code points of bytes 0x80..0xFF.
constexpr char16_t kGorna[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

const std::unordered_map<char16_t, unsigned char>& Odwrotna() {
  // A function-local static, built on the first call.
  static const auto mapa = [] {
    std::unordered_map<char16_t, unsigned char> m;
    for (int i = 0; i < 128; ++i) m.emplace(kGorna[i], static_cast<unsigned char>(0x80 + i));
    return m;
  }();
  return mapa;
}

}  // namespace

QString Z1250(std::string_view bajty) {
  // Each byte decodes to exactly one UTF-16 unit, so the result is sized up front and filled in
  // place.
  QString wynik(static_cast<qsizetype>(bajty.size()), Qt::Uninitialized);
  QChar* d = wynik.data();
  for (unsigned char b : bajty) *d++ = QChar(b < 0x80 ? char16_t(b) : kGorna[b - 0x80]);
  return wynik;
}

std::optional<std::string> Do1250Scisle(const QString& tekst) {
  std::string wynik;
  wynik.reserve(static_cast<size_t>(tekst.size()));
  const auto& odw = Odwrotna();
  for (QChar c : tekst) {
    const char16_t u = c.unicode();
    if (u < 0x80) {
      wynik.push_back(static_cast<char>(u));
      continue;
    }
    auto it = odw.find(u);
    // A single unencodable character discards the whole result.
    if (it == odw.end()) return std::nullopt;
    wynik.push_back(static_cast<char>(it->second));
  }
  return wynik;
}

bool Utf8Do1250(std::string_view t, std::string& wynik) {
  // Cleared first. On a false return, wynik holds only the bytes encoded before the failure.
  wynik.clear();
  const auto& odw = Odwrotna();
  for (std::size_t i = 0; i < t.size();) {
    const auto b = static_cast<unsigned char>(t[i]);
    if (b < 0x80) {
      wynik.push_back(static_cast<char>(b));
      ++i;
      continue;
    }
    // Every code point of the code page is below U+10000: two or three bytes.
    std::size_t n = 0;
    char32_t c = 0;
    // Example: 0xC5 0x82 gives (0x05 << 6) | 0x02 = 0x142. Lead bytes of four-byte forms, and
    // stray continuation bytes, are rejected.
    if ((b & 0xE0) == 0xC0) { n = 2; c = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { n = 3; c = b & 0x0F; }
    else return false;
    if (i + n > t.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      const auto d = static_cast<unsigned char>(t[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      c = (c << 6) | (d & 0x3F);
    }
    // Overlong forms and surrogates are not characters.
    if (c < (n == 2 ? 0x80u : 0x800u) || (c >= 0xD800 && c < 0xE000)) return false;
    auto it = odw.find(static_cast<char16_t>(c));
    if (it == odw.end()) return false;
    wynik.push_back(static_cast<char>(it->second));
    i += n;
  }
  return true;
}

std::string Do1250(const QString& tekst) {
  std::string wynik;
  wynik.reserve(static_cast<size_t>(tekst.size()));
  const auto& odw = Odwrotna();
  for (QChar c : tekst) {
    const char16_t u = c.unicode();
    if (u < 0x80) {
      wynik.push_back(static_cast<char>(u));
      continue;
    }
    auto it = odw.find(u);
    // Never fails: one output byte per UTF-16 unit, so a surrogate pair becomes two '?'.
    wynik.push_back(it == odw.end() ? '?' : static_cast<char>(it->second));
  }
  return wynik;
}

}  // namespace planora

// World units, rounding and metre text: the one place that decides them.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <QString>

namespace planora {

// Signed 64-bit world coordinate in 0.1 mm; X north, Y east.
using WorldCoord = std::int64_t;
constexpr WorldCoord JednostekNaMetr = 10000;

// Rounds half to even from an extended-precision value (the default
// floating-point environment rounds to nearest, ties to even); beyond the
// 64-bit range, and for NaN, the result saturates at the nearest (for NaN the
// lowest) extreme, so that no limit accepts it.
inline std::int64_t Zaokraglij(long double v) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  // One x87 store in the current rounding mode instead of a library call; out
  // of range (and for NaN) it stores the lowest value.
  std::int64_t r;
  asm("fistpll %0" : "=m"(r) : "t"(v) : "st");
  if (r == std::numeric_limits<std::int64_t>::min() && v > 0) [[unlikely]]
    return std::numeric_limits<std::int64_t>::max();
  return r;
#else
  const long double r = std::nearbyintl(v);
  if (r >= 0x1p63L) return std::numeric_limits<std::int64_t>::max();
  if (!(r >= -0x1p63L)) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
#endif
}

// a / b (b > 0) rounded half to even, in exact integer arithmetic: the same
// result as Zaokraglij of the extended-precision quotient, without its cost
// (the painters map millions of coordinates per repaint).
inline std::int64_t ZaokraglijIloraz(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  const std::int64_t r = a % b;
  const std::uint64_t r2 = 2 * static_cast<std::uint64_t>(r < 0 ? -r : r);
  if (r2 > static_cast<std::uint64_t>(b) || (r2 == static_cast<std::uint64_t>(b) && (q & 1))) q += a < 0 ? -1 : 1;
  return q;
}

// Metres to world units, rounded half to even.
inline WorldCoord ZMetrow(long double metry) { return Zaokraglij(metry * JednostekNaMetr); }

// World units as metres: at most four decimals, trailing zeros dropped, "." separator.
QString NaMetry(WorldCoord v);

// Metres typed by the user ("." separator) to world units; nullopt when the
// text is not a number or the value is beyond what a document can hold.
std::optional<WorldCoord> CzytajMetry(const QString& tekst);

// A decimal number with "." separator; nullopt when the text is not one.
std::optional<double> CzytajLiczbe(const QString& tekst);

}  // namespace planora

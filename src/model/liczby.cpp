/*
 * Turns world units into metre text and metre text into world units. Text passes through
 * CzytajLiczbe, which is strict, and then through the range check of ZMetrowWGranicach. Output is
 * exact integer arithmetic with no floating point.
 */
#include "model/liczby.h"

#include <cmath>
#include <limits>

#include "model/granice.h"

namespace planora {

QString NaMetry(WorldCoord v) {
  const bool ujemna = v < 0;
  // Work in unsigned magnitude so that INT64_MIN does not overflow.
  const std::uint64_t m = ujemna ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  // Example: v = -12345 gives m = 12345, whole part "1" and fraction 2345, so the result is
  // "-1.2345". v = 5000 gives "0" and "5000", which is trimmed to "0.5".
  QString s = QString::number(m / JednostekNaMetr);
  std::uint64_t ulamek = m % JednostekNaMetr;
  if (ulamek != 0) {
    // Padding to four digits keeps the leading zeros of the fraction. 50 becomes "0050", then
    // "005", so the text is "0.005".
    QString u = QString::number(ulamek).rightJustified(4, QLatin1Char('0'));
    while (u.endsWith(QLatin1Char('0'))) u.chop(1);
    s += QLatin1Char('.') + u;
  }
  return ujemna ? QLatin1Char('-') + s : s;
}

std::optional<double> CzytajLiczbe(const QString& tekst) {
  const QString t = tekst.trimmed();
  if (t.isEmpty()) return std::nullopt;
  for (QChar c : t)
    if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+') ||
          c == QLatin1Char('e') || c == QLatin1Char('E')))
      return std::nullopt;
  bool ok = false;
  const double v = t.toDouble(&ok);  // QString::toDouble uses the C locale: "." only
  // Values like "1e999" parse as infinity and are refused here.
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<WorldCoord> CzytajMetry(const QString& tekst) {
  const auto v = CzytajLiczbe(tekst);
  if (!v) return std::nullopt;
  return ZMetrowWGranicach(static_cast<long double>(*v));
}

}  // namespace planora

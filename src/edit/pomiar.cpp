/*
 * Turns typed values into world points and formats numbers for display. PunktPrecyzyjny scales
 * metre values by JednostekNaMetr and, in the angle modes, builds an azimuth from the last two
 * points before stepping from the last point. Every result passes through Punkt, which refuses
 * out-of-range coordinates with a message. WstawPunkt feeds such a point to the active tool as a
 * synthetic left press and release while PunktWymuszony holds the exact coordinates.
 */
#include "edit/pomiar.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/komunikaty.h"

namespace planora {
namespace {

// Beyond this a coordinate no longer fits the 64-bit world range safely.
constexpr long double kZakresSwiata = 9.0e18L;

// Zeros are trimmed only after a decimal point, so "1200" stays; "12.500" gives "12.5", "3.000"
// gives "3", and "-0.0000" becomes "-0" and then "0".
QString BezZer(QString s) {
  if (s.contains(QLatin1Char('.'))) {
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
  }
  if (s == QLatin1String("-0")) s = QStringLiteral("0");
  return s;
}

std::optional<TPunktXY> Punkt(long double x, long double y) {
  // The negated comparisons also refuse NaN, since any comparison with NaN is false.
  if (!(std::fabs(x) < kZakresSwiata) || !(std::fabs(y) < kZakresSwiata)) {
    Komunikat(QStringLiteral("Niepoprawna wartość współrzędnej!"));
    return std::nullopt;
  }
  return TPunktXY{Zaokraglij(x), Zaokraglij(y)};
}

}  // namespace

std::optional<double> CzytajLiczbeWpisana(const QString& tekst) {
  QString t = tekst;
  // With the comma swapped, "1,5" reads as 1.5.
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  return CzytajLiczbe(t);
}

std::optional<TPunktXY> PunktPrecyzyjny(int tryb, double v1, double v2, TPunktXY ostatni, TPunktXY poprzedni) {
  const long double a = v1, b = v2;
  switch (tryb) {
    case rpWspolrzedne: return Punkt(a * JednostekNaMetr, b * JednostekNaMetr);
    case rpPrzyrosty: return Punkt(ostatni.X + a * JednostekNaMetr, ostatni.Y + b * JednostekNaMetr);
    default: break;
  }
  // Modes other than 1 and 2 take v1 as a distance, checked before rounding so the conversion to
  // whole units cannot overflow.
  if (!(std::fabs(a * JednostekNaMetr) < kZakresSwiata)) {
    Komunikat(QStringLiteral("Niepoprawna wartość współrzędnej!"));
    return std::nullopt;
  }
  const long double l = static_cast<long double>(Zaokraglij(a * JednostekNaMetr));
  long double azymut = 0;
  if (tryb == rpAzymut) {
    azymut = AktToRad(v2);
  } else {
    // The angle is turned onto Azymut(ostatni, poprzedni), negated for rpKatMinus; a nullopt from
    // either helper ends the entry, and they show their own messages.
    const double kat = tryb == rpKatMinus ? -AktToRad(v2) : AktToRad(v2);
    const auto az = DodajKatDoAzymutu(kat, Azymut(ostatni, poprzedni));
    if (!az) return std::nullopt;
    azymut = *az;
  }
  const auto dx = PrzyrostX(l, azymut);
  if (!dx) return std::nullopt;
  const auto dy = PrzyrostY(l, azymut);
  if (!dy) return std::nullopt;
  return Punkt(static_cast<long double>(ostatni.X) + *dx, static_cast<long double>(ostatni.Y) + *dy);
}

bool WstawPunkt(TNarzedzia& h, TPunktXY p) {
  // A synthetic click here would reach navigation slots or no handler at all.
  if (h.HandleryZawieszone || h.Nawigacja != nzBrak) return false;
  const int rodzaj = h.RodzajSnapa;
  // Snapping is off so the click is not moved to a key point, and PunktWymuszony carries the exact
  // coordinates that the pixel position would round away.
  h.RodzajSnapa = rsBrak;
  h.PunktWymuszony.Jest = true;
  h.PunktWymuszony.X = p.X;
  h.PunktWymuszony.Y = p.Y;
  const QPoint piks = h.Piks(p.X, p.Y);
  TMysz m;
  m.Przycisk = TPrzycisk::Lewy;
  m.Kolumna = piks.x();
  m.Wiersz = piks.y();
  h.MouseDown(m);
  h.MouseUp(m);
  // Both are restored after the release whether or not the tool used the point, so later real
  // clicks are neither forced nor left unsnapped.
  h.RodzajSnapa = rodzaj;
  h.PunktWymuszony.Jest = false;
  return true;
}

QString LiczbaOgolna(long double v) {
  if (!std::isfinite(v)) return QString::number(static_cast<double>(v));
  if (v == 0) return QStringLiteral("0");
  char buf[64];
  // Example: 1234.5 prints as "1.23450000000000e+03"; the digits trim to "12345" with exponent 3,
  // giving "1234.5".
  std::snprintf(buf, sizeof buf, "%.14Le", v);  // -d.dddddddddddddde+XX: 15 significant digits
  const char* e = std::strchr(buf, 'e');
  const int wykladnik = std::atoi(e + 1);
  QString cyfry;
  for (const char* c = buf; c < e; ++c)
    if (*c >= '0' && *c <= '9') cyfry += QLatin1Char(*c);
  while (cyfry.size() > 1 && cyfry.endsWith(QLatin1Char('0'))) cyfry.chop(1);
  const QString znak = v < 0 ? QStringLiteral("-") : QString();
  // Example: 1e15 gives "1E15", while 0.000012 (exponent -5) stays fixed as "0." plus four zeros
  // plus "12".
  if (wykladnik < -5 || wykladnik >= 15) {
    QString m = cyfry.left(1);
    if (cyfry.size() > 1) m += QLatin1Char('.') + cyfry.mid(1);
    return znak + m + QLatin1Char('E') + QString::number(wykladnik);
  }
  if (wykladnik < 0) return znak + QStringLiteral("0.") + QString(-wykladnik - 1, QLatin1Char('0')) + cyfry;
  // Whole numbers are padded: 1200 has digits "12" and exponent 3, giving "1200".
  if (cyfry.size() <= wykladnik + 1) return znak + cyfry + QString(wykladnik + 1 - cyfry.size(), QLatin1Char('0'));
  return znak + cyfry.left(wykladnik + 1) + QLatin1Char('.') + cyfry.mid(wykladnik + 1);
}

QString Liczba4(long double v) {
  char buf[96];
  // Example: 2.50004 prints as "2.5000" and becomes "2.5".
  std::snprintf(buf, sizeof buf, "%.4Lf", v);
  return BezZer(QString::fromLatin1(buf));
}

}  // namespace planora

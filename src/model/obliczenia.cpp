/*
 * Holds the plane geometry and angle arithmetic of the survey on 0.1 mm integer coordinates,
 * worked in long double. Azimuths come from Azymut. KatMiedzyKierunkami, DodajKatDoAzymutu and the
 * polar increments build on it through the shared quadrant reduction. Invalid input is reported
 * through Komunikat and returned as nullopt or 0.
 */
#include "model/obliczenia.h"

#include <cmath>
#include <numbers>

#include "model/komunikaty.h"

namespace planora {
namespace {
constexpr long double kPi = std::numbers::pi_v<long double>;
}

double PoleTrojkata(TPunktXY p1, TPunktXY p2, TPunktXY p3) {
  // This is the shoelace sum in long double, because products of 64-bit coordinates would overflow
  // an integer.
  const long double v = static_cast<long double>(p1.Y) * (p2.X - p3.X) +
                        static_cast<long double>(p2.Y) * (p3.X - p1.X) +
                        static_cast<long double>(p3.Y) * (p1.X - p2.X);
  // One square metre is 10^4 × 10^4 = 10^8 squared world units. Example: (0,0), (10000,0),
  // (0,10000) give |v| = 10^8 and so 1.0.
  return static_cast<double>(v / 1.0e8L);
}

bool PunktNaOdcinku(TPunktXY p, TPunktXY a, TPunktXY b) {
  // Points count as collinear only when the area is exactly zero; then the bounding-box test
  // decides whether p lies between a and b.
  if (PoleTrojkata(p, a, b) != 0) return false;
  return p.X >= std::min(a.X, b.X) && p.X <= std::max(a.X, b.X) && p.Y >= std::min(a.Y, b.Y) &&
         p.Y <= std::max(a.Y, b.Y);
}

bool OdcinkiPrzecinajaSie(TPunktXY p1, TPunktXY p2, TPunktXY p3, TPunktXY p4) {
  // An endpoint lying on the other segment counts as a crossing, so segments that touch or overlap
  // intersect.
  if (PunktNaOdcinku(p2, p3, p4) || PunktNaOdcinku(p1, p3, p4) || PunktNaOdcinku(p4, p1, p2) ||
      PunktNaOdcinku(p3, p1, p2))
    return true;
  // A product above zero means both ends of one segment lie strictly on the same side of the
  // other's line.
  if (PoleTrojkata(p2, p3, p4) * PoleTrojkata(p1, p3, p4) > 0) return false;
  if (PoleTrojkata(p4, p1, p2) * PoleTrojkata(p3, p1, p2) > 0) return false;
  return true;
}

long double Azymut(TPunktXY p1, TPunktXY p2) {
  const long double dx = static_cast<long double>(p2.X) - p1.X;
  const long double dy = static_cast<long double>(p2.Y) - p1.Y;
  // The vertical case is handled first, so dy / dx never divides by zero.
  if (dx == 0) {
    if (dy == 0) return -1;
    return dy > 0 ? kPi / 2 : 3 * kPi / 2;
  }
  // The quadrant is rebuilt from the signs. Example: dx = -1, dy = 1 gives r = pi/4 and the result
  // 3pi/4.
  const long double r = std::fabs(std::atan(dy / dx));
  if (dx > 0 && dy >= 0) return r;
  if (dx < 0 && dy >= 0) return kPi - r;
  if (dx < 0) return kPi + r;
  return 2 * kPi - r;
}

std::int64_t Odleglosc(WorldCoord x1, WorldCoord y1, WorldCoord x2, WorldCoord y2) {
  // Works in metres and scales back. Example: (0,0) to (30000,40000) gives 3 and 4, then 5, then
  // 50000.
  const long double dx = (static_cast<long double>(x1) - x2) / 10000.0L;
  const long double dy = (static_cast<long double>(y1) - y2) / 10000.0L;
  return Zaokraglij(std::sqrt(dx * dx + dy * dy) * 10000.0L);
}

std::int64_t Odleglosc(TPunktXY p1, TPunktXY p2) { return Odleglosc(p1.X, p1.Y, p2.X, p2.Y); }

long double KatMiedzyKierunkami(TPunktXY c, TPunktXY a, TPunktXY b) {
  const long double azA = Azymut(c, a);
  const long double azB = Azymut(c, b);
  // Two coincident-point results of -1 are equal too, so they give 0.
  if (azA == azB) return 0;
  // fmod keeps the sign of the difference, so a negative value is lifted. Example: azA = 3pi/2,
  // azB = pi/2 gives -pi, then pi.
  long double k = std::fmod(azB - azA, 2 * kPi);
  if (k < 0) k += 2 * kPi;
  return k;
}

std::optional<long double> DodajKatDoAzymutu(long double kat, long double azymut) {
  if (azymut < 0) {
    Komunikat(QStringLiteral("Azymut mniejszy od zera"));
    return std::nullopt;
  }
  long double w = azymut + kat;
  // A positive angle can only push the sum up and a negative one only down, so each branch
  // corrects just that direction.
  if (kat >= 0) {
    while (w >= 2 * kPi) w -= 2 * kPi;
  } else {
    while (w < 0) w += 2 * kPi;
  }
  return w;
}

namespace {
// Reduces the azimuth to the first quadrant with the signs of the increments.
void Redukuj(long double a, long double& zred, int& znX, int& znY) {
  // A boundary value falls into the lower quadrant. Example: a = 3pi/4 gives zred = pi/4, znX =
  // -1, znY = 1.
  if (a <= kPi / 2) {
    zred = a; znX = 1; znY = 1;
  } else if (a <= kPi) {
    zred = kPi - a; znX = -1; znY = 1;
  } else if (a <= 3 * kPi / 2) {
    zred = a - kPi; znX = -1; znY = -1;
  } else {
    zred = 2 * kPi - a; znX = 1; znY = -1;
  }
}
}  // namespace

std::optional<std::int64_t> PrzyrostX(long double l, long double a) {
  if (l < 0) {
    Komunikat(QStringLiteral("Dlugosc mniejsza od zera"));
    return std::nullopt;
  }
  // A zero length gives 0 whatever the azimuth is.
  if (l == 0) return 0;
  long double z; int sx, sy;
  Redukuj(a, z, sx, sy);
  // The sign comes from the quadrant, so cos(z) is never negative. The result is in the units of
  // l, rounded half to even.
  return Zaokraglij(std::cos(z) * (sx * l));
}

std::optional<std::int64_t> PrzyrostY(long double l, long double a) {
  if (l < 0) {
    Komunikat(QStringLiteral("Dlugosc mniejsza od zera"));
    return std::nullopt;
  }
  if (l == 0) return 0;
  long double z; int sx, sy;
  Redukuj(a, z, sx, sy);
  return Zaokraglij(std::sin(z) * (sy * l));
}

double StopnieNaRad(double v) { return v * std::numbers::pi / 180.0; }
double RadNaStopnie(double v) { return v * 180.0 / std::numbers::pi; }
double GradyNaRad(double v) { return v * std::numbers::pi / 200.0; }
double RadNaGrady(double v) { return v * 200.0 / std::numbers::pi; }

double AktToRad(double v, int jednostka) {
  switch (jednostka) {
    case 0: return v;
    case 1: return StopnieNaRad(v);
    case 2: return GradyNaRad(v);
    // An unknown unit shows its message and gives 0 instead of a converted value.
    default: Komunikat(QStringLiteral("Blad w AkttoRAd")); return 0;
  }
}

double RadToAkt(double v, int jednostka) {
  switch (jednostka) {
    case 0: return v;
    case 1: return RadNaStopnie(v);
    case 2: return RadNaGrady(v);
    default: Komunikat(QStringLiteral("Blad w RadtoAkt")); return 0;
  }
}

// Runs of delimiters count as one and leading delimiters are skipped. Example: "a,,b c" with ", "
// and n = 2 gives "b"; an n past the last word gives empty.
QString PodajWyraz(const QString& tekst, int n, const QString& ograniczniki) {
  if (n <= 0 || tekst.isEmpty()) return {};
  int nr = 0;
  qsizetype i = 0;
  const qsizetype len = tekst.size();
  while (i < len) {
    while (i < len && ograniczniki.contains(tekst[i])) ++i;
    if (i >= len) break;
    const qsizetype start = i;
    while (i < len && !ograniczniki.contains(tekst[i])) ++i;
    if (++nr == n) return tekst.mid(start, i - start);
  }
  return {};
}

}  // namespace planora

/*
 * Forms sheet emblems and sheet tables from a zone code, a scale denominator and x, y coordinates.
 * WyznaczGodlo sends codes 1 to 5 to Godlo1965, 101 to 105 to GodloKerg with the code minus 100,
 * and 6 to 9 to Godlo2000; anything else gives PozaObszarem. Godlo1965 and GodloKerg share
 * Czesci1965. It picks a 40000 x 64000 block from the zone origin, then narrows through Cwiartka
 * and Arkusz25, each step leaving the remainders inside the part it picked.
 */
#include "geodesy/godla.h"

#include <algorithm>
#include <cmath>

namespace planora {
namespace {

struct TStrefa1965 {
  long double X0, Y0;
  int e;  // number of the northernmost 1:100000 row
};
constexpr TStrefa1965 kStrefy1965[] = {
    {5280000, 4352000, 9}, {5640000, 4352000, 8}, {5840000, 3264000, 7}, {5440000, 3520000, 8}, {760000, 128000, 5},
};

bool ZnanaSkala(int skala) { return std::find(std::begin(SkaleSekcji), std::end(SkaleSekcji), skala) != std::end(SkaleSekcji); }

long double Trunc(long double v) { return std::trunc(v); }

// Quarter digit (1 NW, 2 NE, 3 SW, 4 SE) of the remainders inside a sheet
// with quarters qx x qy; the remainders move into the quarter.
int Cwiartka(long double& rx, long double& ry, long double qx, long double qy) {
  // Example with qx 20000, qy 32000: rx 25000 and ry 10000 give p 1, m 0, digit 1, and remainders
  // 5000 and 10000.
  const int p = static_cast<int>(Trunc(rx / qx));  // 1 = north half
  const int m = static_cast<int>(Trunc(ry / qy));  // 1 = east half
  rx -= p * qx;
  ry -= m * qy;
  return 1 + m + 2 * (1 - p);
}

// Number 1..25 of the 1000 x 1600 m sheet inside a 1:10000 sheet, row by row from the north-west.
int Arkusz25(long double& rx, long double& ry) {
  const int e = static_cast<int>(Trunc(rx / 1000));
  const int f = static_cast<int>(Trunc(ry / 1600));
  rx -= e * 1000.0L;
  ry -= f * 1600.0L;
  // Rows count from the north, so e 4 is row 0: rx 4500 and ry 3300 give e 4, f 2 and sheet 3.
  return (4 - e) * 5 + f + 1;
}

// Parts of a 1965 emblem.
struct TCzesci1965 {
  int N = 0;         // 1:100000 number
  int Wiersz = 0;    // e - f, row from the north
  int Kolumna = 0;   // g
  int Q[3] = {0, 0, 0};
  int LiczbaQ = 0;   // digits of the middle part
  long long L = -1;  // last part, -1 when not formed
};

std::optional<TCzesci1965> Czesci1965(int z, int skala, long double x, long double y) {
  const TStrefa1965& s = kStrefy1965[z - 1];
  long double dx = x - s.X0, dy = y - s.Y0;
  if (dx < 0 || dy < 0) return std::nullopt;
  const long double f = Trunc(dx / 40000), g = Trunc(dy / 64000);
  // A column beyond 9 cannot be written in the one-digit place of the number.
  if (f > s.e || g > 9) return std::nullopt;
  TCzesci1965 c;
  c.Wiersz = s.e - static_cast<int>(f);
  c.Kolumna = static_cast<int>(g);
  c.N = z * 100 + c.Wiersz * 10 + c.Kolumna;
  long double rx = dx - f * 40000, ry = dy - g * 64000;
  // Middle digits: one at 1:50000, two at 1:25000, three otherwise; 1:100000 forms three too, but
  // Godlo1965 keeps only N for it.
  const int poziomy = skala == 50000 ? 1 : skala == 25000 ? 2 : 3;
  static constexpr long double q[3][2] = {{20000, 32000}, {10000, 16000}, {5000, 8000}};
  for (int i = 0; i < poziomy; ++i) c.Q[c.LiczbaQ++] = Cwiartka(rx, ry, q[i][0], q[i][1]);
  if (skala == 5000) {
    c.L = Cwiartka(rx, ry, 2500, 4000);
  } else if (skala <= 2000) {
    c.L = Arkusz25(rx, ry);
    if (skala <= 1000) c.L = c.L * 10 + Cwiartka(rx, ry, 500, 800);
    if (skala <= 500) c.L = c.L * 10 + Cwiartka(rx, ry, 250, 400);
  }
  return c;
}

QString Godlo1965(int z, int skala, long double x, long double y) {
  const auto c = Czesci1965(z, skala, x, y);
  if (!c) return PozaObszarem();
  QString t = QString::number(c->N);
  if (skala == 100000) return t.left(3);
  t += QLatin1Char('.');
  for (int i = 0; i < c->LiczbaQ; ++i) t += QString::number(c->Q[i]);
  if (c->L >= 0) {
    // Zero padding fixes the width: L 324 at 1:500 is written "0324", and sheet 3 at 1:2000 is
    // written "03".
    const int cyfry = skala == 500 ? 4 : skala == 1000 ? 3 : skala == 2000 ? 2 : 1;
    t += QLatin1Char('.') + QString::number(c->L).rightJustified(cyfry, QLatin1Char('0'));
  }
  return t;
}

QString GodloKerg(int z, int skala, long double x, long double y) {
  if (skala == 25000 || skala == 50000) return PozaObszarem();
  const auto c = Czesci1965(z, skala, x, y);
  // 1:25000 and 1:50000 are refused above, so every scale here has three quarter digits; the last
  // part L is not used.
  if (!c || c->LiczbaQ != 3) return PozaObszarem();
  struct TLimit {
    int kolumny, maksWiersz, maksKolumna;
  };
  static constexpr TLimit kLimity[] = {{64, 9, 7}, {56, 7, 6}, {56, 7, 6}, {48, 8, 5}, {24, 5, 2}};
  const TLimit& lim = kLimity[z - 1];
  // For each zone kolumny is 8 times (maksKolumna + 1), so a larger column would run into the next
  // row's numbers.
  if (c->Wiersz < 0 || c->Wiersz > lim.maksWiersz || c->Kolumna < 0 || c->Kolumna > lim.maksKolumna)
    return PozaObszarem();
  // Each block is an 8 x 8 grid, and the quarter digits add row and column bits weighted 4, 2, 1.
  // Example in zone 1: row 1, column 2 and quarters 4, 1, 3 give R 13, C 20 and number 64 * 13 +
  // 20 + 1 = 853.
  long long R = 8LL * c->Wiersz, C = 8LL * c->Kolumna;
  const int waga[3] = {4, 2, 1};
  for (int i = 0; i < 3; ++i) {
    const int q = c->Q[i];
    if (q < 1 || q > 4) return PozaObszarem();
    R += waga[i] * (q >= 3 ? 1 : 0);
    C += waga[i] * (q == 2 || q == 4 ? 1 : 0);
  }
  return QString::number(lim.kolumny * R + C + 1);
}

QString Godlo2000(int kod, int skala, long double x, long double y) {
  if (skala > 10000) return PozaObszarem();
  const int z = kod - 1;
  const long double y0 = z * 1000000.0L;
  if (x < 4920000 || x > 7000000 || y < y0 || y > y0 + 999999) return PozaObszarem();
  // Example: kod 7, x 5000000 and y 6500000 give z 6, rx 80000, ry 168000, n1 16, n2 21 and
  // "6.16.21" at 1:10000.
  long double rx = x - 4920000, ry = y - y0 - 332000;
  // West of the sheet columns' origin no column number can be formed.
  if (ry < 0) return PozaObszarem();
  const long double n1 = Trunc(rx / 5000), n2 = Trunc(ry / 8000);
  rx -= n1 * 5000;
  ry -= n2 * 8000;
  QString t = QString::number(z) + QLatin1Char('.') + QString::number(static_cast<long long>(n1)) +
              QLatin1Char('.') + QString::number(static_cast<long long>(n2));
  if (skala == 5000) {
    t += QLatin1Char('.') + QString::number(Cwiartka(rx, ry, 2500, 4000));
  } else if (skala <= 2000) {
    t += QLatin1Char('.') + QString::number(Arkusz25(rx, ry)).rightJustified(2, QLatin1Char('0'));
    if (skala <= 1000) t += QLatin1Char('.') + QString::number(Cwiartka(rx, ry, 500, 800));
    if (skala <= 500) t += QLatin1Char('.') + QString::number(Cwiartka(rx, ry, 250, 400));
  }
  return t;
}

}  // namespace

QString PozaObszarem() { return QStringLiteral("Poza obszarem"); }

WorldCoord OdstepKrzyzy(int skala) {
  switch (skala) {
    case 500: return 500000;
    case 1000: return 1000000;
    case 2000: return 2000000;
    case 5000: return 5000000;
    case 10000: return 10000000;
    default: return 0;
  }
}

std::optional<TArkusze> TabelaSekcji(int kod, int skala) {
  if (!ZnanaSkala(skala)) return std::nullopt;
  // 1:500 sheets are 250 x 400 m; the others scale with the denominator.
  const WorldCoord dx = 2500000LL * skala / 500, dy = 4000000LL * skala / 500;
  TArkusze a;
  if (skala == 25000) {
    a.DX = 100000000; a.DY = 160000000;
  } else if (skala == 50000) {
    a.DX = 200000000; a.DY = 320000000;
  } else if (skala == 100000) {
    a.DX = 400000000; a.DY = 640000000;
  } else {
    a.DX = dx; a.DY = dy;
  }
  // Codes 1 to 5 and 101 to 105 get the cross spacing of OdstepKrzyzy, which is 0 for 25000 and
  // above. Codes 6 to 9 up to 1:10000 set Y0 instead, and any other pair gives no table.
  if ((kod >= 1 && kod <= 5) || (kod >= 101 && kod <= 105)) {
    a.C = OdstepKrzyzy(skala);
    return a;
  }
  if (kod >= 6 && kod <= 9 && skala <= 10000) {
    a.Y0 = 40000000;
    return a;
  }
  return std::nullopt;
}

QString WyznaczGodlo(int kod, int skala, long double x, long double y) {
  if (!ZnanaSkala(skala) || !std::isfinite(static_cast<double>(x)) || !std::isfinite(static_cast<double>(y)))
    return PozaObszarem();
  if (kod >= 1 && kod <= 5) return Godlo1965(kod, skala, x, y);
  if (kod >= 101 && kod <= 105) return GodloKerg(kod - 100, skala, x, y);
  if (kod >= 6 && kod <= 9) return Godlo2000(kod, skala, x, y);
  return PozaObszarem();
}

}  // namespace planora

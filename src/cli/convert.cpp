// planora-cli convert: one point through the coordinate converter.
#include <cmath>
#include <cstdio>

#include "cli/polecenia.h"
#include "geodesy/konwersja.h"
#include "model/liczby.h"
#include "model/opcje.h"

namespace planora::cli {
namespace {

constexpr const char* kNazwa = "convert";

std::optional<std::int32_t> Kod(const QString& t) {
  bool ok = false;
  const int v = t.toInt(&ok);
  if (!ok) return std::nullopt;
  return v;
}

// Plain decimal notation, 9 decimals, no negative zero.
QString Liczba(long double v) {
  char bufor[128];
  std::snprintf(bufor, sizeof bufor, "%.9Lf", v);
  QString s = QString::fromLatin1(bufor);
  if (s.startsWith(QLatin1Char('-')) && s.mid(1).remove(QLatin1Char('0')).remove(QLatin1Char('.')).isEmpty())
    s.remove(0, 1);
  return s;
}

int Wykonaj(const QStringList& argumenty) {
  QStringList poz;
  std::int32_t korekta = TOpcje{}.Korekta65;
  for (int i = 0; i < argumenty.size(); ++i) {
    const QString& a = argumenty[i];
    if (a == QLatin1String("--correction")) {
      if (i + 1 >= argumenty.size()) return BladUzycia(kNazwa, QStringLiteral("--correction needs a value"));
      const auto k = Kod(argumenty[++i]);
      if (!k || *k < 0 || *k > 2) return BladUzycia(kNazwa, QStringLiteral("--correction must be 0, 1 or 2"));
      korekta = *k;
    } else if (a.startsWith(QLatin1String("--"))) {
      return BladUzycia(kNazwa, QStringLiteral("unknown option ") + a);
    } else {
      poz.append(a);
    }
  }
  if (poz.size() < 4 || poz.size() > 5) return BladUzycia(kNazwa, QStringLiteral("expected FROM TO C1 C2 [C3]"));
  const auto z = Kod(poz[0]);
  const auto na = Kod(poz[1]);
  if (!z || !na) return BladUzycia(kNazwa, QStringLiteral("FROM and TO must be system codes"));
  long double c[3] = {0, 0, 0};
  for (int i = 2; i < poz.size(); ++i) {
    const auto v = CzytajLiczbe(poz[i]);
    if (!v) return BladUzycia(kNazwa, QStringLiteral("not a number: ") + poz[i]);
    c[i - 2] = *v;
  }
  QString blad;
  const auto w = KonwertujUklad(*z, *na, korekta, c[0], c[1], c[2], &blad);
  if (!w) return Blad(blad);
  Wypisz(Liczba(w->R1) + QLatin1Char(' ') + Liczba(w->R2) + QLatin1Char(' ') + Liczba(w->R3) + QLatin1Char(' ') +
         Liczba(w->Obrot));
  return 0;
}

const TRejestracja rejestracja({kNazwa, "convert FROM TO C1 C2 [C3] [--correction K]",
                                "Converts one point between system codes and prints \"r1 r2 r3 rotation\": plane "
                                "systems X (north) and Y (east) in metres, code 25 B and L in seconds of arc and h, "
                                "code 26 geocentric X, Y, Z; rotation in radians; r3 is 0 for a plane target. K is "
                                "the 1965 correction model 0, 1 or 2 (default 2). Exit 1 with the message when a "
                                "code has no definition (\"Układ 42_83 nie jest obsługiwany.\").",
                                Wykonaj});

}  // namespace
}  // namespace planora::cli

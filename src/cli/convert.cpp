// planora-cli convert: one point, or a list of points (--batch), through the
// coordinate converter.
#include <QFile>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/polecenia.h"
#include "geodesy/konwersja.h"
#include "model/liczby.h"
#include "model/opcje.h"
#include "model/plik.h"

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

// ---- batch ----

// The same text as Liczba, appended; a value held exactly in a double (every
// plane result) is written without going through printf.
void DopiszLiczbe(std::string& s, long double v) {
  char b[128];
  char* k;
  const double d = static_cast<double>(v);
  if (static_cast<long double>(d) == v) {
    k = std::to_chars(b, b + sizeof b, d, std::chars_format::fixed, 9).ptr;
  } else {
    const int n = std::snprintf(b, sizeof b, "%.9Lf", v);
    k = b + std::clamp(n, 0, static_cast<int>(sizeof b) - 1);
  }
  const char* p = b;
  if (*p == '-' && std::all_of(p + 1, static_cast<const char*>(k), [](char c) { return c == '0' || c == '.'; })) ++p;
  s.append(p, static_cast<std::size_t>(k - p));
}

// A number as CzytajLiczbe reads it: digits, ".", signs and exponents only,
// a finite value.
std::optional<double> LiczbaZTekstu(std::string_view t) {
  if (t.empty()) return std::nullopt;
  for (char c : t)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return std::nullopt;
  if (t.front() == '+') {
    t.remove_prefix(1);
    if (t.empty() || t.front() == '+' || t.front() == '-') return std::nullopt;
  }
  double v = 0;
  const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || p != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

struct TKonwersjaWsadowa {
  std::int32_t Z, Na, Korekta;
};

// The output of a run of lines and the numbers of the lines that failed.
struct TCzesc {
  std::string Wyjscie;
  std::vector<long long> Bledy;
};

// Converts the lines of `tekst` (each ended by "\n"); the first is line `pierwsza`.
void KonwertujLinie(const TKonwersjaWsadowa& k, std::string_view tekst, long long pierwsza, TCzesc& w) {
  const TKonwerter konwerter(k.Z, k.Na, k.Korekta);
  w.Wyjscie.reserve(tekst.size() * 2);
  TWynikKonwersji r;
  long long numer = pierwsza;
  while (!tekst.empty()) {
    const std::size_t koniec = tekst.find('\n');
    std::string_view linia = tekst.substr(0, koniec);
    tekst.remove_prefix(koniec == std::string_view::npos ? tekst.size() : koniec + 1);
    if (!linia.empty() && linia.back() == '\r') linia.remove_suffix(1);
    const bool pusta = linia.find_first_not_of(" \t") == std::string_view::npos;
    if (pusta || linia.front() == '#') {
      w.Wyjscie.append(linia);
      w.Wyjscie.push_back('\n');
      ++numer;
      continue;
    }
    long double c[3] = {0, 0, 0};
    int n = 0;
    bool ok = true;
    for (std::size_t i = 0; ok && i < linia.size();) {
      i = linia.find_first_not_of(" \t", i);
      if (i == std::string_view::npos) break;
      const std::size_t j = std::min(linia.find_first_of(" \t", i), linia.size());
      const auto v = n < 3 ? LiczbaZTekstu(linia.substr(i, j - i)) : std::nullopt;
      ok = v.has_value();
      if (ok) c[n++] = *v;
      i = j;
    }
    if (ok && n >= 2 && konwerter.Konwertuj(c[0], c[1], c[2], r, TObrot::Licz)) {
      DopiszLiczbe(w.Wyjscie, r.R1);
      w.Wyjscie.push_back(' ');
      DopiszLiczbe(w.Wyjscie, r.R2);
      w.Wyjscie.push_back(' ');
      DopiszLiczbe(w.Wyjscie, r.R3);
      w.Wyjscie.push_back(' ');
      DopiszLiczbe(w.Wyjscie, r.Obrot);
      w.Wyjscie.push_back('\n');
    } else {
      w.Bledy.push_back(numer);
    }
    ++numer;
  }
}

// Reads the input in blocks of whole lines; each block is shared by the
// processors (each with its own PROJ context), its parts written in order.
int Wsadowo(const TKonwersjaWsadowa& k, const QString& plik) {
  // A named input must be a regular file (a device could be read for ever);
  // a pipe comes through standard input.
  QFile wejscie;
  const bool ok = plik == QLatin1String("-") ? wejscie.open(stdin, QIODevice::ReadOnly)
                                              : JestPlikiem(plik) && OtworzDoOdczytu(wejscie, plik);
  if (!ok) return Blad(QStringLiteral("Błąd odczytu pliku!"));
  constexpr std::size_t kBlok = 8 << 20;
  constexpr std::size_t kMinNaWatek = 64 << 10;
  const unsigned watkow = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::string bufor;
  long long numer = 1;
  bool bledy = false, koniec = false, pomijana = false;
  std::vector<TCzesc> czesci;
  while (!koniec) {
    const std::size_t jest = bufor.size();
    bufor.resize(kBlok);
    const qint64 n = wejscie.read(bufor.data() + jest, static_cast<qint64>(kBlok - jest));
    if (n < 0) return Blad(QStringLiteral("Błąd odczytu pliku!"));
    bufor.resize(jest + static_cast<std::size_t>(n));
    koniec = n == 0;
    if (pomijana) {
      // The rest of a line longer than a block, skipped to its end.
      const std::size_t nl = bufor.find('\n');
      if (nl == std::string::npos) {
        bufor.clear();
        continue;
      }
      bufor.erase(0, nl + 1);
      ++numer;
      pomijana = false;
    }
    // Whole lines only; at the end the last line may lack its "\n".
    const std::size_t dlugosc = koniec ? bufor.size() : bufor.rfind('\n') + 1;
    if (!koniec && dlugosc == 0) {
      if (bufor.size() < kBlok) continue;  // a short read: more is coming
      // A line longer than a block holds no point.
      Blad(QStringLiteral("Błąd w linii %1").arg(numer));
      bledy = pomijana = true;
      bufor.clear();
      continue;
    }
    const std::string_view blok(bufor.data(), dlugosc);
    // Parts of about equal size, each ending with a whole line.
    const std::size_t ile = std::max<std::size_t>(1, std::min<std::size_t>(watkow, blok.size() / kMinNaWatek));
    std::vector<std::string_view> kawalki;
    std::vector<long long> pierwsze;
    long long nr = numer;
    for (std::size_t i = 0, od = 0; i < ile && od < blok.size(); ++i) {
      std::size_t doK = i + 1 == ile ? blok.size() : std::max(od, blok.size() * (i + 1) / ile);
      if (doK < blok.size()) {
        const std::size_t nl = blok.find('\n', doK == 0 ? 0 : doK - 1);
        doK = nl == std::string_view::npos ? blok.size() : nl + 1;
      }
      kawalki.push_back(blok.substr(od, doK - od));
      pierwsze.push_back(nr);
      nr += std::count(kawalki.back().begin(), kawalki.back().end(), '\n');
      od = doK;
    }
    czesci.assign(kawalki.size(), TCzesc{});
    std::vector<std::thread> watki;
    for (std::size_t i = 1; i < kawalki.size(); ++i)
      watki.emplace_back(KonwertujLinie, std::cref(k), kawalki[i], pierwsze[i], std::ref(czesci[i]));
    if (!kawalki.empty()) KonwertujLinie(k, kawalki[0], pierwsze[0], czesci[0]);
    for (std::thread& t : watki) t.join();
    for (const TCzesc& c : czesci) {
      std::fwrite(c.Wyjscie.data(), 1, c.Wyjscie.size(), stdout);
      for (long long b : c.Bledy) Blad(QStringLiteral("Błąd w linii %1").arg(b));
      bledy = bledy || !c.Bledy.empty();
    }
    numer = nr;
    bufor.erase(0, dlugosc);
    // Output that cannot be written (a closed pipe, a full disk) ends the run;
    // the command reports it.
    if (std::ferror(stdout)) return 1;
  }
  return bledy ? 1 : 0;
}

int Wykonaj(const QStringList& argumenty) {
  QStringList poz;
  std::int32_t korekta = TOpcje{}.Korekta65;
  std::optional<QString> wsad;
  for (int i = 0; i < argumenty.size(); ++i) {
    const QString& a = argumenty[i];
    if (a == QLatin1String("--correction")) {
      if (i + 1 >= argumenty.size()) return BladUzycia(kNazwa, QStringLiteral("--correction needs a value"));
      const auto k = Kod(argumenty[++i]);
      if (!k || *k < 0 || *k > 2) return BladUzycia(kNazwa, QStringLiteral("--correction must be 0, 1 or 2"));
      korekta = *k;
    } else if (a == QLatin1String("--batch")) {
      wsad = QStringLiteral("-");
      if (i + 1 < argumenty.size() && (argumenty[i + 1] == QLatin1String("-") || !argumenty[i + 1].startsWith('-')))
        wsad = argumenty[++i];
    } else if (a.startsWith(QLatin1String("--"))) {
      return BladUzycia(kNazwa, QStringLiteral("unknown option ") + a);
    } else {
      poz.append(a);
    }
  }
  if (wsad && poz.size() != 2) return BladUzycia(kNazwa, QStringLiteral("expected FROM TO --batch [FILE|-]"));
  if (!wsad && (poz.size() < 4 || poz.size() > 5)) return BladUzycia(kNazwa, QStringLiteral("expected FROM TO C1 C2 [C3]"));
  const auto z = Kod(poz[0]);
  const auto na = Kod(poz[1]);
  if (!z || !na) return BladUzycia(kNazwa, QStringLiteral("FROM and TO must be system codes"));
  if (wsad) {
    const QString b = TKonwerter(*z, *na, korekta).Blad();
    if (!b.isEmpty()) return Blad(b);
    return Wsadowo({*z, *na, korekta}, *wsad);
  }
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

const TRejestracja rejestracja(
    {kNazwa, "convert FROM TO C1 C2 [C3] [--correction K] | convert FROM TO [--correction K] --batch [FILE|-]",
     "Converts one point between system codes and prints \"r1 r2 r3 rotation\": plane systems X (north) and Y "
     "(east) in metres, code 25 B and L in seconds of arc and h, code 26 geocentric X, Y, Z; rotation in radians; "
     "r3 is 0 for a plane target. K is the 1965 correction model 0, 1 or 2 (default 2). Exit 1 with the message "
     "when a code has no definition (\"Układ 42_83 nie jest obsługiwany.\"). With --batch the points come from "
     "FILE (a regular file; standard input for - or nothing), one \"C1 C2 [C3]\" per line (blank-separated, "
     "\".\" decimal point), and each gives one output line as above; lines starting with \"#\" and blank lines "
     "are copied through. A line that cannot be read or converted prints \"Błąd w linii N\" on stderr and gives "
     "no output line; the rest go on, and the exit code is 1 if any line failed. The lines are shared among the "
     "processors.",
     Wykonaj});

}  // namespace
}  // namespace planora::cli

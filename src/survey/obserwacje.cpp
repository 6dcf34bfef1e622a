/*
 * Holds an observation file as one byte buffer plus a table of line spans, each with its start,
 * length and end bytes. A line that Windows-1250 cannot encode also carries an index into the
 * Unicode text kept for it. Wczytaj loads the file and Indeksuj builds the spans; Wiersz, Bajty,
 * Filtruj and both Tekst overloads read them. UstawTekst rebuilds the buffer, the spans and obce_
 * together from edited text, and Dane and Zapisz refuse to write while any unencodable line
 * remains.
 */
#include "survey/obserwacje.h"

#include <algorithm>

#include <QHash>
#include <QStringList>

#include "model/cp1250.h"
#include "model/plik.h"
#include "survey/plik_kartum.h"

namespace planora {
namespace {

constexpr std::string_view kCrLf = "\r\n";

constexpr bool Separator(char c) { return c == ' ' || c == '\t' || c == '|'; }

bool MoznaSzukac(std::string_view numer) {
  if (numer.empty()) return false;
  // A number holding a separator or a line end is never a whole word.
  return std::none_of(numer.begin(), numer.end(), [](char c) { return Separator(c) || c == '\r' || c == '\n'; });
}

}  // namespace

bool WierszZawieraPunkt(std::string_view wiersz, std::string_view numer) {
  if (!MoznaSzukac(numer)) return false;
  // Every occurrence is tried, the search resuming one byte further on; for "112 12" and "12", the
  // hit at 1 follows '1' and fails, and the hit at 4 follows a space and ends the line, so the
  // result is true.
  for (std::size_t p = wiersz.find(numer); p != std::string_view::npos; p = wiersz.find(numer, p + 1)) {
    const std::size_t k = p + numer.size();
    if ((p == 0 || Separator(wiersz[p - 1])) && (k == wiersz.size() || Separator(wiersz[k]))) return true;
  }
  return false;
}

void TPlikObserwacji::Wyczysc() {
  dane_.clear();
  wiersze_.clear();
  obce_.clear();
  sciezka_.clear();
}

bool TPlikObserwacji::Wczytaj(const QString& sciezka) {
  Wyczysc();
  const QString plik = kartum::IstniejacyPlik(sciezka);
  // When no file matches, the path as given is still kept, so Sciezka and a later Zapisz refer to
  // it.
  sciezka_ = plik.isEmpty() ? sciezka : plik;
  auto dane = kartum::WczytajPlik(sciezka_);
  if (!dane) return false;
  dane_ = std::move(*dane);
  Indeksuj();
  return true;
}

void TPlikObserwacji::Indeksuj() {
  wiersze_.clear();
  const char* const b = dane_.constData();
  const qsizetype n = dane_.size();
  // One line per 32 bytes is only a capacity guess; the result does not depend on it.
  wiersze_.reserve(static_cast<std::size_t>(n / 32 + 1));
  qsizetype i = 0;
  while (i < n) {
    const qsizetype s = i;
    while (i < n && b[i] != '\n' && b[i] != '\r') ++i;
    TWiersz w;
    w.Poczatek = s;
    w.Dlugosc = i - s;
    if (i < n) {
      // A CR followed by LF is one two-byte end, and a lone CR or LF is one byte, so "a\r\rb"
      // gives the lines "a", "" and "b"; a last line without an end keeps Koniec 0, and an empty
      // buffer gives no lines.
      w.Koniec = (b[i] == '\r' && i + 1 < n && b[i + 1] == '\n') ? 2 : 1;
      i += w.Koniec;
    }
    wiersze_.push_back(w);
  }
}

std::string_view TPlikObserwacji::Bajty(int i) const {
  const TWiersz& w = wiersze_[static_cast<std::size_t>(i)];
  return {dane_.constData() + w.Poczatek, static_cast<std::size_t>(w.Dlugosc)};
}

QString TPlikObserwacji::Wiersz(int i) const {
  const TWiersz& w = wiersze_[static_cast<std::size_t>(i)];
  // A line with characters Windows-1250 lacks comes from obce_, because its stored bytes hold
  // substitutes.
  return w.Obcy >= 0 ? obce_[static_cast<std::size_t>(w.Obcy)] : Z1250(Bajty(i));
}

TKrNr TPlikObserwacji::Filtruj(std::string_view numer) const {
  TKrNr mapa;
  if (!MoznaSzukac(numer) || wiersze_.empty()) return mapa;
  // One search over the whole file; each occurrence is checked in its line.
  const std::string_view calosc(dane_.constData(), static_cast<std::size_t>(dane_.size()));
  auto linia = wiersze_.begin();
  std::size_t p = calosc.find(numer);
  while (p != std::string_view::npos) {
    const auto o = static_cast<qsizetype>(p);
    // Occurrences come in increasing order, so the search for the containing line starts at the
    // previous one; the line found is the last one whose start is at or before the occurrence.
    linia = std::upper_bound(linia, wiersze_.end(), o, [](qsizetype x, const TWiersz& w) { return x < w.Poczatek; }) - 1;
    const qsizetype koniec = linia->Poczatek + linia->Dlugosc;
    const qsizetype k = o + static_cast<qsizetype>(numer.size());
    // An occurrence running past the line's end crosses a line break and is rejected; the byte
    // before is checked only when the occurrence does not start the line.
    if (k <= koniec && (o == linia->Poczatek || Separator(calosc[p - 1])) &&
        (k == koniec || Separator(calosc[static_cast<std::size_t>(k)]))) {
      mapa.push_back(static_cast<int>(linia - wiersze_.begin()));
      // The line matches: go on from the next one.
      p = calosc.find(numer, static_cast<std::size_t>(koniec + linia->Koniec));
    } else {
      p = calosc.find(numer, p + 1);
    }
  }
  return mapa;
}

QString TPlikObserwacji::Tekst(const TKrNr& wiersze) const {
  QStringList l;
  l.reserve(static_cast<qsizetype>(wiersze.size()));
  for (int i : wiersze) l.append(Wiersz(i));
  return l.join(QLatin1Char('\n'));
}

QString TPlikObserwacji::Tekst() const {
  QString t;
  t.reserve(dane_.size());
  for (int i = 0; i < Liczba(); ++i) {
    if (i) t.append(QLatin1Char('\n'));
    t.append(Wiersz(i));
  }
  return t;
}

void TPlikObserwacji::UstawTekst(const QString& tekst) {
  QString t = tekst;
  // CR LF is replaced first, because replacing the lone CR first would turn each CR LF into two
  // breaks; the Unicode paragraph separator also counts as a break.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  t.replace(QChar(0x2029), QLatin1Char('\n'));
  QStringList nowe = t.split(QLatin1Char('\n'));
  // An empty editor is an empty file, unless the file was one empty line.
  if (t.isEmpty() && !(Liczba() == 1 && Wiersz(0).isEmpty())) nowe.clear();

  const int n = Liczba();
  const int m = static_cast<int>(nowe.size());
  std::vector<QString> stare(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) stare[static_cast<std::size_t>(i)] = Wiersz(i);
  // Old lines matched in order: common head and tail, then the first equal
  // old line after the previous match.
  std::vector<int> dopas(static_cast<std::size_t>(m), -1);
  // Example: for old a,b,c,d and new a,x,c,d, the head gives p 1 and the tail gives s 2, leaving
  // only x for the middle search.
  int p = 0;
  while (p < n && p < m && stare[static_cast<std::size_t>(p)] == nowe[p]) {
    dopas[static_cast<std::size_t>(p)] = p;
    ++p;
  }
  int s = 0;
  while (s < n - p && s < m - p && stare[static_cast<std::size_t>(n - 1 - s)] == nowe[m - 1 - s]) {
    dopas[static_cast<std::size_t>(m - 1 - s)] = n - 1 - s;
    ++s;
  }
  QHash<QString, std::vector<int>> gdzie;
  for (int i = p; i < n - s; ++i) gdzie[stare[static_cast<std::size_t>(i)]].push_back(i);
  // Each new middle line takes the earliest equal old line after the last one taken, so matched
  // indices only increase; a line without such an old line counts as new.
  int ostatni = p - 1;
  for (int j = p; j < m - s; ++j) {
    auto it = gdzie.constFind(nowe[j]);
    if (it == gdzie.constEnd()) continue;
    auto k = std::upper_bound(it->begin(), it->end(), ostatni);
    if (k == it->end()) continue;
    dopas[static_cast<std::size_t>(j)] = *k;
    ostatni = *k;
  }

  QByteArray d;
  d.reserve(dane_.size() + 64);
  std::vector<TWiersz> w;
  w.reserve(static_cast<std::size_t>(m));
  std::vector<QString> obce;
  for (int j = 0; j < m; ++j) {
    TWiersz nowy;
    nowy.Poczatek = d.size();
    std::string_view koniec = kCrLf;
    const int i = dopas[static_cast<std::size_t>(j)];
    if (i >= 0) {
      const TWiersz& st = wiersze_[static_cast<std::size_t>(i)];
      d.append(dane_.constData() + st.Poczatek, st.Dlugosc);
      // A kept line keeps its own end bytes, including none for the old last line.
      koniec = std::string_view(dane_.constData() + st.Poczatek + st.Dlugosc, static_cast<std::size_t>(st.Koniec));
      if (st.Obcy >= 0) {
        nowy.Obcy = static_cast<int>(obce.size());
        obce.push_back(obce_[static_cast<std::size_t>(st.Obcy)]);
      }
    } else if (auto b = Do1250Scisle(nowe[j])) {
      d.append(b->data(), static_cast<qsizetype>(b->size()));
    } else {
      const std::string zast = Do1250(nowe[j]);
      d.append(zast.data(), static_cast<qsizetype>(zast.size()));
      nowy.Obcy = static_cast<int>(obce.size());
      obce.push_back(nowe[j]);
    }
    nowy.Dlugosc = d.size() - nowy.Poczatek;
    // Only the last line may go without an end.
    if (koniec.empty() && j + 1 < m) koniec = kCrLf;
    d.append(koniec.data(), static_cast<qsizetype>(koniec.size()));
    nowy.Koniec = static_cast<qint8>(koniec.size());
    w.push_back(nowy);
  }
  dane_ = std::move(d);
  wiersze_ = std::move(w);
  obce_ = std::move(obce);
}

std::optional<QByteArray> TPlikObserwacji::Dane() const {
  // Any line whose text could not be encoded blocks the write-back.
  if (!obce_.empty()) return std::nullopt;
  return dane_;
}

bool TPlikObserwacji::Zapisz() const {
  const auto dane = Dane();
  if (!dane || sciezka_.isEmpty()) return false;
  TZapisPliku f(sciezka_);
  // Success needs every byte written and the commit to succeed.
  return f.Otworz() && f.Plik().write(*dane) == dane->size() && f.Zatwierdz();
}

TPolozenieWPliku PolozenieWPliku(const TKrNr& mapa, int kursor, int gora) {
  if (mapa.empty()) return {};
  const int c = std::clamp(kursor, 1, static_cast<int>(mapa.size()));
  TPolozenieWPliku p;
  p.Kursor = mapa[static_cast<std::size_t>(c - 1)] + 1;
  p.Gora = std::max(1, p.Kursor - (c - gora));
  return p;
}

}  // namespace planora

/*
 * Loads Kartum text files whole into memory, then splits them into lines and into tokens separated
 * by spaces and tabs. A path is resolved first: the exact name, or else a case-insensitive match
 * in its folder. TWiersze and TWyrazy keep pointers into the caller's bytes, so the QByteArray
 * must outlive them and every view taken from them. Liczba and JestZerem check single tokens, and
 * BladFormatu reports a bad line by its number.
 */
#include "survey/plik_kartum.h"

#include <charconv>
#include <cmath>

#include <QFile>

#include "model/komunikaty.h"
#include "model/plik.h"

namespace planora::kartum {

QString IstniejacyPlik(const QString& sciezka) {
  // An exact path that names a directory gives empty at once, without a case-insensitive search.
  if (Istnieje(sciezka)) return JestPlikiem(sciezka) ? sciezka : QString();
  // The suite comes from a file system that ignores case: "XYH.mas" may be
  // "xyh.mas" on disk.
  const qsizetype ukosnik = sciezka.lastIndexOf(QLatin1Char('/'));
  const QString folder = ukosnik < 0 ? QStringLiteral(".") : sciezka.left(ukosnik + 1);
  const QString nazwa = sciezka.mid(ukosnik + 1);
  for (const QString& n : NazwyWFolderze(folder)) {
    if (n.compare(nazwa, Qt::CaseInsensitive) != 0) continue;
    // Without a slash the folder is "." and the bare name is returned, so the result stays
    // relative like the input.
    const QString p = ukosnik < 0 ? n : folder + n;
    if (JestPlikiem(p)) return p;
  }
  return {};
}

std::optional<QByteArray> WczytajPlik(const QString& sciezka) {
  const QString plik = IstniejacyPlik(sciezka);
  if (plik.isEmpty()) return std::nullopt;
  QFile f;
  if (!OtworzDoOdczytu(f, plik)) return std::nullopt;
  QByteArray dane = f.readAll();
  if (f.error() != QFileDevice::NoError) return std::nullopt;
  return dane;
}

bool TWiersze::Nastepny(std::string_view& wiersz) {
  if (p_ >= k_) return false;
  const char* s = p_;
  while (p_ < k_ && *p_ != '\n' && *p_ != '\r') ++p_;
  wiersz = std::string_view(s, static_cast<std::size_t>(p_ - s));
  if (p_ < k_) {
    // CR LF is one line end, while a lone CR or LF is taken alone: "a\r\r\nb" gives "a", an empty
    // line, then "b".
    if (*p_ == '\r' && p_ + 1 < k_ && p_[1] == '\n') ++p_;
    ++p_;
  }
  ++numer_;
  return true;
}

TWyrazy::TWyrazy(std::string_view w) {
  std::size_t i = 0;
  const std::size_t n = w.size();
  // Tokens past kMaks are dropped, and slots that are never reached stay empty views.
  for (int k = 0; k < kMaks; ++k) {
    while (i < n && (w[i] == ' ' || w[i] == '\t')) ++i;
    if (i >= n) break;
    const std::size_t s = i;
    while (i < n && w[i] != ' ' && w[i] != '\t') ++i;
    w_[k] = w.substr(s, i - s);
  }
}

std::optional<long double> Liczba(std::string_view t) {
  if (t.empty()) return std::nullopt;
  for (char c : t)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return std::nullopt;
  const char* b = t.data();
  const char* e = b + t.size();
  // from_chars rejects a leading '+', so it is skipped here, but "++1" and "+-1" still fail.
  if (*b == '+') {
    ++b;
    if (b == e || *b == '+' || *b == '-') return std::nullopt;
  }
  long double v = 0;
  const auto [p, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || p != e || !std::isfinite(v)) return std::nullopt;
  return v;
}

bool JestZerem(std::string_view t) {
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
  if (t.empty()) return false;
  for (char c : t)
    if (c != '0') return false;
  return true;
}

void BladFormatu(const char* tekstUtf8, int linia) {
  Komunikat(QString::fromUtf8(tekstUtf8) + QString::number(linia));
}

}  // namespace planora::kartum

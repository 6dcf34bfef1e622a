#include "survey/plik_kartum.h"

#include <charconv>
#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "model/komunikaty.h"

namespace planora::kartum {

QString IstniejacyPlik(const QString& sciezka) {
  QFileInfo info(sciezka);
  if (!info.exists()) {
    // The suite comes from a file system that ignores case: "XYH.mas" may be
    // "xyh.mas" on disk.
    const QDir folder = info.dir();
    const QStringList nazwy = folder.entryList({info.fileName()}, QDir::Files | QDir::Hidden, QDir::Name);
    if (nazwy.isEmpty()) return {};
    info = QFileInfo(folder.filePath(nazwy.front()));
  }
  return info.isFile() ? info.filePath() : QString();
}

std::optional<QByteArray> WczytajPlik(const QString& sciezka) {
  const QString plik = IstniejacyPlik(sciezka);
  if (plik.isEmpty()) return std::nullopt;
  QFile f(plik);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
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
    if (*p_ == '\r' && p_ + 1 < k_ && p_[1] == '\n') ++p_;
    ++p_;
  }
  ++numer_;
  return true;
}

TWyrazy::TWyrazy(std::string_view w) {
  std::size_t i = 0;
  const std::size_t n = w.size();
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

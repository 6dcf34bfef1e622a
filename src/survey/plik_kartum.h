// Line and token reading of the Kartum text files (single-byte Windows-1250,
// CR LF lines, tokens separated by runs of spaces and tabs). Module-private.
#pragma once
#include <array>
#include <optional>
#include <string_view>

#include <QByteArray>
#include <QString>

namespace planora::kartum {

// The path of the file, matched without regard to case when the exact name
// does not exist; empty when there is no such file.
QString IstniejacyPlik(const QString& sciezka);

// The whole file in memory; nullopt when it does not exist or cannot be read.
std::optional<QByteArray> WczytajPlik(const QString& sciezka);

// Walks the lines of a file's bytes: CR LF, LF and CR all end a line.
class TWiersze {
 public:
  explicit TWiersze(const QByteArray& dane) : p_(dane.constData()), k_(dane.constData() + dane.size()) {}
  // The next line without its end; false at the end of the file.
  bool Nastepny(std::string_view& wiersz);
  // 1-based number of the line last returned.
  int Numer() const { return numer_; }

 private:
  const char* p_;
  const char* k_;
  int numer_ = 0;
};

// The first tokens of a line; a token that does not exist is empty.
class TWyrazy {
 public:
  static constexpr int kMaks = 8;
  explicit TWyrazy(std::string_view wiersz);
  // n is 1-based, at most kMaks.
  std::string_view operator[](int n) const { return n >= 1 && n <= kMaks ? w_[n - 1] : std::string_view{}; }

 private:
  std::array<std::string_view, kMaks> w_{};
};

// A decimal number with "." as separator, sign and exponent accepted.
std::optional<long double> Liczba(std::string_view t);

// Whether the token reads as the integer 0 ("0", "00", "-0", "+000").
bool JestZerem(std::string_view t);

// The lines every reader but the station reader skips: blank, "%%%%%%", "0".
inline bool WierszPomijany(std::string_view pierwszy) {
  return pierwszy.empty() || pierwszy == "%%%%%%" || pierwszy == "0";
}

// Shows "<tekst>" followed by the line number.
void BladFormatu(const char* tekstUtf8, int linia);

}  // namespace planora::kartum

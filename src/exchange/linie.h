// Lines of an exchange text file read as a stream, so that memory does not
// grow with the file: CR LF, LF and CR all end a line. A leading UTF-8
// byte-order mark is skipped; the file is then taken as UTF-8 and its lines
// are given in Windows-1250, as the model keeps text.
#pragma once
#include <QIODevice>
#include <cstddef>
#include <string>

namespace planora {

class TCzytnikLinii {
 public:
  // Lines longer than this are taken as damage (no exchange record comes near it).
  static constexpr std::size_t kMaksDlugosc = 64 * 1024;

  enum class TWynik { Linia, Koniec, Blad };

  // The device is open for reading, positioned at the start of the file.
  explicit TCzytnikLinii(QIODevice& we) : we_(we) {}

  // The next line without its end. Blad: a read error or a line too long.
  TWynik Nastepna(std::string& linia);
  // 1-based number of the line last given.
  std::size_t Numer() const { return numer_; }

 private:
  bool Dopelnij();  // false at the end of the file or on a read error

  QIODevice& we_;
  char bufor_[16 * 1024];
  std::size_t poz_ = 0, dl_ = 0;
  std::size_t numer_ = 0;
  bool poczatek_ = true, utf8_ = false, poCR_ = false, blad_ = false, koniec_ = false;
};

}  // namespace planora

// Text output shared by the exchange writers: a buffered writer over
// TZapisPliku (the target is replaced only by a complete file) and the number
// fields of the exchange formats.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "model/liczby.h"
#include "model/plik.h"

namespace planora {

class TZapisTekstu {
 public:
  explicit TZapisTekstu(const QString& plik) : plik_(plik) {}
  ~TZapisTekstu() { Porzuc(); }
  TZapisTekstu(const TZapisTekstu&) = delete;
  TZapisTekstu& operator=(const TZapisTekstu&) = delete;

  // Creates the temporary file; false when it cannot be created.
  bool Otworz();
  // Writes what is buffered and replaces the target; false on any failure so far.
  bool Zatwierdz();
  // Drops everything written; the target stays as it was.
  void Porzuc();
  bool Blad() const { return blad_; }

  std::string& Bufor() { return bufor_; }
  void Dopisz(std::string_view s) { bufor_.append(s); }
  // One line ended with CR LF.
  void Linia(std::string_view s) {
    bufor_.append(s);
    bufor_.append("\r\n", 2);
  }
  // Flushes when the buffer has grown large; call between records.
  void Zrzuc() {
    if (bufor_.size() >= kProg) Oproznij();
  }

 private:
  static constexpr std::size_t kProg = 1 << 20;
  void Oproznij();
  TZapisPliku plik_;
  std::string bufor_;
  bool otwarty_ = false;
  bool blad_ = false;
};

// Plain decimal integer.
void DopiszCalkowita(std::string& s, std::int64_t v);
// World value in metres, four decimals, "." separator, right-aligned in at
// least 10 characters: 12345 -> "    1.2345", -25000 -> "   -2.5000".
void DopiszMetry(std::string& s, WorldCoord v);

}  // namespace planora

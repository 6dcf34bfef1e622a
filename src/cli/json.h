// JSON for the command-line tool, read as a stream: a document of any size is
// read value by value from a file or from memory, never held whole. Numbers
// keep their text, so 64-bit integers stay exact (a double would lose
// everything past 2^53). Small parts can be read as a tree (TJson).
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <QIODevice>
#include <QString>

namespace planora::cli {

class TJson {
 public:
  enum class Rodzaj : std::uint8_t { Null, Logiczna, Liczba, Tekst, Tablica, Obiekt };

  Rodzaj R = Rodzaj::Null;
  bool B = false;
  std::string S;  // number token, or string content in UTF-8
  std::vector<TJson> Elementy;                      // array items
  std::vector<std::pair<std::string, TJson>> Pola;  // object members in order

  // Defined where TJson is complete (the members hold TJson themselves).
  TJson();
  ~TJson();
  TJson(const TJson&);
  TJson(TJson&&) noexcept;
  TJson& operator=(const TJson&);
  TJson& operator=(TJson&&) noexcept;

  bool JestObiektem() const { return R == Rodzaj::Obiekt; }
  bool JestTablica() const { return R == Rodzaj::Tablica; }
  bool JestTekstem() const { return R == Rodzaj::Tekst; }
  bool JestLiczba() const { return R == Rodzaj::Liczba; }

  // Member by key (first match), nullptr when absent.
  const TJson* Pole(std::string_view klucz) const;
  // The number as an exact 64-bit integer; nullopt for a fraction, an exponent or overflow.
  std::optional<std::int64_t> Calkowita() const;
  // The number as a double; nullopt when it does not fit (overflow to infinity).
  std::optional<double> Rzeczywista() const;
  QString Napis() const { return QString::fromUtf8(S.data(), static_cast<qsizetype>(S.size())); }
};

// A number token as an exact 64-bit integer / a finite double (see TJson).
std::optional<std::int64_t> CalkowitaZTekstu(std::string_view token);
std::optional<double> RzeczywistaZTekstu(std::string_view token);

// Where the text comes from: Czytaj fills up to `ile` bytes and returns how
// many, 0 at the end; a read failure sets Blad.
class TZrodloJson {
 public:
  virtual ~TZrodloJson() = default;
  virtual std::size_t Czytaj(char* cel, std::size_t ile) = 0;
  bool Blad = false;
};

class TZrodloPamiec : public TZrodloJson {
 public:
  // `porcja` limits each read (tests and fuzzing cut the text anywhere).
  explicit TZrodloPamiec(std::string_view t, std::size_t porcja = SIZE_MAX) : t_(t), porcja_(porcja) {}
  std::size_t Czytaj(char* cel, std::size_t ile) override;

 private:
  std::string_view t_;
  std::size_t porcja_;
};

// Reads an open file.
class TZrodloPlik : public TZrodloJson {
 public:
  explicit TZrodloPlik(QIODevice& plik) : plik_(plik) {}
  std::size_t Czytaj(char* cel, std::size_t ile) override;

 private:
  QIODevice& plik_;
};

// Malformed JSON: "line N: what".
struct TBladSkladni {
  std::string Opis;
};

// Pull reader over a source. Every method throws TBladSkladni on malformed
// text (TZrodloJson::Blad tells a read failure apart).
class TCzytnikJson {
 public:
  static constexpr int MaksGlebokosc = 512;

  explicit TCzytnikJson(TZrodloJson& z);

  // The next character after white space, without taking it; -1 at the end.
  int Nastepny();
  // Takes the character Nastepny() returned.
  void Wez() { ++p_; }
  // Opening '[' or '{' at Nastepny() taken; false (and the closing bracket
  // taken) when the container is empty.
  bool OtworzTablice();
  bool OtworzObiekt();
  // After an item: true on ',' (another follows), false on the closing bracket.
  bool DalejWTablicy();
  bool DalejWObiekcie();
  // A member name and its ':'.
  void Klucz(std::string& klucz);
  // A string at Nastepny() (its quote not yet taken), as UTF-8.
  void Napis(std::string& utf8);
  // A number at Nastepny(), its text as written.
  void Liczba(std::string& token);
  // Any value, as a tree or skipped; `glebokosc` is its nesting depth.
  void Wartosc(TJson& v, int glebokosc);
  void Pomin(int glebokosc);
  // Only white space may follow the document.
  void Koniec();
  [[noreturn]] void Blad(const char* co);

 private:
  bool Dolej();
  bool Slowo(std::string_view s);
  void Hex4(char32_t& c);

  TZrodloJson& z_;
  std::unique_ptr<char[]> bufor_;
  const char* p_ = nullptr;
  const char* k_ = nullptr;
  std::size_t linia_ = 1;
};

// Writing: values as JSON text.
std::string JsonLiczba(std::int64_t v);
std::string JsonRzeczywista(double v);  // shortest text that reads back to the same double
std::string JsonNapis(const QString& s);

// Buffered output to a stream that allocates nothing once made: after a
// failed write everything else is dropped and Blad() stays true.
class TWyjscieJson {
 public:
  explicit TWyjscieJson(std::FILE* cel);
  ~TWyjscieJson() { Oproznij(); }
  TWyjscieJson(const TWyjscieJson&) = delete;
  TWyjscieJson& operator=(const TWyjscieJson&) = delete;

  void Tekst(std::string_view s);
  void Znak(char c) {
    if (n_ == bufor_.size()) Oproznij();
    bufor_[n_++] = c;
  }
  void Liczba(std::int64_t v);
  void Rzeczywista(double v);
  // A quoted string of Windows-1250 bytes, escaped as JsonNapis escapes it.
  void Napis1250(std::string_view s);
  void Oproznij();
  bool Blad() const { return blad_; }

 private:
  std::FILE* cel_;
  std::vector<char> bufor_;
  std::size_t n_ = 0;
  bool blad_ = false;
};

}  // namespace planora::cli

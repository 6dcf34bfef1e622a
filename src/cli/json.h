// Minimal JSON for the command-line tool. Numbers keep their text, so 64-bit
// integers stay exact (a double would lose everything past 2^53).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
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

// Parses UTF-8 JSON text; on error returns nullopt and describes it in `blad`.
std::optional<TJson> ParsujJson(std::string_view tekst, std::string& blad);

// Writing: values as JSON text.
std::string JsonLiczba(std::int64_t v);
std::string JsonRzeczywista(double v);  // shortest text that reads back to the same double
std::string JsonNapis(const QString& s);

// A one-line object built member by member: {"a": 1, "b": "x"}.
class TObiektJson {
 public:
  TObiektJson& Pole(std::string_view klucz, const std::string& wartoscJson);
  TObiektJson& Pole(std::string_view klucz, std::int64_t v) { return Pole(klucz, JsonLiczba(v)); }
  std::string Tekst() const { return "{" + s_ + "}"; }

 private:
  std::string s_;
};

}  // namespace planora::cli

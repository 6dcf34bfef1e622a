#include "cli/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace planora::cli {
namespace {

constexpr int kMaksGlebokosc = 512;

class TParser {
 public:
  TParser(std::string_view t, std::string& blad) : t_(t), blad_(blad) {}

  std::optional<TJson> Calosc() {
    TJson v;
    if (!Wartosc(v, 0)) return std::nullopt;
    Spacje();
    if (p_ != t_.size()) {
      Blad("unexpected text after the JSON value");
      return std::nullopt;
    }
    return v;
  }

 private:
  bool Blad(const std::string& co) {
    std::size_t linia = 1;
    for (std::size_t i = 0; i < p_ && i < t_.size(); ++i)
      if (t_[i] == '\n') ++linia;
    blad_ = "line " + std::to_string(linia) + ": " + co;
    return false;
  }
  void Spacje() {
    while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\t' || t_[p_] == '\n' || t_[p_] == '\r')) ++p_;
  }
  bool Slowo(std::string_view s) {
    if (t_.substr(p_, s.size()) != s) return false;
    p_ += s.size();
    return true;
  }
  bool Wartosc(TJson& v, int glebokosc) {
    if (glebokosc > kMaksGlebokosc) return Blad("nesting too deep");
    Spacje();
    if (p_ >= t_.size()) return Blad("unexpected end of the text");
    const char c = t_[p_];
    if (c == '{') return Obiekt(v, glebokosc);
    if (c == '[') return Tablica(v, glebokosc);
    if (c == '"') {
      v.R = TJson::Rodzaj::Tekst;
      return Napis(v.S);
    }
    if (c == '-' || (c >= '0' && c <= '9')) return Liczba(v);
    if (Slowo("true")) { v.R = TJson::Rodzaj::Logiczna; v.B = true; return true; }
    if (Slowo("false")) { v.R = TJson::Rodzaj::Logiczna; v.B = false; return true; }
    if (Slowo("null")) { v.R = TJson::Rodzaj::Null; return true; }
    return Blad("unexpected character");
  }
  bool Obiekt(TJson& v, int glebokosc) {
    v.R = TJson::Rodzaj::Obiekt;
    ++p_;
    Spacje();
    if (p_ < t_.size() && t_[p_] == '}') { ++p_; return true; }
    for (;;) {
      Spacje();
      if (p_ >= t_.size() || t_[p_] != '"') return Blad("expected a member name");
      std::string klucz;
      if (!Napis(klucz)) return false;
      Spacje();
      if (p_ >= t_.size() || t_[p_] != ':') return Blad("expected ':'");
      ++p_;
      TJson w;
      if (!Wartosc(w, glebokosc + 1)) return false;
      v.Pola.emplace_back(std::move(klucz), std::move(w));
      Spacje();
      if (p_ < t_.size() && t_[p_] == ',') { ++p_; continue; }
      if (p_ < t_.size() && t_[p_] == '}') { ++p_; return true; }
      return Blad("expected ',' or '}'");
    }
  }
  bool Tablica(TJson& v, int glebokosc) {
    v.R = TJson::Rodzaj::Tablica;
    ++p_;
    Spacje();
    if (p_ < t_.size() && t_[p_] == ']') { ++p_; return true; }
    for (;;) {
      TJson w;
      if (!Wartosc(w, glebokosc + 1)) return false;
      v.Elementy.push_back(std::move(w));
      Spacje();
      if (p_ < t_.size() && t_[p_] == ',') { ++p_; continue; }
      if (p_ < t_.size() && t_[p_] == ']') { ++p_; return true; }
      return Blad("expected ',' or ']'");
    }
  }
  static void DoUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
      s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      s.push_back(static_cast<char>(0xC0 | (c >> 6)));
      s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      s.push_back(static_cast<char>(0xE0 | (c >> 12)));
      s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      s.push_back(static_cast<char>(0xF0 | (c >> 18)));
      s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  bool Hex4(char32_t& c) {
    if (p_ + 4 > t_.size()) return false;
    c = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = t_[p_++];
      c <<= 4;
      if (h >= '0' && h <= '9') c |= static_cast<char32_t>(h - '0');
      else if (h >= 'a' && h <= 'f') c |= static_cast<char32_t>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F') c |= static_cast<char32_t>(h - 'A' + 10);
      else return false;
    }
    return true;
  }
  bool Napis(std::string& s) {
    ++p_;  // opening quote
    for (;;) {
      if (p_ >= t_.size()) return Blad("unterminated string");
      const char c = t_[p_++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) return Blad("control character in a string");
      if (c != '\\') {
        s.push_back(c);
        continue;
      }
      if (p_ >= t_.size()) return Blad("unterminated string");
      const char e = t_[p_++];
      switch (e) {
        case '"': s.push_back('"'); break;
        case '\\': s.push_back('\\'); break;
        case '/': s.push_back('/'); break;
        case 'b': s.push_back('\b'); break;
        case 'f': s.push_back('\f'); break;
        case 'n': s.push_back('\n'); break;
        case 'r': s.push_back('\r'); break;
        case 't': s.push_back('\t'); break;
        case 'u': {
          char32_t k;
          if (!Hex4(k)) return Blad("bad \\u escape");
          if (k >= 0xD800 && k < 0xDC00) {
            char32_t d;
            if (!Slowo("\\u") || !Hex4(d) || d < 0xDC00 || d >= 0xE000)
              return Blad("unpaired surrogate in a \\u escape");
            k = 0x10000 + ((k - 0xD800) << 10) + (d - 0xDC00);
          } else if (k >= 0xDC00 && k < 0xE000) {
            return Blad("unpaired surrogate in a \\u escape");
          }
          DoUtf8(s, k);
          break;
        }
        default: return Blad("bad escape in a string");
      }
    }
  }
  bool Liczba(TJson& v) {
    const std::size_t start = p_;
    auto cyfry = [&] {
      const std::size_t s = p_;
      while (p_ < t_.size() && t_[p_] >= '0' && t_[p_] <= '9') ++p_;
      return p_ > s;
    };
    if (t_[p_] == '-') ++p_;
    if (p_ < t_.size() && t_[p_] == '0') ++p_;
    else if (!cyfry()) return Blad("bad number");
    if (p_ < t_.size() && t_[p_] == '.') {
      ++p_;
      if (!cyfry()) return Blad("bad number");
    }
    if (p_ < t_.size() && (t_[p_] == 'e' || t_[p_] == 'E')) {
      ++p_;
      if (p_ < t_.size() && (t_[p_] == '+' || t_[p_] == '-')) ++p_;
      if (!cyfry()) return Blad("bad number");
    }
    v.R = TJson::Rodzaj::Liczba;
    v.S.assign(t_.substr(start, p_ - start));
    return true;
  }

  std::string_view t_;
  std::string& blad_;
  std::size_t p_ = 0;
};

}  // namespace

const TJson* TJson::Pole(std::string_view klucz) const {
  for (const auto& [k, v] : Pola)
    if (k == klucz) return &v;
  return nullptr;
}

std::optional<std::int64_t> TJson::Calkowita() const {
  if (R != Rodzaj::Liczba) return std::nullopt;
  std::int64_t v = 0;
  const auto [koniec, ec] = std::from_chars(S.data(), S.data() + S.size(), v);
  if (ec != std::errc() || koniec != S.data() + S.size()) return std::nullopt;
  return v;
}

std::optional<double> TJson::Rzeczywista() const {
  if (R != Rodzaj::Liczba) return std::nullopt;
  double v = 0;
  const auto [koniec, ec] = std::from_chars(S.data(), S.data() + S.size(), v);
  if (ec != std::errc() || koniec != S.data() + S.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<TJson> ParsujJson(std::string_view tekst, std::string& blad) { return TParser(tekst, blad).Calosc(); }

std::string JsonLiczba(std::int64_t v) {
  char b[24];
  const auto [koniec, ec] = std::to_chars(b, b + sizeof b, v);
  return std::string(b, koniec);
}

std::string JsonRzeczywista(double v) {
  char b[40];
  const auto [koniec, ec] = std::to_chars(b, b + sizeof b, v);
  return std::string(b, koniec);
}

std::string JsonNapis(const QString& s) {
  // Control characters (C0, DEL and C1) are escaped; everything else is UTF-8.
  QString w;
  w.reserve(s.size() + 2);
  w.append(QLatin1Char('"'));
  for (QChar c : s) {
    const char16_t u = c.unicode();
    switch (u) {
      case '"': w.append(QLatin1String("\\\"")); break;
      case '\\': w.append(QLatin1String("\\\\")); break;
      case '\n': w.append(QLatin1String("\\n")); break;
      case '\r': w.append(QLatin1String("\\r")); break;
      case '\t': w.append(QLatin1String("\\t")); break;
      default:
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
          w.append(QStringLiteral("\\u%1").arg(static_cast<unsigned>(u), 4, 16, QLatin1Char('0')));
        else
          w.append(c);
    }
  }
  w.append(QLatin1Char('"'));
  return w.toStdString();
}

TObiektJson& TObiektJson::Pole(std::string_view klucz, const std::string& wartoscJson) {
  if (!s_.empty()) s_ += ", ";
  s_ += '"';
  s_ += klucz;
  s_ += "\": ";
  s_ += wartoscJson;
  return *this;
}

}  // namespace planora::cli

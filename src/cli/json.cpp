/*
 * Implements the streaming JSON reader and writer declared alongside. TCzytnikJson pulls bytes
 * from a TZrodloJson into a 64 KiB buffer and refills it only when the cursor p_ reaches the end
 * k_. Its primitives (Nastepny, Wez, Napis, Liczba, and the Otworz and Dalej pairs) let callers
 * walk a document one value at a time, while Wartosc builds a TJson tree and Pomin discards a
 * value; both recurse under the MaksGlebokosc limit. Every syntax error throws TBladSkladni
 * carrying the current line count. On output, TWyjscieJson fills a 1 MiB buffer that is flushed
 * with fwrite, and Windows-1250 strings go through a table of pre-escaped byte texts.
 */
#include "cli/json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "model/cp1250.h"

namespace planora::cli {
namespace {

constexpr std::size_t kOdczyt = 64 << 10;  // bytes read at a time
constexpr std::size_t kZapis = 1 << 20;    // bytes written at a time

// Encodes one code point as 1 to 4 UTF-8 bytes, chosen by range. For example, U+00E9 is below
// 0x800 and gives the two bytes C3 A9. Napis combines surrogate pairs before calling it.
void DoUtf8(std::string& s, char32_t c) {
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

bool Cyfra(int c) { return c >= '0' && c <= '9'; }

// Each Windows-1250 byte as it appears inside a JSON string.
struct TTablica1250 {
  std::array<std::array<char, 8>, 256> Tekst{};
  std::array<std::uint8_t, 256> Dlugosc{};
  TTablica1250() {
    for (int b = 0; b < 256; ++b) {
      const char c = static_cast<char>(b);
      // Each byte becomes a one-character QString escaped by JsonNapis, so the table matches
      // JsonNapis exactly. The next line cuts off the quotes that JsonNapis adds.
      const std::string s = JsonNapis(Z1250(std::string_view(&c, 1)));
      const std::string_view w = std::string_view(s).substr(1, s.size() - 2);  // without the quotes
      std::memcpy(Tekst[static_cast<std::size_t>(b)].data(), w.data(), w.size());
      Dlugosc[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(w.size());
    }
  }
};

const TTablica1250& Tablica1250() {
  // A function-local static, built on the first call. The TWyjscieJson constructor calls it so
  // that the table exists before any writing.
  static const TTablica1250 t;
  return t;
}

}  // namespace

// ---------- tree ----------

TJson::TJson() = default;
TJson::~TJson() = default;
TJson::TJson(const TJson&) = default;
TJson::TJson(TJson&&) noexcept = default;
TJson& TJson::operator=(const TJson&) = default;
TJson& TJson::operator=(TJson&&) noexcept = default;

// A linear search that returns the first member with the given key. Duplicate keys stay in Pola,
// but the later ones cannot be reached through this method.
const TJson* TJson::Pole(std::string_view klucz) const {
  for (const auto& [k, v] : Pola)
    if (k == klucz) return &v;
  return nullptr;
}

std::optional<std::int64_t> CalkowitaZTekstu(std::string_view s) {
  std::int64_t v = 0;
  // The whole token must be consumed. "1.5" stops at '.', and a value beyond int64 range sets an
  // error code; both give nullopt.
  const auto [koniec, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || koniec != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<double> RzeczywistaZTekstu(std::string_view s) {
  double v = 0;
  // Besides requiring the whole token, isfinite refuses the inf and nan texts that from_chars
  // accepts for a double.
  const auto [koniec, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || koniec != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::int64_t> TJson::Calkowita() const {
  if (R != Rodzaj::Liczba) return std::nullopt;
  return CalkowitaZTekstu(S);
}

std::optional<double> TJson::Rzeczywista() const {
  if (R != Rodzaj::Liczba) return std::nullopt;
  return RzeczywistaZTekstu(S);
}

// ---------- sources ----------

std::size_t TZrodloPamiec::Czytaj(char* cel, std::size_t ile) {
  // Each call hands out at most porcja_ bytes, so a small porcja splits the text at arbitrary
  // points. Once t_ is used up, each call returns 0.
  const std::size_t n = std::min({ile, porcja_, t_.size()});
  std::memcpy(cel, t_.data(), n);
  t_.remove_prefix(n);
  return n;
}

std::size_t TZrodloPlik::Czytaj(char* cel, std::size_t ile) {
  // QIODevice::read returns -1 on error. That sets Blad, and the call returns 0 bytes, which the
  // reader treats as end of input.
  const qint64 n = plik_.read(cel, static_cast<qint64>(ile));
  if (n >= 0) return static_cast<std::size_t>(n);
  Blad = true;
  return 0;
}

// ---------- reader ----------

TCzytnikJson::TCzytnikJson(TZrodloJson& z) : z_(z), bufor_(new char[kOdczyt]) { p_ = k_ = bufor_.get(); }

// Returns true at once while unread bytes remain. After a source error, Czytaj is never called
// again. A refill moves the cursor back to the buffer start, so pointers into the old contents are
// stale; this is why Napis appends its pending run before refilling.
bool TCzytnikJson::Dolej() {
  if (p_ != k_) return true;
  const std::size_t n = z_.Blad ? 0 : z_.Czytaj(bufor_.get(), kOdczyt);
  p_ = bufor_.get();
  k_ = p_ + n;
  return n > 0;
}

void TCzytnikJson::Blad(const char* co) {
  throw TBladSkladni{"line " + std::to_string(linia_) + ": " + co};
}

// Skips spaces, tabs, CRs and LFs, counting each LF for error messages, and stops on any other
// byte without consuming it. The byte is returned as unsigned, so bytes above 0x7F cannot be
// confused with -1 at the end.
int TCzytnikJson::Nastepny() {
  for (;;) {
    while (p_ < k_) {
      const char c = *p_;
      if (c == '\n') ++linia_;
      else if (c != ' ' && c != '\t' && c != '\r') return static_cast<unsigned char>(c);
      ++p_;
    }
    if (!Dolej()) return -1;
  }
}

bool TCzytnikJson::Slowo(std::string_view s) {
  // Literals are short: compare across a refill character by character.
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A mismatch on the first character returns false without consuming anything, so Wartosc can
    // try the next literal. A mismatch or the end of input later on is an error, as with "trux".
    if (p_ == k_ && !Dolej()) Blad(i ? "unexpected character" : "unexpected end of the text");
    if (*p_ != s[i]) {
      if (i) Blad("unexpected character");
      return false;
    }
    ++p_;
  }
  return true;
}

// Nastepny is called again after the bracket, so white space inside the brackets is skipped before
// the check for an empty container.
bool TCzytnikJson::OtworzTablice() {
  Wez();
  if (Nastepny() != ']') return true;
  Wez();
  return false;
}

bool TCzytnikJson::OtworzObiekt() {
  Wez();
  if (Nastepny() != '}') return true;
  Wez();
  return false;
}

bool TCzytnikJson::DalejWTablicy() {
  const int c = Nastepny();
  if (c == ',' || c == ']') {
    Wez();
    return c == ',';
  }
  // Blad never returns, so no value falls out of this branch.
  Blad("expected ',' or ']'");
}

bool TCzytnikJson::DalejWObiekcie() {
  const int c = Nastepny();
  if (c == ',' || c == '}') {
    Wez();
    return c == ',';
  }
  Blad("expected ',' or '}'");
}

void TCzytnikJson::Klucz(std::string& klucz) {
  // Leaves the cursor just after ':', ready for the member's value.
  if (Nastepny() != '"') Blad("expected a member name");
  Napis(klucz);
  if (Nastepny() != ':') Blad("expected ':'");
  Wez();
}

void TCzytnikJson::Hex4(char32_t& c) {
  c = 0;
  for (int i = 0; i < 4; ++i) {
    // Refills between digits, because an escape can straddle two reads. The digits accumulate most
    // significant first: 00e9 gives 0xE9.
    if (p_ == k_ && !Dolej()) Blad("bad \\u escape");
    const char h = *p_++;
    c <<= 4;
    if (h >= '0' && h <= '9') c |= static_cast<char32_t>(h - '0');
    else if (h >= 'a' && h <= 'f') c |= static_cast<char32_t>(h - 'a' + 10);
    else if (h >= 'A' && h <= 'F') c |= static_cast<char32_t>(h - 'A' + 10);
    else Blad("bad \\u escape");
  }
}

void TCzytnikJson::Napis(std::string& s) {
  s.clear();
  Wez();  // opening quote
  for (;;) {
    // Plain characters in bulk.
    const char* q = p_;
    while (q < k_ && *q != '"' && *q != '\\' && static_cast<unsigned char>(*q) >= 0x20) ++q;
    s.append(p_, static_cast<std::size_t>(q - p_));
    p_ = q;
    // The run so far has already been appended, so the buffer can be refilled here. If the source
    // is exhausted at this point, the closing quote never came.
    if (p_ == k_) {
      if (!Dolej()) Blad("unterminated string");
      continue;
    }
    const char c = *p_++;
    if (c == '"') return;
    if (c != '\\') {
      if (c == '\n') ++linia_;
      Blad("control character in a string");
    }
    if (p_ == k_ && !Dolej()) Blad("unterminated string");
    const char e = *p_++;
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
        Hex4(k);
        if (k >= 0xD800 && k < 0xDC00) {
          char32_t d;
          if (p_ == k_ && !Dolej()) Blad("unpaired surrogate in a \\u escape");
          if (*p_ != '\\') Blad("unpaired surrogate in a \\u escape");
          ++p_;
          if (p_ == k_ && !Dolej()) Blad("unpaired surrogate in a \\u escape");
          if (*p_ != 'u') Blad("unpaired surrogate in a \\u escape");
          ++p_;
          Hex4(d);
          if (d < 0xDC00 || d >= 0xE000) Blad("unpaired surrogate in a \\u escape");
          k = 0x10000 + ((k - 0xD800) << 10) + (d - 0xDC00);
        } else if (k >= 0xDC00 && k < 0xE000) {
          Blad("unpaired surrogate in a \\u escape");
        }
        DoUtf8(s, k);
        break;
      }
      default: Blad("bad escape in a string");
    }
  }
}

void TCzytnikJson::Liczba(std::string& t) {
  t.clear();
  // Peeks at the next byte, refilling when needed, and returns -1 at the end. The token is copied
  // byte by byte, so it survives a refill in the middle of a number.
  auto znak = [&]() -> int { return (p_ < k_ || Dolej()) ? static_cast<unsigned char>(*p_) : -1; };
  auto wez = [&] { t.push_back(*p_++); };
  auto cyfry = [&] {
    bool sa = false;
    while (Cyfra(znak())) {
      wez();
      sa = true;
    }
    return sa;
  };
  if (znak() == '-') wez();
  // A leading zero is taken alone: in "012" the token is "0", and the '1' is left for the caller's
  // next separator check, which fails.
  if (znak() == '0') wez();
  else if (!cyfry()) Blad("bad number");
  if (znak() == '.') {
    wez();
    if (!cyfry()) Blad("bad number");
  }
  if (znak() == 'e' || znak() == 'E') {
    wez();
    if (znak() == '+' || znak() == '-') wez();
    if (!cyfry()) Blad("bad number");
  }
}

void TCzytnikJson::Wartosc(TJson& v, int glebokosc) {
  // Bounding the recursion makes deeply nested input throw instead of exhausting the stack.
  if (glebokosc > MaksGlebokosc) Blad("nesting too deep");
  const int c = Nastepny();
  if (c < 0) Blad("unexpected end of the text");
  if (c == '{') {
    v.R = TJson::Rodzaj::Obiekt;
    if (!OtworzObiekt()) return;
    do {
      std::string klucz;
      Klucz(klucz);
      TJson w;
      Wartosc(w, glebokosc + 1);
      // Members are appended in text order, and duplicate keys are all kept.
      v.Pola.emplace_back(std::move(klucz), std::move(w));
    } while (DalejWObiekcie());
  } else if (c == '[') {
    v.R = TJson::Rodzaj::Tablica;
    if (!OtworzTablice()) return;
    do {
      TJson w;
      Wartosc(w, glebokosc + 1);
      v.Elementy.push_back(std::move(w));
    } while (DalejWTablicy());
  } else if (c == '"') {
    v.R = TJson::Rodzaj::Tekst;
    Napis(v.S);
  } else if (c == '-' || Cyfra(c)) {
    v.R = TJson::Rodzaj::Liczba;
    Liczba(v.S);
  } else if (Slowo("true")) {
    v.R = TJson::Rodzaj::Logiczna;
    v.B = true;
  } else if (Slowo("false")) {
    v.R = TJson::Rodzaj::Logiczna;
  } else if (Slowo("null")) {
    v.R = TJson::Rodzaj::Null;
  } else {
    Blad("unexpected character");
  }
}

void TCzytnikJson::Pomin(int glebokosc) {
  if (glebokosc > MaksGlebokosc) Blad("nesting too deep");
  const int c = Nastepny();
  if (c == '{') {
    // Containers are skipped without building a tree, and one key string is reused for every
    // member.
    if (!OtworzObiekt()) return;
    std::string klucz;
    do {
      Klucz(klucz);
      Pomin(glebokosc + 1);
    } while (DalejWObiekcie());
  } else if (c == '[') {
    if (!OtworzTablice()) return;
    do Pomin(glebokosc + 1);
    while (DalejWTablicy());
  } else {
    TJson v;
    // A scalar is parsed into a temporary value, so skipped text is still checked for syntax
    // errors.
    Wartosc(v, glebokosc);
  }
}

void TCzytnikJson::Koniec() {
  // Anything but white space after the top-level value is an error.
  if (Nastepny() != -1) Blad("unexpected text after the JSON value");
}

// ---------- writing ----------

std::string JsonLiczba(std::int64_t v) {
  // 24 bytes hold any int64; the longest, -9223372036854775808, is 20 characters.
  char b[24];
  const auto [koniec, ec] = std::to_chars(b, b + sizeof b, v);
  return std::string(b, koniec);
}

std::string JsonRzeczywista(double v) {
  char b[40];
  // to_chars with no format gives the shortest text that reads back to the same double, such as
  // -2.2250738585072014e-308 at 24 characters, well within 40.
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

// Builds the Windows-1250 table here, so Napis1250 needs no allocation during output.
TWyjscieJson::TWyjscieJson(std::FILE* cel) : cel_(cel), bufor_(kZapis) { Tablica1250(); }

void TWyjscieJson::Oproznij() {
  // After the first failed fwrite, blad_ stays set and every later flush discards its contents. n_
  // is still reset, so writing can go on into the buffer.
  if (!blad_ && n_ && std::fwrite(bufor_.data(), 1, n_, cel_) != n_) blad_ = true;
  n_ = 0;
}

void TWyjscieJson::Tekst(std::string_view s) {
  while (!s.empty()) {
    if (n_ == bufor_.size()) Oproznij();
    // Text longer than the free space is copied in pieces, with a flush each time the buffer
    // fills.
    const std::size_t k = std::min(s.size(), bufor_.size() - n_);
    std::memcpy(bufor_.data() + n_, s.data(), k);
    n_ += k;
    s.remove_prefix(k);
  }
}

void TWyjscieJson::Liczba(std::int64_t v) {
  // Flushing when fewer than 24 bytes remain leaves room for any int64, so to_chars cannot run out
  // of space. n_ is then set from its returned end pointer.
  if (bufor_.size() - n_ < 24) Oproznij();
  n_ = static_cast<std::size_t>(std::to_chars(bufor_.data() + n_, bufor_.data() + bufor_.size(), v).ptr - bufor_.data());
}

void TWyjscieJson::Rzeczywista(double v) {
  // The same scheme as Liczba, with 40 bytes reserved for any double.
  if (bufor_.size() - n_ < 40) Oproznij();
  n_ = static_cast<std::size_t>(std::to_chars(bufor_.data() + n_, bufor_.data() + bufor_.size(), v).ptr - bufor_.data());
}

void TWyjscieJson::Napis1250(std::string_view s) {
  const TTablica1250& t = Tablica1250();
  Znak('"');
  for (const char c : s) {
    const auto b = static_cast<unsigned char>(c);
    if (bufor_.size() - n_ < 8) Oproznij();
    // Copies all 8 bytes of the entry but advances n_ only by its real length, so the surplus is
    // overwritten by the next write. The 8-byte check just before makes the fixed-size copy fit.
    std::memcpy(bufor_.data() + n_, t.Tekst[b].data(), 8);
    n_ += t.Dlugosc[b];
  }
  Znak('"');
}

}  // namespace planora::cli

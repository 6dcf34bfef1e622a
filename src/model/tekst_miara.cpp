// Text widths: the advance of a text at a character height of 1000 pixels,
// scaled to the height. A font keeps a table of the advances of the
// Windows-1250 characters, measured once each, and of the pairs of characters
// whose advances are known to add up within a text (no ligature, no kerning,
// no substitution between them): a text made only of such pairs is the sum of
// its characters' advances, the same value the font engine gives for the whole
// text (advances are whole 1/64 pixels, their sums exact). Any other text is
// measured whole.
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "model/cp1250.h"
#include "model/dokument.h"

namespace planora {
namespace {

// Characters whose advance may depend on where they stand (tabs and other
// controls, the soft hyphen): texts with them are measured whole.
constexpr bool Staly(unsigned char b) {
  return b >= 0x20 && b != 0x7F && b != 0x81 && b != 0x83 && b != 0x88 && b != 0x90 && b != 0x98 && b != 0xAD;
}

class TMiara {
 public:
  explicit TMiara(const QFont& czcionka) : metryka_(czcionka) { znaki_.fill(-1.0); }

  qreal Calosc(const QString& tekst) const { return metryka_.horizontalAdvance(tekst); }

  // The advance of a Windows-1250 text, from the table where it adds up.
  qreal Szerokosc(const std::string& tekst) {
    qreal suma = 0;
    unsigned char poprz = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
      const auto b = static_cast<unsigned char>(tekst[i]);
      if (!Staly(b) || (i > 0 && !Sumuje(poprz, b))) return Calosc(Z1250(tekst));
      suma += Znak(b);
      poprz = b;
    }
    return suma;
  }

 private:
  qreal Znak(unsigned char b) {
    if (znaki_[b] < 0) znaki_[b] = Calosc(Z1250(std::string_view(reinterpret_cast<const char*>(&b), 1)));
    return znaki_[b];
  }
  bool Sumuje(unsigned char a, unsigned char b) {
    std::uint8_t& p = pary_[a * 256 + b];
    if (p == 0) {
      const char para[2] = {static_cast<char>(a), static_cast<char>(b)};
      p = Calosc(Z1250(std::string_view(para, 2))) == Znak(a) + Znak(b) ? 1 : 2;
    }
    return p == 1;
  }

  QFontMetricsF metryka_;
  std::array<qreal, 256> znaki_;
  std::vector<std::uint8_t> pary_ = std::vector<std::uint8_t>(256 * 256, 0);  // 0 not known, 1 adds up, 2 does not
};

// Many names lead to the same font (every unknown name to the same fallback):
// each name is resolved once, and each font that names resolve to gets one
// table (and one metrics object; keeping one per name made Qt's font cache
// sweep itself on every new name). Kept for the life of the program.
struct TMiary {
  QHash<QString, TMiara*> PoNazwie;
  std::unordered_map<std::string, TMiara*> PoNazwie1250;
  QHash<QString, TMiara*> PoCzcionce;  // by resolved family and style
  const std::string* Ostatnia = nullptr;  // the 1250 name asked for last
  TMiara* OstatniaMiara = nullptr;
};

TMiary& Miary() {
  static TMiary m;
  return m;
}

TMiara& Miara(const QString& czcionka) {
  TMiary& m = Miary();
  auto it = m.PoNazwie.constFind(czcionka);
  if (it != m.PoNazwie.constEnd()) return **it;
  QFont f(czcionka);
  f.setPixelSize(1000);
  f.setKerning(false);
  const QFontInfo info(f);
  const QString klucz = info.family() + QLatin1Char('\n') + info.styleName();
  auto jest = m.PoCzcionce.constFind(klucz);
  TMiara* miara = jest != m.PoCzcionce.constEnd() ? *jest : *m.PoCzcionce.insert(klucz, new TMiara(f));
  m.PoNazwie.insert(czcionka, miara);
  return *miara;
}

TMiara& Miara(const std::string& czcionka1250) {
  TMiary& m = Miary();
  if (m.Ostatnia && *m.Ostatnia == czcionka1250) return *m.OstatniaMiara;
  auto it = m.PoNazwie1250.find(czcionka1250);
  if (it == m.PoNazwie1250.end()) it = m.PoNazwie1250.emplace(czcionka1250, &Miara(Z1250(czcionka1250))).first;
  m.Ostatnia = &it->first;
  m.OstatniaMiara = it->second;
  return *m.OstatniaMiara;
}

// The world width of a text whose advance at a character height of 1000
// pixels is `piksele`.
std::int64_t SzerokoscZPikseli(long double piksele, std::int64_t wysokosc) {
  return Zaokraglij(static_cast<long double>(Zaokraglij(piksele)) * wysokosc / 1000.0L);
}

}  // namespace

std::int64_t SzerokoscTekstu(const QString& tekst, const QString& czcionka, std::int64_t wysokosc) {
  if (tekst.isEmpty()) return 0;
  TMiara& m = Miara(czcionka);
  // A text that Windows-1250 holds goes through the table.
  if (const auto t = Do1250Scisle(tekst)) return SzerokoscZPikseli(m.Szerokosc(*t), wysokosc);
  return SzerokoscZPikseli(m.Calosc(tekst), wysokosc);
}

std::int64_t SzerokoscTekstu(const std::string& tekst, const std::string& czcionka, std::int64_t wysokosc) {
  if (tekst.empty()) return 0;
  return SzerokoscZPikseli(Miara(czcionka).Szerokosc(tekst), wysokosc);
}

std::size_t LiczbaMiarCzcionek() { return static_cast<std::size_t>(Miary().PoCzcionce.size()); }

}  // namespace planora

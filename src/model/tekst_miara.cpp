#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>

#include "model/cp1250.h"
#include "model/dokument.h"

namespace planora {
namespace {

// Font metrics at a character height of 1000 pixels. Many names lead to the
// same font (every unknown name to the same fallback): each name is resolved
// once, and each font that names resolve to gets one metrics object. Keeping
// one per name made Qt's font cache sweep itself on every new name.
struct TMiary {
  QHash<QString, const QFontMetricsF*> PoNazwie;
  QHash<QString, QFontMetricsF*> PoCzcionce;  // by resolved family and style
};

TMiary& Miary() {
  static TMiary m;
  return m;
}

const QFontMetricsF& Miara(const QString& czcionka) {
  TMiary& m = Miary();
  auto it = m.PoNazwie.constFind(czcionka);
  if (it != m.PoNazwie.constEnd()) return **it;
  QFont f(czcionka);
  f.setPixelSize(1000);
  f.setKerning(false);
  const QFontInfo info(f);
  const QString klucz = info.family() + QLatin1Char('\n') + info.styleName();
  auto jest = m.PoCzcionce.constFind(klucz);
  const QFontMetricsF* miara = jest != m.PoCzcionce.constEnd() ? *jest : *m.PoCzcionce.insert(klucz, new QFontMetricsF(f));
  m.PoNazwie.insert(czcionka, miara);
  return *miara;
}

}  // namespace

long double PikseleTekstu(const QString& tekst, const QString& czcionka) {
  return tekst.isEmpty() ? 0 : Miara(czcionka).horizontalAdvance(tekst);
}

std::int64_t SzerokoscZPikseli(long double piksele, std::int64_t wysokosc) {
  return Zaokraglij(static_cast<long double>(Zaokraglij(piksele)) * wysokosc / 1000.0L);
}

std::int64_t SzerokoscTekstu(const QString& tekst, const QString& czcionka, std::int64_t wysokosc) {
  if (tekst.isEmpty()) return 0;
  return SzerokoscZPikseli(PikseleTekstu(tekst, czcionka), wysokosc);
}

std::size_t LiczbaMiarCzcionek() { return static_cast<std::size_t>(Miary().PoCzcionce.size()); }

std::int64_t SzerokoscTekstu(const std::string& tekst, const std::string& czcionka, std::int64_t wysokosc) {
  if (tekst.empty()) return 0;
  return SzerokoscTekstu(Z1250(tekst), Z1250(czcionka), wysokosc);
}

}  // namespace planora

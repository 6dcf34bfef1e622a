#include <QFontMetricsF>
#include <QHash>

#include "model/cp1250.h"
#include "model/dokument.h"

namespace planora {
namespace {

// Font metrics at a character height of 1000 pixels, one per font name.
const QFontMetricsF& Miara(const QString& czcionka) {
  static QHash<QString, QFontMetricsF*> pamiec;
  auto it = pamiec.constFind(czcionka);
  if (it != pamiec.constEnd()) return **it;
  QFont f(czcionka);
  f.setPixelSize(1000);
  f.setKerning(false);
  auto* m = new QFontMetricsF(f);
  pamiec.insert(czcionka, m);
  return *m;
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

std::int64_t SzerokoscTekstu(const std::string& tekst, const std::string& czcionka, std::int64_t wysokosc) {
  if (tekst.empty()) return 0;
  return SzerokoscTekstu(Z1250(tekst), Z1250(czcionka), wysokosc);
}

}  // namespace planora

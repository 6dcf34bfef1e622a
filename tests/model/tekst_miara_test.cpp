// Text widths from the per-font tables against the font engine measuring
// each text whole.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <random>

#include "model/cp1250.h"
#include "model/dokument.h"

namespace planora {
namespace {

// The width as the font engine gives it for the whole text.
std::int64_t Calosc(const QString& tekst, const QString& czcionka, std::int64_t wysokosc) {
  if (tekst.isEmpty()) return 0;
  QFont f(czcionka);
  f.setPixelSize(1000);
  f.setKerning(false);
  const long double piksele = QFontMetricsF(f).horizontalAdvance(tekst);
  return Zaokraglij(static_cast<long double>(Zaokraglij(piksele)) * wysokosc / 1000.0L);
}

// Every font installed, the names the drawings use (resolved by substitution)
// and a name no system has.
QStringList Czcionki() {
  QStringList c = QFontDatabase::families();
  c << QStringLiteral("Courier New") << QStringLiteral("Arial") << QStringLiteral("Times New Roman")
    << QStringLiteral("Nie ma takiej czcionki");
  return c;
}

TEST(SzerokoscTekstu, JakPomiarCalegoTekstu) {
  // Point numbers, parcel numbers and Polish words, the pairs that fonts join
  // (fi, fl, ff, AV, To), spaces, punctuation and every Windows-1250 letter.
  const std::string znaki =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz .,-/:;()[]!?'\"+=*#%&_<>@" +
      Do1250(QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻäöüßéčřšžťďňůýáíČŘŠŽ§°–—„”«»€‰"));
  const std::vector<std::string> stale = {"12", "1001", "G1004", "Dz. 123/4", "fi", "ffi", "fl", "office", "AVA",
                                          "To", "WA", "LT", "  ", "1 2", "a\tb", "x\xAD" "y", "\x81",
                                          Do1250(QStringLiteral("Łąka żółta"))};
  std::mt19937 los(5);
  std::uniform_int_distribution<std::size_t> znak(0, znaki.size() - 1), dlugosc(1, 24);
  int porownan = 0;
  for (const QString& czcionka : Czcionki()) {
    const std::string c = Do1250(czcionka);
    std::vector<std::string> teksty = stale;
    for (int i = 0; i < 150; ++i) {
      std::string t;
      for (std::size_t k = dlugosc(los); k > 0; --k) t += znaki[znak(los)];
      teksty.push_back(t);
    }
    for (const std::string& t : teksty)
      for (std::int64_t h : {2500, 15000, 340000}) {
        ASSERT_EQ(SzerokoscTekstu(t, c, h), Calosc(Z1250(t), Z1250(c), h))
            << czcionka.toStdString() << " \"" << Z1250(t).toStdString() << "\" " << h;
        ++porownan;
      }
  }
  EXPECT_GT(porownan, 5000);
}

TEST(SzerokoscTekstu, TekstSpozaStronyKodowejMierzonyCaly) {
  for (const QString& t : {QStringLiteral("ΩΣ 12"), QStringLiteral("日本"), QStringLiteral("Łódź 12")})
    EXPECT_EQ(SzerokoscTekstu(t, QStringLiteral("DejaVu Sans"), 10000), Calosc(t, QStringLiteral("DejaVu Sans"), 10000))
        << t.toStdString();
  EXPECT_EQ(SzerokoscTekstu(QStringLiteral("12"), QStringLiteral("字体"), 10000),
            Calosc(QStringLiteral("12"), QStringLiteral("字体"), 10000));
}

}  // namespace
}  // namespace planora

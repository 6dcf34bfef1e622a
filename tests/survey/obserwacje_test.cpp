// The observation files of the point data viewer: the whole-word match, the
// filtered view's line map, the caret mapping and the byte-exact write-back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "survey/obserwacje.h"

namespace planora {
namespace {

QByteArray Czytaj(const QString& sciezka) {
  QFile f(sciezka);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return f.readAll();
}

void Zapisz(const QString& sciezka, const QByteArray& tresc) {
  QFile f(sciezka);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(tresc);
}

struct TPrzypadek {
  const char* Wiersz;
  const char* Numer;
  bool Wynik;
};

TEST(Obserwacje, DopasowanieCalegoSlowa) {
  const TPrzypadek przypadki[] = {
      {"12 5398660.977 4630523.881", "12", true},  // at the start, then a space
      {"112 5 12a", "12", false},                  // only inside 112 and 12a
      {"5 |12| 7", "12", true},                    // between two "|"
      {"5|12|7", "12", true},
      {"1005\t12", "12", true},                    // after a tab, at the end
      {"112 12", "12", true},                      // the second occurrence
      {"1212 212 121", "12", false},
      {"12|", "12", true},
      {"|12", "12", true},
      {"", "12", false},
      {"12", "", false},                           // an empty number matches nothing
      {"A12 a12", "a12", true},
      {"A12", "a12", false},                       // case-sensitive
      {"1 2 3", "1 2", false},                     // a number with a separator is never a word
      {"12.5 12,5", "12", false},
  };
  for (const TPrzypadek& p : przypadki)
    EXPECT_EQ(WierszZawieraPunkt(p.Wiersz, p.Numer), p.Wynik) << '"' << p.Wiersz << "\" / \"" << p.Numer << '"';
}

class PlikObserwacji : public ::testing::Test {
 protected:
  QString P(const char* nazwa) { return dir.filePath(QString::fromLatin1(nazwa)); }
  QTemporaryDir dir;
};

TEST_F(PlikObserwacji, FiltrujDajeMapeWierszyWKolejnosciPliku) {
  // Lines end with CR LF, LF or CR; the last one without an end.
  Zapisz(P("dlugosci"), "7 9 12.5\r\n12 7 30.1\n112 12a 5\r5 |12| 7\r\n12");
  TPlikObserwacji f;
  ASSERT_TRUE(f.Wczytaj(P("dlugosci")));
  EXPECT_EQ(f.Liczba(), 5);
  EXPECT_EQ(f.Filtruj("12"), (TKrNr{1, 3, 4}));
  EXPECT_EQ(f.Filtruj("7"), (TKrNr{0, 1, 3}));
  EXPECT_TRUE(f.Filtruj("99").empty());
  EXPECT_EQ(f.Tekst(f.Filtruj("12")), QStringLiteral("12 7 30.1\n5 |12| 7\n12"));
}

TEST_F(PlikObserwacji, NazwaBezWzgleduNaWielkoscLiterIBrakPliku) {
  Zapisz(P("Obsbieg"), "1\r\n");
  TPlikObserwacji f;
  EXPECT_TRUE(f.Wczytaj(P("obsbieg")));
  EXPECT_EQ(f.Sciezka(), P("Obsbieg"));
  EXPECT_FALSE(f.Wczytaj(P("katy")));
  EXPECT_EQ(f.Liczba(), 0);
  EXPECT_TRUE(f.Filtruj("1").empty());
}

// Bytes of every kind a file may hold: Polish letters, a byte the code page
// leaves undefined, mixed line ends and no end on the last line.
const QByteArray kZawartosc("1 \xB3\xF3\xBF\xEA 12\r\n\x81 12|x\n\n12\t\r\r\n   12   \r\nostatni 12");

TEST_F(PlikObserwacji, NieruszoneWierszeWracajaBajtWBajt) {
  Zapisz(P("katy"), kZawartosc);
  TPlikObserwacji f;
  ASSERT_TRUE(f.Wczytaj(P("katy")));
  f.UstawTekst(f.Tekst());
  EXPECT_EQ(f.Dane(), kZawartosc);

  // One line changed: only that line differs, and it ends with CR LF.
  QStringList l = f.Tekst().split(QLatin1Char('\n'));
  l[2] = QStringLiteral("nowy źle");
  f.UstawTekst(l.join(QLatin1Char('\n')));
  EXPECT_EQ(f.Dane(), QByteArray("1 \xB3\xF3\xBF\xEA 12\r\n\x81 12|x\nnowy \x9F" "le\r\n12\t\r\r\n   12   \r\nostatni 12"));

  // A line inserted after the last (which had no end) and one removed.
  l = f.Tekst().split(QLatin1Char('\n'));
  l.removeAt(3);
  l.append(QStringLiteral("dopisany"));
  f.UstawTekst(l.join(QLatin1Char('\n')));
  EXPECT_EQ(f.Dane(), QByteArray("1 \xB3\xF3\xBF\xEA 12\r\n\x81 12|x\nnowy \x9F" "le\r\n\r\n   12   \r\nostatni 12\r\ndopisany\r\n"));
  ASSERT_TRUE(f.Zapisz());
  EXPECT_EQ(Czytaj(P("katy")), *f.Dane());
}

TEST_F(PlikObserwacji, PustyEdytorToPustyPlik) {
  Zapisz(P("katy"), "1 2 3\r\n");
  TPlikObserwacji f;
  ASSERT_TRUE(f.Wczytaj(P("katy")));
  f.UstawTekst(QString());
  EXPECT_EQ(f.Liczba(), 0);
  EXPECT_EQ(f.Dane(), QByteArray());
  // A file of one empty line keeps it.
  Zapisz(P("azymuty"), "\r\n");
  ASSERT_TRUE(f.Wczytaj(P("azymuty")));
  f.UstawTekst(f.Tekst());
  EXPECT_EQ(f.Dane(), QByteArray("\r\n"));
}

TEST_F(PlikObserwacji, ZnakSpozaStronyKodowejOdmawiaZapisu) {
  Zapisz(P("katy"), "12 1 2\r\n");
  TPlikObserwacji f;
  ASSERT_TRUE(f.Wczytaj(P("katy")));
  f.UstawTekst(QStringLiteral("12 1 2\n12 \u0436 3"));
  EXPECT_EQ(f.Wiersz(1), QStringLiteral("12 \u0436 3"));  // shown as typed
  EXPECT_EQ(f.Filtruj("12"), (TKrNr{0, 1}));
  EXPECT_FALSE(f.Dane());
  EXPECT_FALSE(f.Zapisz());
  EXPECT_EQ(Czytaj(P("katy")), QByteArray("12 1 2\r\n"));
  // Mending the line makes the file writable again.
  f.UstawTekst(QStringLiteral("12 1 2\n12 z 3"));
  EXPECT_TRUE(f.Zapisz());
  EXPECT_EQ(Czytaj(P("katy")), QByteArray("12 1 2\r\n12 z 3\r\n"));
}

TEST_F(PlikObserwacji, NieudanyZapisZostawiaCoBylo) {
  Zapisz(P("katy"), "12 1 2\r\n");
  TPlikObserwacji f;
  ASSERT_TRUE(f.Wczytaj(P("katy")));
  f.UstawTekst(QStringLiteral("12 5 6"));
  // The folder is gone: nothing can be written there.
  ASSERT_TRUE(QDir(dir.path()).removeRecursively());
  EXPECT_FALSE(f.Zapisz());
}

TEST(Obserwacje, KursorIGornaLiniaPrzyPrzejsciuDoEdycji) {
  const TKrNr mapa = {3, 10, 11, 40};
  struct {
    int c, t, kursor, gora;
  } przypadki[] = {
      {1, 1, 4, 4},     // first line at the top
      {2, 1, 11, 10},   // second filtered line, one below the top: stays one below
      {4, 2, 41, 39},
      {3, 3, 12, 12},
      {1, 1, 4, 4},
      {9, 1, 41, 38},   // caret beyond the list: the last line
  };
  for (const auto& p : przypadki) {
    const TPolozenieWPliku w = PolozenieWPliku(mapa, p.c, p.t);
    EXPECT_EQ(w.Kursor, p.kursor) << p.c << "/" << p.t;
    EXPECT_EQ(w.Gora, p.gora) << p.c << "/" << p.t;
  }
  // The top never goes above the first line; an empty view maps to line 1.
  EXPECT_EQ(PolozenieWPliku({0, 1}, 2, 1).Gora, 1);
  EXPECT_EQ(PolozenieWPliku({}, 3, 2).Kursor, 1);
}

}  // namespace
}  // namespace planora

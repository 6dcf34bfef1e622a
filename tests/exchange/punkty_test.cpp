// Point lists: import (check pass, skipping, rounding, line ends, values a
// document cannot hold), and the export and capture line formats.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontDatabase>
#include <QTemporaryDir>

#include "exchange/pomoc.h"
#include "exchange/punkty.h"
#include "model/cp1250.h"
#include "model/wejwyj.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

using test::Czytaj;

// Each Importuj writes its text to a new numbered file in the temporary folder, so one test can
// import many texts. All imports go into the same document d unless a test calls NowyRysunek.
class ImportPunktow : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(katalog.isValid()); }
  QString Plik(const QByteArray& tresc) {
    // ++n_ yields lista1.txt, lista2.txt and so on, so no earlier file is overwritten.
    const QString p = katalog.filePath(QStringLiteral("lista%1.txt").arg(++n_));
    EXPECT_TRUE(test::Zapisz(p, tresc));
    return p;
  }
  TWynikImportu Importuj(const QByteArray& tresc, TUstawieniaImportu u = {}) {
    return ImportujPunkty(d, Plik(tresc), u);
  }
  // Follows i links from the first point; returns null once the list ends.
  const TPunkt* Punkt(std::size_t i) const {
    const TElement* e = d.Punkty.Pierwszy;
    while (e && i--) e = e->Nast;
    return static_cast<const TPunkt*>(e);
  }

  QTemporaryDir katalog;
  TDokument d;
  int n_ = 0;
};

TEST_F(ImportPunktow, ThePointCarriesTheCurrentAttributesAndTheDialogSizes) {
  d.AktywnaWarstwa = 3;
  d.BiezacyKolor = 0x0000FF;
  d.BiezacaCzcionka = "Arial";
  d.BiezaceJustowanie = 5;
  TUstawieniaImportu u;
  u.Promien = 20000;
  u.Wysokosc = 50000;
  u.DX = 70000;
  u.DY = -10000;
  // Coordinates are stored in units of 0.0001: 5600123.45 becomes 56001234500 and 7500000.5
  // becomes 75000005000. The label anchor is the point plus DX and DY.
  const TWynikImportu w = Importuj("101 5600123.45 7500000.5\n", u);
  ASSERT_EQ(w.Stan, TWynikImportu::Zaimportowano);
  EXPECT_EQ(w.Dodano, 1u);
  EXPECT_FALSE(w.BylCos);
  EXPECT_EQ(w.Komunikat(), QStringLiteral("Punkty zostały zaimportowane!"));
  const TPunkt* p = Punkt(0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Warstwa, 3);
  EXPECT_EQ(p->Kolor, 0x0000FFu);
  EXPECT_EQ(p->Numer, "101");
  EXPECT_EQ(p->Czcionka, "Arial");
  EXPECT_EQ(p->Justowanie, 5);
  EXPECT_EQ(p->X, 56001234500);
  EXPECT_EQ(p->Y, 75000005000);
  EXPECT_EQ(p->Wielkosc, 20000);
  EXPECT_EQ(p->OpisX, 56001234500 + 70000);  // dx goes to X
  EXPECT_EQ(p->OpisY, 75000005000 - 10000);
  EXPECT_EQ(p->OpisWysokosc, 50000);
  EXPECT_EQ(p->OpisSzerokosc, SzerokoscTekstu(std::string("101"), "Arial", 50000));
  EXPECT_EQ(p->Wspolczynnik, 10000);
  EXPECT_EQ(p->Zrodlo, 0u);
  EXPECT_EQ(p->XMin, std::min(p->OpisXMin, p->X - p->Wielkosc));
  // The new point heads the list of its layer, layer 3.
  EXPECT_EQ(d.TWar[3].Pierwszy, p);
}

TEST_F(ImportPunktow, TheFirstBadLineStopsEverythingWithItsNumber) {
  const std::pair<const char*, std::size_t> przypadki[] = {
      {"1 100 200\n2 300 400\n3 500\n4 1 2\n", 3},      // the third line has two tokens
      {"1 100 200\r\n\r\n3 1,5 2\r\n", 3},               // blank lines count; a comma is no decimal point
      {"1 100 200\n2 x 400\n", 2},
      {"1 1e3 2\n", 1},
      {"   \t\n\n1 100\n", 3},
      {"1 100 200\r2 300 400\r3 9\r", 3},               // CR-only line ends
  };
  for (const auto& [tresc, linia] : przypadki) {
    const TWynikImportu w = Importuj(tresc);
    EXPECT_EQ(w.Stan, TWynikImportu::BladWPliku) << tresc;
    EXPECT_EQ(w.Linia, linia) << tresc;
    EXPECT_EQ(w.Komunikat(), QStringLiteral("Błąd w pliku! Linia: ") + QString::number(linia));
  }
  // A file with any bad line adds nothing, not even the good lines before it.
  EXPECT_EQ(d.Punkty.Liczba, 0u);
}

TEST_F(ImportPunktow, PointZeroIsSkippedBeforeItsCoordinatesAreRead) {
  const QByteArray tresc = "0 abc\n7 10 20\n";
  EXPECT_EQ(Importuj(tresc).Stan, TWynikImportu::Zaimportowano);
  ASSERT_EQ(d.Punkty.Liczba, 1u);
  EXPECT_EQ(Punkt(0)->Numer, "7");
  TUstawieniaImportu u;
  u.PomijajZero = false;
  const TWynikImportu w = Importuj(tresc, u);
  EXPECT_EQ(w.Stan, TWynikImportu::BladWPliku);
  EXPECT_EQ(w.Linia, 1u);
  EXPECT_EQ(d.Punkty.Liczba, 1u);
  // "00" is another number than "0".
  EXPECT_EQ(Importuj("00 1 2\n").Stan, TWynikImportu::Zaimportowano);
  EXPECT_EQ(d.Punkty.Liczba, 2u);
}

TEST_F(ImportPunktow, ValuesAreKeptToFourDecimalsRoundedHalfToEven) {
  // Worked: 100.123456 gives 1001234.56, which rounds to 1001235. -200.00005 gives -2000000.5,
  // which goes to the even -2000000. 200.00015 gives 2000001.5, which goes to 2000002.
  // 0.00005000001 is just above half a unit, so it rounds up to 1.
  const std::tuple<const char*, WorldCoord> przypadki[] = {
      {"100.123456", 1001235}, {"-200.00005", -2000000}, {"200.00015", 2000002}, {"0.00005000001", 1},
      {"+3.5", 35000},         {"-.5", -5000},           {"12.", 120000},      {"7", 70000},
  };
  for (const auto& [tekst, oczekiwana] : przypadki) {
    // Cleared so that Punkt(0) is the point of this import only.
    d.NowyRysunek();
    ASSERT_EQ(Importuj(QByteArray("1 ") + tekst + " " + tekst + "\n").Stan, TWynikImportu::Zaimportowano) << tekst;
    EXPECT_EQ(Punkt(0)->X, oczekiwana) << tekst;
    EXPECT_EQ(Punkt(0)->Y, oczekiwana) << tekst;
  }
}

TEST_F(ImportPunktow, LinesEndAnyWayTokensByRunsOfBlanksFurtherTokensIgnored) {
  // A UTF-8 mark, CR LF, LF and CR-only endings, runs of tabs and spaces, extra tokens ("kod 17"),
  // a blank line and a last line with no ending; all five points must still be read.
  const QByteArray tresc = "\xEF\xBB\xBF" "1 1 1\r\n2\t\t2  2 kod 17\n\n  3 3 3\r4 4 4\r\n\t5 5 5";
  const TWynikImportu w = Importuj(tresc);
  ASSERT_EQ(w.Stan, TWynikImportu::Zaimportowano);
  ASSERT_EQ(d.Punkty.Liczba, 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(Punkt(i)->Numer, std::to_string(i + 1));  // the UTF-8 mark is not part of the first number
    EXPECT_EQ(Punkt(i)->X, static_cast<WorldCoord>(i + 1) * 10000);
  }
}

TEST_F(ImportPunktow, LabelWidthsAreThoseOfTheTextMeasureInEveryFont) {
  // Numbers with pairs that fonts join (ligatures) or kern, and Polish letters.
  const char* numery[] = {"1", "12", "101/3", "fi", "ffi", "ffl", "Ta", "AV", "WAW", "r.12", "\xB3\xF3" "d\xBF", "Zie\xF1", "x-7"};
  QByteArray lista;
  for (const char* n : numery) lista += QByteArray(n) + " 1 2\n";
  QStringList rodziny = QFontDatabase::families();
  // Up to six installed families plus two named ones. A name that is not installed still has to
  // match SzerokoscTekstu for the same name.
  rodziny = rodziny.mid(0, 6) << QStringLiteral("Courier New") << QStringLiteral("DejaVu Serif");
  for (const QString& r : rodziny) {
    d.NowyRysunek();
    d.BiezacaCzcionka = Do1250(r);
    TUstawieniaImportu u;
    // An uneven height, so that a rounding difference between measures would show.
    u.Wysokosc = 123457;
    ASSERT_EQ(Importuj(lista, u).Stan, TWynikImportu::Zaimportowano);
    for (const TElement* e = d.Punkty.Pierwszy; e; e = e->Nast) {
      const auto* p = static_cast<const TPunkt*>(e);
      EXPECT_EQ(p->OpisSzerokosc, SzerokoscTekstu(p->Numer, p->Czcionka, u.Wysokosc))
          << r.toStdString() << " " << p->Numer;
    }
  }
}

TEST_F(ImportPunktow, NumbersAreKeptByteForByte) {
  // Windows-1250 "łąś" and bytes that are not valid UTF-8.
  ASSERT_EQ(Importuj("\xB3\xB9\x9C 1 2\n\xFF\x81/2 3 4\n").Stan, TWynikImportu::Zaimportowano);
  EXPECT_EQ(Punkt(0)->Numer, "\xB3\xB9\x9C");
  EXPECT_EQ(Punkt(1)->Numer, "\xFF\x81/2");
}

TEST_F(ImportPunktow, ValuesADocumentCannotHoldAreErrorsOfTheirLine) {
  TUstawieniaImportu u;
  u.DX = MaksWartoscGeometrii;  // the label anchor of a point north of 0 would pass the limit
  TWynikImportu w = Importuj("1 -5 0\n2 5 0\n", u);
  EXPECT_EQ(w.Stan, TWynikImportu::BladWPliku);
  EXPECT_EQ(w.Linia, 2u);
  u = {};
  u.Wysokosc = MaksWartoscGeometrii / 64;  // a long number could get a label too wide
  w = Importuj("1 0 0\n" + QByteArray(64, '9') + " 0 0\n", u);
  EXPECT_EQ(w.Stan, TWynikImportu::BladWPliku);
  EXPECT_EQ(w.Linia, 2u);
  EXPECT_EQ(d.Punkty.Liczba, 0u);
  // What is imported saves and reads back.
  ASSERT_EQ(Importuj("1 99999999999999.9999 -99999999999999.9999\n").Stan, TWynikImportu::Zaimportowano);
  TWejWyj ww;
  const QByteArray b = ww.DokumentDoBajtow(d);
  TDokument d2;
  EXPECT_EQ(ww.CzytajDokumentZDanych(d2, {reinterpret_cast<const std::uint8_t*>(b.constData()),
                                          static_cast<std::size_t>(b.size())}),
            TWynikOdczytu::Ok);
  EXPECT_EQ(d2.Punkty.Liczba, 1u);
}

TEST_F(ImportPunktow, FilesThatCannotBeReadAddNothing) {
  test::Punkt(d, "x", 1, 0, 0);
  // A missing file and a path that is a folder both fail to open, and the existing point stays.
  for (const QString& p : {katalog.filePath(QStringLiteral("brak.txt")), katalog.path()}) {
    const TWynikImportu w = ImportujPunkty(d, p, {});
    EXPECT_EQ(w.Stan, TWynikImportu::NieMoznaOtworzyc);
    EXPECT_EQ(w.Komunikat(), QStringLiteral("Nie można otworzyć pliku!"));
  }
  EXPECT_EQ(d.Punkty.Liczba, 1u);
  // An empty file imports nothing and is no error; the drawing held something.
  const TWynikImportu w = Importuj("");
  EXPECT_EQ(w.Stan, TWynikImportu::Zaimportowano);
  EXPECT_TRUE(w.BylCos);
  EXPECT_EQ(w.Dodano, 0u);
}

TEST(LiniePunktow, ExportAndCaptureFormats) {
  const std::pair<WorldCoord, const char*> liczby[] = {
      {56001234500, "5600123.45"}, {56001230000, "5600123"}, {56001234000, "5600123.4"}, {-25000, "-2.5"},
      {0, "0"},                    {1, "0.0001"},            {-1, "-0.0001"},           {75000000000, "7500000"},
  };
  for (const auto& [v, t] : liczby) EXPECT_EQ(LiczbaPunktu(v), t);
  TDokument d;
  const TPunkt* p = test::Punkt(d, "12", 1, 56001234000, 75000000000);
  // Export lines separate fields with two spaces; capture lines use one.
  EXPECT_EQ(LiniaEksportu(*p), "12  5600123.4  7500000");
  EXPECT_EQ(LiniaPobrania("7", 56001234500, -25000), "7 5600123.45 -2.5");
}

TEST(LiniePunktow, LinesAreWrittenWithCrLfAndAFailureKeepsTheOldFile) {
  QTemporaryDir k;
  const QString plik = k.filePath(QStringLiteral("w.txt"));
  // Each line is ended with CR LF, and its bytes are written unchanged.
  ASSERT_TRUE(ZapiszLinie(plik, {"1  2  3", "\xB3\xB9"}));
  EXPECT_EQ(Czytaj(plik), QByteArray("1  2  3\r\n\xB3\xB9\r\n"));
  // Writing fails when the parent folder is missing, and when the target is itself a folder.
  EXPECT_FALSE(ZapiszLinie(k.filePath(QStringLiteral("brak/w.txt")), {"x"}));
  ASSERT_TRUE(QDir(k.path()).mkdir(QStringLiteral("katalog")));
  EXPECT_FALSE(ZapiszLinie(k.filePath(QStringLiteral("katalog")), {"x"}));
  // Neither failure has touched the file written first.
  EXPECT_EQ(Czytaj(plik), QByteArray("1  2  3\r\n\xB3\xB9\r\n"));
}

}  // namespace
}  // namespace planora

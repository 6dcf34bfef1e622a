// Every producer of elements on values beyond what a document holds, run as
// the user runs it: either the value is refused where it enters (its own
// message, exit 1, OUT left as it was) or what was saved reads back.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "exchange/pomoc.h"
#include "model/granice.h"
#include "model/pliki_wsparcie.h"
#include "model/wejwyj.h"
#include "support/osnowa_wsparcie.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

using test::Czytaj;
using test::Zapisz;

constexpr std::int64_t G = MaksWartoscGeometrii;

class CliProducenci : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kat_.isValid());
    TWejWyj ww;
    // A selected text and a point whose label height is at the limit.
    TDokument d;
    TTekst* t = test::Tekst(1, 0, 0, "A");
    t->Zaznaczony = 1;
    d.DodajElement(t);
    TPunkt* p = test::Punkt(1, 0, 0, "1");
    p->OpisWysokosc = G;
    p->OpisSzerokosc = SzerokoscTekstu(p->Numer, p->Czcionka, G);
    UstalZakres(p);
    d.DodajElement(p);
    ASSERT_TRUE(ww.ZapiszDokument(d, P("dok.plr")));
    // Options whose point sizes no point may take.
    TDokument o;
    o.Opcje.WysokoscOpisuA = o.Opcje.WysokoscOpisuB = o.Opcje.WysokoscOpisuC = std::int64_t{1} << 62;
    ASSERT_TRUE(ww.ZapiszDokument(o, P("opcje.plr")));
    // A library pattern whose circle lies a whole limit away from its insertion point.
    std::vector<TSymbolWzorzec> b(1);
    b[0].Nazwa.assign(1, 'S');
    DodajDoWzorca(&b[0], test::Okrag(1, G, 0, 10));
    ASSERT_TRUE(ww.ZapiszBiblioteke(b, P("lib.psm")));
    ASSERT_TRUE(QDir(kat_.path()).mkpath(QStringLiteral("daleki")));
    ASSERT_TRUE(Zapisz(P("daleki/xy.osn"), "1 2e14 0\r\n2 10 10\r\n"));
    ASSERT_TRUE(QDir(kat_.path()).mkpath(QStringLiteral("zwykly")));
    ASSERT_TRUE(Zapisz(P("zwykly/xy.osn"), "1 5600123.45 7500234.56 1 2 3 4 s\r\n"));
    ASSERT_TRUE(Zapisz(P("tekst.ew"), "****\r\nW  121\r\n0 1.0 2.0 2000000000000.0 0.0000 1 \"A\"  _\r\n**\r\n"));
    ASSERT_TRUE(Zapisz(P("slownik"), "1 11111111\r\n"));
    ASSERT_TRUE(Zapisz(P("lista.txt"), "1 10 10\r\n2 50000000000000 0\r\n"));
    ASSERT_TRUE(Zapisz(P("~OsnDane"), test::RekordOsnowy("Rz", 1, 1, std::int64_t{1} << 61, 0) +
                                          test::RekordOsnowy("Rz", 2, 2, 50000, 50000)));
  }
  QString P(const char* n) const { return kat_.filePath(QString::fromLatin1(n)); }

  QTemporaryDir kat_;
};

TEST_F(CliProducenci, WartosciPozaGranicaSaOdrzucaneAlboZapisOdczytywalny) {
  const QString wynik = P("wynik.plr");
  const struct {
    QStringList Argumenty;
    int Kod;                // 0: OUT written; 1 or 2: OUT left as it was
    const char* Komunikat;  // on stderr
    std::size_t Punkty = 0;  // in OUT when it was written
  } przypadki[] = {
      {{"import-ewmapa", P("tekst.ew"), wynik, "--scale", "1000000"}, 1,
       "Plik zawiera błędy!. Nie został zaimportowany w całości!"},
      // A format error ends its file: the point after it is not read either.
      {{"load-object", P("daleki"), wynik}, 0, "Nieprawidłowy format pliku. Linia: 1"},
      {{"load-object", P("zwykly"), wynik, "--into", P("opcje.plr")}, 0, "Nieprawidłowy format pliku. Linia: 1"},
      {{"renumber", P("dok.plr"), P("slownik"), wynik}, 1, "Błąd w słowniku!"},
      // A height beyond the limits is refused as the option is read; one within
      // them whose text would be too wide as the change is made.
      {{"modify", P("dok.plr"), wynik, "--wysokosc", "900000000000000"}, 2,
       "--wysokosc must be a positive number of metres"},
      {{"modify", P("dok.plr"), wynik, "--wysokosc", "100000000000000", "--tekst", "WWWWWWWW"}, 1,
       "Niepoprawna wartość liczbowa!"},
      {{"symbol-place", P("dok.plr"), P("lib.psm"), "S", "1", "0", wynik}, 1, "Wartość poza zakresem!"},
      {{"import-points", P("lista.txt"), wynik, "--radius", "100000000000000"}, 1, "Błąd w pliku! Linia: 2"},
      {{"network-load", P("~OsnDane"), wynik}, 0, "Błąd podczas wyświetlania osnowy!", 1},
      {{"dump-sections", P("dok.plr"), wynik, "--rect", "115292150460000", "0", "115292150460684", "1000"}, 1,
       "Zrzut sekcji nie utworzył żadnego elementu."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.Argumenty.join(' ').toStdString());
    ASSERT_TRUE(Zapisz(wynik, "poprzedni"));
    const test::TWynikCli w = test::UruchomCli(p.Argumenty);
    EXPECT_EQ(w.Kod, p.Kod) << w.Bledy.toStdString();
    EXPECT_TRUE(w.Bledy.contains(QString::fromUtf8(p.Komunikat))) << w.Bledy.toStdString();
    if (p.Kod != 0) {
      EXPECT_EQ(Czytaj(wynik), "poprzedni");
      continue;
    }
    // What was saved reads back, and every element in it is within the limits.
    TDokument d;
    ASSERT_EQ(TWejWyj().CzytajDokument(d, wynik, false), TWynikOdczytu::Ok);
    EXPECT_TRUE(DokumentDopuszczalny(d));
    EXPECT_EQ(d.Punkty.Liczba, p.Punkty);
  }
}

}  // namespace
}  // namespace planora

// planora-cli info, select and modify: outputs, saved flags and attributes,
// messages and exit codes.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "edit/budowa.h"
#include "model/dokument.h"
#include "model/wejwyj.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

// Trimming both streams lets the expectations ignore the trailing newline.
test::TWynikCli Uruchom(const QStringList& argumenty) {
  test::TWynikCli w = test::UruchomCli(argumenty);
  w.Wyjscie = w.Wyjscie.trimmed();
  w.Bledy = w.Bledy.trimmed();
  return w;
}

class CliAtrybuty : public ::testing::Test {
 protected:
  // Each test starts from the same saved file: a new layer "Drogi"; a selected polyline; two
  // texts, of which only the 2 m one is selected; a point; and a selected circle. All elements are
  // on layer 1.
  void SetUp() override {
    ASSERT_TRUE(katalog.isValid());
    TDokument d;
    d.DodajWarstwe("Drogi", "");
    // Its vertices are (0,0), (3,4) and (3,10) in metres, the values info prints.
    test::Polilinia(d, 1, {{0, 0}, {30000, 40000}, {30000, 100000}})->Zaznaczony = 1;
    test::Tekst(d, 1, 200000, 0, 25000, 30000);                    // "abc", 2.5 m
    test::Tekst(d, 1, 300000, 0, 20000, 30000)->Zaznaczony = 1;    // "abc", 2 m
    test::Punkt(d, 1, 500000, 500000, "abc");
    test::Okrag(d, 1, 800000, 800000, 50000)->Zaznaczony = 1;
    TWejWyj ww;
    ASSERT_TRUE(ww.ZapiszDokument(d, Plik("dok.plr")));
  }
  QString Plik(const char* n) const { return katalog.filePath(QLatin1String(n)); }
  // The document is returned even when reading fails, so a failed read shows as an expectation
  // failure followed by checks on an empty document.
  std::unique_ptr<TDokument> Czytaj(const char* n) {
    auto d = std::make_unique<TDokument>();
    TWejWyj ww;
    EXPECT_EQ(ww.CzytajDokument(*d, Plik(n)), TWynikOdczytu::Ok);
    return d;
  }
  QTemporaryDir katalog;
};

TEST_F(CliAtrybuty, Info) {
  // The point (3, 7) lies on the polyline's vertical segment from (3,4) to (3,10).
  test::TWynikCli w = Uruchom({"info", Plik("dok.plr"), "3", "7"});
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  // Colour 16777215 is 0xFFFFFF.
  EXPECT_EQ(w.Wyjscie.split(QLatin1Char('\n')),
            QStringList({"Typ obiektu: POLILINIA", "Warstwa:    " + QString::fromUtf8("Domyślna"), "Kolor:    16777215",
                         "Typ linii:0", "Grubość:  0", "Punkty:", "0    0", "3    4", "3    10"}));
  // The point (80, 85) lies on the 5 m circle centred at (80, 80).
  w = Uruchom({"info", Plik("dok.plr"), "80", "85.0"});
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  EXPECT_TRUE(w.Wyjscie.startsWith(QString::fromUtf8("Typ obiektu: OKRĄG\n"))) << w.Wyjscie.toStdString();
  // Five pixels of 0.01 m miss the line 0.1 m away; of 1 m they catch it.
  w = Uruchom({"info", Plik("dok.plr"), "3.1", "7", "--skala", "100"});
  EXPECT_EQ(w.Kod, 1);
  EXPECT_EQ(w.Bledy, QStringLiteral("Nie znaleziono elementu."));
  EXPECT_EQ(Uruchom({"info", Plik("dok.plr"), "3.1", "7"}).Kod, 0);
  // Usage errors give exit code 2: a missing coordinate, a non-number, a zero scale and an unknown
  // option.
  for (const QStringList& zle : {QStringList{"info", Plik("dok.plr"), "1"}, {"info", Plik("dok.plr"), "x", "1"},
                                 {"info", Plik("dok.plr"), "1", "1", "--skala", "0"},
                                 {"info", Plik("dok.plr"), "1", "1", "--nic"}})
    EXPECT_EQ(Uruchom(zle).Kod, 2) << zle.join(' ').toStdString();
  // A file that cannot be read gives exit code 1, unlike the usage errors above.
  EXPECT_EQ(Uruchom({"info", Plik("nie-ma.plr"), "1", "1"}).Kod, 1);
}

TEST_F(CliAtrybuty, Select) {
  // Height 2.5 m matches only the first text, whose height is 25000 units.
  test::TWynikCli w = Uruchom({"select", Plik("dok.plr"), Plik("a.plr"), "--wysokosc", "2.5"});
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  EXPECT_EQ(w.Wyjscie, QString::fromUtf8("Zaznaczono 1 elementów"));
  auto d = Czytaj("a.plr");
  EXPECT_EQ(static_cast<const TTekst*>(d->Teksty.Pierwszy)->Wysokosc, 25000);
  EXPECT_EQ(d->Teksty.Pierwszy->Zaznaczony, 1);
  EXPECT_EQ(d->Teksty.Ostatni->Zaznaczony, 0);
  EXPECT_EQ(d->Linie.Pierwszy->Zaznaczony, 0);  // flags of the input are replaced
  EXPECT_EQ(d->Okregi.Pierwszy->Zaznaczony, 0);

  // The two "abc" texts and the point numbered "abc" all lie on the default layer, so three
  // elements match.
  w = Uruchom({"select", Plik("dok.plr"), Plik("b.plr"), "--tekst", "abc", "--warstwa", QString::fromUtf8("Domyślna")});
  EXPECT_EQ(w.Wyjscie, QString::fromUtf8("Zaznaczono 3 elementów"));
  w = Uruchom({"select", Plik("dok.plr"), Plik("b.plr"), "--kolor", "jak-warstwa", "--typ-linii", "0"});
  EXPECT_EQ(w.Wyjscie, QString::fromUtf8("Zaznaczono 1 elementów"));  // line types: linear elements only
  w = Uruchom({"select", Plik("dok.plr"), Plik("b.plr"), "--kolor", "0xFF0000"});
  EXPECT_EQ(w.Wyjscie, QString::fromUtf8("Zaznaczono 0 elementów"));
  w = Uruchom({"select", Plik("dok.plr"), Plik("b.plr"), "--wysokosc", "2.50004"});  // exact: no height is that
  EXPECT_EQ(w.Wyjscie, QString::fromUtf8("Zaznaczono 0 elementów"));

  // An unknown layer fails with exit code 1 before any output file is written.
  w = Uruchom({"select", Plik("dok.plr"), Plik("c.plr"), "--warstwa", "Nie ma"});
  EXPECT_EQ(w.Kod, 1);
  EXPECT_EQ(w.Bledy, QString::fromUtf8("Nie ma warstwy „Nie ma”."));
  EXPECT_FALSE(QFileInfo::exists(Plik("c.plr")));
  // Exit code 2 for: a missing output file, a colour name, line type 6, zero height, a decimal
  // comma, an option without its value, and a fence given to select.
  for (const QStringList& zle :
       {QStringList{"select", Plik("dok.plr")}, {"select", Plik("dok.plr"), Plik("c.plr"), "--kolor", "red"},
        {"select", Plik("dok.plr"), Plik("c.plr"), "--typ-linii", "6"},
        {"select", Plik("dok.plr"), Plik("c.plr"), "--wysokosc", "0"},
        {"select", Plik("dok.plr"), Plik("c.plr"), "--wysokosc", "2,5"},
        {"select", Plik("dok.plr"), Plik("c.plr"), "--justowanie"},
        {"select", Plik("dok.plr"), Plik("c.plr"), "--fence", "0", "0", "1", "1"}})
    EXPECT_EQ(Uruchom(zle).Kod, 2) << zle.join(' ').toStdString();
}

TEST_F(CliAtrybuty, Modify) {
  // The selected line, text and circle: red and width 3 where they apply.
  test::TWynikCli w = Uruchom({"modify", Plik("dok.plr"), Plik("a.plr"), "--kolor", "0xFF0000", "--grubosc", "3",
                               "--wysokosc", "1.5", "--warstwa", "Drogi"});
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  // Only the selected polyline, the 2 m text and the circle change, which makes three.
  EXPECT_EQ(w.Wyjscie, QString::fromUtf8("Zmieniono 3 elementów"));
  auto d = Czytaj("a.plr");
  const int drogi = d->ZnajdzWarstwe("Drogi");
  const auto* l = static_cast<const TLinia*>(d->Linie.Pierwszy);
  const auto* o = static_cast<const TOkrag*>(d->Okregi.Pierwszy);
  const auto* t1 = static_cast<const TTekst*>(d->Teksty.Pierwszy);
  const auto* t2 = static_cast<const TTekst*>(d->Teksty.Ostatni);
  // Red given as 0xFF0000 is stored as 0x0000FF: the red byte moves to the low byte.
  EXPECT_EQ(l->Kolor, 0x0000FFu);
  EXPECT_EQ(l->Grubosc, 3);
  EXPECT_EQ(o->Grubosc, 3u);
  EXPECT_EQ(t2->Kolor, 0x0000FFu);
  EXPECT_EQ(t2->Wysokosc, 15000);
  EXPECT_EQ(t1->Wysokosc, 25000);  // not selected
  for (const TElement* e : {static_cast<const TElement*>(l), static_cast<const TElement*>(o),
                            static_cast<const TElement*>(t2)})
    EXPECT_EQ(e->Warstwa, drogi);
  // Linked in the order they were changed.
  EXPECT_EQ(d->TWar[drogi].Pierwszy, l);
  EXPECT_EQ(d->TWar[drogi].Ostatni, o);

  // The fence content instead: the point and the texts, inside it.
  w = Uruchom({"modify", Plik("dok.plr"), Plik("b.plr"), "--tekst", "nowy", "--rozmiar", "0.5", "--fence", "15",
               "-5", "60", "60"});
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  EXPECT_EQ(w.Wyjscie, QString::fromUtf8("Zmieniono 3 elementów"));
  d = Czytaj("b.plr");
  EXPECT_EQ(static_cast<const TTekst*>(d->Teksty.Pierwszy)->Tekst, "nowy");
  EXPECT_EQ(static_cast<const TTekst*>(d->Teksty.Ostatni)->Tekst, "nowy");
  EXPECT_EQ(d->Linie.Pierwszy->Kolor, KolorJakWarstwa);
  EXPECT_EQ(static_cast<const TPunkt*>(d->Punkty.Pierwszy)->Numer, "nowy");
  // Size 0.5 m is stored as 5000 units.
  EXPECT_EQ(static_cast<const TPunkt*>(d->Punkty.Pierwszy)->Wielkosc, 5000);
  // The 2 m fence around the origin holds none of the elements, and the four lying wholly outside
  // it are changed.
  w = Uruchom({"modify", Plik("dok.plr"), Plik("b.plr"), "--kolor", "0x00FF00", "--fence", "-1", "-1", "1", "1",
               "--mode", "2"});
  EXPECT_EQ(w.Wyjscie, QString::fromUtf8("Zmieniono 4 elementów"));  // all but the line, which crosses

  // Exit code 2 for: a mode without a fence, a fence of three numbers, mode 4, and width 21.
  for (const QStringList& zle :
       {QStringList{"modify", Plik("dok.plr"), Plik("c.plr"), "--mode", "1"},
        {"modify", Plik("dok.plr"), Plik("c.plr"), "--fence", "0", "0", "1"},
        {"modify", Plik("dok.plr"), Plik("c.plr"), "--fence", "0", "0", "1", "1", "--mode", "4"},
        {"modify", Plik("dok.plr"), Plik("c.plr"), "--grubosc", "21"}})
    EXPECT_EQ(Uruchom(zle).Kod, 2) << zle.join(' ').toStdString();
  EXPECT_EQ(Uruchom({"modify", Plik("dok.plr"), Plik("c.plr"), "--warstwa", "X"}).Kod, 1);
  // A text height whose label width no document holds: nothing written.
  w = Uruchom({"modify", Plik("dok.plr"), Plik("c.plr"), "--wysokosc", "100000000000000"});
  EXPECT_EQ(w.Kod, 1);
  EXPECT_EQ(w.Bledy, QString::fromUtf8("Niepoprawna wartość liczbowa!"));
  EXPECT_EQ(Uruchom({"modify", Plik("dok.plr"), Plik("c.plr"), "--wysokosc", "200000000000000"}).Kod, 2);
  EXPECT_EQ(Uruchom({"modify", Plik("dok.plr"), QDir(katalog.path()).filePath("brak/c.plr"), "--grubosc", "2"}).Kod,
            1);
  // None of the failing runs above wrote c.plr.
  EXPECT_FALSE(QFileInfo::exists(Plik("c.plr")));
}

}  // namespace
}  // namespace planora

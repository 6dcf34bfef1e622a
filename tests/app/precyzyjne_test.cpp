// "Rys. precyzyjne" and the measuring tool "Zmierz" on the real windows.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/app_wsparcie.h"
#include "app/okno_precyzyjne.h"
#include "app/okno_rysuj.h"
#include "edit/budowa.h"
#include "edit/modyfikacja.h"
#include "edit/narzedzia_edycji.h"
#include "edit/ogrodzenie.h"
#include "edit/pomiar.h"
#include "model/dziennik.h"
#include "model/granice.h"

namespace planora {
namespace {

// Drives the precise-drawing window through its real buttons and fields over the main window the
// base fixture sets up. The helpers find the window with findChild, so Wpisz expects Okno to have
// opened it first. One metre typed is 10000 world units: "10" becomes 100000. X runs north and Y
// east, as in geodesy.
class Precyzyjne : public test::OknoEdycji {
 protected:
  // The NarzRysPrec command opens the window, and it is looked up as a child of the main window.
  // If the window is not found, the test fails but goes on with the value findChild gave.
  TFormRysPrec* Okno() {
    Polecenie("NarzRysPrec");
    auto* w = okno->findChild<TFormRysPrec*>();
    EXPECT_NE(w, nullptr);
    return w;
  }
  // Mode button, both fields typed, "OK" clicked.
  void Wpisz(int tryb, const char* v1, const char* v2) {
    TFormRysPrec* w = okno->findChild<TFormRysPrec*>();
    // Mode numbers start at 1 and Tryby starts at 0, so mode 2 clicks Tryby[1].
    QTest::mouseClick(w->Tryby[tryb - 1], Qt::LeftButton);
    for (auto [pole, tekst] : {std::pair{w->Pole1, v1}, std::pair{w->Pole2, v2}}) {
      // Each field is cleared first, so text left from the previous entry does not join the new
      // value.
      pole->clear();
      QTest::keyClicks(pole, QString::fromUtf8(tekst));
    }
    QTest::mouseClick(w->OK, Qt::LeftButton);
  }
  static std::vector<std::pair<WorldCoord, WorldCoord>> Wierzcholki(const TElement* e) {
    std::vector<std::pair<WorldCoord, WorldCoord>> v;
    // Follows the vertex chain from its head through Nast. The static_cast does not check the
    // type, so callers pass lines or fences only.
    for (const TWierzcholek* w = static_cast<const TLinia*>(e)->Wierzcholki; w; w = w->Nast) v.emplace_back(w->X, w->Y);
    return v;
  }
  using Odcinek = std::vector<std::pair<WorldCoord, WorldCoord>>;
};

TEST_F(Precyzyjne, OknoTrybyIEtykiety) {
  TFormRysPrec* w = Okno();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Rys. precyzyjne"));
  EXPECT_EQ(w->Tryb(), 1);
  // Modes 3 and 5 share their labels and tooltip. KatOdOstatnichDwochPunktow shows that they turn
  // the angle to opposite sides.
  const char* etykiety[][3] = {{"X=", "Y=", "Współrzędne x,y"},
                               {"dX=", "dY=", "Przyrosty współrzędnych dx, dy"},
                               {"Dł.= ", "Kąt=", "Odległość i kąt od ostatnich dwóch punktów"},
                               {"Dł.= ", "Az.=", "Odległość i azymut od ostatniego punktu."},
                               {"Dł.= ", "Kąt=", "Odległość i kąt od ostatnich dwóch punktów"}};
  for (int i = 0; i < 5; ++i) {
    QTest::mouseClick(w->Tryby[i], Qt::LeftButton);
    EXPECT_EQ(w->Tryb(), i + 1);
    EXPECT_EQ(w->Etykieta1->text(), QString::fromUtf8(etykiety[i][0]));
    EXPECT_EQ(w->Etykieta2->text(), QString::fromUtf8(etykiety[i][1]));
    EXPECT_EQ(w->Tryby[i]->toolTip(), QString::fromUtf8(etykiety[i][2]));
    // Exactly the clicked button is checked, so the mode buttons exclude each other.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(w->Tryby[k]->isChecked(), k == i);
  }
}

// dX = 10, dY = -5 after a click at (100000, 200000) gives (200000, 150000)
// exactly, at any zoom, the point on the screen or not.
TEST_F(Precyzyjne, PrzyrostyWKazdejSkali) {
  Okno();
  Polecenie("RysujLinia");
  Klik(100000, 200000);
  Wpisz(2, "10", "-5");
  ASSERT_EQ(d.Linie.Liczba, 1u);
  EXPECT_EQ(Wierzcholki(d.Linie.Ostatni), (Odcinek{{100000, 200000}, {200000, 150000}}));
  // Each pass types an absolute point (10, 20) m in mode 1, which is (100000, 200000), then ends
  // the line with the same increments. The result must not change with the scale, from 1 up to
  // 123456789.
  for (std::int64_t skala : {1LL, 7LL, 333LL, 10000LL, 123456789LL}) {
    rys->Widok().Skala = skala;
    N().Przerysuj();
    Wpisz(1, "10", "20");
    Wpisz(2, "10", "-5");
    EXPECT_EQ(Wierzcholki(d.Linie.Ostatni), (Odcinek{{100000, 200000}, {200000, 150000}})) << skala;
  }
  // One line before the loop and one for each of the five scales.
  EXPECT_EQ(d.Linie.Liczba, 6u);
  // After the second point the line tool asks for a first point again, and no typed point is left
  // pending.
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Wskaż pierwszy punkt."));
  EXPECT_FALSE(N().PunktWymuszony.Jest);
}

// The first entry works from the start-up points (-1 m, 0) and (0, 0): the
// direction back is 200 grads.
TEST_F(Precyzyjne, KatOdPunktowStartowych) {
  Okno();
  Polecenie("RysujLinia");
  // With nothing drawn yet, the reference is the start-up pair, whose back direction is 200 grads.
  // Adding 100 gives 300 grads, which is west, so the first point lands at (0, -100000).
  Wpisz(3, "10", "100");
  Wpisz(4, "10", "100");  // azimuth 100 grads: east
  ASSERT_EQ(d.Linie.Liczba, 1u);
  EXPECT_EQ(Wierzcholki(d.Linie.Ostatni), (Odcinek{{0, -100000}, {0, 0}}));
  // From (0, -10 m) then (0, 0) the way back is 300 grads: minus 100 points
  // south; from there back is north, plus 100 points east.
  Wpisz(5, "2,5", "100");
  Wpisz(3, "2.5", "100");
  EXPECT_EQ(Wierzcholki(d.Linie.Ostatni), (Odcinek{{-25000, 0}, {-25000, 25000}}));
}

// The last two points (0, 0) then (10 m, 0): the direction back is 200
// grads; 10 m at 100 grads added gives (10 m, -10 m), subtracted (10 m, 10 m).
TEST_F(Precyzyjne, KatOdOstatnichDwochPunktow) {
  Okno();
  // Mode 3 turns to one side of the back direction and mode 5 to the other, so only the sign of
  // the third vertex's Y differs.
  for (const auto& [tryb, y] : {std::pair{3, -100000LL}, std::pair{5, 100000LL}}) {
    Polecenie("RysujPoliLinia");
    Klik(0, 0);
    Klik(100000, 0);
    Wpisz(tryb, "10", "100");
    // The right click ends the polyline, so each pass adds one line.
    Klik(0, 0, Qt::RightButton);
    EXPECT_EQ(Wierzcholki(d.Linie.Ostatni), (Odcinek{{0, 0}, {100000, 0}, {100000, y}})) << tryb;
  }
  EXPECT_EQ(d.Linie.Liczba, 2u);
}

TEST_F(Precyzyjne, KatMinusOdPunktowStartowych) {
  Okno();
  Polecenie("RysujPoliLinia");
  // Mode 5 subtracts: 200 − 100 = 100 grads, which is east, so the first point is (0, 100000). The
  // mode 1 entry (0, 0) then ends the line.
  Wpisz(5, "10", "100");
  Wpisz(1, "0", "0");
  ASSERT_EQ(d.Linie.Liczba, 1u);
  EXPECT_EQ(Wierzcholki(d.Linie.Ostatni), (Odcinek{{0, 100000}, {0, 0}}));
}

TEST_F(Precyzyjne, KomunikatyIOdmowy) {
  Okno();
  Polecenie("RysujLinia");
  // Text that is not a number and an empty field each give the same message, and neither places a
  // point.
  Wpisz(1, "abc", "1");
  Wpisz(2, "1", "");
  EXPECT_EQ(komunikaty.lista, QStringList({QStringLiteral("Niepoprawna wartość współrzędnej!"),
                                           QStringLiteral("Niepoprawna wartość współrzędnej!")}));
  Klik(0, 0);
  Klik(0, 0, Qt::RightButton);
  Polecenie("RysujLinia");
  Klik(0, 0);  // the last two points coincide now: no reference direction
  Wpisz(3, "10", "100");
  EXPECT_EQ(komunikaty.lista.last(), QStringLiteral("Azymut mniejszy od zera"));
  // A negative length is refused before any point is made, so the tool still waits for its second
  // point.
  Wpisz(4, "-1", "100");
  EXPECT_EQ(komunikaty.lista.last(), QStringLiteral("Dlugosc mniejsza od zera"));
  EXPECT_EQ(d.Linie.Liczba, 0u);
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Wskaż drugi punkt."));
}

// Typed points beyond what a document holds make no element; neither does a
// circle whose radius, between two points within the limits, is beyond them.
TEST_F(Precyzyjne, WartosciPozaGranicamiNieTworzaElementow) {
  Okno();
  for (const char* polecenie : {"RysujLinia", "RysujPunkt", "RysujOkrag"}) {
    SCOPED_TRACE(polecenie);
    Polecenie(polecenie);
    komunikaty.lista.clear();
    // Values out of range are rejected when the text is read, whichever tool is active.
    Wpisz(1, "200000000000000", "0");  // 2·10^14 m
    EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Niepoprawna wartość współrzędnej!")});
  }
  Polecenie("RysujOkrag");
  komunikaty.lista.clear();
  // Each centre point alone lies within the limits. The radius between them, 2.2·10^14 m, does
  // not.
  Wpisz(1, "-110000000000000", "0");
  Wpisz(1, "110000000000000", "0");
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Wartość poza zakresem!")});
  EXPECT_EQ(d.Linie.Liczba + d.Punkty.Liczba + d.Okregi.Liczba, 0u);
  // The refused circle leaves the document within its limits. The journal also counts no change
  // made outside a step.
  EXPECT_TRUE(DokumentDopuszczalny(d));
  EXPECT_EQ(d.Dziennik().ZmianyPozaKrokiem(), 0u);
}

TEST_F(Precyzyjne, EnterPrzechodziDoNastepnegoPola) {
  TFormRysPrec* w = Okno();
  Polecenie("RysujLinia");
  w->Pole1->setFocus();
  QTest::keyClicks(w->Pole1, QStringLiteral("1"));
  // Enter moves focus from Pole1 to Pole2 and then to OK. Enter on OK applies (1, 2) m, which is
  // (10000, 20000), and sends focus back to Pole1.
  QTest::keyClick(w->Pole1, Qt::Key_Return);
  EXPECT_EQ(w->focusWidget(), w->Pole2);
  QTest::keyClicks(w->Pole2, QStringLiteral("2"));
  QTest::keyClick(w->Pole2, Qt::Key_Return);
  EXPECT_EQ(w->focusWidget(), w->OK);
  QTest::keyClick(w->OK, Qt::Key_Return);
  EXPECT_EQ(N().OstatniPunkt.X, 10000);
  EXPECT_EQ(N().OstatniPunkt.Y, 20000);
  EXPECT_EQ(w->focusWidget(), w->Pole1);  // back to the first field
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Wskaż drugi punkt."));
}

// Every drawing tool takes typed points as its clicks.
TEST_F(Precyzyjne, KazdeNarzedzieRysujace) {
  Okno();
  // Gives the text tool a non-empty current text before RysujTekst runs.
  d.BiezacyTekst = "T";
  Polecenie("RysujOkrag");
  Wpisz(1, "1", "2");
  // Mode 2 counts from the centre: 3 m north of it gives a radius of 30000.
  Wpisz(2, "3", "0");
  ASSERT_EQ(d.Okregi.Liczba, 1u);
  const auto* o = static_cast<const TOkrag*>(d.Okregi.Pierwszy);
  EXPECT_EQ(o->X, 10000);
  EXPECT_EQ(o->Y, 20000);
  EXPECT_EQ(o->R, 30000);
  Polecenie("RysujLuk");
  Wpisz(1, "0", "0");
  // Both later points lie 5 m from the first, and the arc's radius comes out at 50000.
  Wpisz(1, "0", "5");
  Wpisz(1, "5", "0");
  ASSERT_EQ(d.Luki.Liczba, 1u);
  EXPECT_EQ(static_cast<const TLuk*>(d.Luki.Pierwszy)->R, 50000);
  Polecenie("RysujProstokat");
  Wpisz(1, "0", "0");
  Wpisz(1, "0", "10");
  // Three corners make a closed rectangle of five vertices, with the first point repeated at the
  // end.
  Wpisz(1, "5", "10");
  ASSERT_EQ(d.Linie.Liczba, 1u);
  EXPECT_EQ(Wierzcholki(d.Linie.Pierwszy), (Odcinek{{0, 0}, {0, 100000}, {50000, 100000}, {50000, 0}, {0, 0}}));
  Polecenie("RysujWielokat");
  Wpisz(1, "20", "0");
  Wpisz(2, "0", "1");
  // The polygon is still open but already counts as a second line.
  Wpisz(2, "1", "0");
  ASSERT_EQ(d.Linie.Liczba, 2u);
  EXPECT_EQ(Wierzcholki(d.Linie.Ostatni), (Odcinek{{200000, 0}, {200000, 10000}, {210000, 10000}}));
  Polecenie("RysujPunkt");
  Wpisz(1, "3", "4");
  ASSERT_EQ(d.Punkty.Liczba, 1u);
  EXPECT_EQ(static_cast<const TPunkt*>(d.Punkty.Pierwszy)->X, 30000);
  Polecenie("RysujTekst");
  // Mode 2 counts from the last typed point, the point tool's (3, 4): adding (0.5, −0.5) gives
  // (3.5, 3.5), which is 35000 each.
  Wpisz(2, "0.5", "-0.5");
  ASSERT_EQ(d.Teksty.Liczba, 1u);
  const auto* t = static_cast<const TTekst*>(d.Teksty.Pierwszy);
  EXPECT_EQ(t->X, 35000);
  EXPECT_EQ(t->Y, 35000);
  Polecenie("ModyfikujOgrodzenieWielokat");
  Wpisz(1, "0", "0");
  Wpisz(1, "0", "10");
  Wpisz(1, "10", "10");
  // Closing the polygon fence repeats its first vertex at the end.
  ZamknijOgrodzenieWielokat(N());
  EXPECT_EQ(Wierzcholki(d.Ogrodzenie), (Odcinek{{0, 0}, {0, 100000}, {100000, 100000}, {0, 0}}));
}

// The fence tools and the move target take typed points as clicks.
TEST_F(Precyzyjne, OgrodzenieIPrzesuniecie) {
  Okno();
  Polecenie("ModyfikujOgrodzenieProst");
  Wpisz(1, "0", "0");
  // Four decimal places reach a single unit: 12.3456 m gives 123456, and "7,8" gives 78000.
  Wpisz(1, "12.3456", "7,8");
  ASSERT_TRUE(JestOgrodzenie(d));
  EXPECT_EQ(Wierzcholki(d.Ogrodzenie),
            (Odcinek{{0, 0}, {0, 78000}, {123456, 78000}, {123456, 0}, {0, 0}}));
  TLinia* l = test::Polilinia(d, 1, {{300000, 300000}, {300000, 400000}});
  DodajDoZaznaczenia(d, l);
  Polecenie("ModyfikacjaPrzesun");
  Wpisz(1, "30", "30");
  // An increment of 0.0001 m is one unit, so the line moves by (+1, −1).
  Wpisz(2, "0.0001", "-0.0001");
  EXPECT_EQ(Wierzcholki(l), (Odcinek{{300001, 299999}, {300001, 399999}}));
  Polecenie("ModyfikujKopiuj");
  Wpisz(1, "30", "30");
  // Azimuth 0 points north: 1 m adds 10000 to X of the copy.
  Wpisz(4, "1", "0");  // 1 m north
  ASSERT_EQ(d.Linie.Liczba, 2u);
  EXPECT_EQ(Wierzcholki(d.Linie.Ostatni), (Odcinek{{310001, 299999}, {310001, 399999}}));
}

// While navigation runs "OK" does nothing; a point no tool used is dropped
// instead of waiting for a later click.
TEST_F(Precyzyjne, NawigacjaIPunktNiewykorzystany) {
  Okno();
  Polecenie("RysujLinia");
  // Zooming suspends the line tool, and the typed entry that follows must not reach it.
  N().Powieksz();
  const std::int64_t skala = rys->Widok().Skala;
  Wpisz(1, "1", "1");
  EXPECT_EQ(rys->Widok().Skala, skala);
  EXPECT_FALSE(N().PunktWymuszony.Jest);
  Klik(0, 0, Qt::RightButton);  // ends the zoom, the line tool resumes
  Klik(0, 0, Qt::RightButton);
  ASSERT_EQ(N().AktywneNarzedzie, nzBrak);
  // With no tool running, the typed point is dropped. The clicks below then form the whole line.
  Wpisz(1, "5", "5");
  EXPECT_FALSE(N().PunktWymuszony.Jest);
  Polecenie("RysujLinia");
  Klik(10000, 10000);
  Klik(20000, 10000);
  EXPECT_EQ(Wierzcholki(d.Linie.Ostatni), (Odcinek{{10000, 10000}, {20000, 10000}}));
}

// ---------------------------------------------------------------- Zmierz

class Zmierz : public test::OknoEdycji {
 protected:
  TFrameZmierz* Ramka() {
    Polecenie("NarzZmierz");
    // The measuring frame lives in the shared tool window. dynamic_cast gives null if another
    // tool's frame is shown.
    auto* r = dynamic_cast<TFrameZmierz*>(okno->OknoNarzedzi()->Ramka());
    EXPECT_NE(r, nullptr);
    return r;
  }
  // Both field texts are gathered so one assertion compares distance and sum together.
  QStringList Pola(TFrameZmierz* r) { return {r->Pole1->text(), r->Pole2->text()}; }
};

TEST_F(Zmierz, OdlegloscISuma) {
  TFrameZmierz* r = Ramka();
  EXPECT_EQ(okno->OknoNarzedzi()->windowTitle(), QStringLiteral("Zmierz"));
  EXPECT_EQ(N().AktywneNarzedzie, nzZmierz);
  EXPECT_EQ(r->Etykieta1->text(), QStringLiteral("Odległość:"));
  EXPECT_EQ(r->Etykieta2->text(), QStringLiteral("Suma:"));
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Wskaż pierwszy punkt"));
  Klik(0, 0);
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Wskaż drugi punkt"));
  // A 3-4-5 triangle: 30000 by 40000 units is 5 m, and the sum starts at that.
  Klik(30000, 40000);
  EXPECT_EQ(Pola(r), QStringList({"5", "5"}));
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Wskaż pierwszy punkt"));
  Klik(0, 0);
  Klik(1000, 1000);  // 0.14142135... rounded to 0.1414 m first
  EXPECT_EQ(Pola(r), QStringList({"0.1414", "5.1414"}));
  Klik(-2000, 0);
  Klik(5000, 0);
  // The distance from −2000 to 5000 is 7000 units, which is 0.7 m. The sum becomes 5.1414 + 0.7 =
  // 5.8414.
  EXPECT_EQ(Pola(r), QStringList({"0.7", "5.8414"}));
  QTest::mouseClick(r->ZerujSume, Qt::LeftButton);
  EXPECT_EQ(r->Pole2->text(), QStringLiteral("0"));
  Klik(0, 0);
  Klik(0, 3000);
  EXPECT_EQ(Pola(r), QStringList({"0.3", "0.3"}));
  // A locked active layer does not stop measuring.
  d.TWar[d.AktywnaWarstwa].Zablokowana = 1;
  Klik(0, 0);
  Klik(0, 1000);
  // The sum goes on from the value it had: 0.3 + 0.1 = 0.4.
  EXPECT_EQ(Pola(r), QStringList({"0.1", "0.4"}));
  EXPECT_TRUE(komunikaty.lista.isEmpty());
}

TEST_F(Zmierz, KatAzymutIWspolrzedne) {
  TFrameZmierz* r = Ramka();
  // Tryby[1] is the angle mode. It has no sum, so the reset button is disabled.
  QTest::mouseClick(r->Tryby[1], Qt::LeftButton);
  EXPECT_EQ(r->Etykieta1->text(), QStringLiteral("Kąt lewy:"));
  EXPECT_EQ(r->Etykieta2->text(), QStringLiteral("Kąt prawy:"));
  EXPECT_FALSE(r->ZerujSume->isEnabled());
  EXPECT_EQ(Pola(r), QStringList({"0", "0"}));
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Wskaż lewe ramie kąta"));
  Klik(10000, 0);
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Wskaż centralny punkt kąta"));
  Klik(0, 0);
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Wskaż prawe ramie kąta"));
  Klik(0, 10000);
  // The left arm points north and the right arm east of the centre. The left angle is 100 grads
  // and the right one completes 400, giving 300.
  EXPECT_EQ(Pola(r), QStringList({"100", "300"}));
  Klik(10000, 0);
  Klik(10000, 0);  // the vertex on the left arm: no angle
  Klik(0, 10000);
  EXPECT_EQ(Pola(r), QStringList({"—", "—"}));

  QTest::mouseClick(r->Tryby[3], Qt::LeftButton);
  EXPECT_EQ(r->Etykieta2->text(), QStringLiteral("400-Az.:"));
  Klik(0, 0);
  Klik(10000, 0);
  // Due north is azimuth 0, and the second field shows 400 minus the azimuth.
  EXPECT_EQ(Pola(r), QStringList({"0", "400"}));
  Klik(0, 0);
  Klik(-10000, -10000);
  // South-west is 250 grads, and 400 − 250 = 150.
  EXPECT_EQ(Pola(r), QStringList({"250", "150"}));
  Klik(0, 0);
  Klik(17000, 3000);  // 11.11997... grads
  // The azimuth is rounded to two decimals, and the second field is taken from the rounded value.
  EXPECT_EQ(Pola(r), QStringList({"11.12", "388.88"}));
  Klik(5000, 5000);
  Klik(5000, 5000);  // one point twice: no direction
  EXPECT_EQ(Pola(r), QStringList({"—", "—"}));

  QTest::mouseClick(r->Tryby[4], Qt::LeftButton);
  EXPECT_EQ(r->Etykieta1->text(), QStringLiteral("x:"));
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Wskaż punkt"));
  Klik(12000, -3000);
  // One click is enough in coordinate mode: 12000 units gives 1.2 m.
  EXPECT_EQ(Pola(r), QStringList({"1.2", "-0.3"}));
  // The mode stays for the next start.
  Klik(0, 0, Qt::RightButton);
  EXPECT_EQ(N().AktywneNarzedzie, nzBrak);
  // The frame starts again in the mode last chosen.
  TFrameZmierz* r2 = Ramka();
  EXPECT_TRUE(r2->Tryby[4]->isChecked());
  EXPECT_EQ(r2->Etykieta1->text(), QStringLiteral("x:"));
}

// The measured element is highlighted as the selection; an undo that takes
// it away leaves nothing of it on the screen at the next pick.
TEST_F(Zmierz, DlugoscZPodswietleniem) {
  TLinia* a;
  TLinia* b;
  TOkrag* o;
  {
    // Each element is made in its own step, so each undo takes back exactly one of them, last made
    // first.
    TKrok k(d, QStringLiteral("Okrąg"));
    o = test::Okrag(d, 1, 150000, 150000, 20000);
  }
  {
    TKrok k(d, QStringLiteral("Polilinia"));
    a = test::Polilinia(d, 1, {{0, 0}, {30000, 40000}, {30000, 100000}});
  }
  {
    TKrok k(d, QStringLiteral("Linia"));
    b = test::Polilinia(d, 1, {{-50000, -50000}, {-50000, 50000}}, reLinia);
  }
  N().Przerysuj();
  TFrameZmierz* r = Ramka();
  // Tryby[2] measures an element's length and keeps a sum, so the reset button is enabled.
  QTest::mouseClick(r->Tryby[2], Qt::LeftButton);
  EXPECT_TRUE(r->ZerujSume->isEnabled());
  EXPECT_EQ(r->Etykieta1->text(), QStringLiteral("Długość:"));
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Wskaż element"));
  Klik(30000, 70000);
  // The polyline's two segments are 5 m (30000 by 40000) and 6 m (60000), 11 m in all.
  EXPECT_EQ(Pola(r), QStringList({"11", "11"}));
  EXPECT_EQ(d.Zaznaczenie, TListaElementow{a});
  const QPoint pa = P(30000, 80000);
  const QRgb zaznaczony = KolorQ(d.Opcje.KolorZaznaczenia);
  EXPECT_EQ(rys->Bitmapa().pixel(pa), zaznaczony);
  Klik(150000, 170000);  // a circle: ignored
  EXPECT_EQ(Pola(r), QStringList({"11", "11"}));
  EXPECT_EQ(o->Zaznaczony, 0);
  Klik(-50000, 0);
  // The vertical line is 100000 units long, which is 10 m, bringing the sum to 21. The selection
  // moves from a to b.
  EXPECT_EQ(Pola(r), QStringList({"10", "21"}));
  EXPECT_EQ(d.Zaznaczenie, TListaElementow{b});
  EXPECT_NE(rys->Bitmapa().pixel(pa), zaznaczony);  // a back in its own colour
  const QRgb kolorA = rys->Bitmapa().pixel(pa);
  okno->CofnijPonow(true);  // b goes
  okno->CofnijPonow(true);  // a goes
  EXPECT_EQ(d.Linie.Liczba, 0u);
  const QRgb tlo = KolorQ(d.Opcje.KolorTla);
  // After the undo, the pixel where b was shows the background colour.
  EXPECT_EQ(rys->Bitmapa().pixel(P(-50000, 0)), tlo);
  Klik(-50000, 0);  // nothing there now
  EXPECT_EQ(rys->Bitmapa().pixel(P(-50000, 0)), tlo);
  EXPECT_EQ(rys->Bitmapa().pixel(pa), tlo);
  // Redo brings a back, drawn in its own colour rather than the selection's.
  okno->CofnijPonow(false);
  EXPECT_EQ(rys->Bitmapa().pixel(pa), kolorA);
  Klik(30000, 70000);
  // The sum outlives the undo and redo: 21 + 11 = 32.
  EXPECT_EQ(Pola(r), QStringList({"11", "32"}));
}

}  // namespace
}  // namespace planora

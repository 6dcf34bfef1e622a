// The drawing and editing tools driven by real mouse events on the map view.
#include <gtest/gtest.h>

#include <numbers>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/app_wsparcie.h"
#include "edit/narzedzia_edycji.h"
#include "app/okno_rysuj.h"
#include "app/planora.h"
#include "app/ramki_edycji.h"
#include "edit/budowa.h"
#include "edit/dzwiek.h"
#include "edit/modyfikacja.h"
#include "edit/ogrodzenie.h"

namespace planora {
namespace {

// Pi as a long double, the value the arc's end angle is compared with.
constexpr long double kPi = std::numbers::pi_v<long double>;

class Edycja : public test::OknoEdycji {
 protected:
  // Walks the drawing's line list from Pierwszy through Nast. The tests read index 1 as the
  // element drawn second.
  std::vector<TLinia*> Linie() {
    std::vector<TLinia*> v;
    for (TElement* e = d.Linie.Pierwszy; e; e = e->Nast) v.push_back(static_cast<TLinia*>(e));
    return v;
  }
  // The vertex chain as (X, Y) pairs, so a whole shape can be compared in one EXPECT_EQ.
  static std::vector<std::pair<WorldCoord, WorldCoord>> Wierzcholki(const TLinia* l) {
    std::vector<std::pair<WorldCoord, WorldCoord>> v;
    for (const TWierzcholek* w = l->Wierzcholki; w; w = w->Nast) v.emplace_back(w->X, w->Y);
    return v;
  }
};

TEST_F(Edycja, LiniaDwaKlikiIGumkaZnikaBezSladu) {
  Polecenie("RysujLinia");
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Wskaż pierwszy punkt."));
  EXPECT_EQ(okno->OknoNarzedzi()->windowTitle(), QStringLiteral("Linia"));
  Klik(0, 0);
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Wskaż drugi punkt."));
  // copy() makes a separate image, so later drawing into the view's bitmap leaves this snapshot as
  // it was.
  const QImage przed = rys->Bitmapa().copy();
  Ruch(50000, 30000);
  EXPECT_NE(rys->Bitmapa(), przed);  // the rubber line is on the bitmap
  Ruch(60000, 10000);
  Klik(0, 0, Qt::RightButton);  // ends the tool, the rubber line goes
  EXPECT_EQ(rys->Bitmapa(), przed);
  EXPECT_EQ(N().AktywneNarzedzie, nzBrak);
  EXPECT_EQ(N().Podpowiedz, QString());
  EXPECT_TRUE(Linie().empty());

  Polecenie("RysujLinia");
  Klik(0, 0);
  Klik(0, 100000);
  Klik(100000, 0);  // a new line starts; no continuation
  Klik(100000, 100000);
  // The first line runs from (0,0) to (0,100000). The second starts fresh at the third click.
  ASSERT_EQ(Linie().size(), 2u);
  EXPECT_EQ(Linie()[0]->Typ, reLinia);
  EXPECT_EQ(Linie()[0]->Warstwa, d.AktywnaWarstwa);
  EXPECT_EQ(Wierzcholki(Linie()[1]), (std::vector<std::pair<WorldCoord, WorldCoord>>{{100000, 0}, {100000, 100000}}));
  // OstatniPunkt keeps the last point clicked.
  EXPECT_EQ(N().OstatniPunkt.Y, 100000);
}

TEST_F(Edycja, PoliliniaIWielokat) {
  Polecenie("RysujPoliLinia");
  Klik(0, 0);
  // A polyline with one point that is ended by a right click leaves no element.
  Klik(0, 0, Qt::RightButton);
  EXPECT_TRUE(Linie().empty());
  Polecenie("RysujPoliLinia");
  Klik(0, 0);
  Klik(0, 10000);
  Klik(10000, 10000);
  Klik(0, 0, Qt::RightButton);
  ASSERT_EQ(Linie().size(), 1u);
  EXPECT_EQ(Linie()[0]->Typ, rePolilinia);
  EXPECT_EQ(Wierzcholki(Linie()[0]).size(), 3u);

  Polecenie("RysujWielokat");
  auto* ramka = dynamic_cast<TFrameRysujWielokaty*>(okno->OknoNarzedzi()->Ramka());
  ASSERT_NE(ramka, nullptr);
  // With no points yet, closing does nothing and adds no element.
  ramka->Zamknij->click();  // nothing to close
  EXPECT_EQ(Linie().size(), 1u);
  for (auto [x, y] : {std::pair{50000, 0}, {50000, 20000}, {70000, 20000}, {70000, 0}}) Klik(x, y);
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Wskaż punkt (Kliknij \"Zamknij wielokąt\" aby zakończyć)"));
  // Unlike line or polyline, a right click here only restarts the polygon. The tool stays active
  // and the unclosed points are dropped.
  Klik(0, 0, Qt::RightButton);  // restarts: the open polygon goes
  EXPECT_EQ(Linie().size(), 1u);
  EXPECT_EQ(N().AktywneNarzedzie, nzWielokat);
  for (auto [x, y] : {std::pair{50000, 0}, {50000, 20000}, {70000, 20000}, {70000, 0}}) Klik(x, y);
  ramka->Zamknij->click();
  ASSERT_EQ(Linie().size(), 2u);
  const auto w = Wierzcholki(Linie()[1]);
  EXPECT_EQ(Linie()[1]->Typ, reWielokat);
  ASSERT_EQ(w.size(), 5u);
  // The closed polygon stores its first vertex again at the end: 4 clicks give 5 vertices.
  EXPECT_EQ(w.front(), w.back());
}

TEST_F(Edycja, ProstokatOkragLuk) {
  Polecenie("RysujProstokat");
  Klik(0, 0);
  Klik(0, 0);  // equal to the first corner: ignored
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Pokaż drugi punkt"));
  // The first two corners give one side of the rectangle. The third click sets how far the
  // rectangle reaches across that side.
  Klik(0, 100000);
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Pokaż trzeci punkt"));
  Klik(50000, 120000);
  ASSERT_EQ(Linie().size(), 1u);
  // Traced: the side runs from (0,0) to (0,100000). The third click (50000,120000) gives X 50000,
  // so the rectangle reaches X 50000 and its Y of 120000 has no effect. The ring closes back at
  // (0,0).
  EXPECT_EQ(Wierzcholki(Linie()[0]), (std::vector<std::pair<WorldCoord, WorldCoord>>{
                                         {0, 0}, {0, 100000}, {50000, 100000}, {50000, 0}, {0, 0}}));

  Polecenie("RysujOkrag");
  Klik(0, 0);
  // The radius is the distance from the centre to the second click: a 30000 by 40000 triangle
  // gives 50000.
  Klik(30000, 40000);
  ASSERT_NE(d.Okregi.Pierwszy, nullptr);
  EXPECT_EQ(static_cast<TOkrag*>(d.Okregi.Pierwszy)->R, 50000);

  Polecenie("RysujLuk");
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Pokaż środek łuku"));
  Klik(0, 0);
  // The second click sets the radius (10000) and the start angle: due +X from the centre gives 0.
  Klik(10000, 0);
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Pokaż koniec łuku"));
  // The end point lies due +Y from the centre, which gives an end angle of pi/2.
  Klik(0, 10000);
  ASSERT_NE(d.Luki.Pierwszy, nullptr);
  const auto* l = static_cast<TLuk*>(d.Luki.Pierwszy);
  EXPECT_EQ(l->KatPoczatkowy, 0);
  // The angle is compared as a double, to within 1e-15.
  EXPECT_NEAR(static_cast<double>(l->KatKoncowy), static_cast<double>(kPi / 2), 1e-15);
  EXPECT_EQ(l->R, 10000);
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Pokaż środek łuku"));  // restarted
  Klik(0, 0);
  Klik(0, 0, Qt::RightButton);  // a later step restarts
  EXPECT_EQ(N().AktywneNarzedzie, nzLuk);
  Klik(0, 0, Qt::RightButton);  // the centre step ends
  EXPECT_EQ(N().AktywneNarzedzie, nzBrak);
}

TEST_F(Edycja, WarstwaZablokowanaITrybJednoznaczny) {
  d.TWar[d.AktywnaWarstwa].Zablokowana = 1;
  Polecenie("RysujLinia");
  Klik(0, 0);
  // On a locked active layer the first click shows this message and ends the tool.
  EXPECT_EQ(komunikaty.lista, QStringList{"Warstwa zablokowana!"});
  EXPECT_EQ(N().AktywneNarzedzie, nzBrak);
  d.TWar[d.AktywnaWarstwa].Zablokowana = 0;

  // Unique-snap mode together with key-point snapping: a click must snap to a point, or it is
  // refused.
  Polecenie("ActSnapTrybJednoznaczny");
  okno->Akcja(QStringLiteral("ActSnapPunktKluczowy"))->trigger();
  Polecenie("RysujLinia");
  Klik(0, 0);
  // Nothing to snap to: the refusal tone plays and the tool still waits for its first point.
  EXPECT_EQ(tony.Tony, std::vector<TTon>{TonOdmowa});
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Wskaż pierwszy punkt."));
  // A point near the clicked spot; the snapped anchor takes that point's coordinates, not the
  // click's.
  test::Punkt(d, 1, 2000, 1000);
  Klik(0, 0);  // within 5 pixels: caught
  EXPECT_EQ(tony.Tony.back(), TonZnaleziono);
  EXPECT_EQ(N().PunktKotwicy.X, 2000);
  EXPECT_EQ(N().PunktKotwicy.Y, 1000);
}

TEST_F(Edycja, PunktITekst) {
  d.BiezacyNumer = "15";
  d.OpisDY = 30000;
  d.OpisDX = 10000;
  Polecenie("RysujPunkt");
  EXPECT_EQ(okno->OknoNarzedzi()->windowTitle(), QStringLiteral("Punkt"));
  Ruch(10000, 10000);
  auto* obraz = rys->findChild<QWidget*>(QStringLiteral("ObrazPlywajacy"));
  ASSERT_NE(obraz, nullptr);
  EXPECT_TRUE(obraz->isVisible());
  // The point gets the current number. Its label position is offset from the click: X is 10000 +
  // OpisDY 30000 = 40000 and Y is 20000 + OpisDX 10000 = 30000.
  Klik(10000, 20000);
  ASSERT_NE(d.Punkty.Pierwszy, nullptr);
  const auto* p = static_cast<TPunkt*>(d.Punkty.Pierwszy);
  EXPECT_EQ(p->Numer, "15");
  EXPECT_EQ(p->OpisX, 40000);  // OpisDY goes to X
  EXPECT_EQ(p->OpisY, 30000);
  EXPECT_EQ(p->Wielkosc, 20000);
  Klik(0, 0, Qt::RightButton);
  obraz = rys->findChild<QWidget*>(QStringLiteral("ObrazPlywajacy"));
  // Ending the tool hides or removes the floating image that followed the mouse.
  EXPECT_TRUE(!obraz || !obraz->isVisible());

  d.BiezacyTekst.clear();
  Polecenie("RysujTekst");
  // With empty text, clicks add nothing and the right button does not end the tool.
  Klik(0, 0, Qt::RightButton);  // no text yet: even the right button waits
  EXPECT_EQ(N().AktywneNarzedzie, nzTekst);
  Klik(0, 0);
  EXPECT_EQ(d.Teksty.Pierwszy, nullptr);
  d.BiezacyTekst = std::string(300, 'a');
  Klik(0, 0);
  ASSERT_NE(d.Teksty.Pierwszy, nullptr);
  // Text longer than 255 characters is cut to 255.
  EXPECT_EQ(static_cast<TTekst*>(d.Teksty.Pierwszy)->Tekst.size(), 255u);
  Klik(0, 0, Qt::RightButton);
  EXPECT_EQ(N().AktywneNarzedzie, nzBrak);
}

TEST_F(Edycja, SrodkowyPrzyciskPrzesuwaWidokINarzedzieTrwa) {
  Polecenie("RysujLinia");
  Klik(0, 0);
  const QPoint a = P(0, 0);
  // The middle button pans the view and leaves the drawing tool and its first point alone.
  QTest::mousePress(rys, Qt::MiddleButton, {}, a);
  test::Przesun(rys, a.x() + 50, a.y() + 20, Qt::MiddleButton);
  QTest::mouseRelease(rys, Qt::MiddleButton, {}, QPoint(a.x() + 50, a.y() + 20));
  EXPECT_EQ(N().AktywneNarzedzie, nzLinia);
  EXPECT_EQ(P(0, 0), QPoint(a.x() + 50, a.y() + 20));  // the view moved with the drag
  // The first point is kept in world coordinates, so the line still starts at (0,0) after the pan.
  Klik(0, 100000);
  ASSERT_EQ(Linie().size(), 1u);
  EXPECT_EQ(Wierzcholki(Linie()[0]), (std::vector<std::pair<WorldCoord, WorldCoord>>{{0, 0}, {0, 100000}}));
}

// Right click after the first point of every tool: the tool ends (polygon and
// arc restart) and the rubber band leaves the bitmap as it was.
TEST_F(Edycja, PrawyKlikPoPierwszymPunkcieKazdegoNarzedzia) {
  struct {
    const char* polecenie;
    // The tool expected after the right click: nzBrak when the tool ends, or the tool's own id
    // when it only restarts.
    int poPrawym;
  } przypadki[] = {{"RysujLinia", nzBrak},          {"RysujPoliLinia", nzBrak},
                   {"RysujProstokat", nzBrak},      {"RysujWielokat", nzWielokat},
                   {"RysujOkrag", nzBrak},          {"RysujLuk", nzLuk},
                   {"ModyfikujOgrodzenieProst", nzBrak}, {"ModyfikujOgrodzenieWielokat", nzBrak}};
  for (const auto& p : przypadki) {
    const QImage przed = rys->Bitmapa().copy();
    Polecenie(p.polecenie);
    Klik(0, 0);
    // The arc draws nothing until it has a centre and a start point.
    if (std::string(p.polecenie) == "RysujLuk") Klik(0, 30000);  // the arc's rubber band starts at its second step
    Ruch(40000, 50000);
    Ruch(45000, 20000);
    EXPECT_NE(rys->Bitmapa(), przed) << p.polecenie;
    Klik(45000, 20000, Qt::RightButton);
    EXPECT_EQ(N().AktywneNarzedzie, p.poPrawym) << p.polecenie;
    EXPECT_EQ(rys->Bitmapa(), przed) << p.polecenie;
    // Ends whatever tool is left, so each case starts from no tool.
    N().ZakonczNarzedzie();
  }
  // No case leaves a line or a shown fence behind.
  EXPECT_TRUE(Linie().empty());
  EXPECT_FALSE(d.OgrodzeniePokazane);
}

// Elements deleted elsewhere while a tool holds them (a layer emptied in the
// layer window) are let go instead of being touched.
TEST_F(Edycja, UsunieteWTrakcieNarzedziaNieSaDotykane) {
  TLinia* l = test::Polilinia(d, 1, {{0, -50000}, {0, 50000}});
  Polecenie("ModyfikacjaPrzesun");
  Klik(0, 0);
  // Empties layer 1 while the move tool is still holding its line.
  d.UsunElementyWarstwy(1, 0);
  // A new polyline on layer 2 that the second click must not move.
  test::Polilinia(d, 2, {{90000, 90000}, {95000, 95000}});
  Klik(0, 70000);  // nothing moves; the tool waits for a new base point
  // The new polyline's first vertex is still at Y 90000, so the click moved nothing.
  EXPECT_EQ(static_cast<TLinia*>(d.Linie.Pierwszy)->Wierzcholki->Y, 90000);
  EXPECT_EQ(N().AktywneNarzedzie, nzPrzesunKopiuj);
  (void)l;

  Polecenie("RysujPoliLinia");
  Klik(0, 0);
  Klik(0, 10000);
  // Deletes the polyline being drawn while the tool still has its points.
  d.UsunElement(d.Linie.Ostatni);
  Klik(10000, 10000);  // a new polyline from the last point
  ASSERT_EQ(Linie().size(), 2u);
  // The new polyline starts at the last point clicked before the delete.
  EXPECT_EQ(Wierzcholki(Linie()[1]), (std::vector<std::pair<WorldCoord, WorldCoord>>{{0, 10000}, {10000, 10000}}));
}

TEST_F(Edycja, SymbolBezWzorca) {
  Polecenie("RysujSymbol");
  EXPECT_EQ(komunikaty.lista, QStringList{"Brak aktywnego symbolu!"});
}

TEST_F(Edycja, ZaznaczUsunIZablokowana) {
  TLinia* a = test::Polilinia(d, 1, {{-50000, 0}, {50000, 0}});
  TLinia* b = test::Polilinia(d, 2, {{-50000, 30000}, {50000, 30000}});
  d.TWar[2].Zablokowana = 1;
  Polecenie("ModyfikujZaznacz");
  Klik(0, 0);
  EXPECT_EQ(d.Zaznaczenie, TListaElementow{a});
  // Shift-clicking an element that is already selected does not add it twice.
  Klik(0, 0, Qt::LeftButton, Qt::ShiftModifier);  // picked again: selected once
  EXPECT_EQ(d.Zaznaczenie, TListaElementow{a});
  // A window takes what lies wholly inside it; b is partly outside and locked.
  QTest::mousePress(rys, Qt::LeftButton, {}, P(-60000, -10000));
  // The drag from (-60000,-10000) to (60000,40000) is a selection window. Of the two lines only a
  // is taken; b, on locked layer 2, is not.
  test::Przesun(rys, P(60000, 40000).x(), P(60000, 40000).y(), Qt::LeftButton);
  QTest::mouseRelease(rys, Qt::LeftButton, {}, P(60000, 40000));
  EXPECT_EQ(d.Zaznaczenie, TListaElementow{a});
  // A selected line is drawn in the selection colour.
  EXPECT_EQ(rys->Bitmapa().pixel(P(20000, 0)), KolorQ(d.Opcje.KolorZaznaczenia));  // shown selected
  d.TWar[2].Zablokowana = 0;
  // b is added to the selection while its layer is briefly unlocked, then the layer is locked
  // again before deleting.
  DodajDoZaznaczenia(d, b);
  d.TWar[2].Zablokowana = 1;
  Polecenie("ModyfikujUsun");
  EXPECT_EQ(komunikaty.lista, QStringList{"Elementy z warstwy zablokowanej nie zostaly usuniete."});
  // a is deleted, b stays, and the delete tool stays active for picking.
  EXPECT_EQ(Linie(), std::vector<TLinia*>{b});
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Wskaż element do usunięcia"));
  Klik(0, 30000);  // a locked line cannot be picked
  EXPECT_EQ(Linie().size(), 1u);
  // An arc on a locked layer can: it is kept with the message.
  TLuk* l = test::Luk(d, 2, 100000, 0, 10000, kPi, 0);
  // The click is on the arc's top point.
  Klik(100000, 10000);
  EXPECT_EQ(komunikaty.lista.last(), QStringLiteral("Element na warstwie zablokowanej!"));
  EXPECT_EQ(d.Luki.Pierwszy, l);
  d.TWar[2].Zablokowana = 0;
  // With the layer unlocked, the same click deletes the arc.
  Klik(100000, 10000);
  EXPECT_EQ(d.Luki.Pierwszy, nullptr);
  Klik(0, 30000);
  EXPECT_TRUE(Linie().empty());
}

TEST_F(Edycja, OgrodzenieIUsuniecieZawartosci) {
  test::Punkt(d, 1, 50000, 50000);
  TPunkt* poza = test::Punkt(d, 1, 150000, 50000);
  Polecenie("ModyfikujOgrodzenieProst");
  EXPECT_EQ(okno->OknoNarzedzi()->windowTitle(), QStringLiteral("Ogrodzenie"));
  Klik(0, 0);
  Ruch(60000, 60000);
  // The fence covers (0,0) to (100000,100000): the first point lies inside it and poza outside it.
  Klik(100000, 100000);
  ASSERT_TRUE(JestOgrodzenie(d));
  EXPECT_EQ(d.Ogrodzenie->Typ, reOgrodzenieProst);
  Polecenie("ModyfikujUsunOgrodzenie");
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Kliknij aby usunąć zawartość ogrodzenia"));
  // The click can be anywhere: it deletes everything inside the fence.
  Klik(-100000, -100000);
  EXPECT_EQ(d.Punkty.Pierwszy, poza);
  EXPECT_EQ(d.Punkty.Liczba, 1u);

  Polecenie("ModyfikujOgrodzenieWielokat");
  EXPECT_TRUE(JestOgrodzenie(d));  // the old fence goes at the first click
  Klik(0, 0);
  EXPECT_FALSE(d.OgrodzeniePokazane);
  // From the second click on, the fence being drawn is shown.
  Klik(0, 200000);
  Klik(200000, 200000);
  EXPECT_TRUE(d.OgrodzeniePokazane);
  Klik(0, 0, Qt::RightButton);  // an open ring goes
  EXPECT_FALSE(d.OgrodzeniePokazane);
}

TEST_F(Edycja, KopiujWieleRazyIPrzesun) {
  TLinia* l = test::Polilinia(d, 1, {{0, -50000}, {0, 50000}});
  Polecenie("ModyfikujKopiuj");
  N().OpcjeEdycji.WieleRazy = true;
  // The line runs along X 0, so each copy's first vertex X equals the copy's offset.
  Klik(0, 0);  // base point on the line
  const QImage przed = rys->Bitmapa().copy();
  Ruch(10000, 10000);
  EXPECT_NE(rys->Bitmapa(), przed);  // the ghost
  // With WieleRazy on, each click places one more copy offset by 10000 * i from the base point;
  // the original stays.
  for (int i = 1; i <= 3; ++i) Klik(10000 * i, 0);
  ASSERT_EQ(Linie().size(), 4u);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Linie()[i]->Wierzcholki->X, 10000 * i);
  Klik(0, 0, Qt::RightButton);

  N().OpcjeEdycji.WieleRazy = false;
  Polecenie("ModyfikacjaPrzesun");
  Klik(0, 0);
  // The base point (0,0) moved to (0,70000) shifts the line up by 70000, so its first vertex goes
  // from -50000 to 20000.
  Klik(0, 70000);
  EXPECT_EQ(l->Wierzcholki->Y, 20000);
  EXPECT_EQ(l->Zaznaczony, 0);
  EXPECT_EQ(N().AktywneNarzedzie, nzPrzesunKopiuj);
}

TEST_F(Edycja, MarkerISzukaniePunktu) {
  Polecenie("NarzMarker2");
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Wskaż położenie markera"));
  // Only one marker exists at a time: the second click replaces the first.
  Klik(10000, 20000);
  Klik(30000, 40000);
  ASSERT_NE(d.Markery, nullptr);
  EXPECT_EQ(d.Markery->Nast, nullptr);
  EXPECT_EQ(d.Markery->X, 30000);
  test::Punkt(d, 1, 1000000, 2000000, "77");
  Polecenie("NarzSzukajPkt");
  auto* s = static_cast<TFormSzukajPunktu*>(okno->findChild<QWidget*>(QStringLiteral("TFormSzukajPunktu")));
  ASSERT_NE(s, nullptr);
  s->Numer->setText(QStringLiteral("77"));
  s->Szukaj->click();
  // The view's origin ends up 200000 below and left of the found point (1000000, 2000000).
  EXPECT_EQ(rys->Widok().PoczatekX, 800000);
  EXPECT_EQ(rys->Widok().PoczatekY, 1800000);
  s->Numer->setText(QStringLiteral("78"));
  s->Szukaj->click();
  // An unknown number gives this message.
  EXPECT_EQ(komunikaty.lista, QStringList{"Punktu nie znaleziono"});
}

}  // namespace
}  // namespace planora

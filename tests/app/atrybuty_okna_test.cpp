// "Informacja", "Modyfikacja", "Zaznacz po atrybutach", their chooser frames
// and the main window's line type box, on the real windows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "app/app_wsparcie.h"
#include "app/okna_atrybutow.h"
#include "app/ramki_atrybutow.h"
#include "edit/budowa.h"
#include "edit/modyfikacja.h"
#include "model/cp1250.h"
#include "model/dziennik.h"
#include "support/odcisk.h"

namespace planora {
namespace {

class OknaAtrybutow : public test::OknoEdycji {
 protected:
  // Elements made as one undo step, as a tool would.
  template <class F>
  auto Krok(F f) {
    // The step stays open while f runs and closes when k is destroyed after f returns, so
    // everything f makes forms one undo step.
    TKrok k(d, QStringLiteral("Rysowanie"));
    return f();
  }
  template <class T>
  T* Okno(const char* polecenie) {
    Polecenie(polecenie);
    // This takes the first child window of type T, the one that the command just opened.
    auto* w = okno->findChild<T*>();
    EXPECT_NE(w, nullptr);
    return w;
  }
  static void Zaznacz(QCheckBox* c) {
    // Clicks only when unchecked, since a click on a checked box would clear it.
    if (!c->isChecked()) QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, c->height() / 2));
  }
  // Typed into the field (QTest types ASCII only: other text is inserted).
  static void Wpisz(QLineEdit* e, const QString& t) {
    e->clear();
    bool ascii = true;
    for (QChar c : t) ascii = ascii && c.unicode() < 128;
    // ASCII text is typed key by key; other text such as "Łąka" is inserted directly.
    if (ascii)
      QTest::keyClicks(e, t);
    else
      e->insert(t);
  }
};

TEST_F(OknaAtrybutow, InformacjaPoWskazaniu) {
  // The click at (30000, 70000) below lies on the second segment of this line.
  TLinia* l = Krok([&] { return test::Polilinia(d, 1, {{0, 0}, {30000, 40000}, {30000, 100000}}); });
  DodajDoZaznaczenia(d, l);
  Polecenie("NarzInfo");
  EXPECT_EQ(N().AktywneNarzedzie, nzInformacja);
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Wskaż  element"));
  // Choosing the tool clears the selection.
  EXPECT_TRUE(d.Zaznaczenie.empty());
  Klik(30000, 70000);
  auto* w = okno->findChild<TFormInformacja*>();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Informacja"));
  const QStringList linie = w->Tekst->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(linie.size(), 9);  // the header with "Punkty:" and the three vertices
  EXPECT_EQ(linie[0], QStringLiteral("Typ obiektu: POLILINIA"));
  EXPECT_EQ(linie[5], QStringLiteral("Punkty:"));
  // The second vertex (30000, 40000) is listed as 3 and 4.
  EXPECT_EQ(linie[7], QStringLiteral("3    4"));
  EXPECT_EQ(l->Zaznaczony, 0);
  Klik(-90000, -90000);  // nothing there: the window keeps its text
  EXPECT_EQ(w->Tekst->toPlainText().split(QLatin1Char('\n')).size(), 9);
  EXPECT_EQ(N().AktywneNarzedzie, nzInformacja);
  // A right click ends the tool and clears the hint.
  Klik(0, 0, Qt::RightButton);
  EXPECT_EQ(N().AktywneNarzedzie, nzBrak);
  EXPECT_EQ(N().Podpowiedz, QString());
}

// Each kind picked on the map shows its own layout.
TEST_F(OknaAtrybutow, InformacjaKazdegoRodzaju) {
  struct Przypadek {
    WorldCoord X, Y;  // a click on the element
    const char* Pierwsza;
    int Linii;
  };
  // One element of each kind is placed in its own spot, with the symbol made last and returned.
  Krok([&] {
    test::Polilinia(d, 1, {{-100000, -100000}, {-100000, -50000}}, reLinia);
    test::Polilinia(d, 1, {{-50000, -100000}, {-50000, -50000}});
    test::Polilinia(d, 1, {{0, -100000}, {0, -50000}, {20000, -50000}}, reWielokat);
    test::Polilinia(d, 1, {{50000, -100000}, {50000, -50000}, {70000, -50000}, {70000, -100000}, {50000, -100000}},
                    reProstokat);
    test::Punkt(d, 1, 150000, 0, "7");
    test::Tekst(d, 1, 150000, 100000, 20000, 30000);
    test::Okrag(d, 1, 0, 200000, 20000);
    test::Luk(d, 1, 150000, 250000, 20000, 0, 1.5L);
    return test::Symbol(d, 1, {test::LiniaLuzem({{250000, 0}, {250000, 50000}})});
  });
  // A redraw is needed before the clicks.
  N().Przerysuj();
  const Przypadek tabela[] = {
      {-100000, -75000, "Typ obiektu: LINIA", 8},   {-50000, -75000, "Typ obiektu: POLILINIA", 8},
      {0, -75000, "Typ obiektu: WIELOKĄT", 9},      {50000, -75000, "Typ obiektu: PROSTOKĄT", 11},
      {150000, 0, "Typ obiektu: PUNKT", 12},        {160000, 115000, "Typ obiektu: TEKST", 9},
      {20000, 200000, "Typ obiektu: OKRĄG", 8},     {170000, 250000, "Typ obiektu: ŁUK", 10},
      {250000, 25000, "Typ obiektu: SYMBOL", 6},
  };
  Polecenie("NarzInfo");
  // The tool stays active between clicks, so each pick refills the same window.
  for (const auto& p : tabela) {
    Klik(p.X, p.Y);
    auto* w = okno->findChild<TFormInformacja*>();
    ASSERT_NE(w, nullptr);
    const QStringList linie = w->Tekst->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(linie.value(0), QString::fromUtf8(p.Pierwsza));
    EXPECT_EQ(linie.size(), p.Linii) << p.Pierwsza;
  }
}

// Red and width 3 applied to a circle, a text and a line: the circle and the
// line take both, the text only the colour; one undo step.
TEST_F(OknaAtrybutow, ModyfikacjaZaznaczeniaMieszanego) {
  TOkrag* o = Krok([&] { return test::Okrag(d, 1, 0, 0, 10000); });
  TTekst* t = Krok([&] { return test::Tekst(d, 1, 50000, 0, 20000, 30000); });
  TLinia* l = Krok([&] { return test::Polilinia(d, 1, {{0, 50000}, {50000, 50000}}); });
  DodajDoZaznaczenia(d, o);
  DodajDoZaznaczenia(d, t);
  DodajDoZaznaczenia(d, l);
  // The journal is marked clean and the document unchanged, so the undo below must bring Zmieniony
  // back to false.
  d.Dziennik().UstawCzysty();
  d.Zmieniony = false;
  const std::string przed = test::Odcisk(d);
  auto* w = Okno<TFormModyfikacja>("NarzModyfAtryb");
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Modyfikacja"));
  w->Panel->Kolor->DialogKoloru = [](const QColor&) { return QColor(255, 0, 0); };
  QTest::mouseClick(w->Panel->Kolor->Przycisk, Qt::LeftButton, {}, QPoint(8, 8));
  // Colours are stored as 0xBBGGRR, so red becomes 0x0000FF.
  EXPECT_EQ(w->Panel->Kolor->Kolor(), 0x0000FFu);
  Zaznacz(w->Panel->ZKolor);
  Zaznacz(w->Panel->ZGrubosc);
  w->Panel->Grubosc->setValue(3);
  QTest::mouseClick(w->Zastosuj, Qt::LeftButton);
  EXPECT_EQ(o->Kolor, 0x0000FFu);
  EXPECT_EQ(o->Grubosc, 3u);
  EXPECT_EQ(t->Kolor, 0x0000FFu);
  EXPECT_EQ(l->Kolor, 0x0000FFu);
  EXPECT_EQ(l->Grubosc, 3);
  EXPECT_TRUE(d.Zmieniony);
  EXPECT_EQ(d.Dziennik().NazwaCofnij(), QStringLiteral("Modyfikacja"));
  EXPECT_EQ(test::SprawdzIndeks(d), "");
  // A single undo reverts all three changes, which the fingerprint confirms.
  okno->CofnijPonow(true);
  EXPECT_EQ(test::Odcisk(d), przed);
  EXPECT_FALSE(d.Zmieniony);
  EXPECT_EQ(d.Dziennik().ZmianyPozaKrokiem(), 0u);
}

// The layer list follows the layers; a layer change puts the element at the
// end of the new chain; "Wskaż element" applies the window to each pick.
TEST_F(OknaAtrybutow, WarstwaIWskazanieElementu) {
  TLinia* a = Krok([&] { return test::Polilinia(d, 1, {{0, 0}, {0, 50000}}); });
  TLinia* b = Krok([&] { return test::Polilinia(d, 2, {{20000, 0}, {20000, 50000}}); });
  TTekst* t = Krok([&] { return test::Tekst(d, 2, 60000, 0, 20000, 30000); });
  auto* w = Okno<TFormModyfikacja>("NarzModyfAtryb");
  // The layer is added after the window opened, so the list has to be refreshed.
  const int nowa = Krok([&] { return d.DodajWarstwe("Nowa", ""); });
  w->Panel->OdswiezWarstwy();
  // Layer 0 is not listed, so list index i is layer i + 1 and index 1 below is layer 2.
  ASSERT_EQ(w->Panel->Warstwa->count(), static_cast<int>(d.TWar.size()) - 1);
  EXPECT_EQ(w->Panel->Warstwa->itemText(nowa - 1), QStringLiteral("Nowa"));
  w->Panel->Warstwa->setCurrentIndex(1);  // layer 2
  Zaznacz(w->Panel->ZWarstwa);
  Zaznacz(w->Panel->ZTekst);
  Wpisz(w->Panel->Tekst, QStringLiteral("Łąka"));
  // The pick button switches to the Informacja tool, which applies the window's settings to each
  // element picked.
  QTest::mouseClick(w->WskazElement, Qt::LeftButton);
  EXPECT_EQ(N().AktywneNarzedzie, nzInformacja);
  Klik(0, 25000);
  EXPECT_EQ(a->Warstwa, 2);
  // The moved line goes to the end of layer 2's chain, while b stays first.
  EXPECT_EQ(d.TWar[2].Ostatni, a);
  EXPECT_EQ(d.TWar[2].Pierwszy, b);
  Klik(70000, 10000);  // the text: its content, and to the end of its own layer
  EXPECT_EQ(Z1250(t->Tekst), QStringLiteral("Łąka"));
  EXPECT_EQ(d.TWar[2].Ostatni, t);
  // The width is recomputed for the new text.
  EXPECT_EQ(t->Szerokosc, SzerokoscTekstu(t->Tekst, t->Czcionka, t->Wysokosc));
  EXPECT_EQ(N().AktywneNarzedzie, nzInformacja);  // the tool stays for more picks
  // Picks in this mode open no Informacja window.
  EXPECT_EQ(okno->findChild<TFormInformacja*>(), nullptr);
  // Two undos revert the two picks: the text goes back to "abc" and the line back to layer 1.
  okno->CofnijPonow(true);
  okno->CofnijPonow(true);
  EXPECT_EQ(a->Warstwa, 1);
  EXPECT_EQ(d.TWar[2].Ostatni, t);
  EXPECT_EQ(d.TWar[2].Pierwszy, b);
  EXPECT_EQ(t->Tekst, "abc");
}

TEST_F(OknaAtrybutow, ZastosujOgrodzenie) {
  TOkrag* w1 = Krok([&] { return test::Okrag(d, 1, 20000, 20000, 5000); });
  TOkrag* poza = Krok([&] { return test::Okrag(d, 1, 200000, 200000, 5000); });
  DodajDoZaznaczenia(d, poza);
  UstawOgrodzenieProst(d, 0, 0, 100000, 100000);
  auto* w = Okno<TFormModyfikacja>("NarzModyfAtryb");
  Zaznacz(w->Panel->ZTypLinii);
  w->Panel->TypLinii->Lista->setCurrentIndex(3);
  // With ZOgrodzenia on, only elements inside the fence change, even though poza is selected.
  Zaznacz(w->ZOgrodzenia);
  QTest::mouseClick(w->Zastosuj, Qt::LeftButton);
  EXPECT_EQ(w1->TypLinii, 3);
  EXPECT_EQ(poza->TypLinii, 0);  // selected, but outside the fence
  // A value that is no positive number stops the change with a message.
  Zaznacz(w->Panel->ZWysokosc);
  Wpisz(w->Panel->Wysokosc, QStringLiteral("0"));
  w->Panel->TypLinii->Lista->setCurrentIndex(5);
  QTest::mouseClick(w->Zastosuj, Qt::LeftButton);
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Niepoprawna wartość liczbowa!")});
  // The rejected height also stops the line type 5, so nothing changes.
  EXPECT_EQ(w1->TypLinii, 3);
}

TEST_F(OknaAtrybutow, ZaznaczPoAtrybutach) {
  TTekst* t25 = Krok([&] { return test::Tekst(d, 1, 0, 0, 25000, 10000); });
  TTekst* t2 = Krok([&] { return test::Tekst(d, 1, 50000, 0, 20000, 10000); });
  TPunkt* p = Krok([&] { return test::Punkt(d, 1, 0, 50000, "abc"); });
  TLinia* l = Krok([&] { return test::Polilinia(d, 1, {{0, 0}, {1, 1}}); });
  TOkrag* o = Krok([&] { return test::Okrag(d, 1, 0, 0, 100); });
  DodajDoZaznaczenia(d, l);
  DodajDoZaznaczenia(d, o);
  auto* w = Okno<TFormZaznaczParam>("NarzZaznaczParam");
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Zaznacz po atrybutach"));
  Zaznacz(w->Panel->ZWysokosc);
  // "2,5" with a decimal comma matches height 25000 and not 20000.
  Wpisz(w->Panel->Wysokosc, QStringLiteral("2,5"));
  QTest::mouseClick(w->Zaznacz, Qt::LeftButton);
  // The result replaces the earlier selection of l and o.
  EXPECT_EQ(d.Zaznaczenie, TListaElementow{t25});
  EXPECT_EQ(komunikaty.lista.last(), QStringLiteral("Zaznaczono 1 elementów"));

  QTest::mouseClick(w->Panel->ZWysokosc, Qt::LeftButton, {}, QPoint(5, w->Panel->ZWysokosc->height() / 2));
  ASSERT_FALSE(w->Panel->ZWysokosc->isChecked());
  Zaznacz(w->Panel->ZTekst);
  Wpisz(w->Panel->Tekst, QStringLiteral("abc"));
  QTest::mouseClick(w->Zaznacz, Qt::LeftButton);
  // The text filter "abc" matches both texts (test::Tekst makes "abc") and the point numbered
  // "abc".
  EXPECT_EQ(d.Zaznaczenie, (TListaElementow{t25, t2, p}));
  EXPECT_EQ(l->Zaznaczony, 0);
  EXPECT_EQ(o->Zaznaczony, 0);
  EXPECT_EQ(komunikaty.lista.last(), QStringLiteral("Zaznaczono 3 elementów"));
  // Selecting leaves no journal changes outside a step.
  EXPECT_EQ(d.Dziennik().ZmianyPozaKrokiem(), 0u);
}

TEST_F(OknaAtrybutow, RamkiWyboru) {
  auto* w = Okno<TFormZaznaczParam>("NarzZaznaczParam");
  // Six line types, at every showing.
  w->close();
  // After closing and reopening, the list still has six entries.
  w = Okno<TFormZaznaczParam>("NarzZaznaczParam");
  EXPECT_EQ(w->Panel->TypLinii->Lista->count(), 6);
  EXPECT_EQ(w->Panel->TypLinii->Lista->itemText(0), QStringLiteral("Jak warstwa"));
  EXPECT_EQ(w->Panel->TypLinii->TypLinii(), 0);
  // The justification picture: a click chooses the cell under it.
  TFrameJustGraf* j = w->Panel->Justyfikacja;
  EXPECT_EQ(j->size(), QSize(30, 30));
  // A 30x30 picture is split into 10-pixel cells, with codes 1-3 on the bottom row and 7-9 on the
  // top, left to right. For example, (29, 12) falls in the middle row's right cell and gives 6.
  const std::tuple<int, int, int> klik[] = {{5, 25, 1}, {15, 25, 2}, {25, 25, 3}, {5, 15, 4},
                                            {15, 15, 5}, {29, 12, 6}, {1, 1, 7}, {15, 5, 8}, {25, 5, 9}};
  for (const auto& [x, y, kod] : klik) {
    QTest::mouseClick(j, Qt::LeftButton, {}, QPoint(x, y));
    EXPECT_EQ(j->Kod(), kod) << x << "," << y;
  }
  // The colour: white from the dialog and "Jak warstwa" are by layer.
  TFrameKolor* k = w->Panel->Kolor;
  // Pure white from the dialog means "by layer".
  k->DialogKoloru = [](const QColor&) { return QColor(Qt::white); };
  k->WybierzZDialogu();
  EXPECT_EQ(k->Kolor(), KolorJakWarstwa);
  k->DialogKoloru = [](const QColor&) { return QColor(0x12, 0x34, 0x56); };
  k->WybierzZDialogu();
  EXPECT_EQ(k->Kolor(), 0x563412u);
  // An invalid QColor means the dialog was cancelled, so the previous colour stays.
  k->DialogKoloru = [](const QColor&) { return QColor(); };  // cancelled
  k->WybierzZDialogu();
  EXPECT_EQ(k->Kolor(), 0x563412u);
  k->Przycisk->menu()->findChild<QAction*>(QStringLiteral("KolorJakWarstwa"))->trigger();
  EXPECT_EQ(k->Kolor(), KolorJakWarstwa);
  // The font: a choice is also the current drawing font.
  QFontComboBox* f = w->Panel->Czcionka->Lista;
  ASSERT_GT(f->count(), 1);
  const int inna = f->currentIndex() == 0 ? 1 : 0;
  f->setCurrentIndex(inna);
  // activated is emitted by hand, because setCurrentIndex does not emit it.
  Q_EMIT f->activated(inna);
  EXPECT_EQ(Z1250(d.BiezacaCzcionka), f->currentFont().family());
}

TEST_F(OknaAtrybutow, TypLiniiWOknieGlownym) {
  QComboBox* c = okno->ComboTypuLinii();
  ASSERT_NE(dynamic_cast<TComboTypyLinii*>(c), nullptr);
  EXPECT_EQ(c->count(), 6);
  EXPECT_EQ(c->itemText(0), QStringLiteral("Domyślny"));
  EXPECT_EQ(c->width(), 125);
  c->setCurrentIndex(3);
  Q_EMIT c->activated(3);
  // Choosing index 3 in the main window's box sets the document's current line type.
  EXPECT_EQ(d.BiezacyTypLinii, 3);
  const QImage obraz = c->grab().toImage();
  EXPECT_FALSE(obraz.isNull());
}

}  // namespace
}  // namespace planora

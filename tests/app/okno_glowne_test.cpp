// The main window around the tools: what ends a tool and how, the window
// title, keys, the pressed tool button, the wheel option, the layer
// properties window following its layer.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>

#include "app/app_wsparcie.h"
#include "app/dialog_ustawienia.h"
#include "app/planora.h"
#include "app/tlumaczenia.h"
#include "app/warstwy_okna.h"
#include "edit/budowa.h"
#include "edit/dzwiek.h"
#include "edit/modyfikacja.h"
#include "edit/ogrodzenie.h"
#include "model/cp1250.h"
#include "model/ustawienia.h"
#include "model/wejwyj.h"

namespace planora {
namespace {

class OknoGlowne : public test::OknoEdycji {
 protected:
  void SetUp() override {
    OknoEdycji::SetUp();
    okno->Pytanie = [](const QString&) { return static_cast<int>(QMessageBox::No); };
  }
  // Starts the polygon tool and leaves an open polygon of three vertices.
  void OtwartyWielokat() {
    Polecenie("RysujWielokat");
    Klik(0, 0);
    Klik(0, 50000);
    Klik(50000, 50000);
    ASSERT_EQ(d.Linie.Liczba, 1u);
  }
  void OtwarteOgrodzenie() {
    Polecenie("ModyfikujOgrodzenieWielokat");
    Klik(0, 0);
    Klik(0, 50000);
    ASSERT_TRUE(OgrodzenieOtwarte(d));
  }
};

// A line selected, then moved with a fence around it, stays selected; deleting
// it (its layer, or the whole drawing) leaves nothing behind in the selection.
TEST_F(OknoGlowne, PrzesuniecieOgrodzeniemZachowujeZaznaczenie) {
  TLinia* l = test::Polilinia(d, 1, {{0, -10000}, {0, 10000}});
  Polecenie("ModyfikujZaznacz");
  Klik(0, 0);
  ASSERT_EQ(d.Zaznaczenie, TListaElementow{l});
  Polecenie("ModyfikujOgrodzenieProst");
  Klik(-20000, -20000);
  Klik(20000, 20000);
  N().OpcjeEdycji.UzyjOgrodzenia = true;
  Polecenie("ModyfikacjaPrzesun");
  Klik(30000, 30000);
  Klik(40000, 30000);
  EXPECT_EQ(l->Wierzcholki->X, 10000);
  EXPECT_EQ(l->Zaznaczony, 1);
  EXPECT_EQ(d.Zaznaczenie, TListaElementow{l});
  Polecenie("ModyfikujUsun");  // deletes the selection it shows
  EXPECT_EQ(d.Linie.Liczba, 0u);
  EXPECT_TRUE(d.Zaznaczenie.empty());

  // An element deleted with its flag cleared still leaves the selection.
  TLinia* m = test::Polilinia(d, 1, {{0, 0}, {1, 1}});
  DodajDoZaznaczenia(d, m);
  m->Zaznaczony = 0;
  d.UsunElementyWarstwy(1, 0);
  EXPECT_TRUE(d.Zaznaczenie.empty());
  EXPECT_EQ(d.Linie.Liczba, 0u);
  DodajDoZaznaczenia(d, test::Polilinia(d, 1, {{0, 0}, {1, 1}}));
  Polecenie("PlikNowy");
  EXPECT_TRUE(d.Zaznaczenie.empty());
  Polecenie("ModyfikujUsun");
  EXPECT_EQ(d.Linie.Liczba, 0u);
}

// Hiding a toolbar resizes only the map view: the open polygon goes on. A
// resize of the main window ends the tool with its cleanup.
TEST_F(OknoGlowne, ZmianaRozmiaruWidokuNieKonczyNarzedzia) {
  OtwartyWielokat();
  const QSize przed = rys->size();
  Polecenie("PaskiRysuj");  // the toolbars on the left go
  Polecenie("PaskiModyfikuj");
  QApplication::processEvents();
  ASSERT_NE(rys->size(), przed);
  EXPECT_EQ(rys->Bitmapa().size(), rys->size());
  EXPECT_EQ(N().AktywneNarzedzie, nzWielokat);
  Klik(50000, 0);  // the same polygon takes a fourth vertex
  ASSERT_EQ(d.Linie.Liczba, 1u);
  int n = 0;
  for (const TWierzcholek* w = static_cast<TLinia*>(d.Linie.Pierwszy)->Wierzcholki; w; w = w->Nast) ++n;
  EXPECT_EQ(n, 4);

  okno->resize(900, 700);
  QApplication::processEvents();
  EXPECT_EQ(N().AktywneNarzedzie, nzBrak);
  EXPECT_EQ(d.Linie.Liczba, 0u);  // an open polygon does not stay
}

// "Nowy", "Otwórz" and "Ładuj aktywny obiekt" end the tool with its cleanup:
// no open fence ring survives into the next polygon fence.
TEST_F(OknoGlowne, NowyKonczyNarzedzieZPorzadkami) {
  QTemporaryDir katalog;
  const QString plik = katalog.filePath(QStringLiteral("a.plr"));
  {
    TDokument zapis;
    TWejWyj ww;
    ASSERT_TRUE(ww.ZapiszDokument(zapis, plik));
  }
  okno->DialogPliku = [plik](bool, const QString&, const QString&, const QString&) { return plik; };
  for (const char* polecenie : {"PlikNowy", "PlikOtworz", "KartLaduj"}) {
    OtwarteOgrodzenie();
    Polecenie(polecenie);
    EXPECT_EQ(N().AktywneNarzedzie, nzBrak) << polecenie;
    EXPECT_EQ(d.Ogrodzenie->Wierzcholki, nullptr) << polecenie;
    EXPECT_FALSE(d.OgrodzeniePokazane) << polecenie;
    Polecenie("ModyfikujOgrodzenieWielokat");
    Klik(100000, 100000);
    int n = 0;
    for (const TWierzcholek* w = d.Ogrodzenie->Wierzcholki; w; w = w->Nast) ++n;
    EXPECT_EQ(n, 1) << polecenie;  // a fresh ring
    N().PrzerwijNarzedzie();
  }
  komunikaty.lista.clear();
}

TEST_F(OknoGlowne, ZablokowanaWarstwaWTrakcieWielokataUsuwaGo) {
  OtwartyWielokat();
  d.TWar[d.AktywnaWarstwa].Zablokowana = 1;
  Klik(50000, 0);
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Warstwa zablokowana!")});
  EXPECT_EQ(N().AktywneNarzedzie, nzBrak);
  EXPECT_EQ(d.Linie.Liczba, 0u);
}

TEST_F(OknoGlowne, UsunZawartoscPoOtwartymOgrodzeniuNieMaPodpowiedzi) {
  OtwarteOgrodzenie();
  Polecenie("ModyfikujUsunOgrodzenie");
  EXPECT_FALSE(JestOgrodzenie(d));
  EXPECT_EQ(N().Podpowiedz, QString());
  Klik(0, 0);  // nothing to delete, nothing happens
  EXPECT_TRUE(komunikaty.lista.isEmpty());
}

// The window that shows B's properties keeps writing to B when A goes.
TEST_F(OknoGlowne, WlasciwosciWarstwyIdaZaSwojaWarstwa) {
  const int a = d.DodajWarstwe("A", ""), b = d.DodajWarstwe("B", "b"), c = d.DodajWarstwe("C", "c");
  TFormWlasciwosciWarstwy okno;
  okno.Ustaw(b, nullptr);
  okno.Nazwa->setText(QStringLiteral("B2"));
  d.UsunWarstwe(a);
  okno.Zatwierdz();
  EXPECT_EQ(d.TWar[b - 1].Nazwa, "B2");
  EXPECT_EQ(d.TWar[c - 1].Nazwa, "C");
  EXPECT_EQ(d.TWar[c - 1].Opis, "c");

  okno.Ustaw(c - 1, nullptr);
  okno.Nazwa->setText(QStringLiteral("C2"));
  d.UsunWarstwe(c - 1);
  const auto przed = d.TWar.size();
  okno.Zatwierdz();
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Warstwa już nie istnieje!")});
  EXPECT_EQ(d.TWar.size(), przed);
  for (const TWarstwa& w : d.TWar) EXPECT_NE(w.Nazwa, "C2");
}

// Every edge of the drawing is on the bitmap after "Całość": a rectangle
// round the whole drawing shows all four sides.
TEST_F(OknoGlowne, CaloscPokazujeKazdaKrawedz) {
  // Taller than the view: the south edge falls on the last row.
  test::Polilinia(d, 1, {{0, 0}, {0, 200000}, {400000, 200000}, {400000, 0}, {0, 0}});
  Polecenie("ActCalosc");
  const QImage& b = rys->Bitmapa();
  const QRgb czarny = qRgb(0, 0, 0);
  auto wiersz = [&](int r) {
    int n = 0;
    for (int c = 0; c < b.width(); ++c) n += b.pixel(c, r) == czarny;
    return n;
  };
  auto kolumna = [&](int c) {
    int n = 0;
    for (int r = 0; r < b.height(); ++r) n += b.pixel(c, r) == czarny;
    return n;
  };
  const TWidok& w = rys->Widok();
  EXPECT_GT(wiersz(w.NaWiersz(0)), 100);
  EXPECT_EQ(w.NaWiersz(0), w.H - 1);
  EXPECT_GT(wiersz(w.NaWiersz(400000)), 100);
  EXPECT_GT(kolumna(w.NaKolumne(0)), 100);
  EXPECT_GT(kolumna(w.NaKolumne(200000)), 100);
}

TEST_F(OknoGlowne, TytulZNazwaIZnakiemZmiany) {
  EXPECT_EQ(okno->windowTitle(), QStringLiteral("Planora - Nowy1[*]"));
  EXPECT_FALSE(okno->isWindowModified());
  Polecenie("RysujLinia");
  Klik(0, 0);
  Klik(0, 10000);
  okno->Bezczynnosc();
  EXPECT_TRUE(okno->isWindowModified());
  QTemporaryDir katalog;
  const QString plik = katalog.filePath(QStringLiteral("plan.plr"));
  okno->DialogPliku = [plik](bool, const QString&, const QString&, const QString&) { return plik; };
  Polecenie("PlikZapisz");
  EXPECT_EQ(okno->windowTitle(), QStringLiteral("Planora - plan.plr[*]"));
  EXPECT_FALSE(okno->isWindowModified());
  EXPECT_EQ(okno->windowFilePath(), plik);
}

// Delete deletes the selection, Esc ends the tool, the running tool's button
// is pressed (move and copy share a tool: only the one started).
TEST_F(OknoGlowne, KlawiszeIWcisnietyPrzycisk) {
  TLinia* l = test::Polilinia(d, 1, {{0, -10000}, {0, 10000}});
  DodajDoZaznaczenia(d, l);
  rys->setFocus();
  QTest::keyClick(okno.get(), Qt::Key_Delete);
  EXPECT_EQ(d.Linie.Liczba, 0u);

  OtwartyWielokat();
  EXPECT_TRUE(okno->Akcja(QStringLiteral("RysujWielokat"))->isChecked());
  QTest::keyClick(okno.get(), Qt::Key_Escape);
  EXPECT_EQ(N().AktywneNarzedzie, nzBrak);
  EXPECT_EQ(d.Linie.Liczba, 0u);  // with its cleanup
  okno->Bezczynnosc();
  EXPECT_FALSE(okno->Akcja(QStringLiteral("RysujWielokat"))->isChecked());

  Polecenie("ModyfikujKopiuj");
  EXPECT_TRUE(okno->Akcja(QStringLiteral("ModyfikujKopiuj"))->isChecked());
  EXPECT_FALSE(okno->Akcja(QStringLiteral("ModyfikacjaPrzesun"))->isChecked());
  Polecenie("ActPowieksz");  // navigation suspends the tool: both show pressed
  EXPECT_TRUE(okno->Akcja(QStringLiteral("ActPowieksz"))->isChecked());
  EXPECT_TRUE(okno->Akcja(QStringLiteral("ModyfikujKopiuj"))->isChecked());
}

TEST_F(OknoGlowne, KolkoJakWGisWokolKursora) {
  TWidok& w = rys->Widok();
  const QPoint p(200, 150);
  const WorldCoord x = w.XPiksela(p.y()), y = w.YPiksela(p.x());
  const std::int64_t skala = w.Skala;
  rys->KolkoGIS = true;
  QWheelEvent e(p, rys->mapToGlobal(p), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                false);
  QApplication::sendEvent(rys, &e);
  EXPECT_LT(w.Skala, skala);  // away from the user: in
  EXPECT_NEAR(static_cast<double>(w.XPiksela(p.y())), static_cast<double>(x), 1.0);
  EXPECT_NEAR(static_cast<double>(w.YPiksela(p.x())), static_cast<double>(y), 1.0);
  test::Kolko(rys, true);  // towards the user: out again
  EXPECT_EQ(w.Skala, skala);

  // The option lives in the user's settings, off by default.
  EXPECT_FALSE(TUstawienia{}.KolkoGIS);
  TFormUstawienia u;
  u.Wczytaj();
  u.KolkoGIS->setChecked(true);
  u.Zastosuj();
  EXPECT_TRUE(TUstawienia::Wczytaj().KolkoGIS);
  u.KolkoGIS->setChecked(false);
  u.Zastosuj();
  EXPECT_FALSE(TUstawienia::Wczytaj().KolkoGIS);
}

TEST(OknoGlowneNazwy, DostepneNazwyIKlawiszHome) {
  test::DokumentTestu dok;
  ZaladujTlumaczenia();
  {
    TFPlanora okno;
    EXPECT_EQ(okno.Rys()->accessibleName(), QStringLiteral("mapa"));
    for (QWidget* w : okno.findChildren<QWidget*>()) {
      if (w->objectName() == QStringLiteral("ComboWarstwMain")) {
        EXPECT_FALSE(w->accessibleName().isEmpty());
      }
    }
    const QAction* a = okno.Akcja(QStringLiteral("ActCalosc"));
    EXPECT_EQ(a->toolTip(), QStringLiteral("Całość (Home)"));
    EXPECT_EQ(a->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Home"));
  }
  for (QTranslator* t : qApp->findChildren<QTranslator*>()) delete t;
}

}  // namespace
}  // namespace planora

namespace planora {
namespace {

// Undo and redo through the real menu and keys: the drawing, the title's
// modified mark and the clean state after saving follow the journal.
TEST_F(OknoGlowne, CofnijIPonowZMenuIKlawiszy) {
  QMenu* modyfikuj = okno->findChild<QMenu*>(QStringLiteral("MenuModyfikuj"));
  ASSERT_NE(modyfikuj, nullptr);
  ASSERT_GE(modyfikuj->actions().size(), 2);
  EXPECT_EQ(modyfikuj->actions()[0], okno->Akcja(QStringLiteral("Cofnij")));
  EXPECT_EQ(modyfikuj->actions()[1], okno->Akcja(QStringLiteral("Ponow")));
  QAction* cofnij = okno->Akcja(QStringLiteral("Cofnij"));
  EXPECT_FALSE(cofnij->isEnabled());

  Polecenie("RysujLinia");
  Klik(0, 0);
  Klik(0, 100000);
  EXPECT_TRUE(cofnij->isEnabled());
  EXPECT_EQ(cofnij->toolTip(), QStringLiteral("Cofnij: Linia (Ctrl+Z)"));
  QTemporaryDir katalog;
  const QString plik = katalog.filePath(QStringLiteral("plan.plr"));
  okno->DialogPliku = [plik](bool, const QString&, const QString&, const QString&) { return plik; };
  Polecenie("PlikZapisz");
  EXPECT_FALSE(okno->isWindowModified());

  Polecenie("ModyfikujOgrodzenieProst");
  Klik(-10000, -10000);
  Klik(10000, 110000);
  Polecenie("ModyfikujUsunOgrodzenie");
  Klik(50000, 50000);
  EXPECT_EQ(d.Linie.Liczba, 0u);
  okno->Bezczynnosc();
  EXPECT_TRUE(okno->isWindowModified());
  EXPECT_EQ(cofnij->toolTip(), QStringLiteral("Cofnij: Usuń zawartość ogrodzenia (Ctrl+Z)"));
  const QRgb tlo = rys->Bitmapa().pixel(P(0, 50000));

  QTest::keyClick(okno.get(), Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(d.Linie.Liczba, 1u);
  EXPECT_NE(rys->Bitmapa().pixel(P(0, 50000)), tlo);  // drawn again
  okno->Bezczynnosc();
  EXPECT_FALSE(okno->isWindowModified());  // back at the saved state
  EXPECT_TRUE(okno->Akcja(QStringLiteral("Ponow"))->isEnabled());

  QTest::keyClick(okno.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(d.Linie.Liczba, 0u);
  okno->Bezczynnosc();
  EXPECT_TRUE(okno->isWindowModified());
  QTest::keyClick(okno.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(okno.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(d.Linie.Liczba, 0u);

  Polecenie("PlikNowy");  // a new drawing has no history
  EXPECT_FALSE(cofnij->isEnabled());
}

// Tools that hold records stay safe when undo takes them away or puts them back.
TEST_F(OknoGlowne, NarzedziaPrzezywajaCofniecie) {
  Polecenie("RysujPoliLinia");
  Klik(0, 0);
  Klik(0, 20000);
  Klik(20000, 20000);
  QTest::keyClick(okno.get(), Qt::Key_Z, Qt::ControlModifier);  // the third vertex goes
  Klik(40000, 20000);  // the tool lets its polyline go and starts from the last point
  EXPECT_EQ(d.Linie.Liczba, 2u);
  N().PrzerwijNarzedzie();

  Polecenie("ModyfikujKopiuj");
  Klik(0, 10000);  // base point on the first polyline
  QTest::keyClick(okno.get(), Qt::Key_Z, Qt::ControlModifier);  // the second polyline goes
  QTest::keyClick(okno.get(), Qt::Key_Z, Qt::ControlModifier);  // the first one too
  Klik(50000, 50000);  // nothing is copied from records no longer there
  EXPECT_EQ(d.Linie.Liczba, 0u);
  EXPECT_EQ(N().AktywneNarzedzie, nzPrzesunKopiuj);
}

}  // namespace
}  // namespace planora

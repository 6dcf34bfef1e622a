// The windows "Import punktów", "Eksport punktów do .txt", "Pobierz
// współrzędne" and "Symbole", the symbol tool and the section dump tool,
// driven by real mouse and key events.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QFontComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "app/app_wsparcie.h"
#include "app/dialog_punkty.h"
#include "app/okno_rysuj.h"
#include "app/okno_symbole.h"
#include "edit/budowa.h"
#include "edit/modyfikacja.h"
#include "exchange/pomoc.h"
#include "model/cp1250.h"
#include "model/dziennik.h"

namespace planora {
namespace {

// Fixture for the point and symbol windows; on top of the editing window it keeps a temporary
// directory that holds every file these tests write and read back.
class OknaPunktowISymboli : public test::OknoEdycji {
 protected:
  void SetUp() override {
    // The base setup must run first so that the window, the document and the message log exist
    // before any test uses them.
    OknoEdycji::SetUp();
    ASSERT_TRUE(katalog.isValid());
  }
  // Runs a command by name and returns the first child of type T under the main window, expecting
  // it to exist and be visible; it returns null when missing, so callers still need ASSERT_NE
  // before using it.
  template <class T>
  T* Okno(const char* polecenie) {
    Polecenie(polecenie);
    T* w = okno->findChild<T*>();
    EXPECT_NE(w, nullptr);
    if (w) {
      EXPECT_TRUE(w->isVisible());
    }
    return w;
  }
  // Near the left end: a check box reacts on its box and label only.
  static void Kliknij(QAbstractButton* b) {
    // std::min only matters for narrow buttons: a button 16 pixels wide is clicked at x = 8, a
    // wide one always at x = 10.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(std::min(10, b->width() / 2), b->height() / 2));
  }
  // Builds a path inside the temporary directory; the file need not exist yet.
  QString Plik(const char* n) const { return katalog.filePath(QLatin1String(n)); }
  QTemporaryDir katalog;
};

TEST_F(OknaPunktowISymboli, ImportWindow) {
  auto* w = Okno<TFormImportPunktow>("NarzImportPkt");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Import punktów"));
  EXPECT_EQ(w->Promien->text(), QStringLiteral("3"));
  EXPECT_EQ(w->Wysokosc->text(), QStringLiteral("10"));
  EXPECT_EQ(w->DX->text(), QStringLiteral("3"));
  EXPECT_EQ(w->DY->text(), QStringLiteral("3"));
  EXPECT_TRUE(w->Domyslnie->isChecked());
  // While "Domyslnie" is checked, the label offsets cannot be edited.
  EXPECT_FALSE(w->DX->isEnabled());
  EXPECT_TRUE(w->PomijajZero->isChecked());
  // Only integers: any other change is undone.
  w->Promien->setFocus();
  // end(false) moves the cursor to the end without selecting, so the typed characters are appended
  // to "3".
  w->Promien->end(false);
  QTest::keyClicks(w->Promien, QStringLiteral("a"));
  EXPECT_EQ(w->Promien->text(), QStringLiteral("3"));
  // "." would give "3." and is refused, then "5" gives "35", which is accepted.
  QTest::keyClicks(w->Promien, QStringLiteral(".5"));
  EXPECT_EQ(w->Promien->text(), QStringLiteral("35"));
  // The first Backspace leaves "3"; the second would leave an empty text, so the change is undone.
  QTest::keyClick(w->Promien, Qt::Key_Backspace);
  QTest::keyClick(w->Promien, Qt::Key_Backspace);  // empty is no integer
  EXPECT_EQ(w->Promien->text(), QStringLiteral("3"));
  // Unchecking "Domyslnie" makes the offset fields editable.
  Kliknij(w->Domyslnie);
  EXPECT_TRUE(w->DX->isEnabled());
  w->DX->selectAll();
  QTest::keyClicks(w->DX, QStringLiteral("-2"));  // "-" alone is no integer
  EXPECT_EQ(w->DX->text(), QStringLiteral("32"));
  w->DX->selectAll();
  QTest::keyClicks(w->DX, QStringLiteral("2"));
  // With "2" in the field, Home and then "-" give "-2", a negative integer, which is kept.
  QTest::keyClick(w->DX, Qt::Key_Home);
  QTest::keyClicks(w->DX, QStringLiteral("-"));
  EXPECT_EQ(w->DX->text(), QStringLiteral("-2"));
  // The font chooser sets the program's text font and shows it when the window comes up again.
  w->Czcionka->setCurrentIndex(w->Czcionka->count() - 1);
  const std::string wybrana = Do1250(w->Czcionka->currentFont().family());
  EXPECT_EQ(d.BiezacaCzcionka, wybrana);
  // Index 0 changes the document font; restoring it by hand and reopening checks that the window
  // reads the font from the document each time it is shown, not from its last combo state.
  w->Czcionka->setCurrentIndex(0);
  d.BiezacaCzcionka = wybrana;
  w->hide();
  Polecenie("NarzImportPkt");
  EXPECT_EQ(Do1250(w->Czcionka->currentFont().family()), wybrana);

  // Into an empty drawing: the view fits the points.
  ASSERT_TRUE(test::Zapisz(Plik("a.txt"), "1 1000 2000\r\n2 1100 2300\r\n"));
  w->Sciezka->setText(Plik("a.txt"));
  Kliknij(w->Import);
  EXPECT_EQ(komunikaty.lista, QStringList{"Punkty zostały zaimportowane!"});
  ASSERT_EQ(d.Punkty.Liczba, 2u);
  const auto* p = static_cast<const TPunkt*>(d.Punkty.Pierwszy);
  EXPECT_EQ(p->Wielkosc, 30000);  // "Promień kółek" 3 m
  // Label offsets follow DX = -2 and DY = 3 set above: -2 m is -20000 units and 3 m is 30000
  // units.
  EXPECT_EQ(p->OpisX, p->X - 20000);
  EXPECT_EQ(p->OpisY, p->Y + 30000);
  EXPECT_EQ(p->Czcionka, wybrana);
  // P maps world coordinates to a pixel of the drawing widget; after the fit the point must lie
  // inside it.
  const QPoint piks = P(p->X, p->Y);
  EXPECT_TRUE(rys->rect().contains(piks)) << piks.x() << " " << piks.y();
  // The whole import is one undo step under this name.
  EXPECT_EQ(d.Dziennik().NazwaCofnij(), QStringLiteral("Import punktów"));

  // Into a drawing that holds something: the view stays, the map repaints.
  const TWidok przed = rys->Widok();
  ASSERT_TRUE(test::Zapisz(Plik("b.txt"), "3 0 0\n"));
  w->Sciezka->setText(Plik("b.txt"));
  Kliknij(w->Import);
  EXPECT_EQ(rys->Widok().Skala, przed.Skala);
  EXPECT_EQ(rys->Widok().PoczatekX, przed.PoczatekX);
  EXPECT_EQ(d.Punkty.Liczba, 3u);

  // A third line with two tokens: nothing is added.
  ASSERT_TRUE(test::Zapisz(Plik("c.txt"), "4 1 1\n5 2 2\n6 3\n"));
  w->Sciezka->setText(Plik("c.txt"));
  komunikaty.lista.clear();
  Kliknij(w->Import);
  EXPECT_EQ(komunikaty.lista, QStringList{"Błąd w pliku! Linia: 3"});
  EXPECT_EQ(d.Punkty.Liczba, 3u);
  Kliknij(w->Anuluj);
  EXPECT_FALSE(w->isVisible());
  // Closing the window leaves the journal on and no change recorded outside an undo step.
  EXPECT_TRUE(d.Dziennik().Wlaczony());
  EXPECT_EQ(d.Dziennik().ZmianyPozaKrokiem(), 0u);
}

TEST_F(OknaPunktowISymboli, ExportWindow) {
  // World units are tenths of a millimetre: 100000 is 10 m and is exported as "10".
  TPunkt* a = test::Punkt(d, 1, 100000, 100000, "A");
  TPunkt* b = test::Punkt(d, 1, 200000, 300000, "B");
  // B is selected before the window opens, so it is the point that goes at once.
  DodajDoZaznaczenia(d, b);
  auto* w = Okno<TFEksportPunktow>("NarzEksportPkt");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Eksport punktów do .txt"));
  // The fence button stays disabled until a fence exists.
  EXPECT_FALSE(w->DodajZOgrodzenia->isEnabled());
  // The selection goes at once, then every click on a point.
  Kliknij(w->DodajPojedynczy);
  EXPECT_EQ(N().AktywneNarzedzie, nzEksportPunktu);
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Wskaż  punkt"));
  // Each line is the name, two spaces, X in metres, two spaces, Y in metres.
  EXPECT_EQ(w->Tekst->toPlainText(), QStringLiteral("B  20  30"));
  EXPECT_TRUE(d.Zaznaczenie.empty());
  EXPECT_EQ(b->Zaznaczony, 0);
  // The click on A appends its line; the click on an empty spot adds nothing.
  Klik(100000, 100000);
  Klik(-100000, -100000);  // nothing there
  EXPECT_EQ(w->Tekst->toPlainText(), QStringLiteral("B  20  30\nA  10  10"));
  EXPECT_EQ(a->Zaznaczony, 0);
  // A right click ends the export tool.
  Klik(0, 0, Qt::RightButton);
  EXPECT_EQ(N().AktywneNarzedzie, nzBrak);

  // The fence covers both points; the idle pass is what enables the fence button.
  UstawOgrodzenieProst(d, 0, 0, 400000, 400000);
  okno->Bezczynnosc();
  ASSERT_TRUE(w->DodajZOgrodzenia->isEnabled());
  Kliknij(w->DodajZOgrodzenia);
  // The points inside the fence are appended even though they are already listed, so A and B now
  // appear twice.
  EXPECT_EQ(w->Tekst->toPlainText(), QStringLiteral("B  20  30\nA  10  10\nA  10  10\nB  20  30"));

  // The file dialog is replaced by a lambda that checks a save with the "txt" extension and
  // returns a path in the temporary directory.
  w->DialogPliku = [this](bool zapis, const QString&, const QString& rozszerzenie) {
    EXPECT_TRUE(zapis);
    EXPECT_EQ(rozszerzenie, QStringLiteral("txt"));
    return Plik("w.txt");
  };
  Kliknij(w->Zapisz);
  // Saved lines end in CRLF, including the last.
  EXPECT_EQ(test::Czytaj(Plik("w.txt")), QByteArray("B  20  30\r\nA  10  10\r\nA  10  10\r\nB  20  30\r\n"));
  // The "brak" subdirectory does not exist, so writing fails and the error message is shown.
  w->DialogPliku = [this](bool, const QString&, const QString&) { return Plik("brak/w.txt"); };
  Kliknij(w->Zapisz);
  EXPECT_EQ(komunikaty.lista, QStringList{"Błąd zapisu do pliku!"});
  Kliknij(w->Wyczysc);
  EXPECT_TRUE(w->Tekst->toPlainText().isEmpty());
}

TEST_F(OknaPunktowISymboli, CaptureWindow) {
  auto* w = Okno<TFPobierzWspolrzedne>("NarzPobierzXY");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Pobierz współrzędne"));
  // The number starts at "1".
  EXPECT_EQ(w->Nr->text(), QStringLiteral("1"));
  EXPECT_TRUE(w->X->isReadOnly());
  Kliknij(w->Wskaz);
  EXPECT_EQ(N().AktywneNarzedzie, nzPobierzXY);
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Wskaż punkt."));
  // 150000 and 250000 units are shown as 15 and 25 metres.
  Klik(150000, 250000);
  EXPECT_EQ(w->X->text(), QStringLiteral("15"));
  EXPECT_EQ(w->Y->text(), QStringLiteral("25"));
  // From now on the number rises after each capture, and every capture also copies "X Y" to the
  // clipboard.
  Kliknij(w->ZwiekszNumer);
  Kliknij(w->ZawszeDoSchowka);
  Klik(12000, -5000);
  // 12000 and -5000 units are 1.2 m and -0.5 m, written without trailing zeros.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1.2 -0.5"));
  w->Nr->setText(QStringLiteral("P1"));
  Klik(0, 0);
  EXPECT_EQ(w->Nr->text(), QStringLiteral("P1"));  // not an integer: left as it is
  EXPECT_EQ(w->Tekst->toPlainText(), QStringLiteral("1 15 25\n2 1.2 -0.5\nP1 0 0"));
  // "XYDoSchowka" copies the coordinates of the last capture, here 0 0.
  Kliknij(w->XYDoSchowka);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0 0"));
  w->DialogPliku = [this](bool, const QString&, const QString&) { return Plik("xy.txt"); };
  Kliknij(w->Zapisz);
  EXPECT_EQ(test::Czytaj(Plik("xy.txt")), QByteArray("1 15 25\r\n2 1.2 -0.5\r\nP1 0 0\r\n"));
  Kliknij(w->Wyczysc);
  EXPECT_TRUE(w->Tekst->toPlainText().isEmpty());
}

TEST_F(OknaPunktowISymboli, SymbolWindowAndTool) {
  auto* w = Okno<TFSymbole>("NarzTworzSymb");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Symbole"));
  EXPECT_EQ(w->Siatka->horizontalHeaderItem(0)->text(), QStringLiteral("Nazwa"));
  EXPECT_EQ(w->Siatka->horizontalHeaderItem(1)->text(), QStringLiteral("Opis"));
  // 41 pixels at least, and never narrower than its header.
  EXPECT_GE(w->Siatka->columnWidth(0), 41);
  EXPECT_GE(w->Siatka->columnWidth(0), w->Siatka->horizontalHeader()->sectionSizeHint(0));
  EXPECT_EQ(w->AktywnaNazwa->text(), QStringLiteral("Brak"));
  EXPECT_EQ(w->AktywnyOpis->text(), QStringLiteral("Brak"));
  // With an empty library and no insertion point, both buttons report their missing input, in this
  // order.
  Kliknij(w->Aktywuj);
  Kliknij(w->Tworz);
  EXPECT_EQ(komunikaty.lista, (QStringList{"Brak symbolu!", "Brak punktu wstawienia symbolu!"}));

  // The insertion point with its cross; "Usuń punkt" erases it.
  const QImage czysta = rys->Bitmapa().copy();
  Kliknij(w->WskazPunkt);
  EXPECT_EQ(N().AktywneNarzedzie, nzWstawienieSymbolu);
  // The second click replaces the first, so the insertion point ends at X = 0.
  Klik(100000, 0);
  Klik(0, 0);
  ASSERT_TRUE(N().PunktWstawienia);
  EXPECT_EQ(N().PunktWstawienia->X, 0);
  QImage zKrzyzem = rys->Bitmapa().copy();
  EXPECT_NE(zKrzyzem, czysta);
  N().Przerysuj();  // a repaint keeps the cross
  EXPECT_EQ(rys->Bitmapa(), zKrzyzem);
  Kliknij(w->UsunPunkt);
  EXPECT_FALSE(N().PunktWstawienia);
  EXPECT_EQ(rys->Bitmapa(), czysta);

  TOkrag* o = d.NowyOkrag(1, 50000, 0, 20000);  // made by the test, outside any step
  // Recorded so the end of the test can check that no further change was made outside a step.
  const auto poza = d.Dziennik().ZmianyPozaKrokiem();
  DodajDoZaznaczenia(d, o);
  Klik(0, 0);  // the tool still runs
  w->Nazwa->setText(QStringLiteral("Koło"));
  w->Opis->setText(QStringLiteral("Studzienka"));
  // The pattern is built from the selection relative to the insertion point at 0,0, so the circle
  // keeps an offset of 50000 units.
  Kliknij(w->Tworz);
  ASSERT_EQ(w->Siatka->rowCount(), 1);
  EXPECT_EQ(w->Siatka->item(0, 0)->text(), QStringLiteral("Koło"));
  EXPECT_EQ(w->Siatka->item(0, 1)->text(), QStringLiteral("Studzienka"));
  Kliknij(w->Aktywuj);
  EXPECT_EQ(w->AktywnaNazwa->text(), QStringLiteral("Koło"));
  EXPECT_EQ(w->AktywnyOpis->text(), QStringLiteral("Studzienka"));

  // Each click inserts the active pattern with the insertion point on the clicked spot.
  Polecenie("RysujSymbol");
  EXPECT_EQ(N().AktywneNarzedzie, nzSymbol);
  Klik(200000, 100000);
  ASSERT_EQ(d.Symbole.Liczba, 1u);
  const auto* s = static_cast<const TSymbol*>(d.Symbole.Pierwszy);
  EXPECT_EQ(s->Nazwa, Do1250(QStringLiteral("Koło")));
  // The pattern offset is added to the click: 50000 + 200000 = 250000.
  EXPECT_EQ(static_cast<const TOkrag*>(s->Elementy)->X, 250000);
  EXPECT_EQ(d.Dziennik().NazwaCofnij(), QStringLiteral("Symbol"));
  EXPECT_EQ(N().AktywneNarzedzie, nzSymbol);  // the tool stays

  // Library file: written, emptied, read back.
  w->DialogPliku = [this](bool, const QString&, const QString& rozszerzenie) {
    EXPECT_EQ(rozszerzenie, QStringLiteral("psm"));
    return Plik("s.psm");
  };
  Kliknij(w->Zapisz);
  // Clearing the library and refreshing empties the grid while the active pattern stays.
  d.Biblioteka.clear();
  w->Odswiez();
  EXPECT_EQ(w->Siatka->rowCount(), 0);
  EXPECT_EQ(w->AktywnaNazwa->text(), QStringLiteral("Koło"));  // the active pattern is a copy
  Kliknij(w->Czytaj);
  ASSERT_EQ(w->Siatka->rowCount(), 1);
  EXPECT_EQ(w->Siatka->item(0, 1)->text(), QStringLiteral("Studzienka"));
  // Only the two messages from the start were shown: saving and reading added none.
  EXPECT_EQ(komunikaty.lista.size(), 2);
  EXPECT_EQ(d.Dziennik().ZmianyPozaKrokiem(), poza);
}

TEST_F(OknaPunktowISymboli, SectionDumpTool) {
  // These options are set before the tool starts so that it uses them.
  d.Opcje.Uklad = 1;
  d.Opcje.SkalaSekcji = 500;
  TWidok& v = rys->Widok();
  v.PoczatekX = 0;
  v.PoczatekY = 0;
  v.Skala = 20000;  // 2 m per pixel
  N().Przerysuj();
  Polecenie("NarzZrzutSekcji");
  EXPECT_EQ(N().AktywneNarzedzie, nzZrzutSekcji);
  EXPECT_EQ(okno->OknoNarzedzi()->windowTitle(), QStringLiteral("Zrzut sekcji"));
  // The tool window's frame must be the section dump frame with its three check boxes.
  auto* r = qobject_cast<QWidget*>(okno->OknoNarzedzi()->Ramka());
  ASSERT_NE(r, nullptr);
  auto* ramka = dynamic_cast<TFrameZrzutSekcjiNaWarstwe*>(r);
  ASSERT_NE(ramka, nullptr);
  EXPECT_TRUE(ramka->Sekcje->isChecked() && ramka->Krzyze->isChecked() && ramka->Godla->isChecked());

  const QImage przed = rys->Bitmapa().copy();
  // The first click fixes one corner; the move only draws the rubber band.
  Klik(1000000, 1000000);
  Ruch(3000000, 5000000);
  EXPECT_NE(rys->Bitmapa(), przed);  // the rubber band
  Klik(4000000, 9000000);
  // The second click makes the dump; with crosses off the next run adds just 7 lines, so 204 of
  // these lines come from "Krzyze".
  EXPECT_EQ(d.Linie.Liczba, 7u + 204u);
  EXPECT_EQ(d.Teksty.Liczba, 2u);
  EXPECT_EQ(d.Dziennik().NazwaCofnij(), QStringLiteral("Zrzut sekcji"));
  // After a dump the tool waits for a new first corner.
  EXPECT_EQ(N().AktywneNarzedzie, nzZrzutSekcji);  // it starts over

  // The frame's choice holds for the rest of the run.
  Kliknij(ramka->Krzyze);
  Klik(1000000, 1000000);
  Klik(4000000, 9000000);
  EXPECT_EQ(d.Linie.Liczba, 2u * 7u + 204u);
  // Restarting the command builds a new frame, which still shows "Krzyze" unchecked.
  Polecenie("NarzZrzutSekcji");
  ramka = dynamic_cast<TFrameZrzutSekcjiNaWarstwe*>(okno->OknoNarzedzi()->Ramka());
  ASSERT_NE(ramka, nullptr);
  EXPECT_FALSE(ramka->Krzyze->isChecked());

  // A stray huge drag asks first; "Nie" makes nothing.
  QStringList pytania;
  // The question is recorded and answered "Nie" instead of opening a real dialog box.
  okno->PytanieTakNie = [&pytania](const QString& p) {
    pytania << p;
    return false;
  };
  Kliknij(ramka->Krzyze);
  v.Skala = 1000000;  // 100 m per pixel
  N().Przerysuj();
  const std::size_t n = d.Linie.Liczba;
  Klik(0, 0);
  // At 100 m per pixel this drag covers a very large area, which triggers the question before
  // anything is made.
  Klik(400000000, 400000000);
  ASSERT_EQ(pytania.size(), 1);
  EXPECT_TRUE(pytania[0].startsWith(QStringLiteral("Zrzut sekcji utworzy ")));
  EXPECT_TRUE(pytania[0].endsWith(QStringLiteral(" elementów. Kontynuować?")));
  EXPECT_EQ(d.Linie.Liczba, n);
  // A locked layer: the message, nothing made, the rubber band gone.
  d.TWar[1].Zablokowana = 1;
  v.Skala = 20000;
  N().Przerysuj();
  const QImage mapa = rys->Bitmapa().copy();
  Klik(1000000, 1000000);
  Klik(4000000, 9000000);
  EXPECT_EQ(komunikaty.lista, QStringList{"Warstwa aktywna zablokowana!"});
  EXPECT_EQ(d.Linie.Liczba, n);
  // The bitmap matches the map copied before the two clicks, so the rubber band has been erased.
  EXPECT_EQ(rys->Bitmapa(), mapa);
  EXPECT_EQ(d.Dziennik().ZmianyPozaKrokiem(), 0u);
}

}  // namespace
}  // namespace planora

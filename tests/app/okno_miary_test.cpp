// "Dane punktu" and the window "Miary dla punktu", driven by real clicks and keys.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolButton>

#include "app/app_wsparcie.h"
#include "app/okno_miary.h"
#include "edit/budowa.h"
#include "survey/obiekt_kartum.h"

namespace planora {
namespace {

enum { kXySta = 0, kXyOsn, kDlugosci, kKaty, kKierunki, kAzymuty, kWsg, kOrtog, kObsbieg };

// Types text that need not be ASCII, key by key.
void Wpisz(QWidget* w, const QString& tekst) {
  for (QChar c : tekst) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QByteArray Czytaj(const QString& sciezka) {
  QFile f(sciezka);
  if (!f.open(QIODevice::ReadOnly)) return "(brak)";
  return f.readAll();
}

class Miary : public test::OknoEdycji {
 protected:
  void SetUp() override {
    OknoEdycji::SetUp();
    poprzedni = FolderBiezacegoObiektu();
    FolderBiezacegoObiektu() = obiekt.path();
    Zapisz("xy.osn", "12       5398660.977  4630523.881   211.14\r\n7 1 2\r\n112 5 6\r\n");
    Zapisz("dlugosci", "12 4 55.929\r\n7 9 12.1\r\n4 |12| 3\r\n");
    Zapisz("Obsbieg", "1\r\n12a 5 5\r\n0\r\n");
    Zapisz("katy", "7 12 9 100.0\n");  // LF ends, kept
    test::Punkt(d, 3, 10000, 10000, "12");
    test::Punkt(d, 3, 50000, 50000, "7");
    test::Punkt(d, 3, 90000, 10000, "99");
    okno->OknoMiar()->Pytanie = [this](const QString& p) {
      pytania << p;
      return odpowiedz;
    };
  }
  void TearDown() override { FolderBiezacegoObiektu() = poprzedni; }

  void Zapisz(const char* nazwa, const QByteArray& tresc) {
    QFile f(obiekt.filePath(QString::fromLatin1(nazwa)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tresc);
  }
  QByteArray Plik(const char* nazwa) { return Czytaj(obiekt.filePath(QString::fromLatin1(nazwa))); }
  // Picks the point at (x, y) with the tool and lets the window activate.
  void Wybierz(WorldCoord x, WorldCoord y) {
    Klik(x, y);
    QApplication::processEvents();
  }
  TFormPokazMiary* M() { return okno->OknoMiar(); }
  std::vector<int> Widoczne() {
    std::vector<int> v;
    for (int i = 0; i < M()->Zakladki->count(); ++i)
      if (M()->Zakladki->isTabVisible(i)) v.push_back(i);
    return v;
  }
  void PrzelaczNa(int zakladka) {
    M()->Zakladki->setCurrentIndex(zakladka);
    QTest::mouseClick(M()->PrzyciskTrybu(zakladka), Qt::LeftButton);
  }

  QTemporaryDir obiekt;
  QString poprzedni;
  QStringList pytania;
  bool odpowiedz = false;
};

TEST_F(Miary, WskazaniePunktuPokazujeLinieZPlikow) {
  Polecenie("KartDanePkt");
  EXPECT_EQ(N().AktywneNarzedzie, nzDanePunktu);
  EXPECT_EQ(N().Podpowiedz, QStringLiteral("Wskaż punkt"));
  EXPECT_EQ(okno->Akcja(QStringLiteral("KartDanePkt"))->toolTip(), QStringLiteral("Sprawdź dane punktu w plikach Kartum"));
  Wybierz(10000, 10000);
  ASSERT_TRUE(M()->isVisible());
  EXPECT_EQ(M()->windowTitle(), QStringLiteral("Miary dla punktu: 12"));
  EXPECT_EQ(Widoczne(), (std::vector<int>{kXyOsn, kDlugosci, kKaty}));
  EXPECT_EQ(M()->Edytor(kDlugosci)->toPlainText(), QStringLiteral("12 4 55.929\n4 |12| 3"));
  EXPECT_EQ(M()->Mapa(kDlugosci), (TKrNr{0, 2}));
  EXPECT_TRUE(M()->Edytor(kDlugosci)->isReadOnly());
  EXPECT_EQ(M()->Edytor(kDlugosci)->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_TRUE(d.Zaznaczenie.empty());
  EXPECT_EQ(d.Punkty.Pierwszy->Zaznaczony, 0);
  // The tool stays: another point refilters every tab.
  EXPECT_EQ(N().AktywneNarzedzie, nzDanePunktu);
  Wybierz(50000, 50000);
  EXPECT_EQ(M()->windowTitle(), QStringLiteral("Miary dla punktu: 7"));
  EXPECT_EQ(Widoczne(), (std::vector<int>{kXyOsn, kDlugosci, kKaty}));
  EXPECT_EQ(M()->Edytor(kXyOsn)->toPlainText(), QStringLiteral("7 1 2"));
  // A point in no file hides every tab; a click beside every point changes nothing.
  Wybierz(90000, 10000);
  EXPECT_TRUE(Widoczne().empty());
  Wybierz(70000, 90000);
  EXPECT_EQ(M()->windowTitle(), QStringLiteral("Miary dla punktu: 99"));
  Klik(0, 0, Qt::RightButton);
  EXPECT_EQ(N().AktywneNarzedzie, nzBrak);
}

TEST_F(Miary, BezObiektuKomunikat) {
  FolderBiezacegoObiektu().clear();
  Polecenie("KartDanePkt");
  Wybierz(10000, 10000);
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Brak obiektu Kartum")});
  EXPECT_EQ(M()->windowTitle(), QStringLiteral("Miary dla punktu"));
  // Activations that follow (the message's own closing among them) do not repeat it.
  M()->Aktywacja();
  EXPECT_EQ(komunikaty.lista.size(), 1);
}

TEST_F(Miary, EdycjaZachowujeWierszPodKursoremIPozycjeNaEkranie) {
  // Forty lines mention 12, each followed by three that do not.
  QByteArray dl;
  for (int i = 0; i < 40; ++i) dl += "12 " + QByteArray::number(i) + " 1.0\r\n5 6 2.0\r\n5 7 3.0\r\n5 8 4.0\r\n";
  Zapisz("dlugosci", dl);
  Polecenie("KartDanePkt");
  Wybierz(10000, 10000);
  QPlainTextEdit* ed = M()->Edytor(kDlugosci);
  M()->Zakladki->setCurrentIndex(kDlugosci);
  QApplication::processEvents();
  // The filtered view scrolled to its 10th line, the caret on its 14th.
  ed->verticalScrollBar()->setValue(9);
  ed->setTextCursor(QTextCursor(ed->document()->findBlockByNumber(13)));
  ed->verticalScrollBar()->setValue(9);
  QTest::mouseClick(M()->PrzyciskTrybu(kDlugosci), Qt::LeftButton);
  EXPECT_TRUE(M()->Edycja(kDlugosci));
  EXPECT_FALSE(ed->isReadOnly());
  EXPECT_EQ(ed->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(ed->document()->blockCount(), 160);
  EXPECT_EQ(ed->textCursor().blockNumber(), 13 * 4);  // the file line that was under the caret
  EXPECT_EQ(ed->verticalScrollBar()->value(), 13 * 4 - 4);  // four lines below the top, as before
  EXPECT_EQ(ed->textCursor().block().text(), QStringLiteral("12 13 1.0"));

  // An edit: a new line mentioning 12 before the caret's line, then back.
  ed->setFocus();
  QTest::keyClick(ed, Qt::Key_Home);
  QTest::keyClicks(ed, "12 99 7.5");
  QTest::keyClick(ed, Qt::Key_Return);
  EXPECT_TRUE(M()->Zmieniony(kDlugosci));
  QTest::mouseClick(M()->PrzyciskTrybu(kDlugosci), Qt::LeftButton);
  EXPECT_FALSE(M()->Edycja(kDlugosci));
  EXPECT_EQ(M()->Mapa(kDlugosci).size(), 41u);
  EXPECT_EQ(M()->Mapa(kDlugosci)[14], 13 * 4 + 1);  // the map of the edited file
  EXPECT_EQ(ed->verticalScrollBar()->value(), 0);
  EXPECT_EQ(ed->textCursor().blockNumber(), 0);
  // The next switch maps through the new map.
  ed->setTextCursor(QTextCursor(ed->document()->findBlockByNumber(14)));
  QTest::mouseClick(M()->PrzyciskTrybu(kDlugosci), Qt::LeftButton);
  EXPECT_EQ(ed->textCursor().block().text(), QStringLiteral("12 13 1.0"));
  EXPECT_EQ(ed->textCursor().blockNumber(), 13 * 4 + 1);
}

TEST_F(Miary, OdmowaZapisuZostawiaPliki) {
  const QByteArray dl = Plik("dlugosci");
  Polecenie("KartDanePkt");
  Wybierz(10000, 10000);
  PrzelaczNa(kDlugosci);
  QPlainTextEdit* ed = M()->Edytor(kDlugosci);
  QTest::keyClicks(ed, "zmiana ");
  odpowiedz = false;
  QTest::mouseClick(M()->Zapisz, Qt::LeftButton);
  EXPECT_EQ(pytania, QStringList{QStringLiteral("Czy zapisać zmiany w plikach obserwacyjnych?")});
  EXPECT_EQ(Plik("dlugosci"), dl);
  EXPECT_FALSE(M()->Zmieniony(kDlugosci));
  // Nothing changed since: no question on the next save.
  QTest::mouseClick(M()->PrzyciskZapisu(kDlugosci), Qt::LeftButton);
  EXPECT_EQ(pytania.size(), 1);
}

TEST_F(Miary, ZapisNadpisujeTylkoZmienioneWiersze) {
  Polecenie("KartDanePkt");
  Wybierz(10000, 10000);
  PrzelaczNa(kKaty);  // a file with LF ends
  QPlainTextEdit* katy = M()->Edytor(kKaty);
  katy->moveCursor(QTextCursor::End);
  QTest::keyClick(katy, Qt::Key_Return);
  Wpisz(katy, QStringLiteral("12 1 2 łuk"));
  PrzelaczNa(kKaty);  // back to the filtered view: the edit is in memory
  PrzelaczNa(kDlugosci);
  QPlainTextEdit* dl = M()->Edytor(kDlugosci);
  dl->setTextCursor(QTextCursor(dl->document()->findBlockByNumber(1)));
  QTest::keyClicks(dl, "#");
  odpowiedz = true;
  // Closing the window saves; the editor still editing gives its text first.
  M()->close();
  EXPECT_EQ(pytania.size(), 1);
  EXPECT_EQ(Plik("katy"), QByteArray("7 12 9 100.0\n12 1 2 \xB3uk\r\n"));
  EXPECT_EQ(Plik("dlugosci"), QByteArray("12 4 55.929\r\n#7 9 12.1\r\n4 |12| 3\r\n"));
  EXPECT_EQ(Plik("xy.osn"), QByteArray("12       5398660.977  4630523.881   211.14\r\n7 1 2\r\n112 5 6\r\n"));
}

TEST_F(Miary, BladZapisuJednegoPlikuNieZatrzymujeInnych) {
  Polecenie("KartDanePkt");
  Wybierz(10000, 10000);
  PrzelaczNa(kXyOsn);
  QTest::keyClicks(M()->Edytor(kXyOsn), "A");
  PrzelaczNa(kDlugosci);
  Wpisz(M()->Edytor(kDlugosci), QStringLiteral("ж"));  // a letter Windows-1250 cannot hold
  PrzelaczNa(kKaty);
  QTest::keyClicks(M()->Edytor(kKaty), "B");
  // xy.osn cannot be replaced: a folder took its name.
  ASSERT_TRUE(QFile::remove(obiekt.filePath(QStringLiteral("xy.osn"))));
  ASSERT_TRUE(QDir(obiekt.path()).mkdir(QStringLiteral("xy.osn")));
  odpowiedz = true;
  M()->ZapiszZmiany();
  EXPECT_EQ(komunikaty.lista, (QStringList{QStringLiteral("Błąd zapisu w pliku"), QStringLiteral("Błąd zapisu w pliku")}));
  EXPECT_EQ(Plik("dlugosci"), QByteArray("12 4 55.929\r\n7 9 12.1\r\n4 |12| 3\r\n"));
  EXPECT_EQ(Plik("katy"), QByteArray("B7 12 9 100.0\r\n"));  // a touched line ends with CR LF
}

TEST_F(Miary, KazdaAktywacjaCzytaPlikiOdNowa) {
  Polecenie("KartDanePkt");
  Wybierz(10000, 10000);
  PrzelaczNa(kDlugosci);
  QTest::keyClicks(M()->Edytor(kDlugosci), "x");
  // Changed on disk meanwhile: the next activation asks, then reads it again.
  Zapisz("dlugosci", "9 9 9\r\n12 8 8\r\n");
  Zapisz("azymuty", "12 3 100.0\r\n");
  odpowiedz = false;
  // The user goes to the map and comes back.
  okno->activateWindow();
  QApplication::processEvents();
  ASSERT_FALSE(M()->isActiveWindow());
  EXPECT_TRUE(pytania.isEmpty());
  M()->activateWindow();
  QApplication::processEvents();
  EXPECT_EQ(pytania.size(), 1);
  EXPECT_FALSE(M()->Edycja(kDlugosci));
  EXPECT_EQ(M()->Edytor(kDlugosci)->toPlainText(), QStringLiteral("12 8 8"));
  EXPECT_EQ(M()->Mapa(kDlugosci), (TKrNr{1}));
  EXPECT_EQ(Widoczne(), (std::vector<int>{kXyOsn, kDlugosci, kKaty, kAzymuty}));
}

}  // namespace
}  // namespace planora

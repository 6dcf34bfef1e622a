// The window "Pliki odniesienia", and the control-network preview: the reload
// on activation, the database's reference file and "Zaznacz osnowy".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "app/app_wsparcie.h"
#include "app/okno_odniesienia.h"
#include "app/okno_osnowy.h"
#include "edit/budowa.h"
#include "edit/modyfikacja.h"
#include "model/dziennik.h"
#include "model/wejwyj.h"
#include "support/odcisk.h"
#include "support/osnowa_wsparcie.h"
#include "survey/osnowa.h"

namespace planora {
namespace {

// Texts of one table row; a cell without an item, as in the placeholder row, gives an empty
// string.
QStringList Wiersz(const QTableWidget* t, int r) {
  QStringList w;
  for (int k = 0; k < t->columnCount(); ++k) w << (t->item(r, k) ? t->item(r, k)->text() : QString());
  return w;
}

// Counts the elements on layer w whose Zrodlo matches, that is the ones a given reference file
// brought.
std::size_t NaWarstwie(const TDokument& d, int w, std::uint32_t zrodlo) {
  std::size_t n = 0;
  for (const TElement* e = d.TWar[w].Pierwszy; e; e = e->NastNaWar) n += e->Zrodlo == zrodlo;
  return n;
}

using test::RejestrTestu;

// ---------------------------------------------------------------- "Pliki odniesienia"

class Odniesienia : public test::OknoEdycji {
 protected:
  void SetUp() override {
    OknoEdycji::SetUp();
    // The journal is switched on so attaching and detaching become undo steps.
    d.Dziennik().Wlacz(true);
    for (const char* n : {"a.plr", "b.plr"}) {
      TDokument r;
      // Each reference file holds one line and one circle, so every read file adds two elements.
      r.NowaLinia(1, 0, 0, 10000, 10000);
      r.NowyOkrag(1, 0, 0, 5000);
      ASSERT_TRUE(WejWyj().ZapiszDokument(r, P(n)));
    }
    Polecenie("PlikOdniesienie");
    o = okno->OknoOdniesien();
    // The file dialog is replaced by a lambda returning wybor; an empty wybor acts as a cancelled
    // choice.
    o->WybierzPlik = [this] { return wybor; };
  }
  QString P(const char* n) { return dir.filePath(QString::fromLatin1(n)); }
  void Dolacz(const QString& plik) {
    wybor = plik;
    QTest::mouseClick(o->PrzyciskDolacz, Qt::LeftButton);
  }

  QTemporaryDir dir;
  TFPlikiOdniesienia* o = nullptr;
  QString wybor;
};

TEST_F(Odniesienia, ListaIDolaczanie) {
  ASSERT_TRUE(o->isVisible());
  EXPECT_EQ(o->windowTitle(), QStringLiteral("Pliki odniesienia"));
  QTableWidget* t = o->Lista;
  EXPECT_EQ(t->horizontalHeaderItem(0)->text(), QStringLiteral("Scieżka"));
  EXPECT_EQ(t->horizontalHeaderItem(1)->text(), QStringLiteral("Wid."));
  EXPECT_EQ(t->horizontalHeaderItem(2)->text(), QStringLiteral("Odczyt."));
  ASSERT_EQ(t->rowCount(), 1);  // no files: one empty row
  EXPECT_EQ(Wiersz(t, 0), (QStringList{QString(), QString(), QString()}));

  Dolacz(P("a.plr"));
  Dolacz(P("a.plr"));       // the same file twice: two rows, two numbers
  Dolacz(P("brak.plr"));    // unreadable: listed, not read
  wybor.clear();
  QTest::mouseClick(o->PrzyciskDolacz, Qt::LeftButton);  // cancelled
  ASSERT_EQ(t->rowCount(), 3);
  EXPECT_EQ(Wiersz(t, 0), (QStringList{P("a.plr"), QStringLiteral("TAK"), QStringLiteral("OK")}));
  EXPECT_EQ(Wiersz(t, 2), (QStringList{P("brak.plr"), QStringLiteral("TAK"), QStringLiteral("----")}));
  // The two copies of a.plr get source numbers 1 and 2 in attach order, each with its line and
  // circle on layer 0.
  EXPECT_EQ(NaWarstwie(d, 0, 1), 2u);
  EXPECT_EQ(NaWarstwie(d, 0, 2), 2u);
  EXPECT_TRUE(okno->isWindowModified());

  // Detaching the second removes only its own elements.
  t->setCurrentCell(1, 0);
  // Detaching acts on the current row, set just before.
  QTest::mouseClick(o->PrzyciskOdlacz, Qt::LeftButton);
  ASSERT_EQ(t->rowCount(), 2);
  EXPECT_EQ(NaWarstwie(d, 0, 1), 2u);
  EXPECT_EQ(NaWarstwie(d, 0, 2), 0u);
  // The failed one goes with its row and nothing else.
  t->setCurrentCell(1, 0);
  QTest::mouseClick(o->PrzyciskOdlacz, Qt::LeftButton);
  ASSERT_EQ(t->rowCount(), 1);
  EXPECT_EQ(Wiersz(t, 0)[0], P("a.plr"));
  EXPECT_EQ(NaWarstwie(d, 0, 1), 2u);

  // Each change is a step: undo brings the list back, and the window follows.
  Polecenie("Cofnij");
  // Undo brings back the row of the unreadable file, still marked "----".
  EXPECT_EQ(t->rowCount(), 2);
  EXPECT_EQ(Wiersz(t, 1)[2], QStringLiteral("----"));
  EXPECT_EQ(d.Dziennik().ZmianyPozaKrokiem(), 0u);
}

TEST_F(Odniesienia, WidocznoscWszystkichDwaRazyPrzywraca) {
  Dolacz(P("a.plr"));
  d.TWar[0].Widoczna = 0;
  // The visibility column records the state of layer 0 at attach time: TAK for a.plr, NIE for
  // b.plr.
  Dolacz(P("b.plr"));  // attached while layer 0 is hidden
  QTableWidget* t = o->Lista;
  EXPECT_EQ(Wiersz(t, 0)[1], QStringLiteral("TAK"));
  EXPECT_EQ(Wiersz(t, 1)[1], QStringLiteral("NIE"));
  const std::string przed = test::Odcisk(d);
  // The button flips each row and shows layer 0 again.
  QTest::mouseClick(o->PrzyciskWidocznosc, Qt::LeftButton);
  EXPECT_EQ(d.TWar[0].Widoczna, 1);
  EXPECT_EQ(Wiersz(t, 0)[1], QStringLiteral("NIE"));
  EXPECT_EQ(Wiersz(t, 1)[1], QStringLiteral("TAK"));
  QTest::mouseClick(o->PrzyciskWidocznosc, Qt::LeftButton);
  // A second press restores the document exactly, as the fingerprint shows.
  EXPECT_EQ(test::Odcisk(d), przed);
  EXPECT_EQ(Wiersz(t, 0)[1], QStringLiteral("TAK"));
  EXPECT_EQ(Wiersz(t, 1)[1], QStringLiteral("NIE"));
  // The map follows layer 0.
  const QImage ukryte = rys->Bitmapa().copy();
  // A third press hides a.plr's elements again, so the map changes.
  QTest::mouseClick(o->PrzyciskWidocznosc, Qt::LeftButton);
  EXPECT_NE(rys->Bitmapa(), ukryte);
}

// ---------------------------------------------------------------- "/OSNOWY"

using test::RekordOsnowy;

class PodgladOsnowy : public ::testing::Test {
 protected:
  void SetUp() override {
    okno = std::make_unique<TFPlanora>(true);
    // Data and selection files both live in the temporary folder.
    okno->FolderDanychOsnowy = dir.path();
    okno->FolderZaznaczeniaOsnowy = dir.path();
    okno->resize(1000, 760);
  }
  QString P(const char* n) { return dir.filePath(QString::fromLatin1(n)); }
  // The file time is set explicitly because reloading depends on the data being newer than before.
  void Zapisz(const char* n, const QByteArray& b, const QDateTime& czas) {
    QFile f(P(n));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
    ASSERT_TRUE(f.setFileTime(czas, QFileDevice::FileModificationTime));
  }
  // The program becomes active, as the platform tells it.
  void Aktywacja() {
    // The program receives the same state-change event the platform would send on activation.
    QApplicationStateChangeEvent e(Qt::ApplicationActive);
    QApplication::sendEvent(qApp, &e);
  }
  std::vector<std::string> Numery(int w) {
    std::vector<std::string> v;
    for (const TElement* e = d.TWar[w].Pierwszy; e; e = e->NastNaWar)
      if (e->Typ == rePunkt) v.push_back(static_cast<const TPunkt*>(e)->Numer);
    return v;
  }

  test::DokumentTestu dok{true};
  TDokument& d = dok.dok;
  test::Komunikaty komunikaty;
  RejestrTestu rejestr;
  QTemporaryDir dir;
  std::unique_ptr<TFPlanora> okno;
  // Ten minutes in the past, so a later write at t0 plus 60 seconds is newer and still not in the
  // future.
  const QDateTime t0 = QDateTime::currentDateTime().addSecs(-600);
};

TEST_F(PodgladOsnowy, AktywacjaWczytujeNowszeDaneIPlikOdniesienia) {
  // In these records the layer is one above the third argument: 1 goes to layer 2 and 3 to layer
  // 4; the point number joins the prefix and the number, as in "Rz-105".
  Zapisz("~OsnDane", RekordOsnowy("Rz", 105, 1, 56000000000, 74000000000) + RekordOsnowy("Rz", 7, 3, 56000100000, 74000100000),
         t0);
  okno->show();
  QApplication::processEvents();
  Aktywacja();
  EXPECT_EQ(Numery(2), std::vector<std::string>{"Rz-105"});
  EXPECT_EQ(Numery(4), std::vector<std::string>{"Rz-7"});
  // The first points are brought into view.
  const TWidok& w = okno->Rys()->Widok();
  // Both points must fall inside the view's rows and columns after activation.
  for (const auto& [x, y] : {std::pair<WorldCoord, WorldCoord>{56000000000, 74000000000}, {56000100000, 74000100000}}) {
    EXPECT_GE(w.NaKolumne(y), 0);
    EXPECT_LT(w.NaKolumne(y), w.W);
    EXPECT_GE(w.NaWiersz(x), 0);
    EXPECT_LT(w.NaWiersz(x), w.H);
  }
  const TElement* pierwszy = d.TWar[2].Pierwszy;

  Aktywacja();  // unchanged: the same records stay
  // The same first element shows the records were not read again.
  EXPECT_EQ(d.TWar[2].Pierwszy, pierwszy);

  // A newer file replaces the earlier records, so layer 2 empties and Rz-106 goes to layer 3.
  Zapisz("~OsnDane", RekordOsnowy("Rz", 106, 2, 56000000000, 74000000000), t0.addSecs(60));
  TDokument ref;
  ref.NowaLinia(1, 56000000000, 74000000000, 56000100000, 74000100000);
  ASSERT_TRUE(WejWyj().ZapiszDokument(ref, P("ref.plr")));
  ASSERT_TRUE(WejWyj().ZapiszDokument(ref, P("ref2.plr")));
  // The database names a reference file, which activation attaches once.
  RejestrTestu::UstawOdniesienie(P("ref.plr"));
  Aktywacja();
  EXPECT_TRUE(Numery(2).empty());
  EXPECT_EQ(Numery(3), std::vector<std::string>{"Rz-106"});
  ASSERT_EQ(d.PlikiOdniesienia.size(), 1u);
  EXPECT_EQ(d.PlikiOdniesienia[0].Sciezka, P("ref.plr"));
  // The database names another file: it replaces the one it named before.
  RejestrTestu::UstawOdniesienie(P("ref2.plr"));
  Aktywacja();
  // The new file replaces the one named before, so the document holds a single reference line.
  ASSERT_EQ(d.PlikiOdniesienia.size(), 1u);
  EXPECT_EQ(d.PlikiOdniesienia[0].Sciezka, P("ref2.plr"));
  EXPECT_EQ(d.Linie.Liczba, 1u);
  EXPECT_TRUE(komunikaty.lista.isEmpty());
  // In this window mode the open-file command is hidden.
  EXPECT_FALSE(okno->Akcja(QStringLiteral("PlikOtworz"))->isVisible());
}

TEST_F(PodgladOsnowy, ZaznaczOsnowyZapisujePunktyZOgrodzenia) {
  Zapisz("~OsnDane", RekordOsnowy("Rz", 105, 2, 100000, 100000) + RekordOsnowy("Rz", 106, 1, 900000, 900000), t0);
  okno->show();
  QApplication::processEvents();
  Aktywacja();
  QAction* a = okno->Akcja(QStringLiteral("ZaznaczOsnowy"));
  ASSERT_TRUE(a && a->isEnabled());
  // The command opens the Zaznacz osnowy window.
  a->trigger();
  TFormZaznaczOsnowy* z = okno->OknoZaznaczOsnowy();
  ASSERT_TRUE(z->isVisible());
  EXPECT_EQ(z->windowTitle(), QStringLiteral("Zaznacz osnowy"));

  // No fence: the file is left empty.
  QTest::mouseClick(z->Przycisk, Qt::LeftButton);
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Brak ogrodzenia!")});
  // Without a fence the file still exists and is empty.
  QFile f(P("~ZaznOsn"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.size(), 0);
  f.close();

  // A fence around Rz-105 and a point the user drew on layer 1.
  test::Punkt(d, 1, 120000, 120000, "Rz-1");
  // The fence holds Rz-105 at 100000 and the user's Rz-1 at 120000, but not Rz-106 at 900000.
  UstawOgrodzenieProst(d, 0, 0, 200000, 200000);
  QTest::mouseClick(z->Przycisk, Qt::LeftButton);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("\x02Rz\0\0\0\0\0\x69\0\0\0", 12) + QByteArray(18, '\0'));
  f.close();

  // A point named ABC on a class layer ends the selection without a file.
  komunikaty.lista.clear();
  // A point on layer 3 whose number is not in the prefix-number form.
  test::Punkt(d, 3, 150000, 150000, "ABC");
  QTest::mouseClick(z->Przycisk, Qt::LeftButton);
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Blad podczas zaznaczania.")});
  // After the error the selection file is removed, not just left empty.
  EXPECT_FALSE(QFile::exists(P("~ZaznOsn")));
}

}  // namespace
}  // namespace planora

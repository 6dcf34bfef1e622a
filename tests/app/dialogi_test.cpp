// Options, settings and layer dialogs; the "/OSNOWY" single-instance guard.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QSlider>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "app/dialog_opcje.h"
#include "app/dialog_ustawienia.h"
#include "app/osnowa_start.h"
#include "app/warstwy_combo.h"
#include "app/warstwy_okna.h"
#include "app_wsparcie.h"
#include "model/cp1250.h"
#include "model/ustawienia.h"

namespace planora {
namespace {

using test::DokumentTestu;

// Each test gets a fresh test document, a message capture and an options dialog, and SetUp fills
// the dialog from the document's options. As a result, every control starts out mirroring `o`.
class OpcjeTest : public ::testing::Test {
 protected:
  DokumentTestu dok;
  test::Komunikaty komunikaty;
  TFOpcje d;
  // `o` is bound to the document's options. Assignments through it are what the next `Wczytaj`
  // shows, and `Zastosuj` results are checked against it.
  TOpcje& o = dok.dok.Opcje;
  void SetUp() override { d.Wczytaj(); }
};

// The scale combo and the coordinate-system combo are coupled. Some systems force the scale,
// whatever was chosen before.
TEST_F(OpcjeTest, UkladISkalaSprzezone) {
  d.ComboBox1->setCurrentIndex(d.ComboBox1->findText(QStringLiteral("25000")));
  d.ComboBox2->setCurrentIndex(d.ComboBox2->findText(QStringLiteral("2000 strefa 3")));
  // 25000 was picked first, yet choosing "2000 strefa 3" is expected to pull the scale back to
  // 10000.
  EXPECT_EQ(d.ComboBox1->currentText(), QStringLiteral("10000"));
  d.ComboBox2->setCurrentIndex(0);
  d.ComboBox1->setCurrentIndex(0);
  d.ComboBox2->setCurrentIndex(d.ComboBox2->findText(QStringLiteral("Numer ewidencyjny KERG strefa 4")));
  // The KERG zone 4 entry forces the same 10000 scale, starting from scale index 0.
  EXPECT_EQ(d.ComboBox1->currentText(), QStringLiteral("10000"));
  d.ComboBox1->setCurrentIndex(0);  // any change of the scale re-runs the rule
  EXPECT_EQ(d.ComboBox1->currentText(), QStringLiteral("10000"));
}

// Layer system codes must round-trip through the combos. The codes are only compared with what
// `Zastosuj` stores, never interpreted here.
TEST_F(OpcjeTest, KodyUkladowKERGIGPS) {
  o.Uklad = 103;
  d.Wczytaj();
  EXPECT_EQ(d.ComboBox2->currentText(), QStringLiteral("Numer ewidencyjny KERG strefa 3"));
  ASSERT_TRUE(d.Zastosuj());
  // Applying without touching the combo must keep the code that was loaded, not replace it with a
  // nearby entry.
  EXPECT_EQ(o.Uklad, 103);

  d.ComboBox2->setCurrentIndex(d.ComboBox2->findText(QStringLiteral("Numer ewidencyjny KERG strefa 2")));
  // With CheckBox5 checked, the GPS system follows the main one. After reloading, ComboBox3 shows
  // the matching entry and is disabled.
  d.CheckBox5->setChecked(true);
  ASSERT_TRUE(d.Zastosuj());
  EXPECT_EQ(o.UkladGPS, 102);
  d.Wczytaj();
  EXPECT_EQ(d.ComboBox3->currentText(), QStringLiteral("1965 strefa 2"));
  EXPECT_FALSE(d.ComboBox3->isEnabled());

  // Once unchecked, ComboBox3 is chosen freely again, and its own entry decides `UkladGPS`.
  d.CheckBox5->setChecked(false);
  d.ComboBox3->setCurrentIndex(d.ComboBox3->findText(QStringLiteral("UTM poł. 21")));
  ASSERT_TRUE(d.Zastosuj());
  EXPECT_EQ(o.UkladGPS, 19);
}

// Metre fields are table-driven. Stored values are in units of 1/10000 m, so "12.5" becomes 125000
// and "0.123456" becomes 1234.56, stored rounded as 1235. A comma, an empty text, zero, a negative
// number or letters are refused, and the field keeps its `TOpcje{}` value.
TEST_F(OpcjeTest, LiczbyWMetrach) {
  struct Przypadek {
    QLineEdit* Edycja;
    QString Tekst;
    bool Przyjety;
    // The member pointer lets one loop check a different options field per row.
    WorldCoord TOpcje::*Pole;
    WorldCoord Wartosc;
  };
  const Przypadek tabela[] = {
      {d.Edit2, QStringLiteral("12.5"), true, &TOpcje::SiatkaDX, 125000},
      {d.Edit3, QStringLiteral("12,5"), false, &TOpcje::SiatkaDY, 100000},
      {d.Edit3, QString(), false, &TOpcje::SiatkaDY, 100000},
      {d.Edit2, QStringLiteral("0"), false, &TOpcje::SiatkaDX, 100000},
      {d.Edit4, QStringLiteral("-3"), false, &TOpcje::PrzyciaganieDX, 100000},
      {d.Edit5, QStringLiteral("abc"), false, &TOpcje::PrzyciaganieDY, 100000},
      {d.Edit5, QStringLiteral("0.123456"), true, &TOpcje::PrzyciaganieDY, 1235},
      {d.Edit1, QStringLiteral("20.5"), true, &TOpcje::WysokoscGodla, 205000},
  };
  d.CheckBox3->setChecked(false);
  for (const auto& p : tabela) {
    // Options are reset and reloaded per row, so a value accepted in an earlier row cannot leak
    // into the next one.
    o = TOpcje{};
    d.Wczytaj();
    // Both boxes are unchecked because CheckBox1 disables Edit1 and CheckBox3 disables Edit4 and
    // Edit5 (see PolaWlaczanePrzezPola). A disabled edit would not be tested.
    d.CheckBox1->setChecked(false);
    d.CheckBox3->setChecked(false);
    // The message list is cleared so that the one-message check below counts only this row's
    // refusal.
    komunikaty.lista.clear();
    p.Edycja->setText(p.Tekst);
    EXPECT_EQ(d.Zastosuj(), p.Przyjety) << p.Tekst.toStdString();
    EXPECT_EQ(o.*p.Pole, p.Wartosc) << p.Tekst.toStdString();
    if (!p.Przyjety) {
      ASSERT_EQ(komunikaty.lista.size(), 1);
      EXPECT_TRUE(komunikaty.lista[0].startsWith(QStringLiteral("Nieopoprawna wartość!\n")));  // then the field's name
      EXPECT_EQ(p.Edycja->text(), NaMetry(o.*p.Pole));  // refilled from the field
    }
  }
}

// Valid changes to the system, Edit2 and two checkboxes come before a bad Edit5. Refusing must
// leave every field unwritten: `Uklad` stays 7, `SiatkaDX` stays 100000 and `PunktyKluczowe` stays
// 1. The document must also not be marked changed, so validation has to finish before any write.
TEST_F(OpcjeTest, ZlaLiczbaNieZostawiaDialoguWPolowieZastosowanego) {
  d.ComboBox2->setCurrentIndex(0);
  d.CheckBox2->setChecked(false);
  d.CheckBox3->setChecked(false);
  d.Edit2->setText(QStringLiteral("15"));
  d.Edit5->setText(QStringLiteral("x"));
  EXPECT_FALSE(d.Zastosuj());
  EXPECT_EQ(o.Uklad, 7);
  EXPECT_EQ(o.SiatkaDX, 100000);
  EXPECT_EQ(o.PunktyKluczowe, 1);
  EXPECT_FALSE(dok.dok.Zmieniony);
}

// A step read from a document that the user cannot change (its field is
// disabled) neither blocks the dialog nor is applied; a refusal names its field.
TEST_F(OpcjeTest, PoleWylaczoneNieBlokujeDialogu) {
  // Snap steps of 0 and -5 are invalid. With grid snapping on, Edit4 is disabled, so the user
  // could not correct them anyway.
  o.PrzyciaganieDX = 0;
  o.PrzyciaganieDY = -5;
  o.PrzyciaganieDoSiatki = 1;
  d.Wczytaj();
  ASSERT_FALSE(d.Edit4->isEnabled());
  d.Edit2->setText(QStringLiteral("7"));
  EXPECT_TRUE(d.Zastosuj());
  EXPECT_TRUE(komunikaty.lista.isEmpty());
  // "7" m is stored as 70000, while the invalid disabled steps are kept exactly as read.
  EXPECT_EQ(o.SiatkaDX, 70000);
  EXPECT_EQ(o.PrzyciaganieDX, 0);
  EXPECT_EQ(o.PrzyciaganieDY, -5);
  // `SiatkaDY` has an enabled field, so a zero there is refused, and the message carries the
  // field's caption.
  o.SiatkaDY = 0;
  d.Wczytaj();
  EXPECT_FALSE(d.Zastosuj());
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Nieopoprawna wartość!\nSiatka DY")});
}

// Enabling depends on the checkboxes right away, without `Zastosuj`. Unchecking CheckBox3
// re-enables Edit4 at once.
TEST_F(OpcjeTest, PolaWlaczanePrzezPola) {
  d.CheckBox1->setChecked(true);
  d.CheckBox3->setChecked(true);
  EXPECT_FALSE(d.Edit1->isEnabled());
  EXPECT_FALSE(d.Edit4->isEnabled());
  EXPECT_FALSE(d.Edit5->isEnabled());
  d.CheckBox3->setChecked(false);
  EXPECT_TRUE(d.Edit4->isEnabled());
  d.SpinEdit1->setValue(5);
  // Radio button 0 is expected to store `Korekta65` as 0. A successful apply then marks the
  // document changed.
  d.RadioGroup1->button(0)->setChecked(true);
  ASSERT_TRUE(d.Zastosuj());
  EXPECT_EQ(o.SkracajO, 5);
  EXPECT_EQ(o.Korekta65, 0);
  EXPECT_TRUE(dok.dok.Zmieniony);
}

// ---------------------------------------------------------------- layers

class WarstwyTest : public ::testing::Test {
 protected:
  // The hooks record every question and count repaints. The answer is read from `odpowiedz` at
  // call time, so a test can flip it between calls. The window is shown and events processed so
  // the grid has real row and column geometry for Komorka.
  void SetUp() override {
    okno.Pytanie = [this](const QString& p) {
      pytania << p;
      return odpowiedz;
    };
    okno.Przerysuj = [this] { ++przerysowania; };
    okno.resize(700, 500);
    okno.show();
    QApplication::processEvents();
  }
  TFrameWarstwy* S() { return okno.Siatka(); }
  // Centre of a cell of the grid in viewport coordinates.
  QPoint Komorka(int wiersz, int kolumna) {
    // For example, a column at x 100 with width 40 and a row at y 60 with height 20 give the point
    // (120, 70).
    return QPoint(S()->columnViewportPosition(kolumna) + S()->columnWidth(kolumna) / 2,
                  S()->rowViewportPosition(wiersz) + S()->rowHeight(wiersz) / 2);
  }
  // Grid rows follow the layer order, and row = position − 1. Column 3 holds the name, as the drag
  // test's check of item(cel, 3) shows. Non-ASCII names such as "Domyślna" go through Do1250
  // before the lookup.
  void Wybierz(const char* nazwa) {
    const int w = dok.dok.ZnajdzWarstwe(Do1250(QString::fromUtf8(nazwa)));
    S()->setCurrentCell(dok.dok.PozycjaWKolejnosci(w) - 1, 3);
  }

  DokumentTestu dok;
  test::Komunikaty komunikaty;
  TFormWarstwy okno;
  // Text of every question the window asked, in order.
  QStringList pytania;
  // Answer returned to the next question.
  bool odpowiedz = true;
  // Number of times the repaint hook was called.
  int przerysowania = 0;
};

// The Kartum layer "xy.sta" and the default layer are refused outright, with no question asked. An
// ordinary layer is removed only after a confirmed question, and repainting waits for the
// "Zastosuj" button.
TEST_F(WarstwyTest, OdmowyUsuniecia) {
  Wybierz("xy.sta");
  okno.Usun();
  Wybierz("Domyślna");
  okno.Usun();
  EXPECT_EQ(komunikaty.lista, (QStringList{QStringLiteral("Warstwa kartumu nie może zostać usunięta"),
                                           QStringLiteral("Warstwa domyślna nie może zostać usunięta!")}));
  EXPECT_TRUE(pytania.isEmpty());
  const int w = dok.dok.DodajWarstwe("Robocza", "");
  // Refreshing with true is needed so the layer just added gets a grid row before it is selected.
  okno.Odswiez(true);
  S()->setCurrentCell(dok.dok.PozycjaWKolejnosci(w) - 1, 3);
  odpowiedz = false;
  okno.Usun();
  EXPECT_EQ(dok.dok.ZnajdzWarstwe("Robocza"), w);
  odpowiedz = true;
  okno.Usun();
  EXPECT_EQ(dok.dok.ZnajdzWarstwe("Robocza"), -1);
  EXPECT_EQ(pytania.size(), 2);
  EXPECT_EQ(przerysowania, 0);  // no repaint before "Zastosuj"
  okno.findChild<QPushButton*>(QStringLiteral("Zastosuj"))->click();
  EXPECT_EQ(przerysowania, 1);
}

TEST_F(WarstwyTest, PrzeciagniecieZmieniaKolejnosc) {
  // Row of layer 5 ("Katy") dragged onto the row of layer 2 ("xy.sta").
  const int z = dok.dok.PozycjaWKolejnosci(5) - 1, cel = dok.dok.PozycjaWKolejnosci(2) - 1;
  // Only a press and a release are sent, with no moves in between, so the drop target is taken
  // from the release position.
  QTest::mousePress(S()->viewport(), Qt::LeftButton, {}, Komorka(z, 3));
  QTest::mouseRelease(S()->viewport(), Qt::LeftButton, {}, Komorka(cel, 3));
  EXPECT_LT(dok.dok.PozycjaWKolejnosci(5), dok.dok.PozycjaWKolejnosci(2));
  // The dragged layer is inserted before the target, so the order becomes 1, 5, 2: layer 2 moves
  // down one place.
  EXPECT_EQ(dok.dok.TWarKolejnosc[1], 1);
  EXPECT_EQ(dok.dok.TWarKolejnosc[2], 5);
  EXPECT_EQ(dok.dok.TWarKolejnosc[3], 2);
  EXPECT_EQ(S()->item(cel, 3)->text(), QStringLiteral("Katy"));
}

// In column 0 a left click leaves visibility alone and a right click toggles it. In column 1 a
// middle click sets the lock, and any such change marks the document changed.
TEST_F(WarstwyTest, PrawyKlikPrzelaczaLewyNie) {
  const int r = dok.dok.PozycjaWKolejnosci(3) - 1;
  QTest::mouseClick(S()->viewport(), Qt::LeftButton, {}, Komorka(r, 0));
  EXPECT_EQ(dok.dok.TWar[3].Widoczna, 1);
  QTest::mouseClick(S()->viewport(), Qt::RightButton, {}, Komorka(r, 0));
  EXPECT_EQ(dok.dok.TWar[3].Widoczna, 0);
  QTest::mouseClick(S()->viewport(), Qt::MiddleButton, {}, Komorka(r, 1));
  EXPECT_EQ(dok.dok.TWar[3].Zablokowana, 1);
  EXPECT_TRUE(dok.dok.Zmieniony);
}

// WidocznyG inverts the visibility of each Kartum layer, here layers 4 and 2, and leaves layer 1
// untouched. A second call restores the first state. `Wszystkie(false)` hides ordinary layers but
// leaves layer 0 visible.
TEST_F(WarstwyTest, WidocznyGDwaRazyPrzywraca) {
  dok.dok.TWar[4].Widoczna = 0;
  okno.WidocznyG();
  EXPECT_EQ(dok.dok.TWar[4].Widoczna, 1);
  EXPECT_EQ(dok.dok.TWar[2].Widoczna, 0);
  EXPECT_EQ(dok.dok.TWar[1].Widoczna, 1);  // not a Kartum layer
  okno.WidocznyG();
  EXPECT_EQ(dok.dok.TWar[4].Widoczna, 0);
  EXPECT_EQ(dok.dok.TWar[2].Widoczna, 1);
  okno.Wszystkie(false);
  EXPECT_EQ(dok.dok.TWar[1].Widoczna, 0);
  EXPECT_EQ(dok.dok.TWar[0].Widoczna, 1);
}

TEST_F(WarstwyTest, AktywacjaUkrytejWarstwyOstrzegaRaz) {
  // Refreshing before hiding layer 3 ensures the warning comes from activation, not from the first
  // fill. The later refresh must not add a second warning.
  okno.Odswiez(false);
  dok.dok.TWar[3].Widoczna = 0;
  Wybierz("xy.osn");
  okno.Aktywuj();
  okno.Odswiez(false);
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Warstwa aktywna niewidoczna!!!")});
  EXPECT_EQ(dok.dok.AktywnaWarstwa, 3);
  // Double click activates too, and the active row is bold.
  const int r = dok.dok.PozycjaWKolejnosci(1) - 1;
  // A double click on the name cell activates that row's layer without Aktywuj.
  QTest::mouseDClick(S()->viewport(), Qt::LeftButton, {}, Komorka(r, 3));
  EXPECT_EQ(dok.dok.AktywnaWarstwa, 1);
  EXPECT_TRUE(S()->item(r, 3)->font().bold());
}

TEST_F(WarstwyTest, WlasciwosciOdmawiajaZmianyNazwyKartum) {
  TFormWlasciwosciWarstwy w;
  // Layer 2 is a Kartum layer, so renaming it is refused and its name is kept.
  w.Ustaw(2, S());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Właściwości warstwy: xy.sta"));
  EXPECT_EQ(w.Kartum->text(), QStringLiteral("Warstwa Kartum: TAK"));
  EXPECT_EQ(w.Status->text(), QStringLiteral("Status: Nieaktywna"));
  w.Nazwa->setText(QStringLiteral("inna"));
  w.Zatwierdz();
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Nie można zmieni dla warstwy Kartum")});
  EXPECT_EQ(dok.dok.TWar[2].Nazwa, "xy.sta");
  w.Nazwa->setText(QString());
  w.Zatwierdz();
  EXPECT_EQ(komunikaty.lista.last(), QStringLiteral("Nazwa warstwy nie może by pusta!"));
  // Ustaw is called again so the rejected empty name does not carry into the next `Zatwierdz`.
  // Line-type combo index 2 is then stored as 3.
  w.Ustaw(2, S());
  w.TypLinii->setCurrentIndex(2);
  w.Zatwierdz();
  EXPECT_EQ(dok.dok.TWar[2].TypLinii, 3u);
}

TEST_F(WarstwyTest, WlasciwosciPokazujaLiczniki) {
  // Two lines and one circle on layer 1. The counters are indexed by object kind: 0 for lines, 2
  // for polygons, 6 for circles.
  dok.dok.NowaLinia(1, 0, 0, 10, 10);
  dok.dok.NowaLinia(1, 0, 0, 20, 10);
  dok.dok.NowyOkrag(1, 0, 0, 100);
  TFormWlasciwosciWarstwy w;
  w.Ustaw(1, S());
  EXPECT_EQ(w.Status->text(), QStringLiteral("Status: AKTYWNA"));
  EXPECT_EQ(w.Wykorzystanie[0]->text(), QStringLiteral("Linie: 2"));
  EXPECT_EQ(w.Wykorzystanie[2]->text(), QStringLiteral("Wielkąty: 0"));
  EXPECT_EQ(w.Wykorzystanie[6]->text(), QStringLiteral("Okręgi: 1"));
}

TEST_F(WarstwyTest, NowaWarstwaOdmowy) {
  TFormNowaWarstwa n;
  // A duplicate name is refused first, then an empty one. The dialog stays Rejected until a valid
  // name is confirmed.
  n.Nazwa->setText(QStringLiteral("Odniesienie"));  // the name of layer 0
  n.Zatwierdz();
  n.Nazwa->setText(QString());
  n.Zatwierdz();
  EXPECT_EQ(komunikaty.lista, (QStringList{QStringLiteral("Warstwa o takiej nazwie już istnieje!"),
                                           QStringLiteral("Uzupełnij nazwę warstwy!")}));
  EXPECT_EQ(n.result(), QDialog::Rejected);
  n.Nazwa->setText(QStringLiteral("Ogrodzenia"));
  n.Opis->setText(QStringLiteral("płoty"));
  n.Zatwierdz();
  EXPECT_EQ(n.result(), QDialog::Accepted);
  const int w = dok.dok.ZnajdzWarstwe("Ogrodzenia");
  ASSERT_GT(w, 0);
  // The description is stored in the document's byte form and read back through Z1250. The new
  // layer is appended at the end of the order.
  EXPECT_EQ(Z1250(dok.dok.TWar[w].Opis), QStringLiteral("płoty"));
  EXPECT_EQ(dok.dok.TWarKolejnosc.back(), w);
}

// A combo index i maps to `TWarKolejnosc[i+1]`. Only the main combo's activation changes the
// active layer and refills the other combos; a dialog combo only records its choice in
// `WybranaWarstwa`.
TEST_F(WarstwyTest, ComboGlowneUstawiaAktywnaIOdswiezaInne) {
  TWarstwyComboMain glowne;
  TWarstwyCombo dialogowe;
  EXPECT_EQ(glowne.currentText(), QStringLiteral("Domyślna"));
  const int poz = dok.dok.PozycjaWKolejnosci(3) - 1;
  glowne.activated(poz);
  EXPECT_EQ(dok.dok.AktywnaWarstwa, 3);
  EXPECT_EQ(dialogowe.currentText(), QStringLiteral("xy.osn"));  // refilled
  dialogowe.activated(0);
  EXPECT_EQ(dialogowe.WybranaWarstwa, dok.dok.TWarKolejnosc[1]);
  EXPECT_EQ(dok.dok.AktywnaWarstwa, 3);  // a dialog's combo only remembers
}

// ---------------------------------------------------------------- settings

class UstawieniaDialogTest : public ::testing::Test {
 protected:
  // User-scope settings in both native and INI formats are redirected into the temporary folder.
  // Tests then start empty and never touch the real settings.
  void SetUp() override {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
  }
  QTemporaryDir dir;
};

// Kwantowanie is deliberately left out. One missing key makes loading drop the stored colour, flag
// and name too, so every value comes back as its default. Loading also writes the defaults back,
// which is why Kwantowanie reads 3 afterwards.
TEST_F(UstawieniaDialogTest, BrakJednejWartosciPrzywracaWszystkieDomyslne) {
  {
    QSettings s(QStringLiteral("Kartum"), QStringLiteral("Planora"));
    s.clear();
    s.setValue(QStringLiteral("Domyślny kolor rastrów"), 255);
    s.setValue(QStringLiteral("CzytajAktywnyObiektKartum"), 0);
    s.setValue(QStringLiteral("NazwaObiektuKartum"), QStringLiteral("Tarnow"));
  }
  const TUstawienia u = TUstawienia::Wczytaj();
  EXPECT_EQ(u.DomyslnyKolorRastrow, 0x808080u);
  EXPECT_EQ(u.Kwantowanie, 3);
  EXPECT_TRUE(u.CzytajAktywnyObiekt);
  EXPECT_TRUE(u.NazwaObiektu.isEmpty());
  QSettings s(QStringLiteral("Kartum"), QStringLiteral("Planora"));
  EXPECT_EQ(s.value(QStringLiteral("Kwantowanie")).toInt(), 3);
}

// Applying writes all four keys, not only the two that were changed. Unchecking CzytajAktywny
// enables the object-name field.
TEST_F(UstawieniaDialogTest, ZastosujZapisujeCzteryWartosci) {
  TFormUstawienia d;
  d.Wczytaj();
  d.CzytajAktywny->setChecked(false);
  d.Kwantowanie->setValue(2);
  d.Zastosuj();
  EXPECT_TRUE(d.Obiekt->isEnabled());
  QSettings s(QStringLiteral("Kartum"), QStringLiteral("Planora"));
  EXPECT_EQ(s.value(QStringLiteral("CzytajAktywnyObiektKartum")).toInt(), 0);
  EXPECT_EQ(s.value(QStringLiteral("Kwantowanie")).toInt(), 2);
  EXPECT_TRUE(s.contains(QStringLiteral("Domyślny kolor rastrów")));
  EXPECT_TRUE(s.contains(QStringLiteral("NazwaObiektuKartum")));
  // The shared settings object is restored to defaults so the values applied here don't leak into
  // later tests.
  Ustawienia() = TUstawienia{};
}

// ---------------------------------------------------------------- "/OSNOWY"

TEST(Osnowa, ZnacznikJednejInstancji) {
  // While `a` holds the marker, `b` cannot take it. Releasing removes the "~Jest" file.
  QTemporaryDir dir;
  TZnacznikOsnowy a, b;
  ASSERT_TRUE(a.Zajmij(dir.path()));
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("~Jest"))));
  EXPECT_FALSE(b.Zajmij(dir.path()));
  a.Zwolnij();
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("~Jest"))));
  // A marker left by a crashed preview (no lock held) does not block.
  QFile f(dir.filePath(QStringLiteral("~Jest")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  // A leftover file with no lock behind it does not block a new claim.
  EXPECT_TRUE(b.Zajmij(dir.path()));
}

TEST(Osnowa, DrugaInstancjaKonczySieOdRazu) {
  // The built binary is run with "/OSNOWY" while this process holds the marker in the binary's
  // folder. The offscreen platform lets it start without a display, and the test skips when the
  // binary has not been built.
  const QString program = QStringLiteral(PLANORA_BIN_DIR "/planora");
  if (!QFile::exists(program)) GTEST_SKIP() << "planora not built";
  TZnacznikOsnowy pierwsza;
  ASSERT_TRUE(pierwsza.Zajmij(QStringLiteral(PLANORA_BIN_DIR)));
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  p.setProcessEnvironment(env);
  p.start(program, {QStringLiteral("/OSNOWY")});
  // The second instance must exit normally with code 0 within 30 s, instead of opening a window
  // that would never close.
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0);
  EXPECT_TRUE(QFile::exists(QStringLiteral(PLANORA_BIN_DIR "/~Jest")));  // the first one's marker stays
}

}  // namespace
}  // namespace planora

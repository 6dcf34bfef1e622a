/*
 * Builds the two-page options dialog and moves values between its controls and the document's
 * TOpcje. Showing the dialog runs Wczytaj, which fills every control from the options while the
 * two lists' signals are blocked. Zastosuj first checks the five length edits, then writes every
 * control back, and marks the document changed only when the options block differs afterwards.
 * Each length edit carries a "pole" number from 1 to 5: PoleEdycji maps it to a TOpcje member and
 * NazwaPola to a label, so checking and writing work by that number. Checkboxes disable the
 * controls they override, and a change in either list runs Sprzezenie to cap the section scale.
 */
#include "app/dialog_opcje.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "model/dokument.h"
#include "model/komunikaty.h"
#include "model/liczby.h"
#include "model/dziennik.h"

namespace planora {
namespace {

// List order is the combo index: indexes 0–8 are stored as Uklad 1–9 and indexes 9–13 as Uklad
// 101–105, so inserting or reordering entries changes what Wczytaj and UkladZListy map to.
const char* const kUklady[] = {"1965 strefa 1", "1965 strefa 2", "1965 strefa 3", "1965 strefa 4", "1965 strefa 5",
                               "2000 strefa 1", "2000 strefa 2", "2000 strefa 3", "2000 strefa 4",
                               "Numer ewidencyjny KERG strefa 1", "Numer ewidencyjny KERG strefa 2",
                               "Numer ewidencyjny KERG strefa 3", "Numer ewidencyjny KERG strefa 4",
                               "Numer ewidencyjny KERG strefa 5"};
// Wczytaj finds entries by text and Zastosuj reads them back with toInt, so each must be the plain
// scale number; Sprzezenie refers to index 4, which is "10000".
const char* const kSkale[] = {"500", "1000", "2000", "5000", "10000", "25000", "50000", "100000"};
// Index i is written by Zastosuj as UkladGPS i + 1; Wczytaj also accepts values from 101 up, and
// 101 maps to index 0.
const char* const kUkladyGPS[] = {
    "1965 strefa 1", "1965 strefa 2", "1965 strefa 3", "1965 strefa 4", "1965 strefa 5", "2000 strefa 1",
    "2000 strefa 2", "2000 strefa 3", "2000 strefa 4", "1992", "1942 pasy 3 stopniowe poł. 15",
    "1942 pasy 3 stopniowe poł. 18", "1942 pasy 3 stopniowe poł. 21", "1942 pasy 3 stopniowe poł. 24",
    "1942 pasy 6 stopniowe poł. 15", "1942 pasy 6 stopniowe poł. 21", "1942 pasy 6 stopniowe poł. 27",
    "UTM poł. 15", "UTM poł. 21", "UTM poł. 27", "GUGIK80", "42_83"};
// Entry order gives the button id in RadioGroup1, which is stored directly as Korekta65 (0 to 2).
const char* const kKorekty[] = {"Bez korekt (matematyczna)", "Konforemna", "Ogólna (wielomianowa) - ZALECANA"};

// Maps the field number from an edit's "pole" property to the TOpcje member it edits; 5 and any
// other number fall to PrzyciaganieDY, so a new edit needs its own case here and in NazwaPola.
WorldCoord TOpcje::* PoleEdycji(int n) {
  switch (n) {
    case 1: return &TOpcje::WysokoscGodla;
    case 2: return &TOpcje::SiatkaDX;
    case 3: return &TOpcje::SiatkaDY;
    case 4: return &TOpcje::PrzyciaganieDX;
    default: return &TOpcje::PrzyciaganieDY;
  }
}

// The field's name in a refusal.
QString NazwaPola(int n) {
  // Follows the same numbering as PoleEdycji, default case included.
  switch (n) {
    case 1: return QStringLiteral("Rozmiar godła");
    case 2: return QStringLiteral("Siatka DX");
    case 3: return QStringLiteral("Siatka DY");
    case 4: return QStringLiteral("Przyciąganie DX");
    default: return QStringLiteral("Przyciąganie DY");
  }
}

// The number n is stored as the dynamic property "pole", which Sprawdz and Zastosuj read to find
// the field behind the edit.
QLineEdit* NowaEdycja(const char* nazwa, int n) {
  auto* e = new QLineEdit;
  e->setObjectName(QString::fromLatin1(nazwa));
  e->setProperty("pole", n);
  e->setMaximumWidth(110);
  e->setAlignment(Qt::AlignRight);
  return e;
}

}  // namespace

TFOpcje::TFOpcje(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FOpcje"));
  setWindowTitle(QStringLiteral("Opcje"));
  Zakladki = new QTabWidget(this);

  // Page "Układ".
  auto* uklad = new QWidget;
  auto* u = new QVBoxLayout(uklad);
  auto* sekcje = new QGroupBox(QStringLiteral("Sekcje"));
  auto* fs = new QFormLayout(sekcje);
  ComboBox2 = new QComboBox;
  ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
  for (const char* t : kUklady) ComboBox2->addItem(QString::fromUtf8(t));
  fs->addRow(QStringLiteral("PODSTAWOWY układ współrzędnych"), ComboBox2);
  ComboBox1 = new QComboBox;
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  for (const char* t : kSkale) ComboBox1->addItem(QString::fromLatin1(t));
  fs->addRow(QStringLiteral("PODSTAWOWA skala sekcji:"), ComboBox1);
  CheckBox1 = new QCheckBox(QStringLiteral("Rozmiar godła proporcjonalny"));
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  fs->addRow(CheckBox1);
  Edit1 = NowaEdycja("Edit1", 1);
  auto* godlo = new QHBoxLayout;
  godlo->addWidget(Edit1);
  godlo->addWidget(new QLabel(QStringLiteral("m.")));
  godlo->addStretch(1);
  fs->addRow(QStringLiteral("Rozmiar godła"), godlo);
  u->addWidget(sekcje);

  auto* siatki = new QGroupBox(QStringLiteral("Siatka i przyciąganie"));
  auto* g = new QGridLayout(siatki);
  Edit2 = NowaEdycja("Edit2", 2);
  Edit3 = NowaEdycja("Edit3", 3);
  Edit4 = NowaEdycja("Edit4", 4);
  Edit5 = NowaEdycja("Edit5", 5);
  CheckBox3 = new QCheckBox(QStringLiteral("Do siatki"));
  CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
  g->addWidget(new QLabel(QStringLiteral("Siatka:")), 0, 0);
  g->addWidget(new QLabel(QStringLiteral("DX=")), 0, 1, Qt::AlignRight);
  g->addWidget(Edit2, 0, 2);
  g->addWidget(new QLabel(QStringLiteral("DY=")), 0, 3, Qt::AlignRight);
  g->addWidget(Edit3, 0, 4);
  g->addWidget(new QLabel(QStringLiteral("Przyciąganie:")), 1, 0);
  g->addWidget(new QLabel(QStringLiteral("DX=")), 1, 1, Qt::AlignRight);
  g->addWidget(Edit4, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("DY=")), 1, 3, Qt::AlignRight);
  g->addWidget(Edit5, 1, 4);
  g->addWidget(CheckBox3, 2, 0, 1, 3);
  g->setColumnStretch(5, 1);
  u->addWidget(siatki);

  auto* gps = new QGroupBox(QStringLiteral("Obserwacje GPS transformuj do układu:"));
  auto* fg = new QHBoxLayout(gps);
  CheckBox5 = new QCheckBox(QStringLiteral("Podstawowego"));
  CheckBox5->setObjectName(QStringLiteral("CheckBox5"));
  ComboBox3 = new QComboBox;
  ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
  for (const char* t : kUkladyGPS) ComboBox3->addItem(QString::fromUtf8(t));
  fg->addWidget(CheckBox5);
  fg->addWidget(ComboBox3, 1);
  u->addWidget(gps);

  auto* korekty = new QGroupBox(QStringLiteral("Opcje korekt układu 65"));
  korekty->setObjectName(QStringLiteral("RadioGroup1"));
  auto* fk = new QVBoxLayout(korekty);
  // Button ids follow kKorekty order and are stored unchanged as Korekta65.
  RadioGroup1 = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(kKorekty[i]));
    RadioGroup1->addButton(r, i);
    fk->addWidget(r);
  }
  u->addWidget(korekty);
  u->addStretch(1);
  Zakladki->addTab(uklad, QStringLiteral("Układ"));

  // Page "Wyświetlanie".
  auto* wys = new QWidget;
  auto* w = new QVBoxLayout(wys);
  CheckBox2 = new QCheckBox(QStringLiteral("Wyświetlaj punkty kluczowe"));
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  CheckBox4 = new QCheckBox(QStringLiteral("Punkty przeźroczyste"));
  CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
  w->addWidget(CheckBox2);
  w->addWidget(CheckBox4);
  auto* skracaj = new QHBoxLayout;
  SpinEdit1 = new QSpinBox;
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  SpinEdit1->setRange(1, 20);
  skracaj->addWidget(new QLabel(QStringLiteral("Skracaj numery o ")));
  skracaj->addWidget(SpinEdit1);
  skracaj->addWidget(new QLabel(QStringLiteral("znaków.")));
  skracaj->addStretch(1);
  w->addLayout(skracaj);
  w->addStretch(1);
  Zakladki->addTab(wys, QStringLiteral("Wyświetlanie"));

  auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
  przyciski->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  przyciski->button(QDialogButtonBox::Apply)->setText(QStringLiteral("Zastosuj"));
  przyciski->button(QDialogButtonBox::Apply)->setObjectName(QStringLiteral("Zastosuj"));
  przyciski->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
  // OK closes the dialog only when Zastosuj accepted every number; on a refusal the dialog stays
  // open with focus on the refused edit.
  connect(przyciski, &QDialogButtonBox::accepted, this, [this] {
    if (Zastosuj()) accept();
  });
  // Apply leaves the dialog open. It repaints through Przerysuj only after a successful apply, and
  // only when the main window has set it.
  connect(przyciski->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] {
    if (Zastosuj() && Przerysuj) Przerysuj();
  });
  connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* glowny = new QVBoxLayout(this);
  glowny->addWidget(Zakladki);
  glowny->addWidget(przyciski);

  // A change in either list reruns the coupling; the scale list's own change comes while
  // Sprzezenie blocks its signals, so the coupling cannot recurse.
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { Sprzezenie(); });
  connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { Sprzezenie(); });
  for (QCheckBox* c : {CheckBox1, CheckBox3, CheckBox5}) connect(c, &QCheckBox::toggled, this, [this] { Dostepnosc(); });
  for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5})
    connect(e, &QLineEdit::editingFinished, this, [this, e] {
      // Only text the user actually changed is checked, so leaving an untouched or just-restored
      // edit raises no message. Clearing the flag stops a second check of the same text on the
      // next focus change. Edit1 may hold zero or a negative value; the other edits must be
      // positive.
      if (e->isModified()) Sprawdz(e, e != Edit1);
      e->setModified(false);
    });
}

void TFOpcje::showEvent(QShowEvent* e) {
  // Reloading on every show discards edits that were left unapplied when the dialog was last
  // closed.
  Wczytaj();
  QDialog::showEvent(e);
}

void TFOpcje::Wczytaj() {
  const TOpcje& o = Dokument().Opcje;
  // With both lists blocked, Sprzezenie does not run during loading, so a stored scale is shown as
  // stored even where the coupling would change it.
  const QSignalBlocker b1(ComboBox1), b2(ComboBox2);
  // Uklad 3 selects index 2 ("1965 strefa 3") and Uklad 101 selects index 9 ("Numer ewidencyjny
  // KERG strefa 1"). Any other value leaves the list unselected, and UkladZListy then keeps the
  // stored value.
  if (o.Uklad >= 1 && o.Uklad <= 9)
    ComboBox2->setCurrentIndex(o.Uklad - 1);
  else if (o.Uklad >= 101 && o.Uklad <= 105)
    ComboBox2->setCurrentIndex(o.Uklad - 92);
  else
    ComboBox2->setCurrentIndex(-1);
  // A scale missing from kSkale gives index -1, and Zastosuj then leaves SkalaSekcji unchanged.
  ComboBox1->setCurrentIndex(ComboBox1->findText(QString::number(o.SkalaSekcji)));
  Edit1->setText(NaMetry(o.WysokoscGodla));
  CheckBox1->setChecked(o.GodloProporcjonalne);
  Edit2->setText(NaMetry(o.SiatkaDX));
  Edit3->setText(NaMetry(o.SiatkaDY));
  CheckBox3->setChecked(o.PrzyciaganieDoSiatki);
  Edit4->setText(NaMetry(o.PrzyciaganieDX));
  Edit5->setText(NaMetry(o.PrzyciaganieDY));
  CheckBox5->setChecked(o.GPSDoPodstawowego);
  // Values from 100 up count from 101 and lower ones from 1, so both 101 and 1 select index 0. An
  // out-of-range result clears the selection, and Zastosuj then keeps the stored UkladGPS.
  const int gps = o.UkladGPS >= 100 ? o.UkladGPS - 101 : o.UkladGPS - 1;
  ComboBox3->setCurrentIndex(gps >= 0 && gps < ComboBox3->count() ? gps : -1);
  // button() gives null for an id outside 0–2, and the radio buttons are then left as they were.
  if (QAbstractButton* r = RadioGroup1->button(o.Korekta65)) r->setChecked(true);
  CheckBox2->setChecked(o.PunktyKluczowe);
  CheckBox4->setChecked(o.PunktyPrzezroczyste);
  SpinEdit1->setValue(o.SkracajO);
  for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5}) e->setModified(false);
  // Runs last so the enabled states match the checkboxes just loaded.
  Dostepnosc();
}

// Each checkbox disables the control it overrides: the proportional emblem disables Edit1,
// snapping to the grid disables Edit4 and Edit5, and GPS to the basic system disables ComboBox3.
void TFOpcje::Dostepnosc() {
  Edit1->setEnabled(!CheckBox1->isChecked());
  Edit4->setEnabled(!CheckBox3->isChecked());
  Edit5->setEnabled(!CheckBox3->isChecked());
  ComboBox3->setEnabled(!CheckBox5->isChecked());
}

void TFOpcje::Sprzezenie() {
  // Indexes follow kUklady and kSkale. For the "2000" zones (indexes 5–8) a scale past index 4 is
  // pulled back to 10000, so 25000 becomes 10000. For the KERG entries (9–13) the scale is set to
  // 10000 whatever it was.
  const int u = ComboBox2->currentIndex();
  const int s = ComboBox1->currentIndex();
  // Blocking the scale list stops its own index change from calling Sprzezenie again.
  const QSignalBlocker b(ComboBox1);
  if (u >= 5 && u <= 9 && s > 4) ComboBox1->setCurrentIndex(4);
  if (u >= 9 && u <= 13) ComboBox1->setCurrentIndex(4);
}

// Refuses text that CzytajMetry cannot read and, when dodatnia is set, also zero or negative
// values. The edit is then refilled from the document's current value for its field, so refused
// text is never left in the box.
bool TFOpcje::Sprawdz(QLineEdit* e, bool dodatnia) {
  const auto v = CzytajMetry(e->text().trimmed());
  if (v && (!dodatnia || *v > 0)) return true;
  const int pole = e->property("pole").toInt();
  Komunikat(QStringLiteral("Nieopoprawna wartość!\n%1").arg(NazwaPola(pole)));
  e->setText(NaMetry(Dokument().Opcje.*PoleEdycji(pole)));
  e->setModified(false);
  // Focus and full selection put the user back on the refused field, ready to retype it.
  e->setFocus();
  e->selectAll();
  return false;
}

// The inverse of the mapping in Wczytaj: index 2 gives 3 and index 9 gives 101; with nothing
// selected the stored Uklad is kept.
int TFOpcje::UkladZListy() const {
  const int i = ComboBox2->currentIndex();
  if (i < 0) return Dokument().Opcje.Uklad;
  return i <= 8 ? i + 1 : i + 92;
}

bool TFOpcje::Zastosuj() {
  // Every number is checked before anything is applied; a disabled field is
  // neither checked nor applied (its value may be one the user cannot change).
  for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5})
    if (e->isEnabled() && !Sprawdz(e, e != Edit1)) return false;
  // Created only after every number has passed, so a refusal returns before it exists; it lasts to
  // the end of the method and covers every assignment below.
  TKrok krok(Dokument(), QStringLiteral("Opcje"));
  TOpcje& o = Dokument().Opcje;
  // A snapshot taken before any change; comparing it with the result at the end decides whether
  // the document is marked changed.
  const TOpcje::Blok przed = o.DoBloku();
  o.Uklad = UkladZListy();
  if (ComboBox1->currentIndex() >= 0) o.SkalaSekcji = ComboBox1->currentText().toInt();
  for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5})
    if (e->isEnabled()) o.*PoleEdycji(e->property("pole").toInt()) = *CzytajMetry(e->text().trimmed());
  o.GodloProporcjonalne = CheckBox1->isChecked();
  o.PrzyciaganieDoSiatki = CheckBox3->isChecked();
  o.GPSDoPodstawowego = CheckBox5->isChecked();
  // With "Podstawowego" checked, the GPS target follows the basic system just chosen, whatever
  // ComboBox3 shows. Otherwise an unselected list keeps the stored value.
  if (CheckBox5->isChecked())
    o.UkladGPS = o.Uklad;
  else if (ComboBox3->currentIndex() >= 0)
    o.UkladGPS = ComboBox3->currentIndex() + 1;
  // -1 means no button is checked, as after loading a Korekta65 outside 0–2, and the stored value
  // is then kept.
  if (RadioGroup1->checkedId() >= 0) o.Korekta65 = static_cast<std::uint8_t>(RadioGroup1->checkedId());
  o.PunktyKluczowe = CheckBox2->isChecked();
  o.PunktyPrzezroczyste = CheckBox4->isChecked();
  o.SkracajO = SpinEdit1->value();
  // Only a real difference marks the document changed, so applying an unchanged dialog does not
  // set Zmieniony.
  if (o.DoBloku() != przed) Dokument().Zmieniony = true;
  return true;
}

}  // namespace planora

/*
 * Builds the settings dialog from three tab pages (rasters, Kartum object, view) and moves values
 * between its controls and the shared TUstawienia object. Pokaz calls Wczytaj to fill the controls
 * from the settings and then runs the dialog modally. OK and "Zastosuj" both call Zastosuj, which
 * copies the controls back and writes the settings; OK also closes the dialog. The raster colour
 * is kept in kolor_ rather than in a control, so the colour button and PokazKolor have to keep the
 * swatch in step with it.
 */
#include "app/dialog_ustawienia.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "model/ustawienia.h"
#include "view/kolor.h"

namespace planora {

TFormUstawienia::TFormUstawienia(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormUstawienia"));
  setWindowTitle(QStringLiteral("Ustawienia"));
  // Keeps the dialog above other windows, even though it is also modal through exec().
  setWindowFlag(Qt::WindowStaysOnTopHint);
  Zakladki = new QTabWidget(this);

  auto* rastry = new QWidget;
  auto* fr = new QFormLayout(rastry);
  KolorRastrow = new QPushButton;
  KolorRastrow->setObjectName(QStringLiteral("KolorRastrow"));
  fr->addRow(QStringLiteral("Domyślny kolor rastrów monochromatycznych:"), KolorRastrow);
  Kwantowanie = new QSlider(Qt::Horizontal);
  Kwantowanie->setObjectName(QStringLiteral("Kwantowanie"));
  // The slider is never shown, but Wczytaj loads it and Zastosuj saves it, so the stored value (1
  // to 4) still passes through unchanged.
  Kwantowanie->setRange(1, 4);
  Kwantowanie->hide();
  // A cancelled colour dialog returns an invalid QColor, which leaves kolor_ and the swatch as
  // they were. A valid choice is converted to the stored integer form, and the swatch is then
  // repainted from it.
  connect(KolorRastrow, &QPushButton::clicked, this, [this] {
    const QColor c = QColorDialog::getColor(KolorQColor(kolor_), this, QStringLiteral("Kolor"));
    if (!c.isValid()) return;
    kolor_ = KolorWindows(c);
    PokazKolor();
  });
  Zakladki->addTab(rastry, QStringLiteral("Rastry"));

  auto* kartum = new QWidget;
  auto* fk = new QFormLayout(kartum);
  CzytajAktywny = new QCheckBox(QStringLiteral("Wczytaj aktywny obiekt"));
  CzytajAktywny->setObjectName(QStringLiteral("CzytajAktywny"));
  fk->addRow(CzytajAktywny);
  Obiekt = new TWybierzKartum;
  Obiekt->setObjectName(QStringLiteral("Obiekt"));
  fk->addRow(QStringLiteral("Obiekt Kartum:"), Obiekt);
  Zakladki->addTab(kartum, QStringLiteral("Kartum"));

  auto* widok = new QWidget;
  auto* fw = new QVBoxLayout(widok);
  KolkoGIS = new QCheckBox(QStringLiteral("Kółko myszy jak w programach GIS i CAD"));
  KolkoGIS->setObjectName(QStringLiteral("KolkoGIS"));
  fw->addWidget(KolkoGIS);
  auto* opis = new QLabel(QStringLiteral("Obrót kółka od siebie powiększa, do siebie pomniejsza,\n"
                                         "a punkt pod kursorem zostaje na swoim miejscu."));
  opis->setEnabled(false);
  fw->addWidget(opis);
  fw->addStretch(1);
  Zakladki->addTab(widok, QStringLiteral("Widok"));

  auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
  przyciski->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  przyciski->button(QDialogButtonBox::Apply)->setText(QStringLiteral("Zastosuj"));
  przyciski->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
  // OK writes the settings before closing. Cancel only rejects, so nothing is written, although
  // anything already written by "Zastosuj" stays written.
  connect(przyciski, &QDialogButtonBox::accepted, this, [this] {
    Zastosuj();
    accept();
  });
  connect(przyciski->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] { Zastosuj(); });
  connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(Zakladki);
  uklad->addWidget(przyciski);
  setMinimumWidth(420);
}

// Paints a 40×14 swatch of kolor_ and sets it as the button icon. The icon size is set to the
// swatch size so the button does not shrink it to its default icon size.
void TFormUstawienia::PokazKolor() {
  QPixmap pm(40, 14);
  pm.fill(KolorQColor(kolor_));
  KolorRastrow->setIcon(QIcon(pm));
  KolorRastrow->setIconSize(pm.size());
}

void TFormUstawienia::Wczytaj() {
  const TUstawienia& u = Ustawienia();
  kolor_ = u.DomyslnyKolorRastrow;
  PokazKolor();
  Kwantowanie->setValue(u.Kwantowanie);
  CzytajAktywny->setChecked(u.CzytajAktywnyObiekt);
  Obiekt->Wypelnij(u.NazwaObiektu);
  KolkoGIS->setChecked(u.KolkoGIS);
}

int TFormUstawienia::Pokaz(int strona) {
  Wczytaj();
  // A negative page keeps the tab widget's current index. The dialog object survives between
  // calls, so that index is the page shown last time.
  if (strona >= 0) Zakladki->setCurrentIndex(strona);
  return exec();
}

void TFormUstawienia::Zastosuj() {
  TUstawienia& u = Ustawienia();
  u.DomyslnyKolorRastrow = kolor_;
  // The slider range of 1 to 4 always fits the 8-bit field.
  u.Kwantowanie = static_cast<std::uint8_t>(Kwantowanie->value());
  u.CzytajAktywnyObiekt = CzytajAktywny->isChecked();
  // With nothing chosen (the object folder unreachable, or the saved object
  // not listed) the saved name stays: the list offers no "none" to choose.
  if (Obiekt->currentIndex() >= 0) u.NazwaObiektu = Obiekt->Wybrana();
  u.KolkoGIS = KolkoGIS->isChecked();
  // Writes the settings after every field has been copied, so a single write covers all the pages.
  u.Zapisz();
}

}  // namespace planora

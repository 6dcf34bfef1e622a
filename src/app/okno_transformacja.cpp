/*
 * Runs the coordinate-system conversion dialog as one instance per run, created on first use by
 * Pokaz and rebound to the given view each time. The two lists store accepted choices as codes in
 * zrodlo_ and cel_, refusing equal systems, and the correction group is enabled only while either
 * list shows a 1965 zone. Transformuj checks both lists and passes the stored choices to Wykonaj,
 * which gathers the selection or fence content, converts it inside a TKrok named "Transformacja"
 * and redraws the view.
 */
#include "app/okno_transformacja.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/rys.h"
#include "edit/modyfikacja.h"
#include "edit/ogrodzenie.h"
#include "geodesy/transformacja.h"
#include "geodesy/uklady.h"
#include "model/dokument.h"
#include "model/komunikaty.h"
#include "view/malarz.h"
#include "model/dziennik.h"

namespace planora {
namespace {

// The QPointer is cleared when the dialog is destroyed, so Pokaz then creates a new one instead of
// reusing the old address.
QPointer<TFTransformacja>& Jedyne() {
  static QPointer<TFTransformacja> o;
  return o;
}

// The lists offer codes 1-21; item = code - 1.
constexpr int kLiczbaUkladow = 21;
// Items 0-4 are the 1965 zones.
bool Strefa65(int indeks) { return indeks >= 0 && indeks <= 4; }

// Each list starts with no item so the placeholder shows; item i stands for code i + 1, e.g. item
// 0 is code 1.
QComboBox* ListaUkladow(const char* nazwa) {
  auto* c = new QComboBox;
  c->setObjectName(QLatin1String(nazwa));
  for (int kod = 1; kod <= kLiczbaUkladow; ++kod) c->addItem(NazwaUkladu(kod));
  c->setPlaceholderText(QStringLiteral("Wybierz układ"));
  c->setCurrentIndex(-1);
  c->setMaxVisibleItems(kLiczbaUkladow);
  return c;
}

}  // namespace

TFTransformacja* TFTransformacja::Instancja() { return Jedyne(); }

void TFTransformacja::Pokaz(QWidget* rodzic, TRys* rys) {
  QPointer<TFTransformacja>& o = Jedyne();
  // An existing dialog keeps its choices; only the view changes.
  if (!o) o = new TFTransformacja(rys, rodzic);
  o->rys_ = rys;
  o->show();
  o->raise();
  o->activateWindow();
}

TFTransformacja::TFTransformacja(TRys* rys, QWidget* rodzic)
    : QDialog(rodzic, Qt::Tool | Qt::WindowStaysOnTopHint), rys_(rys) {
  setObjectName(QStringLiteral("FTransformacja"));
  setWindowTitle(QStringLiteral("Transformacja między układami"));

  ZUkladu = ListaUkladow("ZUkladu");
  NaUklad = ListaUkladow("NaUklad");

  Korekty = new QGroupBox(QStringLiteral("Opcje korekt układu 65"));
  Korekty->setObjectName(QStringLiteral("Korekty"));
  GrupaKorekt = new QButtonGroup(this);
  auto* uk = new QVBoxLayout(Korekty);
  const char* nazwy[] = {"Bez korekt (matematyczna)", "Konforemna", "Ogólna (wielomianowa) - ZALECANA"};
  for (int i = 0; i < 3; ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(nazwy[i]));
    r->setObjectName(QStringLiteral("Korekta%1").arg(i));
    GrupaKorekt->addButton(r, i);
    uk->addWidget(r);
  }
  GrupaKorekt->button(korekta_)->setChecked(true);

  ZawartoscOgrodzenia = new QCheckBox(QStringLiteral("Zawartość ogrodzenia"));
  ZawartoscOgrodzenia->setObjectName(QStringLiteral("ZawartoscOgrodzenia"));
  auto* transformuj = new QPushButton(QStringLiteral("Transformuj"));
  transformuj->setObjectName(QStringLiteral("Transformuj"));
  transformuj->setDefault(true);
  auto* anuluj = new QPushButton(QStringLiteral("Anuluj"));
  anuluj->setObjectName(QStringLiteral("Anuluj"));

  auto* uklad = new QGridLayout(this);
  uklad->addWidget(new QLabel(QStringLiteral("Transformacja z układu:")), 0, 0);
  uklad->addWidget(ZUkladu, 1, 0);
  uklad->addWidget(new QLabel(QStringLiteral("Transformacja na układ:")), 0, 1);
  uklad->addWidget(NaUklad, 1, 1);
  uklad->addWidget(Korekty, 2, 0, 1, 2);
  uklad->addWidget(ZawartoscOgrodzenia, 3, 0, 1, 2);
  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch();
  przyciski->addWidget(transformuj);
  przyciski->addWidget(anuluj);
  uklad->addLayout(przyciski, 4, 0, 1, 2);
  ZUkladu->setMinimumWidth(ZUkladu->sizeHint().width());
  NaUklad->setMinimumWidth(NaUklad->sizeHint().width());

  connect(ZUkladu, &QComboBox::currentIndexChanged, this, [this](int i) { ZmianaListy(ZUkladu, i); });
  connect(NaUklad, &QComboBox::currentIndexChanged, this, [this](int i) { ZmianaListy(NaUklad, i); });
  connect(GrupaKorekt, &QButtonGroup::idToggled, this, [this](int id, bool wlaczony) {
    if (wlaczony) korekta_ = id;
  });
  connect(transformuj, &QPushButton::clicked, this, &TFTransformacja::Transformuj);
  connect(anuluj, &QPushButton::clicked, this, &QDialog::hide);
  UstawDostepnoscKorekt();
}

void TFTransformacja::ZmianaListy(QComboBox* lista, int indeks) {
  // Set while this method resets a list, so the change signal raised by that reset is ignored.
  if (czyszczenie_) return;
  QComboBox* druga = lista == ZUkladu ? NaUklad : ZUkladu;
  // E.g. NaUklad at item 6 and ZUkladu then set to item 6: ZUkladu goes back to empty and zrodlo_
  // keeps its earlier code.
  if (indeks >= 0 && druga->currentIndex() == indeks) {
    // The refused choice is not stored; the list just changed shows nothing.
    czyszczenie_ = true;
    lista->setCurrentIndex(-1);
    czyszczenie_ = false;
    UstawDostepnoscKorekt();
    Komunikat(QStringLiteral("Niemożliwa transformacja między tymi samymi układami!"));
    return;
  }
  // An emptied list (-1) leaves the stored code as it was; otherwise item 4 is stored as code 5.
  if (indeks >= 0) (lista == ZUkladu ? zrodlo_ : cel_) = indeks + 1;
  UstawDostepnoscKorekt();
}

void TFTransformacja::UstawDostepnoscKorekt() {
  // An empty list (-1) counts as no 1965 zone.
  Korekty->setEnabled(Strefa65(ZUkladu->currentIndex()) || Strefa65(NaUklad->currentIndex()));
}

void TFTransformacja::Transformuj() {
  if (ZUkladu->currentIndex() < 0 || NaUklad->currentIndex() < 0) {
    Komunikat(QStringLiteral("Wybierz układ!"));
    return;
  }
  Wykonaj(zrodlo_, cel_, korekta_, ZawartoscOgrodzenia->isChecked());
}

bool TFTransformacja::Wykonaj(int z, int na, int korekta, bool zawartoscOgrodzenia) {
  TDokument& dok = Dokument();
  TListaElementow elementy;
  // Unchecked: the selection is copied; checked with no fence, the list stays empty and an empty
  // list is converted.
  if (!zawartoscOgrodzenia)
    elementy = dok.Zaznaczenie;
  else if (JestOgrodzenie(dok)) {
    // Without a view, default edit options decide the fence mode and the active-layer restriction.
    const TOpcjeEdycji o = rys_ ? rys_->Narzedzia().OpcjeEdycji : TOpcjeEdycji{};
    ElementyOgrodzenia(dok, *dok.Ogrodzenie, o.TrybOgrodzenia, o.TylkoWarstwaAktywna, elementy);
  }

  TRys* rys = rys_;
  // Per-element drawing is used only when the view's bitmap exists and matches its W x H;
  // otherwise both callbacks are empty.
  const bool ekran = rys && !rys->Bitmapa().isNull() &&
                     rys->Bitmapa().size() == QSize(rys->Widok().W, rys->Widok().H);
  if (ekran) rys->Narzedzia().UkryjPodglad();
  auto malarz = [&dok, rys, ekran](TTrybRysowania tryb) -> TRysujElement {
    if (!ekran) return {};
    // Each callback paints one element on the view's bitmap in the given mode: erase before
    // conversion, normal after it.
    return [&dok, rys, tryb](TElement* e) { TMalarz(dok, rys->Widok(), rys->Bitmapa()).RysujElement(e, tryb); };
  };
  bool ok;
  {
    // The step lives only for this block, so it ends before the view is shown again.
    TKrok krok(dok, QStringLiteral("Transformacja"));
    ok = TransformujElementy(dok, elementy, z, na, korekta, malarz(trWymaz), malarz(trNormalny));
  }
  if (ekran) rys->Pokaz();
  return ok;
}

}  // namespace planora

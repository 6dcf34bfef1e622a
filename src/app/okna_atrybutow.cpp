/*
 * Builds the attribute windows: a read-only text view of one element, a criteria panel of check
 * boxes each paired with a value control, and two windows built over that panel. TOknoAtrybutow
 * prepares the panel when shown and refills its layer list each time it becomes active.
 * TFormModyfikacja reads the panel into TAtrybuty and applies it to a picked element, the
 * selection or the fence content, each run inside one TKrok. TFormZaznaczParam reads the same
 * criteria and selects the matching elements. Both go through Odczytaj, which rejects a bad metres
 * value before the caller touches the document.
 */
#include "app/okna_atrybutow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/ramki_atrybutow.h"
#include "edit/modyfikacja.h"
#include "edit/narzedzia.h"
#include "edit/ogrodzenie.h"
#include "edit/pomiar.h"
#include "model/cp1250.h"
#include "model/dziennik.h"
#include "model/komunikaty.h"

namespace planora {
namespace {

// Tool windows that stay above the main window while the map is used.
constexpr Qt::WindowFlags kOknoNarzedzi = Qt::Tool | Qt::WindowStaysOnTopHint;

// A positive number in metres (a point or a comma as the separator).
QLineEdit* PoleMetrow(QWidget* rodzic, const QString& nazwa) {
  // The pattern also lets through partial input such as a lone separator, so Dodatnia checks the
  // value again when it is read.
  auto* e = new QLineEdit(QStringLiteral("1"), rodzic);
  e->setAccessibleName(nazwa);
  e->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*([.,][0-9]*)?")), e));
  return e;
}

// World units of a positive metres field; nullopt when it holds none.
std::optional<long double> Dodatnia(const QLineEdit* e) { return DodatnieJednostki(CzytajLiczbeWpisana(e->text())); }

}  // namespace

// ---------------------------------------------------------------- Informacja

TFormInformacja::TFormInformacja(QWidget* parent) : QWidget(parent, kOknoNarzedzi) {
  setObjectName(QStringLiteral("TFormInformacja"));
  setWindowTitle(QStringLiteral("Informacja"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  Tekst = new QPlainTextEdit(this);
  Tekst->setReadOnly(true);
  Tekst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Tekst->setLineWrapMode(QPlainTextEdit::NoWrap);
  Tekst->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Tekst->setAccessibleName(QStringLiteral("informacja"));
  l->addWidget(Tekst);
  resize(340, 300);
}

void TFormInformacja::Pokaz(const TDokument& dok, const TElement* e) {
  // show and raise also bring an already open window to the front with the new text.
  Tekst->setPlainText(InformacjaOElemencie(dok, e).join(QLatin1Char('\n')));
  show();
  raise();
}

// ---------------------------------------------------------------- the criteria

TPanelAtrybutow::TPanelAtrybutow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TPanelAtrybutow"));
  auto* g = new QGridLayout(this);
  g->setContentsMargins(0, 0, 0, 0);
  g->setColumnStretch(1, 1);
  int wiersz = 0;
  // Each call fills one grid row, check box in column 0 and control in column 1, so the order of
  // the calls below fixes the row order.
  auto dodaj = [&](QCheckBox*& z, const QString& podpis, QWidget* kontrolka) {
    z = new QCheckBox(podpis, this);
    g->addWidget(z, wiersz, 0);
    g->addWidget(kontrolka, wiersz, 1, Qt::AlignLeft | Qt::AlignVCenter);
    ++wiersz;
  };
  Kolor = new TFrameKolor(this);
  dodaj(ZKolor, QStringLiteral("Kolor"), Kolor);
  Warstwa = new QComboBox(this);
  Warstwa->setAccessibleName(QStringLiteral("warstwa"));
  Warstwa->setMinimumWidth(180);
  Warstwa->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  dodaj(ZWarstwa, QStringLiteral("Warstwa"), Warstwa);
  TypLinii = new TFrameTypLinii(this);
  dodaj(ZTypLinii, QStringLiteral("Typ linii"), TypLinii);
  Grubosc = new QSpinBox(this);
  Grubosc->setRange(1, 20);
  Grubosc->setValue(1);
  Grubosc->setAccessibleName(QStringLiteral("grubość"));
  dodaj(ZGrubosc, QStringLiteral("Grubość"), Grubosc);
  Tekst = new QLineEdit(this);
  Tekst->setAccessibleName(QStringLiteral("tekst"));
  Tekst->setMinimumWidth(180);
  dodaj(ZTekst, QStringLiteral("Tekst"), Tekst);
  Justyfikacja = new TFrameJustGraf(this);
  dodaj(ZJustyfikacja, QStringLiteral("Justyfikacja"), Justyfikacja);
  Czcionka = new TFrameCzcionka(this);
  dodaj(ZCzcionka, QStringLiteral("Czcionka"), Czcionka);
  Wysokosc = PoleMetrow(this, QStringLiteral("wysokość tekstów"));
  dodaj(ZWysokosc, QStringLiteral("Wysokość tekstów"), Wysokosc);
  Rozmiar = PoleMetrow(this, QStringLiteral("rozmiar kółka punktu"));
  dodaj(ZRozmiar, QStringLiteral("Rozmiar kolka pkt."), Rozmiar);
  // The layer list is filled at construction, so the combo has items before the window is first
  // shown.
  OdswiezWarstwy();
}

void TPanelAtrybutow::Przygotuj() {
  Justyfikacja->UstawKod(Dokument().BiezaceJustowanie);
  TypLinii->Przygotuj();
  Czcionka->Przygotuj();
}

void TPanelAtrybutow::OdswiezWarstwy() {
  const TDokument& d = Dokument();
  const int bylo = Warstwa->currentIndex();
  Warstwa->clear();
  // Starting at 1 leaves layer 0 out, so item i-1 stands for layer i; layers 0..3 give three
  // items, and item 2 is layer 3.
  for (std::size_t i = 1; i < d.TWar.size(); ++i) Warstwa->addItem(Z1250(d.TWar[i].Nazwa));
  // The old index is kept only if the new list still has it; bylo 4 with three items gives 0, and
  // an empty list gives -1.
  Warstwa->setCurrentIndex(bylo >= 0 && bylo < Warstwa->count() ? bylo : (Warstwa->count() ? 0 : -1));
}

bool TPanelAtrybutow::Odczytaj(TAtrybuty& a, bool& bladWarstwy) const {
  // Resetting first leaves every unchecked attribute unset, so only checked ones are applied or
  // matched.
  a = {};
  bladWarstwy = false;
  // The assignment inside the condition both stores and tests the value; the metres fields are
  // checked first, so a bad number returns false before the other attributes are gathered.
  if (ZWysokosc->isChecked() && !(a.Wysokosc = Dodatnia(Wysokosc))) {
    Komunikat(QStringLiteral("Niepoprawna wartość liczbowa!"));
    return false;
  }
  if (ZRozmiar->isChecked() && !(a.Rozmiar = Dodatnia(Rozmiar))) {
    Komunikat(QStringLiteral("Niepoprawna wartość liczbowa!"));
    return false;
  }
  if (ZKolor->isChecked()) a.Kolor = Kolor->Kolor();
  if (ZWarstwa->isChecked()) {
    // A missing layer is not a failure here; each caller decides what bladWarstwy means.
    if (Warstwa->currentIndex() < 0)
      bladWarstwy = true;
    else
      a.Warstwa = Warstwa->currentIndex() + 1;
  }
  if (ZTypLinii->isChecked()) a.TypLinii = static_cast<std::uint16_t>(TypLinii->TypLinii());
  if (ZGrubosc->isChecked()) a.Grubosc = Grubosc->value();
  if (ZTekst->isChecked()) a.Tekst = Do1250(Tekst->text());
  if (ZJustyfikacja->isChecked()) a.Justowanie = static_cast<std::uint8_t>(Justyfikacja->Kod());
  if (ZCzcionka->isChecked()) a.Czcionka = Do1250(Czcionka->Czcionka());
  return true;
}

// ---------------------------------------------------------------- the windows

TOknoAtrybutow::TOknoAtrybutow(TNarzedzia& narzedzia, QWidget* parent)
    : QWidget(parent, kOknoNarzedzi), narzedzia_(narzedzia) {
  auto* l = new QVBoxLayout(this);
  Panel = new TPanelAtrybutow(this);
  l->addWidget(Panel);
  // The window takes the panel's size and cannot be resized.
  l->setSizeConstraint(QLayout::SetFixedSize);
}

void TOknoAtrybutow::showEvent(QShowEvent* e) {
  // The panel is prepared and its layers refilled before Qt shows the window, so it never opens
  // with stale values.
  Panel->Przygotuj();
  Panel->OdswiezWarstwy();
  QWidget::showEvent(e);
}

void TOknoAtrybutow::changeEvent(QEvent* e) {
  // Only activation, not deactivation, refills the list, so layers added while another window was
  // in use appear here.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Panel->OdswiezWarstwy();
  QWidget::changeEvent(e);
}

TFormModyfikacja::TFormModyfikacja(TNarzedzia& narzedzia, QWidget* parent) : TOknoAtrybutow(narzedzia, parent) {
  setObjectName(QStringLiteral("TFormModyfikacja"));
  setWindowTitle(QStringLiteral("Modyfikacja"));
  // The cast holds because the base constructor installed a QVBoxLayout.
  auto* l = static_cast<QVBoxLayout*>(layout());
  ZOgrodzenia = new QCheckBox(QStringLiteral("Zastosuj ogrodzenie"), this);
  l->addWidget(ZOgrodzenia);
  auto* przyciski = new QHBoxLayout;
  WskazElement = new QPushButton(QStringLiteral("Wskaż element"), this);
  Zastosuj = new QPushButton(QStringLiteral("Zastosuj do zazn."), this);
  przyciski->addWidget(WskazElement);
  przyciski->addWidget(Zastosuj);
  l->addLayout(przyciski);
  connect(Zastosuj, &QPushButton::clicked, this, [this] { ZastosujDoZaznaczenia(); });
  connect(WskazElement, &QPushButton::clicked, this, [this] {
    // If the window is closed before an element is picked, the guard turns the callback into a
    // no-op.
    QPointer<TFormModyfikacja> ja(this);
    StartInformacji(narzedzia_, [ja](TElement* e) {
      if (ja) ja->ZastosujDo({e});
    });
  });
}

std::size_t TFormModyfikacja::ZastosujDo(const TListaElementow& zbior) {
  TAtrybuty a;
  bool bladWarstwy = false;
  // An invalid number changes nothing and reports 0.
  if (!Panel->Odczytaj(a, bladWarstwy)) return 0;
  // With no layer to move to, the other changes still apply.
  if (bladWarstwy) Komunikat(QStringLiteral("Blad!"));
  TDokument& d = narzedzia_.Dok();
  std::size_t n = 0, odrzucone = 0;
  {
    // The block closes krok before the preview is hidden and the map redrawn, so all the changes
    // form one undo step.
    TKrok krok(d, QStringLiteral("Modyfikacja"));
    // n counts the changed elements; odrzucone counts those whose label was refused.
    n = ZmienAtrybutyZbioru(d, zbior, a, &odrzucone);
  }
  narzedzia_.UkryjPodglad();
  narzedzia_.Przerysuj();
  // A label the drawing could not hold: that element keeps its own.
  if (odrzucone) Komunikat(QStringLiteral("Niepoprawna wartość liczbowa!"));
  return n;
}

void TFormModyfikacja::ZastosujDoZaznaczenia() {
  TDokument& d = narzedzia_.Dok();
  // Without the fence option, the current selection is the target.
  if (!ZOgrodzenia->isChecked()) {
    ZastosujDo(d.Zaznaczenie);
    return;
  }
  TListaElementow zbior;
  // With no fence, an empty list goes to ZastosujDo, which still reads and checks the panel.
  if (JestOgrodzenie(d)) {
    const TOpcjeEdycji& o = narzedzia_.OpcjeEdycji;
    // The fence mode and the active-layer-only option come from the tool's edit options.
    ElementyOgrodzenia(d, *d.Ogrodzenie, o.TrybOgrodzenia, o.TylkoWarstwaAktywna, zbior);
  }
  ZastosujDo(zbior);
}

// ---------------------------------------------------------------- Zaznacz po atrybutach

TFormZaznaczParam::TFormZaznaczParam(TNarzedzia& narzedzia, QWidget* parent) : TOknoAtrybutow(narzedzia, parent) {
  setObjectName(QStringLiteral("TFormZaznaczParam"));
  setWindowTitle(QStringLiteral("Zaznacz po atrybutach"));
  Zaznacz = new QPushButton(QStringLiteral("Zaznacz"), this);
  layout()->addWidget(Zaznacz);
  // layout() is the base class's vertical layout, so the button sits right-aligned under the
  // panel.
  layout()->setAlignment(Zaznacz, Qt::AlignRight);
  connect(Zaznacz, &QPushButton::clicked, this, [this] { Wykonaj(); });
}

void TFormZaznaczParam::Wykonaj() {
  TAtrybuty k;
  bool bladWarstwy = false;
  if (!Panel->Odczytaj(k, bladWarstwy)) return;
  // Unlike Modyfikacja, a missing layer stops here, since dropping that criterion would widen the
  // match.
  if (bladWarstwy) {
    Komunikat(QStringLiteral("Blad!"));
    return;
  }
  // The preview is hidden before the selection changes, and the map is redrawn after it.
  narzedzia_.UkryjPodglad();
  const std::size_t n = ZaznaczPoAtrybutach(narzedzia_.Dok(), k);
  narzedzia_.Przerysuj();
  // The count is reported even when it is 0.
  Komunikat(QStringLiteral("Zaznaczono %1 elementów").arg(n));
}

}  // namespace planora

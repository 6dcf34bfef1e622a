/*
 * Holds two panels that share one builder for a row of five mode buttons. TFormRysPrec turns two
 * typed numbers, read in one of five modes, into a point handed to the active tool. TFrameZmierz
 * stores the chosen kind of measurement in the edit settings, starts a TPomiar and shows its two
 * results as they arrive. In both, button ids and mode numbers run 1 to 5, and a mode's
 * description sits at that number minus one.
 */
#include "app/okno_precyzyjne.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "edit/modyfikacja.h"
#include "edit/narzedzia.h"
#include "edit/pomiar.h"
#include "model/komunikaty.h"

namespace planora {
namespace {

// Texts for one mode: the button, its tooltip, and the labels of the two fields.
struct TOpisTrybu {
  const char* Tekst;  // button text
  const char* Podpowiedz;
  const char* Etykieta1;
  const char* Etykieta2;
};

// The position in this table plus one is the mode number UstawTryb takes.
constexpr TOpisTrybu kTrybyRysPrec[] = {
    {"X,Y", "Współrzędne x,y", "X=", "Y="},
    {"dX,dY", "Przyrosty współrzędnych dx, dy", "dX=", "dY="},
    {"Dł,+K", "Odległość i kąt od ostatnich dwóch punktów", "Dł.= ", "Kąt="},
    {"Dł,Az", "Odległość i azymut od ostatniego punktu.", "Dł.= ", "Az.="},
    {"Dł,−K", "Odległość i kąt od ostatnich dwóch punktów", "Dł.= ", "Kąt="},
};

// The position plus one is the kind number stored in RodzajPomiaru.
constexpr TOpisTrybu kTrybyPomiaru[] = {
    {"Odl.", "Zmierz odległość", "Odległość:", "Suma:"},
    {"Kąt", "Zmierz kąt", "Kąt lewy:", "Kąt prawy:"},
    {"Dł.", "Zmierz długość", "Długość:", "Suma:"},
    {"Az.", "Zmierz azymut", "Azymut:", "400-Az.:"},
    {"X,Y", "Zmierz współrzędne", "x:", "y:"},
};

// Five toggle buttons of one group in a row.
QHBoxLayout* RzadTrybow(QWidget* rodzic, QToolButton* (&przyciski)[5], const TOpisTrybu (&opisy)[5]) {
  // A QButtonGroup is exclusive by default, so only one mode stays checked; the ids are i + 1 to
  // match the mode numbers.
  auto* rzad = new QHBoxLayout;
  auto* grupa = new QButtonGroup(rodzic);
  for (int i = 0; i < 5; ++i) {
    auto* b = new QToolButton(rodzic);
    b->setText(QString::fromUtf8(opisy[i].Tekst));
    b->setToolTip(QString::fromUtf8(opisy[i].Podpowiedz));
    b->setAccessibleName(QString::fromUtf8(opisy[i].Podpowiedz));
    b->setCheckable(true);
    b->setMinimumWidth(44);
    grupa->addButton(b, i + 1);
    rzad->addWidget(b);
    przyciski[i] = b;
  }
  return rzad;
}

}  // namespace

// ---------------------------------------------------------------- precise drawing

TFormRysPrec::TFormRysPrec(TNarzedzia& narzedzia, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), narzedzia_(narzedzia) {
  setObjectName(QStringLiteral("TFormRysPrec"));
  setWindowTitle(QStringLiteral("Rys. precyzyjne"));
  auto* l = new QVBoxLayout(this);
  l->addLayout(RzadTrybow(this, Tryby, kTrybyRysPrec));
  auto* g = new QGridLayout;
  Etykieta1 = new QLabel(this);
  Etykieta2 = new QLabel(this);
  Pole1 = new QLineEdit(this);
  Pole2 = new QLineEdit(this);
  // Both fields get the same minimum width.
  for (QLineEdit* e : {Pole1, Pole2}) e->setMinimumWidth(150);
  Etykieta1->setBuddy(Pole1);
  Etykieta2->setBuddy(Pole2);
  g->addWidget(Etykieta1, 0, 0);
  g->addWidget(Pole1, 0, 1);
  g->addWidget(Etykieta2, 1, 0);
  g->addWidget(Pole2, 1, 1);
  l->addLayout(g);
  OK = new QPushButton(QStringLiteral("OK"), this);
  // OK is auto-default, so Enter while it has focus presses it.
  OK->setAutoDefault(true);
  l->addWidget(OK, 0, Qt::AlignRight);
  l->setSizeConstraint(QLayout::SetFixedSize);
  for (int i = 0; i < 5; ++i)
    connect(Tryby[i], &QToolButton::clicked, this, [this, i] {
      UstawTryb(i + 1);
      Pole1->setFocus();
    });
  // Enter moves from the first field to the second and then to OK, so a point can be entered from
  // the keyboard alone.
  connect(Pole1, &QLineEdit::returnPressed, this, [this] { Pole2->setFocus(); });
  connect(Pole2, &QLineEdit::returnPressed, this, [this] { OK->setFocus(); });
  connect(OK, &QPushButton::clicked, this, [this] { Wykonaj(); });
  // The form opens in the plain coordinate mode.
  UstawTryb(rpWspolrzedne);
}

void TFormRysPrec::UstawTryb(int tryb) {
  // Numbers outside 1..5 are ignored and the mode is left unchanged.
  if (tryb < 1 || tryb > 5) return;
  tryb_ = tryb;
  Tryby[tryb - 1]->setChecked(true);
  const TOpisTrybu& o = kTrybyRysPrec[tryb - 1];
  Etykieta1->setText(QString::fromUtf8(o.Etykieta1));
  Etykieta2->setText(QString::fromUtf8(o.Etykieta2));
}

void TFormRysPrec::Wykonaj() {
  TNarzedzia& h = narzedzia_;
  // Ignored while handlers are suspended or a navigation runs.
  if (h.HandleryZawieszone || h.Nawigacja != nzBrak) return;
  const auto v1 = CzytajLiczbeWpisana(Pole1->text());
  const auto v2 = CzytajLiczbeWpisana(Pole2->text());
  // Both fields must parse; otherwise a message is shown and no point is inserted.
  if (!v1 || !v2) {
    Komunikat(QStringLiteral("Niepoprawna wartość współrzędnej!"));
    return;
  }
  // ja becomes null if this widget is destroyed during WstawPunkt; then the fields are left
  // untouched.
  QPointer<TFormRysPrec> ja(this);
  // The point is built from the mode, the two values and the tool's last and previous points; when
  // no point results, nothing is inserted, but the focus still returns.
  if (const auto p = PunktPrecyzyjny(tryb_, *v1, *v2, h.OstatniPunkt, h.PoprzedniPunkt)) WstawPunkt(h, *p);
  if (!ja) return;
  // All text is selected, so the next value types over the old one.
  Pole1->setFocus();
  Pole1->selectAll();
}

// ---------------------------------------------------------------- the measuring frame

TFrameZmierz::TFrameZmierz(TNarzedzia& narzedzia, QWidget* parent) : QWidget(parent), narzedzia_(narzedzia) {
  setObjectName(QStringLiteral("TFrameZmierz"));
  setToolTip(QStringLiteral("Zmierz odległość"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addLayout(RzadTrybow(this, Tryby, kTrybyPomiaru));
  auto* g = new QGridLayout;
  Etykieta1 = new QLabel(this);
  Etykieta2 = new QLabel(this);
  // Display-only fields that start at "0"; they are filled by the measurement's Wynik callback.
  Pole1 = new QLineEdit(QStringLiteral("0"), this);
  Pole2 = new QLineEdit(QStringLiteral("0"), this);
  for (QLineEdit* e : {Pole1, Pole2}) {
    e->setReadOnly(true);
    e->setMinimumWidth(150);
  }
  g->addWidget(Etykieta1, 0, 0);
  g->addWidget(Pole1, 0, 1);
  g->addWidget(Etykieta2, 1, 0);
  g->addWidget(Pole2, 1, 1);
  l->addLayout(g);
  ZerujSume = new QPushButton(QStringLiteral("Suma = 0"), this);
  l->addWidget(ZerujSume, 0, Qt::AlignRight);
  for (int i = 0; i < 5; ++i)
    connect(Tryby[i], &QToolButton::clicked, this, [this, i] {
      UstawRodzaj(i + 1);
      Uruchom();
    });
  connect(ZerujSume, &QPushButton::clicked, this, [this] {
    // The sum is reset only on a running measurement; the field shows 0 either way.
    if (pomiar_) pomiar_->Suma = 0;
    Pole2->setText(QStringLiteral("0"));
  });
  // The panel opens with the kind saved in the edit settings.
  UstawRodzaj(narzedzia_.OpcjeEdycji.RodzajPomiaru);
}

void TFrameZmierz::UstawRodzaj(int rodzaj) {
  // An out-of-range kind falls back to distance and is written back, so a bad saved value is
  // replaced.
  if (rodzaj < 1 || rodzaj > 5) rodzaj = pmOdleglosc;
  narzedzia_.OpcjeEdycji.RodzajPomiaru = rodzaj;
  Tryby[rodzaj - 1]->setChecked(true);
  const TOpisTrybu& o = kTrybyPomiaru[rodzaj - 1];
  Etykieta1->setText(QString::fromUtf8(o.Etykieta1));
  Etykieta2->setText(QString::fromUtf8(o.Etykieta2));
  // Zeroing the sum is offered only for distance and length, the kinds whose second field is
  // labelled "Suma:".
  ZerujSume->setEnabled(rodzaj == pmOdleglosc || rodzaj == pmDlugosc);
}

void TFrameZmierz::Uruchom() {
  Pole1->setText(QStringLiteral("0"));
  Pole2->setText(QStringLiteral("0"));
  // Each start makes a new TPomiar; the frame keeps its share so that zeroing the sum reaches the
  // current measurement.
  pomiar_ = std::make_shared<TPomiar>();
  pomiar_->Rodzaj = narzedzia_.OpcjeEdycji.RodzajPomiaru;
  QPointer<TFrameZmierz> ja(this);
  // The callback holds a QPointer instead of this, so results arriving after the frame is
  // destroyed are dropped.
  pomiar_->Wynik = [ja](const QString& a, const QString& b) {
    if (!ja) return;
    ja->Pole1->setText(a);
    ja->Pole2->setText(b);
  };
  StartPomiaru(narzedzia_, pomiar_);
}

}  // namespace planora

/*
 * Builds the tool frames whose controls write straight into the program document's current values
 * (text, number, font, height, justification, point size, label offsets) or into a tool host's
 * TOpcjeEdycji, then call an optional Zmiana callback so the owner can refresh. Nested frames pass
 * their Zmiana upward: TFrameJustyfikacja to TFrameTekst, and TFrameTekst to TFramePunkt. The
 * fence frames share TFrameTrybOgrodzenia's vertical layout and add buttons that call the closures
 * passed in. The options object is captured by reference, so it must outlive the frame.
 * TFormSzukajPunktu reads a point number and hands it to PokazSzukanyPunkt.
 */
#include "app/ramki_edycji.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "edit/narzedzia_edycji.h"
#include "model/cp1250.h"
#include "model/dokument.h"

namespace planora {
namespace {

// A metres edit bound to a world value: a text that is not a number is reset
// to "0" and the value keeps what it had.
QLineEdit* EdycjaMetrow(QWidget* rodzic, std::int64_t& wartosc, std::function<void()>* zmiana) {
  // The edit starts from the current value as NaMetry formats it; wartosc is captured by
  // reference, so the value it refers to must outlive the edit.
  auto* e = new QLineEdit(NaMetry(wartosc), rodzic);
  QObject::connect(e, &QLineEdit::editingFinished, e, [e, &wartosc, zmiana] {
    const auto v = CzytajMetry(e->text());
    // When CzytajMetry yields no value, for example for "abc", the box shows "0", wartosc is left
    // unchanged and no change callback runs.
    if (!v) {
      e->setText(QStringLiteral("0"));
      return;
    }
    wartosc = *v;
    // zmiana points at the owning frame's Zmiana member, so a callback assigned after this edit is
    // built is still the one called; both the pointer and the function may be empty.
    if (zmiana && *zmiana) (*zmiana)();
  });
  return e;
}

QComboBox* ListaTrybow(QWidget* rodzic, int tryb) {
  auto* c = new QComboBox(rodzic);
  c->addItems({QStringLiteral("Wewnątrz"), QStringLiteral("Wew.-przecinanie"), QStringLiteral("Na zewnątrz"),
               QStringLiteral("Na zew.-przecinanie")});
  c->setCurrentIndex(tryb);
  return c;
}

}  // namespace

TFrameRysujWielokaty::TFrameRysujWielokaty(std::function<void()> zamknij, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TFrameRysujWielokaty"));
  auto* l = new QVBoxLayout(this);
  Zamknij = new QPushButton(QStringLiteral("Zamknij wielokat"), this);
  l->addWidget(Zamknij);
  // The closure is copied into the lambda, so the button works after the constructor's argument is
  // gone.
  connect(Zamknij, &QPushButton::clicked, this, [zamknij] { zamknij(); });
}

TFrameJustyfikacja::TFrameJustyfikacja(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TFrameJustyfikacja"));
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  Lista = new QComboBox(this);
  Lista->addItems({QStringLiteral("Dół-Lewy"), QStringLiteral("Dół-Środek"), QStringLiteral("Dół-Prawy"),
                   QStringLiteral("Środek-Lewy"), QStringLiteral("Środek-Środek"), QStringLiteral("Środek-Prawy"),
                   QStringLiteral("Góra-Lewy"), QStringLiteral("Góra-Środek"), QStringLiteral("Góra-Prawy")});
  // Stored codes 1..9 map to items 0..8 in the order bottom row, middle row, top row; a value
  // outside is clamped first, so 0 selects item 0 and 12 selects item 8.
  Lista->setCurrentIndex(std::clamp<int>(Dokument().BiezaceJustowanie, 1, 9) - 1);
  l->addWidget(Lista);
  connect(Lista, &QComboBox::currentIndexChanged, this, [this](int i) {
    // Index -1 appears when the list has no current item; it is ignored so the stored code stays
    // within 1..9.
    if (i < 0) return;
    Dokument().BiezaceJustowanie = static_cast<std::uint8_t>(i + 1);
    if (Zmiana) Zmiana();
  });
}

TFrameTekst::TFrameTekst(bool dlaPunktu, QWidget* parent) : QWidget(parent), dlaPunktu_(dlaPunktu) {
  setObjectName(QStringLiteral("TFrameTekst"));
  TDokument& d = Dokument();
  auto* l = new QGridLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(new QLabel(QStringLiteral("Tutaj wpisz tekst:"), this), 0, 0, 1, 2);
  // The point tool edits BiezacyNumer and the text tool edits BiezacyTekst; Z1250 converts the
  // stored text for display and Do1250 converts it back on each change.
  Tekst = new QLineEdit(Z1250(dlaPunktu ? d.BiezacyNumer : d.BiezacyTekst), this);
  l->addWidget(Tekst, 1, 0, 1, 2);
  l->addWidget(new QLabel(QStringLiteral("Wys [m]"), this), 2, 0);
  // Passing the address of the member Zmiana rather than a copy lets a later assignment of Zmiana
  // take effect for height edits.
  Wysokosc = EdycjaMetrow(this, d.BiezacaWysokoscTekstu, &Zmiana);
  l->addWidget(Wysokosc, 2, 1);
  Czcionka = new QFontComboBox(this);
  Czcionka->setCurrentFont(QFont(Z1250(d.BiezacaCzcionka)));
  l->addWidget(Czcionka, 3, 0, 1, 2);
  Justyfikacja = new TFrameJustyfikacja(this);
  Justyfikacja->Zmiana = [this] {
    if (Zmiana) Zmiana();
  };
  l->addWidget(Justyfikacja, 4, 0, 1, 2);
  // Every keystroke is written to the document, not only a finished edit, so the floating image
  // can follow the text as it is typed.
  connect(Tekst, &QLineEdit::textChanged, this, [this](const QString& t) {
    (dlaPunktu_ ? Dokument().BiezacyNumer : Dokument().BiezacyTekst) = Do1250(t);
    if (Zmiana) Zmiana();
  });
  // The chosen family becomes the document's current font.
  connect(Czcionka, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
    Dokument().BiezacaCzcionka = Do1250(f.family());
    if (Zmiana) Zmiana();
  });
}

TFramePunkt::TFramePunkt(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TFramePunkt"));
  TDokument& d = Dokument();
  auto* l = new QGridLayout(this);
  Tekst = new TFrameTekst(true, this);
  Tekst->Zmiana = [this] {
    if (Zmiana) Zmiana();
  };
  l->addWidget(Tekst, 0, 0, 1, 4);
  l->addWidget(new QLabel(QStringLiteral("R="), this), 1, 0);
  R = EdycjaMetrow(this, d.BiezacaWielkoscPunktu, &Zmiana);
  l->addWidget(R, 1, 1, 1, 3);
  StaleOpisu = new QCheckBox(QStringLiteral("Stałe dx, dy opisu"), this);
  // The box starts checked, so the dx and dy edits start disabled; its state is not stored in the
  // document.
  StaleOpisu->setChecked(true);
  l->addWidget(StaleOpisu, 2, 0, 1, 4);
  l->addWidget(new QLabel(QStringLiteral("dy="), this), 3, 0);
  DY = EdycjaMetrow(this, d.OpisDY, &Zmiana);
  l->addWidget(DY, 3, 1);
  l->addWidget(new QLabel(QStringLiteral("dx="), this), 3, 2);
  DX = EdycjaMetrow(this, d.OpisDX, &Zmiana);
  l->addWidget(DX, 3, 3);
  // The offset edits are enabled only while the fixed-offset box is unchecked; stan runs once for
  // the initial state and then on every toggle.
  auto stan = [this] {
    DY->setEnabled(!StaleOpisu->isChecked());
    DX->setEnabled(!StaleOpisu->isChecked());
  };
  stan();
  connect(StaleOpisu, &QCheckBox::toggled, this, stan);
}

TFrameTrybOgrodzenia::TFrameTrybOgrodzenia(const QString& etykieta, TOpcjeEdycji& opcje, QWidget* parent)
    : QWidget(parent) {
  auto* l = new QVBoxLayout(this);
  l->addWidget(new QLabel(etykieta, this));
  Tryb = ListaTrybow(this, opcje.TrybOgrodzenia);
  l->addWidget(Tryb);
  TylkoAktywna = new QCheckBox(QStringLiteral("Tylko war. aktywna"), this);
  TylkoAktywna->setChecked(opcje.TylkoWarstwaAktywna);
  l->addWidget(TylkoAktywna);
  // opcje is captured by reference, so the options object must outlive this frame.
  connect(Tryb, &QComboBox::currentIndexChanged, this, [this, &opcje](int i) {
    if (i < 0) return;
    opcje.TrybOgrodzenia = static_cast<std::uint16_t>(i);
    if (Zmiana) Zmiana();
  });
  connect(TylkoAktywna, &QCheckBox::toggled, this, [this, &opcje](bool b) {
    opcje.TylkoWarstwaAktywna = b;
    if (Zmiana) Zmiana();
  });
}

TFrameOgrodzenie::TFrameOgrodzenie(TOpcjeEdycji& opcje, std::function<void()> usun, QWidget* parent)
    : TFrameTrybOgrodzenia(QStringLiteral("Typ ogrodzenia:"), opcje, parent) {
  setObjectName(QStringLiteral("TFrameOgrodzenie"));
  Usun = new QPushButton(QStringLiteral("Usuń ogrodzenie"), this);
  // layout() is the QVBoxLayout built by the base constructor, so the button goes below the mode
  // list and the checkbox.
  layout()->addWidget(Usun);
  connect(Usun, &QPushButton::clicked, this, [usun] { usun(); });
}

TFrameOgrodzenieWielokat::TFrameOgrodzenieWielokat(TOpcjeEdycji& opcje, std::function<void()> zamknij,
                                                   std::function<void()> usun, QWidget* parent)
    : TFrameTrybOgrodzenia(QStringLiteral("Typ ogrodzenia:"), opcje, parent) {
  setObjectName(QStringLiteral("TFrameOgrodzenieWielokat"));
  Zamknij = new QPushButton(QStringLiteral("Zamknij"), this);
  Usun = new QPushButton(QStringLiteral("Usuń"), this);
  layout()->addWidget(Zamknij);
  layout()->addWidget(Usun);
  connect(Zamknij, &QPushButton::clicked, this, [zamknij] { zamknij(); });
  connect(Usun, &QPushButton::clicked, this, [usun] { usun(); });
}

TFrameUsunOgrodzenie::TFrameUsunOgrodzenie(TOpcjeEdycji& opcje, QWidget* parent)
    : TFrameTrybOgrodzenia(QStringLiteral("Tryb ogrodzenia"), opcje, parent) {
  setObjectName(QStringLiteral("TFrameUsunOgrodzenie"));
}

TFramePrzesunKopiuj::TFramePrzesunKopiuj(bool kopia, TOpcjeEdycji& o, std::function<void()> restart, QWidget* parent)
    : TFrameTrybOgrodzenia(QStringLiteral("Tryb ogrodzenia"), o, parent) {
  setObjectName(kopia ? QStringLiteral("TFrameKopiuj") : QStringLiteral("TFramePrzesun"));
  UzyjOgrodzenia = new QCheckBox(QStringLiteral("Uzyj ogrodzenia"), this);
  UzyjOgrodzenia->setChecked(o.UzyjOgrodzenia);
  // The fence checkbox can be changed only while the document shows a fence; its checked state
  // still comes from the options.
  UzyjOgrodzenia->setEnabled(Dokument().OgrodzeniePokazane);
  Opcja = new QCheckBox(kopia ? QStringLiteral("Wiele razy") : QStringLiteral("Tylko opisy punktów"), this);
  Opcja->setChecked(kopia ? o.WieleRazy : o.TylkoOpisyPunktow);
  layout()->addWidget(UzyjOgrodzenia);
  layout()->addWidget(Opcja);
  // Setting Zmiana to the restart closure makes the base frame's mode list and "Tylko war.
  // aktywna" box restart the tool too.
  Zmiana = restart;
  connect(UzyjOgrodzenia, &QCheckBox::toggled, this, [restart, &o](bool b) {
    o.UzyjOgrodzenia = b;
    restart();
  });
  connect(Opcja, &QCheckBox::toggled, this, [restart, kopia, &o](bool b) {
    (kopia ? o.WieleRazy : o.TylkoOpisyPunktow) = b;
    restart();
  });
}

TFrameWybierzMarker::TFrameWybierzMarker(TOpcjeEdycji& opcje, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TFrameWybierzMarker"));
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  // Buttons 1..4 are auto-exclusive siblings, so at most one stays checked; if NumerMarkera is
  // outside 1..4, none starts checked.
  for (int i = 0; i < 4; ++i) {
    auto* b = new QToolButton(this);
    b->setText(QString::number(i + 1));
    b->setCheckable(true);
    b->setAutoExclusive(true);
    b->setChecked(opcje.NumerMarkera == i + 1);
    Przyciski[i] = b;
    l->addWidget(b);
    connect(b, &QToolButton::toggled, this, [i, &opcje](bool on) {
      // Only the button being checked writes the number; the untoggle of the previously checked
      // one is ignored.
      if (on) opcje.NumerMarkera = i + 1;
    });
  }
}

TFormSzukajPunktu::TFormSzukajPunktu(TNarzedzia& narzedzia, QWidget* parent)
    : QWidget(parent, Qt::Tool), narzedzia_(narzedzia) {
  setObjectName(QStringLiteral("TFormSzukajPunktu"));
  setWindowTitle(QStringLiteral("Szukaj punktu"));
  auto* l = new QGridLayout(this);
  l->addWidget(new QLabel(QStringLiteral("Podaj numer punktu:"), this), 0, 0, 1, 2);
  Numer = new QLineEdit(this);
  l->addWidget(Numer, 1, 0, 1, 2);
  Markery = new TFrameWybierzMarker(narzedzia.OpcjeEdycji, this);
  l->addWidget(Markery, 2, 0, 1, 2);
  Szukaj = new QPushButton(QStringLiteral("Szukaj"), this);
  Zamknij = new QPushButton(QStringLiteral("Zamknij"), this);
  l->addWidget(Szukaj, 3, 0);
  l->addWidget(Zamknij, 3, 1);
  connect(Szukaj, &QPushButton::clicked, this, [this] { Wykonaj(); });
  // Enter in the number box does the same as the Szukaj button.
  connect(Numer, &QLineEdit::returnPressed, this, [this] { Wykonaj(); });
  connect(Zamknij, &QPushButton::clicked, this, [this] { close(); });
}

void TFormSzukajPunktu::Wykonaj() {
  // Focus and selection return to the number box, so the next number can be typed over the last.
  Numer->setFocus();
  Numer->selectAll();
  PokazSzukanyPunkt(narzedzia_, Do1250(Numer->text()));
}

}  // namespace planora

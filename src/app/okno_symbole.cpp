/*
 * Builds the Symbole tool window over the document reached through the tools object: a two-column
 * grid of library patterns, the active pattern's name and description, and controls for making a
 * pattern around an insertion point. Each button calls a library or edit function on that document
 * and then refills the view with Odswiez, which also runs whenever the window is shown. Library
 * files are chosen through DialogPliku and read or written with WejWyj. A second class builds
 * three check boxes writing straight into dump options.
 */
#include "app/okno_symbole.h"

#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "edit/narzedzia.h"
#include "edit/narzedzia_wymiany.h"
#include "edit/symbole.h"
#include "model/cp1250.h"
#include "model/dokument.h"
#include "model/wejwyj.h"

namespace planora {
namespace {

// The same filter serves the save and the open dialog; the "psm" default extension is passed
// separately with each call.
const QString kFiltrBiblioteki = QStringLiteral("Biblioteka symboli (*.psm);;Wszystkie pliki (*)");

}  // namespace

TFSymbole::TFSymbole(TNarzedzia& narzedzia, QWidget* parent) : QWidget(parent, Qt::Tool), narzedzia_(narzedzia) {
  setObjectName(QStringLiteral("FSymbole"));
  setWindowTitle(QStringLiteral("Symbole"));
  // Both file handlers go through this member, with true for saving and false for opening; an
  // empty result means no file and nothing happens.
  DialogPliku = DialogPlikuKartum(this);
  auto* u = new QVBoxLayout(this);
  auto* pasek = new QToolBar(this);
  Zapisz = new QToolButton(pasek);
  Zapisz->setObjectName(QStringLiteral("Zapisz"));
  Zapisz->setText(QStringLiteral("Zapisz"));
  Czytaj = new QToolButton(pasek);
  Czytaj->setObjectName(QStringLiteral("Czytaj"));
  Czytaj->setText(QStringLiteral("Czytaj"));
  pasek->addWidget(Zapisz);
  pasek->addWidget(Czytaj);
  u->addWidget(pasek);

  auto* srodek = new QHBoxLayout;
  Siatka = new QTableWidget(0, 2, this);
  Siatka->setObjectName(QStringLiteral("Siatka"));
  Siatka->setHorizontalHeaderLabels({QStringLiteral("Nazwa"), QStringLiteral("Opis")});
  // The header keeps its plain font (a bold one would not fit) and is never cut.
  Siatka->horizontalHeader()->setHighlightSections(false);
  // The first column gets at least 41 pixels, or the header's own hint for "Nazwa" when that is
  // wider.
  Siatka->setColumnWidth(0, std::max(41, Siatka->horizontalHeader()->sectionSizeHint(0)));
  Siatka->setColumnWidth(1, 202);
  Siatka->horizontalHeader()->setStretchLastSection(true);
  Siatka->verticalHeader()->hide();
  Siatka->setSelectionBehavior(QAbstractItemView::SelectRows);
  Siatka->setSelectionMode(QAbstractItemView::SingleSelection);
  Siatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
  srodek->addWidget(Siatka, 1);

  auto* prawa = new QVBoxLayout;
  auto* aktywny = new QGroupBox(QStringLiteral("Aktywny symbol"), this);
  auto* a = new QVBoxLayout(aktywny);
  AktywnaNazwa = new QLabel(aktywny);
  AktywnaNazwa->setObjectName(QStringLiteral("AktywnaNazwa"));
  AktywnyOpis = new QLabel(aktywny);
  AktywnyOpis->setObjectName(QStringLiteral("AktywnyOpis"));
  AktywnyOpis->setWordWrap(true);
  Aktywuj = NowyPrzycisk(QStringLiteral("Aktywuj"), QStringLiteral("Aktywuj"), aktywny);
  a->addWidget(AktywnaNazwa);
  a->addWidget(AktywnyOpis);
  a->addWidget(Aktywuj);
  prawa->addWidget(aktywny);

  auto* nowy = new QGroupBox(QStringLiteral("Nowy symbol"), this);
  auto* n = new QGridLayout(nowy);
  n->addWidget(new QLabel(QStringLiteral("Nazwa:"), nowy), 0, 0);
  Nazwa = new QLineEdit(nowy);
  Nazwa->setObjectName(QStringLiteral("Nazwa"));
  n->addWidget(Nazwa, 0, 1);
  n->addWidget(new QLabel(QStringLiteral("Opis:"), nowy), 1, 0);
  Opis = new QLineEdit(nowy);
  Opis->setObjectName(QStringLiteral("Opis"));
  n->addWidget(Opis, 1, 1);
  WskazPunkt = NowyPrzycisk(QStringLiteral("Wskaż punkt"), QStringLiteral("WskazPunkt"), nowy);
  UsunPunkt = NowyPrzycisk(QStringLiteral("Usuń punkt"), QStringLiteral("UsunPunkt"), nowy);
  Tworz = NowyPrzycisk(QStringLiteral("Twórz symbol"), QStringLiteral("Tworz"), nowy);
  Nazwa->setMinimumWidth(160);
  // The two point buttons share the row equally, whatever the labels' width.
  auto* punkt = new QHBoxLayout;
  punkt->addWidget(WskazPunkt);
  punkt->addWidget(UsunPunkt);
  n->addLayout(punkt, 2, 0, 1, 2);
  n->addWidget(Tworz, 3, 0, 1, 2);
  prawa->addWidget(nowy);
  prawa->addStretch();
  srodek->addLayout(prawa);
  u->addLayout(srodek, 1);
  resize(600, 340);

  connect(Zapisz, &QToolButton::clicked, this, [this] {
    const QString plik = DialogPliku(true, kFiltrBiblioteki, QStringLiteral("psm"));
    if (!plik.isEmpty()) WejWyj().ZapiszBiblioteke(narzedzia_.Dok().Biblioteka, plik);
  });
  connect(Czytaj, &QToolButton::clicked, this, [this] {
    const QString plik = DialogPliku(false, kFiltrBiblioteki, QStringLiteral("psm"));
    if (plik.isEmpty()) return;
    // The library is read into the document's list in place; Odswiez then rebuilds the grid from
    // it.
    WejWyj().CzytajBiblioteke(narzedzia_.Dok().Biblioteka, plik);
    Odswiez();
  });
  connect(Aktywuj, &QPushButton::clicked, this, [this] {
    // With no current row (-1) the index becomes 0, so the first pattern is activated; an empty
    // library still passes 0.
    AktywujWzorzec(narzedzia_.Dok(), static_cast<std::size_t>(std::max(0, Siatka->currentRow())));
    Odswiez();
  });
  connect(Tworz, &QPushButton::clicked, this, [this] {
    // Name and description are converted to code page 1250 before storing; the pattern is built at
    // the tools' current insertion point.
    TworzSymbol(narzedzia_.Dok(), narzedzia_.PunktWstawienia, Do1250(Nazwa->text()), Do1250(Opis->text()));
    Odswiez();
  });
  connect(WskazPunkt, &QPushButton::clicked, this, [this] { StartWstawieniaSymbolu(narzedzia_); });
  connect(UsunPunkt, &QPushButton::clicked, this, [this] { UsunPunktWstawienia(narzedzia_); });
  Odswiez();
}

// Refreshing first keeps the grid in step with library changes made while the window was hidden.
void TFSymbole::showEvent(QShowEvent* e) {
  Odswiez();
  QWidget::showEvent(e);
}

void TFSymbole::Odswiez() {
  const TDokument& d = narzedzia_.Dok();
  // Read before setRowCount so the selection can be restored after rebuilding; e.g. row 7 with the
  // library shrunk to 5 patterns selects row 4.
  const int wiersz = Siatka->currentRow();
  Siatka->setRowCount(static_cast<int>(d.Biblioteka.size()));
  for (int i = 0; i < Siatka->rowCount(); ++i) {
    const TSymbolWzorzec& w = d.Biblioteka[static_cast<std::size_t>(i)];
    // The narrow columns cut long texts: the whole text shows as the tooltip.
    for (int k = 0; k < 2; ++k) {
      // Items are made anew on every refresh: column 0 takes the name and column 1 the
      // description, both converted from code page 1250.
      auto* e = new QTableWidgetItem(Z1250(k == 0 ? w.Nazwa : w.Opis));
      e->setToolTip(e->text());
      Siatka->setItem(i, k, e);
    }
  }
  // A previous row of -1 becomes 0; an empty grid selects nothing.
  if (Siatka->rowCount() > 0) Siatka->selectRow(std::clamp(wiersz, 0, Siatka->rowCount() - 1));
  AktywnaNazwa->setText(d.AktywnyWzorzec ? Z1250(d.AktywnyWzorzec->Nazwa) : QStringLiteral("Brak"));
  AktywnyOpis->setText(d.AktywnyWzorzec ? Z1250(d.AktywnyWzorzec->Opis) : QStringLiteral("Brak"));
}

TFrameZrzutSekcjiNaWarstwe::TFrameZrzutSekcjiNaWarstwe(TOpcjeZrzutu& o, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TFrameZrzutSekcjiNaWarstwe"));
  auto* l = new QVBoxLayout(this);
  // Each box starts from a bool inside the options and writes back to it by reference, so the
  // options must outlive the frame.
  auto pole = [this, l](const QString& tekst, const QString& nazwa, bool& wartosc) {
    auto* c = new QCheckBox(tekst, this);
    c->setObjectName(nazwa);
    c->setChecked(wartosc);
    l->addWidget(c);
    connect(c, &QCheckBox::toggled, this, [&wartosc](bool b) { wartosc = b; });
    return c;
  };
  Sekcje = pole(QStringLiteral("Sekcje"), QStringLiteral("Sekcje"), o.Sekcje);
  Krzyze = pole(QStringLiteral("Krzyże"), QStringLiteral("Krzyze"), o.Krzyze);
  Godla = pole(QStringLiteral("Godła"), QStringLiteral("Godla"), o.Godla);
}

}  // namespace planora

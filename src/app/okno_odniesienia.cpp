/*
 * A tool window lists the document's reference files in a three-column grid built from
 * WierszeOdniesien, whose first row is the header. Attaching, detaching and toggling visibility
 * each change the document inside its own TKrok step, mark it changed, refill the grid and then
 * call PoZmianie so the owner can repaint; the refresh button only calls Przerysuj. WybierzPlik,
 * PoZmianie and Przerysuj are callbacks set from outside, and an unset one is skipped, an unset
 * WybierzPlik counting as a cancel.
 */
#include "app/okno_odniesienia.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/dokument.h"
#include "model/dziennik.h"
#include "model/odniesienia.h"
#include "model/plik.h"

namespace planora {

TFPlikiOdniesienia::TFPlikiOdniesienia(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FPlikiOdniesienia"));
  setWindowTitle(QStringLiteral("Pliki odniesienia"));
  // The default picker opens a file dialog filtered to .plr files; Dolacz treats an empty result
  // as a cancel.
  WybierzPlik = [this] {
    return NazwaZDialogu(QFileDialog::getOpenFileName(this, QStringLiteral("Dołącz"), QString(),
                                                      QStringLiteral("Plik .plr (*.plr);;Wszystkie pliki (*)")));
  };

  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(4, 4, 4, 4);
  auto* przyciski = new QHBoxLayout;
  // Auto-default is off, so Enter in the window does not press one of these buttons.
  auto przycisk = [&](const char* nazwa, const char* podpis) {
    auto* b = new QPushButton(QString::fromUtf8(podpis), this);
    b->setObjectName(QLatin1String(nazwa));
    b->setAutoDefault(false);
    przyciski->addWidget(b);
    return b;
  };
  PrzyciskDolacz = przycisk("Dolacz", "Dołącz");
  PrzyciskOdlacz = przycisk("Odlacz", "Odłącz");
  PrzyciskWidocznosc = przycisk("WidWszyst", "Wid. wszyst.");
  PrzyciskOdswiez = przycisk("Odswiez", "Odśwież");
  przyciski->addStretch(1);
  l->addLayout(przyciski);

  Lista = new QTableWidget(this);
  Lista->setObjectName(QStringLiteral("Lista"));
  Lista->setColumnCount(3);
  Lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Lista->setSelectionBehavior(QAbstractItemView::SelectRows);
  Lista->setSelectionMode(QAbstractItemView::SingleSelection);
  Lista->verticalHeader()->hide();
  Lista->horizontalHeader()->setStretchLastSection(false);
  Lista->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  l->addWidget(Lista, 1);

  connect(PrzyciskDolacz, &QPushButton::clicked, this, [this] { Dolacz(); });
  connect(PrzyciskOdlacz, &QPushButton::clicked, this, [this] { Odlacz(); });
  connect(PrzyciskWidocznosc, &QPushButton::clicked, this, [this] { WidocznoscWszystkich(); });
  connect(PrzyciskOdswiez, &QPushButton::clicked, this, [this] {
    if (Przerysuj) Przerysuj();
  });
  // Filled now and again at every show, since the document can change while the window is hidden.
  OdswiezListe();
  resize(460, 220);
}

void TFPlikiOdniesienia::showEvent(QShowEvent* e) {
  OdswiezListe();
  QWidget::showEvent(e);
}

void TFPlikiOdniesienia::OdswiezListe() {
  const QList<QStringList> w = WierszeOdniesien(Dokument());
  // The current row is read before the rows are replaced, so it can be chosen again afterwards.
  const int wiersz = Lista->currentRow();
  // w.front() is the header row, so WierszeOdniesien must return at least that row.
  Lista->setHorizontalHeaderLabels(w.front());
  // The header is not a grid row: a result of three rows gives two grid rows.
  Lista->setRowCount(static_cast<int>(w.size()) - 1);
  for (int r = 1; r < w.size(); ++r)
    for (int k = 0; k < 3; ++k) {
      auto* item = new QTableWidgetItem(w[r][k]);
      // The path column stays left-aligned; the two flag columns are centred.
      if (k > 0) item->setTextAlignment(Qt::AlignCenter);
      Lista->setItem(r - 1, k, item);
    }
  // The flag columns as narrow as their captions and marks allow.
  const QFontMetrics fm(Lista->font());
  for (int k = 1; k < 3; ++k)
    Lista->setColumnWidth(k, std::max(fm.horizontalAdvance(w.front()[k]), fm.horizontalAdvance(QStringLiteral("----"))) + 18);
  // As in a grid, a file's row is always current: the one chosen before, else the first.
  if (Dokument().PlikiOdniesienia.empty())
    Lista->setCurrentCell(-1, -1);
  else
    Lista->setCurrentCell(std::clamp(wiersz, 0, Lista->rowCount() - 1), 0);
}

void TFPlikiOdniesienia::Dolacz() {
  const QString plik = WybierzPlik ? WybierzPlik() : QString();
  // A cancelled choice changes nothing and opens no step.
  if (plik.isEmpty()) return;
  {
    TKrok krok(Dokument(), QStringLiteral("Dołącz plik odniesienia"));
    DolaczPlik(Dokument(), plik);
    Dokument().Zmieniony = true;
  }
  OdswiezListe();
  if (PoZmianie) PoZmianie();
}

void TFPlikiOdniesienia::Odlacz() {
  TDokument& d = Dokument();
  if (d.PlikiOdniesienia.empty()) return;
  // With no row chosen (-1), the first file is detached.
  const int wiersz = std::max(0, Lista->currentRow());
  {
    TKrok krok(d, QStringLiteral("Odłącz plik odniesienia"));
    OdlaczPlik(d, static_cast<std::size_t>(wiersz));
    d.Zmieniony = true;
  }
  OdswiezListe();
  if (PoZmianie) PoZmianie();
}

void TFPlikiOdniesienia::WidocznoscWszystkich() {
  TDokument& d = Dokument();
  // With no files, nothing is toggled and the document is not marked changed.
  if (d.PlikiOdniesienia.empty()) return;
  {
    TKrok krok(d, QStringLiteral("Widoczność plików odniesienia"));
    PrzelaczWidocznoscOdniesien(d);
    d.Zmieniony = true;
  }
  OdswiezListe();
  if (PoZmianie) PoZmianie();
}

}  // namespace planora

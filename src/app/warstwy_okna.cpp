/*
 * Shows and edits the document's layers through a table grid, a tool window that wraps the grid
 * with action buttons, a properties dialog, a new-layer dialog and a pop-up list. Grid row r
 * always stands for order entry TWarKolejnosc[r + 1], and each cell also stores its layer index
 * under kRolaWarstwy for the sample-line delegate. Mouse actions on the grid change the shared
 * Dokument() directly and then emit Zmiana; the owners answer by refreshing themselves and the
 * layer combo boxes. Removing and adding a layer happen inside a TKrok scope that closes before
 * the refresh. The properties dialog keeps a layer's Id rather than its index.
 */
#include "app/warstwy_okna.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/ikony.h"
#include "app/warstwy_combo.h"
#include "model/cp1250.h"
#include "model/dokument.h"
#include "model/komunikaty.h"
#include "model/warstwy.h"
#include "model/dziennik.h"
#include "view/kolor.h"

namespace planora {
namespace {

constexpr int kWysokoscWiersza = 22;
// Item data role for the layer index; it is one above UserRole.
constexpr int kRolaWarstwy = Qt::UserRole + 1;

// Stored types 2 to 5 give dashed styles; type 1 and any other value give a solid line.
Qt::PenStyle Styl(std::uint32_t typ) {
  switch (typ) {
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

// Column 5: a sample line in the layer's colour and line type.
class TProbkaWarstwy : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& opcja, const QModelIndex& indeks) const override {
    // The base paint draws the background and the selection first, and the sample line goes on top
    // of them.
    QStyledItemDelegate::paint(p, opcja, indeks);
    const int w = indeks.data(kRolaWarstwy).toInt();
    const TDokument& d = Dokument();
    // A layer index that is no longer in TWar leaves the cell with only its background.
    if (w < 0 || w >= static_cast<int>(d.TWar.size())) return;
    const QRect r = opcja.rect;
    p->save();
    p->setPen(QPen(KolorQColor(d.TWar[w].Kolor), 1, Styl(d.TWar[w].TypLinii), Qt::FlatCap));
    // The line runs through the vertical middle of the cell, 2 pixels in from each side.
    const int y = r.top() + r.height() / 2;
    p->drawLine(r.left() + 2, y, r.right() - 2, y);
    p->restore();
  }
};

}  // namespace

// ---------------------------------------------------------------- grid

TFrameWarstwy::TFrameWarstwy(QWidget* parent) : QTableWidget(parent) {
  setObjectName(QStringLiteral("FrameWarstwy"));
  setColumnCount(6);
  setHorizontalHeaderLabels({QStringLiteral(" W"), QStringLiteral("  Z"), QStringLiteral("  G"),
                             QStringLiteral("Nazwa"), QStringLiteral("Opis"), QString()});
  // Only column 4 (Opis) stretches with the window; the other columns keep these widths until the
  // user drags them.
  const int szer[] = {28, 28, 28, 130, 230, 90};
  for (int i = 0; i < 6; ++i) setColumnWidth(i, szer[i]);
  horizontalHeader()->setStretchLastSection(false);
  for (int i = 0; i < 6; ++i)
    horizontalHeader()->setSectionResizeMode(i, i == 4 ? QHeaderView::Stretch : QHeaderView::Interactive);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(kWysokoscWiersza);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Cells are never edited in place; names and descriptions change only through the properties
  // dialog.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setIconSize(QSize(16, 16));
  setShowGrid(false);
  setAlternatingRowColors(true);
  // The delegate belongs to the grid, as its parent.
  setItemDelegateForColumn(5, new TProbkaWarstwy(this));
  setMinimumSize(420, 200);
  Odswiez();
}

int TFrameWarstwy::WarstwaWiersza(int wiersz) const {
  const auto& k = Dokument().TWarKolejnosc;
  // Row 0 maps to k[1]. A negative row, or one at or past k.size() - 1, gives -1.
  return wiersz >= 0 && wiersz + 1 < static_cast<int>(k.size()) ? k[wiersz + 1] : -1;
}

void TFrameWarstwy::Odswiez() {
  const TDokument& d = Dokument();
  // The current row is saved before setRowCount rebuilds the cells and is restored at the end if
  // it is still in range.
  const int biezacy = currentRow();
  // Entry 0 of the order is never shown, so an order of 5 entries gives 4 rows; an empty order
  // gives -1, which is clamped to 0 rows.
  const int n = static_cast<int>(d.TWarKolejnosc.size()) - 1;
  setRowCount(std::max(0, n));
  for (int r = 0; r < n; ++r) {
    const int w = d.TWarKolejnosc[r + 1];
    const TWarstwa& war = d.TWar[w];
    QFont f = font();
    // The active layer's row is drawn in bold.
    f.setBold(w == d.AktywnaWarstwa);
    // Each column gets a new item that carries the row's font and the layer index.
    auto komorka = [&](int k) {
      auto* it = new QTableWidgetItem;
      it->setFont(f);
      it->setData(kRolaWarstwy, w);
      setItem(r, k, it);
      return it;
    };
    komorka(0)->setIcon(QIcon(IkonaWarstwy(war.Widoczna ? iwWidoczna : iwUkryta)));
    komorka(1)->setIcon(QIcon(IkonaWarstwy(war.Zablokowana ? iwZablokowana : iwOdblokowana)));
    QTableWidgetItem* g = komorka(2);
    if (war.WarstwaKartum) g->setIcon(QIcon(IkonaWarstwy(iwKartum)));
    komorka(3)->setText(Z1250(war.Nazwa));
    komorka(4)->setText(Z1250(war.Opis));
    // Column 5 gets an empty item only so that the delegate can read the layer index from it.
    komorka(5);
  }
  if (biezacy >= 0 && biezacy < n) setCurrentCell(biezacy, 0);
  viewport()->update();
}

int TFrameWarstwy::WierszPod(int y) const {
  int r = rowAt(y);
  // rowAt gives -1 below the rows. On an empty grid this also yields -1, which the callers treat
  // as no row.
  if (r < 0) r = rowCount() - 1;  // below the last row: the last row
  return r;
}

void TFrameWarstwy::PrzeniesWKolejnosci(int zWiersza, int doWiersza) {
  // Grid rows are one below order positions, just as in WarstwaWiersza.
  planora::PrzeniesWKolejnosci(Dokument(), zWiersza + 1, doWiersza + 1);
}

void TFrameWarstwy::mousePressEvent(QMouseEvent* e) {
  const int r = WierszPod(e->position().toPoint().y());
  if (e->button() == Qt::LeftButton) {
    // A left press remembers its row for a drag that mouseReleaseEvent finishes, and the base
    // handler still selects the row.
    ciagniety_ = r;
    QTableWidget::mousePressEvent(e);
    return;
  }
  // Right and middle clicks act on the clicked cell: column 0 toggles visibility, column 1 toggles
  // the lock, columns 3 and 4 open the properties. Columns 2 and 5 change nothing but still
  // refresh and emit.
  if (e->button() != Qt::RightButton && e->button() != Qt::MiddleButton) return;
  const int w = WarstwaWiersza(r);
  if (w < 0) return;
  switch (columnAt(e->position().toPoint().x())) {
    case 0:
      PrzelaczWidocznosc(Dokument(), w);
      break;
    case 1:
      PrzelaczBlokade(Dokument(), w);
      break;
    case 3:
    case 4:
      // One properties dialog is made per grid and then reused. Its parent is the grid's window,
      // and QPointer becomes null if that dialog is destroyed, so a new one is made then.
      if (!wlasciwosci_) wlasciwosci_ = new TFormWlasciwosciWarstwy(window());
      wlasciwosci_->Ustaw(w, this);
      wlasciwosci_->show();
      wlasciwosci_->raise();
      break;
    default: break;
  }
  Odswiez();
  Q_EMIT Zmiana();
}

void TFrameWarstwy::mouseReleaseEvent(QMouseEvent* e) {
  QTableWidget::mouseReleaseEvent(e);
  if (e->button() != Qt::LeftButton) return;
  const int cel = WierszPod(e->position().toPoint().y());
  const int z = ciagniety_;
  ciagniety_ = -1;
  // Only a press on a row followed by a release on a different row moves anything; a click on one
  // row only selects it. A release below the last row moves the entry to the end.
  if (z >= 0 && cel >= 0 && cel != z) {
    PrzeniesWKolejnosci(z, cel);
    Odswiez();
    // After the rebuild the selection follows the moved entry to its new row.
    setCurrentCell(cel, 0);
    Q_EMIT Zmiana();
  }
}

void TFrameWarstwy::mouseDoubleClickEvent(QMouseEvent* e) {
  // A double click below the last row activates the last layer.
  const int w = WarstwaWiersza(WierszPod(e->position().toPoint().y()));
  if (w < 0) return;
  Dokument().AktywnaWarstwa = w;
  Odswiez();
  Q_EMIT Zmiana();
}

// ---------------------------------------------------------------- layers window

TFormWarstwy::TFormWarstwy(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  // The window is a tool window that stays above the main window.
  setObjectName(QStringLiteral("FormWarstwy"));
  setWindowTitle(QStringLiteral("Warstwy"));
  siatka_ = new TFrameWarstwy(this);
  auto* uklad = new QHBoxLayout(this);
  uklad->addWidget(siatka_, 1);
  auto* przyciski = new QVBoxLayout;
  uklad->addLayout(przyciski);
  // Makes a named button, connects it to f and stacks it in the right-hand column. The object
  // names let code find the buttons by name.
  auto przycisk = [&](const char* nazwa, const QString& tekst, auto f) {
    auto* b = new QPushButton(tekst, this);
    b->setObjectName(QString::fromLatin1(nazwa));
    connect(b, &QPushButton::clicked, this, f);
    przyciski->addWidget(b);
    return b;
  };
  przycisk("Nowa", QStringLiteral("Nowa"), [this] { Nowa(); });
  przycisk("Usun", QStringLiteral("Usuń"), [this] { Usun(); });
  przycisk("Wlasciwosci", QStringLiteral("Właściwości"), [this] { Wlasciwosci(); });
  przyciski->addSpacing(8);
  przycisk("Aktywuj", QStringLiteral("Aktywuj"), [this] { Aktywuj(); });
  przycisk("Widocznosc", QStringLiteral("Widoczność"), [this] { Widocznosc(); });
  przycisk("Blokada", QStringLiteral("Blokada"), [this] { Blokada(); });
  przycisk("WidocznyG", QStringLiteral("Widoczny G."), [this] { WidocznyG(); });
  auto* plusMinus = new QHBoxLayout;
  auto* plus = new QPushButton(QIcon(IkonaWarstwy(iwPlus)), QString(), this);
  plus->setObjectName(QStringLiteral("Plus"));
  plus->setToolTip(QStringLiteral("Pokaż wszystkie warstwy"));
  auto* minus = new QPushButton(QIcon(IkonaWarstwy(iwMinus)), QString(), this);
  minus->setObjectName(QStringLiteral("Minus"));
  minus->setToolTip(QStringLiteral("Ukryj wszystkie warstwy"));
  connect(plus, &QPushButton::clicked, this, [this] { Wszystkie(true); });
  connect(minus, &QPushButton::clicked, this, [this] { Wszystkie(false); });
  plusMinus->addWidget(plus);
  plusMinus->addWidget(minus);
  przyciski->addLayout(plusMinus);
  przyciski->addStretch(1);
  przycisk("Zastosuj", QStringLiteral("Zastosuj"), [this] {
    // Przerysuj is optional; without it Zastosuj does nothing.
    if (Przerysuj) Przerysuj();
  });
  przycisk("Wyjscie", QStringLiteral("Wyjście"), [this] {
    // Wyjście hides the window first and then repaints the map.
    hide();
    if (Przerysuj) Przerysuj();
  });
  // Every change made in the grid also refills the layer combo boxes.
  connect(siatka_, &TFrameWarstwy::Zmiana, this, [this] { Odswiez(true); });
  Pytanie = [this](const QString& pytanie) {
    QMessageBox m(QMessageBox::Warning, QStringLiteral("Warstwy"), pytanie, QMessageBox::Yes | QMessageBox::No, this);
    m.button(QMessageBox::Yes)->setText(QStringLiteral("Tak"));
    m.button(QMessageBox::No)->setText(QStringLiteral("Nie"));
    m.setDefaultButton(QMessageBox::No);
    // The answer counts as yes unless No was chosen; No is also the default button.
    return m.exec() != QMessageBox::No;
  };
  resize(720, 440);
}

// Gives -1 when no row is selected.
int TFormWarstwy::Wybrana() const { return siatka_->WarstwaWiersza(siatka_->currentRow()); }

void TFormWarstwy::Odswiez(bool wypelnijCombo) {
  siatka_->Odswiez();
  const TDokument& d = Dokument();
  // The warning comes only when the active layer has changed since the last refresh, so repeated
  // refreshes do not repeat it. Because ostatniaAktywna_ starts at -1, the first refresh also
  // warns if the active layer is hidden.
  if (d.AktywnaWarstwa != ostatniaAktywna_ && !d.WarstwaWidoczna(d.AktywnaWarstwa))
    Komunikat(QStringLiteral("Warstwa aktywna niewidoczna!!!"));
  ostatniaAktywna_ = d.AktywnaWarstwa;
  if (wypelnijCombo) OdswiezComboWarstw();
}

void TFormWarstwy::Nowa() {
  TFormNowaWarstwa okno(this);
  okno.exec();
  Odswiez(true);
}

void TFormWarstwy::Usun() {
  const int w = Wybrana();
  // This refuses both "no selection" (-1) and layer 0.
  if (w < 1) return;
  TDokument& d = Dokument();
  if (d.TWar[w].WarstwaKartum) {
    Komunikat(QStringLiteral("Warstwa kartumu nie może zostać usunięta"));
    return;
  }
  // The default layer is found by its name, compared in CP1250 encoding.
  if (d.TWar[w].Nazwa == Do1250(QStringLiteral("Domyślna"))) {
    Komunikat(QStringLiteral("Warstwa domyślna nie może zostać usunięta!"));
    return;
  }
  // Nothing is removed unless Pytanie returns true, so tests can answer without a dialog.
  if (!Pytanie(QStringLiteral("Usunąć warstwę razem z zawartością?\nDane zostaną bezpowrotnie stracone!"))) return;
  {
    TKrok krok(d, QStringLiteral("Usuń warstwę"));
    d.UsunWarstwe(w);
  }
  Odswiez(true);
}

void TFormWarstwy::Wlasciwosci() {
  const int w = Wybrana();
  if (w < 1) return;
  // findChild searches recursively, so a dialog that the grid opened with this window as parent is
  // reused as well.
  auto* okno = findChild<TFormWlasciwosciWarstwy*>();
  if (!okno) okno = new TFormWlasciwosciWarstwy(this);
  okno->Ustaw(w, siatka_);
  okno->show();
  okno->raise();
}

void TFormWarstwy::Aktywuj() {
  const int w = Wybrana();
  if (w < 1) return;
  Dokument().AktywnaWarstwa = w;
  Odswiez(true);
}

void TFormWarstwy::Widocznosc() {
  const int w = Wybrana();
  if (w < 1) return;
  PrzelaczWidocznosc(Dokument(), w);
  Odswiez(true);
}

void TFormWarstwy::Blokada() {
  const int w = Wybrana();
  if (w < 1) return;
  PrzelaczBlokade(Dokument(), w);
  Odswiez(true);
}

void TFormWarstwy::WidocznyG() {
  // This acts on the whole document and does not need a selected row.
  PrzelaczWidocznoscKartum(Dokument());
  Odswiez(true);
}

void TFormWarstwy::Wszystkie(bool widoczne) {
  UstawWidocznoscWszystkich(Dokument(), widoczne);
  Odswiez(true);
}

// ---------------------------------------------------------------- properties

TFormWlasciwosciWarstwy::TFormWlasciwosciWarstwy(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormWlasciwosciWarstwy"));
  auto* zakladki = new QTabWidget(this);
  auto* ogolne = new QWidget;
  auto* f = new QFormLayout(ogolne);
  Nazwa = new QLineEdit;
  Nazwa->setObjectName(QStringLiteral("Nazwa"));
  Opis = new QLineEdit;
  Opis->setObjectName(QStringLiteral("Opis"));
  f->addRow(QStringLiteral("Nazwa:"), Nazwa);
  f->addRow(QStringLiteral("Opis:"), Opis);
  Widoczna = new QCheckBox(QStringLiteral("Widoczna"));
  Zablokowana = new QCheckBox(QStringLiteral("Zblokowana"));
  f->addRow(Widoczna);
  f->addRow(Zablokowana);
  Kartum = new QLabel;
  Kartum->setObjectName(QStringLiteral("Kartum"));
  Status = new QLabel;
  Status->setObjectName(QStringLiteral("Status"));
  f->addRow(Kartum);
  f->addRow(Status);
  TypLinii = new QComboBox;
  TypLinii->setObjectName(QStringLiteral("TypLinii"));
  TypLinii->setIconSize(QSize(90, 12));
  // Items 0 to 4 hold line types 1 to 5, so the index is always the type minus one.
  for (int t = 1; t <= 5; ++t) TypLinii->addItem(QIcon(ProbkaLinii(t, 0, 90, 12)), QString());
  f->addRow(QStringLiteral("Typ linii domyślnej"), TypLinii);
  Kolor = new QPushButton;
  Kolor->setObjectName(QStringLiteral("Kolor"));
  f->addRow(QStringLiteral("Kolor domyślny"), Kolor);
  connect(Kolor, &QPushButton::clicked, this, [this] {
    const QColor c = QColorDialog::getColor(KolorQColor(kolor_), this, QStringLiteral("Kolor domyślny"));
    // A cancelled colour dialog gives an invalid colour, and kolor_ stays as it was.
    if (!c.isValid()) return;
    // kolor_ keeps the document's colour form; it is converted to QColor only for display.
    kolor_ = KolorWindows(c);
    PokazKolor();
  });
  zakladki->addTab(ogolne, QStringLiteral("Ogólne"));
  auto* wyk = new QWidget;
  auto* v = new QVBoxLayout(wyk);
  // Nine labels, one for each element kind counted in Ustaw.
  for (auto& l : Wykorzystanie) {
    l = new QLabel;
    v->addWidget(l);
  }
  v->addStretch(1);
  zakladki->addTab(wyk, QStringLiteral("Wykorzystanie"));
  auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  przyciski->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  przyciski->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
  connect(przyciski, &QDialogButtonBox::accepted, this, [this] { Zatwierdz(); });
  // Cancel only hides the dialog and keeps the object, so it can be reused for the next layer.
  connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::hide);
  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(zakladki);
  uklad->addWidget(przyciski);
  resize(380, 340);
}

void TFormWlasciwosciWarstwy::PokazKolor() {
  QPixmap pm(32, 14);
  // The button's swatch always shows kolor_, which is not yet saved.
  pm.fill(KolorQColor(kolor_));
  Kolor->setIcon(QIcon(pm));
  Kolor->setIconSize(pm.size());
}

void TFormWlasciwosciWarstwy::Ustaw(int warstwa, TFrameWarstwy* siatka) {
  const TDokument& d = Dokument();
  // For an index outside TWar the dialog keeps its previous contents and layer.
  if (warstwa < 0 || warstwa >= static_cast<int>(d.TWar.size())) return;
  // The Id, not the index, is what Zatwierdz uses to find the layer again.
  idWarstwy_ = d.TWar[warstwa].Id;
  siatka_ = siatka;
  const TWarstwa& w = d.TWar[warstwa];
  setWindowTitle(QStringLiteral("Właściwości warstwy: ") + Z1250(w.Nazwa));
  Nazwa->setText(Z1250(w.Nazwa));
  Opis->setText(Z1250(w.Opis));
  Widoczna->setChecked(w.Widoczna);
  Zablokowana->setChecked(w.Zablokowana);
  Kartum->setText(w.WarstwaKartum ? QStringLiteral("Warstwa Kartum: TAK") : QStringLiteral("Warstwa Kartum: Nie"));
  Status->setText(warstwa == d.AktywnaWarstwa ? QStringLiteral("Status: AKTYWNA") : QStringLiteral("Status: Nieaktywna"));
  // Types outside 1 to 5 are clamped: a stored 0 shows as type 1, and a 9 shows as type 5.
  TypLinii->setCurrentIndex(std::clamp(static_cast<int>(w.TypLinii) - 1, 0, 4));
  kolor_ = w.Kolor;
  PokazKolor();
  static const char* etykiety[] = {"Linie: ", "Polilinie: ", "Wielkąty: ", "Prostokąty: ", "Punkty: ",
                                   "Teksty: ", "Okręgi: ",   "Łuki: ",     "Symbole: "};
  // The counts are recomputed each time the dialog is filled and are indexed [layer][kind].
  const auto liczniki = d.PoliczElementy();
  for (int i = 0; i < 9; ++i) {
    // A layer that has no entry in the counts shows zeros.
    const int n = warstwa < static_cast<int>(liczniki.size()) ? liczniki[warstwa][i] : 0;
    Wykorzystanie[i]->setText(QString::fromUtf8(etykiety[i]) + QString::number(n));
  }
}

void TFormWlasciwosciWarstwy::Zatwierdz() {
  TDokument& d = Dokument();
  // The window follows its layer: indexes shift when another layer goes.
  const int warstwa = WarstwaOId(d, idWarstwy_);
  // If the layer was removed while the dialog was open, nothing is saved and the dialog closes.
  if (warstwa < 0) {
    Komunikat(QStringLiteral("Warstwa już nie istnieje!"));
    hide();
    return;
  }
  const TWarstwa& w = d.TWar[warstwa];
  const QString nazwa = Nazwa->text();
  // An empty name leaves the dialog open so it can be corrected.
  if (nazwa.isEmpty()) {
    Komunikat(QStringLiteral("Nazwa warstwy nie może by pusta!"));
    return;
  }
  // A Kartum layer may change every attribute except its name; the names are compared in CP1250
  // encoding.
  if (w.WarstwaKartum && Do1250(nazwa) != w.Nazwa) {
    Komunikat(QStringLiteral("Nie można zmieni dla warstwy Kartum"));
    return;
  }
  TAtrybutyWarstwy a;
  a.Nazwa = Do1250(nazwa);
  a.Opis = Do1250(Opis->text());
  a.Widoczna = Widoczna->isChecked();
  a.Zablokowana = Zablokowana->isChecked();
  // Turns the combo index back into line types 1 to 5.
  a.TypLinii = static_cast<std::uint32_t>(TypLinii->currentIndex() + 1);
  a.Kolor = kolor_;
  UstawAtrybutyWarstwy(d, warstwa, a);
  // Refreshes the grid that was passed to Ustaw, if one was.
  if (siatka_) siatka_->Odswiez();
  OdswiezComboWarstw();
  hide();
}

// ---------------------------------------------------------------- new layer

TFormNowaWarstwa::TFormNowaWarstwa(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormNowaWarstwa"));
  setWindowTitle(QStringLiteral("Nowa Warstwa"));
  auto* f = new QFormLayout;
  Nazwa = new QLineEdit;
  Nazwa->setObjectName(QStringLiteral("Nazwa"));
  Opis = new QLineEdit;
  Opis->setObjectName(QStringLiteral("Opis"));
  f->addRow(QStringLiteral("Nazwa nowej warstwy:"), Nazwa);
  f->addRow(QStringLiteral("Opis:"), Opis);
  auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  przyciski->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  przyciski->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
  connect(przyciski, &QDialogButtonBox::accepted, this, [this] { Zatwierdz(); });
  connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* uklad = new QVBoxLayout(this);
  uklad->addLayout(f);
  uklad->addWidget(przyciski);
  setMinimumWidth(360);
}

// Both fields are cleared and the name gets focus each time the dialog is shown.
void TFormNowaWarstwa::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Nazwa->clear();
  Opis->clear();
  Nazwa->setFocus();
}

void TFormNowaWarstwa::Zatwierdz() {
  TDokument& d = Dokument();
  const std::string nazwa = Do1250(Nazwa->text());
  // Names are compared exactly as encoded bytes: an existing "Drogi" rejects "Drogi" but not
  // "drogi". This check runs before the empty-name check.
  for (const TWarstwa& w : d.TWar)
    if (w.Nazwa == nazwa) {
      Komunikat(QStringLiteral("Warstwa o takiej nazwie już istnieje!"));
      return;
    }
  if (nazwa.empty()) {
    Komunikat(QStringLiteral("Uzupełnij nazwę warstwy!"));
    return;
  }
  {
    // The TKrok scope ends before accept() closes the dialog.
    TKrok krok(d, QStringLiteral("Nowa warstwa"));
    d.DodajWarstwe(nazwa, Do1250(Opis->text()));
  }
  accept();
}

// ---------------------------------------------------------------- pop-up list

TFormWarstwyPomoc::TFormWarstwyPomoc(QWidget* parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint) {
  // A Qt::Popup window, so it closes when the user clicks outside it.
  setObjectName(QStringLiteral("FormWarstwyPomoc"));
  siatka_ = new TFrameWarstwy(this);
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(1, 1, 1, 1);
  uklad->addWidget(siatka_);
  // The grid redraws itself in its own handlers, so here only the combo boxes need refilling.
  connect(siatka_, &TFrameWarstwy::Zmiana, this, [] { OdswiezComboWarstw(); });
  resize(560, 300);
}

}  // namespace planora

/*
 * Implements the raster-list windows. TFrameRastry mirrors the document's raster list in a grid,
 * one row per raster in list order, marking the active and visible ones and showing a colour
 * swatch for 1-bit rasters; dragging a row reorders the list and a double-click makes a raster
 * active, both emitting Zmiana. TFormRastry wraps the grid with a toolbar and menu whose commands
 * act on the selected row's raster and then refresh and repaint. TFormWlasciwosciRastra copies
 * colour and transparency back to its raster on OK, and TFormWczytajRaster adds a raster placed
 * with the mouse or from a TIFF or .dan file. TFPlanora creates both windows on first use and
 * refreshes the list through OdswiezRastry.
 */
#include "app/okno_rastry.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/ikony.h"
#include "app/planora.h"
#include "app/rys.h"
#include "edit/narzedzie_rastra.h"
#include "model/dokument.h"
#include "model/kartumini.h"
#include "raster/kopia.h"
#include "raster/rysuj.h"
#include "raster/wczytaj.h"
#include "view/kolor.h"

namespace planora {
namespace {

// A w×h swatch filled with the colour, with a grey one-pixel border drawn at w-1, h-1 so that it
// stays inside the pixmap.
QPixmap Probka(std::uint32_t kolor, int w, int h) {
  QPixmap pm(w, h);
  pm.fill(KolorQColor(kolor));
  QPainter p(&pm);
  p.setPen(QColor(0x60, 0x60, 0x60));
  p.drawRect(0, 0, w - 1, h - 1);
  return pm;
}

// Negative: a square half black, half white, with the halves swapped.
QIcon IkonaInwersji() {
  // 44 pixels at a ratio of 2 give a 22-unit icon; the 17-unit square at 2.5 leaves a margin, and
  // the half-pixel offset puts the pen on whole pixels.
  QPixmap pm(44, 44);
  pm.setDevicePixelRatio(2);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.2));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(2.5, 2.5, 17, 17));
  p.setBrush(QColor(0x20, 0x20, 0x20));
  p.drawPolygon(QPolygonF({QPointF(2.5, 2.5), QPointF(19.5, 2.5), QPointF(2.5, 19.5)}));
  return QIcon(pm);
}

// Caption and patterns alternate, separated by "|".
const QString kFiltrObrazow =
    QStringLiteral("Obrazy|*.tif *.tiff *.bmp *.jpg *.jpeg *.png *.gif *.tga|Pliki TIFF|*.tif *.tiff|Wszystkie pliki|*.*");
const QString kFiltrTiff = QStringLiteral("Plik TIFF|*.tif|Wszystkie pliki|*.*");

// Column indexes of the grid; kKolor holds the swatch of 1-bit rasters.
enum TKolumna { kAkt = 0, kSciezka, kWid, kKolor };

// "OK" (runs zatwierdz, then closes accepted) and "Anuluj".
template <class F>
QDialogButtonBox* OkAnuluj(QDialog* d, F zatwierdz) {
  auto* p = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
  p->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  p->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
  QObject::connect(p, &QDialogButtonBox::accepted, d, [d, zatwierdz] {
    zatwierdz();
    d->accept();
  });
  QObject::connect(p, &QDialogButtonBox::rejected, d, &QDialog::reject);
  return p;
}

}  // namespace

// ---------------------------------------------------------------- colour button

TKolorBitBtn::TKolorBitBtn(QWidget* parent) : QPushButton(parent) {
  // The default picker returns -1 on cancel, otherwise the colour as KolorWindows gives it; a
  // 64-bit result lets -1 stand apart from every 32-bit colour.
  Wybierz = [this](std::uint32_t biezacy) -> std::int64_t {
    const QColor c = QColorDialog::getColor(KolorQColor(biezacy), this, QStringLiteral("Kolor"));
    if (!c.isValid()) return -1;
    return KolorWindows(c);
  };
  connect(this, &QPushButton::clicked, this, [this] {
    const std::int64_t k = Wybierz(kolor_);
    // Only a chosen colour, never a cancel, changes the button.
    if (k >= 0) UstawKolor(static_cast<std::uint32_t>(k));
  });
  UstawKolor(0);
}

// The icon size follows the swatch, so the whole sample shows.
void TKolorBitBtn::UstawKolor(std::uint32_t kolor) {
  kolor_ = kolor;
  const QPixmap pm = Probka(kolor, 40, 14);
  setIcon(QIcon(pm));
  setIconSize(pm.size());
}

// ---------------------------------------------------------------- grid

TFrameRastry::TFrameRastry(QWidget* parent) : QTableWidget(parent) {
  setObjectName(QStringLiteral("FrameRastry"));
  setColumnCount(4);
  setHorizontalHeaderLabels({QStringLiteral("Akt"), QStringLiteral("Ścieżka rastra"), QStringLiteral("Wid."), QString()});
  const int szer[] = {40, 380, 40, 52};
  for (int i = 0; i < 4; ++i) setColumnWidth(i, szer[i]);
  // Only the path column stretches with the window; the other three keep the widths above.
  horizontalHeader()->setSectionResizeMode(kSciezka, QHeaderView::Stretch);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(22);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTextElideMode(Qt::ElideMiddle);
  setShowGrid(false);
  setAlternatingRowColors(true);
  setIconSize(QSize(36, 12));
  setMinimumSize(420, 140);
}

TRaster* TFrameRastry::RasterWiersza(int wiersz) const { return Dokument().Rastry.Raster(wiersz); }

// Rebuilds every row from the list; the current row survives if it is still in range, otherwise
// row 0 becomes current.
void TFrameRastry::Odswiez() {
  const TListaRastrow& l = Dokument().Rastry;
  const int biezacy = currentRow();
  const int n = l.Liczba();
  setRowCount(n);
  int w = 0;
  // Walks the list from Pierwszy through Nast while w counts rows, so each row number is the
  // raster's position in the list.
  for (const TRaster* r = l.Pierwszy; r; r = r->Nast, ++w) {
    auto komorka = [&](int k, const QString& tekst) {
      auto* it = new QTableWidgetItem(tekst);
      setItem(w, k, it);
      return it;
    };
    komorka(kAkt, r == l.Aktywny ? QStringLiteral(">>>") : QString());
    komorka(kSciezka, QDir::toNativeSeparators(r->Sciezka))->setToolTip(QDir::toNativeSeparators(r->Sciezka));
    komorka(kWid, r->Widoczny ? QStringLiteral("W") : QString())->setTextAlignment(Qt::AlignCenter);
    QTableWidgetItem* kolor = komorka(kKolor, QString());
    if (r->FormatPikseli == fp1) kolor->setIcon(QIcon(Probka(r->KolorMonochromatyczny, 36, 12)));
  }
  if (n > 0) setCurrentCell(biezacy >= 0 && biezacy < n ? biezacy : 0, kSciezka);
  viewport()->update();
}

// Below the last row rowAt gives -1, which becomes rowCount(): a drop there means after the last
// raster.
int TFrameRastry::WierszPod(int y) const {
  const int r = rowAt(y);
  return r < 0 ? rowCount() : r;
}

void TFrameRastry::mousePressEvent(QMouseEvent* e) {
  // The pressed row is remembered for the drag; a press outside the rows stores -1.
  if (e->button() == Qt::LeftButton) ciagniety_ = rowAt(e->position().toPoint().y());
  QTableWidget::mousePressEvent(e);
}

void TFrameRastry::mouseReleaseEvent(QMouseEvent* e) {
  QTableWidget::mouseReleaseEvent(e);
  if (e->button() != Qt::LeftButton) return;
  const int z = ciagniety_;
  ciagniety_ = -1;
  const int na = WierszPod(e->position().toPoint().y());
  // No move when the press was outside the rows or the drop lands on the dragged row or the one
  // after it: dropping row 2 on row 3 would put it just before row 3, where it already is.
  if (z < 0 || na == z || na == z + 1) return;
  // The raster is taken before the move, so it can be found and selected again at its new row.
  TRaster* r = RasterWiersza(z);
  Dokument().Rastry.Przenies(z + 1, na + 1);
  Odswiez();
  setCurrentCell(Dokument().Rastry.Indeks(r), kSciezka);
  Q_EMIT Zmiana();
}

void TFrameRastry::mouseDoubleClickEvent(QMouseEvent* e) {
  TRaster* r = RasterWiersza(rowAt(e->position().toPoint().y()));
  // A double-click outside the rows finds no raster and does nothing.
  if (!r) return;
  Dokument().Rastry.Aktywny = r;
  Odswiez();
  Q_EMIT Zmiana();
}

// ---------------------------------------------------------------- properties

TFormWlasciwosciRastra::TFormWlasciwosciRastra(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormWlasciwosciRastra"));
  setWindowTitle(QStringLiteral("Właściwości rastra"));
  auto* f = new QFormLayout;
  Sciezka = new QLabel;
  Sciezka->setObjectName(QStringLiteral("Sciezka"));
  Sciezka->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Sciezka->setWordWrap(true);
  Sciezka->setMinimumWidth(320);
  f->addRow(QStringLiteral("Ścieżka:"), Sciezka);
  Kolor = new TKolorBitBtn;
  Kolor->setObjectName(QStringLiteral("Kolor"));
  f->addRow(QStringLiteral("Kolor rastra monochromatycznego:"), Kolor);
  Przezroczysty = new QCheckBox(QStringLiteral("Przeźroczysty"));
  Przezroczysty->setObjectName(QStringLiteral("Przezroczysty"));
  f->addRow(Przezroczysty);
  auto* uklad = new QVBoxLayout(this);
  uklad->addLayout(f);
  uklad->addWidget(OkAnuluj(this, [this] { Zatwierdz(); }));
}

// r must not be null; the raster is kept for Zatwierdz, and the fields show its current values.
void TFormWlasciwosciRastra::Ustaw(TRaster* r) {
  raster_ = r;
  Sciezka->setText(QDir::toNativeSeparators(r->Sciezka));
  Kolor->UstawKolor(r->KolorMonochromatyczny);
  Przezroczysty->setChecked(r->Przezroczysty != 0);
}

void TFormWlasciwosciRastra::Zatwierdz() {
  // The raster may have left the list while the dialog was open.
  if (!raster_ || Dokument().Rastry.Indeks(raster_) < 0) return;
  raster_->KolorMonochromatyczny = Kolor->Kolor();
  // Stored as 0 or 1.
  raster_->Przezroczysty = Przezroczysty->isChecked() ? 1 : 0;
}

// ---------------------------------------------------------------- insertion dialog

TFormWczytajRaster::TFormWczytajRaster(TFPlanora* okno) : QDialog(okno), okno_(okno) {
  setObjectName(QStringLiteral("FormWczytajRaster"));
  setWindowTitle(QStringLiteral("Wczytaj raster"));
  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(new QLabel(QStringLiteral("Ścieżka rastra:")));
  auto* wiersz = new QHBoxLayout;
  Sciezka = new QLineEdit;
  Sciezka->setObjectName(QStringLiteral("Sciezka"));
  Sciezka->setMinimumWidth(360);
  Wybierz = new QPushButton(QStringLiteral("..."));
  Wybierz->setObjectName(QStringLiteral("Wybierz"));
  Wybierz->setFixedWidth(32);
  wiersz->addWidget(Sciezka, 1);
  wiersz->addWidget(Wybierz);
  uklad->addLayout(wiersz);
  auto* grupa = new QGroupBox(QStringLiteral("Położenie rastra"));
  auto* g = new QVBoxLayout(grupa);
  // Three placement modes with radio ids 0 to 2; the mouse mode is checked at the start.
  const char* podpisy[] = {"Zaznacz myszką", "Z pliku TIFF", "Z pliku .dan (EWMAPA)"};
  auto* przyciskiTrybu = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    Tryb[i] = new QRadioButton(QString::fromUtf8(podpisy[i]));
    Tryb[i]->setObjectName(QStringLiteral("Tryb%1").arg(i));
    przyciskiTrybu->addButton(Tryb[i], i);
    g->addWidget(Tryb[i]);
  }
  Tryb[0]->setChecked(true);
  uklad->addWidget(grupa);
  Proporcje = new QCheckBox(QStringLiteral("Zachowaj proporcje"));
  Proporcje->setObjectName(QStringLiteral("Proporcje"));
  uklad->addWidget(Proporcje);
  uklad->addWidget(OkAnuluj(this, [this] { Zatwierdz(); }));
  connect(Wybierz, &QPushButton::clicked, this, [this] { WybierzPlik(); });
}

void TFormWczytajRaster::WybierzPlik() {
  // The dialog opens in the folder of the last chosen file, or in KartumSciezka before any choice.
  const QString folder = Wybrany.isEmpty() ? KartumSciezka() : QFileInfo(Wybrany).absolutePath();
  const QString s = okno_->DialogPliku(false, folder, kFiltrObrazow, QString());
  if (s.isEmpty()) return;
  // Wybrany keeps the path as returned, while the field shows native separators.
  Wybrany = s;
  Sciezka->setText(QDir::toNativeSeparators(s));
}

void TFormWczytajRaster::Zatwierdz() {
  TNarzedzia& n = okno_->Rys()->Narzedzia();
  if (Tryb[0]->isChecked()) {
    // The mouse mode uses whatever is typed in the field, trimmed and with separators turned back
    // to "/"; the callback refreshes the raster list.
    WstawRasterRecznie(n, QDir::fromNativeSeparators(Sciezka->text().trimmed()), Proporcje->isChecked(),
                       [this](TRaster*) { okno_->OdswiezRastry(); });
    return;
  }
  // The file modes take the file chosen with "...", never a typed path.
  if (Wybrany.isEmpty()) return;
  // A wait cursor is shown while the file loads; load errors are not reported here.
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  const TRaster* r = Tryb[1]->isChecked() ? WczytajRasterTIFF(Dokument(), Wybrany) : WczytajRasterDan(Dokument(), Wybrany);
  QApplication::restoreOverrideCursor();
  // The list is refreshed even when hidden and even when loading failed; the map is repainted only
  // when a raster was returned.
  okno_->OdswiezRastry(true);
  if (r) {
    n.UkryjPodglad();
    n.Przerysuj();
  }
}

// ---------------------------------------------------------------- list window

TFormRastry::TFormRastry(TFPlanora* okno) : QWidget(okno, Qt::Tool | Qt::WindowStaysOnTopHint), okno_(okno) {
  setObjectName(QStringLiteral("FormRastry"));
  setWindowTitle(QStringLiteral("Rastry"));
  siatka_ = new TFrameRastry(this);
  auto* menu = new QMenuBar(this);
  QMenu* raster = menu->addMenu(QStringLiteral("&Raster"));
  auto* pasek = new QToolBar(this);
  pasek->setIconSize(QSize(20, 20));
  // Each command becomes a named action on the toolbar; the menu below reuses two of them.
  auto polecenie = [&](const char* nazwa, const QString& podpis, const QIcon& ikona, auto f) {
    auto* a = new QAction(ikona, podpis, this);
    a->setObjectName(QString::fromLatin1(nazwa));
    connect(a, &QAction::triggered, this, f);
    pasek->addAction(a);
    return a;
  };
  QAction* wczytaj = polecenie("WczytajRaster", QStringLiteral("Wczytaj raster"), IkonaPolecenia(QStringLiteral("WczytajRaster")),
                               [this] { okno_->WczytajRaster(); });
  polecenie("EksportRastra", QStringLiteral("Zapisz jako GeoTIFF"), IkonaPolecenia(QStringLiteral("PlikZapisz")),
            [this] { Eksportuj(); });
  QAction* usun = polecenie("UsunRaster", QStringLiteral("Usuń raster"), IkonaPolecenia(QStringLiteral("ModyfikujUsun")),
                            [this] { Usun(); });
  pasek->addSeparator();
  polecenie("Widocznosc", QStringLiteral("Widoczny/Niewidoczny"), QIcon(IkonaWarstwy(iwWidoczna)), [this] { Widocznosc(); });
  polecenie("PokazWCalosci", QStringLiteral("Pokaż raster w całości"), IkonaPolecenia(QStringLiteral("ActCalosc")),
            [this] { PokazWCalosci(); });
  polecenie("Wlasciwosci", QStringLiteral("Modyfikacja parametrów rastra"), IkonaPolecenia(QStringLiteral("NarzModyfAtryb")),
            [this] { Wlasciwosci(); });
  polecenie("Inwersja", QStringLiteral("Inwersja rastra monochromatycznego"), IkonaInwersji(), [this] { Inwersja(); });
  pasek->addSeparator();
  polecenie("Ustawienia", QStringLiteral("Ustawienia"), IkonaPolecenia(QStringLiteral("UstawieniaRastry")),
            [this] { okno_->PokazUstawienia(-1); });
  polecenie("Przerysuj", QStringLiteral("Przerysuj"), IkonaPolecenia(QStringLiteral("ActPrzerysuj")),
            [this] { PrzerysujWidok(); });
  // The menu items trigger the toolbar actions, so "Dołącz" equals "Wczytaj raster" and "Odłącz"
  // equals "Usuń raster".
  QAction* dolacz = raster->addAction(QStringLiteral("&Dołącz"), wczytaj, &QAction::trigger);
  dolacz->setObjectName(QStringLiteral("Dolacz"));
  QAction* odlacz = raster->addAction(QStringLiteral("&Odłącz"), usun, &QAction::trigger);
  odlacz->setObjectName(QStringLiteral("Odlacz"));
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(0);
  uklad->setMenuBar(menu);
  uklad->addWidget(pasek);
  uklad->addWidget(siatka_, 1);
  // A reorder or activation in the grid repaints the map.
  connect(siatka_, &TFrameRastry::Zmiana, this, [this] { PrzerysujWidok(); });
  resize(600, 260);
}

void TFormRastry::showEvent(QShowEvent* e) {
  // Filled at each show, since the list can change while the window is hidden.
  Odswiez();
  QWidget::showEvent(e);
}

void TFormRastry::Odswiez() { siatka_->Odswiez(); }

// The raster of the current row; every command returns when this gives null.
TRaster* TFormRastry::Wybrany() const { return siatka_->RasterWiersza(siatka_->currentRow()); }

void TFormRastry::PrzerysujWidok() {
  TNarzedzia& n = okno_->Rys()->Narzedzia();
  // The tool preview is hidden before the repaint, as in the other windows.
  n.UkryjPodglad();
  n.Przerysuj();
}

void TFormRastry::Eksportuj() {
  const TRaster* r = Wybrany();
  if (!r) return;
  const QFileInfo fi(r->Sciezka);
  // Suggests the raster's own folder and base name with a .tif extension.
  const QString s = okno_->DialogPliku(true, fi.absolutePath(), kFiltrTiff, fi.completeBaseName() + QStringLiteral(".tif"));
  if (s.isEmpty()) return;
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  ZapiszRasterTIFF(*r, s);  // silent either way
  QApplication::restoreOverrideCursor();
}

void TFormRastry::Usun() {
  TRaster* r = Wybrany();
  if (!r) return;
  // After detaching, the grid is rebuilt and the map repainted, so no row or image of the raster
  // remains.
  OdlaczRaster(Dokument(), r);
  Odswiez();
  PrzerysujWidok();
}

void TFormRastry::Widocznosc() {
  TRaster* r = Wybrany();
  if (!r) return;
  // Visibility toggles between 0 and 1.
  r->Widoczny = r->Widoczny ? 0 : 1;
  Odswiez();
  PrzerysujWidok();
}

void TFormRastry::PokazWCalosci() {
  const TRaster* r = Wybrany();
  if (!r) return;
  TRys* rys = okno_->Rys();
  // The drawing's size is fitted first, so the zoom to the raster uses the current view size.
  rys->DopasujRozmiar();
  PokazRasterWCalosci(rys->Widok(), *r);
  PrzerysujWidok();
}

void TFormRastry::Wlasciwosci() {
  TRaster* r = Wybrany();
  if (!r) return;
  // Created once and modal; each OK rebuilds the grid, so a new swatch colour shows.
  if (!wlasciwosci_) {
    wlasciwosci_ = new TFormWlasciwosciRastra(this);
    wlasciwosci_->setModal(true);
    connect(wlasciwosci_, &QDialog::accepted, this, [this] { Odswiez(); });
  }
  wlasciwosci_->Ustaw(r);
  wlasciwosci_->show();
  wlasciwosci_->raise();
  wlasciwosci_->activateWindow();
}

void TFormRastry::Inwersja() {
  const TRaster* r = Wybrany();
  if (!r) return;
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  // Works on the raster's copy; nothing is repainted here.
  OdwrocKopie(*r);
  QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------- main window

TFormRastry* TFPlanora::Rastry() {
  // Created on first use and kept, parented to the main window.
  if (!rastry_) rastry_ = new TFormRastry(this);
  return rastry_;
}

TFormWczytajRaster* TFPlanora::WczytajRasterOkno() {
  if (!wczytajRaster_) {
    wczytajRaster_ = new TFormWczytajRaster(this);
    // Created once; being modal, it blocks the other windows while open.
    wczytajRaster_->setModal(true);
  }
  return wczytajRaster_;
}

void TFPlanora::PokazListeRastrow() {
  TFormRastry* o = Rastry();
  o->show();
  o->raise();
  o->activateWindow();
}

void TFPlanora::WczytajRaster() {
  TFormWczytajRaster* d = WczytajRasterOkno();
  d->show();
  d->raise();
  d->activateWindow();
}

void TFPlanora::OdswiezRastry(bool zawsze) {
  // Only an existing window is refreshed, and unless zawsze is set, only while it is visible; a
  // hidden one refreshes at its next show.
  if (rastry_ && (zawsze || rastry_->isVisible())) rastry_->Odswiez();
}

}  // namespace planora

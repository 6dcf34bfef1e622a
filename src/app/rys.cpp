/*
 * The map widget turns mouse, wheel and key events into TMysz records or key codes and hands them
 * to the TNarzedzia tool host. The host calls back through the TEkranWidoku methods to redraw,
 * shift the picture, post hints and coordinates as signals, set cursors and move a floating image.
 * Drawing the map is done by TMalarz into bitmapa_ in Przerysuj; paintEvent only copies that
 * bitmap, offset by dx_ and dy_, and fills the uncovered area with the background colour.
 */
#include "app/rys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "app/ikony.h"
#include "model/dokument.h"
#include "view/malarz.h"

namespace planora {
namespace {

// The button is passed separately because move events use Qt::NoButton; any button other than
// left, right or middle becomes Brak, and the position is rounded to whole pixels.
TMysz Zdarzenie(const QMouseEvent* e, Qt::MouseButton przycisk, bool podwojny = false) {
  TMysz m;
  switch (przycisk) {
    case Qt::LeftButton: m.Przycisk = TPrzycisk::Lewy; break;
    case Qt::RightButton: m.Przycisk = TPrzycisk::Prawy; break;
    case Qt::MiddleButton: m.Przycisk = TPrzycisk::Srodkowy; break;
    default: m.Przycisk = TPrzycisk::Brak; break;
  }
  const QPoint p = e->position().toPoint();
  m.Kolumna = p.x();
  m.Wiersz = p.y();
  m.Shift = e->modifiers() & Qt::ShiftModifier;
  m.Ctrl = e->modifiers() & Qt::ControlModifier;
  m.Alt = e->modifiers() & Qt::AltModifier;
  m.Podwojny = podwojny;
  return m;
}

}  // namespace

// An image over the map that follows the cursor; the map is not repainted.
class TObrazPlywajacy : public QWidget {
 public:
  explicit TObrazPlywajacy(QWidget* rodzic) : QWidget(rodzic) {
    // Mouse events pass through the image to the map below, so tools keep receiving moves while it
    // is shown.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setObjectName(QStringLiteral("ObrazPlywajacy"));
  }
  void Ustaw(const QImage& obraz, QPoint goracy) {
    obraz_ = obraz;
    goracy_ = goracy;
    resize(obraz.size());
    update();
  }
  // goracy_ is the hot spot: with hot spot (5, 5) and the cursor at (100, 40), the image's
  // top-left corner goes to (95, 35).
  void PrzesunDo(int kolumna, int wiersz) { move(kolumna - goracy_.x(), wiersz - goracy_.y()); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, obraz_);
  }

 private:
  QImage obraz_;
  QPoint goracy_;
};

TRys::TRys(QWidget* parent)
    : QWidget(parent), dok_(Dokument()), narzedzia_(dok_, widok_, bitmapa_, *this) {
  setObjectName(QStringLiteral("Rys"));
  setAccessibleName(QStringLiteral("mapa"));
  setAccessibleDescription(QStringLiteral("Widok mapy"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(64, 64);
}

// plywajacy_ is a QPointer that clears itself when the image is deleted, so deleting it here after
// UsunObrazPlywajacy deletes nothing.
TRys::~TRys() { delete plywajacy_; }

void TRys::UstawObrazPlywajacy(const QImage& obraz, QPoint goracy) {
  // The image is created on first use.
  if (!plywajacy_) plywajacy_ = new TObrazPlywajacy(this);
  plywajacy_->Ustaw(obraz, goracy);
}

void TRys::PrzesunObrazPlywajacy(int kolumna, int wiersz) {
  if (!plywajacy_) return;
  plywajacy_->PrzesunDo(kolumna, wiersz);
  // A child created after its parent is visible stays hidden until shown, so the image appears at
  // its first move.
  plywajacy_->show();
}

void TRys::UkryjObrazPlywajacy() {
  if (plywajacy_) plywajacy_->hide();
}

void TRys::UsunObrazPlywajacy() { delete plywajacy_; }

void TRys::PokazWidok() {
  // The view is given at least 1 x 1 pixels, even for a widget of zero width or height.
  widok_.DopasujRozmiar(std::max(1, width()), std::max(1, height()));
  bitmapa_ = QImage(widok_.W, widok_.H, QImage::Format_RGB32);
  bitmapa_.fill(KolorQ(dok_.Opcje.KolorTla));
  update();
}

void TRys::DopasujRozmiar() {
  if (width() <= 0 || height() <= 0) return;
  // Nothing is done when the bitmap exists and already matches the widget.
  if (widok_.W == width() && widok_.H == height() && !bitmapa_.isNull()) return;
  // A view that is a window of its own is resized as the main window is.
  narzedzia_.ZmianaRozmiaru(width(), height(), zmianaOkna_ || isWindow());
}

void TRys::Pokaz() { update(); }

void TRys::Przerysuj() {
  // A missing or stale-sized bitmap is reallocated; with no positive view size nothing is drawn.
  if (bitmapa_.isNull() || bitmapa_.size() != QSize(widok_.W, widok_.H)) {
    if (widok_.W <= 0 || widok_.H <= 0) return;
    bitmapa_ = QImage(widok_.W, widok_.H, QImage::Format_RGB32);
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TMalarz malarz(dok_, widok_, bitmapa_);
  // The insertion cross of a new symbol pattern belongs to this view.
  if (!malarz.Haki.PunktWstawienia)
    malarz.Haki.PunktWstawienia = [this]() -> std::optional<TPunktSwiata> {
      if (!narzedzia_.PunktWstawienia) return std::nullopt;
      return TPunktSwiata{narzedzia_.PunktWstawienia->X, narzedzia_.PunktWstawienia->Y};
    };
  malarz.Przerysuj();
  QApplication::restoreOverrideCursor();
  update();
}

void TRys::Przesuniecie(int dx, int dy) {
  dx_ = dx;
  dy_ = dy;
  update();
}

void TRys::Podpowiedz(const QString& tekst) { Q_EMIT ZmianaPodpowiedzi(tekst); }
void TRys::Wspolrzedne(const QString& tekst) { Q_EMIT ZmianaWspolrzednych(tekst); }

void TRys::KursorReki(bool reka) {
  reka_ = reka;
  if (reka) {
    setCursor(Qt::OpenHandCursor);
  } else {
    const int k = kursor_;
    kursor_ = -1;
    // kursor_ is reset to -1 first so UstawKursor does not return early on the same id; a saved
    // 105 comes back as 105, a saved -1 as the arrow.
    UstawKursor(k < 0 ? 0 : k);
  }
}

void TRys::UstawKursor(int id) {
  // While the hand cursor is on, snap cursor requests are dropped and kursor_ keeps its old id.
  if (reka_ || id == kursor_) return;
  kursor_ = id;
  if (id == 0)
    setCursor(Qt::ArrowCursor);
  else
    setCursor(KursorSnapa(id));
}

void TRys::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRgb tlo = KolorQ(dok_.Opcje.KolorTla);
  // The background is filled only when the bitmap does not cover the widget, because the widget is
  // painted as opaque.
  if (dx_ != 0 || dy_ != 0 || bitmapa_.size() != size()) p.fillRect(rect(), QColor(tlo));
  if (!bitmapa_.isNull()) p.drawImage(QPoint(dx_, dy_), bitmapa_);
}

void TRys::resizeEvent(QResizeEvent*) {
  // Resizes are ignored until PokazWidok has made the first bitmap.
  if (bitmapa_.isNull()) return;  // before the first showing
  DopasujRozmiar();
}

void TRys::mousePressEvent(QMouseEvent* e) {
  // A right press leaves the open hand, so only the other buttons show a grab.
  if (reka_ && e->button() != Qt::RightButton) setCursor(Qt::ClosedHandCursor);
  narzedzia_.MouseDown(Zdarzenie(e, e->button()));
}

void TRys::mouseDoubleClickEvent(QMouseEvent* e) { narzedzia_.MouseDown(Zdarzenie(e, e->button(), true)); }

void TRys::mouseMoveEvent(QMouseEvent* e) { narzedzia_.MouseMove(Zdarzenie(e, Qt::NoButton)); }

void TRys::mouseReleaseEvent(QMouseEvent* e) {
  narzedzia_.MouseUp(Zdarzenie(e, e->button()));
  if (reka_) setCursor(Qt::OpenHandCursor);
}

void TRys::wheelEvent(QWheelEvent* e) {
  const int d = e->angleDelta().y();
  // A purely horizontal wheel turn gives zero vertical delta and is ignored.
  if (d == 0) return;
  // A wheel turned towards the user gives a negative delta.
  if (KolkoGIS) {
    const QPoint p = e->position().toPoint();
    narzedzia_.KolkoWokolPunktu(d > 0, p.x(), p.y());
  } else {
    narzedzia_.Kolko(d < 0);
  }
  e->accept();
}

void TRys::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
      // Modifier keys pressed alone are not passed to the tools.
      return QWidget::keyPressEvent(e);
    default: break;
  }
  narzedzia_.Klawisz(e->key());
  setFocus();
}

}  // namespace planora

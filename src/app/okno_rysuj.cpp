/*
 * Hosts at most one tool frame: Ustaw empties the window, takes the new frame into the layout and
 * shows the window sized to it, and Wyczysc empties it and hides it.
 */
#include "app/okno_rysuj.h"

#include <QVBoxLayout>

namespace planora {

TFormRysujOkno::TFormRysujOkno(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormRysujOkno"));
  setWindowTitle(QStringLiteral("Rysuj"));
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(4, 4, 4, 4);
  uklad->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormRysujOkno::Oproznij() {
  if (ramka_) {
    ramka_->hide();
    ramka_->deleteLater();
    ramka_ = nullptr;
  }
  // setFixedHeight resizes to 10, then the two calls after it lift the height limits it set, so
  // the next frame can size the window again.
  setFixedHeight(10);
  setMinimumHeight(0);
  setMaximumHeight(QWIDGETSIZE_MAX);
}

void TFormRysujOkno::Ustaw(const QString& podpis, QWidget* ramka) {
  Oproznij();
  setWindowTitle(podpis);
  if (ramka) {
    ramka_ = ramka;
    ramka->setParent(this);
    layout()->addWidget(ramka);
    ramka->show();
    adjustSize();
    show();
  }
}

void TFormRysujOkno::Wyczysc() {
  // With neither caption nor frame there is nothing to clear, so repeated calls return here.
  if (windowTitle().isEmpty() && !ramka_) return;
  Oproznij();
  setWindowTitle(QString());
  resize(140, 0);
  hide();
}

}  // namespace planora

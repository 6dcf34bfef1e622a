/*
 * Provides one shared, non-modal DXF export dialog: a file name edit, a browse button and export
 * and cancel buttons. Pokaz creates the dialog on first use and points it at a document. Eksportuj
 * writes that whole document through TDxf and hides the dialog only when writing succeeds.
 */
#include "app/dialog_dxf.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "exchange/dxf.h"
#include "model/dokument.h"
#include "model/komunikaty.h"
#include "model/plik.h"

namespace planora {
namespace {

// A single static QPointer is shared by Pokaz and Instancja; it becomes null if the dialog is
// deleted, so the next Pokaz builds a new one.
QPointer<TFDxfEksport>& Jedyny() {
  static QPointer<TFDxfEksport> d;
  return d;
}

}  // namespace

TFDxfEksport::TFDxfEksport(QWidget* rodzic) : QDialog(rodzic, Qt::Tool) {
  setWindowTitle(QStringLiteral("Eksport do DXF"));
  setObjectName(QStringLiteral("FDxfEksport"));
  nazwa_ = new QLineEdit(this);
  nazwa_->setObjectName(QStringLiteral("Nazwa"));
  nazwa_->setMinimumWidth(320);
  auto* wybierz = new QPushButton(QStringLiteral("..."), this);
  wybierz->setObjectName(QStringLiteral("Wybierz"));
  wybierz->setFixedWidth(32);
  auto* eksportuj = new QPushButton(QStringLiteral("Eksportuj"), this);
  eksportuj->setObjectName(QStringLiteral("Eksportuj"));
  eksportuj->setDefault(true);
  auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
  anuluj->setObjectName(QStringLiteral("Anuluj"));

  auto* uklad = new QGridLayout(this);
  uklad->addWidget(new QLabel(QStringLiteral("Zapisz do pliku:"), this), 0, 0, 1, 2);
  uklad->addWidget(nazwa_, 1, 0);
  uklad->addWidget(wybierz, 1, 1);
  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch();
  przyciski->addWidget(eksportuj);
  przyciski->addWidget(anuluj);
  uklad->addLayout(przyciski, 2, 0, 1, 2);

  connect(wybierz, &QPushButton::clicked, this, &TFDxfEksport::Wybierz);
  connect(eksportuj, &QPushButton::clicked, this, &TFDxfEksport::Eksportuj);
  connect(anuluj, &QPushButton::clicked, this, &QDialog::hide);
}

TFDxfEksport* TFDxfEksport::Instancja() { return Jedyny(); }

void TFDxfEksport::Pokaz(QWidget* rodzic, TDokument& dok) {
  QPointer<TFDxfEksport>& d = Jedyny();
  // Only the first call's parent is used; later calls keep that parent and just switch the
  // document the dialog exports.
  if (!d) d = new TFDxfEksport(rodzic);
  d->dok_ = &dok;
  d->show();
  d->raise();
  d->activateWindow();
}

void TFDxfEksport::Wybierz() {
  const QString plik = NazwaZDialogu(QFileDialog::getSaveFileName(
      this, QString(), nazwa_->text(), QStringLiteral("Pliki dxf (*.dxf);;Wszystkie pliki (*.*)")));
  if (!plik.isEmpty()) nazwa_->setText(plik);
}

void TFDxfEksport::Eksportuj() {
  if (!dok_) return;
  TDxf dxf(*dok_);
  // On failure the dialog stays open with the same name, so the user can correct it and try again.
  if (dxf.Eksportuj(nazwa_->text()))
    hide();
  else
    Komunikat(QStringLiteral("Błąd w zapisie do pliku!"));
}

}  // namespace planora

/*
 * Implements the renumbering tool window: a fixed-width editor holds the dictionary of old and new
 * numbers, typed or loaded from a file, and Przenumeruj passes its text to TPrzenumerowanie for
 * the bound document. One instance is kept in a guarded static pointer and reused by Pokaz, which
 * rebinds the document and the repaint callback on every call. Anuluj only hides the window, so
 * the dictionary text is still there at the next showing.
 */
#include "app/dialog_przenumerowanie.h"

#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "exchange/przenumerowanie.h"
#include "model/cp1250.h"
#include "model/dokument.h"
#include "model/komunikaty.h"
#include "model/dziennik.h"
#include "model/plik.h"

namespace planora {
namespace {

// The QPointer becomes null if the window is destroyed, so Pokaz then builds a new one instead of
// using a dangling pointer.
QPointer<TFormPrzenumerowanie>& Jedyny() {
  static QPointer<TFormPrzenumerowanie> d;
  return d;
}

}  // namespace

TFormPrzenumerowanie::TFormPrzenumerowanie(QWidget* rodzic) : QDialog(rodzic, Qt::Tool) {
  setWindowTitle(QStringLiteral("Przenumerowanie punktów"));
  setObjectName(QStringLiteral("FormPrzenumerowanie"));
  edytor_ = new QPlainTextEdit(this);
  edytor_->setObjectName(QStringLiteral("Slownik"));
  edytor_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  edytor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* wczytaj = new QPushButton(QStringLiteral("Wczytaj"), this);
  wczytaj->setObjectName(QStringLiteral("Wczytaj"));
  auto* przenumeruj = new QPushButton(QStringLiteral("Przenumeruj"), this);
  przenumeruj->setObjectName(QStringLiteral("Przenumeruj"));
  auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
  anuluj->setObjectName(QStringLiteral("Anuluj"));

  auto* u = new QVBoxLayout(this);
  u->addWidget(new QLabel(QStringLiteral("Słownik numerów: STARY NOWY"), this));
  u->addWidget(edytor_, 1);
  auto* przyciski = new QHBoxLayout;
  przyciski->addWidget(wczytaj);
  przyciski->addStretch();
  przyciski->addWidget(przenumeruj);
  przyciski->addWidget(anuluj);
  u->addLayout(przyciski);
  resize(320, 400);

  connect(wczytaj, &QPushButton::clicked, this, &TFormPrzenumerowanie::Wczytaj);
  connect(przenumeruj, &QPushButton::clicked, this, &TFormPrzenumerowanie::Przenumeruj);
  connect(anuluj, &QPushButton::clicked, this, &QDialog::hide);
}

TFormPrzenumerowanie* TFormPrzenumerowanie::Instancja() { return Jedyny(); }

void TFormPrzenumerowanie::Pokaz(QWidget* rodzic, TDokument& dok, std::function<void()> odswiez) {
  QPointer<TFormPrzenumerowanie>& d = Jedyny();
  // Only the first caller's widget becomes the parent; later calls reuse the instance and replace
  // just its document and callback.
  if (!d) d = new TFormPrzenumerowanie(rodzic);
  d->dok_ = &dok;
  d->odswiez_ = std::move(odswiez);
  d->show();
  d->raise();
  d->activateWindow();
}

void TFormPrzenumerowanie::Wczytaj() {
  // A cancelled file dialog gives an empty name, and nothing is loaded.
  const QString plik = NazwaZDialogu(QFileDialog::getOpenFileName(this));
  if (!plik.isEmpty()) WczytajPlik(plik);
}

bool TFormPrzenumerowanie::WczytajPlik(const QString& plik) {
  QFile f;
  if (!OtworzDoOdczytu(f, plik)) {
    Komunikat(QStringLiteral("Nie można otworzyć pliku!"));
    return false;
  }
  const QByteArray b = f.readAll();
  // The whole file is decoded with Z1250 and replaces the editor's text.
  edytor_->setPlainText(Z1250(std::string_view(b.constData(), static_cast<std::size_t>(b.size()))));
  return true;
}

void TFormPrzenumerowanie::Przenumeruj() {
  // Only Pokaz sets dok_, so a window that was not opened through it does nothing here.
  if (!dok_) return;
  TPrzenumerowanie p(*dok_);
  bool ok;
  {
    TKrok krok(*dok_, QStringLiteral("Przenumerowanie"));
    ok = p.Przenumeruj(edytor_->toPlainText());
  }
  if (ok)
    Komunikat(QStringLiteral("Zmieniono numery ") + QString::number(p.Zmienionych()) + QStringLiteral(" punktów"));
  else
    Komunikat(QStringLiteral("Błąd w słowniku!"));
  // The repaint runs whether or not the dictionary was accepted.
  if (odswiez_) odswiez_();
}

}  // namespace planora

/*
 * Defines two modal dialogs for EWMAPA exchange, each a lazily created single instance. Pokaz
 * reparents the instance to the caller, and Przygotuj binds the document and seeds the text scale
 * from the document's section scale. The export dialog writes the document through TEWmapa at the
 * chosen scale, and can separately create the layer files in a chosen folder. The import dialog
 * reads a file into the document inside a TKrok step named "Import z Ewmapy". Both close with
 * accept even after a reported error.
 */
#include "app/dialog_ewmapa.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

#include "exchange/ewmapa.h"
#include "model/dokument.h"
#include "model/komunikaty.h"
#include "model/dziennik.h"
#include "model/plik.h"

namespace planora {
namespace {

QSpinBox* NowaSkala(QWidget* rodzic) {
  auto* s = new QSpinBox(rodzic);
  s->setObjectName(QStringLiteral("Skala"));
  // Both dialogs share this range and the default of 500. Przygotuj replaces the default whenever
  // the document has a positive section scale.
  s->setRange(1, 100000000);
  s->setValue(500);
  return s;
}

QPushButton* Trzykropek(QWidget* rodzic, const char* nazwa) {
  auto* b = new QPushButton(QStringLiteral("..."), rodzic);
  b->setObjectName(QLatin1String(nazwa));
  b->setFixedWidth(32);
  return b;
}

QLabel* Czerwona(const QString& tekst, QWidget* rodzic) {
  auto* l = new QLabel(tekst, rodzic);
  l->setStyleSheet(QStringLiteral("color: red;"));
  return l;
}

}  // namespace

// --- "Eksport do Ewmapy" ---

TFormEksportEwmapa::TFormEksportEwmapa(QWidget* rodzic) : QDialog(rodzic, Qt::Tool) {
  setWindowTitle(QStringLiteral("Eksport do Ewmapy"));
  setObjectName(QStringLiteral("FormEksportEwmapa"));
  nazwa_ = new QLineEdit(this);
  nazwa_->setObjectName(QStringLiteral("Nazwa"));
  nazwa_->setMinimumWidth(320);
  katalog_ = new QLineEdit(this);
  katalog_->setObjectName(QStringLiteral("Katalog"));
  skala_ = NowaSkala(this);
  auto* wybierzPlik = Trzykropek(this, "WybierzPlik");
  auto* wybierzKatalog = Trzykropek(this, "WybierzKatalog");
  auto* eksportuj = new QPushButton(QStringLiteral("Eksportuj"), this);
  eksportuj->setObjectName(QStringLiteral("Eksportuj"));
  eksportuj->setDefault(true);
  auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
  anuluj->setObjectName(QStringLiteral("Anuluj"));
  auto* tworz = new QPushButton(QStringLiteral("Twórz warstwy Ewmapy"), this);
  tworz->setObjectName(QStringLiteral("TworzWarstwy"));

  auto* u = new QGridLayout(this);
  u->addWidget(new QLabel(QStringLiteral("Nazwa pliku:"), this), 0, 0, 1, 3);
  u->addWidget(nazwa_, 1, 0, 1, 2);
  u->addWidget(wybierzPlik, 1, 2);
  auto* skala = new QHBoxLayout;
  skala->addWidget(new QLabel(QStringLiteral("Skala dla tekstów:"), this));
  skala->addWidget(new QLabel(QStringLiteral("1:"), this));
  skala->addWidget(skala_);
  skala->addStretch();
  u->addLayout(skala, 2, 0, 1, 3);
  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch();
  przyciski->addWidget(eksportuj);
  przyciski->addWidget(anuluj);
  u->addLayout(przyciski, 3, 0, 1, 3);
  u->addWidget(new QLabel(QStringLiteral("Katalog z warstwami:"), this), 4, 0, 1, 3);
  u->addWidget(katalog_, 5, 0, 1, 2);
  u->addWidget(wybierzKatalog, 5, 2);
  u->addWidget(tworz, 6, 0, 1, 3);
  u->addWidget(Czerwona(QStringLiteral("UWAGA!"), this), 7, 0, 1, 3);
  u->addWidget(Czerwona(QStringLiteral("Warstwy nie zostaną poprawnie skonfigurowane!"), this), 8, 0, 1, 3);
  u->addWidget(Czerwona(QStringLiteral("Poprawnej konfiguracji należy dokonać w Ewmapie"), this), 9, 0, 1, 3);

  connect(wybierzPlik, &QPushButton::clicked, this, &TFormEksportEwmapa::WybierzPlik);
  connect(wybierzKatalog, &QPushButton::clicked, this, &TFormEksportEwmapa::WybierzKatalog);
  connect(eksportuj, &QPushButton::clicked, this, &TFormEksportEwmapa::Eksportuj);
  connect(tworz, &QPushButton::clicked, this, &TFormEksportEwmapa::TworzWarstwy);
  connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
}

TFormEksportEwmapa* TFormEksportEwmapa::Instancja() {
  // The instance is created without a parent; Pokaz gives it one before each use.
  static QPointer<TFormEksportEwmapa> d;
  if (!d) d = new TFormEksportEwmapa;
  return d;
}

void TFormEksportEwmapa::Przygotuj(TDokument& dok) {
  dok_ = &dok;
  // A section scale of zero or below falls back to 500.
  skala_->setValue(dok.Opcje.SkalaSekcji > 0 ? dok.Opcje.SkalaSekcji : 500);
}

void TFormEksportEwmapa::Pokaz(QWidget* rodzic, TDokument& dok) {
  TFormEksportEwmapa* d = Instancja();
  // setParent is called with Qt::Tool because setParent replaces the window flags, and without it
  // the dialog would lose its tool-window kind.
  if (d->parentWidget() != rodzic) d->setParent(rodzic, Qt::Tool);
  d->Przygotuj(dok);
  // exec() blocks until Eksportuj accepts or Anuluj rejects.
  d->exec();
}

void TFormEksportEwmapa::WybierzPlik() {
  // An empty edit proposes "EWSzkic" in the dialog's current folder.
  const QString start = nazwa_->text().isEmpty() ? QStringLiteral("EWSzkic") : nazwa_->text();
  const QString plik = NazwaZDialogu(QFileDialog::getSaveFileName(this, QString(), start));
  if (!plik.isEmpty()) nazwa_->setText(plik);
}

void TFormEksportEwmapa::WybierzKatalog() {
  const QString start = katalog_->text().isEmpty() ? QStringLiteral("Wybierz katalog")
                                                   : katalog_->text() + QStringLiteral("/Wybierz katalog");
  // A save dialog stands in for a folder picker: the placeholder name "Wybierz katalog" is
  // proposed without an overwrite prompt, and only the folder of whatever is picked is kept.
  const QString plik = NazwaZDialogu(
      QFileDialog::getSaveFileName(this, QString(), start, QString(), nullptr, QFileDialog::DontConfirmOverwrite));
  if (!plik.isEmpty()) katalog_->setText(QFileInfo(plik).absolutePath());
}

void TFormEksportEwmapa::Eksportuj() {
  if (dok_) {
    TEWmapa ew(*dok_);
    ew.Skala = skala_->value();
    // The export runs with the scale from the spin box rather than the document's own.
    if (!ew.Eksportuj(nazwa_->text())) Komunikat(QStringLiteral("Błąd podczas zapisu do pliku!"));
  }
  // The dialog is accepted even after a write error, so it closes once the message has been shown.
  accept();
}

void TFormEksportEwmapa::TworzWarstwy() {
  // A blank or whitespace-only folder does nothing and shows no message.
  if (!dok_ || katalog_->text().trimmed().isEmpty()) return;
  TEWmapa ew(*dok_);
  ew.UtworzWarstwy(katalog_->text());
}

// --- EWMAPA import ---

TFormEwmapaImport::TFormEwmapaImport(QWidget* rodzic) : QDialog(rodzic, Qt::Tool) {
  setWindowTitle(QStringLiteral("FormEwmapaImport"));
  setObjectName(QStringLiteral("FormEwmapaImport"));
  nazwa_ = new QLineEdit(this);
  nazwa_->setObjectName(QStringLiteral("Nazwa"));
  nazwa_->setMinimumWidth(320);
  skala_ = NowaSkala(this);
  auto* wybierz = Trzykropek(this, "WybierzPlik");
  auto* importuj = new QPushButton(QStringLiteral("Import"), this);
  importuj->setObjectName(QStringLiteral("Import"));
  importuj->setDefault(true);
  auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
  anuluj->setObjectName(QStringLiteral("Anuluj"));

  auto* u = new QGridLayout(this);
  u->addWidget(new QLabel(QStringLiteral("Nazwa pliku:"), this), 0, 0, 1, 2);
  u->addWidget(nazwa_, 1, 0);
  u->addWidget(wybierz, 1, 1);
  auto* skala = new QHBoxLayout;
  skala->addWidget(new QLabel(QStringLiteral("Skala dla tekstów  1:"), this));
  skala->addWidget(skala_);
  skala->addStretch();
  u->addLayout(skala, 2, 0, 1, 2);
  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch();
  przyciski->addWidget(importuj);
  przyciski->addWidget(anuluj);
  u->addLayout(przyciski, 3, 0, 1, 2);

  connect(wybierz, &QPushButton::clicked, this, &TFormEwmapaImport::WybierzPlik);
  connect(importuj, &QPushButton::clicked, this, &TFormEwmapaImport::Importuj);
  connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
}

TFormEwmapaImport* TFormEwmapaImport::Instancja() {
  static QPointer<TFormEwmapaImport> d;
  if (!d) d = new TFormEwmapaImport;
  return d;
}

void TFormEwmapaImport::Przygotuj(TDokument& dok) {
  dok_ = &dok;
  skala_->setValue(dok.Opcje.SkalaSekcji > 0 ? dok.Opcje.SkalaSekcji : 500);
}

void TFormEwmapaImport::Pokaz(QWidget* rodzic, TDokument& dok) {
  TFormEwmapaImport* d = Instancja();
  if (d->parentWidget() != rodzic) d->setParent(rodzic, Qt::Tool);
  d->Przygotuj(dok);
  d->exec();
}

void TFormEwmapaImport::WybierzPlik() {
  const QString plik = NazwaZDialogu(QFileDialog::getOpenFileName(this, QString(), nazwa_->text()));
  if (!plik.isEmpty()) nazwa_->setText(plik);
}

void TFormEwmapaImport::Importuj() {
  if (dok_) {
    TEWmapa ew(*dok_);
    ew.Skala = skala_->value();
    // The TKrok object is created before the import and lives until this block ends, so it covers
    // everything the import adds to the document.
    TKrok krok(*dok_, QStringLiteral("Import z Ewmapy"));
    // A failed Importuj can leave part of the file already in the document, so the message says
    // the file was not imported completely.
    if (!ew.Importuj(nazwa_->text()))
      Komunikat(QStringLiteral("Plik zawiera błędy!. Nie został zaimportowany w całości!"));
  }
  // The dialog closes in every case, including when no document was bound.
  accept();
}

}  // namespace planora

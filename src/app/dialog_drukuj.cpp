/*
 * Builds the non-modal print dialog of a main window: a printer list that always ends with a
 * PDF-file entry, a properties button, a button that starts the fence-editing action, a scale edit
 * with a fit-to-page box, and print, preview and cancel buttons. The chosen printer lives in
 * drukarka_ and is keyed by nazwaDrukarki_, where an empty name means the PDF file;
 * WybierzDrukarke rebuilds it only when that name changes. The scale edit and the check box write
 * straight into druk_. Drukuj and PokazPodglad hand druk_, the document and the printer to the
 * print code only after JestObszar finds a rectangular fence. The file and properties dialogs are
 * reached through the DialogPliku and DialogWlasciwosci function members, so tests can replace
 * them.
 */
#include "app/dialog_drukuj.h"

#include <algorithm>
#include <optional>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "app/planora.h"
#include "app/podglad_wydruku.h"
#include "edit/ogrodzenie.h"
#include "model/dokument.h"
#include "model/komunikaty.h"
#include "model/plik.h"

namespace planora {
namespace {

// Paper, orientation and margins of the PDF file: the system's page setup
// serves native printers only.
bool WlasciwosciPdf(QWidget* rodzic, QPrinter& drukarka) {
  // The dialog is preloaded from the printer's current page layout. On accept it writes paper,
  // orientation and one margin value back and keeps the printer's resolution. On cancel it returns
  // false and leaves the printer as it was.
  QDialog d(rodzic);
  d.setWindowTitle(QStringLiteral("Właściwości - %1").arg(TFDrukuj::NazwaPlikuPdf()));
  d.setObjectName(QStringLiteral("WlasciwosciPdf"));
  const QPageLayout uklad = drukarka.pageLayout();
  auto* papier = new QComboBox(&d);
  papier->setObjectName(QStringLiteral("Papier"));
  for (const QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::A3, QPageSize::A2, QPageSize::A1, QPageSize::A0})
    papier->addItem(QPageSize::name(id), static_cast<int>(id));
  // findData gives -1 for a paper size outside the five listed, and std::max turns that into 0, so
  // such a layout shows A4.
  papier->setCurrentIndex(std::max(0, papier->findData(static_cast<int>(uklad.pageSize().id()))));
  auto* pionowo = new QRadioButton(QStringLiteral("Pionowo"), &d);
  auto* poziomo = new QRadioButton(QStringLiteral("Poziomo"), &d);
  poziomo->setObjectName(QStringLiteral("Poziomo"));
  (uklad.orientation() == QPageLayout::Landscape ? poziomo : pionowo)->setChecked(true);
  auto* marginesy = new QDoubleSpinBox(&d);
  marginesy->setObjectName(QStringLiteral("Marginesy"));
  marginesy->setRange(0, 100);
  marginesy->setDecimals(1);
  marginesy->setSuffix(QStringLiteral(" mm"));
  // Only the left margin is read back; the single spin box stands for all margins when
  // UstawDrukarkePdf applies it.
  marginesy->setValue(uklad.margins(QPageLayout::Millimeter).left());
  auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
  przyciski->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
  QObject::connect(przyciski, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(przyciski, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  auto* forma = new QFormLayout(&d);
  forma->addRow(QStringLiteral("Papier:"), papier);
  auto* orientacja = new QHBoxLayout;
  orientacja->addWidget(pionowo);
  orientacja->addWidget(poziomo);
  forma->addRow(QStringLiteral("Orientacja:"), orientacja);
  forma->addRow(QStringLiteral("Marginesy:"), marginesy);
  forma->addRow(przyciski);
  if (d.exec() != QDialog::Accepted) return false;
  UstawDrukarkePdf(drukarka, static_cast<QPageSize::PageSizeId>(papier->currentData().toInt()), poziomo->isChecked(),
                   marginesy->value(), drukarka.resolution());
  return true;
}

// The scale edit takes a whole number (as typed, within 32 bits).
std::optional<std::int32_t> Calkowita(const QString& tekst) {
  // The pattern allows leading whitespace and a sign, then 1 to 10 digits, with nothing after
  // them. Ten digits can still exceed 32 bits: "9999999999" matches, but toInt sets ok to false,
  // so the result is nullopt. " -42" gives -42, while "12a", "" and "42 " give nullopt.
  static const QRegularExpression wzor(QStringLiteral("^\\s*[+-]?\\d{1,10}$"));
  if (!wzor.match(tekst).hasMatch()) return std::nullopt;
  bool ok = false;
  // trimmed() is needed because the pattern let leading whitespace through, and toInt would reject
  // it.
  const int v = tekst.trimmed().toInt(&ok);
  return ok ? std::optional<std::int32_t>(v) : std::nullopt;
}

}  // namespace

QString TFDrukuj::NazwaPlikuPdf() { return QStringLiteral("Plik PDF"); }

TFDrukuj::TFDrukuj(TFPlanora* okno)
    : QDialog(okno, Qt::Tool | Qt::WindowStaysOnTopHint), okno_(okno) {
  setWindowTitle(QStringLiteral("Drukuj"));
  setObjectName(QStringLiteral("FDrukuj"));

  ListaDrukarek = new QComboBox(this);
  ListaDrukarek->setObjectName(QStringLiteral("Drukarka"));
  ListaDrukarek->setMinimumWidth(260);
  auto* etykietaDrukarki = new QLabel(QStringLiteral("Drukarka:"), this);
  etykietaDrukarki->setBuddy(ListaDrukarek);
  auto* wlasciwosci = new QPushButton(QStringLiteral("Właściwości"), this);
  wlasciwosci->setObjectName(QStringLiteral("Wlasciwosci"));
  auto* obszar = new QPushButton(QStringLiteral("Obszar wydruku (ogrodzenie)"), this);
  obszar->setObjectName(QStringLiteral("Obszar"));
  EtykietaSkali = new QLabel(QStringLiteral("Skala   1:"), this);
  PoleSkali = new QLineEdit(QStringLiteral("10000"), this);
  PoleSkali->setObjectName(QStringLiteral("Skala"));
  PoleSkali->setMaximumWidth(110);
  EtykietaSkali->setBuddy(PoleSkali);
  PoleDoKartki = new QCheckBox(QStringLiteral("Dopasuj do kartki"), this);
  PoleDoKartki->setObjectName(QStringLiteral("DoKartki"));
  auto* drukuj = new QPushButton(QStringLiteral("Drukuj"), this);
  drukuj->setObjectName(QStringLiteral("Drukuj"));
  drukuj->setDefault(true);
  auto* podglad = new QPushButton(QStringLiteral("Podgląd"), this);
  podglad->setObjectName(QStringLiteral("Podglad"));
  auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
  anuluj->setObjectName(QStringLiteral("Anuluj"));

  auto* uklad = new QGridLayout(this);
  uklad->addWidget(etykietaDrukarki, 0, 0, 1, 3);
  uklad->addWidget(ListaDrukarek, 1, 0, 1, 2);
  uklad->addWidget(wlasciwosci, 1, 2);
  uklad->addWidget(obszar, 2, 0, 1, 3);
  auto* skala = new QHBoxLayout;
  skala->addWidget(EtykietaSkali);
  skala->addWidget(PoleSkali);
  skala->addSpacing(12);
  skala->addWidget(PoleDoKartki);
  skala->addStretch();
  uklad->addLayout(skala, 3, 0, 1, 3);
  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch();
  przyciski->addWidget(drukuj);
  przyciski->addWidget(podglad);
  przyciski->addWidget(anuluj);
  uklad->addLayout(przyciski, 4, 0, 1, 3);
  uklad->setRowMinimumHeight(3, 32);

  // The default seam runs a save dialog that forces the pdf suffix. Cancelling or selecting
  // nothing returns an empty string, which Drukuj treats as a cancel.
  DialogPliku = [this](const QString& proponowany) {
    QFileDialog d(this, QStringLiteral("Drukuj do pliku PDF"), proponowany, QStringLiteral("Plik PDF (*.pdf)"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(QStringLiteral("pdf"));
    return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? NazwaZDialogu(d.selectedFiles().first())
                                                                         : QString();
  };
  DialogWlasciwosci = [this](QPrinter& p) {
    // The choice between the PDF dialog and the system page setup is made at each call, from the
    // printer that is current then.
    return DrukarkaPdf() ? WlasciwosciPdf(this, p) : QPageSetupDialog(&p, this).exec() == QDialog::Accepted;
  };

  const QString domyslna = QPrinterInfo::defaultPrinterName();
  // The system default is used only if it is among the listed printers; otherwise the empty name
  // selects the PDF file. This call must come before WypelnijListe and the connections, so that
  // drukarka_ is never null when they use it.
  WybierzDrukarke(QPrinterInfo::availablePrinterNames().contains(domyslna) ? domyslna : QString());
  WypelnijListe();

  // clear() and addItem() inside WypelnijListe emit this signal, and clear() passes -1. The
  // wypelnianie_ and i >= 0 checks keep those emissions from switching the printer to the first
  // entry added.
  connect(ListaDrukarek, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!wypelnianie_ && i >= 0) WybierzDrukarke(ListaDrukarek->itemData(i).toString());
  });
  connect(wlasciwosci, &QPushButton::clicked, this, &TFDrukuj::Wlasciwosci);
  connect(obszar, &QPushButton::clicked, this, &TFDrukuj::ObszarWydruku);
  connect(PoleSkali, &QLineEdit::textChanged, this, &TFDrukuj::ZmianaSkali);
  // Fit to page only disables the scale edit; the last Mianownik stays in druk_ and applies again
  // when the box is cleared.
  connect(PoleDoKartki, &QCheckBox::toggled, this, [this](bool zaznaczone) {
    druk_.DoKartki = zaznaczone;
    PoleSkali->setEnabled(!zaznaczone);
    EtykietaSkali->setEnabled(!zaznaczone);
  });
  connect(drukuj, &QPushButton::clicked, this, &TFDrukuj::Drukuj);
  connect(podglad, &QPushButton::clicked, this, &TFDrukuj::PokazPodglad);
  // Cancel hides rather than destroys, so Pokaz finds the same instance, with its printer, scale
  // and last PDF name, next time.
  connect(anuluj, &QPushButton::clicked, this, &QDialog::hide);
}

TFDrukuj::~TFDrukuj() = default;

TFPodgladWydruku* TFDrukuj::Podglad() const { return podglad_; }

TFDrukuj* TFDrukuj::Pokaz(TFPlanora* okno) {
  // The search is limited to direct children of the window. That makes one dialog per main window,
  // which the window owns as its Qt parent.
  auto* d = okno->findChild<TFDrukuj*>(QString(), Qt::FindDirectChildrenOnly);
  if (!d) d = new TFDrukuj(okno);
  d->show();
  d->raise();
  d->activateWindow();
  return d;
}

bool TFDrukuj::event(QEvent* e) {
  // Refilling on every activation picks up printers added or removed while the dialog was in the
  // background.
  if (e->type() == QEvent::WindowActivate) WypelnijListe();
  return QDialog::event(e);
}

void TFDrukuj::WypelnijListe() {
  wypelnianie_ = true;
  const QStringList drukarki = QPrinterInfo::availablePrinterNames();
  ListaDrukarek->clear();
  for (const QString& n : drukarki) ListaDrukarek->addItem(n, n);
  ListaDrukarek->addItem(NazwaPlikuPdf(), QString());
  // A printer that went away leaves the PDF file current.
  if (!nazwaDrukarki_.isEmpty() && !drukarki.contains(nazwaDrukarki_)) WybierzDrukarke(QString());
  // Printers are added in the order of drukarki before the PDF entry, so a printer's index in
  // drukarki is its combo index, and the PDF entry is always the last (count - 1).
  ListaDrukarek->setCurrentIndex(nazwaDrukarki_.isEmpty() ? ListaDrukarek->count() - 1
                                                          : static_cast<int>(drukarki.indexOf(nazwaDrukarki_)));
  wypelnianie_ = false;
}

void TFDrukuj::WybierzDrukarke(const QString& nazwa) {
  // The null check makes the first call build a printer even for the empty name, which equals the
  // initial nazwaDrukarki_. Later calls with the same name keep the existing printer and its page
  // settings.
  if (drukarka_ && nazwa == nazwaDrukarki_) return;
  nazwaDrukarki_ = nazwa;
  if (nazwa.isEmpty()) {
    drukarka_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The PDF defaults are A4, portrait, no margin and 600 dpi.
    UstawDrukarkePdf(*drukarka_, QPageSize::A4, false, 0, 600);
  } else {
    drukarka_ = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(nazwa), QPrinter::HighResolution);
  }
}

void TFDrukuj::Wlasciwosci() {
  // The list is refilled afterwards, which also drops a printer that is no longer listed back to
  // the PDF file.
  if (DialogWlasciwosci) DialogWlasciwosci(*drukarka_);
  WypelnijListe();
}

void TFDrukuj::ObszarWydruku() {
  // The action is looked up by name in the main window; if it is not found, nothing happens.
  if (QAction* a = okno_->Akcja(QStringLiteral("ModyfikujOgrodzenieProst"))) a->trigger();
}

// Valid text sets Mianownik and becomes the text to fall back on. Invalid text is replaced by
// ostatniaSkala_, and poprawianie_ makes the textChanged raised by that setText return at once
// instead of recursing.
void TFDrukuj::ZmianaSkali(const QString& tekst) {
  if (poprawianie_) return;
  if (const auto n = Calkowita(tekst)) {
    druk_.Mianownik = *n;
    ostatniaSkala_ = tekst;
    return;
  }
  poprawianie_ = true;
  PoleSkali->setText(ostatniaSkala_);
  poprawianie_ = false;
}

bool TFDrukuj::JestObszar() const {
  const TDokument& dok = Dokument();
  // Only a rectangular fence counts as the print area; any other fence, or none, shows the
  // missing-fence message.
  if (JestOgrodzenie(dok) && dok.Ogrodzenie->Typ == reOgrodzenieProst) return true;
  Komunikat(KomunikatBrakuOgrodzenia());
  return false;
}

void TFDrukuj::Drukuj() {
  if (!JestObszar()) return;
  const TDokument& dok = Dokument();
  if (DrukarkaPdf()) {
    // The first proposal uses the document's folder, or the home folder for an unsaved document,
    // plus the base name of NazwaDokumentu. For example, "/d/plan.plr" with name "plan.plr" gives
    // "/d/plan.pdf"; completeBaseName strips only the last suffix, so "a.b.plr" becomes "a.b.pdf".
    if (ostatniPdf_.isEmpty()) {
      const QFileInfo d(okno_->SciezkaDokumentu);
      const QString folder = okno_->SciezkaDokumentu.isEmpty() ? QDir::homePath() : d.absolutePath();
      ostatniPdf_ = QDir(folder).filePath(QFileInfo(okno_->NazwaDokumentu).completeBaseName() + QStringLiteral(".pdf"));
    }
    const QString plik = DialogPliku ? DialogPliku(ostatniPdf_) : QString();
    if (plik.isEmpty()) return;
    // The chosen file becomes the proposal for the next PDF print.
    ostatniPdf_ = plik;
    DrukujDoPdf(druk_, dok, *drukarka_, plik);
    return;
  }
  // Only BladDrukarki is reported; any other result of WykonajWydruk passes silently.
  if (druk_.WykonajWydruk(dok, *drukarka_) == TDrukuj::TWynik::BladDrukarki)
    Komunikat(QStringLiteral("Błąd drukowania!"));
}

void TFDrukuj::PokazPodglad() {
  if (!JestObszar()) return;
  // A failed preparation returns without a message. The preview window is created once, and
  // because podglad_ is a QPointer it is created again if that window was deleted.
  if (!druk_.PrzygotujWydruk(Dokument(), GeometriaDrukarki(*drukarka_))) return;
  if (!podglad_) podglad_ = new TFPodgladWydruku(this);
  podglad_->Otworz(druk_);
}

}  // namespace planora

#include "app/planora.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "app/dialog_opcje.h"
#include "app/dialog_punkty.h"
#include "app/dialog_ustawienia.h"
#include "app/ikony.h"
#include "app/okno_odniesienia.h"
#include "app/okno_rysuj.h"
#include "app/rys.h"
#include "app/warstwy_combo.h"
#include "app/warstwy_okna.h"
#include "edit/dzwiek.h"
#include "edit/ogrodzenie.h"
#include "model/dokument.h"
#include "model/dziennik.h"
#include "model/plik.h"
#include "model/ustawienia.h"
#include "raster/rysuj.h"
#include "view/malarz.h"

namespace planora {
namespace {

// "Opis|*.a|Opis2|*.*" to the file dialog's "Opis (*.a);;Opis2 (*.*)".
QString FiltrQt(const QString& filtr) {
  const QStringList cz = filtr.split(QLatin1Char('|'));
  QStringList wynik;
  for (int i = 0; i + 1 < cz.size(); i += 2) wynik << cz[i].trimmed() + QStringLiteral(" (") + cz[i + 1] + QStringLiteral(")");
  return wynik.join(QStringLiteral(";;"));
}

}  // namespace

TFPlanora::TFPlanora(bool trybOsnowy, const QString& plikDokumentu, QWidget* parent)
    : QMainWindow(parent), trybOsnowy_(trybOsnowy), plikStartowy_(plikDokumentu) {
  setObjectName(QStringLiteral("FPlanora"));
  setWindowIcon(IkonaProgramu());
  setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
  setIconSize(QSize(22, 22));

  // Rasters are drawn under the map by every painter of the program.
  HakiMalarza().Rastry = RysujRastry;
  // Every change to the editor's drawing goes through the undo journal.
  Dokument().Dziennik().Wlacz(!trybOsnowy);
  rys_ = new TRys(this);
  setCentralWidget(rys_);
  rys_->KolkoGIS = Ustawienia().KolkoGIS;

  UtworzPolecenia();
  UtworzPaski();
  UtworzMenu();
  UtworzStatus();
  Akcja(QStringLiteral("KartDanePkt"))->setToolTip(QStringLiteral("Sprawdź dane punktu w plikach Kartum"));
  Akcja(QStringLiteral("NarzZrzutSekcji"))->setToolTip(QStringLiteral("Zrzut podziału sekcyjnego"));

  oknoNarzedzi_ = new TFormRysujOkno(this);
  opcje_ = new TFOpcje(this);
  ustawienia_ = new TFormUstawienia(this);
  warstwy_ = new TFormWarstwy(this);
  const auto przerysuj = [this] {
    rys_->Narzedzia().UkryjPodglad();
    rys_->Narzedzia().Przerysuj();
  };
  warstwy_->Przerysuj = przerysuj;
  opcje_->Przerysuj = przerysuj;
  UstawSygnalZastepczy([] { QApplication::beep(); });
  UstawTytul();

  connect(rys_, &TRys::ZmianaPodpowiedzi, panel0_, &QLabel::setText);
  connect(rys_, &TRys::ZmianaWspolrzednych, panel1_, &QLabel::setText);

  DialogPliku = [this](bool zapis, const QString& folder, const QString& filtr, const QString& nazwa) {
    QString start = folder;
    if (zapis && !nazwa.isEmpty()) start = folder.isEmpty() ? nazwa : folder + QLatin1Char('/') + nazwa;
    if (zapis) {
      QFileDialog d(this, QStringLiteral("Zapisz jako"), start, FiltrQt(filtr));
      d.setAcceptMode(QFileDialog::AcceptSave);
      // The extension of the filter's first pattern ("Plik .plr|*.plr|..." gives "plr").
      d.setDefaultSuffix(filtr.section(QLatin1Char('|'), 1, 1).section(QLatin1Char('.'), 1, 1).section(QLatin1Char(' '), 0, 0));
      return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? NazwaZDialogu(d.selectedFiles().first())
                                                                           : QString();
    }
    return NazwaZDialogu(QFileDialog::getOpenFileName(this, QStringLiteral("Otwórz"), start, FiltrQt(filtr)));
  };
  Pytanie = [this](const QString& pytanie) {
    QMessageBox m(QMessageBox::Question, QStringLiteral("Planora"), pytanie,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    m.button(QMessageBox::Yes)->setText(QStringLiteral("Tak"));
    m.button(QMessageBox::No)->setText(QStringLiteral("Nie"));
    m.button(QMessageBox::Cancel)->setText(QStringLiteral("Anuluj"));
    m.setDefaultButton(QMessageBox::Yes);
    return m.exec();
  };

  PytanieTakNie = [this](const QString& pytanie) {
    QMessageBox m(QMessageBox::Question, QStringLiteral("Planora"), pytanie, QMessageBox::Yes | QMessageBox::No, this);
    m.button(QMessageBox::Yes)->setText(QStringLiteral("Tak"));
    m.button(QMessageBox::No)->setText(QStringLiteral("Nie"));
    m.setDefaultButton(QMessageBox::No);
    return m.exec() == QMessageBox::Yes;
  };

  qApp->installEventFilter(this);
  resize(1280, 840);
}

TFPlanora::~TFPlanora() { qApp->removeEventFilter(this); }

QAction* TFPlanora::Akcja(const QString& nazwa) const {
  auto it = akcje_.find(nazwa);
  return it == akcje_.end() ? nullptr : it->second;
}

QToolBar* TFPlanora::Pasek(const QString& nazwa) const {
  auto it = paski_.find(nazwa);
  return it == paski_.end() ? nullptr : it->second;
}

void TFPlanora::UstawTytul() {
  if (trybOsnowy_) {
    setWindowTitle(QStringLiteral("Podgląd osnowy"));
    return;
  }
  setWindowFilePath(SciezkaDokumentu);
  setWindowTitle(QStringLiteral("Planora - %1[*]").arg(NazwaDokumentu));
  setWindowModified(Dokument().Zmieniony);
}

void TFPlanora::resizeEvent(QResizeEvent* e) {
  // The layout has resized the map view by now (see eventFilter).
  rys_->UstawZmianeOkna(false);
  QMainWindow::resizeEvent(e);
}

void TFPlanora::CofnijPonow(bool cofnij) {
  TNarzedzia& n = rys_->Narzedzia();
  n.UkryjPodglad();
  TDziennik& dz = Dokument().Dziennik();
  cofnij ? dz.Cofnij() : dz.Ponow();
  spinSkala_->blockSignals(true);
  spinSkala_->setValue(Dokument().Opcje.SkalaPunktow);
  spinSkala_->blockSignals(false);
  OdswiezWarstwy();
  if (odniesienia_) odniesienia_->OdswiezListe();
  n.Przerysuj();
  setWindowModified(Dokument().Zmieniony);
}

void TFPlanora::PokazUstawienia(int strona) {
  ustawienia_->Pokaz(strona);
  rys_->KolkoGIS = Ustawienia().KolkoGIS;
}

void TFPlanora::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (pokazane_) return;
  pokazane_ = true;
  PierwszePokazanie();
}

void TFPlanora::PierwszePokazanie() {
  rys_->PokazWidok();
  rys_->setFocus();
  comboTypu_->setCurrentIndex(0);
  TDokument& d = Dokument();
  d.BiezacyKolor = KolorJakWarstwa;
  UstawKolor(KolorJakWarstwa);
  TNarzedzia& n = rys_->Narzedzia();
  n.RodzajSnapa = rsBrak;
  n.TrybSnapa = tsUniwersalny;
  n.HandleryZawieszone = false;
  rys_->Widok().PoczatekX = 0;
  rys_->Widok().PoczatekY = 0;
  rys_->Widok().Skala = 10000;
  if (!plikStartowy_.isEmpty() && !trybOsnowy_)
    OtworzPlik(plikStartowy_);
  else
    n.Przerysuj();
  // The preview's data at once, even where showing does not activate the program.
  AktywacjaOsnowy();
  ZaplanujBezczynnosc();
}

void TFPlanora::closeEvent(QCloseEvent* e) {
  if (!ZapytajOZapis()) {
    e->ignore();
    return;
  }
  rys_->Narzedzia().AnulujNarzedzie();
  e->accept();
  QMainWindow::closeEvent(e);
}

bool TFPlanora::eventFilter(QObject* o, QEvent* e) {
  // The application filter sees the main window's resize before its layout
  // resizes the map view: that resize cancels the active tool.
  if (o == this && e->type() == QEvent::Resize) rys_->UstawZmianeOkna(true);
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Resize:
    case QEvent::ApplicationActivate:
      ZaplanujBezczynnosc();
      break;
    default: break;
  }
  if (trybOsnowy_ && o == qApp && e->type() == QEvent::ApplicationStateChange &&
      static_cast<QApplicationStateChangeEvent*>(e)->applicationState() == Qt::ApplicationActive)
    AktywacjaOsnowy();
  return QMainWindow::eventFilter(o, e);
}

void TFPlanora::ZaplanujBezczynnosc() {
  if (bezczynnoscZaplanowana_) return;
  bezczynnoscZaplanowana_ = true;
  QMetaObject::invokeMethod(this, [this] { Bezczynnosc(); }, Qt::QueuedConnection);
}

void TFPlanora::Bezczynnosc() {
  bezczynnoscZaplanowana_ = false;
  TNarzedzia& n = rys_->Narzedzia();
  n.Bezczynnosc();
  const TOpcje& o = Dokument().Opcje;
  const std::pair<const char*, bool> przelaczniki[] = {
      {"SiatkiSekcje", o.SekcjeWidoczne != 0},     {"SiatkiGodla", o.GodlaWidoczne != 0},
      {"SiatkiKrzyze", o.KrzyzeWidoczne != 0},     {"SiatkiSiatka", o.SiatkaWidoczna != 0},
      {"SiatkiPrzyciaganie", o.Przyciaganie != 0}, {"SiatkiSkracajNumery", o.SkracajNumery != 0},
  };
  for (const auto& [nazwa, stan] : przelaczniki)
    if (QAction* a = Akcja(QString::fromLatin1(nazwa)); a && a->isChecked() != stan) a->setChecked(stan);
  ZaznaczNarzedzie();
  if (!trybOsnowy_ && isWindowModified() != Dokument().Zmieniony) setWindowModified(Dokument().Zmieniony);
  if (n.AktywneNarzedzie == nzBrak) oknoNarzedzi_->Wyczysc();
  if (eksportPunktow_) eksportPunktow_->UstawOgrodzenie(JestOgrodzenie(Dokument()));
  if (n.HandleryZawieszone || n.Nawigacja != nzBrak) {
    rys_->UstawKursor(0);
  } else if (n.RodzajSnapa == rsBrak) {
    rys_->UstawKursor(100);
  } else {
    const int N = 2 * o.Apertura;
    if (N >= 1 && N <= 29) rys_->UstawKursor((n.TrybSnapa == tsUniwersalny ? 100 : 200) + N);
  }
}

void TFPlanora::PrzygotujOknoNarzedzia(const QString& podpis, QWidget* ramka) {
  oknoNarzedzi_->Ustaw(podpis, ramka);
}

void TFPlanora::FokusWidoku() { rys_->setFocus(); }

void TFPlanora::OdswiezWarstwy() {
  OdswiezComboWarstw();
  if (warstwy_) warstwy_->Odswiez(false);
}

QMenu* TFPlanora::createPopupMenu() {
  auto* m = new QMenu(this);
  for (const char* n : {"PaskiPlik", "PaskiZoom", "PaskiAtrybuty", "PaskiSkalaPkt", "PaskiRastry", "PaskiSnapy",
                        "PaskiNarzedzia", "PaskiMarkery", "PaskiOpcje", "PaskiKartum", "PaskiModyfikuj",
                        "PaskiRysuj", "PaskiGrubosc"})
    if (QAction* a = Akcja(QString::fromLatin1(n))) m->addAction(a);
  return m;
}

}  // namespace planora

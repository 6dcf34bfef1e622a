/*
 * Shows, for one point number, the lines of each observation file in which it occurs, one tab per
 * file, and lets the user edit and save those files. Each tab owns a TSlot: the loaded file, the
 * map of its matching lines, the edit-mode and modified flags, and the tab's widgets. PokazPunkt
 * stores the number and fills the window through Aktywacja, which first offers to save, then
 * re-reads every file from the Folder callback's folder, filters it and hides tabs with no
 * matching lines. PrzelaczTryb swaps a tab between the read-only filtered view and the whole
 * editable file. zajety_ blocks re-entry while a fill or a save runs, and programowo_ keeps text
 * set by code from counting as an edit.
 */
#include "app/okno_miary.h"

#include <QCloseEvent>
#include <QDir>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/ikony.h"
#include "model/cp1250.h"
#include "model/komunikaty.h"
#include "survey/obiekt_kartum.h"

namespace planora {
namespace {

// Base of the window title; Aktywacja appends the point number after a colon.
const QString kTytul = QStringLiteral("Miary dla punktu");

// Shared by the save button above the tabs and the one on each tab; all of them end in
// ZapiszZmiany.
QToolButton* NowyPrzyciskZapisu(QWidget* rodzic) {
  auto* b = new QToolButton(rodzic);
  b->setIcon(IkonaPolecenia(QStringLiteral("PlikZapisz")));
  b->setToolTip(QStringLiteral("Zapisz zmiany w plikach"));
  b->setAccessibleName(QStringLiteral("zapisz"));
  b->setAutoRaise(true);
  return b;
}

}  // namespace

// A tool window kept above others. Folder and Pytanie get working defaults here and can be
// reassigned after construction.
TFormPokazMiary::TFormPokazMiary(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FormPokazMiary"));
  setWindowTitle(kTytul);
  Folder = [] { return FolderBiezacegoObiektu(); };
  // The buttons are relabelled Tak/Nie, and Yes is the default, so Enter answers that the files
  // are saved.
  Pytanie = [this](const QString& pytanie) {
    QMessageBox m(QMessageBox::Question, kTytul, pytanie, QMessageBox::Yes | QMessageBox::No, this);
    m.button(QMessageBox::Yes)->setText(QStringLiteral("Tak"));
    m.button(QMessageBox::No)->setText(QStringLiteral("Nie"));
    m.setDefaultButton(QMessageBox::Yes);
    return m.exec() == QMessageBox::Yes;
  };

  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(4, 4, 4, 4);
  l->setSpacing(2);
  Zapisz = NowyPrzyciskZapisu(this);
  Zapisz->setObjectName(QStringLiteral("Zapisz"));
  l->addWidget(Zapisz, 0, Qt::AlignLeft);
  Zakladki = new QTabWidget(this);
  Zakladki->setObjectName(QStringLiteral("Zakladki"));
  l->addWidget(Zakladki, 1);
  connect(Zapisz, &QToolButton::clicked, this, [this] { ZapiszZmiany(); });

  const QFont staly = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // Index i is at once the slot, the tab and the ZakladkiObserwacji entry, which gives the tab
  // caption and the file name; Aktywacja relies on tab i belonging to slot i when it hides tabs.
  for (int i = 0; i < LiczbaPlikowObserwacji; ++i) {
    TSlot& s = sloty_[static_cast<std::size_t>(i)];
    auto* strona = new QWidget(Zakladki);
    auto* ls = new QVBoxLayout(strona);
    ls->setContentsMargins(2, 2, 2, 2);
    ls->setSpacing(2);
    auto* pasek = new QHBoxLayout;
    s.Zapisz = NowyPrzyciskZapisu(strona);
    s.Tryb = new QPushButton(QStringLiteral("Edycja <--> Wybrane"), strona);
    s.Tryb->setObjectName(QStringLiteral("Tryb%1").arg(i));
    pasek->addWidget(s.Zapisz);
    pasek->addWidget(new QLabel(QStringLiteral("Linie w których występuje punkt:"), strona));
    pasek->addStretch(1);
    pasek->addWidget(s.Tryb);
    ls->addLayout(pasek);
    s.Edytor = new QPlainTextEdit(strona);
    s.Edytor->setObjectName(QStringLiteral("Edytor%1").arg(i));
    s.Edytor->setFont(staly);
    s.Edytor->setLineWrapMode(QPlainTextEdit::NoWrap);
    s.Edytor->setAccessibleName(QString::fromLatin1(ZakladkiObserwacji[static_cast<std::size_t>(i)].Podpis));
    ls->addWidget(s.Edytor, 1);
    Zakladki->addTab(strona, QString::fromLatin1(ZakladkiObserwacji[static_cast<std::size_t>(i)].Podpis));
    UstawWidok(s, false);
    connect(s.Zapisz, &QToolButton::clicked, this, [this] { ZapiszZmiany(); });
    connect(s.Tryb, &QPushButton::clicked, this, [this] { PrzelaczTryb(); });
    // i is captured by value, so each editor marks only its own slot; text set through UstawTekst
    // does not count, because programowo_ is raised around it.
    connect(s.Edytor, &QPlainTextEdit::textChanged, this, [this, i] {
      if (!programowo_) sloty_[static_cast<std::size_t>(i)].Zmieniony = true;
    });
  }
  resize(720, 460);
}

// textChanged fires inside setPlainText, so the flag must already be set when that call runs and
// be cleared only afterwards.
void TFormPokazMiary::UstawTekst(TSlot& s, const QString& tekst) {
  programowo_ = true;
  s.Edytor->setPlainText(tekst);
  programowo_ = false;
}

void TFormPokazMiary::UstawWidok(TSlot& s, bool edycja) {
  s.Edycja = edycja;
  s.Edytor->setReadOnly(!edycja);
  QPalette p = s.Edytor->palette();
  // Read-only view on a silver background (C0C0C0), editing on white.
  p.setColor(QPalette::Base, edycja ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0));
  s.Edytor->setPalette(p);
}

// Mapa is what the file's filter gives for the current number, and the shown text is built from
// that map; the view always returns to read-only. Used after each load and when editing ends.
void TFormPokazMiary::Filtruj(TSlot& s) {
  s.Mapa = s.Plik.Filtruj(numer_);
  UstawTekst(s, s.Plik.Tekst(s.Mapa));
  UstawWidok(s, false);
}

// Reset here, so that a missing folder is reported once for this pick.
void TFormPokazMiary::PokazPunkt(const std::string& numer1250) {
  numer_ = numer1250;
  brakZgloszony_ = false;
  show();
  raise();
  // Filled here: the platform may activate the window late or, without a
  // window manager, not at all. The activation this asks for is that one.
  Aktywacja();
  // When the window is not yet active, a WindowActivate is still to come; wypelniony_ makes
  // event() skip that one instead of filling again. Example: a pick while the main window has
  // focus sets it to true, the first activation only clears it, and any later activation reloads.
  wypelniony_ = !isActiveWindow();
  activateWindow();
}

// Every other activation re-reads the files, unless a fill or save is under way. A deactivation
// clears wypelniony_, so the next activation reloads even if the expected one never came.
bool TFormPokazMiary::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    if (wypelniony_)
      wypelniony_ = false;
    else if (!zajety_)
      Aktywacja();
  } else if (e->type() == QEvent::WindowDeactivate) {
    wypelniony_ = false;
  }
  return QWidget::event(e);
}

// Closing offers to save pending edits first.
void TFormPokazMiary::closeEvent(QCloseEvent* e) {
  ZapiszZmiany();
  QWidget::closeEvent(e);
}

void TFormPokazMiary::Aktywacja() {
  // A dialog shown here activates the window again when it closes.
  if (zajety_) return;
  zajety_ = true;
  // Pending edits are offered for saving before the files are re-read, because the reload replaces
  // the in-memory files and their text.
  ZapiszZmiany();
  // Emptied before the folder is checked, so with no folder the slots hold no file even though the
  // editors still show text.
  for (TSlot& s : sloty_) s.Plik.Wyczysc();
  const QString folder = Folder ? Folder() : QString();
  if (folder.isEmpty()) {
    // The window keeps what it showed, but nothing of it can be edited or saved now.
    for (TSlot& s : sloty_) UstawWidok(s, false);
    // Once per pick: the message's own closing activates the window again.
    if (!brakZgloszony_) {
      brakZgloszony_ = true;
      Komunikat(QStringLiteral("Brak obiektu Kartum"));
    }
    zajety_ = false;
    return;
  }
  setWindowTitle(kTytul + QStringLiteral(": ") + Z1250(numer_));
  for (std::size_t i = 0; i < sloty_.size(); ++i) {
    TSlot& s = sloty_[i];
    // Each file is looked for in the folder under its slot's name from ZakladkiObserwacji.
    s.Plik.Wczytaj(QDir(folder).filePath(QString::fromLatin1(ZakladkiObserwacji[i].Plik)));
    s.Zmieniony = false;
    Filtruj(s);
    // A file with no line for this point has its tab hidden.
    Zakladki->setTabVisible(static_cast<int>(i), !s.Mapa.empty());
  }
  // If the tab in front was hidden, the first visible tab is brought forward; if none is visible,
  // the current index is left as it is.
  if (!Zakladki->isTabVisible(Zakladki->currentIndex()))
    for (int i = 0; i < Zakladki->count(); ++i)
      if (Zakladki->isTabVisible(i)) {
        Zakladki->setCurrentIndex(i);
        break;
      }
  zajety_ = false;
}

// Nothing happens when there is no tab in front.
void TFormPokazMiary::PrzelaczTryb() {
  const int i = Zakladki->currentIndex();
  if (i < 0) return;
  TSlot& s = sloty_[static_cast<std::size_t>(i)];
  QPlainTextEdit* ed = s.Edytor;
  if (!s.Edycja) {
    // c and t are the 1-based numbers of the cursor's line and the top visible line in the
    // filtered text; PolozenieWPliku turns them, through Mapa, into lines of the whole file, so
    // editing opens where the user was looking.
    const int c = ed->textCursor().blockNumber() + 1;
    const int t = ed->cursorForPosition(QPoint(0, 0)).blockNumber() + 1;
    const TPolozenieWPliku p = PolozenieWPliku(s.Mapa, c, t);
    UstawTekst(s, s.Plik.Tekst());
    UstawWidok(s, true);
    ed->setTextCursor(QTextCursor(ed->document()->findBlockByNumber(p.Kursor - 1)));
    // QPlainTextEdit's vertical scroll bar counts lines, so Gora - 1 puts that file line at the
    // top.
    ed->verticalScrollBar()->setValue(p.Gora - 1);
  } else {
    // The only way edits reach the in-memory file.
    s.Plik.UstawTekst(ed->toPlainText());
    // The filter runs again on the edited text, so the view shows the point's lines as they now
    // read, from the start.
    Filtruj(s);
    ed->verticalScrollBar()->setValue(0);
    ed->setTextCursor(QTextCursor(ed->document()->firstBlock()));
  }
  ed->setFocus();
}

void TFormPokazMiary::ZapiszZmiany() {
  // The caller's busy state is restored at the end, so a save called from Aktywacja does not end
  // Aktywacja's guard; while asking, the question box's own reactivation of the window does not
  // start a reload.
  const bool bylZajety = zajety_;
  zajety_ = true;
  const bool zmiany = std::any_of(sloty_.begin(), sloty_.end(), [](const TSlot& s) { return s.Zmieniony; });
  // Asked only when some slot holds user edits and a Pytanie is set; answering No writes nothing,
  // and the marks are cleared all the same below.
  if (zmiany && Pytanie && Pytanie(QStringLiteral("Czy zapisać zmiany w plikach obserwacyjnych?"))) {
    // Tabs still in edit mode have their editor text copied into the file first, since otherwise
    // only PrzelaczTryb does that.
    for (TSlot& s : sloty_)
      if (s.Edycja) s.Plik.UstawTekst(s.Edytor->toPlainText());
    for (std::size_t i = 0; i < sloty_.size(); ++i) {
      TSlot& s = sloty_[i];
      // A file nobody changed is not rewritten (its bytes would be the same).
      if (!s.Zmieniony || !Zakladki->isTabVisible(static_cast<int>(i))) continue;
      // The message appears once for each file that fails to save; the other files are still
      // tried.
      if (!s.Plik.Zapisz()) Komunikat(QStringLiteral("Błąd zapisu w pliku"));
    }
  }
  for (TSlot& s : sloty_) s.Zmieniony = false;
  zajety_ = bylZajety;
}

}  // namespace planora

/*
 * Implements three tool windows for exchanging points with text files, plus the helpers they
 * share. "Import punktów" reads whole-metre sizes from boxes that refuse non-integer text,
 * converts them to world units and passes them with the file path to ImportujPunkty on the
 * document. "Eksport punktów" and "Pobierz współrzędne" collect lines in a monospace panel, filled
 * by map tools started through TNarzedzia or from the fence. Either panel is saved line by line,
 * each line converted with Do1250, after a file dialog that opens in KartumSciezka. Tool callbacks
 * hold a QPointer to their window, so a window that is gone is not touched.
 */
#include "app/dialog_punkty.h"

#include <algorithm>
#include <memory>
#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QFileDialog>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "edit/narzedzia.h"
#include "edit/narzedzia_wymiany.h"
#include "exchange/punkty.h"
#include "exchange/tokeny.h"
#include "model/cp1250.h"
#include "model/dokument.h"
#include "model/dziennik.h"
#include "model/kartumini.h"
#include "model/komunikaty.h"
#include "model/plik.h"
#include "model/wejwyj.h"

namespace planora {
namespace {

// ZapiszPanel passes this filter with "txt" as the default suffix.
const QString kFiltrTekstu = QStringLiteral("Pliki tekstowe (*.txt);;Wszystkie pliki (*)");

// Whole metres a box may hold: their world value fits in a document.
std::optional<std::int64_t> Calkowita(const QString& t) {
  // The limit is the largest geometry value divided by JednostekNaMetr, so multiplying an accepted
  // value by JednostekNaMetr in Importuj stays within MaksWartoscGeometrii in either sign. Text
  // that CzytajCalkowita rejects also gives nullopt.
  const auto v = CzytajCalkowita(Do1250(t));
  if (!v || *v > MaksWartoscGeometrii / JednostekNaMetr || *v < -(MaksWartoscGeometrii / JednostekNaMetr))
    return std::nullopt;
  return v;
}

// A box that takes only text reading as an integer: any other change is
// undone, the box returning to its last valid text.
QLineEdit* PoleCalkowite(const QString& tekst, const QString& nazwa, QWidget* rodzic) {
  auto* e = new QLineEdit(tekst, rodzic);
  e->setObjectName(nazwa);
  // Shared, so every copy of the lambda sees the same last valid text.
  auto ostatni = std::make_shared<QString>(tekst);
  // textEdited fires only for user edits and not for the setText below, so the revert does not
  // re-enter this handler.
  QObject::connect(e, &QLineEdit::textEdited, e, [e, ostatni](const QString& t) {
    if (Calkowita(t)) {
      *ostatni = t;
      return;
    }
    // The caret goes back to where it was before the edit.
    const qsizetype kursor = e->cursorPosition() - (t.size() - ostatni->size());
    e->setText(*ostatni);
    // The clamp stops a large deletion from placing the caret outside the restored text.
    e->setCursorPosition(static_cast<int>(std::clamp<qsizetype>(kursor, 0, ostatni->size())));
  });
  return e;
}

QPlainTextEdit* Panel(QWidget* rodzic) {
  auto* p = new QPlainTextEdit(rodzic);
  p->setObjectName(QStringLiteral("Tekst"));
  // Without Courier New installed, the Monospace hint lets Qt pick another fixed-width font, so
  // the panel stays fixed-width.
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::Monospace);
  p->setFont(f);
  p->setLineWrapMode(QPlainTextEdit::NoWrap);
  return p;
}

void ZapiszPanel(const TDialogPliku& dialog, const QPlainTextEdit* panel) {
  // An empty name means the user cancelled, and nothing is written.
  const QString plik = dialog(true, kFiltrTekstu, QStringLiteral("txt"));
  if (plik.isEmpty()) return;
  if (!ZapiszLinie(plik, LiniePanelu(panel))) Komunikat(QStringLiteral("Błąd zapisu do pliku!"));
}

}  // namespace

TDialogPliku DialogPlikuKartum(QWidget* rodzic) {
  return [rodzic](bool zapis, const QString& filtr, const QString& rozszerzenie) {
    // Each call builds a new dialog that opens in KartumSciezka(). Save mode accepts a new file
    // name and open mode only an existing file, and the default suffix is added when the user
    // types none.
    QFileDialog d(rodzic, zapis ? QStringLiteral("Zapisz jako") : QStringLiteral("Otwórz"), KartumSciezka(), filtr);
    d.setAcceptMode(zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(zapis ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d.setDefaultSuffix(rozszerzenie);
    // Gives an empty string on cancel or when nothing was selected, which the callers here take as
    // nothing to do.
    return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? NazwaZDialogu(d.selectedFiles().first())
                                                                         : QString();
  };
}

QPushButton* NowyPrzycisk(const QString& tekst, const QString& nazwa, QWidget* rodzic) {
  auto* b = new QPushButton(tekst, rodzic);
  b->setObjectName(nazwa);
  return b;
}

// Splits on '\n' and drops one trailing empty piece, so "a\nb\n" gives two lines and "a\n\n" gives
// "a" and an empty line; empty text gives no lines.
std::vector<std::string> LiniePanelu(const QPlainTextEdit* panel) {
  const QString t = panel->toPlainText();
  std::vector<std::string> linie;
  if (t.isEmpty()) return linie;
  QStringList l = t.split(QLatin1Char('\n'));
  if (l.back().isEmpty()) l.removeLast();
  linie.reserve(static_cast<std::size_t>(l.size()));
  for (const QString& s : l) linie.push_back(Do1250(s));
  return linie;
}

// ------------------------------------------------------------ "Import punktów"

TFormImportPunktow::TFormImportPunktow(std::function<void(bool)> poImporcie, QWidget* parent)
    : QWidget(parent, Qt::Tool), poImporcie_(std::move(poImporcie)) {
  setObjectName(QStringLiteral("FormImportPunktow"));
  setWindowTitle(QStringLiteral("Import punktów"));
  DialogPliku = DialogPlikuKartum(this);
  auto* u = new QGridLayout(this);
  u->addWidget(new QLabel(QStringLiteral("Ścieżka pliku:"), this), 0, 0, 1, 4);
  Sciezka = new QLineEdit(this);
  Sciezka->setObjectName(QStringLiteral("Sciezka"));
  Sciezka->setMinimumWidth(300);
  u->addWidget(Sciezka, 1, 0, 1, 3);
  Wybierz = NowyPrzycisk(QStringLiteral("..."), QStringLiteral("Wybierz"), this);
  Wybierz->setFixedWidth(32);
  u->addWidget(Wybierz, 1, 3);
  u->addWidget(new QLabel(QStringLiteral("Promień kółek:"), this), 2, 0);
  // Defaults are in whole metres: radius 3, text height 10 and label offsets 3.
  Promien = PoleCalkowite(QStringLiteral("3"), QStringLiteral("Promien"), this);
  u->addWidget(Promien, 2, 1);
  u->addWidget(new QLabel(QStringLiteral("Wys. tekstu"), this), 2, 2);
  Wysokosc = PoleCalkowite(QStringLiteral("10"), QStringLiteral("Wysokosc"), this);
  u->addWidget(Wysokosc, 2, 3);

  auto* grupa = new QGroupBox(QStringLiteral("O ile odsunąć opis?"), this);
  auto* g = new QGridLayout(grupa);
  Domyslnie = new QCheckBox(QStringLiteral("Domyślnie"), grupa);
  Domyslnie->setObjectName(QStringLiteral("Domyslnie"));
  // Checked at start, so the offset boxes begin disabled and Importuj uses the radius for both
  // offsets.
  Domyslnie->setChecked(true);
  g->addWidget(Domyslnie, 0, 0, 1, 4);
  g->addWidget(new QLabel(QStringLiteral("dx"), grupa), 1, 0);
  DX = PoleCalkowite(QStringLiteral("3"), QStringLiteral("DX"), grupa);
  g->addWidget(DX, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("dy"), grupa), 1, 2);
  DY = PoleCalkowite(QStringLiteral("3"), QStringLiteral("DY"), grupa);
  g->addWidget(DY, 1, 3);
  u->addWidget(grupa, 3, 0, 1, 4);

  u->addWidget(new QLabel(QStringLiteral("Czcionka:"), this), 4, 0);
  Czcionka = new QFontComboBox(this);
  Czcionka->setObjectName(QStringLiteral("Czcionka"));
  u->addWidget(Czcionka, 4, 1, 1, 3);
  PomijajZero = new QCheckBox(QStringLiteral("Pomijaj punkty nr 0"), this);
  PomijajZero->setObjectName(QStringLiteral("PomijajZero"));
  PomijajZero->setChecked(true);
  u->addWidget(PomijajZero, 5, 0, 1, 4);
  auto* uwaga = new QLabel(QStringLiteral("Uwaga! Import nastąpi na warstwę aktywną!"), this);
  uwaga->setStyleSheet(QStringLiteral("color: red;"));
  u->addWidget(uwaga, 6, 0, 1, 4);
  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch();
  Import = NowyPrzycisk(QStringLiteral("Import"), QStringLiteral("Import"), this);
  Import->setDefault(true);
  Anuluj = NowyPrzycisk(QStringLiteral("Anuluj"), QStringLiteral("Anuluj"), this);
  przyciski->addWidget(Import);
  przyciski->addWidget(Anuluj);
  u->addLayout(przyciski, 7, 0, 1, 4);

  auto stan = [this] {
    DX->setEnabled(!Domyslnie->isChecked());
    DY->setEnabled(!Domyslnie->isChecked());
  };
  // Called once so the enabled state matches the checkbox before any toggle.
  stan();
  connect(Domyslnie, &QCheckBox::toggled, this, stan);
  connect(Wybierz, &QPushButton::clicked, this, [this] {
    const QString plik = DialogPliku(false, QStringLiteral("Wszystkie pliki (*)"), QString());
    if (!plik.isEmpty()) Sciezka->setText(plik);
  });
  connect(Czcionka, &QFontComboBox::currentFontChanged, this,
          [](const QFont& f) { Dokument().BiezacaCzcionka = Do1250(f.family()); });
  connect(Import, &QPushButton::clicked, this, [this] { Importuj(); });
  connect(Anuluj, &QPushButton::clicked, this, &QWidget::hide);
}

bool TFormImportPunktow::event(QEvent* e) {
  // The chooser shows the text font of the program each time the window comes up.
  if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) {
    // Signals are blocked while the chooser is synced, so showing the window does not write the
    // font back into the document; the previous blocking state is then restored.
    const bool b = Czcionka->blockSignals(true);
    Czcionka->setCurrentFont(QFont(Z1250(Dokument().BiezacaCzcionka)));
    Czcionka->blockSignals(b);
  }
  return QWidget::event(e);
}

void TFormImportPunktow::Importuj() {
  // Unreadable or empty text counts as 0; for example, "3" becomes 3 * JednostekNaMetr world
  // units.
  auto metry = [](const QLineEdit* e) { return Calkowita(e->text()).value_or(0) * JednostekNaMetr; };
  TUstawieniaImportu u;
  u.Promien = metry(Promien);
  u.Wysokosc = metry(Wysokosc);
  // With Domyslnie checked, the label is offset by the radius in both directions and the DX and DY
  // boxes are ignored.
  u.DX = Domyslnie->isChecked() ? u.Promien : metry(DX);
  u.DY = Domyslnie->isChecked() ? u.Promien : metry(DY);
  u.PomijajZero = PomijajZero->isChecked();
  TDokument& d = Dokument();
  // The wait cursor covers only the import itself; the braces end the TKrok before the cursor is
  // restored and before the message.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TWynikImportu w;
  {
    TKrok krok(d, QStringLiteral("Import punktów"));
    w = ImportujPunkty(d, Sciezka->text(), u);
  }
  QApplication::restoreOverrideCursor();
  // The callback runs only after a successful import and receives the negation of BylCos. The
  // result message is shown in every outcome.
  if (w.Stan == TWynikImportu::Zaimportowano && poImporcie_) poImporcie_(!w.BylCos);
  Komunikat(w.Komunikat());
}

// ------------------------------------------------------------ "Eksport punktów do .txt"

TFEksportPunktow::TFEksportPunktow(TNarzedzia& narzedzia, QWidget* parent)
    : QWidget(parent, Qt::Tool), narzedzia_(narzedzia) {
  setObjectName(QStringLiteral("FEksportPunktow"));
  setWindowTitle(QStringLiteral("Eksport punktów do .txt"));
  DialogPliku = DialogPlikuKartum(this);
  auto* u = new QVBoxLayout(this);
  Tekst = Panel(this);
  u->addWidget(Tekst, 1);
  auto* przyciski = new QGridLayout;
  DodajPojedynczy = NowyPrzycisk(QStringLiteral("Dodaj pojedynczy"), QStringLiteral("DodajPojedynczy"), this);
  DodajZOgrodzenia = NowyPrzycisk(QStringLiteral("Dodaj z ogrodzenia"), QStringLiteral("DodajZOgrodzenia"), this);
  Zapisz = NowyPrzycisk(QStringLiteral("Zapisz"), QStringLiteral("Zapisz"), this);
  Wyczysc = NowyPrzycisk(QStringLiteral("Wyczyść"), QStringLiteral("Wyczysc"), this);
  przyciski->addWidget(DodajPojedynczy, 0, 0);
  przyciski->addWidget(DodajZOgrodzenia, 0, 1);
  przyciski->addWidget(Zapisz, 1, 0);
  przyciski->addWidget(Wyczysc, 1, 1);
  u->addLayout(przyciski);
  resize(420, 380);

  connect(DodajPojedynczy, &QPushButton::clicked, this, [this] {
    // The map tool may report after the window is gone, and the QPointer turns that callback into
    // a no-op.
    QPointer<TFEksportPunktow> okno(this);
    StartEksportuPunktu(narzedzia_, [okno](const std::vector<const TPunkt*>& p) {
      if (okno) okno->Dodaj(p);
    });
  });
  connect(DodajZOgrodzenia, &QPushButton::clicked, this,
          [this] { Dodaj(PunktyOgrodzenia(narzedzia_.Dok(), narzedzia_.OpcjeEdycji)); });
  connect(Zapisz, &QPushButton::clicked, this, [this] { ZapiszPanel(DialogPliku, Tekst); });
  connect(Wyczysc, &QPushButton::clicked, Tekst, &QPlainTextEdit::clear);
}

void TFEksportPunktow::Dodaj(const std::vector<const TPunkt*>& punkty) {
  // Appends one export line per point, in the order given.
  for (const TPunkt* p : punkty) Tekst->appendPlainText(Z1250(LiniaEksportu(*p)));
}

void TFEksportPunktow::UstawOgrodzenie(bool jest) {
  // setEnabled is called only when the state actually changes.
  if (DodajZOgrodzenia->isEnabled() != jest) DodajZOgrodzenia->setEnabled(jest);
}

// ------------------------------------------------------------ "Pobierz współrzędne"

TFPobierzWspolrzedne::TFPobierzWspolrzedne(TNarzedzia& narzedzia, QWidget* parent)
    : QWidget(parent, Qt::Tool), narzedzia_(narzedzia) {
  setObjectName(QStringLiteral("FPobierzWspolrzedne"));
  setWindowTitle(QStringLiteral("Pobierz współrzędne"));
  DialogPliku = DialogPlikuKartum(this);
  auto* u = new QGridLayout(this);
  auto pole = [this](const QString& nazwa, const QString& tekst, bool tylkoOdczyt) {
    auto* e = new QLineEdit(tekst, this);
    e->setObjectName(nazwa);
    e->setReadOnly(tylkoOdczyt);
    return e;
  };
  // Nr is editable and starts at 1; X and Y are read-only and show the last picked point.
  Nr = pole(QStringLiteral("Nr"), QStringLiteral("1"), false);
  X = pole(QStringLiteral("X"), QString(), true);
  Y = pole(QStringLiteral("Y"), QString(), true);
  u->addWidget(new QLabel(QStringLiteral("Nr"), this), 0, 0);
  u->addWidget(Nr, 0, 1);
  u->addWidget(new QLabel(QStringLiteral("X"), this), 1, 0);
  u->addWidget(X, 1, 1);
  u->addWidget(new QLabel(QStringLiteral("Y"), this), 2, 0);
  u->addWidget(Y, 2, 1);
  ZawszeDoSchowka = new QCheckBox(QStringLiteral("Zawsze ostatnie xy do schowka"), this);
  ZawszeDoSchowka->setObjectName(QStringLiteral("ZawszeDoSchowka"));
  ZwiekszNumer = new QCheckBox(QStringLiteral("Zwiększ numer o 1"), this);
  ZwiekszNumer->setObjectName(QStringLiteral("ZwiekszNumer"));
  u->addWidget(ZawszeDoSchowka, 3, 0, 1, 2);
  u->addWidget(ZwiekszNumer, 4, 0, 1, 2);
  auto* przyciski = new QGridLayout;
  Wskaz = NowyPrzycisk(QStringLiteral("Wskaż"), QStringLiteral("Wskaz"), this);
  XYDoSchowka = NowyPrzycisk(QStringLiteral("XY do schowka"), QStringLiteral("XYDoSchowka"), this);
  Wyczysc = NowyPrzycisk(QStringLiteral("Wyczyść"), QStringLiteral("Wyczysc"), this);
  Zapisz = NowyPrzycisk(QStringLiteral("Zapisz"), QStringLiteral("Zapisz"), this);
  przyciski->addWidget(Wskaz, 0, 0);
  przyciski->addWidget(XYDoSchowka, 0, 1);
  przyciski->addWidget(Wyczysc, 1, 0);
  przyciski->addWidget(Zapisz, 1, 1);
  u->addLayout(przyciski, 5, 0, 1, 2);
  Tekst = Panel(this);
  u->addWidget(Tekst, 6, 0, 1, 2);
  u->setRowStretch(6, 1);
  resize(360, 420);

  connect(Wskaz, &QPushButton::clicked, this, [this] {
    QPointer<TFPobierzWspolrzedne> okno(this);
    // Guarded the same way as the export tool's callback, so a closed window is not updated.
    StartPobieraniaXY(narzedzia_, [okno](WorldCoord x, WorldCoord y) {
      if (okno) okno->Wskazano(x, y);
    });
  });
  connect(XYDoSchowka, &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(X->text() + QLatin1Char(' ') + Y->text()); });
  connect(Wyczysc, &QPushButton::clicked, Tekst, &QPlainTextEdit::clear);
  connect(Zapisz, &QPushButton::clicked, this, [this] { ZapiszPanel(DialogPliku, Tekst); });
}

void TFPobierzWspolrzedne::Wskazano(WorldCoord x, WorldCoord y) {
  X->setText(NaMetry(x));
  Y->setText(NaMetry(y));
  // The number is raised before the line is logged, so with the box checked and Nr at "1" the
  // first picked point is logged as 2. A Nr that is not an integer is left as it is.
  if (ZwiekszNumer->isChecked())
    if (const auto n = CzytajCalkowita(Do1250(Nr->text()))) Nr->setText(QString::number(*n + 1));
  Tekst->appendPlainText(Z1250(LiniaPobrania(Do1250(Nr->text()), x, y)));
  // The clipboard gets the same "X Y" text as the "XY do schowka" button produces.
  if (ZawszeDoSchowka->isChecked()) QGuiApplication::clipboard()->setText(X->text() + QLatin1Char(' ') + Y->text());
}

}  // namespace planora

// The exchange dialogs: their texts, what their buttons run and the messages they show.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "app/dialog_dxf.h"
#include "app/dialog_ewmapa.h"
#include "app/dialog_przenumerowanie.h"
#include "model/dokument.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

// `findChildren` searches all descendants. A text can therefore be checked anywhere in the dialog
// without knowing its layout.
QStringList Napisy(const QWidget* w) {
  QStringList n;
  for (const auto* l : w->findChildren<QLabel*>()) n << l->text();
  for (const auto* b : w->findChildren<QPushButton*>()) n << b->text();
  return n;
}

// ASSERT_NE here returns only from this helper. The calling test keeps running, but the failure is
// recorded with the button's object name.
void Kliknij(QWidget* w, const char* nazwa) {
  auto* b = w->findChild<QPushButton*>(QLatin1String(nazwa));
  ASSERT_NE(b, nullptr) << nazwa;
  b->click();
}

// The dialog is a single instance shown through Pokaz. A path in a missing subfolder gives a
// message and the dialog stays open. A good path writes the file, adds no message and hides the
// dialog.
TEST(DialogDxf, ExportsAndHidesOrReportsTheFailureAndStays) {
  QTemporaryDir katalog;
  TDokument dok;
  test::Komunikaty k;
  TFDxfEksport::Pokaz(nullptr, dok);
  TFDxfEksport* d = TFDxfEksport::Instancja();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Eksport do DXF"));
  for (const char* t : {"Zapisz do pliku:", "...", "Eksportuj", "Anuluj"})
    EXPECT_TRUE(Napisy(d).contains(QString::fromUtf8(t))) << t;
  EXPECT_TRUE(d->isVisible());

  d->PoleNazwy()->setText(katalog.filePath(QStringLiteral("brak/a.dxf")));
  Kliknij(d, "Eksportuj");
  EXPECT_EQ(k.lista, QStringList{QStringLiteral("Błąd w zapisie do pliku!")});
  EXPECT_TRUE(d->isVisible());

  d->PoleNazwy()->setText(katalog.filePath(QStringLiteral("a.dxf")));
  Kliknij(d, "Eksportuj");
  EXPECT_EQ(k.lista.size(), 1);
  EXPECT_FALSE(d->isVisible());
  EXPECT_TRUE(QFile::exists(katalog.filePath(QStringLiteral("a.dxf"))));

  // Showing the dialog again reuses the same object, and the last file name is still in its field.
  TFDxfEksport::Pokaz(nullptr, dok);
  EXPECT_EQ(TFDxfEksport::Instancja(), d);  // one instance, its file name kept
  EXPECT_EQ(d->PoleNazwy()->text(), katalog.filePath(QStringLiteral("a.dxf")));
  Kliknij(d, "Anuluj");
  EXPECT_FALSE(d->isVisible());
}

// The text-scale field starts from the document's `SkalaSekcji`, here 1000.
TEST(DialogEwmapa, ExportDialogTextsScaleAndFailure) {
  QTemporaryDir katalog;
  TDokument dok;
  dok.Opcje.SkalaSekcji = 1000;
  test::Komunikaty k;
  TFormEksportEwmapa* d = TFormEksportEwmapa::Instancja();
  d->Przygotuj(dok);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Eksport do Ewmapy"));
  for (const char* t : {"Nazwa pliku:", "Skala dla tekstów:", "1:", "Eksportuj", "Anuluj", "Katalog z warstwami:",
                        "Twórz warstwy Ewmapy", "UWAGA!", "Warstwy nie zostaną poprawnie skonfigurowane!",
                        "Poprawnej konfiguracji należy dokonać w Ewmapie"})
    EXPECT_TRUE(Napisy(d).contains(QString::fromUtf8(t))) << t;
  EXPECT_EQ(d->PoleSkali()->value(), 1000);

  // A path inside a missing folder is refused with a message; a good path creates the file with no
  // further message.
  d->PoleNazwy()->setText(katalog.filePath(QStringLiteral("brak/szkic")));
  Kliknij(d, "Eksportuj");
  EXPECT_EQ(k.lista, QStringList{QStringLiteral("Błąd podczas zapisu do pliku!")});
  d->PoleNazwy()->setText(katalog.filePath(QStringLiteral("szkic")));
  Kliknij(d, "Eksportuj");
  EXPECT_EQ(k.lista.size(), 1);
  EXPECT_TRUE(QFile::exists(katalog.filePath(QStringLiteral("szkic"))));

  // TworzWarstwy writes one file per layer into the chosen folder, named after the layer, such as
  // "Domyślna.--l".
  d->PoleKatalogu()->setText(katalog.path());
  Kliknij(d, "TworzWarstwy");
  EXPECT_TRUE(QFile::exists(katalog.filePath(QStringLiteral("Domyślna.--l"))));
}

// A file that doesn't exist is reported with the same message as a faulty file. The scale field
// starts at 5000 here.
TEST(DialogEwmapa, ImportDialogReportsAFaultyFile) {
  QTemporaryDir katalog;
  TDokument dok;
  test::Komunikaty k;
  TFormEwmapaImport* d = TFormEwmapaImport::Instancja();
  d->Przygotuj(dok);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("FormEwmapaImport"));
  for (const char* t : {"Nazwa pliku:", "Skala dla tekstów  1:", "Import", "Anuluj", "..."})
    EXPECT_TRUE(Napisy(d).contains(QString::fromUtf8(t))) << t;
  EXPECT_EQ(d->PoleSkali()->value(), 5000);
  d->PoleNazwy()->setText(katalog.filePath(QStringLiteral("nie-ma")));
  Kliknij(d, "Import");
  EXPECT_EQ(k.lista, QStringList{QStringLiteral("Plik zawiera błędy!. Nie został zaimportowany w całości!")});
}

TEST(DialogPrzenumerowanie, RunsShowsTheCountAndRepaints) {
  TDokument dok;
  // One point numbered "1" on layer 1. `UstalZakres` is run before adding it to the document.
  auto* p = new TPunkt;
  p->Warstwa = 1;
  p->Numer = "1";
  UstalZakres(p);
  dok.DodajElement(p);
  test::Komunikaty k;
  int odswiezen = 0;
  TFormPrzenumerowanie::Pokaz(nullptr, dok, [&] { ++odswiezen; });
  TFormPrzenumerowanie* d = TFormPrzenumerowanie::Instancja();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Przenumerowanie punktów"));
  for (const char* t : {"Słownik numerów: STARY NOWY", "Wczytaj", "Przenumeruj", "Anuluj"})
    EXPECT_TRUE(Napisy(d).contains(QString::fromUtf8(t))) << t;

  // An empty dictionary renames nothing, and "1" alone, with no new number, is a dictionary error.
  // "1 2" renames the point. Each click runs the repaint callback, so three clicks give three
  // repaints, even the one that failed.
  Kliknij(d, "Przenumeruj");
  d->Edytor()->setPlainText(QStringLiteral("1\n"));
  Kliknij(d, "Przenumeruj");
  EXPECT_EQ(p->Numer, "1");
  d->Edytor()->setPlainText(QStringLiteral("1 2\n"));
  Kliknij(d, "Przenumeruj");
  EXPECT_EQ(p->Numer, "2");
  EXPECT_EQ(k.lista, (QStringList{QStringLiteral("Zmieniono numery 0 punktów"), QStringLiteral("Błąd w słowniku!"),
                                  QStringLiteral("Zmieniono numery 1 punktów")}));
  EXPECT_EQ(odswiezen, 3);

  QTemporaryDir katalog;
  QFile f(katalog.filePath(QStringLiteral("slownik.txt")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("2 \xa3\x31\r\n");  // "Ł1" in Windows-1250
  f.close();
  ASSERT_TRUE(d->WczytajPlik(f.fileName()));
  // The editor is expected to hold the decoded text without carriage returns.
  EXPECT_EQ(d->Edytor()->toPlainText(), QStringLiteral("2 Ł1\r\n").remove(QLatin1Char('\r')));
  // A missing file makes `WczytajPlik` return false and show its own message.
  EXPECT_FALSE(d->WczytajPlik(katalog.filePath(QStringLiteral("nie-ma"))));
  EXPECT_EQ(k.lista.last(), QStringLiteral("Nie można otworzyć pliku!"));
  Kliknij(d, "Anuluj");
  EXPECT_FALSE(d->isVisible());
}

}  // namespace
}  // namespace planora

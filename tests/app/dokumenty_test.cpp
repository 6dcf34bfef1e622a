// Document commands of the main window end to end, with the dialogs replaced.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolBar>

#include "app/okno_rysuj.h"
#include "app/planora.h"
#include "app_wsparcie.h"
#include "model/wejwyj.h"

namespace planora {
namespace {

using test::DokumentTestu;

// Each test builds a real main window, but the file dialog and questions are replaced by lambdas.
// These record what was asked and answer from the fixture fields.
class DokumentyTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(katalog.isValid()); }

  // A saved drawing with one line on a new layer.
  QString ZapiszPrzyklad(const QString& nazwa) {
    // `EXPECT_TRUE` flags a failed write but still returns the path, so the calling test goes on
    // and reports its own failures.
    TDokument d;
    const int w = d.DodajWarstwe("Rzeka", "opis");
    d.NowaLinia(w, 1000000, 2000000, 1500000, 2600000);
    const QString sciezka = katalog.filePath(nazwa);
    TWejWyj ww;
    EXPECT_TRUE(ww.ZapiszDokument(d, sciezka));
    return sciezka;
  }

  std::unique_ptr<TFPlanora> Okno(const QString& plik = {}) {
    // The false argument selects the normal mode; TrybOsnowyUkrywaPolecenia passes true for the
    // control-preview mode.
    auto o = std::make_unique<TFPlanora>(false, plik);
    o->DialogPliku = [this](bool zapis, const QString& folder, const QString& filtr, const QString& nazwa) {
      // Each call is recorded as "zapis:" or "odczyt:" plus the proposed name. `odpowiedzPliku` is
      // the chosen path, and an empty one means the dialog was cancelled.
      dialogi << (zapis ? QStringLiteral("zapis:") : QStringLiteral("odczyt:")) + nazwa;
      foldery << folder;
      filtry << filtr;
      return odpowiedzPliku;
    };
    o->Pytanie = [this](const QString& p) {
      pytania << p;
      return odpowiedzPytania;
    };
    o->resize(1000, 700);
    o->show();
    QApplication::processEvents();
    return o;
  }

  DokumentTestu dok;
  test::Komunikaty komunikaty;
  QTemporaryDir katalog;
  QStringList dialogi, filtry, pytania, foldery;
  QString odpowiedzPliku;
  // A QMessageBox button code. It defaults to Cancel, so an unexpected question never discards
  // work.
  int odpowiedzPytania = QMessageBox::Cancel;
};

TEST_F(DokumentyTest, KazdePolecenieTabeliMaAkcjeZNazwa) {
  auto o = Okno();
  for (const char* n : {"PlikNowy", "PlikOtworz", "PlikZapisz", "PlikZapiszJako", "PlikOdniesienie", "PlikDrukuj",
                        "ActPowieksz", "ActPomniejsz", "ActPowiekszOkno", "ActCalosc", "ActPrzesun",
                        "ActPrzesunWektor", "ActPrzerysuj", "ActSnapTrybJednoznaczny", "ActSnapTrybUniwersalny",
                        "ActSnapPunktKluczowy", "SiatkiSiatka", "SiatkiPrzyciaganie", "SiatkiSekcje", "SiatkiKrzyze",
                        "SiatkiGodla", "RysujLinia", "RysujPoliLinia", "RysujProstokat", "RysujWielokat",
                        "RysujOkrag", "RysujLuk", "RysujPunkt", "RysujSymbol", "RysujTekst", "ModyfikujZaznacz",
                        "ModyfikujUsun", "ModyfikujOgrodzenieProst", "ModyfikujOgrodzenieWielokat",
                        "ModyfikujUsunOgrodzenie", "ModyfikacjaPrzesun", "ModyfikujKopiuj", "NarzWarstwy",
                        "NarzRysPrec", "NarzModyfAtryb", "NarzInfo", "NarzZaznaczParam", "NarzMarker1",
                        "NarzMarker4", "NarzZmierz", "NarzSzukajPkt", "NarzImportPkt", "NarzEksportPkt",
                        "NarzZrzutSekcji", "NarzPobierzXY", "NarzTworzSymb", "NarzPrzenum", "NarzTransf",
                        "EksEwmapa", "EksDxf", "ImpEwmapa", "KartLaduj", "KartDanePkt", "PomocOProgramie",
                        "SiatkiSkracajNumery", "PaskiPlik", "PaskiZoom", "PaskiAtrybuty", "PaskiSkalaPkt",
                        "PaskiRastry", "PaskiSnapy", "PaskiNarzedzia", "PaskiMarkery", "PaskiOpcje", "PaskiKartum",
                        "PaskiModyfikuj", "PaskiRysuj", "PaskiGrubosc"})
    EXPECT_NE(o->Akcja(QString::fromLatin1(n)), nullptr) << n;
  EXPECT_EQ(o->Akcja(QStringLiteral("PlikNowy"))->text().remove(QLatin1Char('&')), QStringLiteral("Nowy"));
  EXPECT_EQ(o->Akcja(QStringLiteral("PlikNowy"))->shortcut(), QKeySequence(QKeySequence::New));
  EXPECT_EQ(o->Akcja(QStringLiteral("PlikZapiszJako"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
  EXPECT_TRUE(o->Akcja(QStringLiteral("PlikDrukuj"))->isEnabled());
  EXPECT_TRUE(o->Akcja(QStringLiteral("ActPowieksz"))->isEnabled());
  // Every top menu has an access key.
  for (QAction* m : o->menuBar()->actions()) EXPECT_TRUE(m->text().contains(QLatin1Char('&'))) << m->text().toStdString();
}

TEST_F(DokumentyTest, PaskiPrzelaczajaWidocznoscZeZnaczkiem) {
  auto o = Okno();
  QAction* a = o->Akcja(QStringLiteral("PaskiOpcje"));
  QToolBar* t = o->Pasek(QStringLiteral("Widok"));
  EXPECT_EQ(a->text().remove(QLatin1Char('&')), QStringLiteral("Opcje"));
  EXPECT_TRUE(a->isChecked());
  // Triggering the checkable action hides the "Widok" toolbar and clears the check mark; a second
  // trigger restores both.
  a->trigger();
  EXPECT_FALSE(t->isVisible());
  EXPECT_FALSE(a->isChecked());
  a->trigger();
  EXPECT_TRUE(t->isVisible());
  EXPECT_TRUE(a->isChecked());
}

TEST_F(DokumentyTest, OtwarcieZLiniiPolecenZapisIPonowneOtwarcie) {
  const QString plik = ZapiszPrzyklad(QStringLiteral("a.plr"));
  auto o = Okno(plik);
  EXPECT_EQ(o->SciezkaDokumentu, plik);
  EXPECT_EQ(o->NazwaDokumentu, QStringLiteral("a.plr"));
  ASSERT_GE(Dokument().ZnajdzWarstwe("Rzeka"), 0);
  EXPECT_EQ(Dokument().Linie.Liczba, 1u);
  // 10000 is the scale of a new drawing, so a different value shows the view was fitted to the
  // opened file.
  EXPECT_NE(o->Rys()->Widok().Skala, 10000);  // fitted to the drawing
  EXPECT_FALSE(Dokument().Zmieniony);

  Dokument().NowaLinia(1, 0, 0, 10000, 10000);
  EXPECT_TRUE(Dokument().Zmieniony);
  // A drawing that already has a path saves without asking for a file name.
  o->Akcja(QStringLiteral("PlikZapisz"))->trigger();
  EXPECT_TRUE(dialogi.isEmpty());
  EXPECT_FALSE(Dokument().Zmieniony);

  // Reopening reads the saved file back: the original line plus the one just added.
  o->OtworzPlik(plik);
  EXPECT_EQ(Dokument().Linie.Liczba, 2u);
  EXPECT_TRUE(komunikaty.lista.isEmpty());
}

TEST_F(DokumentyTest, UszkodzonyPlikDajeKomunikatIPustyRysunek) {
  const QString zly = katalog.filePath(QStringLiteral("zly.plr"));
  QFile f(zly);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("to nie jest rysunek");
  f.close();
  auto o = Okno(zly);
  // The reader's own message for a wrong signature, then the command's.
  EXPECT_EQ(komunikaty.lista, (QStringList{QStringLiteral("Błąd podczas odczytu pliku!"),
                                           QStringLiteral("Błąd odczytu pliku!")}));
  // After the failed read the window falls back to an empty "Nowy1" drawing at the default 10000
  // scale.
  EXPECT_TRUE(o->SciezkaDokumentu.isEmpty());
  EXPECT_EQ(o->NazwaDokumentu, QStringLiteral("Nowy1"));
  EXPECT_EQ(o->Rys()->Widok().Skala, 10000);
  EXPECT_EQ(Dokument().Linie.Liczba, 0u);
  // A missing file too.
  komunikaty.lista.clear();
  // A missing file is chosen through the open dialog. It gives only the command's message, not the
  // reader's.
  odpowiedzPliku = katalog.filePath(QStringLiteral("brak.plr"));
  o->Akcja(QStringLiteral("PlikOtworz"))->trigger();
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Błąd odczytu pliku!")});
}

TEST_F(DokumentyTest, ZapiszNowegoRysunkuPytaONazweNowy1) {
  auto o = Okno();
  odpowiedzPliku = katalog.filePath(QStringLiteral("nowy"));
  o->Akcja(QStringLiteral("PlikZapisz"))->trigger();
  // The dialog offers "Nowy1", and ".plr" is appended to the chosen "nowy".
  EXPECT_EQ(dialogi, QStringList{QStringLiteral("zapis:Nowy1")});
  EXPECT_EQ(filtry, QStringList{QStringLiteral("Plik .plr|*.plr|Wszystkie pliki|*.*")});
  EXPECT_EQ(o->SciezkaDokumentu, katalog.filePath(QStringLiteral("nowy.plr")));
  EXPECT_TRUE(QFile::exists(o->SciezkaDokumentu));
  EXPECT_EQ(o->NazwaDokumentu, QStringLiteral("nowy.plr"));
}

TEST_F(DokumentyTest, BladZapisuDajeKomunikat) {
  auto o = Okno();
  // The folder doesn't exist, so saving fails and the drawing keeps no path.
  odpowiedzPliku = katalog.filePath(QStringLiteral("nie/ma/takiego/folderu/x.plr"));
  o->Akcja(QStringLiteral("PlikZapiszJako"))->trigger();
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Błąd zapisu do pliku!")});
  EXPECT_TRUE(o->SciezkaDokumentu.isEmpty());
}

TEST_F(DokumentyTest, NowyPytaOZmianyICzyściSciezke) {
  const QString plik = ZapiszPrzyklad(QStringLiteral("b.plr"));
  auto o = Okno(plik);
  Dokument().NowaLinia(1, 0, 0, 10000, 10000);
  // Cancel keeps both the drawing and its path. No discards the changes without saving them.
  odpowiedzPytania = QMessageBox::Cancel;
  o->Akcja(QStringLiteral("PlikNowy"))->trigger();
  EXPECT_EQ(pytania, QStringList{QStringLiteral("Rysunek został zmieniony. Czy zapisać zmiany?")});
  EXPECT_EQ(Dokument().Linie.Liczba, 2u);  // cancelled: nothing lost
  EXPECT_EQ(o->SciezkaDokumentu, plik);

  odpowiedzPytania = QMessageBox::No;
  o->Akcja(QStringLiteral("PlikNowy"))->trigger();
  EXPECT_EQ(Dokument().Linie.Liczba, 0u);
  EXPECT_TRUE(o->SciezkaDokumentu.isEmpty());
  EXPECT_EQ(o->NazwaDokumentu, QStringLiteral("Nowy1"));

  // The file on disk still holds the drawing saved before.
  TDokument d;
  TWejWyj ww;
  ASSERT_EQ(ww.CzytajDokument(d, plik), TWynikOdczytu::Ok);
  EXPECT_EQ(d.Linie.Liczba, 1u);
}

// Answering Yes saves before opening, even though the open dialog is then cancelled. The file
// afterwards holds both lines.
TEST_F(DokumentyTest, TakZapisujePrzedOtwarciem) {
  const QString plik = ZapiszPrzyklad(QStringLiteral("c.plr"));
  auto o = Okno(plik);
  Dokument().NowaLinia(1, 0, 0, 10000, 10000);
  odpowiedzPytania = QMessageBox::Yes;
  odpowiedzPliku.clear();  // the open dialog is then cancelled
  o->Akcja(QStringLiteral("PlikOtworz"))->trigger();
  EXPECT_EQ(pytania.size(), 1);
  EXPECT_FALSE(Dokument().Zmieniony);
  TDokument d;
  TWejWyj ww;
  ASSERT_EQ(ww.CzytajDokument(d, plik), TWynikOdczytu::Ok);
  EXPECT_EQ(d.Linie.Liczba, 2u);
}

TEST_F(DokumentyTest, ZamkniecieZeZmianamiMoznaAnulowac) {
  auto o = Okno();
  Dokument().NowaLinia(1, 0, 0, 10000, 10000);
  odpowiedzPytania = QMessageBox::Cancel;
  // On Cancel, `close()` returns false and the window stays visible.
  EXPECT_FALSE(o->close());
  EXPECT_TRUE(o->isVisible());
  odpowiedzPytania = QMessageBox::No;
  EXPECT_TRUE(o->close());
}

TEST_F(DokumentyTest, PrzelacznikiOpcjiIKontrolkiAtrybutow) {
  auto o = Okno();
  // Toggling the grid writes the option into the document and marks it changed.
  o->Akcja(QStringLiteral("SiatkiSiatka"))->trigger();
  EXPECT_EQ(Dokument().Opcje.SiatkaWidoczna, 1);
  EXPECT_TRUE(Dokument().Zmieniony);
  Dokument().Opcje.SekcjeWidoczne = 1;
  // Bezczynnosc copies option flags set directly in the document onto the checkable actions.
  o->Bezczynnosc();
  EXPECT_TRUE(o->Akcja(QStringLiteral("SiatkiSekcje"))->isChecked());
  o->SpinGrubosc()->setValue(7);
  EXPECT_EQ(Dokument().BiezacaGrubosc, 7);
  o->SpinSkalaPunktow()->setValue(150);
  EXPECT_EQ(Dokument().Opcje.SkalaPunktow, 150);
  EXPECT_EQ(o->Rys()->Kursor(), 100);  // no object snapping: the crosshair
}

TEST_F(DokumentyTest, DialogiZaczynajaWFolderzeZKartumIni) {
  QTemporaryDir windir;
  const QByteArray poprzedni = qgetenv("KARTUM_WINDIR");
  // KARTUM_WINDIR points at a folder whose Kartum.ini gives the starting folder for both file
  // dialogs. The variable is restored before the checks.
  qputenv("KARTUM_WINDIR", windir.path().toLocal8Bit());
  QFile ini(windir.filePath(QStringLiteral("Kartum.ini")));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[General]\r\nPath=/dane/kartum\r\n");
  ini.close();
  auto o = Okno();
  o->Akcja(QStringLiteral("PlikOtworz"))->trigger();
  o->Akcja(QStringLiteral("PlikZapiszJako"))->trigger();
  qputenv("KARTUM_WINDIR", poprzedni);
  EXPECT_EQ(foldery, (QStringList{QStringLiteral("/dane/kartum"), QStringLiteral("/dane/kartum")}));
  // The open dialog's filter has a space after "Wszystkie pliki", unlike the save filter checked
  // in ZapiszNowegoRysunkuPytaONazweNowy1.
  EXPECT_EQ(filtry.first(), QStringLiteral("Plik .plr|*.plr|Wszystkie pliki |*.*"));
}

TEST_F(DokumentyTest, OknoNarzedziZRamkaIPustePoZakonczeniu) {
  auto o = Okno();
  TNarzedzia& n = o->Rys()->Narzedzia();
  auto* ramka = new QWidget;
  ramka->setMinimumSize(120, 40);
  // The tool window gets a title and a frame, and appears only once a tool is started and the idle
  // pass runs.
  o->PrzygotujOknoNarzedzia(QStringLiteral("Wielokąt"), ramka);
  TOpisNarzedzia opis;
  opis.Id = nzWielokat;
  n.Rozpocznij(opis);
  o->Bezczynnosc();
  EXPECT_TRUE(o->OknoNarzedzi()->isVisible());
  EXPECT_EQ(o->OknoNarzedzi()->windowTitle(), QStringLiteral("Wielokąt"));
  EXPECT_EQ(o->OknoNarzedzi()->Ramka(), ramka);
  // A right click ends the polygon tool. The next idle pass hides the window and clears its frame
  // and title.
  test::Klik(o->Rys(), Qt::RightButton, 50, 50);
  o->Bezczynnosc();
  EXPECT_FALSE(o->OknoNarzedzi()->isVisible());
  EXPECT_EQ(o->OknoNarzedzi()->Ramka(), nullptr);
  EXPECT_TRUE(o->OknoNarzedzi()->windowTitle().isEmpty());
}

TEST_F(DokumentyTest, TrybOsnowyUkrywaPolecenia) {
  // The test document and the window are both built in control-preview mode. That mode is expected
  // to show six layers, hide "PlikNowy" and close without asking, even with unsaved changes.
  DokumentTestu osnowa(true);
  TFPlanora o(true);
  o.Pytanie = [this](const QString& p) {
    pytania << p;
    return static_cast<int>(QMessageBox::Cancel);
  };
  o.show();
  QApplication::processEvents();
  EXPECT_EQ(o.windowTitle(), QStringLiteral("Podgląd osnowy"));
  EXPECT_FALSE(o.Akcja(QStringLiteral("PlikNowy"))->isVisible());
  EXPECT_EQ(Dokument().TWar.size(), 6u);
  Dokument().NowaLinia(1, 0, 0, 10000, 10000);
  EXPECT_TRUE(o.close());  // nothing is asked in this mode
  EXPECT_TRUE(pytania.isEmpty());
}

}  // namespace
}  // namespace planora

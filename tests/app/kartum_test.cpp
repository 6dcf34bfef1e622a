// The Kartum object chooser of the settings dialog and the command that loads
// the active Kartum object.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QTabWidget>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "app/dialog_ustawienia.h"
#include "app/planora.h"
#include "app/wybierz_kartum.h"
#include "app_wsparcie.h"
#include "model/ustawienia.h"
#include "survey/obiekt_kartum.h"

namespace planora {
namespace {

using test::DokumentTestu;

// Points "Kartum.ini" lookups at a folder for the life of the object.
class FolderIni {
 public:
  // Keeps the current KARTUM_WINDIR value before overwriting it, so the destructor can put it
  // back; a second FolderIni made inside a test therefore restores the fixture's folder when it
  // leaves scope.
  explicit FolderIni(const QString& folder) : poprzedni_(qgetenv("KARTUM_WINDIR")) {
    qputenv("KARTUM_WINDIR", folder.toLocal8Bit());
  }
  ~FolderIni() { qputenv("KARTUM_WINDIR", poprzedni_); }

 private:
  // The KARTUM_WINDIR value seen at construction, written back by the destructor.
  QByteArray poprzedni_;
};

// Opening with WriteOnly truncates, so each call replaces the whole file. A failing ASSERT_TRUE
// here only leaves this helper, and the calling test carries on.
void ZapiszIni(const QString& folder, const QByteArray& tresc) {
  QFile f(folder + QStringLiteral("/Kartum.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(tresc);
}

// Item texts in combo order, so tests can check the sort as well as the content.
QStringList Pozycje(const QComboBox& c) {
  QStringList l;
  for (int i = 0; i < c.count(); ++i) l << c.itemText(i);
  return l;
}

class WybierzKartumTest : public ::testing::Test {
 protected:
  // Both the native and the INI user-scope settings paths go to a temporary folder, so what
  // Zastosuj writes lands there.
  void SetUp() override {
    ASSERT_TRUE(windir.isValid());
    ASSERT_TRUE(dane.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, rejestr.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, rejestr.path());
  }
  // The settings object is global; resetting it to defaults keeps one test's object name and flags
  // out of the next.
  void TearDown() override { Ustawienia() = TUstawienia{}; }
  // A folder with object subfolders and a file that is not an object.
  QString Obiekty(const QString& nazwa, const QStringList& podfoldery) {
    const QString f = dane.filePath(nazwa);
    for (const QString& p : podfoldery) EXPECT_TRUE(QDir().mkpath(f + QLatin1Char('/') + p));
    // Opening for writing creates the empty file; it closes when plik goes out of scope.
    QFile plik(f + QStringLiteral("/notatki.txt"));
    EXPECT_TRUE(plik.open(QIODevice::WriteOnly));
    return f;
  }

  // Members are built in declaration order, so windir exists before ini reads its path, and
  // destroyed in reverse, so the variable is restored before the temporary folders go.
  QTemporaryDir windir, dane, rejestr;
  FolderIni ini{windir.path()};
  test::Komunikaty komunikaty;
};

TEST_F(WybierzKartumTest, ListsTheSubfoldersOfTheObjectsFolderFromKartumIni) {
  const QString f = Obiekty(QStringLiteral("Obiekty"), {QStringLiteral("Tarnow"), QStringLiteral("Bochnia"),
                                                        QStringLiteral("Zabawa 2"), QStringLiteral("Łęg")});
  // Path names another folder, yet the list follows the Obiekty key alone.
  ZapiszIni(windir.path(), "[General]\r\nPath=c:\\kartum\\dane\r\nObiekty=" + f.toLocal8Bit() + "\r\n");
  // Before Wypelnij the chooser is empty and shows the "Brak" placeholder.
  TWybierzKartum w;
  EXPECT_EQ(w.count(), 0);
  EXPECT_EQ(w.placeholderText(), QStringLiteral("Brak"));
  EXPECT_TRUE(w.Wybrana().isEmpty());

  w.Wypelnij(QStringLiteral("Tarnow"));
  // Łęg comes after Zabawa 2, beyond the ASCII letters.
  EXPECT_EQ(Pozycje(w), (QStringList{QStringLiteral("Bochnia"), QStringLiteral("Tarnow"), QStringLiteral("Zabawa 2"),
                                     QStringLiteral("Łęg")}));  // by name, letters case-folded
  EXPECT_EQ(w.Wybrana(), QStringLiteral("Tarnow"));

  struct Przypadek {
    const char* nazwa;
    const char* wybrana;
  } const przypadki[] = {{"", ""}, {"Nieistniejacy", ""}, {"tarnow", ""}, {"Zabawa 2", "Zabawa 2"}};
  for (const auto& p : przypadki) {
    w.Wypelnij(QString::fromUtf8(p.nazwa));
    EXPECT_EQ(w.count(), 4);  // filled again, not appended
    EXPECT_EQ(w.Wybrana(), QString::fromUtf8(p.wybrana)) << p.nazwa;
  }
  EXPECT_TRUE(komunikaty.lista.isEmpty());
}

TEST_F(WybierzKartumTest, AnyFolderNameAndMissingFolders) {
  const QString f = Obiekty(QStringLiteral("Roboty"), {QStringLiteral("A1"), QStringLiteral("B2")});
  // The chooser is built before the ini exists, so Wypelnij reads Kartum.ini at call time, not at
  // construction.
  TWybierzKartum w;
  ZapiszIni(windir.path(), "[General]\r\nObiekty=" + f.toLocal8Bit() + "\r\n");
  w.Wypelnij(QStringLiteral("B2"));
  EXPECT_EQ(Pozycje(w), (QStringList{QStringLiteral("A1"), QStringLiteral("B2")}));
  EXPECT_EQ(w.Wybrana(), QStringLiteral("B2"));

  // One content names a folder that was never created, the other has no Obiekty key; both must
  // empty a chooser that held two items.
  for (const QByteArray& tresc : {QByteArray("[General]\r\nObiekty=" + dane.filePath("brak").toLocal8Bit() + "\r\n"),
                                  QByteArray("[General]\r\nPath=x\r\n")}) {
    ZapiszIni(windir.path(), tresc);
    w.Wypelnij(QStringLiteral("B2"));
    EXPECT_EQ(w.count(), 0);
    EXPECT_TRUE(w.Wybrana().isEmpty());
  }
  // Missing folders or keys are not reported as messages.
  EXPECT_TRUE(komunikaty.lista.isEmpty());
}

TEST_F(WybierzKartumTest, SettingsDialogShowsAndStoresTheChosenObject) {
  const QString f = Obiekty(QStringLiteral("Obiekty"), {QStringLiteral("Tarnow"), QStringLiteral("Bochnia")});
  ZapiszIni(windir.path(), "[General]\r\nObiekty=" + f.toLocal8Bit() + "\r\n");
  // Settings are set before the dialog is built, since Wczytaj copies them into the widgets.
  Ustawienia().NazwaObiektu = QStringLiteral("Tarnow");
  Ustawienia().CzytajAktywnyObiekt = false;
  TFormUstawienia d;
  d.Wczytaj();
  // The Kartum page is the second tab.
  EXPECT_EQ(d.Zakladki->tabText(1), QStringLiteral("Kartum"));
  EXPECT_TRUE(d.Obiekt->isEnabled());
  EXPECT_EQ(d.Obiekt->Wybrana(), QStringLiteral("Tarnow"));
  EXPECT_FALSE(d.CzytajAktywny->isChecked());

  // Choosing by text, as a user would, then Zastosuj writes it to the global settings and to
  // QSettings.
  d.Obiekt->setCurrentIndex(d.Obiekt->findText(QStringLiteral("Bochnia")));
  d.Zastosuj();
  EXPECT_EQ(Ustawienia().NazwaObiektu, QStringLiteral("Bochnia"));
  QSettings s(QStringLiteral("Kartum"), QStringLiteral("Planora"));
  // Stored under organization "Kartum", application "Planora", key NazwaObiektuKartum; Wczytaj
  // below reads the same store back.
  EXPECT_EQ(s.value(QStringLiteral("NazwaObiektuKartum")).toString(), QStringLiteral("Bochnia"));
  EXPECT_EQ(TUstawienia::Wczytaj().NazwaObiektu, QStringLiteral("Bochnia"));
}

// With no folders to list the chooser stays empty, and Zastosuj must not replace the saved name
// with that empty selection.
TEST_F(WybierzKartumTest, UnreachableObjectFolderKeepsTheSavedName) {
  ZapiszIni(windir.path(), "[General]\r\nObiekty=" + QDir(windir.path()).filePath(QStringLiteral("brak")).toLocal8Bit() + "\r\n");
  Ustawienia().NazwaObiektu = QStringLiteral("Tarnow");
  TFormUstawienia d;
  d.Wczytaj();
  EXPECT_EQ(d.Obiekt->count(), 0);
  d.Zastosuj();
  EXPECT_EQ(Ustawienia().NazwaObiektu, QStringLiteral("Tarnow"));
  EXPECT_EQ(TUstawienia::Wczytaj().NazwaObiektu, QStringLiteral("Tarnow"));
}

// ---------------------------------------------------------------- "Ładuj aktywny obiekt"

class KartLadujTest : public ::testing::Test {
 protected:
  // Showing the window and processing events lets pending show and resize events finish before a
  // test runs the command.
  void SetUp() override {
    okno = std::make_unique<TFPlanora>();
    okno->resize(900, 700);
    okno->show();
    QApplication::processEvents();
  }
  // The current object folder is global too, so it is cleared along with the settings.
  void TearDown() override {
    Ustawienia() = TUstawienia{};
    FolderBiezacegoObiektu().clear();
  }
  // Fails the test unless the KartLaduj action exists and is enabled, then runs it.
  void Laduj() {
    QAction* a = okno->Akcja(QStringLiteral("KartLaduj"));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
  }
  // Walks the layer's list through NastNaWar and counts every element on it.
  std::size_t NaWarstwie(int w) const {
    std::size_t n = 0;
    for (const TElement* e = d.TWar[w].Pierwszy; e; e = e->NastNaWar) ++n;
    return n;
  }

  // The example object shipped with the program: "Kartum.ini" beside "Obiekty/Tarnow".
  FolderIni ini{QStringLiteral(PLANORA_TEST_DIR "/../examples")};
  DokumentTestu dok;
  TDokument& d = dok.dok;
  test::Komunikaty komunikaty;
  // okno is declared last, so it is destroyed before the document it shows.
  std::unique_ptr<TFPlanora> okno;
};

TEST_F(KartLadujTest, LoadsTheExampleObjectAndFitsTheEmptyDrawing) {
  // With this flag the object comes from Kartum.ini in the examples folder, not from a saved name.
  Ustawienia().CzytajAktywnyObiekt = true;
  Laduj();
  EXPECT_TRUE(komunikaty.lista.isEmpty()) << komunikaty.lista.join(QLatin1Char('|')).toStdString();
  // canonicalPath on both sides makes ".." and links compare equal.
  EXPECT_EQ(QDir(FolderBiezacegoObiektu()).canonicalPath(),
            QDir(QStringLiteral(PLANORA_TEST_DIR "/../examples/Obiekty/Tarnow")).canonicalPath());
  EXPECT_GT(NaWarstwie(3), 10u);  // control points
  EXPECT_GT(NaWarstwie(6), 0u);   // distances
  EXPECT_GT(NaWarstwie(4), 0u);   // directions
  // Fitted: the drawing fills the view to within a pixel or two.
  const TProstokat z = d.UstalZakresRysunku();
  const TWidok& w = okno->Rys()->Widok();
  const TProstokat okn = w.Okno();
  // Skala is world units per pixel, so this slack is two pixels in world units.
  const std::int64_t luz = 2 * w.Skala;
  EXPECT_LE(okn.XMin, z.XMin + luz);
  EXPECT_LE(okn.YMin, z.YMin + luz);
  EXPECT_GE(okn.XMax, z.XMax - luz);
  EXPECT_GE(okn.YMax, z.YMax - luz);
  // At least one side of the drawing fills more than half of the window, so a window merely large
  // enough would fail.
  EXPECT_TRUE(z.XMax - z.XMin > (okn.XMax - okn.XMin) / 2 || z.YMax - z.YMin > (okn.YMax - okn.YMin) / 2);

  // Loading again repaints at the same position and gives the same elements.
  const std::size_t punkty = d.Punkty.Liczba, linie = d.Linie.Liczba;
  const TWidok przed = okno->Rys()->Widok();
  Laduj();
  EXPECT_EQ(d.Punkty.Liczba, punkty);
  EXPECT_EQ(d.Linie.Liczba, linie);
  // By then the drawing already holds elements, so the view is left where it was instead of fitted
  // again.
  EXPECT_EQ(okno->Rys()->Widok().PoczatekX, przed.PoczatekX);
  EXPECT_EQ(okno->Rys()->Widok().PoczatekY, przed.PoczatekY);
  EXPECT_EQ(okno->Rys()->Widok().Skala, przed.Skala);
  EXPECT_TRUE(komunikaty.lista.isEmpty());
}

TEST_F(KartLadujTest, ChosenObjectAndADrawingThatHeldElements) {
  // A user line on layer 1 and a view far from the object, to show loading leaves both alone.
  TLinia* wlasna = d.NowaLinia(1, 0, 0, 10000, 10000);
  TWidok& w = okno->Rys()->Widok();
  w.PoczatekX = -50000;
  w.PoczatekY = -50000;
  w.Skala = 500;
  okno->Rys()->Przerysuj();

  // With the flag off, the name saved in the settings picks the object.
  Ustawienia().CzytajAktywnyObiekt = false;
  Ustawienia().NazwaObiektu = QStringLiteral("Tarnow");
  Laduj();
  EXPECT_TRUE(komunikaty.lista.isEmpty());
  EXPECT_GT(NaWarstwie(3), 10u);
  EXPECT_EQ(d.TWar[1].Pierwszy, wlasna);  // layer 1 untouched
  EXPECT_EQ(w.PoczatekX, -50000);  // repainted where it was
  EXPECT_EQ(w.Skala, 500);

  // No object chosen: nothing to read, nothing shown.
  Ustawienia().NazwaObiektu.clear();
  const std::size_t punkty = d.Punkty.Liczba;
  Laduj();
  EXPECT_TRUE(FolderBiezacegoObiektu().isEmpty());
  EXPECT_EQ(d.Punkty.Liczba, punkty);
  EXPECT_TRUE(komunikaty.lista.isEmpty());
}

// Path is relative and resolves against the folder of Kartum.ini, where the test makes "obiekt".
TEST_F(KartLadujTest, FormatErrorsReachTheMessageChannel) {
  QTemporaryDir windir;
  ZapiszIni(windir.path(), "[General]\r\nPath=obiekt\r\n");
  ASSERT_TRUE(QDir(windir.path()).mkdir(QStringLiteral("obiekt")));
  QFile f(windir.filePath(QStringLiteral("obiekt/xy.sta")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The second line uses a decimal comma, which the reader rejects.
  f.write("1 100.0 200.0\r\n2 100,5 200.0\r\n");
  f.close();
  // This nested FolderIni overrides the fixture's one for this test only.
  FolderIni tutaj(windir.path());
  Ustawienia().CzytajAktywnyObiekt = true;
  Laduj();
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Nieprawidłowy format pliku z punktami. Linia: 2")});
  // Reading stops at the bad line without undoing what was read, so point 1 stays on layer 2.
  EXPECT_EQ(NaWarstwie(2), 1u);  // the point read before the error stays
}

}  // namespace
}  // namespace planora

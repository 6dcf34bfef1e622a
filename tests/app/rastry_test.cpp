// The raster windows and the placement tool, with real mouse events.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolBar>

#include "app/okno_rastry.h"
#include "app_wsparcie.h"
#include "model/dziennik.h"
#include "raster/kopia.h"
#include "raster/wczytaj.h"

namespace planora {
namespace {

// One metre in world units: 10 * M is 10 m.
constexpr WorldCoord M = 10000;

// Gives each pixel position its own colour so a pixel read from the view tells which image pixel
// is drawn there; for example Kolor(2, 2) is qRgb(74, 106, 36).
QRgb Kolor(int x, int y) { return qRgb((x * 37) & 0xFF, (y * 53) & 0xFF, (x * 11 + y * 7) & 0xFF); }

// Builds a w x h RGB32 image painted with Kolor.
QImage Obraz(int w, int h) {
  QImage o(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) o.setPixel(x, y, Kolor(x, y));
  return o;
}

class Rastry : public test::OknoEdycji {
 protected:
  // Detaches the head of the list until the list is empty.
  void TearDown() override {
    while (d.Rastry.Pierwszy) OdlaczRaster(d, d.Rastry.Pierwszy);
  }
  // Saves a Kolor image as PNG in the temporary directory, expects the save to succeed and returns
  // its path.
  QString Png(const QString& nazwa, int w, int h) {
    const QString s = katalog.filePath(nazwa);
    EXPECT_TRUE(Obraz(w, h).save(s, "PNG"));
    return s;
  }
  // n rasters of 4 x 4 pixels side by side, 10 m each, east of the origin.
  void Wstaw(int n) {
    for (int i = 0; i < n; ++i)
      ASSERT_NE(WczytajRasterZRogow(d, Png(QStringLiteral("r%1.png").arg(i), 4, 4), 0, i * 10 * M, 10 * M,
                                    (i + 1) * 10 * M, false),
                nullptr);
    // A repaint follows so the view shows the new rasters.
    N().Przerysuj();
  }
  // Base names of the raster files in list order, first to last.
  std::vector<QString> Kolejnosc() const {
    std::vector<QString> k;
    for (const TRaster* r = d.Rastry.Pierwszy; r; r = r->Nast) k.push_back(QFileInfo(r->Sciezka).baseName());
    return k;
  }
  // Opens the raster list through its command and processes pending events before returning it, so
  // the window is shown and filled.
  TFormRastry* Lista() {
    Polecenie("ListaRastrow");
    QApplication::processEvents();
    return okno->Rastry();
  }
  // A click on a check or radio box's indicator.
  static void Zaznacz(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
  // Centre of the path cell of row w, in viewport coordinates, for mouse events on the grid.
  QPoint Wiersz(TFrameRastry* s, int w) { return s->visualItemRect(s->item(w, 1)).center(); }
  // Finds an action by its object name; the result is null when no such action exists.
  QAction* Akcja(QWidget* w, const char* nazwa) { return w->findChild<QAction*>(QLatin1String(nazwa)); }

  QTemporaryDir katalog;
};

TEST_F(Rastry, ListWindowColumnsAndCommands) {
  // A 4 x 4 all-zero monochrome image, so the second raster is monochrome.
  QImage mono(4, 4, QImage::Format_Mono);
  mono.fill(0);
  ASSERT_TRUE(mono.save(katalog.filePath(QStringLiteral("m.png")), "PNG"));
  Wstaw(1);
  ASSERT_NE(WczytajRasterZRogow(d, katalog.filePath(QStringLiteral("m.png")), 0, 20 * M, 10 * M, 30 * M, false), nullptr);
  TFormRastry* l = Lista();
  ASSERT_TRUE(l->isVisible());
  EXPECT_EQ(l->windowTitle(), QStringLiteral("Rastry"));
  EXPECT_TRUE(l->windowFlags() & Qt::WindowStaysOnTopHint);
  TFrameRastry* s = l->Siatka();
  ASSERT_EQ(s->rowCount(), 2);
  QStringList naglowki;
  for (int k = 0; k < 4; ++k) naglowki << s->horizontalHeaderItem(k)->text();
  EXPECT_EQ(naglowki, (QStringList{QStringLiteral("Akt"), QStringLiteral("Ścieżka rastra"), QStringLiteral("Wid."), QString()}));
  EXPECT_EQ(s->item(0, 0)->text(), QString());
  EXPECT_EQ(s->item(1, 0)->text(), QStringLiteral(">>>"));  // the last inserted is active
  // "W" marks a visible raster.
  EXPECT_EQ(s->item(0, 2)->text(), QStringLiteral("W"));
  EXPECT_TRUE(s->item(0, 3)->icon().isNull());   // 24-bit: no swatch
  EXPECT_FALSE(s->item(1, 3)->icon().isNull());  // monochrome: its colour
  QStringList podpowiedzi;
  // Tooltips are collected without separators and only checked for presence, not order.
  for (QAction* a : l->findChild<QToolBar*>()->actions())
    if (!a->isSeparator()) podpowiedzi << a->toolTip();
  for (const char* t : {"Wczytaj raster", "Usuń raster", "Widoczny/Niewidoczny", "Pokaż raster w całości", "Ustawienia",
                        "Przerysuj", "Modyfikacja parametrów rastra", "Inwersja rastra monochromatycznego"})
    EXPECT_TRUE(podpowiedzi.contains(QString::fromUtf8(t))) << t;
  QStringList menu;
  // The first menu of the menu bar, with "&" shortcut markers removed from the texts.
  for (QAction* a : l->findChild<QMenuBar*>()->actions().first()->menu()->actions()) menu << a->text().remove(u'&');
  EXPECT_EQ(menu, (QStringList{QStringLiteral("Dołącz"), QStringLiteral("Odłącz")}));

  // Visibility: the grid and the view follow.
  s->setCurrentCell(0, 1);
  const QPoint piks = P(5 * M, 5 * M);
  // The raster is 4 pixels over 10 m, so 5 m falls on image pixel 2 in both directions.
  EXPECT_EQ(rys->Bitmapa().pixel(piks), Kolor(2, 2));
  Akcja(l, "Widocznosc")->trigger();
  EXPECT_EQ(d.Rastry.Pierwszy->Widoczny, 0);
  EXPECT_EQ(s->item(0, 2)->text(), QString());
  // With the raster hidden, the pixel shows the background colour.
  EXPECT_EQ(rys->Bitmapa().pixel(piks), KolorQ(d.Opcje.KolorTla));
  // Fit to the raster.
  Akcja(l, "PokazWCalosci")->trigger();
  // After the fit the view holds the whole 10 m raster and is under 11 m wide.
  const TProstokat o = rys->Widok().Okno();
  EXPECT_TRUE(o.XMin <= 0 && o.XMax >= 10 * M && o.YMin <= 0 && o.YMax >= 10 * M);
  EXPECT_LT(o.XMax - o.XMin, 11 * M);
  // Rasters change nothing "Zapisz" would write: no undo step, not modified.
  EXPECT_FALSE(d.Zmieniony);
  EXPECT_FALSE(d.Dziennik().MoznaCofnac());
  EXPECT_EQ(d.Dziennik().ZmianyPozaKrokiem(), 0u);
}

TEST_F(Rastry, DragReordersAndDoubleClickActivates) {
  Wstaw(3);
  TFrameRastry* s = Lista()->Siatka();
  QWidget* v = s->viewport();
  // Row 1 onto row 3: 2, 1, 3. Then row 3 onto row 1: 3, 2, 1.
  QTest::mousePress(v, Qt::LeftButton, {}, Wiersz(s, 0));
  QTest::mouseRelease(v, Qt::LeftButton, {}, Wiersz(s, 2));
  // The dragged raster takes the place of the row it is dropped on, and the rows between move up.
  EXPECT_EQ(Kolejnosc(), (std::vector<QString>{QStringLiteral("r1"), QStringLiteral("r0"), QStringLiteral("r2")}));
  QTest::mousePress(v, Qt::LeftButton, {}, Wiersz(s, 2));
  QTest::mouseRelease(v, Qt::LeftButton, {}, Wiersz(s, 0));
  EXPECT_EQ(Kolejnosc(), (std::vector<QString>{QStringLiteral("r2"), QStringLiteral("r1"), QStringLiteral("r0")}));
  // The grid shows paths with native separators.
  EXPECT_EQ(s->item(0, 1)->text(), QDir::toNativeSeparators(katalog.filePath(QStringLiteral("r2.png"))));
  // Below the last row: last.
  QTest::mousePress(v, Qt::LeftButton, {}, Wiersz(s, 0));
  // A release near the bottom of the viewport, below the last row, moves the raster to the end.
  QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(Wiersz(s, 2).x(), v->height() - 3));
  EXPECT_EQ(Kolejnosc(), (std::vector<QString>{QStringLiteral("r1"), QStringLiteral("r0"), QStringLiteral("r2")}));

  // A double click makes that row's raster active and moves the ">>>" mark to it.
  QTest::mouseDClick(v, Qt::LeftButton, {}, Wiersz(s, 1));
  EXPECT_EQ(d.Rastry.Aktywny, d.Rastry.Raster(1));
  EXPECT_EQ(s->item(1, 0)->text(), QStringLiteral(">>>"));
  EXPECT_EQ(s->item(2, 0)->text(), QString());
}

TEST_F(Rastry, RemovingTheActiveFirstRaster) {
  Wstaw(2);
  d.Rastry.Aktywny = d.Rastry.Pierwszy;
  TFormRastry* l = Lista();
  l->Siatka()->setCurrentCell(0, 1);
  // The path of the full copy is kept so its removal from disk can be checked.
  const QString kopia = d.Rastry.Pierwszy->KopiaPelna;
  const QPoint piks = P(5 * M, 5 * M);
  ASSERT_EQ(rys->Bitmapa().pixel(piks), Kolor(2, 2));
  Akcja(l, "Odlacz")->trigger();  // the menu's "Odłącz"
  ASSERT_EQ(d.Rastry.Liczba(), 1);
  // After the active first raster is removed, the remaining one becomes active.
  EXPECT_EQ(d.Rastry.Aktywny, d.Rastry.Pierwszy);
  EXPECT_EQ(l->Siatka()->rowCount(), 1);
  EXPECT_EQ(l->Siatka()->item(0, 0)->text(), QStringLiteral(">>>"));
  EXPECT_FALSE(QFileInfo::exists(kopia));
  EXPECT_EQ(rys->Bitmapa().pixel(piks), KolorQ(d.Opcje.KolorTla));
  // Commands on an empty list do nothing.
  Akcja(l, "UsunRaster")->trigger();
  Akcja(l, "UsunRaster")->trigger();
  for (const char* a : {"Widocznosc", "PokazWCalosci", "Wlasciwosci", "Inwersja", "EksportRastra"})
    Akcja(l, a)->trigger();
  EXPECT_EQ(d.Rastry.Pierwszy, nullptr);
  EXPECT_TRUE(komunikaty.lista.isEmpty());
}

TEST_F(Rastry, PropertiesDialog) {
  Wstaw(1);
  TFormRastry* l = Lista();
  Akcja(l, "Wlasciwosci")->trigger();
  auto* w = l->findChild<TFormWlasciwosciRastra*>();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Właściwości rastra"));
  EXPECT_EQ(w->Sciezka->text(), QDir::toNativeSeparators(d.Rastry.Pierwszy->Sciezka));
  EXPECT_TRUE(w->Przezroczysty->isChecked());
  // The colour button's chooser is replaced so the click returns green without a dialog.
  w->Kolor->Wybierz = [](std::uint32_t) -> std::int64_t { return 0x00FF00; };
  QTest::mouseClick(w->Kolor, Qt::LeftButton);
  Zaznacz(w->Przezroczysty);
  // Rejecting discards both changes, so the defaults 0x808080 and transparent stay.
  w->reject();  // "Anuluj": nothing changes
  EXPECT_EQ(d.Rastry.Pierwszy->KolorMonochromatyczny, 0x808080u);
  EXPECT_EQ(d.Rastry.Pierwszy->Przezroczysty, 1);
  // Reopening reuses the same dialog object, so w is still valid.
  Akcja(l, "Wlasciwosci")->trigger();
  QTest::mouseClick(w->Kolor, Qt::LeftButton);
  Zaznacz(w->Przezroczysty);
  auto* ok = w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  EXPECT_EQ(ok->text(), QStringLiteral("OK"));
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
  // OK applies the green colour and the cleared check box.
  EXPECT_EQ(d.Rastry.Pierwszy->KolorMonochromatyczny, 0x00FF00u);
  EXPECT_EQ(d.Rastry.Pierwszy->Przezroczysty, 0);
}

// The file modes take the file chosen with "...", never a typed path.
TEST_F(Rastry, InsertionDialogFileModes) {
  const QString obraz = Png(QStringLiteral("plan.png"), 8, 8);
  ASSERT_TRUE(QFile(katalog.filePath(QStringLiteral("plan.dan"))).open(QIODevice::WriteOnly));
  {
    // Writing in this block closes the file at its end, so the contents are on disk before the
    // dialog reads them.
    QFile f(katalog.filePath(QStringLiteral("plan.dan")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RZECZX1=0\nRZECZY1=0\nRZECZX2=8\nRZECZY2=8\n");
  }
  QString wybor = obraz;
  int dialogi = 0;
  // Counts dialog calls, expects an open dialog and returns whatever wybor holds.
  okno->DialogPliku = [&](bool zapis, const QString&, const QString&, const QString&) {
    ++dialogi;
    EXPECT_FALSE(zapis);
    return wybor;
  };
  Polecenie("WczytajRaster");
  TFormWczytajRaster* w = okno->WczytajRasterOkno();
  ASSERT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Wczytaj raster"));
  EXPECT_TRUE(w->isModal());
  EXPECT_TRUE(w->Tryb[0]->isChecked());
  EXPECT_FALSE(w->Proporcje->isChecked());
  Zaznacz(w->Tryb[2]);
  // Typed, not chosen: nothing inserted.
  w->Sciezka->setText(obraz);
  w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(d.Rastry.Pierwszy, nullptr);
  EXPECT_TRUE(komunikaty.lista.isEmpty());
  // Chosen with "...": inserted, the list (shown) rebuilt, the view drawn.
  TFormRastry* l = Lista();
  Polecenie("WczytajRaster");
  EXPECT_TRUE(w->Tryb[2]->isChecked());  // the choice is kept
  QTest::mouseClick(w->Wybierz, Qt::LeftButton);
  EXPECT_EQ(dialogi, 1);
  EXPECT_EQ(w->Sciezka->text(), QDir::toNativeSeparators(obraz));
  w->Sciezka->setText(QStringLiteral("/nie/ma/takiego.png"));  // the chosen file wins
  w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  ASSERT_NE(d.Rastry.Pierwszy, nullptr);
  EXPECT_EQ(d.Rastry.Pierwszy->Sciezka, obraz);
  EXPECT_EQ(d.Rastry.Pierwszy->YMax, 8 * M);
  EXPECT_EQ(l->Siatka()->rowCount(), 1);
  EXPECT_EQ(rys->Bitmapa().pixel(P(5000, 2 * M + 5000)), Kolor(2, 7));  // the bottom row, third column
  // The TIFF mode on a file without georeference.
  Zaznacz(w->Tryb[1]);
  // Zatwierdz is called directly, as the OK button would do.
  w->Zatwierdz();
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Plik z rastrem niepoprawny. Spróbuj wstawić raster ręcznie.")});
  EXPECT_EQ(d.Rastry.Liczba(), 1);
}

TEST_F(Rastry, PlacementByTwoClicks) {
  const QString obraz = Png(QStringLiteral("r.png"), 20, 10);
  TFormWczytajRaster* w = okno->WczytajRasterOkno();
  w->Sciezka->setText(obraz);
  // In the default mode, confirming starts the placement tool instead of inserting at once.
  w->Zatwierdz();
  EXPECT_EQ(N().AktywneNarzedzie, nzRaster);
  // Second corner south-west of the first; the rubber band shows between.
  Klik(40 * M, 30 * M);
  Ruch(10 * M, 5 * M);
  EXPECT_TRUE(N().Podglad().Widoczny());
  Klik(10 * M, 5 * M);
  ASSERT_EQ(d.Rastry.Liczba(), 1);
  const TRaster* r = d.Rastry.Pierwszy;
  EXPECT_EQ(std::tuple(r->XMin, r->YMin, r->XMax, r->YMax), std::tuple(10 * M, 5 * M, 40 * M, 30 * M));
  EXPECT_EQ(N().AktywneNarzedzie, nzBrak);
  // The pixels just inside two opposite corners show the image's first and last pixels, which
  // checks orientation.
  EXPECT_EQ(rys->Bitmapa().pixel(P(40 * M - 1000, 5 * M + 1000)), Kolor(0, 0));
  EXPECT_EQ(rys->Bitmapa().pixel(P(10 * M + 1000, 30 * M - 1000)), Kolor(19, 9));

  // Equal X: the message, and the tool starts over.
  w->Proporcje->setChecked(true);
  w->Zatwierdz();
  Klik(0, 0);
  // Equal X gives no width, so the message is shown and the tool waits for a new first click.
  Klik(0, 30 * M);
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Plik z rastrem niepoprawny.")});
  EXPECT_EQ(N().AktywneNarzedzie, nzRaster);
  EXPECT_EQ(d.Rastry.Liczba(), 1);
  // "Zachowaj proporcje": 20 x 10 pixels over 10 m of X give 20 m of Y.
  Klik(0, 0);
  // With proportions kept, the clicked Y of 3 m does not set the height.
  Klik(10 * M, 3 * M);
  ASSERT_EQ(d.Rastry.Liczba(), 2);
  EXPECT_EQ(d.Rastry.Ostatni->YMax - d.Rastry.Ostatni->YMin, 20 * M);
  // A newly placed raster becomes active.
  EXPECT_EQ(d.Rastry.Aktywny, d.Rastry.Ostatni);

  // An unreadable image: the message, the tool ends, nothing inserted.
  w->Sciezka->setText(katalog.filePath(QStringLiteral("brak.png")));
  w->Zatwierdz();
  Klik(0, 0);
  Klik(10 * M, 10 * M);
  // Only one new message was added for the unreadable file.
  EXPECT_EQ(komunikaty.lista.size(), 2);
  EXPECT_EQ(N().AktywneNarzedzie, nzBrak);
  EXPECT_EQ(d.Rastry.Liczba(), 2);
}

TEST_F(Rastry, ExportInversionAndNewDrawing) {
  Wstaw(1);
  TFormRastry* l = Lista();
  // The returned path adds ".tif" to this base, while the dialog is offered "r0.tif" as the
  // default name.
  QString cel = katalog.filePath(QStringLiteral("wynik"));
  QString filtr;
  okno->DialogPliku = [&](bool zapis, const QString&, const QString& f, const QString& nazwa) {
    EXPECT_TRUE(zapis);
    EXPECT_EQ(nazwa, QStringLiteral("r0.tif"));
    filtr = f;
    return cel + QStringLiteral(".tif");
  };
  Akcja(l, "EksportRastra")->trigger();
  EXPECT_TRUE(filtr.contains(QStringLiteral("*.tif")));
  ASSERT_TRUE(QFileInfo::exists(cel + QStringLiteral(".tif")));
  // Reading the export back as TIFF must give the same extent; it is detached again so the list
  // keeps one raster.
  TRaster* z = WczytajRasterTIFF(d, cel + QStringLiteral(".tif"));
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(std::tuple(z->XMin, z->YMin, z->XMax, z->YMax), std::tuple(0, 0, 10 * M, 10 * M));
  OdlaczRaster(d, z);

  // Inversion changes the copies; the view shows it at the next repaint.
  const QPoint piks = P(5 * M, 5 * M);
  const QRgb przed = rys->Bitmapa().pixel(piks);
  l->Siatka()->setCurrentCell(0, 1);
  Akcja(l, "Inwersja")->trigger();
  EXPECT_EQ(rys->Bitmapa().pixel(piks), przed);
  Akcja(l, "Przerysuj")->trigger();
  // XOR with 0x00FFFFFF inverts the red, green and blue channels and leaves alpha as it is.
  EXPECT_EQ(rys->Bitmapa().pixel(piks), przed ^ 0x00FFFFFFu);

  // A new drawing keeps the rasters.
  Polecenie("PlikNowy");
  EXPECT_EQ(d.Rastry.Liczba(), 1);
  EXPECT_EQ(rys->Bitmapa().pixel(piks), przed ^ 0x00FFFFFFu);
}

}  // namespace
}  // namespace planora

// The "Drukuj" dialog and the "PodgladWydruku" window, driven by real mouse
// and key events in the main window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QTimer>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>

#include "app/app_wsparcie.h"
#include "app/dialog_drukuj.h"
#include "app/podglad_wydruku.h"
#include "edit/modyfikacja.h"
#include "view/malarz.h"

namespace planora {
namespace {

// One metre in world units; with it, 1000 * M and 1060 * M in Obszar are the 1000 m and 1060 m
// from that helper's comment.
constexpr WorldCoord M = 10000;
// Opaque ARGB values, compared exactly with QImage::pixel. kZolty is the colour the preview tests
// expect from the yellow drawing background.
constexpr QRgb kBialy = 0xFFFFFFFFu, kSzary = 0xFF808080u, kZolty = 0xFFFFFF00u;

// Adds helpers that open the print dialog through the main window's command and press its buttons
// the way a user would.
class Drukowanie : public test::OknoEdycji {
 protected:
  // Uses EXPECT_NE, not ASSERT_NE, because gtest's ASSERT macros can only be used in functions
  // that return void. Callers that go on to use the pointer check it again with ASSERT_NE.
  TFDrukuj* Dialog() {
    Polecenie("PlikDrukuj");
    auto* d = okno->findChild<TFDrukuj*>();
    EXPECT_NE(d, nullptr);
    return d;
  }
  // Finds the button by its object name, not its caption, so "Podglad" matches the button whose
  // text is "Podgląd". The function returns void, so ASSERT_NE is allowed here and stops the test
  // when the button is missing.
  static void Kliknij(QWidget* w, const char* nazwa) {
    auto* b = w->findChild<QPushButton*>(QLatin1String(nazwa));
    ASSERT_NE(b, nullptr) << nazwa;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // The area 60 m high, 40 m wide with its south-west corner at (1000 m, 2000 m).
  void Obszar() { UstawOgrodzenieProst(d, 1000 * M, 2000 * M, 1060 * M, 2040 * M); }
};

TEST_F(Drukowanie, CommandShowsTheDialogWithAPdfFileAlwaysOffered) {
  TFDrukuj* dlg = Dialog();
  ASSERT_NE(dlg, nullptr);
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Drukuj"));
  EXPECT_TRUE(dlg->windowFlags() & Qt::WindowStaysOnTopHint);
  QStringList napisy;
  for (const auto* l : dlg->findChildren<QLabel*>()) napisy << l->text();
  for (const auto* b : dlg->findChildren<QPushButton*>()) napisy << b->text();
  // The texts of every label and button go into one list, so each caption is found whichever kind
  // of widget shows it.
  for (const char* t : {"Drukarka:", "Właściwości", "Obszar wydruku (ogrodzenie)", "Skala   1:", "Drukuj", "Podgląd",
                        "Anuluj"})
    EXPECT_TRUE(napisy.contains(QString::fromUtf8(t))) << t;
  EXPECT_EQ(dlg->PoleDoKartki->text(), QStringLiteral("Dopasuj do kartki"));
  EXPECT_EQ(dlg->PoleSkali->text(), QStringLiteral("10000"));
  EXPECT_EQ(dlg->Druk().Mianownik, 10000);
  // Checks for at least one entry before reading the last one, so the PDF entry is there even on a
  // machine with no system printer.
  ASSERT_GE(dlg->ListaDrukarek->count(), 1);
  EXPECT_EQ(dlg->ListaDrukarek->itemText(dlg->ListaDrukarek->count() - 1), TFDrukuj::NazwaPlikuPdf());
  // One dialog for the main window.
  EXPECT_EQ(Dialog(), dlg);
  // Anuluj only hides the dialog: the same object is still read after the click.
  Kliknij(dlg, "Anuluj");
  EXPECT_FALSE(dlg->isVisible());
}

// The scale edit rejects a change that is not a number and reverts to its last accepted text. Only
// accepted text updates Druk().Mianownik.
TEST_F(Drukowanie, ScaleEditKeepsTheLastValidText) {
  TFDrukuj* dlg = Dialog();
  QLineEdit* e = dlg->PoleSkali;
  e->setFocus();
  // "50x" in one change, before any valid change: the edit empties, 10000 stays.
  QApplication::clipboard()->setText(QStringLiteral("50x"));
  // Pasting puts all of "50x" into the edit as one change. When the clipboard does not hold the
  // text back, setText makes the same single change.
  if (QApplication::clipboard()->text() == QStringLiteral("50x")) {
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
  } else {
    e->setText(QStringLiteral("50x"));  // a platform without a clipboard
  }
  EXPECT_EQ(e->text(), QString());
  EXPECT_EQ(dlg->Druk().Mianownik, 10000);
  // Each digit is its own valid change: "5", "50", "500". After them the denominator is 500.
  QTest::keyClicks(e, QStringLiteral("500"));
  EXPECT_EQ(dlg->Druk().Mianownik, 500);
  // "500x" is refused, so the text falls back to "500" and the denominator stays 500.
  QTest::keyClicks(e, QStringLiteral("x"));
  EXPECT_EQ(e->text(), QStringLiteral("500"));
  EXPECT_EQ(dlg->Druk().Mianownik, 500);
  // Backspace leaves "50", a valid change, so the denominator becomes 50.
  QTest::keyClick(e, Qt::Key_Backspace);
  EXPECT_EQ(dlg->Druk().Mianownik, 50);
  // A rejected edit shows no message.
  EXPECT_TRUE(komunikaty.lista.isEmpty());
}

TEST_F(Drukowanie, FitToPageDisablesTheScale) {
  TFDrukuj* dlg = Dialog();
  // The click is 6 pixels from the left edge, halfway down, so it lands on the check box itself
  // rather than past the end of its label.
  QTest::mouseClick(dlg->PoleDoKartki, Qt::LeftButton, {}, QPoint(6, dlg->PoleDoKartki->height() / 2));
  EXPECT_TRUE(dlg->Druk().DoKartki);
  EXPECT_FALSE(dlg->PoleSkali->isEnabled());
  EXPECT_FALSE(dlg->EtykietaSkali->isEnabled());
  // A second click clears the option and turns the scale edit back on.
  QTest::mouseClick(dlg->PoleDoKartki, Qt::LeftButton, {}, QPoint(6, dlg->PoleDoKartki->height() / 2));
  EXPECT_FALSE(dlg->Druk().DoKartki);
  EXPECT_TRUE(dlg->PoleSkali->isEnabled());
}

TEST_F(Drukowanie, PrintAndPreviewNeedARectangularFence) {
  TFDrukuj* dlg = Dialog();
  int pytania = 0;
  // Replaces the save-file dialog with a counter. If the check that a fence exists passed, a PDF
  // print would reach this hook.
  dlg->DialogPliku = [&](const QString&) {
    ++pytania;
    return QString();
  };
  const QString komunikat = QStringLiteral("Zaznacz obszar wydruku prostokątnym ogrodzeniem");
  Kliknij(dlg, "Drukuj");
  Kliknij(dlg, "Podglad");
  // Both buttons refuse with the same message when there is no fence at all.
  EXPECT_EQ(komunikaty.lista, (QStringList{komunikat, komunikat}));
  // A polygon fence is no print area either.
  DodajWierzcholekOgrodzenia(d, 0, 0);
  DodajWierzcholekOgrodzenia(d, 100 * M, 0);
  DodajWierzcholekOgrodzenia(d, 0, 100 * M);
  // The closed fence is a triangle, not a rectangle.
  ASSERT_TRUE(ZamknijOgrodzenie(d));
  Kliknij(dlg, "Podglad");
  EXPECT_EQ(komunikaty.lista.size(), 3);
  // The file dialog was never asked for and no preview window was made, so the fence check comes
  // before both.
  EXPECT_EQ(pytania, 0);
  EXPECT_EQ(dlg->Podglad(), nullptr);
}

TEST_F(Drukowanie, AreaButtonStartsTheRectangularFence) {
  TFDrukuj* dlg = Dialog();
  // The Obszar button starts the rectangle-fence tool. The next two clicks are its opposite
  // corners.
  Kliknij(dlg, "Obszar");
  EXPECT_EQ(N().AktywneNarzedzie, nzOgrodzenieProst);
  Klik(0, 0);
  Klik(30 * M, 20 * M);
  ASSERT_TRUE(d.OgrodzeniePokazane);
  EXPECT_EQ(d.Ogrodzenie->Typ, reOgrodzenieProst);
  EXPECT_EQ(d.Ogrodzenie->XMax, 30 * M);
  EXPECT_EQ(d.Ogrodzenie->YMax, 20 * M);
}

TEST_F(Drukowanie, PrintsToAPdfFileChosenInTheSaveDialog) {
  QTemporaryDir kat;
  // The line lies inside the print area set up by Obszar, so the page has something to draw.
  d.NowaLinia(1, 1010 * M, 2010 * M, 1050 * M, 2030 * M);
  Obszar();
  TFDrukuj* dlg = Dialog();
  // The last entry is the PDF file entry.
  dlg->ListaDrukarek->setCurrentIndex(dlg->ListaDrukarek->count() - 1);
  ASSERT_TRUE(dlg->DrukarkaPdf());
  QString proponowany;
  const QString plik = kat.filePath(QStringLiteral("arkusz.pdf"));
  // The hook records the suggested path and returns an empty string, so nothing is written.
  dlg->DialogPliku = [&](const QString& p) {
    proponowany = p;
    return QString();
  };
  Kliknij(dlg, "Drukuj");
  // The path offered for saving ends with the drawing's name plus ".pdf".
  EXPECT_TRUE(proponowany.endsWith(QStringLiteral("Nowy1.pdf"))) << proponowany.toStdString();
  EXPECT_FALSE(QFile::exists(plik));
  // Now the hook answers with a path in the temporary directory, so the print writes a real file
  // there.
  dlg->DialogPliku = [&](const QString&) { return plik; };
  dlg->PoleSkali->setText(QStringLiteral("500"));
  Kliknij(dlg, "Drukuj");
  EXPECT_TRUE(komunikaty.lista.isEmpty()) << komunikaty.lista.join('\n').toStdString();
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // A PDF file starts with the bytes "%PDF".
  EXPECT_TRUE(f.read(5).startsWith("%PDF"));
  // The document title carries the scale denominator typed into the edit.
  EXPECT_EQ(dlg->Druk().Tytul, QStringLiteral("Planora wyplot - 1:500"));
  // A refused scale prints nothing and says why.
  f.close();
  QFile::remove(plik);
  // "0" gets past the edit. It is refused only when printing, with the message below, and no file
  // is written.
  dlg->PoleSkali->setText(QStringLiteral("0"));
  Kliknij(dlg, "Drukuj");
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Mianownik skali musi być większy od zera.")});
  EXPECT_FALSE(QFile::exists(plik));
}

TEST_F(Drukowanie, PdfPropertiesSetPaperOrientationAndMargins) {
  TFDrukuj* dlg = Dialog();
  dlg->ListaDrukarek->setCurrentIndex(dlg->ListaDrukarek->count() - 1);
  bool widziany = false;
  // Kliknij does not return while the properties dialog runs its modal loop. A zero-delay timer
  // runs inside that loop, finds the dialog, fills it in and accepts it. An ASSERT failing in this
  // lambda only leaves the lambda, so widziany stays false and the check after the click reports
  // it.
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->objectName(), QStringLiteral("WlasciwosciPdf"));
    widziany = true;
    auto* papier = w->findChild<QComboBox*>(QStringLiteral("Papier"));
    papier->setCurrentIndex(papier->findText(QStringLiteral("A3")));
    QTest::mouseClick(w->findChild<QRadioButton*>(QStringLiteral("Poziomo")), Qt::LeftButton, {}, QPoint(6, 6));
    w->findChild<QDoubleSpinBox*>(QStringLiteral("Marginesy"))->setValue(5);
    w->accept();
  });
  // The PDF entry is selected, so this button opens the dialog named "WlasciwosciPdf".
  Kliknij(dlg, "Wlasciwosci");
  EXPECT_TRUE(widziany);
  // The values accepted in the dialog (A3, landscape, 5 mm margins) are now on the dialog's
  // printer, and the printer still writes PDF.
  const QPageLayout u = dlg->Drukarka().pageLayout();
  EXPECT_EQ(u.pageSize().id(), QPageSize::A3);
  EXPECT_EQ(u.orientation(), QPageLayout::Landscape);
  EXPECT_DOUBLE_EQ(u.margins(QPageLayout::Millimeter).left(), 5.0);
  EXPECT_EQ(dlg->Drukarka().outputFormat(), QPrinter::PdfFormat);
}

TEST_F(Drukowanie, PropertiesChangeThePrinterAndRefillTheList) {
  TFDrukuj* dlg = Dialog();
  dlg->ListaDrukarek->setCurrentIndex(dlg->ListaDrukarek->count() - 1);
  // This hook takes the place of the properties dialog. It changes the printer directly and
  // returns true.
  dlg->DialogWlasciwosci = [](QPrinter& p) {
    p.setPageOrientation(QPageLayout::Landscape);
    return true;
  };
  Kliknij(dlg, "Wlasciwosci");
  EXPECT_EQ(dlg->Drukarka().pageLayout().orientation(), QPageLayout::Landscape);
  // The printer list is filled again after the properties change, and the PDF entry is still the
  // selected one.
  EXPECT_EQ(dlg->ListaDrukarek->currentText(), TFDrukuj::NazwaPlikuPdf());
}

class Podglad : public Drukowanie {
 protected:
  // Keeps the dialog in a member so tests can read Druk() after the preview opens. The printer is
  // set to an A4 PDF with the given orientation and margins, and the scale to 1:500, before
  // Podglad is pressed.
  TFPodgladWydruku* Otworz(bool poziomo, double marginesy) {
    dlg = Dialog();
    dlg->ListaDrukarek->setCurrentIndex(dlg->ListaDrukarek->count() - 1);
    UstawDrukarkePdf(dlg->Drukarka(), QPageSize::A4, poziomo, marginesy, 600);
    dlg->PoleSkali->setText(QStringLiteral("500"));
    Kliknij(dlg, "Podglad");
    TFPodgladWydruku* p = dlg->Podglad();
    EXPECT_NE(p, nullptr);
    return p;
  }
  // Every pixel of the preview: yellow (the empty drawing's background) inside
  // the print area, white on the paper outside it, grey beyond the paper.
  void SprawdzMaski(TFPodgladWydruku* p) {
    const TWidok& v = p->Widok()->Widok();
    const QImage& b = p->Widok()->Bitmapa();
    const TProstokat o = p->Widok()->Obszar, k = p->Widok()->Papier;
    // Counts every wrong pixel and checks the count once, so a broken mask gives one failure
    // instead of one per pixel.
    int bledy = 0;
    for (int r = 0; r < v.H; ++r)
      for (int c = 0; c < v.W; ++c) {
        // Tells whether pixel (c, r) lies in rectangle t. Columns grow with Y and rows grow as X
        // falls, so XMax is the top row. Both ranges are half-open: with the paper's XMin at row H
        // - 15, the paper's last row is H - 16.
        auto w = [&](const TProstokat& t) {
          return c >= v.NaKolumne(t.YMin) && c < v.NaKolumne(t.YMax) && r >= v.NaWiersz(t.XMax) && r < v.NaWiersz(t.XMin);
        };
        // The print area lies inside the paper, so it is tested first.
        const QRgb oczekiwany = w(o) ? kZolty : w(k) ? kBialy : kSzary;
        bledy += b.pixel(c, r) != oczekiwany;
      }
    EXPECT_EQ(bledy, 0);
  }
  TFDrukuj* dlg = nullptr;
};

TEST_F(Podglad, PortraitWindowAndTheAreaAtTheScaledMargins) {
  d.Opcje.KolorTla = 0x00FFFF;  // yellow
  Obszar();
  TFPodgladWydruku* p = Otworz(false, 10);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(p->windowTitle(), QStringLiteral("PodgladWydruku"));
  EXPECT_TRUE(p->isModal());
  const TDrukuj& druk = dlg->Druk();
  const int fh = druk.WysokoscFizyczna, fw = druk.SzerokoscFizyczna;
  // A portrait window is 330 pixels wide. Its height follows the page's height-to-width ratio: for
  // a ratio of 1.414, 300 * 1.414 rounds to 424, plus 56 makes 480.
  EXPECT_EQ(p->width(), 330);
  EXPECT_EQ(p->height(), Zaokraglij(300.0L * fh / fw) + 56);
  // The paper's corner 15 pixels inside the bitmap, the area's corner the
  // scaled margins above and right of it.
  const TWidok& v = p->Widok()->Widok();
  const std::int64_t s = v.Skala;
  // The scale is world units per pixel, chosen so the paper's height fills H - 30 rows. That
  // leaves 15 pixels above and below it.
  EXPECT_EQ(s, Zaokraglij(fh * druk.SkalaDokladna / (v.H - 30)));
  // The bottom and left margins converted to pixels at the preview scale. Both must be at least
  // one pixel for the margin checks below to mean anything.
  const int t = static_cast<int>(Zaokraglij(druk.MarginesDolny * druk.SkalaDokladna / s));
  const int r = static_cast<int>(Zaokraglij(druk.MarginesLewy * druk.SkalaDokladna / s));
  EXPECT_GT(t, 0);
  EXPECT_GT(r, 0);
  EXPECT_EQ(v.NaKolumne(p->Widok()->Papier.YMin), 15);
  EXPECT_EQ(v.NaWiersz(p->Widok()->Papier.XMin), v.H - 15);
  // The area's west edge (Y = 2000 m) lies r columns right of the paper's edge. Its south edge (X
  // = 1000 m) lies t rows above the paper's bottom.
  EXPECT_EQ(v.NaKolumne(2000 * M), 15 + r);
  EXPECT_EQ(v.NaWiersz(1000 * M), v.H - 15 - t);
  const QImage& b = p->Widok()->Bitmapa();
  // The row at NaWiersz(1000 * M) is the first row outside the area, so its bottom row is one
  // higher, at H - 16 - t.
  EXPECT_EQ(b.pixel(15 + r, v.H - 16 - t), kZolty);  // the area's bottom-left pixel
  EXPECT_EQ(b.pixel(14 + r, v.H - 16 - t), kBialy);  // left margin
  EXPECT_EQ(b.pixel(15 + r, v.H - 15 - t), kBialy);  // bottom margin
  EXPECT_EQ(b.pixel(14, v.H - 16 - t), kSzary);      // beyond the paper
  SprawdzMaski(p);
}

TEST_F(Podglad, LandscapeWindow) {
  Obszar();
  TFPodgladWydruku* p = Otworz(true, 0);
  ASSERT_NE(p, nullptr);
  const TDrukuj& druk = dlg->Druk();
  EXPECT_GT(druk.SzerokoscFizyczna, druk.WysokoscFizyczna);
  // In landscape the height is fixed at 330 pixels and the width follows the page's
  // width-to-height ratio: 274 times that ratio, rounded, plus 30.
  EXPECT_EQ(p->height(), 330);
  EXPECT_EQ(p->width(), Zaokraglij(274.0L * druk.SzerokoscFizyczna / druk.WysokoscFizyczna) + 30);
}

TEST_F(Podglad, MasksFollowTheZoomAndTheFenceComesBackAfterClosing) {
  d.Opcje.KolorTla = 0x00FFFF;
  Obszar();
  TFPodgladWydruku* p = Otworz(false, 10);
  ASSERT_NE(p, nullptr);
  // While the preview is open the fence is hidden, so the page image does not show it.
  EXPECT_FALSE(d.OgrodzeniePokazane);  // the fence is no part of the page
  TRysPodgladu* w = p->Widok();
  // Zoom in by click at the area's bottom-left corner, twice, then out once.
  QWidget* przycisk = p->Pasek()->widgetForAction(p->AkcjaPowieksz);
  ASSERT_NE(przycisk, nullptr);
  // After the zoom-in button, each left click on the view zooms in once.
  QTest::mouseClick(przycisk, Qt::LeftButton);
  // The area's bottom-left corner in view pixels, taken before any zoom, together with the scale
  // the preview opened at.
  const QPoint rog(w->Widok().NaKolumne(2000 * M), w->Widok().NaWiersz(1000 * M));
  const std::int64_t s0 = w->Widok().Skala;
  QTest::mouseClick(w, Qt::LeftButton, {}, rog);
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
  // Each zoom-in halves the scale and rounds it, for example 1000 to 500 to 250. The masks must
  // still match at the new scale.
  EXPECT_EQ(w->Widok().Skala, Zaokraglij(Zaokraglij(s0 / 2.0L) / 2.0L));
  SprawdzMaski(p);
  QTest::mouseClick(w, Qt::RightButton, {}, QPoint(10, 10));
  // After the right click, the zoom-out button and one click at the centre zoom back out once, and
  // the masks are checked again.
  QTest::mouseClick(p->Pasek()->widgetForAction(p->AkcjaPomniejsz), Qt::LeftButton);
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
  SprawdzMaski(p);
  // Button 3: back to the opening view.
  QTest::mouseClick(p->Pasek()->widgetForAction(p->AkcjaOdswiez), Qt::LeftButton);
  // The refresh button brings back exactly the scale the preview opened with.
  EXPECT_EQ(w->Widok().Skala, s0);
  SprawdzMaski(p);
  // "Zamknij": the fence exists again and the next repaint draws it.
  QTest::mouseClick(p->Pasek()->widgetForAction(p->AkcjaZamknij), Qt::LeftButton);
  EXPECT_FALSE(p->isVisible());
  // Closing the preview hides it and shows the fence again.
  EXPECT_TRUE(d.OgrodzeniePokazane);
}

}  // namespace
}  // namespace planora

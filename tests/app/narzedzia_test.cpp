// The tool host and the navigation tools driven by real mouse, key and wheel events.
#include <gtest/gtest.h>

#include "app_wsparcie.h"
#include "app/ikony.h"
#include "edit/narzedzia.h"

namespace planora {
namespace {

using test::DokumentTestu;

// A two-click tool written against the host's API, as a drawing tool would be.
struct StanTestowy {
  // Krok 0 waits for the first point and 1 for the second; X and Y hold the first point; Gotowe
  // counts finished pairs and Sprzatania counts calls of the cleanup hook.
  int Krok = 0;
  WorldCoord X = 0, Y = 0;
  int Gotowe = 0;
  int Sprzatania = 0;
};

// The state is shared with the slot lambdas, so it outlives the start call and the test can
// inspect it; h is captured by reference and must outlive the tool.
std::shared_ptr<StanTestowy> StartTestowy(TNarzedzia& h) {
  auto s = std::make_shared<StanTestowy>();
  TOpisNarzedzia o;
  o.Id = nzLinia;
  o.Podpowiedz = QStringLiteral("Wskaż pierwszy punkt.");
  o.Sloty.Down = [&h, s](const TMysz& m) {
    WorldCoord x, y;
    // When the host refuses the point, as on a locked layer, the step and the state are left
    // unchanged.
    if (!h.PobierzPunkt(true, m, x, y)) return;
    if (s->Krok == 0) {
      s->Krok = 1;
      s->X = x;
      s->Y = y;
      h.UstawPodpowiedz(QStringLiteral("Wskaż drugi punkt."));
    } else {
      // The preview is hidden before the step resets, so no rubber line stays on the bitmap.
      h.UkryjPodglad();
      s->Krok = 0;
      ++s->Gotowe;
      h.UstawPodpowiedz(QStringLiteral("Wskaż pierwszy punkt."));
    }
  };
  o.Sloty.Move = [&h, s](const TMysz& m) {
    // Coordinates are shown on every move, even before the first point.
    h.PokazWspolrzedne(m.Kolumna, m.Wiersz);
    if (s->Krok != 1) return;
    // World X runs along the rows and Y along the columns, so the first point's column comes from
    // Y and its row from X.
    const QPoint a(h.Widok().NaKolumne(s->Y), h.Widok().NaWiersz(s->X)), b(m.Kolumna, m.Wiersz);
    h.PokazPodglad([a, b](QPainter& p) { p.drawLine(a, b); }, h.PioroPodgladu());
  };
  // Counts calls only, so tests can tell when the host runs the cleanup hook and when it does not.
  o.Sprzatnij = [s] { ++s->Sprzatania; };
  h.Rozpocznij(std::move(o));
  return s;
}

class NarzedziaTest : public ::testing::Test {
 protected:
  DokumentTestu dok;
  test::Komunikaty komunikaty;
  // h and v are references into rys, so they must be declared after it.
  std::unique_ptr<TRys> rys = test::NowyRys();
  TNarzedzia& h = rys->Narzedzia();
  TWidok& v = rys->Widok();
};

TEST_F(NarzedziaTest, CaloscPustegoRysunku) {
  h.Calosc();
  EXPECT_EQ(v.Skala, 16695);
  EXPECT_EQ(v.NaWiersz(0), v.H - 1);  // the south edge on the last row
  // Together with the previous check: world X 0 lands on the bottom row and X 10000000 on the top
  // row.
  EXPECT_EQ(v.NaWiersz(10000000), 0);
}

TEST_F(NarzedziaTest, KlawiszeIKolkoNaGranicachSkali) {
  struct Przypadek {
    std::int64_t Skala;
    int Krok;  // 0 PageUp, 1 PageDown, 2 wheel towards the user, 3 wheel away
    std::int64_t Oczekiwana;
  };
  // PageUp halves the scale but not below 1, and PageDown doubles it (10 to 20); the wheel rows
  // pin the small scales: towards the user 3 goes to 2 and 2 stays 2, away 4 goes to 8 and 5 to 6.
  const Przypadek tabela[] = {{1, 0, 1}, {1, 2, 1}, {2, 2, 2}, {2, 0, 1}, {3, 2, 2}, {4, 3, 8}, {5, 3, 6}, {10, 1, 20}};
  for (const auto& p : tabela) {
    // Each case sets the scale itself, so the cases do not depend on each other's order.
    v.Skala = p.Skala;
    switch (p.Krok) {
      case 0: QTest::keyClick(rys.get(), Qt::Key_PageUp); break;
      case 1: QTest::keyClick(rys.get(), Qt::Key_PageDown); break;
      case 2: test::Kolko(rys.get(), true); break;
      default: test::Kolko(rys.get(), false); break;
    }
    EXPECT_EQ(v.Skala, p.Oczekiwana) << "skala " << p.Skala << " krok " << p.Krok;
  }
}

TEST_F(NarzedziaTest, StrzalkiPrzesuwajaOTrzeciaOkna) {
  v.Skala = 30;
  QTest::keyClick(rys.get(), Qt::Key_Right);
  EXPECT_EQ(v.PoczatekY, 8000);  // 800 * 30 / 3
  QTest::keyClick(rys.get(), Qt::Key_Up);
  // Up moves X by a third of the 600-row height: 600 * 30 / 3 = 6000.
  EXPECT_EQ(v.PoczatekX, 6000);
}

TEST_F(NarzedziaTest, PowiekszKliknieciemCentrujePunkt) {
  h.Powieksz();
  // Row 150 and column 200 are world X 4500000 and Y 2000000 at scale 10000; halving the scale and
  // centring them gives the origin 4500000 - 300 * 5000 = 3000000 and 2000000 - 400 * 5000 = 0.
  test::Klik(rys.get(), Qt::LeftButton, 200, 150);
  EXPECT_EQ(v.Skala, 5000);
  EXPECT_EQ(v.PoczatekX, 3000000);
  EXPECT_EQ(v.PoczatekY, 0);
  EXPECT_EQ(v.NaWiersz(4500000), 300);
  EXPECT_EQ(v.NaKolumne(2000000), 400);
  test::Klik(rys.get(), Qt::LeftButton, 400, 300);  // the tool stays
  EXPECT_EQ(v.Skala, 2500);
  // A right click ends the zoom tool.
  test::Klik(rys.get(), Qt::RightButton, 10, 10);
  EXPECT_EQ(h.Nawigacja, nzBrak);
}

TEST_F(NarzedziaTest, PomniejszKliknieciem) {
  h.Pomniejsz();
  test::Klik(rys.get(), Qt::LeftButton, 400, 300);
  EXPECT_EQ(v.Skala, 20000);
  EXPECT_EQ(v.PoczatekX, 3000000 - 3000000);  // X 3000000 minus H*Skala/2 with the old scale
  // Likewise Y 4000000 at column 400 minus W*Skala/2 = 800 * 10000 / 2 with the old scale.
  EXPECT_EQ(v.PoczatekY, 4000000 - 4000000);
}

TEST_F(NarzedziaTest, OknoPowiekszeniaRysowaneWObieStrony) {
  const QImage tlo = rys->Bitmapa().copy();
  h.PowiekszOkno();
  // Corners at rows 100 and 250 and columns 100 and 300 span 1500000 by 2000000 world units at
  // scale 10000, which fills 600 by 800 pixels at scale 2500; the bottom row 250 gives X 3500000
  // and column 100 gives Y 1000000.
  test::Klik(rys.get(), Qt::LeftButton, 100, 100);
  test::Przesun(rys.get(), 300, 250);
  EXPECT_NE(rys->Bitmapa(), tlo);  // the rubber rectangle is on the bitmap
  test::Klik(rys.get(), Qt::LeftButton, 300, 250);
  const TWidok pierwszy = v;
  EXPECT_EQ(pierwszy.PoczatekX, 3500000);
  EXPECT_EQ(pierwszy.PoczatekY, 1000000);
  EXPECT_EQ(pierwszy.Skala, 2500);

  // The view is reset and redrawn so the same rectangle can be drawn from the opposite corner.
  v.PoczatekX = v.PoczatekY = 0;
  v.Skala = 10000;
  h.Przerysuj();
  test::Klik(rys.get(), Qt::LeftButton, 300, 250);
  test::Przesun(rys.get(), 100, 100);
  test::Klik(rys.get(), Qt::LeftButton, 100, 100);
  EXPECT_EQ(v.PoczatekX, pierwszy.PoczatekX);
  EXPECT_EQ(v.PoczatekY, pierwszy.PoczatekY);
  EXPECT_EQ(v.Skala, pierwszy.Skala);
  // Right click with an open rectangle erases it and ends the tool.
  test::Klik(rys.get(), Qt::LeftButton, 50, 50);
  test::Przesun(rys.get(), 120, 90);
  test::Klik(rys.get(), Qt::RightButton, 120, 90);
  EXPECT_EQ(h.Nawigacja, nzBrak);
  EXPECT_FALSE(h.Podglad().Widoczny());
}

TEST_F(NarzedziaTest, PrzesunOWektor) {
  h.PrzesunOWektor();
  // From A (100,100) to B (150,80) is 50 columns right and 20 rows up, so the origin moves by -50
  // * 10000 in Y and -20 * 10000 in X; world X 5000000, on row 100 before, is then on row 80.
  test::Klik(rys.get(), Qt::LeftButton, 100, 100);
  test::Przesun(rys.get(), 150, 80);
  test::Klik(rys.get(), Qt::LeftButton, 150, 80);
  // The world point under A comes under B.
  EXPECT_EQ(v.PoczatekY, -500000);
  EXPECT_EQ(v.PoczatekX, -200000);
  EXPECT_EQ(v.NaWiersz(5000000), 80);
  EXPECT_FALSE(h.Podglad().Widoczny());
}

TEST_F(NarzedziaTest, PrawyKlikKonczyNarzedzieBezSladuPodgladu) {
  // A copy of the bitmap before any preview, to prove later that none is left.
  const QImage tlo = rys->Bitmapa().copy();
  auto s = StartTestowy(h);
  EXPECT_EQ(h.Podpowiedz, QStringLiteral("Wskaż pierwszy punkt."));
  test::Klik(rys.get(), Qt::LeftButton, 100, 100);
  EXPECT_EQ(h.Podpowiedz, QStringLiteral("Wskaż drugi punkt."));
  test::Przesun(rys.get(), 200, 150);
  test::Przesun(rys.get(), 260, 170);
  // The preview line is now painted on the bitmap.
  EXPECT_NE(rys->Bitmapa(), tlo);
  test::Klik(rys.get(), Qt::RightButton, 260, 170);
  EXPECT_EQ(h.AktywneNarzedzie, nzBrak);
  EXPECT_TRUE(h.Podpowiedz.isEmpty());
  // The preview is erased exactly, pixel for pixel.
  EXPECT_EQ(rys->Bitmapa(), tlo);
  EXPECT_EQ(s->Sprzatania, 0);  // the right-button end only erases
  h.AnulujNarzedzie();          // nothing left to cancel
  EXPECT_EQ(s->Sprzatania, 0);
  EXPECT_EQ(rys->Bitmapa(), tlo);
}

TEST_F(NarzedziaTest, NowyStartAnulujePoprzednieRazDwaNieSzkodzi) {
  const QImage tlo = rys->Bitmapa().copy();
  auto s = StartTestowy(h);
  test::Klik(rys.get(), Qt::LeftButton, 100, 100);
  test::Przesun(rys.get(), 200, 150);
  auto t = StartTestowy(h);  // another tool's start cancels the first
  EXPECT_EQ(s->Sprzatania, 1);
  // The first tool's preview was erased by its cancellation.
  EXPECT_EQ(rys->Bitmapa(), tlo);
  h.AnulujNarzedzie();
  // A second cancel finds no tool and must not call the cleanup again.
  h.AnulujNarzedzie();
  EXPECT_EQ(t->Sprzatania, 1);
  EXPECT_EQ(h.AktywneNarzedzie, nzBrak);
  EXPECT_EQ(rys->Bitmapa(), tlo);
}

TEST_F(NarzedziaTest, SrodkowyPrzyciskPrzesuwaWTrakcieZawieszonegoNarzedzia) {
  auto s = StartTestowy(h);
  test::Klik(rys.get(), Qt::LeftButton, 100, 100);
  const WorldCoord x0 = s->X, y0 = s->Y;
  test::Przesun(rys.get(), 150, 150);
  h.Powieksz();  // suspends the tool
  EXPECT_TRUE(h.HandleryZawieszone);
  // Suspending hides the preview; it comes back on the next move after resuming.
  EXPECT_FALSE(h.Podglad().Widoczny());
  const TWidok przed = v;
  // Only the net drag counts: from (400,300) to (450,320) is 50 columns right and 20 rows down,
  // whatever the point in between.
  test::Wcisnij(rys.get(), Qt::MiddleButton, 400, 300);
  test::Przesun(rys.get(), 430, 310, Qt::MiddleButton);
  test::Przesun(rys.get(), 450, 320, Qt::MiddleButton);
  test::Pusc(rys.get(), Qt::MiddleButton, 450, 320);
  EXPECT_EQ(v.Skala, przed.Skala);
  EXPECT_EQ(v.PoczatekX, przed.PoczatekX + 20 * przed.Skala);
  EXPECT_EQ(v.PoczatekY, przed.PoczatekY - 50 * przed.Skala);
  // The line tool is back in its second step with the same first point.
  EXPECT_FALSE(h.HandleryZawieszone);
  EXPECT_EQ(h.AktywneNarzedzie, nzLinia);
  EXPECT_EQ(s->Krok, 1);
  EXPECT_EQ(s->X, x0);
  EXPECT_EQ(s->Y, y0);
  // The tool is in its second step again, so a plain move shows the preview.
  test::Przesun(rys.get(), 300, 200);
  EXPECT_TRUE(h.Podglad().Widoczny());
  test::Klik(rys.get(), Qt::LeftButton, 300, 200);
  EXPECT_EQ(s->Gotowe, 1);
}

TEST_F(NarzedziaTest, SrodkowyPrzyciskBezNarzedziaWracaDoSpoczynku) {
  // The drag from (100,100) to (90,110) is 10 columns left and 10 rows down, which raises both
  // origins by 10 pixels at the default scale 10000.
  test::Wcisnij(rys.get(), Qt::MiddleButton, 100, 100);
  test::Przesun(rys.get(), 90, 110, Qt::MiddleButton);
  test::Pusc(rys.get(), Qt::MiddleButton, 90, 110);
  EXPECT_EQ(v.PoczatekX, 10 * 10000);
  EXPECT_EQ(v.PoczatekY, 10 * 10000);
  EXPECT_FALSE(h.HandleryZawieszone);
  EXPECT_EQ(h.Nawigacja, nzBrak);
}

TEST_F(NarzedziaTest, NarzedziePrzesunZostajePoPrzeciagnieciu) {
  h.Przesun();
  test::Wcisnij(rys.get(), Qt::LeftButton, 100, 100);
  // Dragging 10 columns right lowers PoczatekY by 10 * 10000; the tool stays active until a right
  // click.
  test::Przesun(rys.get(), 110, 100, Qt::LeftButton);
  test::Pusc(rys.get(), Qt::LeftButton, 110, 100);
  EXPECT_EQ(v.PoczatekY, -100000);
  EXPECT_EQ(h.Nawigacja, nzPrzesun);
  test::Klik(rys.get(), Qt::RightButton, 110, 100);
  EXPECT_EQ(h.Nawigacja, nzBrak);
}

TEST_F(NarzedziaTest, DwieNawigacjePodRzadNieGubiaNarzedzia) {
  auto s = StartTestowy(h);
  // A second navigation tool replaces the first without losing the suspended line tool.
  h.Powieksz();
  h.PowiekszOkno();
  test::Klik(rys.get(), Qt::RightButton, 10, 10);  // ends the zoom window, resumes the tool
  EXPECT_EQ(h.AktywneNarzedzie, nzLinia);
  test::Klik(rys.get(), Qt::LeftButton, 100, 100);
  EXPECT_EQ(s->Krok, 1);
}

TEST_F(NarzedziaTest, ZablokowanaWarstwaKonczyNarzedzie) {
  // With the active layer locked, PobierzPunkt fails on the click, the tool ends and the message
  // is shown.
  dok.dok.TWar[dok.dok.AktywnaWarstwa].Zablokowana = 1;
  auto s = StartTestowy(h);
  test::Klik(rys.get(), Qt::LeftButton, 100, 100);
  EXPECT_EQ(s->Krok, 0);
  EXPECT_EQ(h.AktywneNarzedzie, nzBrak);
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Warstwa zablokowana!")});
}

TEST_F(NarzedziaTest, ZmianaRozmiaruZachowujeRogISkaluje) {
  v.Skala = 100;
  v.PoczatekX = 1234;
  v.PoczatekY = -99;
  auto s = StartTestowy(h);
  test::Klik(rys.get(), Qt::LeftButton, 100, 100);
  // The width goes from 800 to 1000 pixels at the same height; the scale follows the width, 100 *
  // 800 / 1000 = 80, and the origin corner stays put.
  rys->resize(1000, 600);
  QApplication::processEvents();
  EXPECT_EQ(v.Skala, 80);
  EXPECT_EQ(v.PoczatekX, 1234);
  EXPECT_EQ(v.PoczatekY, -99);
  EXPECT_EQ(rys->Bitmapa().size(), QSize(1000, 600));
  EXPECT_EQ(h.AktywneNarzedzie, nzBrak);
  // Resizing cancels the tool through its cleanup hook.
  EXPECT_EQ(s->Sprzatania, 1);
  EXPECT_FALSE(static_cast<bool>(h.Sloty.Down));  // clicks do nothing until the idle pass
  // The idle pass puts the host's Down slot back.
  h.Bezczynnosc();
  EXPECT_TRUE(static_cast<bool>(h.Sloty.Down));
}

TEST_F(NarzedziaTest, WspolrzedneKursora) {
  QString tekst;
  QObject::connect(rys.get(), &TRys::ZmianaWspolrzednych, [&tekst](const QString& t) { tekst = t; });
  // Row 45 is world X (600 - 45) * 10000 = 5550000 and column 123 is Y 1230000; the text prints X
  // then Y, in units of 10000, with four decimals.
  test::Przesun(rys.get(), 123, 45);
  EXPECT_EQ(tekst, QStringLiteral("555.0000  123.0000"));
  // The sign survives a value below one unit: -5 prints as -0.0005.
  EXPECT_EQ(TNarzedzia::TekstPolozenia(-5, 123456789), QStringLiteral("-0.0005  12345.6789"));
  EXPECT_EQ(TNarzedzia::TekstPolozenia(-123450000, 0), QStringLiteral("-12345.0000  0.0000"));
}

TEST_F(NarzedziaTest, PunktWymuszonyZastepujeKlikniecie) {
  auto s = StartTestowy(h);
  // A forced point replaces the clicked position and is consumed by that click.
  h.PunktWymuszony.Jest = true;
  h.PunktWymuszony.X = 77;
  h.PunktWymuszony.Y = 88;
  test::Klik(rys.get(), Qt::LeftButton, 100, 100);
  EXPECT_EQ(s->X, 77);
  EXPECT_EQ(s->Y, 88);
  EXPECT_FALSE(h.PunktWymuszony.Jest);
}

}  // namespace
}  // namespace planora

namespace planora {
namespace {

TEST(KursorySnapa, KrzyzIKwadratWokolPunktuAktywnego) {
  struct Przypadek {
    int Id;
    bool Krzyz;
    int Bok;  // 0: no square
  };
  for (const Przypadek& p : {Przypadek{100, true, 0}, Przypadek{110, true, 13}, Przypadek{128, true, 31},
                             Przypadek{210, false, 13}, Przypadek{202, false, 5}}) {
    // Every cursor image is 32 by 32 with its hot spot at the centre pixel (15,15).
    const QImage img = ObrazKursora(p.Id);
    ASSERT_EQ(img.size(), QSize(32, 32));
    // A cross reaches the top of the centre column and the left of the centre row.
    EXPECT_EQ(img.pixelIndex(15, 0) == 1, p.Krzyz) << p.Id;
    EXPECT_EQ(img.pixelIndex(0, 15) == 1, p.Krzyz) << p.Id;
    if (p.Bok) {
      // A square of side Bok centred on pixel 15: for Bok 13, a = 9 and b = 21; for Bok 31, a = 0
      // and b = 30.
      const int a = 15 - (p.Bok - 1) / 2, b = a + p.Bok - 1;
      EXPECT_EQ(img.pixelIndex(a, a), 1) << p.Id;
      EXPECT_EQ(img.pixelIndex(b, b), 1) << p.Id;
      EXPECT_EQ(img.pixelIndex(a, 15), 1) << p.Id;
      EXPECT_EQ(img.pixelIndex(a + 1, a + 1), 0) << p.Id;  // an outline, not a filled square
    }
    EXPECT_EQ(KursorSnapa(p.Id).hotSpot(), QPoint(15, 15));
  }
}

}  // namespace
}  // namespace planora

// The window "Transformacja między układami": lists, messages, the correction
// group, and the run over the selection or the fence content on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/okno_transformacja.h"
#include "app/planora.h"
#include "app_wsparcie.h"
#include "edit/budowa.h"
#include "edit/modyfikacja.h"
#include "geodesy/konwersja.h"
#include "view/malarz.h"

namespace planora {
namespace {

using test::DokumentTestu;

// 2000 zone 6 (code 7, item 6) to zone 7 (code 8, item 7): different central meridians.
constexpr int kZ = 7, kNa = 8;
// World coordinates are in ten-thousandths of a metre: 57850000000 / 10000 gives the 5 785 000 m
// in the note, and Po divides by the same 10000 before converting.
constexpr WorldCoord kX0 = 57850000000, kY0 = 65300000000;  // 5 785 000 m, 6 530 000 m

// The defaulted equality compares X and Y exactly, so every position check below demands integer
// equality with Po's result, not nearness.
struct TXY {
  WorldCoord X, Y;
  friend bool operator==(const TXY&, const TXY&) = default;
};

// Po gives the expected place of one point: it turns the world coordinates into metres, converts
// them from code kZ to code kNa with correction model 2 (the window's default) and height 0, and
// turns R1 and R2 back with ZMetrow. When obrot is given, it also receives the conversion's
// rotation.
TXY Po(WorldCoord x, WorldCoord y, long double* obrot = nullptr) {
  const auto w = KonwertujUklad(kZ, kNa, 2, static_cast<long double>(x) / 10000, static_cast<long double>(y) / 10000, 0);
  EXPECT_TRUE(w);
  // On a failed conversion the failure is recorded and the input comes back unchanged, so the
  // comparisons that follow fail instead of reading an empty result.
  if (!w) return {x, y};
  if (obrot) *obrot = w->Obrot;
  return {ZMetrow(w->R1), ZMetrow(w->R2)};
}

// Follows the Nast links from the first vertex until null. A line with no vertices gives an empty
// vector.
std::vector<TXY> Wierzcholki(const TLinia* l) {
  std::vector<TXY> v;
  for (const TWierzcholek* w = l->Wierzcholki; w; w = w->Nast) v.push_back({w->X, w->Y});
  return v;
}

// Folds an angle into [0, 2π). fmod keeps the sign of its input, so a negative remainder gets one
// full turn added; for example -0.5 becomes about 5.783.
long double WZakresie(long double a) {
  const long double pelny = 2 * std::numbers::pi_v<long double>;
  a = std::fmod(a, pelny);
  return a < 0 ? a + pelny : a;
}

// Non-background pixels in a box of the view's bitmap.
int Zapalone(const QImage& obraz, QRect box) {
  // Pixels are compared without their alpha byte, so only a colour other than pure white counts.
  int n = 0;
  // Clipping to the image first keeps pixel() from reading outside the bitmap when a box runs past
  // the view's edge.
  box = box.intersected(obraz.rect());
  for (int r = box.top(); r <= box.bottom(); ++r)
    for (int c = box.left(); c <= box.right(); ++c)
      if ((obraz.pixel(c, r) & 0xFFFFFF) != 0xFFFFFF) ++n;
  return n;
}

// Collects the visible texts of labels, of every QAbstractButton (push, radio and check buttons
// alike) and of group box titles, so a caption is found whatever widget carries it.
QStringList Napisy(const QWidget* w) {
  QStringList n;
  for (const auto* l : w->findChildren<QLabel*>()) n << l->text();
  for (const auto* b : w->findChildren<QAbstractButton*>()) n << b->text();
  for (const auto* g : w->findChildren<QGroupBox*>()) n << g->title();
  return n;
}

// Each test gets a fresh document, a message collector and a 400×300 drawing with the window built
// on it. okno is declared after rys, so it is destroyed first and never outlives the drawing it
// was given.
class TransformacjaOkno : public ::testing::Test {
 protected:
  void SetUp() override {
    rys = test::NowyRys(400, 300);
    okno = std::make_unique<TFTransformacja>(rys.get());
  }
  // A list index is the system code minus one (index kZ - 1 gives code kZ). The source is set
  // before the target, and every change can trigger the same-system refusal, so the order matters.
  void Wybierz(int zrodlo, int cel) {
    okno->ZUkladu->setCurrentIndex(zrodlo);
    okno->NaUklad->setCurrentIndex(cel);
  }
  // Buttons are found by object name. The ASSERT leaves only this helper on a missing button, but
  // the failure is still recorded for the test.
  void Kliknij(const char* nazwa) {
    auto* b = okno->findChild<QPushButton*>(QLatin1String(nazwa));
    ASSERT_NE(b, nullptr) << nazwa;
    b->click();
  }

  DokumentTestu dok;
  TDokument& d = dok.dok;
  // Collects the text of each message the window shows, in order, in lista.
  test::Komunikaty komunikaty;
  std::unique_ptr<TRys> rys;
  std::unique_ptr<TFTransformacja> okno;
};

TEST_F(TransformacjaOkno, TextsListsAndEmptyChoice) {
  EXPECT_EQ(okno->windowTitle(), QStringLiteral("Transformacja między układami"));
  EXPECT_TRUE(okno->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(okno->isModal());
  for (const char* t : {"Transformacja z układu:", "Transformacja na układ:", "Opcje korekt układu 65",
                        "Bez korekt (matematyczna)", "Konforemna", "Ogólna (wielomianowa) - ZALECANA",
                        "Zawartość ogrodzenia", "Transformuj", "Anuluj"})
    EXPECT_TRUE(Napisy(okno.get()).contains(QString::fromUtf8(t))) << t;
  // Both lists hold the same 21 systems and start with no choice, showing the placeholder.
  for (QComboBox* c : {okno->ZUkladu, okno->NaUklad}) {
    ASSERT_EQ(c->count(), 21);
    EXPECT_EQ(c->currentIndex(), -1);
    EXPECT_EQ(c->placeholderText(), QStringLiteral("Wybierz układ"));
    EXPECT_EQ(c->itemText(0), QStringLiteral("1965 strefa 1"));
    EXPECT_EQ(c->itemText(5), QStringLiteral("2000 strefa 15 (5)"));
    EXPECT_EQ(c->itemText(8), QStringLiteral("2000 strefa 24 (8)"));
    EXPECT_EQ(c->itemText(9), QStringLiteral("1992"));
    EXPECT_EQ(c->itemText(20), QStringLiteral("GUGIK80"));
  }
  // Correction model 2 is preselected, and its button in the group has id 2.
  EXPECT_EQ(okno->Korekta(), 2);
  EXPECT_TRUE(okno->GrupaKorekt->button(2)->isChecked());

  // A line at the origin point checks that a refused run moves nothing.
  TLinia* l = test::Polilinia(d, 1, {{kX0, kY0}, {kX0 + 10000, kY0}});
  DodajDoZaznaczenia(d, l);
  Kliknij("Transformuj");  // both lists empty
  okno->ZUkladu->setCurrentIndex(kZ - 1);
  Kliknij("Transformuj");  // the target list empty
  // Each refused click adds one message, so two clicks give two identical entries.
  EXPECT_EQ(komunikaty.lista, QStringList(2, QStringLiteral("Wybierz układ!")));
  EXPECT_EQ(Wierzcholki(l).front(), (TXY{kX0, kY0}));

  // The window is shown first, so the check shows that Anuluj hides it.
  okno->show();
  Kliknij("Anuluj");
  EXPECT_FALSE(okno->isVisible());
}

TEST_F(TransformacjaOkno, SameSystemClearsTheListJustChanged) {
  // Source index 6 is code 7 and target index 2 is code 3.
  Wybierz(kZ - 1, 2);
  EXPECT_EQ(okno->KodZrodla(), kZ);
  EXPECT_EQ(okno->KodCelu(), 3);
  // Picking the source's system as the target clears the target list, not the source list, and
  // shows one message.
  okno->NaUklad->setCurrentIndex(kZ - 1);
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Niemożliwa transformacja między tymi samymi układami!")});
  EXPECT_EQ(okno->NaUklad->currentIndex(), -1);
  EXPECT_EQ(okno->ZUkladu->currentIndex(), kZ - 1);
  EXPECT_EQ(okno->KodCelu(), 3);  // a refused choice is not stored

  okno->NaUklad->setCurrentIndex(4);
  // This time the source list is the one just changed, so it is the one cleared.
  okno->ZUkladu->setCurrentIndex(4);
  EXPECT_EQ(komunikaty.lista.size(), 2);
  EXPECT_EQ(okno->ZUkladu->currentIndex(), -1);
  EXPECT_EQ(okno->NaUklad->currentIndex(), 4);
  EXPECT_EQ(okno->KodZrodla(), kZ);
  // The stored source code is still kZ, yet the empty list alone blocks the run.
  Kliknij("Transformuj");
  EXPECT_EQ(komunikaty.lista.back(), QStringLiteral("Wybierz układ!"));
}

// In the cases below the group is enabled exactly when either list holds a 1965 zone (indices 0 to
// 4); with no choice at all it starts disabled.
TEST_F(TransformacjaOkno, CorrectionGroupEnabledOnlyWithA1965Zone) {
  EXPECT_FALSE(okno->Korekty->isEnabled());
  struct Przypadek {
    int zrodlo, cel;
    bool wlaczona;
  } const przypadki[] = {
      {2, 6, true},    // "1965 strefa 3" -> "2000 strefa 18 (6)"
      {9, 18, false},  // "1992" -> "UTM poł. 21"
      {20, 0, true},   // "GUGIK80" -> "1965 strefa 1"
      {10, -1, false}, // a 1942 strip, no target
      {-1, 4, true},   // no source, "1965 strefa 5"
  };
  for (const auto& p : przypadki) {
    // Both lists are cleared before each case so that no choice left from the previous case can
    // trigger the same-system refusal or sway the group's state.
    okno->ZUkladu->setCurrentIndex(-1);
    okno->NaUklad->setCurrentIndex(-1);
    Wybierz(p.zrodlo, p.cel);
    EXPECT_EQ(okno->Korekty->isEnabled(), p.wlaczona) << p.zrodlo << " " << p.cel;
  }
  // The stored model stays as chosen while the group is disabled.
  Wybierz(2, 6);
  // Model 0 is chosen while the group is enabled; the next pair then disables the group without
  // resetting the model or showing a message.
  okno->GrupaKorekt->button(0)->click();
  Wybierz(9, 18);
  EXPECT_FALSE(okno->Korekty->isEnabled());
  EXPECT_EQ(okno->Korekta(), 0);
  EXPECT_TRUE(komunikaty.lista.isEmpty());
}

TEST_F(TransformacjaOkno, SelectionOfEveryKindIsConverted) {
  TLinia* lin = test::Polilinia(d, 1, {{kX0, kY0}, {kX0 + 100000, kY0 + 50000}}, reLinia);
  TLinia* pl = test::Polilinia(d, 1, {{kX0, kY0}, {kX0 + 1000000, kY0 + 20000}, {kX0 + 1500000, kY0 - 800000}});
  TLinia* wiel = test::Polilinia(d, 1, {{kX0, kY0}, {kX0 + 50000, kY0}, {kX0, kY0 + 50000}, {kX0, kY0}}, reWielokat);
  TLinia* pr = test::Polilinia(
      d, 1, {{kX0, kY0}, {kX0 + 30000, kY0}, {kX0 + 30000, kY0 + 40000}, {kX0, kY0 + 40000}, {kX0, kY0}}, reProstokat);
  TPunkt* p = test::Punkt(d, 1, kX0 + 5000, kY0 + 7000, "12");
  TTekst* t = test::Tekst(d, 1, kX0 + 50000, kY0 + 60000, 100000, 300000);
  t->Kat = 123;
  TOkrag* o = test::Okrag(d, 1, kX0 - 70000, kY0 + 30000, 25000);
  // A start angle of 6.27 rad lies just below 2π (about 6.283), so a positive rotation above about
  // 0.013 rad carries it past a full turn; the check folds the result with WZakresie.
  TLuk* l = test::Luk(d, 1, kX0 + 300000, kY0 + 300000, 50000, 6.27L, 1.0L);
  // The loose line belongs only to the symbol, not to the document's lists; its vertices are still
  // expected to be converted with the symbol.
  TLinia* dziecko = test::LiniaLuzem({{kX0 + 1000, kY0 + 1000}, {kX0 + 2000, kY0 + 3000}});
  TSymbol* s = test::Symbol(d, 1, {dziecko});
  s->X = kX0 + 1500;
  s->Y = kY0 + 2000;
  TLinia* poza = test::Polilinia(d, 1, {{kX0, kY0}, {kX0 + 1, kY0 + 1}});  // not selected
  for (TElement* e : std::initializer_list<TElement*>{lin, pl, wiel, pr, p, t, o, l, s}) DodajDoZaznaczenia(d, e);

  // Expected results are taken before the run, while the elements still hold their original
  // coordinates.
  std::vector<std::vector<TXY>> linie;
  for (TLinia* e : {lin, pl, wiel, pr, dziecko}) {
    std::vector<TXY> v;
    for (TXY w : Wierzcholki(e)) v.push_back(Po(w.X, w.Y));
    linie.push_back(v);
  }
  const TXY pPo = Po(p->X, p->Y), opisPo = Po(p->OpisX, p->OpisY), tPo = Po(t->X, t->Y), oPo = Po(o->X, o->Y),
            sPo = Po(s->X, s->Y);
  long double obrot = 0;
  const TXY lPo = Po(l->X, l->Y, &obrot);
  // A rotation this large makes the arc-angle checks fail if the angles were left unrotated.
  ASSERT_GT(std::fabs(obrot), 1e-4L);
  const long double kp = l->KatPoczatkowy, kk = l->KatKoncowy;
  const auto wielkosc = p->Wielkosc, wysokosc = p->OpisWysokosc;

  // Indices kZ - 1 and kNa - 1 select codes 7 and 8, the pair Po uses.
  Wybierz(kZ - 1, kNa - 1);
  Kliknij("Transformuj");
  EXPECT_TRUE(komunikaty.lista.isEmpty()) << komunikaty.lista.join(QLatin1Char('|')).toStdString();

  std::size_t i = 0;
  for (TLinia* e : {lin, pl, wiel, pr, dziecko}) EXPECT_EQ(Wierzcholki(e), linie[i++]) << e->Typ;
  // pl's extent is recomputed from its converted vertices, not carried over.
  EXPECT_EQ(pl->XMax, std::max({linie[1][0].X, linie[1][1].X, linie[1][2].X}));  // the extent follows
  EXPECT_EQ((TXY{p->X, p->Y}), pPo);
  EXPECT_EQ((TXY{p->OpisX, p->OpisY}), opisPo);
  EXPECT_EQ(p->Wielkosc, wielkosc);
  EXPECT_EQ(p->OpisWysokosc, wysokosc);
  EXPECT_EQ((TXY{t->X, t->Y}), tPo);
  // A text keeps its angle even though an arc's angles turn with the rotation; a point keeps its
  // size and label height, and a circle keeps its radius.
  EXPECT_EQ(t->Kat, 123);
  EXPECT_EQ((TXY{o->X, o->Y}), oPo);
  EXPECT_EQ(o->R, 25000);
  EXPECT_EQ((TXY{l->X, l->Y}), lPo);
  EXPECT_NEAR(static_cast<double>(l->KatPoczatkowy), static_cast<double>(WZakresie(kp + obrot)), 1e-12);
  EXPECT_NEAR(static_cast<double>(l->KatKoncowy), static_cast<double>(WZakresie(kk + obrot)), 1e-12);
  EXPECT_EQ((TXY{s->X, s->Y}), sPo);
  EXPECT_EQ(Wierzcholki(poza), (std::vector<TXY>{{kX0, kY0}, {kX0 + 1, kY0 + 1}}));
  EXPECT_TRUE(d.Zmieniony);
}

// The position that stands for an element: first vertex, point, anchor, centre, insertion point.
TXY Polozenie(const TElement* e) {
  switch (e->Typ) {
    case rePunkt: return {static_cast<const TPunkt*>(e)->X, static_cast<const TPunkt*>(e)->Y};
    case reTekst: return {static_cast<const TTekst*>(e)->X, static_cast<const TTekst*>(e)->Y};
    case reOkrag: return {static_cast<const TOkrag*>(e)->X, static_cast<const TOkrag*>(e)->Y};
    case reLuk: return {static_cast<const TLuk*>(e)->X, static_cast<const TLuk*>(e)->Y};
    case reSymbol: return {static_cast<const TSymbol*>(e)->X, static_cast<const TSymbol*>(e)->Y};
    default: return Wierzcholki(static_cast<const TLinia*>(e)).front();
  }
}

TEST_F(TransformacjaOkno, FenceContentOfEveryKindInsteadOfTheSelection) {
  // A 100 m fence; one element of each kind well inside it.
  const WorldCoord x = kX0 + 100000, y = kY0 + 100000;
  TSymbol* s = test::Symbol(d, 1, {test::LiniaLuzem({{x + 1000, y + 1000}, {x + 2000, y + 3000}})});
  s->X = x + 1500;
  s->Y = y + 2000;
  const std::vector<TElement*> wewnatrz = {
      test::Polilinia(d, 1, {{x, y}, {x + 20000, y + 20000}}, reLinia),
      test::Polilinia(d, 1, {{x + 1000, y}, {x + 20000, y + 5000}, {x + 30000, y + 9000}}),
      test::Polilinia(d, 1, {{x + 2000, y}, {x + 9000, y}, {x + 2000, y + 9000}, {x + 2000, y}}, reWielokat),
      test::Polilinia(d, 1, {{x + 3000, y}, {x + 9000, y}, {x + 9000, y + 9000}, {x + 3000, y + 9000}, {x + 3000, y}},
                      reProstokat),
      test::Punkt(d, 1, x + 50000, y + 50000, "7"),
      test::Tekst(d, 1, x + 60000, y + 10000, 10000, 30000),
      test::Okrag(d, 1, x + 40000, y + 60000, 5000),
      test::Luk(d, 1, x + 20000, y + 70000, 5000, 1.0L, 2.0L),
      s,
  };
  // This line starts 500 m from the fence corner, outside the fence.
  TLinia* zewnatrz = test::Polilinia(d, 1, {{kX0 + 5000000, kY0}, {kX0 + 6000000, kY0}});
  DodajDoZaznaczenia(d, zewnatrz);  // selected, but the fence content is taken
  UstawOgrodzenieProst(d, kX0, kY0, kX0 + 1000000, kY0 + 1000000);
  // The fence outline is recorded to show that the run does not convert the fence itself.
  const std::vector<TXY> ogrodzenie = Wierzcholki(d.Ogrodzenie);
  std::vector<TXY> oczekiwane;
  for (const TElement* e : wewnatrz) oczekiwane.push_back(Po(Polozenie(e).X, Polozenie(e).Y));
  const TXY dziecko = Po(x + 1000, y + 1000);

  // With the fence box checked, the run takes the fence content and ignores the selection.
  okno->ZawartoscOgrodzenia->setChecked(true);
  Wybierz(kZ - 1, kNa - 1);
  Kliknij("Transformuj");
  for (std::size_t i = 0; i < wewnatrz.size(); ++i) EXPECT_EQ(Polozenie(wewnatrz[i]), oczekiwane[i]) << wewnatrz[i]->Typ;
  EXPECT_EQ(Polozenie(s->Elementy), dziecko);
  EXPECT_EQ(Wierzcholki(zewnatrz).front(), (TXY{kX0 + 5000000, kY0}));
  EXPECT_EQ(Wierzcholki(d.Ogrodzenie), ogrodzenie);  // the fence itself stays

  // Without a fence the box takes nothing (the selection is not used either).
  UsunOgrodzenie(d);
  Kliknij("Transformuj");
  EXPECT_EQ(Wierzcholki(zewnatrz).front(), (TXY{kX0 + 5000000, kY0}));
  EXPECT_TRUE(komunikaty.lista.isEmpty());
}

TEST_F(TransformacjaOkno, ErasesAndRedrawsEachElementWithoutARepaint) {
  // 4 km per pixel: the old and the new place of a 200 km line both lie in the view.
  TWidok& w = rys->Widok();
  // 40000000 units per pixel is 4 km per pixel, so the 200 km by 200 km line spans about 50 pixels
  // each way. The view starts 500 km before kX0 and 100 km before kY0.
  w.Skala = 40000000;
  w.PoczatekX = kX0 - 5000000000;
  w.PoczatekY = kY0 - 1000000000;
  TLinia* l = test::Polilinia(d, 1, {{kX0, kY0}, {kX0 + 2000000000, kY0 + 2000000000}});
  // The 40 km radius is 10 pixels. The circle lies about 325 pixels across, far from both places
  // of the line, so any change to its pixels would come from a repaint.
  TOkrag* tlo = test::Okrag(d, 1, kX0 - 4000000000, kY0 + 12000000000, 400000000);  // not selected, no overlap
  DodajDoZaznaczenia(d, l);
  rys->Przerysuj();
  const TXY a = Po(kX0, kY0), b = Po(kX0 + 2000000000, kY0 + 2000000000);
  // Y maps to columns and X to rows, with the larger X on the upper row, so the box takes the
  // maximum X for its top edge.
  auto box = [&w](TXY p, TXY q) {
    return QRect(QPoint(w.NaKolumne(std::min(p.Y, q.Y)), w.NaWiersz(std::max(p.X, q.X))),
                 QPoint(w.NaKolumne(std::max(p.Y, q.Y)), w.NaWiersz(std::min(p.X, q.X))));
  };
  const QRect stary = box({kX0, kY0}, {kX0 + 2000000000, kY0 + 2000000000});
  const QRect nowy = box(a, b);
  // The old and new boxes are kept apart by a 2-pixel margin, so erasing one cannot be mistaken
  // for drawing the other.
  ASSERT_FALSE(stary.intersects(nowy.adjusted(-2, -2, 2, 2)));
  // The box around the circle reaches one pixel past its edge: 4 + 2·R/Skala = 4 + 20 = 24 pixels
  // each way.
  const QRect okrag(w.NaKolumne(tlo->Y - tlo->R) - 1, w.NaWiersz(tlo->X + tlo->R) - 1, 4 + 2 * tlo->R / w.Skala,
                    4 + 2 * tlo->R / w.Skala);
  const int okragPrzed = Zapalone(rys->Bitmapa(), okrag);
  ASSERT_GT(Zapalone(rys->Bitmapa(), stary), 30);
  ASSERT_EQ(Zapalone(rys->Bitmapa(), nowy), 0);
  ASSERT_GT(okragPrzed, 0);

  // Painting the whole map again would be seen here: the painters' hook is not called by the run.
  int przerysowania = 0;
  // The hook counts calls made while painting rasters, which a full repaint would make.
  HakiMalarza().Rastry = [&przerysowania](TMalarz&) { ++przerysowania; };
  Wybierz(kZ - 1, kNa - 1);
  Kliknij("Transformuj");
  // The hook is cleared before any check so that a failing expectation cannot leave it set for
  // later tests.
  HakiMalarza().Rastry = nullptr;
  EXPECT_EQ(przerysowania, 0);
  EXPECT_EQ(Zapalone(rys->Bitmapa(), stary), 0);
  EXPECT_GT(Zapalone(rys->Bitmapa(), nowy), 30);
  // The unselected circle keeps exactly its former pixel count.
  EXPECT_EQ(Zapalone(rys->Bitmapa(), okrag), okragPrzed);
}

TEST_F(TransformacjaOkno, System42_83IsRefusedAndNothingChanges) {
  TLinia* l = test::Polilinia(d, 1, {{kX0, kY0}, {kX0 + 100000, kY0 + 100000}});
  TLuk* luk = test::Luk(d, 1, kX0, kY0, 50000, 1.0L, 2.0L);
  DodajDoZaznaczenia(d, l);
  DodajDoZaznaczenia(d, luk);
  UstawOgrodzenieProst(d, kX0 - 100000, kY0 - 100000, kX0 + 200000, kY0 + 200000);
  // At 1000 units per pixel the view shows 0.1 m per pixel, starting 10 m before the line.
  rys->Widok().Skala = 1000;
  rys->Widok().PoczatekX = kX0 - 100000;
  rys->Widok().PoczatekY = kY0 - 100000;
  rys->Przerysuj();
  // The copy keeps the picture before the runs; a refused run must leave the bitmap identical to
  // it.
  const QImage przed = rys->Bitmapa().copy();
  // Code 22 is tried once as the source and once as the target, with the fence flag varied as
  // well.
  for (const auto& [z, na, ogrodzenie] : {std::tuple{22, 7, false}, std::tuple{7, 22, true}}) {
    komunikaty.lista.clear();
    // Zmieniony is reset before each call so that the check reflects only that call.
    d.Zmieniony = false;
    // Wykonaj takes system codes, not list indices, followed by the correction model and the fence
    // flag. It returns false on refusal.
    EXPECT_FALSE(okno->Wykonaj(z, na, 2, ogrodzenie));
    EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Układ 42_83 nie jest obsługiwany.")});
    EXPECT_EQ(Wierzcholki(l), (std::vector<TXY>{{kX0, kY0}, {kX0 + 100000, kY0 + 100000}}));
    EXPECT_EQ((TXY{luk->X, luk->Y}), (TXY{kX0, kY0}));
    EXPECT_EQ(luk->KatPoczatkowy, 1.0L);
    EXPECT_FALSE(d.Zmieniony);
    EXPECT_EQ(rys->Bitmapa(), przed);
  }
}

TEST_F(TransformacjaOkno, MainWindowCommandShowsTheOneWindow) {
  TFPlanora o;
  o.show();
  QApplication::processEvents();
  // The command is looked up by its action name.
  QAction* a = o.Akcja(QStringLiteral("NarzTransf"));
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->isEnabled());
  a->trigger();
  // Instancja returns the window the command opened; a second trigger must reuse it rather than
  // build a new one.
  TFTransformacja* t = TFTransformacja::Instancja();
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->isVisible());
  t->ZUkladu->setCurrentIndex(3);
  t->hide();
  a->trigger();
  EXPECT_EQ(TFTransformacja::Instancja(), t);
  EXPECT_EQ(t->ZUkladu->currentIndex(), 3);  // choices kept while the program runs
}

}  // namespace
}  // namespace planora

/*
 * Tests for grid rounding, snapping through Przyciagnij and SzukajPunktuKluczowego (with the tones
 * caught by TNagrywanieTonow), the metre-rounded window test, hit-testing with ZnajdzElement
 * across element kinds, and the choice of snap cursor. Coordinates are integers at 10000 units per
 * metre, with X to the north and Y to the east. ZnajdzElement takes the tolerance, then Y, then X,
 * and it marks the element it finds as selected.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <random>

#include "budowa.h"
#include "edit/dzwiek.h"
#include "edit/trafienie.h"

namespace planora {
namespace {

using test::Luk;
using test::Okrag;
using test::Polilinia;
using test::Punkt;
using test::Tekst;

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr TUstawieniaSnapa kUniwersalny{false, true};
constexpr TUstawieniaSnapa kJednoznaczny{true, true};

// On a 10 m grid (100000 units), exact halves go to the even multiple: 12.5 m gives 12 m, 13.5 m
// gives 14 m, 0.5 m gives 0, and 1.5 m gives 2 m, with negative values treated the same way.
TEST(Siatka, ZaokraglaniePolowekDoParzystych) {
  TOpcje o;  // grid 10 m, "Do siatki" on
  struct {
    WorldCoord wej, wyj;
  } przypadki[] = {{1234560, 1200000}, {1250000, 1200000}, {1350000, 1400000}, {-1250000, -1200000},
                   {-1350000, -1400000}, {50000, 0},        {150000, 200000},   {0, 0}};
  for (const auto& p : przypadki) {
    WorldCoord x = p.wej, y = p.wej;
    ZaokraglijDoSiatki(o, x, y);
    EXPECT_EQ(x, p.wyj) << p.wej;
    EXPECT_EQ(y, p.wyj) << p.wej;
  }
}

TEST(Siatka, KrokiPrzyciaganiaIKrokiNiedodatnie) {
  TOpcje o;
  o.PrzyciaganieDoSiatki = 0;
  // With PrzyciaganieDoSiatki off, the PrzyciaganieDX/DY steps apply: 44000 on a 30000 step gives
  // 30000. A zero or negative step leaves that axis alone.
  o.PrzyciaganieDX = 30000;
  o.PrzyciaganieDY = 0;
  WorldCoord x = 44000, y = 44444;
  ZaokraglijDoSiatki(o, x, y);
  EXPECT_EQ(x, 30000);
  EXPECT_EQ(y, 44444);  // zero step: unchanged
  o.PrzyciaganieDoSiatki = 1;
  o.SiatkaDX = -10000;
  o.SiatkaDY = 0;
  ZaokraglijDoSiatki(o, x, y);
  EXPECT_EQ(x, 30000);
  EXPECT_EQ(y, 44444);
}

TEST(Przyciaganie, PunktWymuszonyBezTonuISiatki) {
  TDokument d;
  d.Opcje.Przyciaganie = 1;
  Punkt(d, 1, 0, 0);
  TNagrywanieTonow tony;
  TPunktWymuszony w{true, 12345, 67891};
  WorldCoord x = 1, y = 1;
  // The forced point wins. It is used up (Jest becomes false), no grid rounding follows, and no
  // tone plays.
  EXPECT_TRUE(Przyciagnij(d, kJednoznaczny, &w, x, y, 100));
  EXPECT_EQ(x, 12345);
  EXPECT_EQ(y, 67891);
  EXPECT_FALSE(w.Jest);
  EXPECT_TRUE(tony.Tony.empty());
}

TEST(Przyciaganie, BezSnapaTylkoSiatka) {
  TDokument d;
  Punkt(d, 1, 1000, 1000);
  TNagrywanieTonow tony;
  WorldCoord x = 123456, y = 5;
  // With snapping to elements off, only grid rounding may apply. While Opcje.Przyciaganie is 0,
  // the point stays as it was.
  EXPECT_TRUE(Przyciagnij(d, {true, false}, nullptr, x, y, 100000));
  EXPECT_EQ(x, 123456);  // grid snapping off
  d.Opcje.Przyciaganie = 1;
  EXPECT_TRUE(Przyciagnij(d, {true, false}, nullptr, x, y, 100000));
  EXPECT_EQ(x, 100000);
  EXPECT_EQ(y, 0);
  EXPECT_TRUE(tony.Tony.empty());
}

TEST(Przyciaganie, RownoOdlegleWygrywaWczesniejszy) {
  TDokument d;
  Punkt(d, 1, 1000, 0);
  Punkt(d, 1, -1000, 0);
  Polilinia(d, 1, {{0, 1000}, {50000, 50000}});  // vertex at the same distance
  TNagrywanieTonow tony;
  WorldCoord x = 0, y = 0;
  // Both points and the polyline vertex lie 1000 from the click. The point created first wins, and
  // one TonZnaleziono tone plays.
  EXPECT_TRUE(Przyciagnij(d, kUniwersalny, nullptr, x, y, 5000));
  EXPECT_EQ(x, 1000);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(tony.Tony, std::vector<TTon>{TonZnaleziono});
}

TEST(Przyciaganie, KolejnoscKategoriiPrzyRownejOdleglosci) {
  TDokument d;
  Okrag(d, 1, 0, 1000, 500);                              // centre
  Tekst(d, 1, 1000, 0, 10000, 10000);                     // anchor
  Polilinia(d, 1, {{-1000, 0}, {-90000, 0}});             // vertex
  WorldCoord kx, ky;
  // At equal distance the categories are tried in order: survey points, vertices, text anchors,
  // circle centres.
  ASSERT_TRUE(SzukajPunktuKluczowego(d, 0, 0, 5000, kx, ky));
  EXPECT_EQ(kx, -1000);  // vertices before text anchors before circle centres
  Punkt(d, 1, 0, -1000);
  ASSERT_TRUE(SzukajPunktuKluczowego(d, 0, 0, 5000, kx, ky));
  EXPECT_EQ(ky, -1000);  // survey points first
  // A strictly nearer later candidate replaces.
  Okrag(d, 1, 0, 999, 10);
  ASSERT_TRUE(SzukajPunktuKluczowego(d, 0, 0, 5000, kx, ky));
  EXPECT_EQ(ky, 999);
}

TEST(Przyciaganie, BrzegOknaWarstwyIOdmowa) {
  TDokument d;
  Punkt(d, 1, 5000, 5000);  // corner of the window at t = 5000
  WorldCoord kx, ky;
  // The search window is a square that includes its edges. A corner at (5000, 5000) counts at t
  // 5000 but not at 4999.
  EXPECT_TRUE(SzukajPunktuKluczowego(d, 0, 0, 5000, kx, ky));
  EXPECT_FALSE(SzukajPunktuKluczowego(d, 0, 0, 4999, kx, ky));

  TDokument e;
  Polilinia(e, 2, {{100, 100}, {90000, 90000}});
  e.TWar[2].Zablokowana = 1;
  // A locked layer still offers snap points; a hidden layer does not.
  EXPECT_TRUE(SzukajPunktuKluczowego(e, 0, 0, 500, kx, ky));
  e.TWar[2].Widoczna = 0;
  EXPECT_FALSE(SzukajPunktuKluczowego(e, 0, 0, 500, kx, ky));

  TNagrywanieTonow tony;
  WorldCoord x = 10, y = 20;
  // With nothing found, the kJednoznaczny settings return false. The kUniwersalny settings fall
  // back to grid rounding, here (10, 20) to 0, and play TonOdmowa.
  EXPECT_FALSE(Przyciagnij(e, kJednoznaczny, nullptr, x, y, 500));
  e.Opcje.Przyciaganie = 1;
  EXPECT_TRUE(Przyciagnij(e, kUniwersalny, nullptr, x, y, 500));
  EXPECT_EQ(x, 0);  // nothing found: grid rounding
  EXPECT_EQ(tony.Tony, std::vector<TTon>{TonOdmowa});
}

TEST(Przyciaganie, TestMetrowyRownowaznyZaokraglaniu) {
  std::mt19937_64 los(7);
  std::uniform_int_distribution<WorldCoord> r(-300000, 300000);
  // The window must agree with rounding every coordinate to whole metres and comparing
  // inclusively, over 20000 random boxes and queries.
  auto m = [](WorldCoord v) { return Zaokraglij(static_cast<long double>(v) / 10000); };
  for (int i = 0; i < 20000; ++i) {
    const WorldCoord qx = r(los), qy = r(los), t = r(los) & 0x7FFF;
    const TOknoMetrowe okno(qx - t, qy - t, qx + t, qy + t);
    TTekst e;
    e.XMin = r(los);
    e.XMax = e.XMin + (r(los) & 0xFFFF);
    e.YMin = r(los);
    e.YMax = e.YMin + (r(los) & 0xFFFF);
    const bool oczekiwane = m(e.XMin) <= m(qx + t) && m(e.XMax) >= m(qx - t) && m(e.YMin) <= m(qy + t) &&
                            m(e.YMax) >= m(qy - t);
    ASSERT_EQ(okno.Przecina(&e), oczekiwane);
  }
}

TEST(Trafienie, KrotkiOdcinekWewnatrzKwadratuNieJestTrafiony) {
  TDokument d;
  Polilinia(d, 1, {{-100, -100}, {100, 100}});
  // A segment lying wholly inside the 5000 tolerance square around the click is not hit. The
  // longer polyline is hit and becomes selected.
  EXPECT_EQ(ZnajdzElement(d, 5000, 0, 0), nullptr);
  TLinia* dluga = Polilinia(d, 1, {{-100, -100}, {100, 100}, {90000, 100}});
  EXPECT_EQ(ZnajdzElement(d, 5000, 0, 0), dluga);
  EXPECT_EQ(dluga->Zaznaczony, 1);
}

TEST(Trafienie, NajnowszyPierwszyIKategoriePoKolei) {
  TDokument d;
  TLinia* a = Polilinia(d, 1, {{0, -50000}, {0, 50000}});
  TLinia* b = Polilinia(d, 1, {{-50000, 0}, {50000, 0}});
  // Both lines pass through the click, and the newer b is found first.
  EXPECT_EQ(ZnajdzElement(d, 5000, 0, 0), b);
  d.TWar[1].Zablokowana = 1;
  EXPECT_EQ(ZnajdzElement(d, 5000, 0, 0), nullptr);
  d.TWar[1].Zablokowana = 0;
  TPunkt* p = Punkt(d, 2, 0, 3000, "7", 2000);  // ring through the click? d = 3000, r = 2000: |d-r| < t
  // The point's ring of radius 2000 lies 3000 from the click, so |3000 - 2000| = 1000 is below t
  // 5000. Points are tried before lines.
  EXPECT_EQ(ZnajdzElement(d, 5000, 0, 0), p);
  d.TWar[2].Widoczna = 0;
  EXPECT_EQ(ZnajdzElement(d, 5000, 0, 0), b);
  (void)a;
}

TEST(Trafienie, OpisPunktuDalekoOdZnaku) {
  TDokument d;
  TPunkt* p = Punkt(d, 1, 0, 0, "12345", 2000);  // label box X 2000..12000, Y 2000..32000
  // The label box spans X 2000..12000 and Y 2000..32000, and the click is tested strictly inside
  // it.
  EXPECT_EQ(ZnajdzElement(d, 500, 30000, 5000), p);
  EXPECT_EQ(ZnajdzElement(d, 500, 32000, 5000), nullptr);  // on the edge: not strictly inside
  d.Opcje.SkalaPunktow = 50;                                // the box shrinks from its lower corner
  // At SkalaPunktow 50 the Y side halves to 2000..17000, so Y 30000 misses and Y 16000 hits.
  EXPECT_EQ(ZnajdzElement(d, 500, 30000, 5000), nullptr);
  EXPECT_EQ(ZnajdzElement(d, 500, 16000, 5000), p);
}

TEST(Trafienie, PunktyNajmniejszyWynikRemisNajnowszy) {
  TDokument d;
  TPunkt* a = Punkt(d, 1, 0, 2000, "a", 2000);  // d = 2000, score 0
  TPunkt* b = Punkt(d, 1, 0, -2000, "b", 2000);
  Punkt(d, 1, 0, 2500, "c", 2000);  // score 500
  // The score is |d - r|: a and b score 0 and c scores 500. Among the tied a and b, the newer b is
  // met first and kept.
  EXPECT_EQ(ZnajdzElement(d, 1000, 0, 0), b);  // tie of a and b: the newest met first stays
  (void)a;
}

TEST(Trafienie, OkragZablokowanyNieLukTak) {
  TDokument d;
  TOkrag* o = Okrag(d, 1, 0, 0, 10000);
  // At 10400 the score |10000 - 10400| = 400 is below 500. At 10500 the score equals 500 and
  // misses.
  EXPECT_EQ(ZnajdzElement(d, 500, 10400, 0), o);
  EXPECT_EQ(ZnajdzElement(d, 500, 10500, 0), nullptr);  // t > |R - d| is strict
  d.TWar[1].Zablokowana = 1;
  EXPECT_EQ(ZnajdzElement(d, 500, 10400, 0), nullptr);
  TLuk* l = Luk(d, 1, 0, 0, 10000, kPi / 2, 0);  // azimuths 0..pi/2
  // An arc accepts a score equal to the tolerance and may sit on a locked layer. Y -10000 is due
  // west, outside azimuths 0..pi/2.
  EXPECT_EQ(ZnajdzElement(d, 500, 10500, 0), l);  // inclusive, locked layer allowed
  EXPECT_EQ(ZnajdzElement(d, 500, -10000, 0), nullptr);
}

TEST(Trafienie, LukPrzezPolnocTylkoNaRysowanejCzesci) {
  TDokument d;
  // End 3pi/2 (west) greater than start pi/2 (east): covers west through north to east.
  TLuk* l = Luk(d, 1, 0, 0, 10000, kPi / 2, 3 * kPi / 2);
  EXPECT_EQ(ZnajdzElement(d, 300, 0, 10000), l);     // north
  EXPECT_EQ(ZnajdzElement(d, 300, 10000, 0), l);     // east
  EXPECT_EQ(ZnajdzElement(d, 300, 0, -10000), nullptr);  // south: not drawn
}

TEST(Trafienie, SymbolITekst) {
  TDokument d;
  TSymbol* s = test::Symbol(d, 1, {test::LiniaLuzem({{-50000, 1000}, {50000, 1000}})});
  // The symbol is hit through its child line, which passes 1000 from the click, within t 2000.
  EXPECT_EQ(ZnajdzElement(d, 2000, 0, 0), s);
  TTekst* t = Tekst(d, 1, 100000, 100000, 10000, 30000);
  EXPECT_EQ(ZnajdzElement(d, 100, 100001, 100001), t);
  EXPECT_EQ(ZnajdzElement(d, 100, 100000, 100001), nullptr);  // on the edge
}

TEST(Kursor, WyborKursoraSnapa) {
  // With the first argument true, the result is -1 for these settings. At value 5, the three
  // settings give 100, 110 and 210, while values 15 and 0 give 0.
  EXPECT_EQ(KursorSnapa(true, kUniwersalny, 5), -1);
  EXPECT_EQ(KursorSnapa(false, {false, false}, 5), 100);
  EXPECT_EQ(KursorSnapa(false, kUniwersalny, 5), 110);
  EXPECT_EQ(KursorSnapa(false, kJednoznaczny, 5), 210);
  EXPECT_EQ(KursorSnapa(false, kUniwersalny, 15), 0);
  EXPECT_EQ(KursorSnapa(false, kUniwersalny, 0), 0);
}

}  // namespace
}  // namespace planora

// Section dump: the elements of the sheet grid of a rectangle, their
// attributes, the cases that create nothing, and the guards of huge dumps.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "geodesy/godla.h"
#include "geodesy/zrzut_sekcji.h"
#include "model/cp1250.h"
#include "model/wejwyj.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

struct TOdcinek {
  WorldCoord x1, y1, x2, y2;
  bool operator==(const TOdcinek&) const = default;
};

std::vector<TOdcinek> Odcinki(const TDokument& d) {
  std::vector<TOdcinek> w;
  for (const TElement* e = d.Linie.Pierwszy; e; e = e->Nast) {
    const auto* l = static_cast<const TLinia*>(e);
    w.push_back({l->Wierzcholki->X, l->Wierzcholki->Y, l->OstatniWierzcholek->X, l->OstatniWierzcholek->Y});
  }
  return w;
}

bool Tak(std::uint64_t) { return true; }

class ZrzutSekcji : public ::testing::Test {
 protected:
  void SetUp() override {
    d.Opcje.Uklad = 1;
    d.Opcje.SkalaSekcji = 500;
    d.Opcje.KolorSekcji = 0x123456;
    d.AktywnaWarstwa = 2;
  }
  TDokument d;
  test::Komunikaty komunikaty;
};

TEST_F(ZrzutSekcji, ExampleAt500CountedElementByElement) {
  // X 100 m .. 400 m, Y 100 m .. 900 m: Xs = 250 m, Ys = 400 m, nX = 0, nY = 1.
  ASSERT_TRUE(ZrzucSekcje(d, {}, 4000000, 9000000, 1000000, 1000000, Tak));  // corners in any order
  const std::vector<TOdcinek> o = Odcinki(d);
  const std::vector<TOdcinek> sekcje = {
      // Lines along Y (constant X), one sheet long: k = 0, 1 and m = 0, 1.
      {2500000, 4000000, 2500000, 8000000},
      {2500000, 8000000, 2500000, 12000000},
      {5000000, 4000000, 5000000, 8000000},
      {5000000, 8000000, 5000000, 12000000},
      // Lines along X: k = 0 and m = 0, 1, 2.
      {2500000, 4000000, 5000000, 4000000},
      {2500000, 8000000, 5000000, 8000000},
      {2500000, 12000000, 5000000, 12000000},
  };
  ASSERT_EQ(o.size(), 7u + 2u * 6u * 17u);
  EXPECT_EQ(std::vector<TOdcinek>(o.begin(), o.begin() + 7), sekcje);
  // Crosses every 50 m from the first sheet corner, arms of 1 cm at 1:500 (5 m).
  EXPECT_EQ(o[7], (TOdcinek{2500000, 3950000, 2500000, 4050000}));
  EXPECT_EQ(o[8], (TOdcinek{2450000, 4000000, 2550000, 4000000}));
  EXPECT_EQ(o[o.size() - 2], (TOdcinek{5000000, 11950000, 5000000, 12050000}));
  EXPECT_EQ(o.back(), (TOdcinek{4950000, 12000000, 5050000, 12000000}));
  for (const TElement* e = d.Linie.Pierwszy; e; e = e->Nast) {
    const auto* l = static_cast<const TLinia*>(e);
    EXPECT_EQ(l->Typ, reLinia);
    EXPECT_EQ(l->Warstwa, 2);
    EXPECT_EQ(l->Kolor, 0x123456u);
    EXPECT_EQ(l->TypLinii, 1);
    EXPECT_EQ(l->Grubosc, 1);
    EXPECT_EQ(l->Zrodlo, 0u);
  }
  // Emblems of 1 x 2 sheets, 2 m inside their north-west corners.
  ASSERT_EQ(d.Teksty.Liczba, 2u);
  const auto* t = static_cast<const TTekst*>(d.Teksty.Pierwszy);
  for (WorldCoord y : {4020000, 8020000}) {
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->X, 4980000);
    EXPECT_EQ(t->Y, y);
    EXPECT_EQ(Z1250(t->Tekst), WyznaczGodlo(1, 500, 498.0L, y / 10000.0L));
    EXPECT_EQ(t->Justowanie, 7);
    EXPECT_EQ(t->Czcionka, "Courier New");
    EXPECT_EQ(t->Kat, 0);
    EXPECT_EQ(t->Wysokosc, 250000);  // proportional: a tenth of the sheet height
    EXPECT_EQ(t->Szerokosc, SzerokoscTekstu(t->Tekst, t->Czcionka, t->Wysokosc));
    EXPECT_EQ(t->Warstwa, 2);
    EXPECT_EQ(t->Kolor, 0x123456u);
    EXPECT_EQ(t->XMax, t->X);  // top-left
    t = static_cast<const TTekst*>(t->Nast);
  }
  EXPECT_EQ(LiczbaElementowZrzutu(d, {}, 1000000, 1000000, 4000000, 9000000), d.Linie.Liczba + d.Teksty.Liczba);
  EXPECT_TRUE(komunikaty.lista.isEmpty());
}

TEST_F(ZrzutSekcji, OptionsChooseWhatIsMade) {
  struct TPrzypadek {
    TOpcjeZrzutu z;
    int skala;
    WorldCoord x2, y2;  // from (0, 0)
    std::size_t linie, teksty;
  };
  const TPrzypadek przypadki[] = {
      {{true, false, false}, 500, 2500000, 4000000, 4, 0},
      {{false, true, false}, 500, 2500000, 4000000, 2 * 6 * 9, 0},
      {{false, false, true}, 500, 2500000, 4000000, 0, 1},
      // From 1:25000 on no crosses: with only "Krzyże" nothing is made, yet the dump succeeds.
      {{false, true, false}, 25000, 400000000, 900000000, 0, 0},
      {{true, true, true}, 25000, 400000000, 900000000, 5 * 5 + 4 * 6, 4 * 5},
  };
  for (const TPrzypadek& p : przypadki) {
    TDokument dd;
    dd.Opcje.Uklad = 1;
    dd.Opcje.SkalaSekcji = p.skala;
    EXPECT_TRUE(ZrzucSekcje(dd, p.z, 0, 0, p.x2, p.y2, Tak)) << p.skala;
    EXPECT_EQ(dd.Linie.Liczba, p.linie) << p.skala;
    EXPECT_EQ(dd.Teksty.Liczba, p.teksty) << p.skala;
    EXPECT_EQ(LiczbaElementowZrzutu(dd, p.z, 0, 0, p.x2, p.y2), p.linie + p.teksty);
  }
  d.Opcje.GodloProporcjonalne = 0;
  d.Opcje.WysokoscGodla = 33333;
  ASSERT_TRUE(ZrzucSekcje(d, {false, false, true}, 1000000, 1000000, 4000000, 9000000, Tak));
  EXPECT_EQ(static_cast<const TTekst*>(d.Teksty.Pierwszy)->Wysokosc, 33333);
}

TEST_F(ZrzutSekcji, NothingIsMadeForSmallRectanglesOtherSystemsOrALockedLayer) {
  EXPECT_FALSE(ZrzucSekcje(d, {}, 1000000, 1000000, 1010000, 9000000, Tak));  // 1 m high
  EXPECT_TRUE(komunikaty.lista.isEmpty());
  d.Opcje.Uklad = 10;  // 1992: no sheets
  EXPECT_FALSE(ZrzucSekcje(d, {}, 1000000, 1000000, 40000000, 90000000, Tak));
  d.Opcje.Uklad = 7;
  d.Opcje.SkalaSekcji = 25000;  // 2000 sheets end at 1:10000
  EXPECT_FALSE(ZrzucSekcje(d, {}, 1000000, 1000000, 400000000, 900000000, Tak));
  EXPECT_TRUE(komunikaty.lista.isEmpty());
  d.Opcje.SkalaSekcji = 500;
  d.TWar[2].Zablokowana = 1;
  EXPECT_FALSE(ZrzucSekcje(d, {}, 1000000, 1000000, 4000000, 9000000, Tak));
  EXPECT_EQ(komunikaty.lista, QStringList{"Warstwa aktywna zablokowana!"});
  EXPECT_EQ(d.Linie.Liczba + d.Teksty.Liczba, 0u);
}

TEST_F(ZrzutSekcji, The2000SystemCountsSheetsFromItsOwnOriginAndGetsCrosses) {
  d.Opcje.Uklad = 7;
  d.Opcje.SkalaSekcji = 1000;  // sheets 500 x 800 m, origin Y 4 km, crosses every 100 m
  ASSERT_TRUE(ZrzucSekcje(d, {}, 56000000000, 65050000000, 56005000000, 65058000000, Tak));
  const std::vector<TOdcinek> o = Odcinki(d);
  ASSERT_EQ(o.size(), 4u + 2u * 6u * 9u);
  EXPECT_EQ(o[0], (TOdcinek{56005000000, 65056000000, 56005000000, 65064000000}));  // 4 km + whole sheets
  ASSERT_EQ(d.Teksty.Liczba, 1u);
  EXPECT_EQ(Z1250(static_cast<const TTekst*>(d.Teksty.Pierwszy)->Tekst), QStringLiteral("6.136.21.24.2"));
}

TEST_F(ZrzutSekcji, HugeDumpsAreAskedOrRefused) {
  // 1:500 sheets over 40 x 40 km: more than a million elements.
  const WorldCoord x2 = 400000000, y2 = 400000000;
  const std::uint64_t n = LiczbaElementowZrzutu(d, {}, 0, 0, x2, y2);
  ASSERT_GT(n, ProgPytaniaZrzutu);
  ASSERT_LE(n, MaksElementowZrzutu);
  std::uint64_t zapytano = 0;
  EXPECT_FALSE(ZrzucSekcje(d, {}, 0, 0, x2, y2, [&](std::uint64_t k) {
    zapytano = k;
    return false;
  }));
  EXPECT_EQ(zapytano, n);
  EXPECT_FALSE(ZrzucSekcje(d, {}, 0, 0, x2, y2, {}));  // nobody to ask: no
  EXPECT_EQ(d.Linie.Liczba, 0u);
  EXPECT_EQ(PytanieZrzutu(n), QStringLiteral("Zrzut sekcji utworzy %1 elementów. Kontynuować?").arg(n));
  // A drag over a whole country is refused without asking.
  zapytano = 0;
  EXPECT_FALSE(ZrzucSekcje(d, {}, 0, 0, 20000000000, 20000000000, [&](std::uint64_t k) {
    zapytano = k;
    return true;
  }));
  EXPECT_EQ(zapytano, 0u);
  ASSERT_EQ(komunikaty.lista.size(), 1);
  EXPECT_TRUE(komunikaty.lista[0].startsWith(QStringLiteral("Zrzut sekcji utworzyłby ")));
  // Counting does not overflow at the ends of the coordinate range.
  EXPECT_EQ(LiczbaElementowZrzutu(d, {}, -MaksWartoscGeometrii, -MaksWartoscGeometrii, MaksWartoscGeometrii,
                                  MaksWartoscGeometrii),
            std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(d.Linie.Liczba + d.Teksty.Liczba, 0u);
}

TEST_F(ZrzutSekcji, ValuesADocumentCannotHoldAreRefusedBeforeAnythingIsMade) {
  // Sheet lines reaching past the coordinate limit.
  EXPECT_FALSE(ZrzucSekcje(d, {}, MaksWartoscGeometrii - 3000000, 0, MaksWartoscGeometrii, 9000000, Tak));
  // A fixed emblem height beyond it.
  d.Opcje.GodloProporcjonalne = 0;
  d.Opcje.WysokoscGodla = std::int64_t{1} << 62;
  EXPECT_FALSE(ZrzucSekcje(d, {}, 1000000, 1000000, 4000000, 9000000, Tak));
  EXPECT_EQ(komunikaty.lista, (QStringList{"Wartość poza zakresem!", "Wartość poza zakresem!"}));
  EXPECT_EQ(d.Linie.Liczba + d.Teksty.Liczba, 0u);
  // What is made saves and reads back.
  d.Opcje.WysokoscGodla = 200000;
  ASSERT_TRUE(ZrzucSekcje(d, {}, 1000000, 1000000, 4000000, 9000000, Tak));
  TWejWyj ww;
  const QByteArray b = ww.DokumentDoBajtow(d);
  TDokument d2;
  ASSERT_EQ(ww.CzytajDokumentZDanych(d2, {reinterpret_cast<const std::uint8_t*>(b.constData()),
                                          static_cast<std::size_t>(b.size())}),
            TWynikOdczytu::Ok);
  EXPECT_EQ(d2.Linie.Liczba, d.Linie.Liczba);
  EXPECT_EQ(d2.Teksty.Liczba, 2u);
}

}  // namespace
}  // namespace planora

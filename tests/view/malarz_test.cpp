/*
 * Tests how TMalarz paints a document into a QImage, checked pixel by pixel. Covered: colour
 * choice, stacking order, the rules for tiny elements and short labels, the inverting and erasing
 * modes, arcs, the grid, markers, the fence and sheet lines, clipping under extreme zoom, and some
 * free helper functions. TScena owns a document, a view and a white image. Its helpers take
 * coordinates in metres, round them to world units, set each element's extent and then add it to
 * the document. Each test then repaints through a fresh TMalarz and samples pixels, where world
 * (X, Y) maps to row H minus X per pixel and column Y per pixel.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <numbers>
#include <random>

#include <QPainter>

#include "view/malarz.h"

namespace planora {
namespace {

// Background every scene is filled with; a pixel counts as painted when it differs from this
// value.
constexpr QRgb kBialy = 0xFFFFFFFFu;
constexpr WorldCoord M = 10000;  // one metre

// Converts a document colour value into the image's pixel value, so expected colours compare
// directly with QImage::pixel.
QRgb Q(std::uint32_t windows) { return KolorQ(windows); }

// A 100 x 100 view at one metre per pixel: world (X m, Y m) is row 100 - X, column Y.
struct TScena {
  TDokument d;
  TWidok v;
  QImage obraz;
  // skala is world units per pixel, so the default M gives one metre per pixel. Key points are
  // switched off so that pixel counts see only element bodies; tests that need vertex crosses
  // switch them back on.
  explicit TScena(int w = 100, int h = 100, std::int64_t skala = M) {
    v.W = w;
    v.H = h;
    v.Skala = skala;
    obraz = QImage(w, h, QImage::Format_RGB32);
    obraz.fill(kBialy);
    d.Opcje.PunktyKluczowe = 0;
  }
  // The default colour KolorJakWarstwa makes the line take its layer's colour. The extent is
  // computed before the element is added, as in every helper here.
  TLinia* Linia(std::vector<std::pair<double, double>> wierzcholki, int warstwa = 1,
                std::uint32_t kolor = KolorJakWarstwa, std::uint16_t typ = reLinia) {
    auto* l = new TLinia(typ);
    l->Warstwa = static_cast<std::uint16_t>(warstwa);
    l->Kolor = kolor;
    for (auto [x, y] : wierzcholki) DodajWierzcholek(l, Zaokraglij(x * M), Zaokraglij(y * M));
    UstalZakres(l);
    d.DodajElement(l);
    return l;
  }
  // The label is anchored on the point itself with justification 7. Its width comes from the font
  // and height, so the label extent matches the drawn text.
  TPunkt* Punkt(double x, double y, const std::string& numer, std::int64_t wielkosc, std::int64_t opisWys) {
    auto* p = new TPunkt;
    p->Warstwa = 1;
    p->X = Zaokraglij(x * M);
    p->Y = Zaokraglij(y * M);
    p->Numer = numer;
    p->Czcionka = "Courier New";
    p->Justowanie = 7;
    p->Wielkosc = wielkosc;
    p->OpisX = p->X;
    p->OpisY = p->Y;
    p->OpisWysokosc = opisWys;
    p->OpisSzerokosc = SzerokoscTekstu(numer, p->Czcionka, opisWys);
    UstalZakres(p);
    d.DodajElement(p);
    return p;
  }
  TTekst* Tekst(double x, double y, const std::string& t, std::int64_t wysokosc) {
    auto* e = new TTekst;
    e->Warstwa = 1;
    e->UstawTekst(t);
    e->Czcionka = "Courier New";
    e->Justowanie = 7;
    e->X = Zaokraglij(x * M);
    e->Y = Zaokraglij(y * M);
    e->Wysokosc = wysokosc;
    e->Szerokosc = SzerokoscTekstu(t, e->Czcionka, wysokosc);
    UstalZakres(e);
    d.DodajElement(e);
    return e;
  }
  // Przerysuj repaints the whole view, while Rysuj draws one element over the current image in the
  // given mode without clearing it.
  void Przerysuj() { TMalarz(d, v, obraz).Przerysuj(); }
  void Rysuj(const TElement* e, TTrybRysowania tryb) { TMalarz(d, v, obraz).RysujElement(e, tryb); }
  QRgb P(int c, int r) const { return obraz.pixel(c, r); }
  int Niebiale() const {
    int n = 0;
    for (int r = 0; r < obraz.height(); ++r)
      for (int c = 0; c < obraz.width(); ++c) n += obraz.pixel(c, r) != kBialy;
    return n;
  }
};

// Compares raw scanlines, width * 4 bytes each because Format_RGB32 stores four bytes per pixel.
// This skips any row padding.
bool TeSamePiksele(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  for (int r = 0; r < a.height(); ++r)
    if (std::memcmp(a.constScanLine(r), b.constScanLine(r), static_cast<std::size_t>(a.width()) * 4) != 0) return false;
  return true;
}

// The vertical line at X = 50 m covers row 50, columns 10 to 90. The pixel (50, 50) shows, in
// turn, the layer colour, the element's own colour, the selection colour, and nothing once the
// layer is hidden.
TEST(Malarz, ColourByLayerOwnAndSelection) {
  TScena s;
  s.d.TWar[1].Kolor = 0xFF0000;  // blue
  TLinia* l = s.Linia({{50, 10}, {50, 90}});
  s.Przerysuj();
  EXPECT_EQ(s.P(50, 50), Q(0xFF0000));
  l->Kolor = 0x0000FF;
  s.Przerysuj();
  EXPECT_EQ(s.P(50, 50), Q(0x0000FF));
  l->Zaznaczony = 1;
  s.Przerysuj();
  EXPECT_EQ(s.P(50, 50), Q(s.d.Opcje.KolorZaznaczenia));
  s.d.TWar[1].Widoczna = 0;
  s.Przerysuj();
  EXPECT_EQ(s.Niebiale(), 0);
}

// The child's own colour is ignored. It is painted with the symbol's colour (here the layer's) and
// turns to the selection colour when the symbol is selected.
TEST(Malarz, SymbolChildrenTakeTheSymbolColour) {
  TScena s;
  s.d.TWar[1].Kolor = 0xFF0000;
  auto* sym = new TSymbol;
  sym->Warstwa = 1;
  auto* dz = new TLinia(reLinia);
  dz->Warstwa = 1;
  dz->Kolor = 0x0000FF;
  DodajWierzcholek(dz, 50 * M, 10 * M);
  DodajWierzcholek(dz, 50 * M, 90 * M);
  UstalZakres(dz);
  DodajDoSymbolu(sym, dz);
  UstalZakres(sym);
  s.d.DodajElement(sym);
  s.Przerysuj();
  EXPECT_EQ(s.P(50, 50), Q(0xFF0000));
  sym->Zaznaczony = 1;
  s.Przerysuj();
  EXPECT_EQ(s.P(50, 50), Q(s.d.Opcje.KolorZaznaczenia));
}

// The two lines cross at pixel (50, 50), so its colour shows which layer was painted last.
TEST(Malarz, LayerOrderThenChainOrder) {
  TScena s;
  s.d.TWar[1].Kolor = 0xFF0000;
  s.d.TWar[2].Kolor = 0x0000FF;
  s.Linia({{50, 10}, {50, 90}}, 1);
  s.Linia({{10, 50}, {90, 50}}, 2);
  s.Przerysuj();
  // Confirms layer 1 precedes layer 2 in the order, which the next expectation relies on.
  ASSERT_LT(s.d.PozycjaWKolejnosci(1), s.d.PozycjaWKolejnosci(2));
  EXPECT_EQ(s.P(50, 50), Q(0x0000FF));
  // Exchanging the two entries of TWarKolejnosc reverses which layer is painted on top.
  std::swap(s.d.TWarKolejnosc[s.d.PozycjaWKolejnosci(1)], s.d.TWarKolejnosc[s.d.PozycjaWKolejnosci(2)]);
  s.Przerysuj();
  EXPECT_EQ(s.P(50, 50), Q(0xFF0000));
  // Within a layer the later element is on top.
  s.Linia({{20, 50}, {80, 50}}, 1, 0x00FF00);
  s.Przerysuj();
  EXPECT_EQ(s.P(50, 50), Q(0x00FF00));
}

// Extent X 59–60 m, Y 60–61 m gives a diagonal of √2 ≈ 1.41 px. That is one pixel at column YMin =
// 60, row 100 − XMin = 41.
TEST(Malarz, TinyElementsBecomeOnePixel) {
  TScena s;
  // Extent diagonal 1.41 m <= 2 pixels: one pixel at (YMin, XMin).
  s.Linia({{60, 60}, {59, 61}});
  s.Przerysuj();
  EXPECT_EQ(s.Niebiale(), 1);
  EXPECT_NE(s.P(60, 41), kBialy);
  // A linear element under 3 pixels: the pixel of its first vertex.
  TScena t;
  // Length √(1.5² + 2²) = 2.5 px is under 3, but the diagonal exceeds 2. So the single pixel is
  // the first vertex: column 30, row 70.
  t.Linia({{30, 30}, {28.5, 28}});
  t.Przerysuj();
  EXPECT_EQ(t.Niebiale(), 1);
  EXPECT_NE(t.P(30, 70), kBialy);
}

// Every kind is drawn twice in trOdwrocony mode, and the second pass must restore the image
// exactly. Key points are on and opaque so their marks are exercised too.
TEST(Malarz, InvertingPenTwiceRestoresEveryKind) {
  TScena s;
  s.d.Opcje.PunktyKluczowe = 1;
  s.d.Opcje.PunktyPrzezroczyste = 0;
  std::vector<TElement*> el;
  el.push_back(s.Linia({{50, 10}, {50, 90}}));
  TLinia* gruba = s.Linia({{10, 10}, {80, 30}, {20, 70}}, 1, 0x00FF00, rePolilinia);
  gruba->Grubosc = 3;
  gruba->TypLinii = 2;
  el.push_back(gruba);
  el.push_back(s.Linia({{20, 20}, {20, 60}, {60, 60}, {60, 20}, {20, 20}}, 1, 0x123456, reWielokat));
  el.push_back(s.Linia({{50, 50}, {1.0e9, 3.0e8}}));  // far outside: clipped
  auto* o = new TOkrag;
  o->Warstwa = 1;
  o->X = 40 * M;
  o->Y = 40 * M;
  o->R = 25 * M;
  UstalZakres(o);
  s.d.DodajElement(o);
  el.push_back(o);
  auto* luk = new TLuk;
  luk->Warstwa = 1;
  luk->X = 50 * M;
  luk->Y = 50 * M;
  luk->R = 30 * M;
  luk->KatPoczatkowy = std::numbers::pi_v<long double> / 2;
  luk->KatKoncowy = 0;
  luk->Grubosc = 2;
  UstalZakres(luk);
  s.d.DodajElement(luk);
  el.push_back(luk);
  el.push_back(s.Punkt(30, 70, "12", 30000, 60000));
  el.push_back(s.Tekst(80, 10, "ABC", 100000));
  auto* sym = new TSymbol;
  sym->Warstwa = 1;
  DodajDoSymbolu(sym, KopiujElement(el[0]));
  UstalZakres(sym);
  s.d.DodajElement(sym);
  el.push_back(sym);

  // A fixed seed gives a reproducible random background, on which any colour change is detectable.
  // The top byte is forced to opaque to match Format_RGB32.
  std::mt19937 los(7);
  for (int r = 0; r < 100; ++r)
    for (int c = 0; c < 100; ++c) s.obraz.setPixel(c, r, 0xFF000000u | (los() & 0xFFFFFFu));
  const QImage przed = s.obraz.copy();
  for (const TElement* e : el) {
    s.Rysuj(e, trOdwrocony);
    // The first pass must change something for each kind except texts, which leave the image
    // untouched in this mode.
    if (e->Typ != reTekst) EXPECT_FALSE(TeSamePiksele(przed, s.obraz)) << "kind " << e->Typ;
    else EXPECT_TRUE(TeSamePiksele(przed, s.obraz)) << "texts are not drawn inverted";
    s.Rysuj(e, trOdwrocony);
    EXPECT_TRUE(TeSamePiksele(przed, s.obraz)) << "kind " << e->Typ;
  }
  // Tools' previews and the insertion cross.
  {
    // Tool previews and the insertion cross are drawn once here, then again below in reverse order
    // by a new painter; afterwards the image must equal the saved copy.
    TMalarz m(s.d, s.v, s.obraz);
    m.Ramka(10, 80, 60, 20, 0, trOdwrocony);
    m.Odcinek(5, 5, 95, 40, 0, trOdwrocony, 3);
    m.KrzyzWstawienia(50 * M, 50 * M);
  }
  EXPECT_FALSE(TeSamePiksele(przed, s.obraz));
  {
    TMalarz m(s.d, s.v, s.obraz);
    m.KrzyzWstawienia(50 * M, 50 * M);
    m.Odcinek(5, 5, 95, 40, 0, trOdwrocony, 3);
    m.Ramka(10, 80, 60, 20, 0, trOdwrocony);
  }
  EXPECT_TRUE(TeSamePiksele(przed, s.obraz));
}

TEST(Malarz, EraseModePaintsBackground) {
  TScena s;
  s.d.Opcje.PunktyKluczowe = 1;
  TLinia* l = s.Linia({{50, 10}, {50, 90}});
  TLinia* gruba = s.Linia({{10, 10}, {80, 30}}, 1, 0x00FF00);
  gruba->Grubosc = 3;
  gruba->TypLinii = 4;
  TTekst* t = s.Tekst(80, 10, "Ala", 100000);
  TPunkt* p = s.Punkt(30, 70, "12", 30000, 60000);
  s.Przerysuj();
  EXPECT_GT(s.Niebiale(), 100);
  // Erasing paints the background over a plain line, a thick patterned line, a text and a point
  // with its label and key marks. No trace may remain.
  for (const TElement* e : std::initializer_list<const TElement*>{l, gruba, t, p}) s.Rysuj(e, trWymaz);
  EXPECT_EQ(s.Niebiale(), 0);
}

// At 1000 units per pixel (0.1 m), the anchor (5 m, 2 m) is row 100 − 50 = 50, column 20.
TEST(Malarz, FivePixelRuleForTextsAndLabels) {
  // 0.1 m per pixel: a text 0.5 m high is five pixels and becomes a line.
  for (const std::int64_t wys : {5000, 5001}) {
    TScena s(200, 100, 1000);
    TTekst* t = s.Tekst(5, 2, "WWWW", wys);  // anchor row 50, column 20
    s.Przerysuj();
    int naWierszu = 0, poza = 0;
    for (int r = 0; r < 100; ++r)
      for (int c = 0; c < 200; ++c)
        if (s.P(c, r) != kBialy) (r == 50 ? naWierszu : poza)++;
    if (wys == 5000) {
      EXPECT_EQ(poza, 0);
      // A text collapsed to a line spans its width in pixels, rounded, plus one, all on the anchor
      // row.
      EXPECT_EQ(naWierszu, Zaokraglij(static_cast<long double>(t->Szerokosc) / 1000) + 1);
    } else {
      EXPECT_GT(poza, 0) << "drawn as text";
    }
  }
  TScena s(200, 100, 1000);
  // A 5-pixel label on a point with zero mark size also stays entirely on row 50.
  s.Punkt(5, 2, "1234", 0, 5000);
  s.Przerysuj();
  for (int r = 0; r < 100; ++r)
    for (int c = 0; c < 200; ++c)
      if (r != 50) {
        EXPECT_EQ(s.P(c, r), kBialy) << c << "," << r;
      }
}

TEST(Malarz, PointMarkScalesWithPointScale) {
  // Returns the rightmost painted column of row 50. A mark of size 50000 (5 px) ends near column
  // 55, and doubling SkalaPunktow doubles it to about column 60.
  auto prawaKrawedz = [](int skalaPunktow) {
    TScena s;
    s.d.Opcje.SkalaPunktow = skalaPunktow;
    s.Punkt(50, 50, "", 50000, 0);
    s.Przerysuj();
    int c = -1;
    for (int k = 0; k < 100; ++k)
      if (s.P(k, 50) != kBialy) c = k;
    return c;
  };
  EXPECT_NEAR(prawaKrawedz(100), 55, 1);
  EXPECT_NEAR(prawaKrawedz(200), 60, 1);
}

// With shortening on, SkracajO leading characters are dropped: 2 turns "123456" into "3456", and
// 10 leaves nothing.
TEST(Malarz, NumberShortening) {
  TPunkt p;
  p.Numer = "123456";
  TOpcje o;
  EXPECT_EQ(TekstNumeru(p, o), "123456");
  o.SkracajNumery = 1;
  o.SkracajO = 2;
  EXPECT_EQ(TekstNumeru(p, o), "3456");
  o.SkracajO = 10;
  EXPECT_EQ(TekstNumeru(p, o), "");
}

TEST(Malarz, TextPosition) {
  struct {
    int j;
    WorldCoord x, y;
  } tab[] = {{1, 5, 0}, {2, 5, -2}, {3, 5, -3}, {4, 2, 0}, {5, 2, -2}, {6, 2, -3}, {7, 0, 0}, {8, 0, -2}, {9, 0, -3}};
  for (const auto& t : tab) {
    const TPunktSwiata p = PozycjaTekstu(t.j, 5, 3, 0, 0);  // h/2 = 2.5 -> 2, -w/2 = -1.5 -> -2
    EXPECT_EQ(p.X, t.x) << t.j;
    EXPECT_EQ(p.Y, t.y) << t.j;
  }
}

TEST(Malarz, ArcDirectionAndSteps) {
  const long double pi = std::numbers::pi_v<long double>;
  const auto p = PunktyLuku(50, 50, 20, pi / 2, 0);
  // From π/2 to 0 the arc is sampled in one-degree steps, giving 91 points.
  ASSERT_EQ(p.size(), 91u);  // 90 segments
  EXPECT_EQ(p.front(), QPointF(50, 30));  // north
  EXPECT_EQ(p.back(), QPointF(70, 50));   // east
  EXPECT_GT(p[10].x(), 50);               // clockwise on screen
  EXPECT_EQ(PunktyLuku(0, 0, 10, 1, 1).size(), 360u);   // full turn: at most 358 rotations
  EXPECT_EQ(PunktyLuku(0, 0, 10, 0.005L, 0).size(), 2u);  // at least two steps
}

// The grid is drawn only when its spacing exceeds seven pixels. The node at (8 m, 8 m) is row 92,
// column 8; its mark reaches column 10 but not column 11.
TEST(Malarz, GridNeedsMoreThanSevenPixels) {
  TScena s;
  s.d.Opcje.SiatkaWidoczna = 1;
  s.d.Opcje.KolorSiatki = 0x0000FF;
  s.d.Opcje.SiatkaDX = s.d.Opcje.SiatkaDY = 7 * M;
  s.Przerysuj();
  EXPECT_EQ(s.Niebiale(), 0);
  s.d.Opcje.SiatkaDX = s.d.Opcje.SiatkaDY = 8 * M;
  s.Przerysuj();
  EXPECT_EQ(s.P(8, 92), Q(0x0000FF));
  EXPECT_EQ(s.P(10, 92), Q(0x0000FF));
  EXPECT_EQ(s.P(11, 92), kBialy);
}

TEST(Malarz, MarkersFenceAndHooks) {
  TScena s;
  s.d.DodajMarker(1, 50 * M, 50 * M);
  // This marker lies outside the window and adds nothing to the picture.
  s.d.DodajMarker(3, 500 * M, 50 * M);  // outside the window
  for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{10, 10}, {10, 90}, {90, 90}, {90, 10}, {10, 10}})
    DodajWierzcholek(s.d.Ogrodzenie, x * M, y * M);
  UstalZakres(s.d.Ogrodzenie);
  s.d.OgrodzeniePokazane = true;
  int rastry = 0;
  TMalarz m(s.d, s.v, s.obraz);
  // The raster hook runs once per repaint. The marker painted later covers the pixel it sets,
  // which shows markers come after rasters.
  m.Haki.Rastry = [&](TMalarz& mm) {
    ++rastry;
    mm.Obraz().setPixel(50, 50, 0xFF00FF00u);
  };
  m.Przerysuj();
  EXPECT_EQ(rastry, 1);
  EXPECT_EQ(s.P(45, 45), Q(0x0000FF));  // marker 1 is red
  EXPECT_EQ(s.P(50, 50), Q(0x0000FF));  // drawn over the raster
  int ogrodzenie = 0;
  for (int c = 10; c <= 90; ++c) ogrodzenie += s.P(c, 10) == Q(s.d.Opcje.KolorOgrodzenia);
  EXPECT_GT(ogrodzenie, 10);
  // A dotted fence colours some but not all of the 81 columns along its edge.
  EXPECT_LT(ogrodzenie, 81);  // dotted
}

TEST(Malarz, SheetLinesCrossesAndEmblems) {
  TScena s;
  s.v.PoczatekX = 2000000;  // a sheet line at X = 250 m is 50 m above the bottom
  s.v.PoczatekY = 3700000;  // and one at Y = 400 m is 30 m right of the left edge
  TOpcje& o = s.d.Opcje;
  o.Uklad = 1;
  o.SkalaSekcji = 500;
  o.KolorSekcji = 0x0000FF;
  o.SekcjeWidoczne = 1;
  // With these origins, the sheet line at X = 250 m falls on row 50 and the one at Y = 400 m on
  // column 30.
  s.Przerysuj();
  EXPECT_EQ(s.P(10, 50), Q(0x0000FF));
  EXPECT_EQ(s.P(30, 10), Q(0x0000FF));
  EXPECT_EQ(s.P(10, 10), kBialy);
  o.KrzyzeWidoczne = 1;
  s.Przerysuj();
  // The corner cross is black and painted over the sheet line.
  EXPECT_EQ(s.P(33, 50), 0xFF000000u);   // cross at the sheet corner over the line
  EXPECT_EQ(s.P(30, 25), Q(0x0000FF));  // the line between crosses
  o.GodlaWidoczne = 1;
  s.Przerysuj();
  int etykieta = 0;
  for (int r = 52; r < 80; ++r)
    for (int c = 34; c < 100; ++c) etykieta += s.P(c, r) == Q(0x0000FF);
  EXPECT_GT(etykieta, 20);
  // No sheets for the 2000 system at 1:25000.
  o.Uklad = 7;
  o.SkalaSekcji = 25000;
  s.Przerysuj();
  EXPECT_EQ(s.Niebiale(), 0);
}

}  // namespace
}  // namespace planora

namespace planora {
namespace {

// Zoomed far into large elements: everything is clipped, nothing hangs.
TEST(Malarz, ExtremeZoomIsClipped) {
  // One world unit per pixel with coordinates near 10¹¹ m. The test passes if painting finishes
  // and marks enough pixels, and if a 10¹² radius arc returns.
  TScena s(400, 300, 1);
  s.v.PoczatekX = 50 * M;
  s.v.PoczatekY = 50 * M;
  s.Linia({{-1.0e11, -1.0e11}, {1.0e11, 1.0e11}});
  TLinia* gruba = s.Linia({{-1.0e11, 1.0e11}, {1.0e11, -1.0e11}, {0, 0}}, 1, 0x00FF00, rePolilinia);
  gruba->Grubosc = 4;
  gruba->TypLinii = 3;
  auto* o = new TOkrag;
  o->Warstwa = 1;
  o->X = 50 * M + 1000;
  o->Y = 50 * M;
  o->R = 1000000 * M;
  UstalZakres(o);
  s.d.DodajElement(o);
  s.Tekst(50, 50, "Duzy napis", 10000 * M);
  s.Punkt(50, 50, "77", 5000 * M, 5000 * M);
  s.Przerysuj();
  EXPECT_GT(s.Niebiale(), 100);
  TMalarz m(s.d, s.v, s.obraz);
  m.RysujLuk(200, 150, 1.0e12, 1, 2);
}

}  // namespace
}  // namespace planora

namespace planora {
namespace {

// Accepts a match anywhere in the 3 × 3 neighbourhood to absorb rounding in circle rasterisation.
bool KolorWPoblizu(const TScena& s, int c, int r, QRgb k) {
  for (int dr = -1; dr <= 1; ++dr)
    for (int dc = -1; dc <= 1; ++dc)
      if (s.P(c + dc, r + dr) == k) return true;
  return false;
}

// Circle of radius 20 m centred at (50, 50): its four compass points are probed, and the centre
// must stay white.
TEST(Malarz, CircleAndArcProbes) {
  TScena s;
  auto* o = new TOkrag;
  o->Warstwa = 1;
  o->Kolor = 0x0000FF;
  o->X = 50 * M;
  o->Y = 50 * M;
  o->R = 20 * M;
  UstalZakres(o);
  s.d.DodajElement(o);
  auto* l = new TLuk;
  l->Warstwa = 1;
  l->Kolor = 0x00FF00;
  l->X = 50 * M;
  l->Y = 50 * M;
  l->R = 30 * M;
  l->KatPoczatkowy = std::numbers::pi_v<long double> / 2;  // east
  l->KatKoncowy = 0;                                       // north
  UstalZakres(l);
  s.d.DodajElement(l);
  s.Przerysuj();
  for (auto [c, r] : std::initializer_list<std::pair<int, int>>{{70, 50}, {30, 50}, {50, 30}, {50, 70}})
    EXPECT_TRUE(KolorWPoblizu(s, c, r, Q(0x0000FF))) << c << "," << r;
  EXPECT_EQ(s.P(50, 50), kBialy);
  // The arc covers the north-east quarter only.
  EXPECT_TRUE(KolorWPoblizu(s, 50 + 21, 50 - 21, Q(0x00FF00)));
  EXPECT_TRUE(KolorWPoblizu(s, 50, 20, Q(0x00FF00)));
  EXPECT_TRUE(KolorWPoblizu(s, 80, 50, Q(0x00FF00)));
  EXPECT_FALSE(KolorWPoblizu(s, 50 - 21, 50 + 21, Q(0x00FF00)));
  EXPECT_FALSE(KolorWPoblizu(s, 50 - 21, 50 - 21, Q(0x00FF00)));
}

}  // namespace
}  // namespace planora

namespace planora {
namespace {

TEST(Malarz, LineStylesVertexCrossesAndHiddenFence) {
  // Counts painted pixels of row r over columns 10 to 90, the span of the test line, 81 pixels
  // when solid.
  auto wRzedzie = [](const TScena& s, int r) {
    int n = 0;
    for (int c = 10; c <= 90; ++c) n += s.P(c, r) != kBialy;
    return n;
  };
  TScena s;
  s.Linia({{50, 10}, {50, 90}});
  s.Przerysuj();
  EXPECT_EQ(wRzedzie(s, 50), 81);  // solid by layer
  // A dashed line type set on the layer applies to an element that takes its style from the layer.
  s.d.TWar[1].TypLinii = 2;
  s.Przerysuj();
  const int kreska = wRzedzie(s, 50);
  EXPECT_GT(kreska, 20);
  EXPECT_LT(kreska, 81);  // dashed: gaps

  // Vertex crosses at every vertex when key points are shown.
  TScena k;
  k.d.Opcje.PunktyKluczowe = 1;
  k.Linia({{50, 10}, {50, 90}}, 1, 0x0000FF);
  k.Przerysuj();
  // Each vertex cross has arms of two pixels, covering rows 48 to 52 at both end columns; row 53
  // stays white.
  for (int d = -2; d <= 2; ++d) {
    EXPECT_EQ(k.P(10, 50 + d), Q(0x0000FF));
    EXPECT_EQ(k.P(90, 50 + d), Q(0x0000FF));
  }
  EXPECT_EQ(k.P(10, 53), kBialy);

  // The fence drawn as not shown is solid white.
  TScena o;
  o.obraz.fill(0xFF000000u);
  for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{10, 10}, {10, 90}, {90, 90}, {10, 10}})
    DodajWierzcholek(o.d.Ogrodzenie, x * M, y * M);
  // Drawn as not shown on a black image, the edge X = 10 m (row 90, columns 10 to 90) becomes
  // solid white.
  TMalarz(o.d, o.v, o.obraz).RysujOgrodzenie(false);
  for (int c = 10; c <= 90; ++c) EXPECT_EQ(o.P(c, 90), kBialy) << c;
}

}  // namespace
}  // namespace planora

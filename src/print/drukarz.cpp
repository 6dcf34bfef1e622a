/*
 * Draws one printed page onto a QPainter in printer pixels. TDrukarz keeps references to the
 * document, the prepared job and the painter; Piks turns world points into pixels through the
 * job's row and column mapping, in which world X runs up the page and world Y runs across it. The
 * pen last set is cached so that UstawPioro skips repeated setPen calls, and Napisz clears that
 * cache because it sets a pen of its own. DrukujElement dispatches by kind, and symbols recurse
 * through it with their colour forced onto their children.
 */
#include "print/drukarz.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "geodesy/godla.h"
#include "model/cp1250.h"
#include "raster/rysuj.h"
#include "view/malarz.h"

namespace planora {
namespace {

// Beyond these counts the sheet crosses and emblems are left out rather than
// the job growing without bound (an area far larger than its sheets).
constexpr long double kMaksKrzyzy = 1.0e6L;
// Compared with the number of grid intersections, (nx + 1) * (ny + 1), in DrukujSekcje.
constexpr long long kMaksGodel = 20000;
// Font heights on paper, in printer pixels.
constexpr double kMinCzcionka = 0.05;
// Texts under kMinCzcionka pixels are skipped; taller ones are drawn at most this high.
constexpr double kMaksCzcionka = 100000.0;

// The page test in DrukujElementy passes both the window and the extents through this, so elements
// are culled a metre at a time, not a unit at a time.
WorldCoord Metry(WorldCoord v) { return v / JednostekNaMetr; }

// A page edge in world units, rounded outwards.
WorldCoord Gora(long double v) { return static_cast<WorldCoord>(std::ceil(v)); }

}  // namespace

// Only references are kept: the document, the job and the painter must outlive the drukarz.
TDrukarz::TDrukarz(const TDokument& dok, const TDrukuj& druk, QPainter& p) : dok_(dok), druk_(druk), p_(p) {}

// Whole printer pixels, as the mapping rounds: a PDF carries integers in far
// fewer bytes, and a pixel is a few hundredths of a millimetre.
QPointF TDrukarz::Piks(WorldCoord x, WorldCoord y) const {
  // The column comes from Y and the row from X, so the point (x, y) lands at (column, row).
  return {std::nearbyint(druk_.NaKolumneDrukarki(y)), std::nearbyint(druk_.NaWierszDrukarki(x))};
}

// The width is clamped to 0..1000 printer pixels; 0 gives Qt's cosmetic pen, one device pixel
// wide.
void TDrukarz::UstawPioro(std::uint32_t kolor, int grubosc, std::uint32_t typLinii) {
  styl_ = StylLinii(typLinii, styl_);
  QPen pen(QColor::fromRgb(KolorQ(kolor)), std::clamp(grubosc, 0, 1000), styl_, Qt::RoundCap, Qt::RoundJoin);
  // A pen equal to the cached one is not sent again; after Napisz the cache is marked unset, so
  // the next pen is always sent.
  if (pioroUstawione_ && pen == pioro_) return;
  p_.setPen(pen);
  pioro_ = pen;
  pioroUstawione_ = true;
}

// The thinnest solid line the printer draws.
void TDrukarz::UstawPioroCienkie(std::uint32_t kolor) {
  // The thin pen forces line type 1, but styl_ is restored afterwards, so the next StylLinii call
  // gets the style of the last real element, not the thin pen's.
  const Qt::PenStyle styl = styl_;
  UstawPioro(kolor, 0, 1);
  styl_ = styl;
}

void TDrukarz::Napisz(const std::string& tekst1250, const std::string& czcionka1250, long double wysokoscSwiata,
                      const QPointF& lewyGorny, std::uint32_t kolor) {
  if (tekst1250.empty()) return;
  // World height over world units per pixel: for example, 2500 units at a scale of 50 gives a text
  // 50 pixels high.
  const double piksele = static_cast<double>(wysokoscSwiata / druk_.SkalaDokladna);
  // Written as a negated test so that a NaN height is skipped as well.
  if (!(piksele >= kMinCzcionka)) return;
  const double h = std::min(piksele, kMaksCzcionka);
  // Skips text that starts past the right or bottom edge, or whose box of 2 * h lies wholly above
  // the page; text starting left of the page is still drawn, because it may run onto it.
  if (lewyGorny.x() > druk_.SzerokoscDruku || lewyGorny.y() > druk_.WysokoscDruku || lewyGorny.y() + 2 * h < 0) return;
  QFont f(Z1250(czcionka1250));
  // A fractional size keeps the text's height exact on paper.
  f.setPointSizeF(h * 72.0 / std::max(1, p_.device()->logicalDpiY()));
  f.setKerning(false);
  f.setBold(false);
  f.setItalic(false);
  f.setUnderline(false);
  p_.setFont(f);
  p_.setPen(QColor::fromRgb(KolorQ(kolor)));
  // drawText uses the plain colour pen set here, which no longer matches the cached pen.
  pioroUstawione_ = false;
  // The 1e7-wide box with TextDontClip keeps the line from wrapping or being cut at the box.
  p_.drawText(QRectF(lewyGorny.x(), lewyGorny.y(), 1.0e7, h * 2.0), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
              Z1250(tekst1250));
}

// ---- elements ----

void TDrukarz::DrukujElement(const TElement* e, std::int64_t kolorWymuszony, bool podswietl) {
  if (!e) return;
  // Symbols are handled before the colour is computed, because a symbol works out its own
  // highlight from its selection flag.
  if (e->Typ == reSymbol) {
    DrukujSymbol(static_cast<const TSymbol*>(e), kolorWymuszony, podswietl);
    return;
  }
  const std::uint32_t kolor = KolorElementu(dok_, e, podswietl, kolorWymuszony);
  switch (e->Typ) {
    case reLinia: case rePolilinia: case reWielokat: case reProstokat:
      DrukujLiniowy(static_cast<const TLinia*>(e), kolor);
      break;
    case rePunkt: DrukujPunkt(static_cast<const TPunkt*>(e), kolor); break;
    case reTekst: DrukujTekst(static_cast<const TTekst*>(e), kolor); break;
    case reOkrag: case reOkragB: DrukujOkrag(static_cast<const TOkrag*>(e), kolor); break;
    case reLuk: DrukujLuk(static_cast<const TLuk*>(e), kolor); break;
    default: break;
  }
}

void TDrukarz::DrukujLiniowy(const TLinia* l, std::uint32_t kolor) {
  // An element with no vertices draws nothing; one with a single vertex draws a point.
  if (!l->Wierzcholki) return;
  UstawPioro(kolor, l->Grubosc, dok_.TypLiniiEfektywny(l, l->TypLinii));
  punkty_.clear();
  for (const TWierzcholek* w = l->Wierzcholki; w; w = w->Nast) punkty_.push_back(Piks(w->X, w->Y));
  if (punkty_.size() == 1)
    p_.drawPoint(punkty_[0]);
  else
    p_.drawPolyline(punkty_.data(), static_cast<int>(punkty_.size()));
}

void TDrukarz::DrukujOkrag(const TOkrag* o, std::uint32_t kolor) {
  // The thickness is capped before the cast to int, so a large unsigned value cannot become
  // negative.
  UstawPioro(kolor, static_cast<int>(std::min<std::uint32_t>(o->Grubosc, 1000)), dok_.TypLiniiEfektywny(o, o->TypLinii));
  p_.setBrush(Qt::NoBrush);
  // Row falls as X rises, so (X + R, Y - R) is the top-left corner and (X - R, Y + R) the
  // bottom-right.
  Elipsa(QRectF(Piks(o->X + o->R, o->Y - o->R), Piks(o->X - o->R, o->Y + o->R)));
}

// An ellipse as four cubic arcs with their control points on whole pixels
// (what drawEllipse would write, in fewer bytes).
void TDrukarz::Elipsa(const QRectF& r) {
  // The usual factor for approximating a quarter circle with one cubic Bézier curve, 4/3 *
  // (sqrt(2) - 1).
  constexpr double kKappa = 0.5522847498;
  const double cx = (r.left() + r.right()) / 2, cy = (r.top() + r.bottom()) / 2;
  const double rx = std::fabs(r.width()) / 2, ry = std::fabs(r.height()) / 2;
  // The control offsets are rounded as well as the points, so every coordinate in the path is a
  // whole pixel.
  const double kx = std::nearbyint(kKappa * rx), ky = std::nearbyint(kKappa * ry);
  auto p = [](double x, double y) { return QPointF(std::nearbyint(x), std::nearbyint(y)); };
  // Starts at the rightmost point and goes through the bottom, the left and the top back to the
  // start.
  QPainterPath s(p(cx + rx, cy));
  s.cubicTo(p(cx + rx, cy + ky), p(cx + kx, cy + ry), p(cx, cy + ry));
  s.cubicTo(p(cx - kx, cy + ry), p(cx - rx, cy + ky), p(cx - rx, cy));
  s.cubicTo(p(cx - rx, cy - ky), p(cx - kx, cy - ry), p(cx, cy - ry));
  s.cubicTo(p(cx + kx, cy - ry), p(cx + rx, cy - ky), p(cx + rx, cy));
  s.closeSubpath();
  p_.drawPath(s);
}

void TDrukarz::DrukujLuk(const TLuk* l, std::uint32_t kolor) {
  UstawPioro(kolor, static_cast<int>(std::min<std::uint32_t>(l->Grubosc, 1000)), dok_.TypLiniiEfektywny(l, l->TypLinii));
  const QPointF s = Piks(l->X, l->Y);
  // Only the radius is turned into printer pixels here; the centre has already been mapped by
  // Piks.
  const std::vector<QPointF> p = PunktyLuku(s.x(), s.y(), static_cast<double>(l->R / druk_.SkalaDokladna),
                                            l->KatPoczatkowy, l->KatKoncowy);
  // Drawn as an open polyline, so an arc is never closed back to its start.
  p_.drawPolyline(p.data(), static_cast<int>(p.size()));
}

void TDrukarz::DrukujPunkt(const TPunkt* p, std::uint32_t kolor) {
  const TOpcje& o = dok_.Opcje;
  const std::string numer = TekstNumeru(*p, o);
  const std::int64_t szerokosc =
      o.SkracajNumery ? SzerokoscTekstu(numer, p->Czcionka, p->OpisWysokosc) : p->OpisSzerokosc;
  UstawPioroCienkie(kolor);
  // SkalaPunktow is a percentage: at 150 with a point size of 40, u = 60 world units, the
  // half-width of the circle.
  const std::int64_t u = Zaokraglij(static_cast<long double>(o.SkalaPunktow) * p->Wielkosc / 100);
  // The white fill hides whatever was drawn under the point; the brush is reset straight after, so
  // later shapes are not filled.
  p_.setBrush(o.PunktyPrzezroczyste ? QBrush(Qt::NoBrush) : QBrush(Qt::white));
  Elipsa(QRectF(Piks(p->X + u, p->Y - u), Piks(p->X - u, p->Y + u)));
  p_.setBrush(Qt::NoBrush);
  const std::int64_t hs = Zaokraglij(static_cast<long double>(o.SkalaPunktow) * p->OpisWysokosc / 100);
  const std::int64_t ws = Zaokraglij(static_cast<long double>(o.SkalaPunktow) * szerokosc / 100);
  // The label height and width are scaled by the same percentage as the circle before its
  // justified top-left corner is found.
  const TPunktSwiata lg = PozycjaTekstu(p->Justowanie, hs, ws, p->OpisX, p->OpisY);
  Napisz(numer, p->Czcionka, hs, Piks(lg.X, lg.Y), kolor);
}

void TDrukarz::DrukujTekst(const TTekst* t, std::uint32_t kolor) {
  const TPunktSwiata lg = PozycjaTekstu(t->Justowanie, t->Wysokosc, t->Szerokosc, t->X, t->Y);
  Napisz(t->Tekst, t->Czcionka, t->Wysokosc, Piks(lg.X, lg.Y), kolor);
}

void TDrukarz::DrukujSymbol(const TSymbol* s, std::int64_t kolorWymuszony, bool podswietl) {
  // A selected symbol highlights all of its children, and its colour is passed down as their
  // forced colour.
  const bool h = podswietl || s->Zaznaczony == 1;
  const std::uint32_t kolor = KolorElementu(dok_, s, h, kolorWymuszony);
  for (const TElement* d = s->Elementy; d; d = d->Nast) DrukujElement(d, kolor, h);
}

void TDrukarz::DrukujElementy() {
  const long double s = druk_.SkalaDokladna;
  // The page window cut to the print area: what lies beyond it is blanked anyway.
  const WorldCoord x0 = druk_.ObszarXMin, y0 = druk_.ObszarYMin;
  // The page covers WysokoscDruku rows of s units each from PoczatekX, rounded outwards by Gora,
  // then cut at the area's edge.
  const WorldCoord x1 = std::min(druk_.ObszarXMax, Gora(druk_.PoczatekX + druk_.WysokoscDruku * s));
  const WorldCoord y1 = std::min(druk_.ObszarYMax, Gora(druk_.PoczatekY + druk_.SzerokoscDruku * s));
  const WorldCoord mx0 = Metry(x0), mx1 = Metry(x1), my0 = Metry(y0), my1 = Metry(y1);
  const std::size_t nWarstw = dok_.TWar.size();
  // Layers are drawn in TWarKolejnosc order, so later layers cover earlier ones; out-of-range
  // indices and hidden layers are skipped.
  for (const std::int32_t w : dok_.TWarKolejnosc) {
    if (w < 0 || static_cast<std::size_t>(w) >= nWarstw || !dok_.TWar[w].Widoczna) continue;
    for (const TElement* e = dok_.TWar[w].Pierwszy; e; e = e->NastNaWar) {
      // The test is closed: an element whose extent only touches the window in whole metres is
      // still drawn.
      if (Metry(e->XMax) < mx0 || Metry(e->XMin) > mx1 || Metry(e->YMax) < my0 || Metry(e->YMin) > my1) continue;
      DrukujElement(e);
    }
  }
}

// ---- blanking ----

void TDrukarz::Zaslon() {
  const long double s = druk_.SkalaDokladna;
  const double pw = druk_.SzerokoscDruku, ph = druk_.WysokoscDruku;
  // The row of the area's top edge, clamped at 0 when that edge lies above the page.
  const double gora = std::max(0.0, druk_.NaWierszDrukarki(druk_.ObszarXMax));
  // Fills the band above the area only when the page window reaches past ObszarXMax.
  if (druk_.PoczatekX + druk_.WysokoscDruku * s > druk_.ObszarXMax) p_.fillRect(QRectF(0, 0, pw, gora), Qt::white);
  if (druk_.PoczatekY + druk_.SzerokoscDruku * s > druk_.ObszarYMax) {
    const double c = druk_.NaKolumneDrukarki(druk_.ObszarYMax);
    // The right-hand fill starts below gora, since the band above it was already filled.
    p_.fillRect(QRectF(c, gora, pw - c, ph - gora), Qt::white);
  }
}

// ---- sheets ----

void TDrukarz::DrukujSekcje() {
  const TOpcje& o = dok_.Opcje;
  const auto tab = TabelaSekcji(o.Uklad, o.SkalaSekcji);
  if (!tab) return;
  const long double s = druk_.SkalaDokladna;
  const double pw = druk_.SzerokoscDruku, ph = druk_.WysokoscDruku;
  // The first sheet line is a whole number of sheets from the table origin: X0 = 0, DX = 1000 and
  // ObszarXMin = 2500 give xs = 2000.
  const WorldCoord xs = tab->X0 + (druk_.ObszarXMin - tab->X0) / tab->DX * tab->DX;
  const WorldCoord ys = tab->Y0 + (druk_.ObszarYMin - tab->Y0) / tab->DY * tab->DY;
  const long double wysSwiata = ph * s, szerSwiata = pw * s;
  // Sheets that fit in the page height, plus one so that the partial sheet at the edge gets its
  // line.
  const long long nx = static_cast<long long>(wysSwiata / tab->DX) + 1;
  const long long ny = static_cast<long long>(szerSwiata / tab->DY) + 1;

  bool linie = false;
  // Lines are drawn only when a sheet is wider than 7 printer pixels across: at s = 20, DY must
  // exceed 140 units.
  if (o.SekcjeWidoczne && tab->DY > 7 * s) {
    UstawPioroCienkie(o.KolorSekcji);
    for (long long i = 0; i <= nx; ++i) {
      const double r = druk_.NaWierszDrukarki(xs + i * tab->DX);
      p_.drawLine(QPointF(0, r), QPointF(pw, r));
    }
    for (long long j = 0; j <= ny; ++j) {
      const double c = druk_.NaKolumneDrukarki(ys + j * tab->DY);
      p_.drawLine(QPointF(c, 0), QPointF(c, ph));
    }
    linie = true;
  }

  if (tab->C > 0 && o.KrzyzeWidoczne) {
    const long long ki = static_cast<long long>(wysSwiata / tab->C) + 10;
    const long long kj = static_cast<long long>(szerSwiata / tab->C) + 10;
    // The loops below run from -10 to ki and kj, which is (ki + 11) * (kj + 11) passes, the count
    // checked here.
    if (static_cast<long double>(ki + 11) * (kj + 11) <= kMaksKrzyzy) {
      // The canvas's pen: the sheet lines' when they were drawn, else the default black.
      if (!linie) UstawPioroCienkie(0);
      // Half the arm length of a cross: at a sheet scale of 500 this gives 25000 world units.
      const WorldCoord a = Zaokraglij(static_cast<long double>(o.SkalaSekcji) * 0.005L * 10000);
      // The window is widened by one arm, so crosses centred just off the page still draw the arms
      // that reach onto it.
      const WorldCoord px0 = druk_.PoczatekX - a, px1 = Gora(druk_.PoczatekX + wysSwiata) + a;
      const WorldCoord py0 = druk_.PoczatekY - a, py1 = Gora(druk_.PoczatekY + szerSwiata) + a;
      for (long long i = -10; i <= ki; ++i) {
        const WorldCoord x = xs + i * tab->C;
        if (x < px0 || x > px1) continue;
        for (long long j = -10; j <= kj; ++j) {
          const WorldCoord y = ys + j * tab->C;
          if (y < py0 || y > py1) continue;
          p_.drawLine(Piks(x, y - a), Piks(x, y + a));
          p_.drawLine(Piks(x - a, y), Piks(x + a, y));
        }
      }
    }
  }

  // Emblems are skipped altogether when the grid has more intersections than kMaksGodel.
  if (!o.GodlaWidoczne || (nx + 1) * (ny + 1) > kMaksGodel) return;
  // Proportional emblems are a tenth of a sheet's DX high; otherwise the fixed height from the
  // options is used.
  const long double wys = o.GodloProporcjonalne ? static_cast<long double>(tab->DX) / 10 : o.WysokoscGodla;
  for (long long i = 0; i <= nx; ++i) {
    // Each label sits 20000 units below and to the right of its grid intersection, and the emblem
    // is computed for that same point in metres, so it names the sheet the label lies in.
    const WorldCoord x = xs + i * tab->DX - 20000;
    for (long long j = 0; j <= ny; ++j) {
      const WorldCoord y = ys + j * tab->DY + 20000;
      const QString godlo = WyznaczGodlo(o.Uklad, o.SkalaSekcji, static_cast<long double>(x) / JednostekNaMetr,
                                         static_cast<long double>(y) / JednostekNaMetr);
      Napisz(Do1250(godlo), "Courier New", wys, Piks(x, y), o.KolorSekcji);
    }
  }
}

// ---- rasters ----

// The page inside the print area, drawn by the view's raster painter: the
// same clipping, choice of working copy and nearest-neighbour sampling as on
// the screen, onto whole printer pixels as Piks rounds.
void TDrukarz::DrukujRastry() {
  const long double s = druk_.SkalaDokladna;
  // The page window is cut to the print area; an empty overlap draws nothing.
  const WorldCoord x0 = std::max(druk_.ObszarXMin, druk_.PoczatekX);
  const WorldCoord y0 = std::max(druk_.ObszarYMin, druk_.PoczatekY);
  const WorldCoord x1 = std::min(druk_.ObszarXMax, Gora(druk_.PoczatekX + druk_.WysokoscDruku * s));
  const WorldCoord y1 = std::min(druk_.ObszarYMax, Gora(druk_.PoczatekY + druk_.SzerokoscDruku * s));
  if (x0 >= x1 || y0 >= y1) return;
  // The top-left pixel comes from (x1, y0) and the bottom-right from (x0, y1); a QRect is
  // inclusive, hence the -1 on the far corner.
  const QPointF lewyGorny = Piks(x1, y0), prawyDolny = Piks(x0, y1);
  const QRect cel(QPoint(static_cast<int>(lewyGorny.x()), static_cast<int>(lewyGorny.y())),
                  QPoint(static_cast<int>(prawyDolny.x()) - 1, static_cast<int>(prawyDolny.y()) - 1));
  if (cel.isEmpty()) return;
  // Rasters are drawn in list order, so later ones cover earlier ones.
  for (const TRaster* r = dok_.Rastry.Pierwszy; r; r = r->Nast)
    if (r->Widoczny) RysujRaster(p_, *r, TProstokat{x0, y0, x1, y1}, cel);  // an unreadable copy is left out
}

}  // namespace planora

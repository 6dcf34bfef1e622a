// Painters of the element kinds.
#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPainter>

#include "view/malarz.h"

namespace planora {
namespace {

// Pixel coordinates at or beyond ±kZakres count as out of range: such points are skipped, or kept
// unrounded so that a shape keeps its true extent off screen.
constexpr double kZakres = 1.0e6;

// Pixel positions are mostly whole already (the mapping rounded them).
int NaPiksel(double v) {
  // Truncation towards zero; when it equals v, the value was already whole and is returned as is.
  // For example, 12.0 gives 12, while 12.6 goes through Zaokraglij. Callers pass only values that
  // WZakresie accepted, which keeps the int cast in range.
  const int i = static_cast<int>(v);
  return i == v ? i : static_cast<int>(Zaokraglij(v));
}

bool WZakresie(const QPointF& p) { return std::fabs(p.x()) < kZakres && std::fabs(p.y()) < kZakres; }

// Column of the left end of a label: anchor Y, Y - w/2 or Y - w by the justification column.
long double LewaKrawedz(int justowanie, WorldCoord y, std::int64_t w) {
  // Justification codes 1..9 give column (j-1)%3, and any other code falls back to column 0. For
  // example, 5 gives Y - w/2, 9 gives Y - w, and 0 or 10 give Y. The long double keeps the half of
  // an odd width: w 5 gives Y - 2.5.
  switch ((justowanie >= 1 && justowanie <= 9) ? (justowanie - 1) % 3 : 0) {
    case 1: return static_cast<long double>(y) - static_cast<long double>(w) / 2;
    case 2: return static_cast<long double>(y) - w;
    default: return y;
  }
}

}  // namespace

// X grows up the rows (NaWiersz gives a smaller row for a larger X), so codes 1-3 move the point
// up by the height h, 4-6 by h/2, and 7-9 leave it at x. For example, code 4 with h 3000 gives X =
// x + 1500 and Y = y.
TPunktSwiata PozycjaTekstu(int justowanie, std::int64_t h, std::int64_t w, WorldCoord x, WorldCoord y) {
  const int j = (justowanie >= 1 && justowanie <= 9) ? justowanie - 1 : 0;
  TPunktSwiata p;
  switch (j / 3) {
    case 0: p.X = x + h; break;
    case 1: p.X = Zaokraglij(static_cast<long double>(x) + static_cast<long double>(h) / 2); break;
    default: p.X = x; break;
  }
  p.Y = Zaokraglij(LewaKrawedz(justowanie, y, w));
  return p;
}

std::string TekstNumeru(const TPunkt& p, const TOpcje& opcje) {
  // A negative SkracajO counts as 0, and an offset at or past the end gives an empty string. For
  // example, "12345" with SkracajO 2 gives "345", and with 5 or more it gives "".
  if (!opcje.SkracajNumery) return p.Numer;
  const std::size_t o = static_cast<std::size_t>(std::max(0, opcje.SkracajO));
  return o >= p.Numer.size() ? std::string() : p.Numer.substr(o);
}

void TMalarz::RysujElement(const TElement* e, TTrybRysowania tryb, std::int64_t kolorWymuszony, bool podswietl) {
  if (!e) return;
  // A symbol returns before the colour is worked out, because RysujSymbol computes its own colour
  // and passes it, with its highlight, to each of its parts.
  if (e->Typ == reSymbol) {
    RysujSymbol(static_cast<const TSymbol*>(e), tryb, kolorWymuszony, podswietl);
    return;
  }
  std::uint32_t kolor = KolorElementu(e, podswietl, kolorWymuszony);
  // Erase mode draws the element again in the background colour.
  if (tryb == trWymaz) kolor = dok_.Opcje.KolorTla;
  switch (e->Typ) {
    case reLinia: case rePolilinia: case reWielokat: case reProstokat:
      // These four kinds share the TLinia vertex chain and are all drawn as one polyline.
      RysujLiniowy(static_cast<const TLinia*>(e), tryb, kolor);
      break;
    case rePunkt: RysujPunkt(static_cast<const TPunkt*>(e), tryb, kolor); break;
    case reTekst: RysujTekst(static_cast<const TTekst*>(e), tryb, kolor); break;
    case reOkrag: case reOkragB: RysujOkrag(static_cast<const TOkrag*>(e), tryb, kolor); break;
    case reLuk: RysujLukElement(static_cast<const TLuk*>(e), tryb, kolor); break;
    default: break;
  }
}

void TMalarz::RysujLiniowy(const TLinia* l, TTrybRysowania tryb, std::uint32_t kolor) {
  if (!l->Wierzcholki) return;
  // In normal mode, an element whose Rozmiar is under three pixels of world units becomes one
  // pixel at its first vertex. For example, at Skala 1000 this applies below 3000. Other modes
  // always draw the full shape.
  if (tryb == trNormalny && l->Rozmiar < 3 * widok_.Skala) {
    const QPointF p = Piks(l->Wierzcholki->X, l->Wierzcholki->Y);
    if (WZakresie(p)) Piksel(NaPiksel(p.x()), NaPiksel(p.y()), KolorQ(kolor), tryb);
    return;
  }
  UstawPioro(kolor, tryb, l->Grubosc, dok_.TypLiniiEfektywny(l, l->TypLinii));
  std::vector<QPointF>& p = punkty_;
  // The member buffer keeps its capacity from one element to the next, but still holds the
  // previous element's points, so it must be cleared first.
  p.clear();
  for (const TWierzcholek* w = l->Wierzcholki; w; w = w->Nast) p.push_back(Piks(w->X, w->Y));
  Polilinia(p);
  // With PunktyKluczowe on, each vertex that lies in range gets a cross.
  if (dok_.Opcje.PunktyKluczowe) {
    for (const QPointF& q : p)
      if (WZakresie(q)) KrzyzykPiksela(NaPiksel(q.x()), NaPiksel(q.y()));
  }
}

void TMalarz::RysujOkrag(const TOkrag* o, TTrybRysowania tryb, std::uint32_t kolor) {
  // The width is capped at 1000 before the cast to int.
  UstawPioro(kolor, tryb, static_cast<int>(std::min<std::uint32_t>(o->Grubosc, 1000)),
             dok_.TypLiniiEfektywny(o, o->TypLinii));
  const long double s = widok_.Skala;
  // The box is computed in long double from the centre ± R, so large coordinates cannot overflow.
  // Y gives the columns, and X gives the rows, with X + R at the top. For example, Skala 1000,
  // PoczatekY 0, Y 50000 and R 10000 give columns 40 and 60.
  const long double cd1 = (static_cast<long double>(o->Y) - o->R - widok_.PoczatekY) / s;
  const long double cd2 = (static_cast<long double>(o->Y) + o->R - widok_.PoczatekY) / s;
  const long double rd1 = (static_cast<long double>(o->X) + o->R - widok_.PoczatekX) / s;
  const long double rd2 = (static_cast<long double>(o->X) - o->R - widok_.PoczatekX) / s;
  // Within range the corners are the rounded pixels of the mapping.
  auto kol = [&](long double v) { return std::fabs(v) < kZakres ? static_cast<double>(Zaokraglij(v)) : double(v); };
  // Rows flip as in NaWiersz: H minus the rounded offset, or minus the raw value when it is out of
  // range.
  auto wier = [&](long double v) {
    return std::fabs(v) < kZakres ? static_cast<double>(widok_.H - Zaokraglij(v)) : double(widok_.H - v);
  };
  // The last flag is the one that RysujPunkt sets from !PunktyPrzezroczyste; here it is false.
  Elipsa(kol(cd1), wier(rd1), kol(cd2), wier(rd2), false);
  if (dok_.Opcje.PunktyKluczowe) RysujKrzyzyk(o->X, o->Y);
}

std::vector<QPointF> PunktyLuku(double c, double r, double rho, long double katPoczatkowy, long double katKoncowy) {
  const long double pi = std::numbers::pi_v<long double>;
  // Screen angles: column c + rho cos t, row r + rho sin t (rows grow downwards).
  const long double ts = katPoczatkowy - pi / 2, te = katKoncowy - pi / 2;
  // The sweep runs from te to ts and is brought into (0, 2π], so equal angles draw a full circle.
  long double sweep = ts - te;
  if (sweep <= 0) sweep += 2 * pi;
  // There is about one point per degree plus 1 %, with at least 2. For example, a 90° sweep gives
  // round(90.9) = 91 points: the end point, 89 one-degree steps and the start point.
  const std::int64_t n = std::max<std::int64_t>(2, Zaokraglij(std::fabs(sweep) * 1.01L / (pi / 180)));
  std::vector<QPointF> p;
  auto dodaj = [&](long double x, long double y) {
    const bool wz = std::fabs(x) < kZakres && std::fabs(y) < kZakres;
    p.emplace_back(wz ? double(Zaokraglij(x)) : double(x), wz ? double(Zaokraglij(y)) : double(y));
  };
  long double dx = rho * std::cos(te), dy = rho * std::sin(te);
  dodaj(c + dx, r + dy);
  // Each point comes from the previous one by a one-degree rotation, using a cosine and sine
  // computed once.
  const long double cs = std::cos(pi / 180), sn = std::sin(pi / 180);
  // With at most 358 steps the walk stays inside one turn. For a full circle, n is 364, so the
  // walk stops at te + 358° and the exact start point closes the remaining 2°.
  const std::int64_t obroty = std::min<std::int64_t>(n - 2, 358);
  for (std::int64_t i = 0; i < obroty; ++i) {
    const long double nx = dx * cs - dy * sn, ny = dx * sn + dy * cs;
    dx = nx;
    dy = ny;
    dodaj(c + dx, r + dy);
  }
  // The last point is computed directly, so the error built up by the rotations never shifts the
  // arc's start.
  dodaj(c + rho * std::cos(ts), r + rho * std::sin(ts));
  return p;
}

void TMalarz::RysujLuk(double c, double r, double rho, long double katPoczatkowy, long double katKoncowy) {
  Polilinia(PunktyLuku(c, r, rho, katPoczatkowy, katKoncowy));
}

void TMalarz::RysujLukElement(const TLuk* l, TTrybRysowania tryb, std::uint32_t kolor) {
  UstawPioro(kolor, tryb, static_cast<int>(std::min<std::uint32_t>(l->Grubosc, 1000)),
             dok_.TypLiniiEfektywny(l, l->TypLinii));
  const QPointF srodek = Piks(l->X, l->Y);
  // The radius in pixels is R / Skala. After the -π/2 shift, an angle a lands at column c + ρ sin
  // a and row r - ρ cos a, which is world X + R cos a, Y + R sin a.
  RysujLuk(srodek.x(), srodek.y(), static_cast<double>(static_cast<long double>(l->R) / widok_.Skala),
           l->KatPoczatkowy, l->KatKoncowy);
  if (dok_.Opcje.PunktyKluczowe) RysujKrzyzyk(l->X, l->Y);
}

void TMalarz::RysujPunkt(const TPunkt* p, TTrybRysowania tryb, std::uint32_t kolor) {
  const TOpcje& o = dok_.Opcje;
  const std::int64_t s = widok_.Skala;
  const std::string numer = TekstNumeru(*p, o);
  // Shortened numbers need their width measured again, while full ones use the stored
  // OpisSzerokosc.
  const std::int64_t szerokosc =
      o.SkracajNumery ? SzerokoscTekstu(numer, p->Czcionka, p->OpisWysokosc) : p->OpisSzerokosc;
  UstawPioro(kolor, tryb, 1, 1);
  // The marker half-size in world units is SkalaPunktow percent of Wielkosc. For example, 100 and
  // 500 give u = 500, a box 1000 units wide around (X, Y).
  const std::int64_t u = Zaokraglij(static_cast<long double>(o.SkalaPunktow) * p->Wielkosc / 100);
  const QPointF a = Piks(p->X + u, p->Y - u), b = Piks(p->X - u, p->Y + u);
  Elipsa(a.x(), a.y(), b.x(), b.y(), !o.PunktyPrzezroczyste);
  if (o.PunktyKluczowe) RysujKrzyzyk(p->X, p->Y);
  // In inverted mode only the marker and its cross are drawn, with no label.
  if (tryb == trOdwrocony) return;
  const std::int64_t hs = Zaokraglij(static_cast<long double>(o.SkalaPunktow) * p->OpisWysokosc / 100);
  const std::int64_t ws = Zaokraglij(static_cast<long double>(o.SkalaPunktow) * szerokosc / 100);
  // A label at most 5 pixels high is drawn as a horizontal line, from its left edge and ws / s
  // pixels long. For example, at s 1000, hs 4000 gives a line, while hs 6000 gives 6-pixel text.
  if (5 * s >= hs) {
    const long double rd = (static_cast<long double>(p->OpisX) - widok_.PoczatekX) / s;
    const long double cd = (LewaKrawedz(p->Justowanie, p->OpisY, ws) - widok_.PoczatekY) / s;
    // An off-range label is dropped before the int casts.
    if (std::fabs(rd) >= kZakres || std::fabs(cd) >= kZakres) return;
    const int r = static_cast<int>(widok_.H - Zaokraglij(rd)), c0 = static_cast<int>(Zaokraglij(cd));
    Pozioma(c0, c0 + static_cast<int>(Zaokraglij(static_cast<long double>(ws) / s)), r, KolorQ(kolor), tryb);
    return;
  }
  const TPunktSwiata lg = PozycjaTekstu(p->Justowanie, hs, ws, p->OpisX, p->OpisY);
  const QPointF q = Piks(lg.X, lg.Y);
  if (!WZakresie(q)) return;
  // The font height in pixels is hs / s, capped at 100000.
  NapiszTekst(numer, p->Czcionka, static_cast<int>(std::min<std::int64_t>(Zaokraglij(static_cast<long double>(hs) / s), 100000)),
              NaPiksel(q.x()), NaPiksel(q.y()), KolorQ(kolor));
}

void TMalarz::RysujTekst(const TTekst* t, TTrybRysowania tryb, std::uint32_t kolor) {
  // Inverted mode returns before anything is drawn, the key cross included.
  if (tryb == trOdwrocony) return;
  const std::int64_t s = widok_.Skala;
  // This uses the same 5-pixel rule as point labels, but on the text's own height and width, with
  // no SkalaPunktow.
  if (5 * s >= t->Wysokosc) {
    const long double rd = (static_cast<long double>(t->X) - widok_.PoczatekX) / s;
    const long double cd = (LewaKrawedz(t->Justowanie, t->Y, t->Szerokosc) - widok_.PoczatekY) / s;
    if (std::fabs(rd) < kZakres && std::fabs(cd) < kZakres) {
      const int r = static_cast<int>(widok_.H - Zaokraglij(rd)), c0 = static_cast<int>(Zaokraglij(cd));
      Pozioma(c0, c0 + static_cast<int>(Zaokraglij(static_cast<long double>(t->Szerokosc) / s)), r, KolorQ(kolor),
              tryb);
    }
  } else {
    const TPunktSwiata lg = PozycjaTekstu(t->Justowanie, t->Wysokosc, t->Szerokosc, t->X, t->Y);
    const QPointF q = Piks(lg.X, lg.Y);
    if (WZakresie(q))
      NapiszTekst(t->Tekst, t->Czcionka,
                  static_cast<int>(std::min<std::int64_t>(Zaokraglij(static_cast<long double>(t->Wysokosc) / s), 100000)),
                  NaPiksel(q.x()), NaPiksel(q.y()), KolorQ(kolor));
  }
  if (dok_.Opcje.PunktyKluczowe) {
    // Nothing earlier in this method sets a pen, so the cross needs its own pen, width 1 and type
    // 0.
    UstawPioro(kolor, tryb, 1, 0);
    RysujKrzyzyk(t->X, t->Y);
  }
}

void TMalarz::RysujSymbol(const TSymbol* s, TTrybRysowania tryb, std::int64_t kolorWymuszony, bool podswietl) {
  // A selected symbol highlights all of its parts. The symbol's colour goes to each part as its
  // kolorWymuszony, and nested symbols recurse through RysujElement.
  const bool h = podswietl || s->Zaznaczony == 1;
  const std::uint32_t kolor = KolorElementu(s, h, kolorWymuszony);
  for (const TElement* d = s->Elementy; d; d = d->Nast) RysujElement(d, tryb, kolor, h);
}

}  // namespace planora

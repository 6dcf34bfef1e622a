#include "edit/ogrodzenie.h"

#include <algorithm>
#include <limits>

#include "edit/kandydaci.h"
#include "view/malarz.h"

namespace planora {
namespace {

bool Prostokatne(const TLinia& o) { return o.Typ == reProstokat || o.Typ == reOgrodzenieProst; }

// The fence prepared once for many tests: its vertices and their box. Each
// test first rules out what cannot meet the fence, with the same answer the
// full test would give.
class TOgrodzenie {
 public:
  explicit TOgrodzenie(const TLinia& o) : prost_(Prostokatne(o)) {
    for (const TWierzcholek* w = o.Wierzcholki; w; w = w->Nast) v_.push_back({w->X, w->Y});
    if (v_.empty()) return;
    xMin_ = xMax_ = v_[0].X;
    yMin_ = yMax_ = v_[0].Y;
    for (const TPunktXY& p : v_) {
      xMin_ = std::min(xMin_, p.X); xMax_ = std::max(xMax_, p.X);
      yMin_ = std::min(yMin_, p.Y); yMax_ = std::max(yMax_, p.Y);
    }
    xe_ = xMax_ + 10000;
  }

  bool Punkt(WorldCoord x, WorldCoord y) const {
    if (v_.empty()) return false;
    if (prost_) return xMin_ < x && x < xMax_ && yMin_ < y && y < yMax_;
    // The ray segment lies on row y from x northwards: it meets no edge off the box.
    if (y < yMin_ || y > yMax_ || x > xMax_) return false;
    int n = 0;
    for (std::size_t i = 0; i + 1 < v_.size(); ++i)
      if (OdcinkiPrzecinajaSie({x, y}, {xe_, y}, v_[i], v_[i + 1])) ++n;
    return n % 2 == 1;
  }

  bool Odcinek(TPunktXY a, TPunktXY b) const {
    if (v_.empty()) return false;
    if (std::max(a.X, b.X) < xMin_ || std::min(a.X, b.X) > xMax_ || std::max(a.Y, b.Y) < yMin_ ||
        std::min(a.Y, b.Y) > yMax_)
      return false;
    for (std::size_t i = 0; i + 1 < v_.size(); ++i)
      if (OdcinkiPrzecinajaSie(a, b, v_[i], v_[i + 1])) return true;
    return false;
  }

  bool Okrag(std::int64_t r, WorldCoord x, WorldCoord y) const {
    // A vertex off the circle's box lies more than r + 1 away: no edge can qualify.
    if (x + r + 1 < xMin_ || x - r - 1 > xMax_ || y + r + 1 < yMin_ || y - r - 1 > yMax_) return false;
    for (std::size_t i = 0; i + 1 < v_.size(); ++i) {
      const std::int64_t da = Odleglosc({x, y}, v_[i]), db = Odleglosc({x, y}, v_[i + 1]);
      if ((da <= r && r <= db) || (db <= r && r <= da)) return true;
    }
    return false;
  }

  // The region outside which a point is never inside and a segment never
  // crosses: the box, and for a polygon also the strip south of it (a ray
  // through a vertex may count it inside there).
  TProstokat Obszar(WorldCoord zapas = 0) const {
    if (v_.empty()) return {1, 1, 0, 0};
    const WorldCoord dol = prost_ ? xMin_ : std::numeric_limits<WorldCoord>::min() / 4;
    return {dol - zapas, yMin_ - zapas, xMax_ + zapas, yMax_ + zapas};
  }

  // Boxes whose union holds every element that can be inside or crossing:
  // the fence box and, for a polygon, the thin strips south of it along each
  // vertex's Y (elsewhere the ray crosses the ring an even number of times).
  std::vector<TProstokat> Obszary(WorldCoord zapas) const {
    std::vector<TProstokat> b;
    if (v_.empty()) return b;
    b.push_back({xMin_ - zapas, yMin_ - zapas, xMax_ + zapas, yMax_ + zapas});
    if (prost_) return b;
    std::vector<WorldCoord> ys;
    for (const TPunktXY& p : v_) ys.push_back(p.Y);
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (WorldCoord y : ys)
      b.push_back({std::numeric_limits<WorldCoord>::min() / 4, y - zapas, xMax_ + zapas, y + zapas});
    return b;
  }

  bool Poza(const TElement* e, WorldCoord zapas = 0) const {
    const TProstokat o = Obszar(zapas);
    return e->XMax < o.XMin || e->XMin > o.XMax || e->YMax < o.YMin || e->YMin > o.YMax;
  }

 private:
  std::vector<TPunktXY> v_;
  bool prost_;
  WorldCoord xMin_ = 0, xMax_ = 0, yMin_ = 0, yMax_ = 0, xe_ = 0;
};

bool WynikSegmentu(int tryb, bool a, bool b, bool c) {
  switch (tryb) {
    case toWewnatrz: return a && b && !c;
    case toWewPrzecinanie: return a || b || c;
    case toNaZewnatrz: return !a && !b && !c;
    default: return !a || !b || c;
  }
}

bool KazdySegment(int tryb) { return tryb == toWewnatrz || tryb == toNaZewnatrz; }

bool WynikPolilinii(const TOgrodzenie& f, const std::vector<TPunktXY>& p, int tryb, bool poza) {
  const bool kazdy = KazdySegment(tryb);
  if (p.size() < 2) return kazdy;
  if (poza) return WynikSegmentu(tryb, false, false, false);
  bool a = f.Punkt(p[0].X, p[0].Y);
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    const bool b = f.Punkt(p[i + 1].X, p[i + 1].Y);
    const bool w = WynikSegmentu(tryb, a, b, f.Odcinek(p[i], p[i + 1]));
    if (kazdy && !w) return false;
    if (!kazdy && w) return true;
    a = b;
  }
  return kazdy;
}

bool WynikLiniowego(const TOgrodzenie& f, const TLinia* l, int tryb) {
  const bool kazdy = KazdySegment(tryb);
  const TWierzcholek* w = l->Wierzcholki;
  if (!w || !w->Nast) return kazdy;
  if (f.Poza(l)) return WynikSegmentu(tryb, false, false, false);
  bool a = f.Punkt(w->X, w->Y);
  for (; w->Nast; w = w->Nast) {
    const TWierzcholek* n = w->Nast;
    const bool b = f.Punkt(n->X, n->Y);
    const bool s = WynikSegmentu(tryb, a, b, f.Odcinek({w->X, w->Y}, {n->X, n->Y}));
    if (kazdy && !s) return false;
    if (!kazdy && s) return true;
    a = b;
  }
  return kazdy;
}

bool WynikPK(int tryb, bool p, bool k) {
  switch (tryb) {
    case toWewnatrz: return p && !k;
    case toWewPrzecinanie: return p || k;
    case toNaZewnatrz: return !p && !k;
    default: return !p || k;
  }
}

bool WynikOkregu(const TOgrodzenie& f, const TOkrag* o, int tryb) {
  return WynikPK(tryb, f.Punkt(o->X, o->Y), f.Okrag(o->R, o->X, o->Y));
}

bool WynikTekstu(const TOgrodzenie& f, const TElement* t, int tryb) {
  const bool poza = f.Poza(t);
  const bool p = !poza && f.Punkt(t->XMin, t->YMin);
  bool k = false;
  if (!poza) {
    const TPunktXY r[4] = {{t->XMin, t->YMin}, {t->XMin, t->YMax}, {t->XMax, t->YMax}, {t->XMax, t->YMin}};
    for (int i = 0; i < 4 && !k; ++i) k = f.Odcinek(r[i], r[(i + 1) % 4]);
  }
  return WynikPK(tryb, p, k);
}

bool WynikPunktu(const TOgrodzenie& f, const TPunkt* p, int tryb) {
  const bool w = f.Punkt(p->X, p->Y);
  return tryb == toWewnatrz || tryb == toWewPrzecinanie ? w : !w;
}

bool WynikSymbolu(const TOgrodzenie& f, const TSymbol* s, int tryb) {
  const bool kazdy = KazdySegment(tryb);
  for (const TElement* d = s->Elementy; d; d = d->Nast) {
    bool w;
    if (JestLiniowy(d->Typ)) w = WynikLiniowego(f, static_cast<const TLinia*>(d), tryb);
    else if (d->Typ == rePunkt) w = WynikPunktu(f, static_cast<const TPunkt*>(d), tryb);
    else if (d->Typ == reTekst) w = WynikTekstu(f, d, tryb);
    else if (JestOkregiem(d->Typ)) w = WynikOkregu(f, static_cast<const TOkrag*>(d), tryb);
    else if (d->Typ == reSymbol) w = WynikSymbolu(f, static_cast<const TSymbol*>(d), tryb);
    else continue;
    if (kazdy && !w) return false;
    if (!kazdy && w) return true;
  }
  return kazdy;
}

}  // namespace

bool PunktWWielokacie(const TLinia& o, WorldCoord x, WorldCoord y) { return TOgrodzenie(o).Punkt(x, y); }

bool OkragPrzecinaWielokat(const TLinia& o, std::int64_t r, WorldCoord x, WorldCoord y) {
  return TOgrodzenie(o).Okrag(r, x, y);
}

bool OdcinekPrzecinaOgrodzenie(const TLinia& o, TPunktXY a, TPunktXY b) { return TOgrodzenie(o).Odcinek(a, b); }

std::vector<TPunktXY> PoliliniaLuku(const TLuk& l) {
  // The screen polyline with column = Y and row = -X is the world polyline.
  const std::vector<QPointF> p = PunktyLuku(static_cast<double>(l.Y), -static_cast<double>(l.X),
                                            static_cast<double>(l.R), l.KatPoczatkowy, l.KatKoncowy);
  std::vector<TPunktXY> w;
  w.reserve(p.size());
  for (const QPointF& q : p) w.push_back({Zaokraglij(-static_cast<long double>(q.y())), Zaokraglij(q.x())});
  return w;
}

bool JestOgrodzenie(const TDokument& dok) {
  return dok.OgrodzeniePokazane && dok.Ogrodzenie && dok.Ogrodzenie->Wierzcholki &&
         dok.Ogrodzenie->Wierzcholki->Nast;
}

std::size_t ElementyOgrodzenia(const TDokument& dok, const TLinia& ogrodzenie, int tryb, bool tylkoAktywna,
                               TListaElementow& wynik) {
  wynik.clear();
  const TOgrodzenie f(ogrodzenie);
  auto dostepny = [&](const TElement* e) {
    return dok.WarstwaWidoczna(e->Warstwa) && !dok.WarstwaZablokowana(e->Warstwa) &&
           (!tylkoAktywna || e->Warstwa == dok.AktywnaWarstwa);
  };
  // Inside modes take only what meets the fence's region (plus what no box
  // describes, which the index always returns); outside modes walk everything.
  const bool wewnatrz = tryb == toWewnatrz || tryb == toWewPrzecinanie;
  const std::vector<TProstokat> obszary = f.Obszary(2);
  const std::vector<TProstokat>* box = wewnatrz ? &obszary : nullptr;
  auto przejdz = [&](const TLista& lista, auto&& test) {
    kandydaci::Przejdz(dok, lista, box, false, [&](TElement* e) {
      if (dostepny(e) && test(e)) wynik.push_back(e);
      return true;
    });
  };
  przejdz(dok.Linie, [&](TElement* e) {
    return e->Typ <= reProstokat && WynikLiniowego(f, static_cast<TLinia*>(e), tryb);
  });
  przejdz(dok.Symbole, [&](TElement* e) { return WynikSymbolu(f, static_cast<TSymbol*>(e), tryb); });
  przejdz(dok.Okregi, [&](TElement* e) {
    return e->Typ == reOkrag && WynikOkregu(f, static_cast<TOkrag*>(e), tryb);
  });
  przejdz(dok.Luki, [&](TElement* e) {
    const bool poza = f.Poza(e, 2);
    return WynikPolilinii(f, poza ? std::vector<TPunktXY>{{0, 0}, {0, 0}} : PoliliniaLuku(*static_cast<TLuk*>(e)),
                          tryb, poza);
  });
  przejdz(dok.Teksty, [&](TElement* e) { return WynikTekstu(f, e, tryb); });
  przejdz(dok.Punkty, [&](TElement* e) { return WynikPunktu(f, static_cast<TPunkt*>(e), tryb); });
  return wynik.size();
}

}  // namespace planora

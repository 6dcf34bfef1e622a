/*
 * Makes, copies, frees and measures drawing records, and exchanges their content for undo. Each
 * record's Typ chooses its concrete struct: line kinds own a vertex chain, and a symbol owns a
 * chain of child records. UstalZakres sets a record's box and its Rozmiar (the box diagonal).
 * DodajDoSymbolu and DodajDoWzorca grow a box as children are appended. KopiujDokladnie and
 * ZamienTresc let the journal keep an unlinked copy and later exchange it with the live record
 * while leaving the live record's list links in place.
 */
#include "model/elementy.h"

#include <cmath>
#include <numbers>

#include "model/obliczenia.h"
#include "model/komunikaty.h"

namespace planora {
namespace {

// Walks a Nast chain and frees each record with its own vertices or children; a null head frees
// nothing.
void ZwolnijLancuch(TElement* e) {
  while (e) {
    TElement* nast = e->Nast;
    ZwolnijRekord(e);
    e = nast;
  }
}

// Grows cel's box to also cover e's box; Rozmiar is left unchanged.
void Poszerz(TElement* cel, const TElement* e) {
  cel->XMin = std::min(cel->XMin, e->XMin);
  cel->YMin = std::min(cel->YMin, e->YMin);
  cel->XMax = std::max(cel->XMax, e->XMax);
  cel->YMax = std::max(cel->YMax, e->YMax);
}

void UstalRozmiar(TElement* e) { e->Rozmiar = Odleglosc(e->XMin, e->YMin, e->XMax, e->YMax); }

// Appends e at the tail of the owner's Elementy chain; e's old links are overwritten, so e must
// not be in another chain.
template <typename T>
void Dolacz(T* wlasciciel, TElement* e) {
  e->Nast = nullptr;
  e->Poprz = wlasciciel->OstatniElement;
  if (wlasciciel->OstatniElement)
    wlasciciel->OstatniElement->Nast = e;
  else
    wlasciciel->Elementy = e;
  wlasciciel->OstatniElement = e;
}

// Quadrant 1 to 4 of an angle in radians, with each boundary belonging to the higher quadrant:
// pi/2 gives 2. A negative angle gives 1 and anything at or above 3pi/2 gives 4.
int Cwiartka(long double a) {
  constexpr long double pi = std::numbers::pi_v<long double>;
  if (a < pi / 2) return 1;
  if (a < pi) return 2;
  if (a < 3 * pi / 2) return 3;
  return 4;
}

// Circle extremes passed while the azimuth decreases from one quadrant to another.
enum : unsigned { kN = 1, kE = 2, kS = 4, kW = 8 };
// Row is the start quadrant, column the end quadrant. Same quadrant gives 0, so only the endpoints
// count. kN is applied to XMax, kE to YMax, kS to XMin and kW to YMin.
constexpr unsigned kEkstrema[4][4] = {
    {0, kN | kW | kS, kN | kW, kN},
    {kE, 0, kE | kN | kW, kE | kN},
    {kS | kE, kS, 0, kS | kE | kN},
    {kW | kS | kE, kW | kS, kW, 0},
};

// The box starts as the two endpoints and then takes each extreme passed. Example: centre (0,0), R
// 10, start pi/4, end 3pi/4. The endpoints are about (7,7) and (-7,7), and the table entry [0][1]
// is kN|kW|kS, giving X from -10 to 10 and Y from -10 to 7.
void ZakresLuku(TLuk* l) {
  const long double r = static_cast<long double>(l->R);
  const WorldCoord sx = l->X + Zaokraglij(r * std::cos(l->KatPoczatkowy));
  const WorldCoord sy = l->Y + Zaokraglij(r * std::sin(l->KatPoczatkowy));
  const WorldCoord ex = l->X + Zaokraglij(r * std::cos(l->KatKoncowy));
  const WorldCoord ey = l->Y + Zaokraglij(r * std::sin(l->KatKoncowy));
  l->XMin = std::min(sx, ex);
  l->XMax = std::max(sx, ex);
  l->YMin = std::min(sy, ey);
  l->YMax = std::max(sy, ey);
  const unsigned m = kEkstrema[Cwiartka(l->KatPoczatkowy) - 1][Cwiartka(l->KatKoncowy) - 1];
  if (m & kN) l->XMax = std::max(l->XMax, l->X + l->R);
  if (m & kE) l->YMax = std::max(l->YMax, l->Y + l->R);
  if (m & kS) l->XMin = std::min(l->XMin, l->X - l->R);
  if (m & kW) l->YMin = std::min(l->YMin, l->Y - l->R);
}

}  // namespace

TSymbolWzorzec::~TSymbolWzorzec() { ZwolnijLancuch(Elementy); }

TSymbolWzorzec::TSymbolWzorzec(TSymbolWzorzec&& o) noexcept { *this = std::move(o); }

// The chain this pattern holds is freed first. The source's pointers are then nulled so that its
// destructor frees nothing now owned here.
TSymbolWzorzec& TSymbolWzorzec::operator=(TSymbolWzorzec&& o) noexcept {
  if (this != &o) {
    ZwolnijLancuch(Elementy);
    Nazwa = std::move(o.Nazwa);
    Opis = std::move(o.Opis);
    Elementy = o.Elementy;
    OstatniElement = o.OstatniElement;
    XMin = o.XMin; YMin = o.YMin; XMax = o.XMax; YMax = o.YMax;
    Rozmiar = o.Rozmiar;
    o.Elementy = o.OstatniElement = nullptr;
  }
  return *this;
}

// Leaves both vertex pointers null, so the line can be rebuilt with DodajWierzcholek.
void ZwolnijWierzcholki(TLinia* l) {
  TWierzcholek* w = l->Wierzcholki;
  while (w) {
    TWierzcholek* n = w->Nast;
    delete w;
    w = n;
  }
  l->Wierzcholki = l->OstatniWierzcholek = nullptr;
}

// Deletes through the concrete type that Typ names; null is ignored.
void ZwolnijRekord(TElement* e) {
  if (!e) return;
  switch (e->Typ) {
    case reLinia: case rePolilinia: case reWielokat: case reProstokat:
    case reOgrodzenieProst: case reOgrodzenieWielokat: {
      auto* l = static_cast<TLinia*>(e);
      ZwolnijWierzcholki(l);
      delete l;
      break;
    }
    case rePunkt: delete static_cast<TPunkt*>(e); break;
    case reTekst: delete static_cast<TTekst*>(e); break;
    case reOkrag: case reOkragB: delete static_cast<TOkrag*>(e); break;
    case reLuk: delete static_cast<TLuk*>(e); break;
    case reSymbol: {
      auto* s = static_cast<TSymbol*>(e);
      ZwolnijLancuch(s->Elementy);
      delete s;
      break;
    }
    default: break;  // no record of another kind is ever made
  }
}

// Rozmiar accumulates path length: the first vertex resets it to 0, and each later one adds its
// distance from the previous vertex.
void DodajWierzcholek(TLinia* l, WorldCoord x, WorldCoord y) {
  auto* w = new TWierzcholek;
  w->X = x;
  w->Y = y;
  w->Poprz = l->OstatniWierzcholek;
  if (l->OstatniWierzcholek) {
    l->OstatniWierzcholek->Nast = w;
    l->Rozmiar += Odleglosc(l->OstatniWierzcholek->X, l->OstatniWierzcholek->Y, x, y);
  } else {
    l->Wierzcholki = w;
    l->Rozmiar = 0;
  }
  l->OstatniWierzcholek = w;
}

// Deep copy with all four list links nulled, so the copy belongs to no list. The struct copy
// shares the vertex or child pointers, so those are cleared and rebuilt. An unknown Typ yields
// nullptr, and DodajDoSymbolu then skips that child.
TElement* KopiujElement(const TElement* e) {
  if (!e) return nullptr;
  TElement* kopia = nullptr;
  switch (e->Typ) {
    case reLinia: case rePolilinia: case reWielokat: case reProstokat:
    case reOgrodzenieProst: case reOgrodzenieWielokat: {
      const auto* l = static_cast<const TLinia*>(e);
      auto* k = new TLinia(*l);
      k->Wierzcholki = k->OstatniWierzcholek = nullptr;
      for (const TWierzcholek* w = l->Wierzcholki; w; w = w->Nast) DodajWierzcholek(k, w->X, w->Y);
      kopia = k;
      break;
    }
    case rePunkt: kopia = new TPunkt(*static_cast<const TPunkt*>(e)); break;
    case reTekst: kopia = new TTekst(*static_cast<const TTekst*>(e)); break;
    case reOkrag: case reOkragB: kopia = new TOkrag(*static_cast<const TOkrag*>(e)); break;
    case reLuk: kopia = new TLuk(*static_cast<const TLuk*>(e)); break;
    case reSymbol: {
      const auto* s = static_cast<const TSymbol*>(e);
      auto* k = new TSymbol(*s);
      k->Elementy = k->OstatniElement = nullptr;
      for (const TElement* d = s->Elementy; d; d = d->Nast) DodajDoSymbolu(k, KopiujElement(d));
      kopia = k;
      break;
    }
    default: return nullptr;
  }
  kopia->Poprz = kopia->Nast = kopia->PoprzNaWar = kopia->NastNaWar = nullptr;
  return kopia;
}

// The first child sets the symbol's box and later ones widen it. Rozmiar is not touched here.
void DodajDoSymbolu(TSymbol* s, TElement* e) {
  if (!e) return;
  const bool pierwszy = s->Elementy == nullptr;
  Dolacz(s, e);
  if (pierwszy) {
    s->XMin = e->XMin; s->YMin = e->YMin; s->XMax = e->XMax; s->YMax = e->YMax;
  } else {
    Poszerz(s, e);
  }
}

// Unlike DodajDoSymbolu, this also resets Rozmiar to the new box diagonal after each child.
void DodajDoWzorca(TSymbolWzorzec* w, TElement* e) {
  if (!e) return;
  const bool pierwszy = w->Elementy == nullptr;
  Dolacz(w, e);
  if (pierwszy) {
    w->XMin = e->XMin; w->YMin = e->YMin; w->XMax = e->XMax; w->YMax = e->YMax;
  } else {
    w->XMin = std::min(w->XMin, e->XMin);
    w->YMin = std::min(w->YMin, e->YMin);
    w->XMax = std::max(w->XMax, e->XMax);
    w->YMax = std::max(w->YMax, e->YMax);
  }
  w->Rozmiar = Odleglosc(w->XMin, w->YMin, w->XMax, w->YMax);
}

// For j in 1..9, (j-1)/3 places h along X (from x, centred, or ending at x) and (j-1)%3 places w
// along Y the same way; any other j acts as 1. Example: j 5, x 100, h 20 gives XMin 90 and XMax
// 110.
TProstokat RamkaJustowania(int j, WorldCoord x, WorldCoord y, std::int64_t h, std::int64_t w) {
  const long double hx = static_cast<long double>(h) / 2, wy = static_cast<long double>(w) / 2;
  TProstokat r{};
  switch ((j >= 1 && j <= 9) ? (j - 1) / 3 : 0) {
    case 0: r.XMin = x; r.XMax = x + h; break;
    case 1: r.XMin = Zaokraglij(x - hx); r.XMax = Zaokraglij(x + hx); break;
    default: r.XMin = x - h; r.XMax = x; break;
  }
  switch ((j >= 1 && j <= 9) ? (j - 1) % 3 : 0) {
    case 0: r.YMin = y; r.YMax = y + w; break;
    case 1: r.YMin = Zaokraglij(y - wy); r.YMax = Zaokraglij(y + wy); break;
    default: r.YMin = y - w; r.YMax = y; break;
  }
  return r;
}

// With no vertices it only reports an error and leaves the box and Rozmiar as they were. Otherwise
// Rozmiar becomes the box diagonal, replacing the path length that DodajWierzcholek summed.
void UstalZakresPoliLinii(TLinia* l) {
  const TWierzcholek* w = l->Wierzcholki;
  if (!w) {
    Komunikat(QStringLiteral("Blad w UstalZakresPoliLinii!"));
    return;
  }
  l->XMin = l->XMax = w->X;
  l->YMin = l->YMax = w->Y;
  for (w = w->Nast; w; w = w->Nast) {
    if (w->X < l->XMin) l->XMin = w->X;
    if (w->X > l->XMax) l->XMax = w->X;
    if (w->Y < l->YMin) l->YMin = w->Y;
    if (w->Y > l->YMax) l->YMax = w->Y;
  }
  UstalRozmiar(l);
}

void UstalZakres(TElement* e) {
  switch (e->Typ) {
    case reLinia: case rePolilinia: case reWielokat: case reProstokat:
    case reOgrodzenieProst: case reOgrodzenieWielokat:
      UstalZakresPoliLinii(static_cast<TLinia*>(e));
      return;
    // A point's box covers both its description frame and the square of half-side Wielkosc around
    // (X, Y).
    case rePunkt: {
      auto* p = static_cast<TPunkt*>(e);
      const TProstokat o = RamkaJustowania(p->Justowanie, p->OpisX, p->OpisY, p->OpisWysokosc, p->OpisSzerokosc);
      p->OpisXMin = o.XMin; p->OpisYMin = o.YMin; p->OpisXMax = o.XMax; p->OpisYMax = o.YMax;
      p->XMin = std::min(o.XMin, p->X - p->Wielkosc);
      p->XMax = std::max(o.XMax, p->X + p->Wielkosc);
      p->YMin = std::min(o.YMin, p->Y - p->Wielkosc);
      p->YMax = std::max(o.YMax, p->Y + p->Wielkosc);
      break;
    }
    case reTekst: {
      auto* t = static_cast<TTekst*>(e);
      const TProstokat o = RamkaJustowania(t->Justowanie, t->X, t->Y, t->Wysokosc, t->Szerokosc);
      t->XMin = o.XMin; t->YMin = o.YMin; t->XMax = o.XMax; t->YMax = o.YMax;
      break;
    }
    case reOkrag: case reOkragB: {
      auto* o = static_cast<TOkrag*>(e);
      o->XMin = o->X - o->R; o->XMax = o->X + o->R;
      o->YMin = o->Y - o->R; o->YMax = o->Y + o->R;
      break;
    }
    case reLuk: ZakresLuku(static_cast<TLuk*>(e)); break;
    // Children are measured first, then their boxes are combined. A symbol with no children
    // collapses to its insertion point and gets Rozmiar 0.
    case reSymbol: {
      auto* s = static_cast<TSymbol*>(e);
      if (!s->Elementy) {
        s->XMin = s->XMax = s->X;
        s->YMin = s->YMax = s->Y;
        break;
      }
      for (TElement* d = s->Elementy; d; d = d->Nast) UstalZakres(d);
      s->XMin = s->Elementy->XMin; s->YMin = s->Elementy->YMin;
      s->XMax = s->Elementy->XMax; s->YMax = s->Elementy->YMax;
      for (TElement* d = s->Elementy->Nast; d; d = d->Nast) Poszerz(s, d);
      break;
    }
    // Unknown kinds return before UstalRozmiar, so their Rozmiar keeps its old value.
    default: return;
  }
  UstalRozmiar(e);
}

}  // namespace planora

namespace planora {
namespace {

// Swaps the whole content, including the vertex or child chain pointers, so ownership of those
// chains changes hands too. Each record keeps its own four list links, so the live record stays
// linked where it was and the copy stays unlinked.
template <typename T>
void ZamienRekordy(TElement* a, TElement* b) {
  T& x = *static_cast<T*>(a);
  T& y = *static_cast<T*>(b);
  TElement* lx[] = {x.Poprz, x.Nast, x.PoprzNaWar, x.NastNaWar};
  TElement* ly[] = {y.Poprz, y.Nast, y.PoprzNaWar, y.NastNaWar};
  std::swap(x, y);
  x.Poprz = lx[0]; x.Nast = lx[1]; x.PoprzNaWar = lx[2]; x.NastNaWar = lx[3];
  y.Poprz = ly[0]; y.Nast = ly[1]; y.PoprzNaWar = ly[2]; y.NastNaWar = ly[3];
}

}  // namespace

// The result's box and Rozmiar match e's, so an undo exchange restores exactly the stored values,
// not recomputed ones.
TElement* KopiujDokladnie(const TElement* e) {
  TElement* k = KopiujElement(e);
  // KopiujElement rebuilds vertices and children, which recomputes Rozmiar
  // and a symbol's extent; the stored values come back here.
  auto przywroc = [](auto&& sam, TElement* kopia, const TElement* wzor) -> void {
    if (!kopia) return;
    kopia->XMin = wzor->XMin; kopia->YMin = wzor->YMin; kopia->XMax = wzor->XMax; kopia->YMax = wzor->YMax;
    kopia->Rozmiar = wzor->Rozmiar;
    if (wzor->Typ != reSymbol) return;
    const TElement* d = static_cast<const TSymbol*>(wzor)->Elementy;
    // Children are paired in chain order, and pairing stops at the end of the shorter chain.
    for (TElement* c = static_cast<TSymbol*>(kopia)->Elementy; c && d; c = c->Nast, d = d->Nast) sam(sam, c, d);
  };
  przywroc(przywroc, k, e);
  return k;
}

// a's Typ chooses the struct for both records, so b must be a record of the same concrete type,
// such as the copy made by KopiujDokladnie.
void ZamienTresc(TElement* a, TElement* b) {
  switch (a->Typ) {
    case reLinia: case rePolilinia: case reWielokat: case reProstokat:
    case reOgrodzenieProst: case reOgrodzenieWielokat: ZamienRekordy<TLinia>(a, b); break;
    case rePunkt: ZamienRekordy<TPunkt>(a, b); break;
    case reTekst: ZamienRekordy<TTekst>(a, b); break;
    case reOkrag: case reOkragB: ZamienRekordy<TOkrag>(a, b); break;
    case reLuk: ZamienRekordy<TLuk>(a, b); break;
    case reSymbol: ZamienRekordy<TSymbol>(a, b); break;
    default: break;
  }
}

}  // namespace planora

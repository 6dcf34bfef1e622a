/*
 * Decides whether an element can be saved and read back by passing each of its coordinates and
 * sizes through GeometriaDopuszczalna. Linear kinds are checked vertex by vertex, arcs also need
 * finite angles, and symbols recurse into their children with a depth counter; any kind not listed
 * is refused.
 */
#include "model/zapisywalne.h"

#include <cmath>
#include <initializer_list>

#include "model/wejwyj.h"

namespace planora {
namespace {

// True only when every value passes GeometriaDopuszczalna; an empty list gives true.
bool Wszystkie(std::initializer_list<std::int64_t> v) {
  for (std::int64_t x : v)
    if (!GeometriaDopuszczalna(x)) return false;
  return true;
}

}  // namespace

bool ElementZapisywalny(const TElement* e, int glebokosc) {
  if (!e) return false;
  if (JestLiniowy(e->Typ)) {
    const auto* l = static_cast<const TLinia*>(e);
    // A linear element with no vertices is refused, even though it has no bad value.
    if (!l->Wierzcholki) return false;
    for (const TWierzcholek* w = l->Wierzcholki; w; w = w->Nast)
      if (!Wszystkie({w->X, w->Y})) return false;
    return true;
  }
  switch (e->Typ) {
    case rePunkt: {
      const auto* p = static_cast<const TPunkt*>(e);
      return Wszystkie({p->X, p->Y, p->Wielkosc, p->OpisX, p->OpisY, p->OpisWysokosc, p->OpisSzerokosc});
    }
    case reTekst: {
      const auto* t = static_cast<const TTekst*>(e);
      return Wszystkie({t->X, t->Y, t->Wysokosc, t->Szerokosc});
    }
    case reOkrag: case reOkragB: {
      const auto* o = static_cast<const TOkrag*>(e);
      return Wszystkie({o->X, o->Y, o->R});
    }
    case reLuk: {
      const auto* l = static_cast<const TLuk*>(e);
      // The angles are not coordinates, so they are not checked against limits, only for NaN or
      // infinity.
      return Wszystkie({l->X, l->Y, l->R}) && std::isfinite(static_cast<double>(l->KatPoczatkowy)) &&
             std::isfinite(static_cast<double>(l->KatKoncowy));
    }
    case reSymbol: {
      const auto* s = static_cast<const TSymbol*>(e);
      // The depth is tested before the children, and each child is tested one level deeper: if the
      // limit were 2, a symbol at 0 may hold a symbol at 1, but a symbol inside that one, at 2, is
      // refused.
      if (glebokosc >= MaksZagniezdzenieSymboli || !Wszystkie({s->X, s->Y})) return false;
      for (const TElement* d = s->Elementy; d; d = d->Nast)
        if (!ElementZapisywalny(d, glebokosc + 1)) return false;
      return true;
    }
    // Any other kind code, including kinds that have no record, makes the element unsaveable.
    default: return false;
  }
}

}  // namespace planora

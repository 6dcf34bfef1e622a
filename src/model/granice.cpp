/*
 * Checks elements and whole documents against the file limits declared in granice.h.
 * RekordDopuszczalny tests one record's stored geometry by kind, and ElementNaGlebokosci adds the
 * recursion into a symbol's children with a depth count. The document-level checks add the
 * layer-table test and walk the six kind lists.
 */
#include "model/granice.h"

#include <cmath>
#include <initializer_list>

#include "model/dokument.h"

namespace planora {
namespace {

bool Wszystkie(std::initializer_list<std::int64_t> v) {
  for (std::int64_t x : v)
    if (!GeometriaDopuszczalna(x)) return false;
  return true;
}

// Kinds 1 to 4, 6 to 10 and 13; the fence kinds 11 and 12 are left out, and RekordDopuszczalny
// refuses them too.
bool MaRekord(std::uint16_t typ) {
  return (typ >= reLinia && typ <= reProstokat) || (typ >= rePunkt && typ <= reLuk) || typ == reSymbol;
}

bool ElementNaGlebokosci(const TElement* e, int glebokosc) {
  if (!RekordDopuszczalny(e)) return false;
  if (e->Typ != reSymbol) return true;
  // The top symbol is at depth 0, so a symbol sitting at depth 64 is refused even when it is
  // empty.
  if (glebokosc >= MaksZagniezdzenieSymboli) return false;
  for (const TElement* d = static_cast<const TSymbol*>(e)->Elementy; d; d = d->Nast) {
    // Children on layer 0 and of kinds without a record are not saved.
    if (d->Warstwa == 0 || !MaRekord(d->Typ)) continue;
    if (!ElementNaGlebokosci(d, glebokosc + 1)) return false;
  }
  return true;
}

}  // namespace

bool WartoscDopuszczalna(long double v) {
  if (!std::isfinite(v)) return false;
  // The limit is tested after rounding in the current rounding mode, so a value that rounds onto
  // the limit passes.
  const long double r = std::nearbyintl(v);
  return r >= -static_cast<long double>(MaksWartoscGeometrii) && r <= static_cast<long double>(MaksWartoscGeometrii);
}

std::optional<WorldCoord> ZMetrowWGranicach(long double metry) {
  const long double j = metry * JednostekNaMetr;
  if (!WartoscDopuszczalna(j)) return std::nullopt;
  return Zaokraglij(j);
}

bool RekordDopuszczalny(const TElement* e) {
  switch (e->Typ) {
    case reLinia: case rePolilinia: case reWielokat: case reProstokat: {
      const auto* l = static_cast<const TLinia*>(e);
      // A linear record with no vertex is refused; one vertex is enough here.
      if (!l->Wierzcholki) return false;
      for (const TWierzcholek* w = l->Wierzcholki; w; w = w->Nast)
        if (!GeometriaDopuszczalna(w->X) || !GeometriaDopuszczalna(w->Y)) return false;
      return true;
    }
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
      // Only the centre, the radius and the two angles are tested; an angle need only be finite,
      // not within [0, 2pi).
      return Wszystkie({l->X, l->Y, l->R}) && std::isfinite(static_cast<double>(l->KatPoczatkowy)) &&
             std::isfinite(static_cast<double>(l->KatKoncowy));
    }
    case reSymbol: {
      const auto* s = static_cast<const TSymbol*>(e);
      return Wszystkie({s->X, s->Y});
    }
    default: return false;
  }
}

bool ElementDopuszczalny(const TElement* e) { return ElementNaGlebokosci(e, 0); }

bool ElementDopuszczalny(const TDokument& dok, const TElement* e) {
  // The layer is tested first, so an element on a missing layer is refused before its geometry is
  // walked.
  return e->Warstwa < dok.TWar.size() && ElementDopuszczalny(e);
}

bool DokumentDopuszczalny(const TDokument& dok) {
  // Elements on layer 0 are skipped, as a save does not write them; the first failure ends the
  // walk.
  for (const TLista* l : {&dok.Punkty, &dok.Linie, &dok.Teksty, &dok.Okregi, &dok.Luki, &dok.Symbole})
    for (const TElement* e = l->Pierwszy; e; e = e->Nast)
      if (e->Warstwa != 0 && !ElementDopuszczalny(dok, e)) return false;
  return true;
}

}  // namespace planora

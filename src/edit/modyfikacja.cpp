/*
 * Changes the drawing's existing elements: the selection and its per-element Zaznaczony flags,
 * deletion that respects locked layers, and the fence polyline kept in the document. It also
 * covers translating records and building working sets, and the ghost copies that follow the
 * cursor. Copying and moving go back into the document, and moves are bracketed by its change
 * hooks. Numbered markers are placed by the point search and framed by a computed view.
 */
#include "edit/modyfikacja.h"

#include <algorithm>
#include <unordered_set>

#include "edit/ogrodzenie.h"
#include "edit/trafienie.h"
#include "model/komunikaty.h"

namespace planora {

void WyczyscZaznaczenie(TDokument& dok) {
  // The flags are cleared on every list, not just on the selected elements, so no element stays
  // highlighted when the list and the flags disagree.
  dok.Zaznaczenie.clear();
  for (TLista* l : {&dok.Teksty, &dok.Punkty, &dok.Linie, &dok.Okregi, &dok.Luki, &dok.Symbole})
    for (TElement* e = l->Pierwszy; e; e = e->Nast) e->Zaznaczony = 0;
}

void DodajDoZaznaczenia(TDokument& dok, TElement* e) {
  if (!e) return;
  // The linear search keeps the list free of duplicates; picking the same element twice only sets
  // its flag again.
  if (std::find(dok.Zaznaczenie.begin(), dok.Zaznaczenie.end(), e) == dok.Zaznaczenie.end())
    dok.Zaznaczenie.push_back(e);
  e->Zaznaczony = 1;
}

void ZaznaczOknem(TDokument& dok, WorldCoord x1, WorldCoord y1, WorldCoord x2, WorldCoord y2, bool tylkoAktywna) {
  TLinia okno(reProstokat);
  DodajWierzcholek(&okno, x1, y1);
  DodajWierzcholek(&okno, x1, y2);
  DodajWierzcholek(&okno, x2, y2);
  DodajWierzcholek(&okno, x2, y1);
  DodajWierzcholek(&okno, x1, y1);
  // The old selection's flags are cleared before the fence query refills the list, and the new
  // members are flagged afterwards.
  for (TElement* e : dok.Zaznaczenie) e->Zaznaczony = 0;
  ElementyOgrodzenia(dok, okno, toWewnatrz, tylkoAktywna, dok.Zaznaczenie);
  for (TElement* e : dok.Zaznaczenie) e->Zaznaczony = 1;
  ZwolnijWierzcholki(&okno);
}

std::size_t UsunZaznaczone(TDokument& dok) {
  TListaElementow zaznaczone;
  // The selection is swapped out first, so the document's selection is empty afterwards, even for
  // elements kept on locked layers (their flag is cleared too).
  zaznaczone.swap(dok.Zaznaczenie);
  std::size_t usuniete = 0;
  bool zachowane = false;
  for (TElement* e : zaznaczone) {
    e->Zaznaczony = 0;
    if (dok.WarstwaZablokowana(e->Warstwa)) {
      zachowane = true;
      continue;
    }
    if (dok.UsunElementPoTypie(e)) ++usuniete;
  }
  if (zachowane) Komunikat(QStringLiteral("Elementy z warstwy zablokowanej nie zostaly usuniete."));
  return usuniete;
}

bool UsunWskazany(TDokument& dok, TElement* e) {
  if (!e) return false;
  if (dok.WarstwaZablokowana(e->Warstwa)) {
    // The element is not deleted, but its highlight is still dropped.
    e->Zaznaczony = 0;
    Komunikat(QStringLiteral("Element na warstwie zablokowanej!"));
    return false;
  }
  return dok.UsunElementPoTypie(e);
}

std::size_t UsunZawartoscOgrodzenia(TDokument& dok, const TOpcjeEdycji& opcje) {
  if (!JestOgrodzenie(dok)) return 0;
  TListaElementow zbior;
  // Unlike UsunZaznaczone, this deletes without checking for locked layers; the layer option is
  // passed to the fence query instead.
  ElementyOgrodzenia(dok, *dok.Ogrodzenie, opcje.TrybOgrodzenia, opcje.TylkoWarstwaAktywna, zbior);
  std::size_t n = 0;
  for (TElement* e : zbior)
    if (dok.UsunElementPoTypie(e)) ++n;
  return n;
}

void UsunOgrodzenie(TDokument& dok) {
  ZwolnijWierzcholki(dok.Ogrodzenie);
  dok.OgrodzeniePokazane = false;
}

void UstawOgrodzenieProst(TDokument& dok, WorldCoord x1, WorldCoord y1, WorldCoord x2, WorldCoord y2) {
  TLinia* o = dok.Ogrodzenie;
  // The previous outline is freed and replaced by a closed five-vertex ring; the last vertex
  // repeats the first.
  ZwolnijWierzcholki(o);
  o->Typ = reOgrodzenieProst;
  DodajWierzcholek(o, x1, y1);
  DodajWierzcholek(o, x1, y2);
  DodajWierzcholek(o, x2, y2);
  DodajWierzcholek(o, x2, y1);
  DodajWierzcholek(o, x1, y1);
  UstalZakres(o);
  dok.OgrodzeniePokazane = true;
}

void DodajWierzcholekOgrodzenia(TDokument& dok, WorldCoord x, WorldCoord y) {
  TLinia* o = dok.Ogrodzenie;
  // The polygon kind is set only on the first vertex, so the fence counts as shown once a second
  // vertex exists.
  if (!o->Wierzcholki) o->Typ = reOgrodzenieWielokat;
  DodajWierzcholek(o, x, y);
  UstalZakres(o);
  if (o->Wierzcholki->Nast) dok.OgrodzeniePokazane = true;
}

bool OgrodzenieOtwarte(const TDokument& dok) {
  const TLinia* o = dok.Ogrodzenie;
  if (!o || o->Typ != reOgrodzenieWielokat || !o->Wierzcholki) return false;
  const TWierzcholek* a = o->Wierzcholki;
  const TWierzcholek* z = o->OstatniWierzcholek;
  // A single vertex (a == z) counts as open, as does any ring whose last vertex differs from its
  // first; a closed ring ends on its first point.
  return a == z || a->X != z->X || a->Y != z->Y;
}

bool ZamknijOgrodzenie(TDokument& dok) {
  if (!OgrodzenieOtwarte(dok)) return false;
  TLinia* o = dok.Ogrodzenie;
  DodajWierzcholek(o, o->Wierzcholki->X, o->Wierzcholki->Y);
  UstalZakres(o);
  o->Typ = reOgrodzenieWielokat;
  dok.OgrodzeniePokazane = true;
  return true;
}

void PrzesunRekord(TElement* e, WorldCoord dx, WorldCoord dy) {
  // The stored extent is shifted along with the geometry, so a caller need not recompute it; for
  // linear kinds every vertex moves.
  e->XMin += dx; e->XMax += dx;
  e->YMin += dy; e->YMax += dy;
  if (JestLiniowy(e->Typ)) {
    for (TWierzcholek* w = static_cast<TLinia*>(e)->Wierzcholki; w; w = w->Nast) {
      w->X += dx;
      w->Y += dy;
    }
    return;
  }
  switch (e->Typ) {
    case rePunkt: {
      auto* p = static_cast<TPunkt*>(e);
      p->X += dx; p->Y += dy;
      p->OpisX += dx; p->OpisY += dy;
      p->OpisXMin += dx; p->OpisXMax += dx;
      p->OpisYMin += dy; p->OpisYMax += dy;
      break;
    }
    case reTekst: {
      auto* t = static_cast<TTekst*>(e);
      t->X += dx; t->Y += dy;
      break;
    }
    case reOkrag: case reOkragB: {
      auto* o = static_cast<TOkrag*>(e);
      o->X += dx; o->Y += dy;
      break;
    }
    case reLuk: {
      auto* l = static_cast<TLuk*>(e);
      l->X += dx; l->Y += dy;
      break;
    }
    case reSymbol: {
      auto* s = static_cast<TSymbol*>(e);
      s->X += dx; s->Y += dy;
      // Symbols move their child records recursively, so nested symbols move as a whole.
      for (TElement* d = s->Elementy; d; d = d->Nast) PrzesunRekord(d, dx, dy);
      break;
    }
    default: break;
  }
}

bool WybierzZbiorRoboczy(TDokument& dok, const TOpcjeEdycji& o, WorldCoord x, WorldCoord y, std::int64_t t,
                         TZbiorRoboczy& zbior) {
  // Priority: with the fence option on and a fence present, the fence content is used; otherwise
  // the selection; otherwise one element picked at the click. The flags record which source was
  // used.
  zbior = TZbiorRoboczy{};
  if (o.UzyjOgrodzenia && JestOgrodzenie(dok)) {
    ElementyOgrodzenia(dok, *dok.Ogrodzenie, o.TrybOgrodzenia, o.TylkoWarstwaAktywna, zbior.Elementy);
    zbior.ZOgrodzenia = true;
    return true;
  }
  if (!dok.Zaznaczenie.empty()) {
    zbior.Elementy = dok.Zaznaczenie;
    zbior.ZZaznaczenia = true;
    return true;
  }
  TElement* e = ZnajdzElement(dok, t, y, x);
  if (!e) return false;
  // A picked element is not part of the selection, so its highlight flag is cleared.
  e->Zaznaczony = 0;
  zbior.Elementy.push_back(e);
  return true;
}

void TDuch::Ustaw(const TDokument& dok, const TZbiorRoboczy& zbior) {
  // Any earlier copies are freed first. The ghost owns its copies and frees them in Wyczysc and in
  // the destructor.
  Wyczysc();
  if (zbior.ZOgrodzenia) {
    // The fence outline, as a polyline the painters draw.
    auto* k = static_cast<TLinia*>(KopiujElement(dok.Ogrodzenie));
    // For a fence, the ghost is one polyline copy of the outline in the fence colour with fixed
    // style, not copies of its content.
    k->Typ = rePolilinia;
    k->Kolor = dok.Opcje.KolorOgrodzenia;
    k->TypLinii = 1;
    k->Grubosc = 1;
    k->Warstwa = 0;
    UstalZakres(k);
    el_.push_back(k);
    return;
  }
  for (const TElement* e : zbior.Elementy)
    if (TElement* k = KopiujElement(e)) el_.push_back(k);
}

void TDuch::Przesun(WorldCoord dx, WorldCoord dy) {
  for (TElement* e : el_) PrzesunRekord(e, dx, dy);
}

void TDuch::Wyczysc() {
  for (TElement* e : el_) ZwolnijRekord(e);
  el_.clear();
}

void UsunNieistniejace(const TDokument& dok, TListaElementow& zbior) {
  std::unordered_set<const TElement*> zywe;
  // The set of pointers being looked for lets the walk stop early once every distinct pointer has
  // been found live; duplicates in zbior count once.
  std::unordered_set<const TElement*> szukane(zbior.begin(), zbior.end());
  for (const TLista* l : {&dok.Linie, &dok.Punkty, &dok.Teksty, &dok.Okregi, &dok.Luki, &dok.Symbole})
    for (const TElement* e = l->Pierwszy; e && zywe.size() < szukane.size(); e = e->Nast)
      if (szukane.count(e)) zywe.insert(e);
  // Pointers not found in any list are dropped from zbior, while the order of the survivors is
  // kept.
  std::erase_if(zbior, [&](const TElement* e) { return !zywe.count(e); });
}

bool Istnieje(const TDokument& dok, const TElement* e) {
  // A one-element list is checked with the same routine, so the test has the same cost as a full
  // list walk.
  TListaElementow z{const_cast<TElement*>(e)};
  UsunNieistniejace(dok, z);
  return !z.empty();
}

TListaElementow KopiujZbior(TDokument& dok, const TListaElementow& zbior, WorldCoord dx, WorldCoord dy) {
  TListaElementow nowe;
  for (const TElement* e : zbior) {
    TElement* k = KopiujElement(e);
    if (!k) continue;
    // Each copy is unselected, translated, and given a fresh extent before the document takes it;
    // copies that fail are skipped.
    k->Zaznaczony = 0;
    PrzesunRekord(k, dx, dy);
    UstalZakres(k);
    dok.DodajElement(k, 0);
    nowe.push_back(k);
  }
  return nowe;
}

void PrzesunZbior(TDokument& dok, const TListaElementow& zbior, WorldCoord dx, WorldCoord dy, bool tylkoOpisy,
                  bool czyscZaznaczenie) {
  for (TElement* e : zbior) {
    // Every change is bracketed by the document's before and after hooks, so the document sees
    // each element both before and after its change.
    dok.PrzedZmiana(e);
    if (!tylkoOpisy) {
      PrzesunRekord(e, dx, dy);
    } else if (e->Typ == rePunkt) {
      auto* p = static_cast<TPunkt*>(e);
      p->OpisX += dx;
      p->OpisY += dy;
    }
    UstalZakres(e);
    if (czyscZaznaczenie) e->Zaznaczony = 0;
    dok.PoZmianie(e);
  }
}

void UsunMarkery(TDokument& dok, int numer) {
  for (TMarker* m = dok.Markery; m;) {
    // The next pointer is read before removal, so the walk continues after the current marker is
    // taken out.
    TMarker* n = m->Nast;
    if (m->Rodzaj == numer) dok.UsunMarker(m);
    m = n;
  }
}

void UstawMarker(TDokument& dok, int numer, WorldCoord x, WorldCoord y) {
  UsunMarkery(dok, numer);
  dok.DodajMarker(static_cast<std::uint8_t>(numer), x, y);
}

std::size_t SzukajPunktu(TDokument& dok, const std::string& numer1250, int nrMarkera) {
  std::size_t n = 0;
  for (TElement* e = dok.Punkty.Pierwszy; e; e = e->Nast) {
    const auto* p = static_cast<TPunkt*>(e);
    if (p->Numer != numer1250 || !dok.WarstwaWidoczna(p->Warstwa)) continue;
    // Old markers of this number are cleared only on the first match, so a failed search leaves
    // the previous markers in place.
    if (n++ == 0) UsunMarkery(dok, nrMarkera);
    dok.DodajMarker(static_cast<std::uint8_t>(nrMarkera), p->X, p->Y);
  }
  if (n == 0) Komunikat(QStringLiteral("Punktu nie znaleziono"));
  return n;
}

bool WidokNaMarkery(const TDokument& dok, int numer, TWidok& widok) {
  bool jest = false;
  WorldCoord xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  for (const TMarker* m = dok.Markery; m; m = m->Nast) {
    if (m->Rodzaj != numer) continue;
    if (!jest) {
      xMin = xMax = m->X;
      yMin = yMax = m->Y;
      jest = true;
    }
    xMin = std::min(xMin, m->X); xMax = std::max(xMax, m->X);
    yMin = std::min(yMin, m->Y); yMax = std::max(yMax, m->Y);
  }
  // World X runs along screen rows (see Piks in the tools), so the X spread is divided by the view
  // height and the Y spread by its width.
  if (!jest || widok.W <= 0 || widok.H <= 0) return false;
  const long double h = widok.H, w = widok.W;
  const long double dx = static_cast<long double>(xMax) - xMin, dy = static_cast<long double>(yMax) - yMin;
  std::int64_t skala = 0;
  WorldCoord px = xMin, py = yMin;
  if (dx > 0 && dy > 0) {
    // Both spreads fit: the larger ratio decides.
    skala = Zaokraglij(std::max(dx / h, dy / w));
  } else if (dx > 0) {
    skala = Zaokraglij(dx / h);
    // With all markers on one Y, the origin is moved back by half the window width at that scale,
    // so that Y sits in the middle.
    py = Zaokraglij(yMin - w * skala / 2);
  } else if (dy > 0) {
    skala = Zaokraglij(dy / w);
    px = Zaokraglij(xMin - h * skala / 2);
  }
  // A single marker, or all markers on one spot, gives scale 0. A fixed 400000-unit square is then
  // placed around it, e.g. a 400-pixel short side gives scale 1000.
  if (skala <= 0) {
    px = xMin - 200000;
    py = yMin - 200000;
    skala = Zaokraglij(400000.0L / std::min(widok.H, widok.W));
  }
  widok.PoczatekX = px;
  widok.PoczatekY = py;
  // Every computed scale is clamped into the view's allowed range.
  widok.Skala = std::clamp(skala, SkalaMin, SkalaMaks);
  return true;
}

}  // namespace planora

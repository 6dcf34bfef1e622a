/*
 * Converts drawing elements between coordinate systems. ZbierzPary collects pointers to every
 * coordinate pair of an element, recursing into symbol children; each pair is converted in metres
 * through one TKonwerter. Only when all pairs of an element convert and fit are they written back,
 * between dokument.PrzedZmiana and PoZmianie, with arc angles turned by the grid rotation.
 */
#include "geodesy/transformacja.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "geodesy/konwersja.h"
#include "model/granice.h"
#include "model/komunikaty.h"

namespace planora {
namespace {

// One coordinate pair of an element, and the arc whose angles follow it.
struct TPara {
  // Pointers into the element itself, written only after every pair converts.
  WorldCoord* X;
  WorldCoord* Y;
  TLuk* Luk = nullptr;
};

// Pairs are appended in a fixed order, so index i of the results matches index i of the pairs.
void ZbierzPary(TElement* e, std::vector<TPara>& pary) {
  switch (e->Typ) {
    case reLinia: case rePolilinia: case reWielokat: case reProstokat:
      for (TWierzcholek* w = static_cast<TLinia*>(e)->Wierzcholki; w; w = w->Nast) pary.push_back({&w->X, &w->Y});
      break;
    case rePunkt: {
      auto* p = static_cast<TPunkt*>(e);
      pary.push_back({&p->X, &p->Y});
      pary.push_back({&p->OpisX, &p->OpisY});
      break;
    }
    case reTekst: {
      auto* t = static_cast<TTekst*>(e);
      pary.push_back({&t->X, &t->Y});
      break;
    }
    case reOkrag: case reOkragB: {
      auto* o = static_cast<TOkrag*>(e);
      pary.push_back({&o->X, &o->Y});
      break;
    }
    case reLuk: {
      auto* l = static_cast<TLuk*>(e);
      pary.push_back({&l->X, &l->Y, l});
      break;
    }
    case reSymbol: {
      auto* s = static_cast<TSymbol*>(e);
      pary.push_back({&s->X, &s->Y});
      for (TElement* d = s->Elementy; d; d = d->Nast) ZbierzPary(d, pary);
      break;
    }
    default: break;  // 0, 5 and the fences: nothing to convert
  }
}

// Wraps an angle into [0, 2π): -0.5 becomes 2π - 0.5; the last check catches a value that rounds
// to exactly 2π after the addition.
long double KatWZakresie(long double a) {
  constexpr long double pelny = 2 * std::numbers::pi_v<long double>;
  a = std::fmod(a, pelny);
  if (a < 0) a += pelny;
  if (a >= pelny) a = 0;
  return a;
}

}  // namespace

bool TransformujElementy(TDokument& dokument, const TListaElementow& elementy, std::int32_t z, std::int32_t na,
                         std::int32_t korekta, const TRysujElement& wymaz, const TRysujElement& rysuj) {
  const TKonwerter konwerter(z, na, korekta);
  if (!konwerter.Blad().isEmpty()) {
    Komunikat(konwerter.Blad());
    return false;
  }
  std::vector<TPara> pary;
  std::vector<TWynikKonwersji> wyniki;
  QString bladZasiegu;
  for (TElement* e : elementy) {
    if (!e) continue;
    pary.clear();
    ZbierzPary(e, pary);
    if (pary.empty()) continue;
    // Convert everything first so that an element is changed whole or not at all.
    wyniki.clear();
    bool ok = true;
    for (const TPara& p : pary) {
      // Only arcs turn with the grid.
      TWynikKonwersji w;
      // World units are divided by JednostekNaMetr to get metres; the rotation is asked for only
      // at arc centres.
      if (!konwerter.Konwertuj(static_cast<long double>(*p.X) / JednostekNaMetr,
                               static_cast<long double>(*p.Y) / JednostekNaMetr, 0, w,
                               p.Luk ? TObrot::Licz : TObrot::Pomin, &bladZasiegu)) {
        ok = false;
        break;
      }
      // A result that a document could not hold is outside the domain too.
      if (!ZMetrowWGranicach(w.R1) || !ZMetrowWGranicach(w.R2) || !std::isfinite(w.Obrot)) {
        bladZasiegu = QStringLiteral("Współrzędne poza zasięgiem układu.");
        ok = false;
        break;
      }
      wyniki.push_back(w);
    }
    // A skipped element is left untouched, and bladZasiegu keeps the last reason for the message
    // after the loop.
    if (!ok) continue;
    // Erasing comes before any change so the old shape is removed from the screen.
    if (wymaz) wymaz(e);
    dokument.PrzedZmiana(e);
    for (std::size_t i = 0; i < pary.size(); ++i) {
      *pary[i].X = ZMetrow(wyniki[i].R1);
      *pary[i].Y = ZMetrow(wyniki[i].R2);
      if (TLuk* l = pary[i].Luk) {
        l->KatPoczatkowy = KatWZakresie(l->KatPoczatkowy + wyniki[i].Obrot);
        l->KatKoncowy = KatWZakresie(l->KatKoncowy + wyniki[i].Obrot);
      }
    }
    UstalZakres(e);  // a symbol's children included
    dokument.PoZmianie(e);
    if (rysuj) rysuj(e);
  }
  if (!bladZasiegu.isEmpty()) Komunikat(bladZasiegu);
  // True even when some elements were skipped; false only for a refused pair of codes.
  return true;
}

}  // namespace planora

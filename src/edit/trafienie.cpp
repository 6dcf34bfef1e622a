/*
 * Decides which point a click uses and which element lies under the cursor. Przyciagnij tries a
 * pending forced point, then the nearest key point from SzukajPunktuKluczowego, then grid
 * rounding. ZnajdzElement builds one TKlik and asks the per-category scorers, taking categories in
 * a fixed order and stopping at the first category that yields a hit. Both searches fetch
 * candidates through kandydaci::Przejdz, filter them with the whole-metre window of TOknoMetrowe
 * and then apply exact tests.
 */
#include "edit/trafienie.h"

#include <cmath>

#include "edit/dzwiek.h"
#include "edit/kandydaci.h"
#include "model/obliczenia.h"

namespace planora {
namespace {

// Largest v with round(v / 10000) <= q, smallest v with round(v / 10000) >= q
// (round half to even).
WorldCoord GornaGranica(std::int64_t q) { return q * JednostekNaMetr + ((q & 1) == 0 ? 5000 : 4999); }
// With 10000 units per metre, q = 3 gives 25001 here and 34999 above, since 2.5 rounds to 2 and
// 3.5 rounds to 4; q = 2 gives 15000 and 25000, both ties that round to 2.
WorldCoord DolnaGranica(std::int64_t q) { return q * JednostekNaMetr - ((q & 1) == 0 ? 5000 : 4999); }
std::int64_t NaMetryCale(WorldCoord v) { return Zaokraglij(static_cast<long double>(v) / JednostekNaMetr); }

// Everything a hit test of one element needs.
struct TKlik {
  const TDokument& Dok;
  WorldCoord X, Y;
  std::int64_t T;
  TOknoMetrowe Okno;
  // The corners go round the square, so Rogi[i] and Rogi[(i + 1) % 4] are its four edges.
  TPunktXY Rogi[4];
  TKlik(const TDokument& d, WorldCoord x, WorldCoord y, std::int64_t t)
      : Dok(d), X(x), Y(y), T(t), Okno(x - t, y - t, x + t, y + t),
        Rogi{{x - t, y - t}, {x - t, y + t}, {x + t, y + t}, {x + t, y - t}} {}
};

// Score of a survey point under the click (lower is better), or -1 when it is no candidate.
long double WynikPunktu(const TKlik& k, const TPunkt* p) {
  if (!k.Okno.Przecina(p)) return -1;
  const TOpcje& o = k.Dok.Opcje;
  const long double skala = static_cast<long double>(o.SkalaPunktow) / 100;
  long double wynik = -1;
  const std::int64_t d = Odleglosc(k.X, k.Y, p->X, p->Y);
  const long double r = static_cast<long double>(p->Wielkosc) * skala;
  // A ring hit needs the distance strictly within T of the scaled radius; the score itself is
  // measured from the unscaled Wielkosc.
  if (r - k.T < d && d < r + k.T) wynik = std::fabs(static_cast<long double>(d - p->Wielkosc));
  long double gornyY = static_cast<long double>(p->OpisYMax);
  if (o.SkracajNumery) {
    // A negative SkracajO counts as 0; dropping as many characters as the number has, or more,
    // leaves an empty string.
    const std::size_t obciecie = static_cast<std::size_t>(std::max(0, o.SkracajO));
    const std::string numer = obciecie < p->Numer.size() ? p->Numer.substr(obciecie) : std::string();
    // The label's Y extent is rebuilt from the width of the shortened number instead of being
    // taken from OpisYMax.
    gornyY = static_cast<long double>(p->OpisYMin) + SzerokoscTekstu(numer, p->Czcionka, p->OpisWysokosc);
  }
  // The label box grows from its minimum corner: OpisXMin 100 and OpisXMax 300 at SkalaPunktow 50
  // (skala 0.5) give xk = 200.
  const long double xk = p->OpisXMin + (static_cast<long double>(p->OpisXMax) - p->OpisXMin) * skala;
  const long double yk = p->OpisYMin + (gornyY - p->OpisYMin) * skala;
  if (p->OpisXMin < k.X && k.X < xk && p->OpisYMin < k.Y && k.Y < yk) wynik = 0;
  return wynik;
}

bool TrafionyLiniowy(const TKlik& k, const TLinia* l) {
  if (!k.Okno.Przecina(l)) return false;
  // Each pair of consecutive vertices is one segment; a line with fewer than two vertices has no
  // segment and is never hit.
  for (const TWierzcholek* w = l->Wierzcholki; w && w->Nast; w = w->Nast) {
    const TPunktXY a{w->X, w->Y}, b{w->Nast->X, w->Nast->Y};
    for (int i = 0; i < 4; ++i)
      if (OdcinkiPrzecinajaSie(a, b, k.Rogi[i], k.Rogi[(i + 1) % 4])) return true;
  }
  return false;
}

// |R - d| of a circle under the click, or -1 when it is no hit.
std::int64_t WynikOkregu(const TKlik& k, const TOkrag* o) {
  if (!k.Okno.Przecina(o)) return -1;
  const std::int64_t wynik = std::llabs(o->R - Odleglosc(k.X, k.Y, o->X, o->Y));
  return k.T > wynik ? wynik : -1;
}

std::int64_t WynikLuku(const TKlik& k, const TLuk* l) {
  // There is no coarse window test here, unlike circles; the tolerance is inclusive, so |R - d| =
  // T still counts, whereas a circle needs strictly less.
  const std::int64_t wynik = std::llabs(l->R - Odleglosc(k.X, k.Y, l->X, l->Y));
  if (wynik > k.T) return -1;
  const long double m = Azymut({l->X, l->Y}, {k.X, k.Y});
  // With KatKoncowy <= KatPoczatkowy the azimuth must lie between them; otherwise the arc wraps
  // and m must be at or past KatKoncowy, or at or before KatPoczatkowy.
  const bool naLuku = l->KatKoncowy <= l->KatPoczatkowy ? (l->KatKoncowy <= m && m <= l->KatPoczatkowy)
                                                          : (m >= l->KatKoncowy || m <= l->KatPoczatkowy);
  return naLuku ? wynik : -1;
}

bool TrafionyTekst(const TKlik& k, const TElement* t) {
  return t->XMin < k.X && k.X < t->XMax && t->YMin < k.Y && k.Y < t->YMax;
}

bool TrafionySymbol(const TKlik& k, const TSymbol* s) {
  // This is a yes/no test over the symbol's parts, recursing into nested symbols; the parts'
  // layers are not checked and arcs fall to default.
  for (const TElement* d = s->Elementy; d; d = d->Nast) {
    switch (d->Typ) {
      case reLinia: case rePolilinia: case reWielokat: case reProstokat:
        if (TrafionyLiniowy(k, static_cast<const TLinia*>(d))) return true;
        break;
      case rePunkt:
        if (WynikPunktu(k, static_cast<const TPunkt*>(d)) >= 0) return true;
        break;
      case reTekst:
        if (TrafionyTekst(k, d)) return true;
        break;
      case reOkrag: case reOkragB:
        if (WynikOkregu(k, static_cast<const TOkrag*>(d)) >= 0) return true;
        break;
      case reSymbol:
        if (TrafionySymbol(k, static_cast<const TSymbol*>(d))) return true;
        break;
      default: break;
    }
  }
  return false;
}

}  // namespace

// Each bound is rounded to whole metres and widened to the farthest raw value that rounds to that
// metre, so Przecina can compare raw extents directly: xMin 34999 rounds to 3 and gives xD_ =
// 25001.
TOknoMetrowe::TOknoMetrowe(WorldCoord xMin, WorldCoord yMin, WorldCoord xMax, WorldCoord yMax)
    : xD_(DolnaGranica(NaMetryCale(xMin))), yD_(DolnaGranica(NaMetryCale(yMin))),
      xG_(GornaGranica(NaMetryCale(xMax))), yG_(GornaGranica(NaMetryCale(yMax))) {}

bool SzukajPunktuKluczowego(const TDokument& dok, WorldCoord x, WorldCoord y, std::int64_t t, WorldCoord& kx,
                            WorldCoord& ky) {
  bool jest = false;
  std::int64_t najlepsza = 0;
  auto rozwaz = [&](WorldCoord px, WorldCoord py) {
    // The square is inclusive on all sides; the strict < below keeps the first point met among
    // equally near ones.
    if (px < x - t || px > x + t || py < y - t || py > y + t) return;
    const std::int64_t d = Odleglosc(x, y, px, py);
    if (!jest || d < najlepsza) {
      jest = true;
      najlepsza = d;
      kx = px;
      ky = py;
    }
  };
  const TProstokat okno{x - t, y - t, x + t, y + t};
  auto widoczny = [&](const TElement* e) { return dok.WarstwaWidoczna(e->Warstwa); };
  kandydaci::Przejdz(dok, dok.Punkty, &okno, false, [&](TElement* e) {
    if (widoczny(e)) rozwaz(static_cast<TPunkt*>(e)->X, static_cast<TPunkt*>(e)->Y);
    return true;
  });
  // Linear elements are fetched by the wider metre range, but each vertex must still pass the
  // exact square in rozwaz.
  const TOknoMetrowe metrowe(x - t, y - t, x + t, y + t);
  const TProstokat zasieg = metrowe.Zasieg();
  kandydaci::Przejdz(dok, dok.Linie, &zasieg, false, [&](TElement* e) {
    if (!widoczny(e) || !JestLiniowy(e->Typ) || !metrowe.Przecina(e)) return true;
    for (const TWierzcholek* w = static_cast<TLinia*>(e)->Wierzcholki; w; w = w->Nast) rozwaz(w->X, w->Y);
    return true;
  });
  kandydaci::Przejdz(dok, dok.Teksty, &okno, false, [&](TElement* e) {
    if (widoczny(e)) rozwaz(static_cast<TTekst*>(e)->X, static_cast<TTekst*>(e)->Y);
    return true;
  });
  kandydaci::Przejdz(dok, dok.Okregi, &okno, false, [&](TElement* e) {
    if (widoczny(e)) rozwaz(static_cast<TOkrag*>(e)->X, static_cast<TOkrag*>(e)->Y);
    return true;
  });
  return jest;
}

void ZaokraglijDoSiatki(const TOpcje& o, WorldCoord& x, WorldCoord& y) {
  const WorldCoord sx = o.PrzyciaganieDoSiatki ? o.SiatkaDX : o.PrzyciaganieDX;
  const WorldCoord sy = o.PrzyciaganieDoSiatki ? o.SiatkaDY : o.PrzyciaganieDY;
  // Rounds to the nearest multiple of the step: x = 12345 with step 1000 gives 12000, and 12500
  // also gives 12000 because a tie goes to even.
  if (sx > 0) x = Zaokraglij(static_cast<long double>(x) / sx) * sx;
  if (sy > 0) y = Zaokraglij(static_cast<long double>(y) / sy) * sy;
}

bool Przyciagnij(const TDokument& dok, TUstawieniaSnapa snap, TPunktWymuszony* wymuszony, WorldCoord& x,
                 WorldCoord& y, std::int64_t tolerancja) {
  // A forced point wins over everything and is consumed, so only the next call returns it.
  if (wymuszony && wymuszony->Jest) {
    x = wymuszony->X;
    y = wymuszony->Y;
    wymuszony->Jest = false;
    return true;
  }
  // Without key-point mode the click is never refused; the grid applies only when Przyciaganie is
  // on.
  if (!snap.Kluczowy) {
    if (dok.Opcje.Przyciaganie) ZaokraglijDoSiatki(dok.Opcje, x, y);
    return true;
  }
  WorldCoord kx = 0, ky = 0;
  if (SzukajPunktuKluczowego(dok, x, y, tolerancja, kx, ky)) {
    Zagraj(TonZnaleziono);
    x = kx;
    y = ky;
    return true;
  }
  if (snap.Jednoznaczny) {
    Zagraj(TonOdmowa);
    return false;
  }
  if (dok.Opcje.Przyciaganie) ZaokraglijDoSiatki(dok.Opcje, x, y);
  return true;
}

TElement* ZnajdzElement(TDokument& dok, std::int64_t t, WorldCoord y, WorldCoord x) {
  // The parameters come as y before x; TKlik takes them as x, y.
  const TKlik k(dok, x, y, t);
  const TProstokat zasieg = k.Okno.Zasieg();
  auto dostepny = [&](const TElement* e) {
    return dok.WarstwaWidoczna(e->Warstwa) && !dok.WarstwaZablokowana(e->Warstwa);
  };
  TElement* wynik = nullptr;
  auto znaleziony = [&](TElement* e) {
    e->Zaznaczony = 1;
    return e;
  };

  long double najlepszy = 0;
  kandydaci::Przejdz(dok, dok.Punkty, &zasieg, true, [&](TElement* e) {
    if (!dostepny(e)) return true;
    const long double w = WynikPunktu(k, static_cast<TPunkt*>(e));
    if (w >= 0 && (!wynik || w < najlepszy)) {
      wynik = e;
      najlepszy = w;
    }
    return true;
  });
  if (wynik) return znaleziony(wynik);

  kandydaci::Przejdz(dok, dok.Linie, &zasieg, true, [&](TElement* e) {
    // Only linear types up to reProstokat are hit-tested; after the first hit the callback returns
    // false, which ends the walk.
    if (dostepny(e) && JestLiniowy(e->Typ) && e->Typ <= reProstokat && TrafionyLiniowy(k, static_cast<TLinia*>(e)))
      wynik = e;
    return wynik == nullptr;
  });
  if (wynik) return znaleziony(wynik);

  std::int64_t najblizszy = 0;
  // Circles pick the smallest |R - d|; wynik is null here because the earlier categories found
  // nothing.
  kandydaci::Przejdz(dok, dok.Okregi, &zasieg, true, [&](TElement* e) {
    if (!dostepny(e)) return true;
    const std::int64_t w = WynikOkregu(k, static_cast<TOkrag*>(e));
    if (w >= 0 && (!wynik || w < najblizszy)) {
      wynik = e;
      najblizszy = w;
    }
    return true;
  });
  if (wynik) return znaleziony(wynik);

  // Arcs have no coarse test; a hit lies within t of the arc, hence of its extent.
  const TProstokat zasiegLukow{x - t - 2, y - t - 2, x + t + 2, y + t + 2};
  kandydaci::Przejdz(dok, dok.Luki, &zasiegLukow, true, [&](TElement* e) {
    // Arcs are filtered by visibility only, so an arc on a locked layer can still be returned.
    if (!dok.WarstwaWidoczna(e->Warstwa)) return true;
    const std::int64_t w = WynikLuku(k, static_cast<TLuk*>(e));
    if (w >= 0 && (!wynik || w < najblizszy)) {
      wynik = e;
      najblizszy = w;
    }
    return true;
  });
  if (wynik) return znaleziony(wynik);

  kandydaci::Przejdz(dok, dok.Symbole, &zasieg, true, [&](TElement* e) {
    if (dostepny(e) && TrafionySymbol(k, static_cast<TSymbol*>(e))) wynik = e;
    return wynik == nullptr;
  });
  if (wynik) return znaleziony(wynik);

  // Texts are fetched by the click point itself, since a text hit needs the point strictly inside
  // the extent.
  const TProstokat punkt{x, y, x, y};
  kandydaci::Przejdz(dok, dok.Teksty, &punkt, true, [&](TElement* e) {
    if (dostepny(e) && TrafionyTekst(k, e)) wynik = e;
    return wynik == nullptr;
  });
  if (wynik) return znaleziony(wynik);
  return nullptr;
}

int KursorSnapa(bool zawieszone, TUstawieniaSnapa snap, int apertura) {
  if (zawieszone) return -1;
  if (!snap.Kluczowy) return 100;
  const int n = 2 * apertura;
  // Aperture 5 gives N = 10, hence cursor 210 in unambiguous mode and 110 otherwise; N outside
  // 1..29 keeps the current cursor.
  if (n < 1 || n > 29) return 0;
  return (snap.Jednoznaczny ? 200 : 100) + n;
}

}  // namespace planora

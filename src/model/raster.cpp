/*
 * Keeps the rasters as a doubly linked chain with head and tail pointers. Each relink updates both
 * neighbours or, at an end, Pierwszy or Ostatni. Positions are found by walking from the head, so
 * Liczba, Raster and Indeks take time linear in the list length. The list owns its rasters:
 * removing one or destroying the list deletes them.
 */
#include "model/raster.h"

namespace planora {

void TListaRastrow::DodajRaster(TRaster* r) {
  r->Nast = nullptr;
  r->Poprz = Ostatni;
  if (Ostatni) Ostatni->Nast = r; else Pierwszy = r;
  Ostatni = r;
}

void TListaRastrow::UsunRaster(TRaster* r) {
  if (Aktywny == r) Aktywny = r->Poprz ? r->Poprz : r->Nast;
  if (r->Poprz) r->Poprz->Nast = r->Nast; else Pierwszy = r->Nast;
  if (r->Nast) r->Nast->Poprz = r->Poprz; else Ostatni = r->Poprz;
  delete r;
}

void TListaRastrow::Przenies(int z, int na) {
  const int n = Liczba();
  // Example with 4 rasters: moving row 2 to na = 3 would put it back before row 3, where it
  // already stands, so nothing is done; na = 5 puts it last.
  if (z < 1 || z > n || na < 1 || na > n + 1 || na == z || na == z + 1) return;
  TRaster* r = Raster(z - 1);
  // Taken before unlinking, so na counts rows as they were; since na is not z, przed is never r.
  TRaster* przed = na <= n ? Raster(na - 1) : nullptr;  // null: to the tail
  // Unlink.
  if (r->Poprz) r->Poprz->Nast = r->Nast; else Pierwszy = r->Nast;
  if (r->Nast) r->Nast->Poprz = r->Poprz; else Ostatni = r->Poprz;
  // Link before `przed` (or at the tail).
  r->Nast = przed;
  r->Poprz = przed ? przed->Poprz : Ostatni;
  if (r->Poprz) r->Poprz->Nast = r; else Pierwszy = r;
  if (przed) przed->Poprz = r; else Ostatni = r;
}

int TListaRastrow::Liczba() const {
  int n = 0;
  for (const TRaster* r = Pierwszy; r; r = r->Nast) ++n;
  return n;
}

TRaster* TListaRastrow::Raster(int indeks) const {
  if (indeks < 0) return nullptr;
  TRaster* r = Pierwszy;
  while (r && indeks-- > 0) r = r->Nast;
  return r;
}

int TListaRastrow::Indeks(const TRaster* szukany) const {
  int i = 0;
  for (const TRaster* r = Pierwszy; r; r = r->Nast, ++i)
    if (r == szukany) return i;
  return -1;
}

TListaRastrow::~TListaRastrow() {
  while (Pierwszy) UsunRaster(Pierwszy);
}

}  // namespace planora

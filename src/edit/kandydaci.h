// Walks the elements of one kind list that may meet a box, in list order
// (forwards or from the newest). With the document's spatial index only the
// elements whose extent meets the box are visited; the visiting order is the
// list order either way, so searches give the same answer with or without it.
#pragma once
#include <vector>

#include "model/dokument.h"

namespace planora::kandydaci {

// f(TElement*) returns false to stop the walk. boxy: the union searched
// (nullptr = the whole list).
template <class F>
void Przejdz(const TDokument& dok, const TLista& lista, const std::vector<TProstokat>* boxy, bool odKonca, F&& f) {
  std::vector<TElement*> v;
  if (boxy && dok.ZapytajIndeks(lista, *boxy, v)) {
    if (odKonca) {
      for (auto it = v.rbegin(); it != v.rend(); ++it)
        if (!f(*it)) return;
    } else {
      for (TElement* e : v)
        if (!f(e)) return;
    }
    return;
  }
  if (odKonca) {
    for (TElement* e = lista.Ostatni; e; e = e->Poprz)
      if (!f(e)) return;
  } else {
    for (TElement* e = lista.Pierwszy; e; e = e->Nast)
      if (!f(e)) return;
  }
}

template <class F>
void Przejdz(const TDokument& dok, const TLista& lista, const TProstokat* box, bool odKonca, F&& f) {
  if (!box) {
    Przejdz(dok, lista, static_cast<const std::vector<TProstokat>*>(nullptr), odKonca, std::forward<F>(f));
    return;
  }
  const std::vector<TProstokat> boxy{*box};
  Przejdz(dok, lista, &boxy, odKonca, std::forward<F>(f));
}

}  // namespace planora::kandydaci

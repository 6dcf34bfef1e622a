/*
 * Builds symbol patterns from selected elements and places them as symbols. UtworzWzorzec copies
 * the selection, drops arcs, shifts the copies by the insertion point and checks each with
 * ElementDopuszczalny; TworzSymbol adds messages and appends the result to dok.Biblioteka.
 * AktywujWzorzec copies a library entry into dok.AktywnyWzorzec, and PostawSymbol fills a new
 * TSymbol through WstawSymbol before checking it and adding it to the document. Copies come from
 * KopiujDokladnie and are released with ZwolnijRekord, so each pattern and placed symbol owns its
 * chain.
 */
#include "edit/symbole.h"

#include <algorithm>

#include "edit/modyfikacja.h"
#include "model/komunikaty.h"
#include "model/granice.h"

namespace planora {
namespace {

const QString kPozaZakresem = QStringLiteral("Wartość poza zakresem!");

void Zwolnij(TElement* e) {
  while (e) {
    // The successor is read before the record is released.
    TElement* n = e->Nast;
    ZwolnijRekord(e);
    e = n;
  }
}

void Oproznij(TSymbolWzorzec& w) {
  Zwolnij(w.Elementy);
  w.Elementy = w.OstatniElement = nullptr;
  // A zero extent lets later additions grow it from (0, 0, 0, 0).
  w.XMin = w.YMin = w.XMax = w.YMax = 0;
  w.Rozmiar = 0;
}

// Takes the arcs out of a symbol's children at any depth; true when one went.
bool UsunLuki(TSymbol* s) {
  bool usunieto = false;
  for (TElement* d = s->Elementy; d;) {
    TElement* n = d->Nast;
    if (d->Typ == reLuk) {
      (d->Poprz ? d->Poprz->Nast : s->Elementy) = n;
      (n ? n->Poprz : s->OstatniElement) = d->Poprz;
      ZwolnijRekord(d);
      usunieto = true;
    } else if (d->Typ == reSymbol) {
      // Recurses into nested symbols; |= keeps an earlier removal reported.
      usunieto |= UsunLuki(static_cast<TSymbol*>(d));
    }
    d = n;
  }
  return usunieto;
}

}  // namespace

TSymbolWzorzec KopiujWzorzec(const TSymbolWzorzec& w) {
  TSymbolWzorzec k;
  k.Nazwa = w.Nazwa;
  k.Opis = w.Opis;
  for (const TElement* e = w.Elementy; e; e = e->Nast) DodajDoWzorca(&k, KopiujDokladnie(e));
  // The source's extent and size replace whatever the additions computed.
  k.XMin = w.XMin; k.YMin = w.YMin; k.XMax = w.XMax; k.YMax = w.YMax;
  k.Rozmiar = w.Rozmiar;
  return k;
}

TWynikWzorca UtworzWzorzec(TSymbolWzorzec& w, const std::string& nazwa, const std::string& opis,
                           const TListaElementow& elementy, TPunktXY p) {
  Oproznij(w);
  w.Nazwa = nazwa;
  w.Opis = opis;
  for (const TElement* e : elementy) {
    // Null entries, arcs and failed copies are skipped without stopping the loop.
    if (!e || e->Typ == reLuk) continue;
    TElement* k = KopiujDokladnie(e);
    if (!k) continue;
    k->Zaznaczony = 0;
    // Without its arcs a nested symbol is as the library reader will see it.
    if (k->Typ == reSymbol && UsunLuki(static_cast<TSymbol*>(k))) UstalZakres(k);
    // Example: an element at (1000, 2000) with insertion point (400, 500) is stored at (600,
    // 1500).
    PrzesunRekord(k, -p.X, -p.Y);
    if (!ElementDopuszczalny(k)) {
      ZwolnijRekord(k);
      // One refused copy empties the whole pattern, earlier copies included.
      Oproznij(w);
      return TWynikWzorca::PozaZakresem;
    }
    DodajDoWzorca(&w, k);
  }
  if (!w.Elementy) return TWynikWzorca::BrakElementow;
  // The extent always holds the insertion point.
  w.XMin = std::min<WorldCoord>(w.XMin, 0);
  w.YMin = std::min<WorldCoord>(w.YMin, 0);
  w.XMax = std::max<WorldCoord>(w.XMax, 0);
  w.YMax = std::max<WorldCoord>(w.YMax, 0);
  w.Rozmiar = Odleglosc(w.XMin, w.YMin, w.XMax, w.YMax);
  return TWynikWzorca::Utworzono;
}

bool TworzSymbol(TDokument& dok, const std::optional<TPunktXY>& wstawienie, const std::string& nazwa,
                 const std::string& opis) {
  if (!wstawienie) {
    Komunikat(QStringLiteral("Brak punktu wstawienia symbolu!"));
    return false;
  }
  TSymbolWzorzec w;
  switch (UtworzWzorzec(w, nazwa, opis, dok.Zaznaczenie, *wstawienie)) {
    case TWynikWzorca::BrakElementow:
      Komunikat(QStringLiteral("Brak zaznaczonych elementów!"));
      return false;
    case TWynikWzorca::PozaZakresem:
      Komunikat(kPozaZakresem);
      return false;
    case TWynikWzorca::Utworzono: break;
  }
  dok.Biblioteka.push_back(std::move(w));
  return true;
}

bool AktywujWzorzec(TDokument& dok, std::size_t indeks) {
  if (dok.Biblioteka.empty()) {
    Komunikat(QStringLiteral("Brak symbolu!"));
    return false;
  }
  // An index past the end takes the last entry: index 7 of 3 entries takes entry 2.
  dok.AktywnyWzorzec = KopiujWzorzec(dok.Biblioteka[std::min(indeks, dok.Biblioteka.size() - 1)]);
  return true;
}

const TSymbolWzorzec* ZnajdzWzorzec(const TDokument& dok, const std::string& nazwa) {
  for (const TSymbolWzorzec& w : dok.Biblioteka)
    if (w.Nazwa == nazwa) return &w;
  return nullptr;
}

void WstawSymbol(TSymbol* s, const TSymbolWzorzec& w) {
  // The symbol's previous children are released before the copies go in.
  Zwolnij(s->Elementy);
  s->Elementy = s->OstatniElement = nullptr;
  for (const TElement* e = w.Elementy; e; e = e->Nast) {
    TElement* k = KopiujDokladnie(e);
    if (!k) continue;
    PrzesunRekord(k, s->X, s->Y);
    DodajDoSymbolu(s, k);
  }
  if (!s->Elementy) {
    s->XMin = s->XMax = s->X;
    s->YMin = s->YMax = s->Y;
  }
  s->Rozmiar = Odleglosc(s->XMin, s->YMin, s->XMax, s->YMax);
}

TSymbol* PostawSymbol(TDokument& dok, const TSymbolWzorzec& w, WorldCoord x, WorldCoord y) {
  auto* s = new TSymbol;
  s->Warstwa = static_cast<std::uint16_t>(dok.AktywnaWarstwa);
  s->Kolor = dok.BiezacyKolor;
  s->Nazwa = w.Nazwa;
  s->X = x;
  s->Y = y;
  WstawSymbol(s, w);
  // On refusal the symbol is freed and never linked into the document.
  if (!ElementDopuszczalny(dok, s)) {
    ZwolnijRekord(s);
    Komunikat(kPozaZakresem);
    return nullptr;
  }
  dok.DodajElement(s);
  return s;
}

}  // namespace planora

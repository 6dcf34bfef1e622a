// Builders shared by the exchange tests.
#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <initializer_list>
#include <string>
#include <utility>

#include "model/dokument.h"

namespace planora::test {

inline TLinia* Linia(TDokument& d, std::uint16_t typ, int warstwa,
                     std::initializer_list<std::pair<WorldCoord, WorldCoord>> w, bool dodaj = true) {
  auto* l = new TLinia(typ);
  l->Warstwa = static_cast<std::uint16_t>(warstwa);
  for (auto [x, y] : w) DodajWierzcholek(l, x, y);
  UstalZakres(l);
  if (dodaj) d.DodajElement(l);
  return l;
}

inline TPunkt* Punkt(TDokument& d, const std::string& numer, int warstwa, WorldCoord x, WorldCoord y,
                     bool dodaj = true) {
  auto* p = new TPunkt;
  p->Warstwa = static_cast<std::uint16_t>(warstwa);
  p->Numer = numer;
  p->Czcionka = "Courier New";
  p->X = x;
  p->Y = y;
  p->Wielkosc = 20000;
  p->OpisX = x + 20000;
  p->OpisY = y + 20000;
  p->OpisWysokosc = 12500;
  p->Wspolczynnik = 10000;
  p->OpisSzerokosc = SzerokoscTekstu(p->Numer, p->Czcionka, p->OpisWysokosc);
  UstalZakres(p);
  if (dodaj) d.DodajElement(p);
  return p;
}

inline TTekst* Tekst(TDokument& d, const std::string& tekst, int warstwa, WorldCoord x, WorldCoord y, int just,
                     bool dodaj = true) {
  auto* t = new TTekst;
  t->Warstwa = static_cast<std::uint16_t>(warstwa);
  t->UstawTekst(tekst);
  t->Czcionka = "Courier New";
  t->Justowanie = static_cast<std::uint8_t>(just);
  t->X = x;
  t->Y = y;
  t->Wysokosc = 12500;
  t->Szerokosc = SzerokoscTekstu(t->Tekst, t->Czcionka, t->Wysokosc);
  UstalZakres(t);
  if (dodaj) d.DodajElement(t);
  return t;
}

inline TOkrag* Okrag(TDokument& d, int warstwa, WorldCoord x, WorldCoord y, std::int64_t r, bool dodaj = true) {
  auto* o = new TOkrag(reOkrag);
  o->Warstwa = static_cast<std::uint16_t>(warstwa);
  o->X = x;
  o->Y = y;
  o->R = o->R2 = r;
  UstalZakres(o);
  if (dodaj) d.DodajElement(o);
  return o;
}

inline QByteArray Czytaj(const QString& plik) {
  QFile f(plik);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool Zapisz(const QString& plik, const QByteArray& tresc) {
  QFile f(plik);
  return f.open(QIODevice::WriteOnly) && f.write(tresc) == tresc.size();
}

// Lines joined with CR LF, each ended by it.
inline QByteArray Crlf(std::initializer_list<const char*> linie) {
  QByteArray b;
  for (const char* l : linie) b += QByteArray(l) + "\r\n";
  return b;
}

}  // namespace planora::test

#include "model/dokument.h"

#include <algorithm>
#include <memory>

#include "model/dziennik.h"
#include "model/granice.h"
#include "model/indeks.h"
#include "model/komunikaty.h"

namespace planora {
namespace {

void Odlacz(TLista& l, TElement* e) {
  if (e->Poprz) e->Poprz->Nast = e->Nast; else l.Pierwszy = e->Nast;
  if (e->Nast) e->Nast->Poprz = e->Poprz; else l.Ostatni = e->Poprz;
  e->Poprz = e->Nast = nullptr;
  --l.Liczba;
}

std::unique_ptr<TDokument>& Wlasny() {
  static std::unique_ptr<TDokument> d;
  return d;
}
TDokument* biezacy = nullptr;

}  // namespace

TDokument& Dokument() {
  if (!biezacy) {
    Wlasny() = std::make_unique<TDokument>();
    biezacy = Wlasny().get();
  }
  return *biezacy;
}

void UstawDokument(TDokument* d) { biezacy = d; }

TDokument::TDokument(bool trybOsnowy) : TrybOsnowy(trybOsnowy), dziennik_(std::make_unique<TDziennik>(*this)) {
  UtworzWarstwyDomyslne();
  Ogrodzenie = new TLinia(reOgrodzenieProst);
}

TDokument::~TDokument() {
  dziennik_.reset();  // frees the records its steps keep aside
  UsunWszystko();
  ZwolnijRekord(Ogrodzenie);
  if (biezacy == this) biezacy = nullptr;
}

void TDokument::UsunWszystko() {
  Zaznaczenie.clear();
  indeks_.reset();
  zasieg_.reset();
  for (TLista* l : {&Punkty, &Teksty, &Linie, &Okregi, &Luki, &Symbole}) {
    for (TElement* e = l->Pierwszy; e;) {
      TElement* n = e->Nast;
      ZwolnijRekord(e);
      e = n;
    }
    *l = TLista{};
  }
  for (auto& w : TWar) w.Pierwszy = w.Ostatni = nullptr;
  while (Markery) UsunMarker(Markery);
}

TLista& TDokument::ListaDlaTypu(std::uint16_t typ) {
  switch (typ) {
    case rePunkt: return Punkty;
    case reTekst: return Teksty;
    case reOkrag: case reOkragB: return Okregi;
    case reLuk: return Luki;
    case reSymbol: return Symbole;
    default: return Linie;
  }
}

bool TDokument::DodajElement(TElement* e, std::uint32_t zrodlo) {
  e->Zrodlo = zrodlo;
  TElement* poprz = ListaDlaTypu(e->Typ).Ostatni;
  TElement* poprzNaWar = TWar[e->Warstwa].Ostatni;
  Przylacz(e, poprz, poprzNaWar, false, 0);
  if (e->Warstwa != 0) Zmieniony = true;
  if (dziennik_->Zapisuj()) {
    std::uint64_t numer = 0;
    const bool maNumer = NumerWIndeksie(e, numer);
    dziennik_->Dodano(e, poprz, poprzNaWar, maNumer, numer);
  }
  return true;
}

void TDokument::Poszerz(const TElement* e) {
  if (!zasieg_) {
    zasieg_ = TProstokat{e->XMin, e->YMin, e->XMax, e->YMax};
    return;
  }
  zasieg_->XMin = std::min(zasieg_->XMin, e->XMin);
  zasieg_->YMin = std::min(zasieg_->YMin, e->YMin);
  zasieg_->XMax = std::max(zasieg_->XMax, e->XMax);
  zasieg_->YMax = std::max(zasieg_->YMax, e->YMax);
}

void TDokument::Przylacz(TElement* e, TElement* poprz, TElement* poprzNaWar, bool maNumer, std::uint64_t numer) {
  TLista& l = ListaDlaTypu(e->Typ);
  e->Poprz = poprz;
  e->Nast = poprz ? poprz->Nast : l.Pierwszy;
  if (e->Nast) e->Nast->Poprz = e; else l.Ostatni = e;
  if (poprz) poprz->Nast = e; else l.Pierwszy = e;
  ++l.Liczba;
  PrzylaczDoWarstwy(e, e->Warstwa, poprzNaWar);
  Poszerz(e);
  if (!indeks_) return;
  // The index answers in list order and the repaint in chain order: a record
  // back in the middle needs numbers between its neighbours'. The ones it had
  // (kept by the journal and by the index) fit as they are when nothing has
  // been renumbered since it went; otherwise they are checked, a record at
  // the end takes new ones, and when nothing fits the index is built again.
  std::uint64_t n = maNumer ? numer : 0, k = n;
  bool swoje = false;
  if (!maNumer && !e->Nast && !e->NastNaWar) {
    indeks_->Dodaj(e);
  } else if (!maNumer || !indeks_->Przywroc(e, numer, swoje, k)) {
    const std::uint64_t n0 = n, k0 = k;
    if (!DopasujNumer(e->Poprz, e->Nast, false, n) || !DopasujNumer(e->PoprzNaWar, e->NastNaWar, true, k)) {
      indeks_.reset();
      return;
    }
    if (!swoje || n != n0 || k != k0) indeks_->Przestawiono();
    indeks_->Dodaj(e, n, k);
  }
  if (indeks_->Wyczerpany()) indeks_.reset();
}

bool TDokument::DopasujNumer(const TElement* poprz, const TElement* nast, bool wLancuchu, std::uint64_t& numer) const {
  auto jej = [&](const TElement* x, std::uint64_t& v) {
    std::uint64_t n, k;
    if (!indeks_->Numery(x, n, k)) return false;
    v = wLancuchu ? k : n;
    return true;
  };
  std::uint64_t p = 0, s = 0;
  const bool poPoprz = !poprz || (jej(poprz, p) && p < numer);
  if (!nast) {
    // Last: a number above all fits.
    if (!poPoprz) numer = indeks_->NowyNumer();
    return true;
  }
  return poPoprz && jej(nast, s) && numer < s;
}

bool TDokument::NumerWIndeksie(const TElement* e, std::uint64_t& numer) const {
  return indeks_ && indeks_->Numer(e, numer);
}

bool TDokument::UsunElement(TElement* e) {
  TElement* poprz = e->Poprz;
  TElement* poprzNaWar = e->PoprzNaWar;
  std::uint64_t numer = 0;
  const bool maNumer = NumerWIndeksie(e, numer);
  Odczep(e);
  if (e->Warstwa != 0) Zmieniony = true;
  if (dziennik_->Zapisuj())
    dziennik_->Usunieto(e, poprz, poprzNaWar, maNumer, numer);
  else
    ZwolnijRekord(e);
  return true;
}

void TDokument::Odczep(TElement* e) {
  ++LicznikUsuniec;
  if (indeks_) indeks_->Usun(e);
  // Whatever its flag says, a deleted element leaves the selection.
  if (!Zaznaczenie.empty()) {
    auto it = std::find(Zaznaczenie.rbegin(), Zaznaczenie.rend(), e);
    if (it != Zaznaczenie.rend()) Zaznaczenie.erase(std::next(it).base());
  }
  OdczepZWarstwy(e);
  Odlacz(ListaDlaTypu(e->Typ), e);
}

void TDokument::OdczepZWarstwy(TElement* e) {
  TWarstwa& w = TWar[e->Warstwa];
  if (e->PoprzNaWar) e->PoprzNaWar->NastNaWar = e->NastNaWar; else w.Pierwszy = e->NastNaWar;
  if (e->NastNaWar) e->NastNaWar->PoprzNaWar = e->PoprzNaWar; else w.Ostatni = e->PoprzNaWar;
  e->PoprzNaWar = e->NastNaWar = nullptr;
}

void TDokument::PrzylaczDoWarstwy(TElement* e, int warstwa, TElement* poprzNaWar) {
  e->Warstwa = static_cast<std::uint16_t>(warstwa);
  TWarstwa& w = TWar[warstwa];
  e->PoprzNaWar = poprzNaWar;
  e->NastNaWar = poprzNaWar ? poprzNaWar->NastNaWar : w.Pierwszy;
  if (e->NastNaWar) e->NastNaWar->PoprzNaWar = e; else w.Ostatni = e;
  if (poprzNaWar) poprzNaWar->NastNaWar = e; else w.Pierwszy = e;
}

bool TDokument::PrzeniesNaWarstwe(TElement* e, int warstwa) {
  if (warstwa < 0 || warstwa >= static_cast<int>(TWar.size())) return false;
  if (warstwa == e->Warstwa && !e->NastNaWar) return false;  // already last there
  const int stara = e->Warstwa;
  TElement* poprzStara = e->PoprzNaWar;
  std::uint64_t numer = 0, klucz = 0;
  if (indeks_) indeks_->Numery(e, numer, klucz);
  TElement* poprzNowa = TWar[warstwa].Ostatni;
  PrzeniesWLancuchach(e, warstwa, poprzNowa, 0, false);
  if (stara != 0 || warstwa != 0) Zmieniony = true;
  if (dziennik_->Zapisuj()) dziennik_->PrzeniesionoNaWarstwe(e, stara, poprzStara, poprzNowa, klucz);
  return true;
}

void TDokument::PrzeniesWLancuchach(TElement* e, int warstwa, TElement* poprzNaWar, std::uint64_t klucz,
                                    bool odtworzenie) {
  OdczepZWarstwy(e);
  PrzylaczDoWarstwy(e, warstwa, poprzNaWar);
  if (!indeks_) return;
  if (!DopasujNumer(e->PoprzNaWar, e->NastNaWar, true, klucz) || indeks_->Wyczerpany()) {
    indeks_.reset();
    return;
  }
  // Undone or redone, the key need not be the one it had there (a redone
  // move takes a new one; an undone one may come from before a rebuild).
  if (odtworzenie) indeks_->Przestawiono();
  indeks_->ZmienKlucz(e, klucz);
}

bool TDokument::UsunElementPoTypie(TElement* e) {
  switch (e->Typ) {
    case reLinia: case rePolilinia: case reWielokat: case reProstokat:
    case rePunkt: case reTekst: case reOkrag: case reOkragB: case reLuk: case reSymbol:
      return UsunElement(e);
    default: return false;
  }
}

void TDokument::PrzedZmiana(TElement* e) {
  if (dziennik_->Zapisuj()) dziennik_->Zmieniono(e);
}

void TDokument::PoZmianie(TElement* e) {
  if (e->Warstwa != 0) Zmieniony = true;
  PoZmianieBezZapisu(e);
}

void TDokument::PoZmianieBezZapisu(TElement* e) {
  Poszerz(e);
  if (indeks_) indeks_->Zmien(e);
}

bool TDokument::ZapytajIndeks(const TLista& lista, const TProstokat& box, std::vector<TElement*>& wynik) const {
  return ZapytajIndeks(lista, std::vector<TProstokat>{box}, wynik);
}

bool TDokument::ZbudujIndeks() const {
  if (indeks_) return true;
  // Below the threshold a walk of the lists is as quick as the index.
  const std::size_t n = LiczbaElementow();
  if (n < ProgIndeksu) return false;
  indeks_ = std::make_unique<TIndeksPrzestrzenny>();
  indeks_->Rezerwuj(n);
  // One number serves as list number and chain key while the kind lists and
  // the layer chains agree on one linking order (both append, and undo puts
  // a record back where it was). So the lists are merged: each list gives its
  // elements while the element's predecessor in its layer chain is already
  // numbered.
  std::vector<const TElement*> ostatni(TWar.size(), nullptr);
  TElement* glowy[] = {Linie.Pierwszy, Punkty.Pierwszy, Teksty.Pierwszy, Okregi.Pierwszy, Luki.Pierwszy,
                       Symbole.Pierwszy};
  auto wez = [&](TElement*& g) {
    indeks_->Dodaj(g);
    ostatni[g->Warstwa] = g;
    g = g->Nast;
  };
  bool sprzeczne = false;
  for (bool zostalo = true; zostalo;) {
    bool postep = false;
    zostalo = false;
    for (TElement*& g : glowy) {
      while (g && g->PoprzNaWar == ostatni[g->Warstwa]) {
        wez(g);
        postep = true;
      }
      zostalo = zostalo || g;
    }
    // An element moved to another layer keeps its place in its list, so a
    // list may contradict a chain: the first head is taken then, and the
    // chains get keys of their own below.
    if (zostalo && !postep) {
      sprzeczne = true;
      for (TElement*& g : glowy)
        if (g) {
          wez(g);
          break;
        }
    }
  }
  if (sprzeczne)
    for (const TWarstwa& w : TWar)
      for (TElement* e = w.Pierwszy; e; e = e->NastNaWar) indeks_->ZmienKlucz(e, indeks_->NowyNumer());
  return true;
}

bool TDokument::ZapytajIndeks(const TLista& lista, const std::vector<TProstokat>& boxy,
                              std::vector<TElement*>& wynik) const {
  if (!ZbudujIndeks()) return false;
  int numer = 0;
  if (&lista == &Punkty) numer = 1;
  else if (&lista == &Teksty) numer = 2;
  else if (&lista == &Okregi) numer = 3;
  else if (&lista == &Luki) numer = 4;
  else if (&lista == &Symbole) numer = 5;
  else if (&lista != &Linie) return false;
  indeks_->Zapytaj(numer, boxy, wynik);
  return true;
}

bool TDokument::ZapytajIndeks(const TProstokat& box, bool buduj, std::vector<TKandydatIndeksu>& wynik) const {
  if (!indeks_ && (!buduj || !ZbudujIndeks())) return false;
  indeks_->ZapytajKlucze(box, wynik);
  return true;
}

TProstokat TDokument::UstalZakresRysunku() const {
  TProstokat z{};
  bool jest = false;
  auto poszerz = [&](WorldCoord x1, WorldCoord y1, WorldCoord x2, WorldCoord y2) {
    if (!jest) {
      z = {x1, y1, x2, y2};
      jest = true;
      return;
    }
    z.XMin = std::min(z.XMin, x1); z.YMin = std::min(z.YMin, y1);
    z.XMax = std::max(z.XMax, x2); z.YMax = std::max(z.YMax, y2);
  };
  // The seed order (first visible layer, then rasters, then the fence) only
  // decides the first box; the union is the same whichever comes first.
  for (const TWarstwa& w : TWar) {
    if (!w.Widoczna) continue;
    for (const TElement* e = w.Pierwszy; e; e = e->NastNaWar) poszerz(e->XMin, e->YMin, e->XMax, e->YMax);
  }
  for (const TRaster* r = Rastry.Pierwszy; r; r = r->Nast) poszerz(r->XMin, r->YMin, r->XMax, r->YMax);
  if (OgrodzeniePokazane && Ogrodzenie && Ogrodzenie->Wierzcholki)
    poszerz(Ogrodzenie->XMin, Ogrodzenie->YMin, Ogrodzenie->XMax, Ogrodzenie->YMax);
  if (!jest) return {0, 0, 10000000, 10000000};
  return z;
}

void TDokument::UsunElementyWarstwy(int warstwa, std::uint32_t zrodlo) {
  if (warstwa < 0 || warstwa >= static_cast<int>(TWar.size())) return;
  // The layer chain holds exactly the elements of this layer; walking it is
  // the kind lists' walk restricted to them, without touching the others.
  // Deletion order across kinds is points, texts, linear, circles, arcs, symbols.
  static constexpr std::uint16_t kolejnosc[][2] = {{rePunkt, rePunkt}, {reTekst, reTekst}, {reLinia, reProstokat},
                                                   {reOkrag, reOkragB}, {reLuk, reLuk}, {reSymbol, reSymbol}};
  for (const auto& k : kolejnosc) {
    for (TElement* e = TWar[warstwa].Pierwszy; e;) {
      TElement* n = e->NastNaWar;
      if (e->Typ >= k[0] && e->Typ <= k[1] && e->Zrodlo == zrodlo) UsunElement(e);
      e = n;
    }
  }
}

std::vector<TLicznikiWarstwy> TDokument::PoliczElementy() const {
  std::vector<TLicznikiWarstwy> w(TWar.size(), TLicznikiWarstwy{});
  for (std::size_t i = 0; i < TWar.size(); ++i) {
    for (const TElement* e = TWar[i].Pierwszy; e; e = e->NastNaWar) {
      int k = -1;
      switch (e->Typ) {
        case reLinia: k = 0; break;
        case rePolilinia: k = 1; break;
        case reWielokat: k = 2; break;
        case reProstokat: k = 3; break;
        case rePunkt: k = 4; break;
        case reTekst: k = 5; break;
        case reOkrag: case reOkragB: k = 6; break;
        case reLuk: k = 7; break;
        case reSymbol: k = 8; break;
        default: break;
      }
      if (k >= 0) ++w[i][k];
    }
  }
  return w;
}

bool TDokument::JestCosNaRysunku() const {
  return Teksty.Pierwszy || Linie.Pierwszy || Symbole.Pierwszy || Punkty.Pierwszy || Okregi.Pierwszy ||
         Rastry.Pierwszy || Luki.Pierwszy;
}

template <typename T>
T* TDokument::Dolaczony(T* e) {
  if (!ElementDopuszczalny(*this, e)) {
    ZwolnijRekord(e);
    return nullptr;
  }
  UstalZakres(e);
  DodajElement(e, 0);
  return e;
}

TLinia* TDokument::NowaLinia(int warstwa, WorldCoord x1, WorldCoord y1, WorldCoord x2, WorldCoord y2) {
  if (warstwa < 0 || warstwa > MaksIndeksWarstwy) return nullptr;
  auto* l = new TLinia(reLinia);
  l->Warstwa = static_cast<std::uint16_t>(warstwa);
  l->Kolor = KolorJakWarstwa;
  DodajWierzcholek(l, x1, y1);
  DodajWierzcholek(l, x2, y2);
  return Dolaczony(l);
}

TOkrag* TDokument::NowyOkrag(int warstwa, WorldCoord x, WorldCoord y, std::int64_t r) {
  if (warstwa < 0 || warstwa > MaksIndeksWarstwy) return nullptr;
  auto* o = new TOkrag(reOkrag);
  o->Warstwa = static_cast<std::uint16_t>(warstwa);
  o->Kolor = KolorJakWarstwa;
  o->X = x; o->Y = y; o->R = r; o->R2 = r;
  return Dolaczony(o);
}

TTekst* TDokument::NowyTekst(const std::string& tekst, int warstwa, WorldCoord x, WorldCoord y, std::int64_t wysokosc) {
  if (warstwa < 0 || warstwa > MaksIndeksWarstwy) return nullptr;
  auto* t = new TTekst;
  t->Warstwa = static_cast<std::uint16_t>(warstwa);
  t->Kolor = KolorJakWarstwa;
  t->UstawTekst(tekst);
  t->Czcionka = BiezacaCzcionka;
  t->AtrybutCzcionki = 0;
  t->Justowanie = BiezaceJustowanie;
  t->X = x; t->Y = y;
  t->Wysokosc = wysokosc;
  t->Szerokosc = SzerokoscTekstu(t->Tekst, t->Czcionka, wysokosc);
  return Dolaczony(t);
}

std::uint32_t TDokument::KolorEfektywny(const TElement* e) const {
  if (e->Kolor != KolorJakWarstwa) return e->Kolor;
  return e->Warstwa < TWar.size() ? TWar[e->Warstwa].Kolor : 0;
}

std::uint32_t TDokument::TypLiniiEfektywny(const TElement* e, std::uint32_t typWlasny) const {
  if (typWlasny != 0) return typWlasny;
  return e->Warstwa < TWar.size() ? TWar[e->Warstwa].TypLinii : 1;
}

void TDokument::OdlaczPlik(std::size_t indeks) {
  if (indeks >= PlikiOdniesienia.size()) return;
  UsunElementyWarstwy(0, PlikiOdniesienia[indeks].Numer);
  PlikiOdniesienia.erase(PlikiOdniesienia.begin() + static_cast<std::ptrdiff_t>(indeks));
}

TMarker* TDokument::DodajMarker(std::uint8_t rodzaj, WorldCoord x, WorldCoord y) {
  auto* m = new TMarker;
  m->Rodzaj = rodzaj;
  m->X = x; m->Y = y;
  m->Poprz = OstatniMarker;
  if (OstatniMarker) OstatniMarker->Nast = m; else Markery = m;
  OstatniMarker = m;
  return m;
}

void TDokument::UsunMarker(TMarker* m) {
  if (m->Poprz) m->Poprz->Nast = m->Nast; else Markery = m->Nast;
  if (m->Nast) m->Nast->Poprz = m->Poprz; else OstatniMarker = m->Poprz;
  delete m;
}

}  // namespace planora

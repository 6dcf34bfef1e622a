// Observation readers: plans of distances, azimuths and vectors, plans of
// angles, and station blocks.
#include "survey/czytniki.h"
#include "survey/indeks_punktow.h"
#include "survey/plik_kartum.h"

namespace planora {
namespace {

using namespace kartum;

// Both indices must name existing layers of TWar.
bool WarstwyIstnieja(const TDokument& d, int a, int b) {
  const int n = static_cast<int>(d.TWar.size());
  return a >= 0 && a < n && b >= 0 && b < n;
}

// Builds a two-vertex line from p to q with the given attributes and sets its extent before adding
// it.
void DodajLinie(TDokument& d, int warstwa, const TAtrybutyLinii& a, const TPunktXY& p, const TPunktXY& q) {
  auto* l = new TLinia(reLinia);
  l->Warstwa = static_cast<std::uint16_t>(warstwa);
  l->Kolor = a.Kolor;
  l->TypLinii = a.TypLinii;
  l->Grubosc = a.Grubosc;
  DodajWierzcholek(l, p.X, p.Y);
  DodajWierzcholek(l, q.X, q.Y);
  UstalZakres(l);
  d.DodajElement(l, 0);
}

}  // namespace

// Lines that WierszPomijany skips are ignored. A missing second number is a format error that
// stops the read, while numbers not found on warstwaPunktow only skip their line.
bool CzytajPlanDlugosci(TDokument& d, const TTrescPliku& plik, int warstwa, int warstwaPunktow, TAtrybutyLinii a) {
  if (!WarstwyIstnieja(d, warstwa, warstwaPunktow)) return false;
  const TIndeksPunktow indeks(d, warstwaPunktow);
  TWiersze wiersze(plik.Bajty);
  std::string_view w;
  while (wiersze.Nastepny(w)) {
    const TWyrazy t(w);
    if (WierszPomijany(t[1])) continue;
    if (t[2].empty()) {
      BladFormatu("Nieprawidłowy format pliku z planem długości. Linia: ", wiersze.Numer());
      return false;
    }
    // The first point in list order numbered either way, then the other
    // number after it (the next one of the same number when both are equal).
    const int p1 = indeks.Pierwszy(t[1]);
    const int p2 = t[1] == t[2] ? p1 : indeks.Pierwszy(t[2]);
    int pierwszy = -1, drugi = -1;
    // For example, with p1 = 4 and p2 = 2 the second branch gives pierwszy 2 and drugi 4. If only
    // p1 is found, drugi is -1 and nothing is drawn. Equal numbers join the first such point to
    // the next one with that number, if there is one.
    if (p1 >= 0 && (p2 < 0 || p1 <= p2)) {
      pierwszy = p1;
      drugi = t[1] == t[2] ? indeks.Nastepny(p1) : p2;
    } else if (p2 >= 0) {
      pierwszy = p2;
      drugi = p1 > p2 ? p1 : -1;
    }
    if (pierwszy < 0 || drugi < 0) continue;
    DodajLinie(d, warstwa, a, indeks.XY(pierwszy), indeks.XY(drugi));
  }
  return true;
}

bool CzytajPlanKatow(TDokument& d, const TTrescPliku& plik, int warstwa, int warstwaPunktow, TAtrybutyLinii a) {
  if (!WarstwyIstnieja(d, warstwa, warstwaPunktow)) return false;
  const TIndeksPunktow indeks(d, warstwaPunktow);
  TWiersze wiersze(plik.Bajty);
  std::string_view w;
  while (wiersze.Nastepny(w)) {
    const TWyrazy t(w);
    if (WierszPomijany(t[1])) continue;
    if (t[2].empty() || t[3].empty()) {
      BladFormatu("Nieprawidłowy format pliku z planem kątów. Linia: ", wiersze.Numer());
      return false;
    }
    // Each number resolves to its first point on the layer; one unknown number drops both lines.
    const int lewy = indeks.Pierwszy(t[1]);
    const int wierzcholek = indeks.Pierwszy(t[2]);
    const int prawy = indeks.Pierwszy(t[3]);
    if (lewy < 0 || wierzcholek < 0 || prawy < 0) continue;
    DodajLinie(d, warstwa, a, indeks.XY(lewy), indeks.XY(wierzcholek));
    DodajLinie(d, warstwa, a, indeks.XY(wierzcholek), indeks.XY(prawy));
  }
  return true;
}

// A line whose first token is zero ends a station block. The next found point opens a new station.
// Each later found point in the block gets a direction line from the station and, when the block
// carries distances, a distance line too.
bool CzytajStanowiska(TDokument& d, const TTrescPliku& plik, TRodzajStanowisk rodzaj, int warstwaPunktow) {
  const bool obsbieg = rodzaj == TRodzajStanowisk::Obsbieg;
  const int warstwaKierunkow = obsbieg ? 10 : 4;
  const int warstwaDlugosci = obsbieg ? 11 : 8;
  // Layer 0 is only the second index here, so this checks the distance layer, and that layer 0
  // exists.
  if (!WarstwyIstnieja(d, warstwaKierunkow, warstwaPunktow) || !WarstwyIstnieja(d, warstwaDlugosci, 0)) return false;
  const TAtrybutyLinii kierunek{3, d.Opcje.GruboscKatow, KolorJakWarstwa};
  const TAtrybutyLinii dlugosc = obsbieg ? TAtrybutyLinii{0, d.Opcje.GruboscDlugosci, d.Opcje.KolorObsbieg}
                                         : TAtrybutyLinii{0, 0, 0};
  const TIndeksPunktow indeks(d, warstwaPunktow);
  int stanowisko = -1;
  bool zDlugosciami = false;
  TWiersze wiersze(plik.Bajty);
  std::string_view w;
  while (wiersze.Nastepny(w)) {
    const TWyrazy t(w);
    if (JestZerem(t[1])) {
      stanowisko = -1;
      continue;
    }
    if (t[1].empty() || t[1] == "%%%%%%") continue;
    const int p = indeks.Pierwszy(t[1]);
    if (p < 0) continue;
    if (stanowisko < 0) {
      stanowisko = p;
      // In kierunki files a block carries distances only when the station line's second token is
      // "2"; Obsbieg blocks always do.
      zDlugosciami = obsbieg || t[2] == "2";
      continue;
    }
    DodajLinie(d, warstwaKierunkow, kierunek, indeks.XY(stanowisko), indeks.XY(p));
    if (zDlugosciami && !t[3].empty()) {
      const auto v = Liczba(t[3]);
      // A third token of -1 marks a direction without a distance. A token that is not a number
      // counts as 0 and still draws the line.
      if ((v ? *v : 0) != -1) DodajLinie(d, warstwaDlugosci, dlugosc, indeks.XY(stanowisko), indeks.XY(p));
    }
  }
  return true;
}

// The QString overloads read the whole file first; a file that cannot be read returns false before
// any parsing.
bool CzytajPlanDlugosci(TDokument& d, const QString& plik, int warstwa, int warstwaPunktow, TAtrybutyLinii a) {
  const auto dane = WczytajPlik(plik);
  return dane && CzytajPlanDlugosci(d, TTrescPliku{*dane}, warstwa, warstwaPunktow, a);
}

bool CzytajPlanKatow(TDokument& d, const QString& plik, int warstwa, int warstwaPunktow, TAtrybutyLinii a) {
  const auto dane = WczytajPlik(plik);
  return dane && CzytajPlanKatow(d, TTrescPliku{*dane}, warstwa, warstwaPunktow, a);
}

bool CzytajStanowiska(TDokument& d, const QString& plik, TRodzajStanowisk rodzaj, int warstwaPunktow) {
  const auto dane = WczytajPlik(plik);
  return dane && CzytajStanowiska(d, TTrescPliku{*dane}, rodzaj, warstwaPunktow);
}

}  // namespace planora

// Point readers: "xy.osn", "xy.sta", "XYH.mas", "blh.ref", "blh.grs", "xyz.ref".
#include "geodesy/konwersja.h"
#include "model/granice.h"
#include "model/komunikaty.h"
#include "survey/czytniki.h"
#include "survey/plik_kartum.h"

namespace planora {
namespace {

using namespace kartum;

constexpr const char* kBladFormatu = "Nieprawidłowy format pliku. Linia: ";
constexpr const char* kBladPunktow = "Nieprawidłowy format pliku z punktami. Linia: ";

// Mark radius and label height of one point class, taken from the options.
struct TWymiary {
  std::int64_t Wielkosc, Wysokosc;
};

TWymiary Wymiary(const TOpcje& o, TKlasaPunktu k) {
  switch (k) {
    case TKlasaPunktu::A: return {o.WielkoscPunktuA, o.WysokoscOpisuA};
    case TKlasaPunktu::B: return {o.WielkoscPunktuB, o.WysokoscOpisuB};
    default: return {o.WielkoscPunktuC, o.WysokoscOpisuC};
  }
}

// Label offset: the mark radius times 1.2, rounded; radius 50 gives 60.
std::int64_t Przesuniecie(std::int64_t promien) { return Zaokraglij(static_cast<long double>(promien) * 1.2L); }

// Metres to world units; nullopt for a token that is not a number or does not fit a document.
std::optional<WorldCoord> Metry(std::string_view t) {
  const auto v = Liczba(t);
  if (!v) return std::nullopt;
  return ZMetrowWGranicach(*v);
}

// Adds the point; false, with nothing added, when a document could not hold it.
bool DodajPunkt(TDokument& d, std::string_view numer, WorldCoord x, WorldCoord y, int warstwa, std::uint32_t kolor,
                TWymiary w, std::int64_t przesuniecie, std::int64_t wspolczynnik) {
  // Within the limits the label anchor below cannot overflow; beyond them the point is refused.
  if (!GeometriaDopuszczalna(przesuniecie)) return false;
  // The label anchor, the width measured from the number text, the font and the height are all set
  // before ElementDopuszczalny judges the whole point.
  auto* p = new TPunkt;
  p->Warstwa = static_cast<std::uint16_t>(warstwa);
  p->Kolor = kolor;
  p->Numer.assign(numer);
  p->X = x;
  p->Y = y;
  p->Wielkosc = w.Wielkosc;
  p->OpisWysokosc = w.Wysokosc;
  p->OpisX = x + przesuniecie;
  p->OpisY = y + przesuniecie;
  p->Justowanie = 1;
  p->Czcionka = d.BiezacaCzcionka;
  p->AtrybutCzcionki = d.BiezacyAtrybutCzcionki;
  p->OpisSzerokosc = SzerokoscTekstu(p->Numer, p->Czcionka, p->OpisWysokosc);
  p->Wspolczynnik = wspolczynnik;
  // A refused point is freed here and never reaches the document.
  if (!ElementDopuszczalny(d, p)) {
    ZwolnijRekord(p);
    return false;
  }
  UstalZakres(p);
  d.DodajElement(p, 0);
  return true;
}

bool WarstwaIstnieje(const TDokument& d, int w) { return w >= 0 && w < static_cast<int>(d.TWar.size()); }

// The shared tail of the two GPS readers: conversion into the GPS system and the point.
enum class TWynikGps { Dodany, BladPunktu, Odmowa };
// Dodany means the point was added. BladPunktu means the conversion or a range failed, and the
// caller reports the line. Odmowa means the target system is refused; its message was already
// shown, and the read stops without a line number.
TWynikGps DodajPunktGps(TDokument& d, std::int32_t kodZrodla, std::string_view numer, long double c1, long double c2,
                        long double c3, int warstwa, TKlasaPunktu klasa, std::uint32_t kolor) {
  const std::int32_t cel = d.Opcje.UkladGPS;
  // A non-empty message from BladUkladu means the GPS system in the options cannot be used. This
  // is checked again for every point.
  const QString odmowa = BladUkladu(cel);
  if (!odmowa.isEmpty()) {
    Komunikat(odmowa);
    return TWynikGps::Odmowa;
  }
  // c1, c2, c3 are in the source system's units: seconds of arc and a height for code 25,
  // geocentric coordinates for code 26. R1 and R2 become world X and Y.
  const auto w = KonwertujUklad(kodZrodla, cel, d.Opcje.Korekta65, c1, c2, c3, nullptr, TObrot::Pomin);
  if (!w) return TWynikGps::BladPunktu;
  const auto x = ZMetrowWGranicach(w->R1), y = ZMetrowWGranicach(w->R2);
  const TWymiary wym = Wymiary(d.Opcje, klasa);
  // GPS points use Wspolczynnik 10000 and a label offset of 1.2 times the radius, as CzytajPunkty
  // does.
  if (!x || !y || !DodajPunkt(d, numer, *x, *y, warstwa, kolor, wym, Przesuniecie(wym.Wielkosc), 10000))
    return TWynikGps::BladPunktu;
  return TWynikGps::Dodany;
}

}  // namespace

// A ninth column other than empty or "s", and a point the document would refuse, are also format
// errors.
bool CzytajPunktyOsnowy(TDokument& d, const TTrescPliku& plik, int warstwa) {
  if (!WarstwaIstnieje(d, warstwa)) return false;
  TWiersze wiersze(plik.Bajty);
  std::string_view w;
  while (wiersze.Nastepny(w)) {
    const TWyrazy t(w);
    if (WierszPomijany(t[1])) continue;
    const auto x = Metry(t[2]);
    const auto y = Metry(t[3]);
    if (!x || !y || (!t[8].empty() && t[8] != "s")) {
      BladFormatu(kBladFormatu, wiersze.Numer());
      return false;
    }
    const bool staly = t[8] == "s";
    const TWymiary wym = Wymiary(d.Opcje, staly ? TKlasaPunktu::A : TKlasaPunktu::B);
    // Fixed points get class A sizes, colour 0x0000FF and a label offset of 1.2 times the radius.
    // Other points get class B sizes, colour 0 and an offset equal to the radius.
    const std::int64_t przes = staly ? Przesuniecie(wym.Wielkosc) : wym.Wielkosc;
    if (!DodajPunkt(d, t[1], *x, *y, warstwa, staly ? 0x0000FFu : 0u, wym, przes, 0)) {
      BladFormatu(kBladFormatu, wiersze.Numer());
      return false;
    }
  }
  return true;
}

bool CzytajPunkty(TDokument& d, const TTrescPliku& plik, int warstwa, TKlasaPunktu klasa, std::uint32_t kolor) {
  if (!WarstwaIstnieje(d, warstwa)) return false;
  const TWymiary wym = Wymiary(d.Opcje, klasa);
  TWiersze wiersze(plik.Bajty);
  std::string_view w;
  while (wiersze.Nastepny(w)) {
    const TWyrazy t(w);
    if (WierszPomijany(t[1])) continue;
    // An empty X or Y column gives the general message. A value that is not a number, or a refused
    // point, gives the points message.
    if (t[2].empty() || t[3].empty()) {
      BladFormatu(kBladFormatu, wiersze.Numer());
      return false;
    }
    const auto x = Metry(t[2]);
    const auto y = Metry(t[3]);
    if (!x || !y) {
      BladFormatu(kBladPunktow, wiersze.Numer());
      return false;
    }
    if (!DodajPunkt(d, t[1], *x, *y, warstwa, kolor, wym, Przesuniecie(wym.Wielkosc), 10000)) {
      BladFormatu(kBladPunktow, wiersze.Numer());
      return false;
    }
  }
  return true;
}

bool CzytajPunktyBLH(TDokument& d, const TTrescPliku& plik, int warstwa, TKlasaPunktu klasa, std::uint32_t kolor) {
  if (!WarstwaIstnieje(d, warstwa)) return false;
  TWiersze wiersze(plik.Bajty);
  std::string_view w;
  while (wiersze.Nastepny(w)) {
    const TWyrazy t(w);
    if (WierszPomijany(t[1])) continue;
    if (t[2].empty() || t[3].empty() || t[4].empty()) {
      BladFormatu(kBladFormatu, wiersze.Numer());
      return false;
    }
    // Columns 2 to 8 hold degrees, minutes and seconds of B, the same for L, then H; all seven
    // must parse.
    long double v[7];
    bool liczby = true;
    for (int i = 0; i < 7 && liczby; ++i) {
      const auto l = Liczba(t[i + 2]);
      liczby = l.has_value();
      if (l) v[i] = *l;
    }
    if (!liczby) {
      BladFormatu(kBladPunktow, wiersze.Numer());
      return false;
    }
    // B and L become seconds of arc: 52 13 30 gives 52 * 3600 + 13 * 60 + 30 = 188010.
    const long double b = v[0] * 3600 + v[1] * 60 + v[2];
    const long double l = v[3] * 3600 + v[4] * 60 + v[5];
    switch (DodajPunktGps(d, 25, t[1], b, l, v[6], warstwa, klasa, kolor)) {
      case TWynikGps::Dodany: break;
      case TWynikGps::BladPunktu: BladFormatu(kBladPunktow, wiersze.Numer()); return false;
      // Odmowa already showed its own message, so no line number is reported.
      case TWynikGps::Odmowa: return false;
    }
  }
  return true;
}

bool CzytajPunktyXYZ(TDokument& d, const TTrescPliku& plik, int warstwa, TKlasaPunktu klasa, std::uint32_t kolor) {
  if (!WarstwaIstnieje(d, warstwa)) return false;
  TWiersze wiersze(plik.Bajty);
  std::string_view w;
  while (wiersze.Nastepny(w)) {
    const TWyrazy t(w);
    if (WierszPomijany(t[1])) continue;
    if (t[2].empty() || t[3].empty() || t[4].empty()) {
      BladFormatu(kBladFormatu, wiersze.Numer());
      return false;
    }
    const auto x = Liczba(t[2]);
    const auto y = Liczba(t[3]);
    const auto z = Liczba(t[4]);
    if (!x || !y || !z) {
      BladFormatu(kBladPunktow, wiersze.Numer());
      return false;
    }
    // Geocentric X, Y, Z pass to the conversion unscaled, unlike the metre columns of the other
    // readers.
    switch (DodajPunktGps(d, 26, t[1], *x, *y, *z, warstwa, klasa, kolor)) {
      case TWynikGps::Dodany: break;
      case TWynikGps::BladPunktu: BladFormatu(kBladPunktow, wiersze.Numer()); return false;
      case TWynikGps::Odmowa: return false;
    }
  }
  return true;
}

// Each QString overload reads the file whole and parses it only if the read succeeded.
bool CzytajPunktyOsnowy(TDokument& d, const QString& plik, int warstwa) {
  const auto dane = WczytajPlik(plik);
  return dane && CzytajPunktyOsnowy(d, TTrescPliku{*dane}, warstwa);
}

bool CzytajPunkty(TDokument& d, const QString& plik, int warstwa, TKlasaPunktu klasa, std::uint32_t kolor) {
  const auto dane = WczytajPlik(plik);
  return dane && CzytajPunkty(d, TTrescPliku{*dane}, warstwa, klasa, kolor);
}

bool CzytajPunktyBLH(TDokument& d, const QString& plik, int warstwa, TKlasaPunktu klasa, std::uint32_t kolor) {
  const auto dane = WczytajPlik(plik);
  return dane && CzytajPunktyBLH(d, TTrescPliku{*dane}, warstwa, klasa, kolor);
}

bool CzytajPunktyXYZ(TDokument& d, const QString& plik, int warstwa, TKlasaPunktu klasa, std::uint32_t kolor) {
  const auto dane = WczytajPlik(plik);
  return dane && CzytajPunktyXYZ(d, TTrescPliku{*dane}, warstwa, klasa, kolor);
}

}  // namespace planora

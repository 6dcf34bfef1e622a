// Element records of the drawing. Every record starts with the common header
// TElement; the kind code Typ says which record it is. Records are plain
// structs linked by pointers into the kind lists and the layer chains.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "model/liczby.h"
#include "model/pula.h"

namespace planora {

enum TRodzajElementu : std::uint16_t {
  reLinia = 1,
  rePolilinia = 2,
  reWielokat = 3,
  reProstokat = 4,
  rePunkt = 6,
  reTekst = 7,
  reOkrag = 8,
  reOkragB = 9,
  reLuk = 10,
  reOgrodzenieProst = 11,
  reOgrodzenieWielokat = 12,
  reSymbol = 13,
};

// Colour 0x00FFFFFF in an element means "by layer".
constexpr std::uint32_t KolorJakWarstwa = 0x00FFFFFF;

inline bool JestLiniowy(std::uint16_t typ) {
  return (typ >= reLinia && typ <= reProstokat) || typ == reOgrodzenieProst || typ == reOgrodzenieWielokat;
}
inline bool JestOkregiem(std::uint16_t typ) { return typ == reOkrag || typ == reOkragB; }

struct TElement {
  TElement* Poprz = nullptr;       // kind list
  TElement* Nast = nullptr;
  TElement* PoprzNaWar = nullptr;  // layer chain
  TElement* NastNaWar = nullptr;
  WorldCoord XMin = 0, YMin = 0, XMax = 0, YMax = 0;
  std::int64_t Rozmiar = 0;        // extent diagonal (path length while vertices are appended)
  std::uint32_t Kolor = KolorJakWarstwa;
  std::uint32_t Zrodlo = 0;        // reference-file number, 0 for the document's own
  std::uint16_t Typ;
  std::uint16_t Warstwa = 0;
  std::uint8_t Zaznaczony = 0;

 protected:
  explicit TElement(std::uint16_t typ) : Typ(typ) {}
};

struct TWierzcholek {
  TWierzcholek* Poprz = nullptr;
  TWierzcholek* Nast = nullptr;
  WorldCoord X = 0, Y = 0;
  PLANORA_W_PULI(TWierzcholek)
};

struct TLinia : TElement {
  TWierzcholek* Wierzcholki = nullptr;
  TWierzcholek* OstatniWierzcholek = nullptr;
  std::uint16_t TypLinii = 0;  // 0 by layer, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot
  std::int32_t Grubosc = 0;    // pen width in pixels
  explicit TLinia(std::uint16_t typ = reLinia) : TElement(typ) {}
  PLANORA_W_PULI(TLinia)
};

struct TOkrag : TElement {
  WorldCoord X = 0, Y = 0;
  std::int64_t R = 0, R2 = 0, Rezerwa = 0;
  std::uint16_t TypLinii = 0;
  std::uint32_t Grubosc = 0;
  explicit TOkrag(std::uint16_t typ = reOkrag) : TElement(typ) {}
  PLANORA_W_PULI(TOkrag)
};

// Arc from KatPoczatkowy to KatKoncowy with decreasing azimuth (anticlockwise
// on the map); azimuths in radians from north towards east, in [0, 2pi).
struct TLuk : TElement {
  WorldCoord X = 0, Y = 0;
  std::int64_t R = 0;
  long double KatPoczatkowy = 0, KatKoncowy = 0;
  std::uint16_t TypLinii = 0;
  std::uint32_t Grubosc = 0;
  TLuk() : TElement(reLuk) {}
  PLANORA_W_PULI(TLuk)
};

// Strings of the records hold Windows-1250 bytes (see cp1250.h).
struct TPunkt : TElement {
  std::string Numer;
  std::string Czcionka;
  std::uint8_t AtrybutCzcionki = 0;
  std::uint8_t Justowanie = 1;
  WorldCoord X = 0, Y = 0;
  std::int64_t Wielkosc = 0;
  WorldCoord OpisX = 0, OpisY = 0;
  std::int64_t Wspolczynnik = 0;
  std::int64_t OpisWysokosc = 0;
  std::int64_t OpisSzerokosc = 0;
  WorldCoord OpisXMin = 0, OpisYMin = 0, OpisXMax = 0, OpisYMax = 0;
  TPunkt() : TElement(rePunkt) {}
  PLANORA_W_PULI(TPunkt)
};

constexpr std::size_t MaksDlugoscTekstu = 255;

struct TTekst : TElement {
  std::string Tekst;  // at most 255 bytes
  std::string Czcionka;
  std::uint8_t AtrybutCzcionki = 0;
  std::uint8_t Justowanie = 1;
  WorldCoord X = 0, Y = 0;
  std::int64_t Wysokosc = 0;
  std::int64_t Szerokosc = 0;
  std::int64_t Kat = 0;
  TTekst() : TElement(reTekst) {}
  void UstawTekst(std::string t) {
    if (t.size() > MaksDlugoscTekstu) t.resize(MaksDlugoscTekstu);
    Tekst = std::move(t);
  }
  PLANORA_W_PULI(TTekst)
};

// Symbol instance: children are complete records chained through Poprz/Nast,
// in no kind list and no layer chain.
struct TSymbol : TElement {
  std::string Nazwa;
  WorldCoord X = 0, Y = 0;
  TElement* Elementy = nullptr;
  TElement* OstatniElement = nullptr;
  std::int64_t Rezerwa = 0;
  TSymbol() : TElement(reSymbol) {}
  PLANORA_W_PULI(TSymbol)
};

// Symbol library entry (pattern).
struct TSymbolWzorzec {
  std::string Nazwa;
  std::string Opis;
  TElement* Elementy = nullptr;
  TElement* OstatniElement = nullptr;
  WorldCoord XMin = 0, YMin = 0, XMax = 0, YMax = 0;
  std::int64_t Rozmiar = 0;
  TSymbolWzorzec() = default;
  ~TSymbolWzorzec();
  TSymbolWzorzec(const TSymbolWzorzec&) = delete;
  TSymbolWzorzec& operator=(const TSymbolWzorzec&) = delete;
  TSymbolWzorzec(TSymbolWzorzec&& o) noexcept;
  TSymbolWzorzec& operator=(TSymbolWzorzec&& o) noexcept;
};

// Search marker, numbered 1..4.
struct TMarker {
  TMarker* Poprz = nullptr;
  TMarker* Nast = nullptr;
  std::uint8_t Rodzaj = 1;
  WorldCoord X = 0, Y = 0;
};

// Frees a record of any kind with what it owns (vertices, children), without unlinking.
void ZwolnijRekord(TElement* e);

// An unlinked record owned until it is linked (release()) or dropped.
struct TZwalniaczRekordu {
  void operator()(TElement* e) const { ZwolnijRekord(e); }
};
using TRekord = std::unique_ptr<TElement, TZwalniaczRekordu>;

// Frees all vertices of a linear element and clears its vertex pointers.
void ZwolnijWierzcholki(TLinia* linia);

// Appends a vertex; Rozmiar becomes 0 for the first vertex and grows by each
// segment's rounded length afterwards.
void DodajWierzcholek(TLinia* linia, WorldCoord x, WorldCoord y);

// Deep, unlinked copy of an element of any kind; a linear element's vertices
// are appended again, so its Rozmiar is the path length until its extent is
// computed, and a symbol's extent is the union of its copied children.
TElement* KopiujElement(const TElement* e);
// Deep, unlinked copy equal to the element field for field (Rozmiar and
// extents as stored), children included.
TElement* KopiujDokladnie(const TElement* e);

// Exchanges the contents of two records of the same kind (vertices, children
// and every field) but not their links in the kind lists and layer chains.
void ZamienTresc(TElement* a, TElement* b);

// Appends a child to a symbol and widens the symbol's extent by it.
void DodajDoSymbolu(TSymbol* symbol, TElement* e);

// Appends an element to a library entry, widens its extent and sets Rozmiar.
void DodajDoWzorca(TSymbolWzorzec* wzorzec, TElement* e);

// Extent of one element (dispatch on Typ); every variant ends by setting Rozmiar.
void UstalZakres(TElement* e);
void UstalZakresPoliLinii(TLinia* e);

// Box of a text anchored at (x, y) with height h (along X) and width w (along Y).
struct TProstokat {
  WorldCoord XMin, YMin, XMax, YMax;
};
TProstokat RamkaJustowania(int justowanie, WorldCoord x, WorldCoord y, std::int64_t h, std::int64_t w);

}  // namespace planora

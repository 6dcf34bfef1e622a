// The drawing: kind lists, layer table and order, current drawing attributes,
// options, markers, rasters, the fence and the reference-file list. The
// program has one instance (Dokument()); tests and readers can make more.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/elementy.h"
#include "model/indeks.h"
#include "model/opcje.h"
#include "model/raster.h"

namespace planora {

class TDziennik;
class TKrokDziennika;

// Identity of a layer record for the program run (never saved): windows that
// hold a layer follow it by this, since indexes shift when a layer goes.
std::uint64_t NoweIdWarstwy();

struct TWarstwa {
  std::uint64_t Id = NoweIdWarstwy();
  std::string Nazwa;  // Windows-1250
  std::string Opis;
  std::uint8_t Widoczna = 1;
  std::uint8_t Zablokowana = 0;
  std::uint8_t WarstwaKartum = 0;
  std::uint8_t Flaga2 = 0;
  std::uint8_t Rezerwa = 0;
  std::uint32_t TypLinii = 1;
  std::uint32_t Kolor = 0;
  TElement* Pierwszy = nullptr;
  TElement* Ostatni = nullptr;
};

// Head and tail of one kind list.
struct TLista {
  TElement* Pierwszy = nullptr;
  TElement* Ostatni = nullptr;
  std::size_t Liczba = 0;
};

using TListaElementow = std::vector<TElement*>;

// An attached reference file: its number (the Zrodlo of its elements) and path.
struct TPlikOdniesienia {
  std::uint32_t Numer = 0;
  QString Sciezka;
  std::uint8_t Widoczny = 1;   // the "Wid." flag of the list
  std::uint8_t Odczytany = 0;  // 1 when loading succeeded
  std::uint64_t Rozmiar = 0;   // bytes of the file when it was read, 0 when it was not
};

// Per-layer usage counters: lines, polylines, polygons, rectangles, points,
// texts, circles, arcs, symbols.
using TLicznikiWarstwy = std::array<int, 9>;

class TDokument {
 public:
  // trybOsnowy selects the control-network layer set ("/OSNOWY").
  explicit TDokument(bool trybOsnowy = false);
  ~TDokument();
  TDokument(const TDokument&) = delete;
  TDokument& operator=(const TDokument&) = delete;

  // Kind lists.
  TLista Linie, Punkty, Teksty, Okregi, Luki, Symbole;
  TMarker* Markery = nullptr;
  TMarker* OstatniMarker = nullptr;
  TListaRastrow Rastry;

  // Layers.
  std::vector<TWarstwa> TWar;
  std::vector<std::int32_t> TWarKolejnosc;
  bool TrybOsnowy = false;

  // Current drawing attributes.
  int AktywnaWarstwa = 1;
  std::uint32_t BiezacyKolor = 0;
  std::uint16_t BiezacyTypLinii = 0;
  std::int32_t BiezacaGrubosc = 1;
  std::string BiezacaCzcionka = "Courier New";
  // Values of the text and point tools.
  std::uint8_t BiezaceJustowanie = 1;
  std::int64_t BiezacaWysokoscTekstu = 100000;
  std::string BiezacyTekst;
  std::string BiezacyNumer;
  std::int64_t BiezacaWielkoscPunktu = 20000;
  WorldCoord OpisDY = 20000;
  WorldCoord OpisDX = 20000;
  std::uint8_t BiezacyAtrybutCzcionki = 0;

  TOpcje Opcje;

  // The one fence record and whether it is shown.
  TLinia* Ogrodzenie = nullptr;
  bool OgrodzeniePokazane = false;

  // Attached reference files and the number counter.
  std::vector<TPlikOdniesienia> PlikiOdniesienia;
  std::uint32_t LicznikOdniesien = 0;
  // Size in bytes of the document's own file when it was last read or saved
  // (0 for a new drawing); it bounds what its reference files may load.
  std::uint64_t RozmiarWlasny = 0;

  // Symbol library (patterns), read and written as a "psm" file.
  std::vector<TSymbolWzorzec> Biblioteka;
  // The pattern the symbol tool places: a private copy of a library entry
  // ("Aktywuj"), empty while none is chosen.
  std::optional<TSymbolWzorzec> AktywnyWzorzec;

  // The selection: each element once, every one with Zaznaczony = 1.
  // UsunElement takes a deleted element out of it.
  TListaElementow Zaznaczenie;

  // Elements of a kind list whose extent may meet the closed box, in list
  // order, from the spatial index (built on the first call for a large
  // drawing). False when the drawing is small: the caller walks the list.
  bool ZapytajIndeks(const TLista& lista, const TProstokat& box, std::vector<TElement*>& wynik) const;
  // The same for the union of several boxes.
  bool ZapytajIndeks(const TLista& lista, const std::vector<TProstokat>& boxy, std::vector<TElement*>& wynik) const;
  // Elements of every kind whose extent may meet the closed box, each with its
  // layer and its chain key (keys grow along every layer chain), in no order. False when the drawing has no index: it
  // is small, or buduj is false and the index has not been built yet.
  bool ZapytajIndeks(const TProstokat& box, bool buduj, std::vector<TKandydatIndeksu>& wynik) const;
  // A box holding every element linked since the drawing was last emptied
  // (it does not shrink when elements go); empty when none was.
  std::optional<TProstokat> ZasiegElementow() const { return zasieg_; }
  std::size_t LiczbaElementow() const {
    return Linie.Liczba + Punkty.Liczba + Teksty.Liczba + Okregi.Liczba + Luki.Liczba + Symbole.Liczba;
  }
  // Element count from which the index is built (tests change it).
  static inline std::size_t ProgIndeksu = 20000;

  // Counts unlinked elements: a tool holding element pointers across clicks
  // checks them again only when it changed.
  std::uint64_t LicznikUsuniec = 0;

  // Set by every change that "Zapisz" would write; cleared by save and open,
  // and set from the journal's clean state by undo and redo.
  bool Zmieniony = false;

  // The undo journal (model/dziennik.h); recording is off until switched on.
  TDziennik& Dziennik() { return *dziennik_; }

  // Linking and unlinking (O(1)).
  bool DodajElement(TElement* e, std::uint32_t zrodlo = 0);
  bool UsunElement(TElement* e);
  // Deletes an element of kinds 1-4, 6, 7, 8, 9, 10, 13.
  bool UsunElementPoTypie(TElement* e);
  // Call around any change of a linked element's geometry or layer-independent
  // fields (PrzedZmiana before anything changes: the journal copies it then).
  void PrzedZmiana(TElement* e);
  void PoZmianie(TElement* e);
  // Moves a linked element to another layer (or to the end of its own): out
  // of its layer chain, Warstwa := warstwa, linked at the end of that layer's
  // chain; its place in its kind list stays. False for an index out of range
  // or an element already last in that layer's chain.
  bool PrzeniesNaWarstwe(TElement* e, int warstwa);

  // Extent of the whole drawing ("Całość").
  TProstokat UstalZakresRysunku() const;
  void UsunElementyWarstwy(int warstwa, std::uint32_t zrodlo);
  std::vector<TLicznikiWarstwy> PoliczElementy() const;
  bool JestCosNaRysunku() const;

  // Importers' constructors: by-layer colour, line type 0, width 0, linked with
  // source 0. nullptr, with nothing linked, when the element would break the
  // limits of a document (model/granice.h) or its layer does not exist.
  TLinia* NowaLinia(int warstwa, WorldCoord x1, WorldCoord y1, WorldCoord x2, WorldCoord y2);
  TOkrag* NowyOkrag(int warstwa, WorldCoord x, WorldCoord y, std::int64_t r);
  TTekst* NowyTekst(const std::string& tekst, int warstwa, WorldCoord x, WorldCoord y, std::int64_t wysokosc);

  // Layers.
  void UtworzWarstwyDomyslne();
  int DodajWarstwe(const std::string& nazwa, const std::string& opis);
  int ZnajdzWarstwe(const std::string& nazwa) const;
  int PozycjaWKolejnosci(int warstwa) const;
  void UsunWarstwe(int warstwa);
  // Empties the drawing: purges layers 1.., detaches the reference files,
  // rebuilds the default layers, hides the fence.
  void NowyRysunek();

  // Effective colour and line type of an element (by-layer resolution).
  std::uint32_t KolorEfektywny(const TElement* e) const;
  std::uint32_t TypLiniiEfektywny(const TElement* e, std::uint32_t typWlasny) const;
  bool WarstwaWidoczna(int w) const { return w >= 0 && w < static_cast<int>(TWar.size()) && TWar[w].Widoczna; }
  bool WarstwaZablokowana(int w) const { return w >= 0 && w < static_cast<int>(TWar.size()) && TWar[w].Zablokowana; }

  // Reference files: detaches one (its layer-0 content goes with it).
  void OdlaczPlik(std::size_t indeks);

  // Markers.
  TMarker* DodajMarker(std::uint8_t rodzaj, WorldCoord x, WorldCoord y);
  void UsunMarker(TMarker* m);

  TLista& ListaDlaTypu(std::uint16_t typ);

 private:
  friend class TKrokDziennika;
  void UsunWszystko();
  bool ZbudujIndeks() const;
  void Poszerz(const TElement* e);
  // Unlinks a record without freeing it (index, selection, counter kept right).
  void Odczep(TElement* e);
  // Links a record after the given predecessors (null: at the head); the
  // index takes it with its old number when it had one.
  void Przylacz(TElement* e, TElement* poprz, TElement* poprzNaWar, bool maNumer, std::uint64_t numer);
  // Layer chain only: out of the chain of its layer / into the chain of
  // `warstwa` after poprzNaWar (null: at the head), Warstwa set.
  void OdczepZWarstwy(TElement* e);
  void PrzylaczDoWarstwy(TElement* e, int warstwa, TElement* poprzNaWar);
  // Both, with the index following: the element's chain key becomes klucz
  // when that keeps the chain's order (a new one at the chain's end);
  // odtworzenie: undo or redo puts it there.
  void PrzeniesWLancuchach(TElement* e, int warstwa, TElement* poprzNaWar, std::uint64_t klucz, bool odtworzenie);
  bool NumerWIndeksie(const TElement* e, std::uint64_t& numer) const;
  // Whether numer lies between the list numbers (wLancuchu: the chain keys)
  // of a linked record's neighbours; at the end, a new number is given when
  // it does not.
  bool DopasujNumer(const TElement* poprz, const TElement* nast, bool wLancuchu, std::uint64_t& numer) const;
  void PrzedZmianaBezZapisu(TElement*) {}
  void PoZmianieBezZapisu(TElement* e);
  // The structural half of deleting a layer (it is empty by then): the row
  // goes, higher layers and the order renumber. Returns the row.
  TWarstwa UsunPustaWarstwe(int warstwa);
  // Its inverse: the row back at its index and at its place in the order.
  void WstawWarstwe(int warstwa, const TWarstwa& wiersz, int pozycja);

  template <typename T>
  T* Dolaczony(T* e);
  mutable std::unique_ptr<TIndeksPrzestrzenny> indeks_;
  std::optional<TProstokat> zasieg_;
  std::unique_ptr<TDziennik> dziennik_;
};

// The program's one document.
TDokument& Dokument();
// Replaces the program's document (start-up mode; tests).
void UstawDokument(TDokument* d);

// Width in world units of a text in a font at a character height in world units.
std::int64_t SzerokoscTekstu(const QString& tekst, const QString& czcionka, std::int64_t wysokosc);
std::int64_t SzerokoscTekstu(const std::string& tekst1250, const std::string& czcionka1250, std::int64_t wysokosc);
// How many fonts the text measure holds (one per font the names resolved to).
std::size_t LiczbaMiarCzcionek();

}  // namespace planora

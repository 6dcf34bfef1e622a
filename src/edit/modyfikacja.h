// Work on elements already in the drawing: the selection, deleting, the
// fence record, moving and copying, the search markers and the point search.
// No drawing here: the tools draw and repaint around these operations.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/dokument.h"
#include "view/widok.h"

namespace planora {

// Options of the fence, move and copy frames and the point search (the tool
// host keeps them for the program run).
struct TOpcjeEdycji {
  std::uint16_t TrybOgrodzenia = 0;
  bool TylkoWarstwaAktywna = false;  // "Tylko war. aktywna"
  bool UzyjOgrodzenia = false;       // "Uzyj ogrodzenia"
  bool TylkoOpisyPunktow = false;    // "Tylko opisy punktów"
  bool WieleRazy = false;            // "Wiele razy"
  int NumerMarkera = 1;
  int RodzajPomiaru = 1;             // the measuring tool's mode (1..5)
};

// --- Selection ---
// Empties the selection and clears Zaznaczony on every element of every list.
void WyczyscZaznaczenie(TDokument& dok);
// Appends an element once (a second pick leaves it selected once) and sets Zaznaczony.
void DodajDoZaznaczenia(TDokument& dok, TElement* e);
// Replaces the selection by the elements wholly inside the window (fence mode 0).
void ZaznaczOknem(TDokument& dok, WorldCoord x1, WorldCoord y1, WorldCoord x2, WorldCoord y2, bool tylkoAktywna);

// --- Deleting ---
// Deletes the selected elements on unlocked layers and empties the selection;
// with any kept: "Elementy z warstwy zablokowanej nie zostaly usuniete.".
// Returns the count deleted.
std::size_t UsunZaznaczone(TDokument& dok);
// Deletes one element, or keeps it with "Element na warstwie zablokowanej!".
bool UsunWskazany(TDokument& dok, TElement* e);
// Deletes what the fence takes in the mode of the options; returns the count.
std::size_t UsunZawartoscOgrodzenia(TDokument& dok, const TOpcjeEdycji& opcje);

// --- The fence record ---
void UsunOgrodzenie(TDokument& dok);
void UstawOgrodzenieProst(TDokument& dok, WorldCoord x1, WorldCoord y1, WorldCoord x2, WorldCoord y2);
// Appends a vertex of an open polygon fence; from the second vertex on the fence exists.
void DodajWierzcholekOgrodzenia(TDokument& dok, WorldCoord x, WorldCoord y);
// Closes an open polygon fence (kind 12); false when there is none to close.
bool ZamknijOgrodzenie(TDokument& dok);
// An open polygon fence is being built (kind 12, last vertex differs from the first).
bool OgrodzenieOtwarte(const TDokument& dok);

// --- Moving and copying ---
// Translation of one record: extent and a point's label box, then the geometry of
// its kind (children too).
void PrzesunRekord(TElement* e, WorldCoord dx, WorldCoord dy);

struct TZbiorRoboczy {
  TListaElementow Elementy;
  bool ZOgrodzenia = false;
  bool ZZaznaczenia = false;
};
// The working set of a base-point click: the fence content (with "Uzyj
// ogrodzenia" and a fence), else the selection, else the element picked at
// (x, y) with tolerance t. False when nothing could be taken.
bool WybierzZbiorRoboczy(TDokument& dok, const TOpcjeEdycji& opcje, WorldCoord x, WorldCoord y, std::int64_t t,
                         TZbiorRoboczy& zbior);

// Private copies drawn as the ghost that follows the cursor.
class TDuch {
 public:
  TDuch() = default;
  ~TDuch() { Wyczysc(); }
  TDuch(const TDuch&) = delete;
  TDuch& operator=(const TDuch&) = delete;
  void Ustaw(const TDokument& dok, const TZbiorRoboczy& zbior);
  void Przesun(WorldCoord dx, WorldCoord dy);
  void Wyczysc();
  const std::vector<TElement*>& Elementy() const { return el_; }

 private:
  std::vector<TElement*> el_;
};

// Drops the pointers that are no longer elements of the drawing (something
// deleted them while a tool held them).
void UsunNieistniejace(const TDokument& dok, TListaElementow& zbior);
bool Istnieje(const TDokument& dok, const TElement* e);

// Copies every element translated by (dx, dy) into the drawing; returns the copies.
TListaElementow KopiujZbior(TDokument& dok, const TListaElementow& zbior, WorldCoord dx, WorldCoord dy);
// Moves the working set (only the labels of survey points with tylkoOpisy);
// czyscZaznaczenie clears the moved elements' Zaznaczony (a picked element
// shows highlighted; selected ones keep their flag).
void PrzesunZbior(TDokument& dok, const TListaElementow& zbior, WorldCoord dx, WorldCoord dy, bool tylkoOpisy,
                  bool czyscZaznaczenie);

// --- Markers and point search ---
void UsunMarkery(TDokument& dok, int numer);
// Replaces the markers of number n by one at (x, y).
void UstawMarker(TDokument& dok, int numer, WorldCoord x, WorldCoord y);
// Marks every survey point on a visible layer whose number equals `numer`
// exactly; none: "Punktu nie znaleziono" and the markers stay. Returns the count.
std::size_t SzukajPunktu(TDokument& dok, const std::string& numer1250, int nrMarkera);
// Window showing all markers of a number (origin and scale); false when there are none.
bool WidokNaMarkery(const TDokument& dok, int numer, TWidok& widok);

}  // namespace planora

// Attributes of elements already in the drawing: the information text of one
// element, attribute changes ("Modyfikacja") and select by attributes.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <QStringList>

#include "model/dokument.h"

namespace planora {

// The checked attributes with their values (an empty optional is unchecked).
// Strings are Windows-1250; lengths are world units. Heights and radii keep
// the typed metres times 10000 unrounded: a change rounds them, a criterion
// matches only a stored value equal to them exactly.
struct TAtrybuty {
  std::optional<std::uint32_t> Kolor;     // Windows value; KolorJakWarstwa = by layer
  std::optional<int> Warstwa;             // layer index, 1..
  std::optional<std::uint16_t> TypLinii;  // 0 by layer, 1..5
  std::optional<std::int32_t> Grubosc;
  std::optional<std::string> Tekst;       // text of a text, number of a point
  std::optional<std::uint8_t> Justowanie; // 1..9
  std::optional<std::string> Czcionka;
  std::optional<long double> Wysokosc;    // text height, point label height
  std::optional<long double> Rozmiar;     // point mark radius
};

// A height or radius as typed (metres) in world units, unrounded; nullopt
// unless it is positive, at least half a unit and within what a document holds.
std::optional<long double> DodatnieJednostki(std::optional<double> metry);
// Whether a typed value in world units is exactly the stored whole value (the
// typed decimal, not its binary approximation: 0.0003 m is 3 units, 2.50004 m
// is no stored value).
bool RownaWartosc(std::int64_t zapisana, long double jednostki);

// The lines of the information window for one element (labels as the window
// shows them, spaces included); empty for kinds it does not describe.
QStringList InformacjaOElemencie(const TDokument& dok, const TElement* e);

// Applies the checked attributes to one linked element by the rules of its
// kind (line type and width: linear elements and circles; text, justification,
// font, height: points and texts, whose label or text width and extent follow;
// mark radius: points; arcs and symbols take colour and layer only). A layer
// change links the element at the end of the new layer's chain; a layer index
// out of range is ignored. A point or text whose new label would be beyond
// what a document holds keeps its content (odrzucony is set; a layer change
// still applies). Runs inside the caller's undo step; returns whether
// anything changed.
bool ZmienAtrybuty(TDokument& dok, TElement* e, const TAtrybuty& a, bool* odrzucony = nullptr);
// The same for each element of a set; returns how many changed, and counts
// the refused ones into odrzucone.
std::size_t ZmienAtrybutyZbioru(TDokument& dok, const TListaElementow& zbior, const TAtrybuty& a,
                                std::size_t* odrzucone = nullptr);

// Whether an element meets every checked criterion (a criterion that does not
// apply to its kind fails it; circles and symbols can meet colour and layer only).
bool SpelniaKryteria(const TDokument& dok, const TElement* e, const TAtrybuty& k);
// Select by attributes: the selection becomes the elements of visible layers
// (locked ones included) that meet the criteria, visited linear elements,
// texts, points, circles, symbols, each list first to last; arcs are not
// visited. Returns the count selected.
std::size_t ZaznaczPoAtrybutach(TDokument& dok, const TAtrybuty& k);

// The elements whose selected flag is set, in the order of the lists
// (linear, texts, points, circles, arcs, symbols): the selection of a
// document read from a file.
TListaElementow ElementyOznaczone(const TDokument& dok);

}  // namespace planora

// Painters of the map view: the full repaint and the single-element painters
// over a QImage (Format_RGB32) sized W x H of the view. Nothing here knows
// about widgets; the map-view widget, printing and tests all call the same code.
//
// Usage: a TMalarz lives for one drawing job (it holds a QPainter on the image
// while it exists), e.g.
//   TMalarz(dok, widok, obraz).Przerysuj();
//   TMalarz(dok, widok, obraz).RysujElement(e, trOdwrocony);   // preview
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QImage>
#include <QPen>

#include "model/dokument.h"
#include "model/elementy.h"
#include "view/kolor.h"
#include "view/widok.h"

class QPainter;

namespace planora {

enum TTrybRysowania : int {
  trNormalny = 0,   // copy pen, element colour
  trOdwrocony = 1,  // not-XOR pen: drawing twice restores the image exactly
  trWymaz = 2,      // copy pen in the background colour
};

// Effective Windows colour of an element: the selection colour when it is
// highlighted or selected, else the forced colour (-1 = none), its own, its layer's.
std::uint32_t KolorElementu(const TDokument& dok, const TElement* e, bool podswietl, std::int64_t kolorWymuszony);
// Pen style of line types 1-5; any other value keeps the current style.
Qt::PenStyle StylLinii(std::uint32_t typ, Qt::PenStyle dotychczasowy);

// World point, used for the insertion cross of a symbol pattern.
struct TPunktSwiata {
  WorldCoord X = 0, Y = 0;
};

class TMalarz;

// How the full repaint finds the elements of a window that shows a small part
// of a large drawing: through the document's spatial index, built when it is
// missing (the map view: one build, then each zoomed repaint costs what it
// shows); only through an index built already (a one-off picture, where a
// build costs more than one walk); or never (every layer chain is walked).
// The picture is the same either way.
enum class TIndeksOkna { Buduj, Gotowy, Nigdy };

// Steps of the full repaint that other modules fill. The process-wide set
// (HakiMalarza()) is copied into every painter; a painter's copy may be changed.
struct THakiMalarza {
  // Step 3: rasters under the vector drawing.
  std::function<void(TMalarz&)> Rastry;
  // Step 7: the fence. Empty = RysujOgrodzenie(true) when the document's
  // fence exists (shown, at least two vertices).
  std::function<void(TMalarz&)> Ogrodzenie;
  // Step 9: the insertion point of a new symbol pattern, when one is set.
  std::function<std::optional<TPunktSwiata>()> PunktWstawienia;
};
THakiMalarza& HakiMalarza();

class TMalarz {
 public:
  // The image must be W x H of the view; it is converted to Format_RGB32 if needed.
  TMalarz(const TDokument& dokument, const TWidok& widok, QImage& obraz);
  ~TMalarz();
  TMalarz(const TMalarz&) = delete;
  TMalarz& operator=(const TMalarz&) = delete;

  THakiMalarza Haki;
  TIndeksOkna IndeksOkna = TIndeksOkna::Buduj;

  // Full repaint: background, rasters, grid, sheets, elements layer by layer,
  // fence, markers, insertion cross.
  void Przerysuj();

  // One element (kinds 1-4, 6, 7, 8, 9, 10, 13; others draw nothing).
  // kolorWymuszony: a Windows colour or -1; podswietl: draw in the selection colour.
  void RysujElement(const TElement* e, TTrybRysowania tryb = trNormalny, std::int64_t kolorWymuszony = -1,
                    bool podswietl = false);

  // Effective Windows colour (selection, forced, own, layer).
  std::uint32_t KolorElementu(const TElement* e, bool podswietl, std::int64_t kolorWymuszony) const;

  // The fence outline: shown = dotted in KolorOgrodzenia, otherwise solid white.
  void RysujOgrodzenie(bool pokazane);
  void RysujMarker(const TMarker* m, TTrybRysowania tryb = trNormalny);
  void RysujMarkery(int rodzaj, TTrybRysowania tryb = trNormalny);
  // Vertex cross at a world point in the current pen colour and mode.
  void RysujKrzyzyk(WorldCoord x, WorldCoord y);
  // Insertion cross of a symbol pattern (inverting, black, width 2).
  void KrzyzWstawienia(WorldCoord x, WorldCoord y);
  // Arc as a polyline about the centre pixel (column c, row r), radius rho in
  // pixels, azimuths in radians; uses the current pen.
  void RysujLuk(double c, double r, double rho, long double katPoczatkowy, long double katKoncowy);
  // The grid crosses and the map sheets (lines, crosses, emblems).
  void RysujSiatke();
  void RysujSekcje();

  // Pixel primitives for tools' previews (rubber lines and rectangles). Colours are Windows colours.
  void Odcinek(int c1, int r1, int c2, int r2, std::uint32_t kolor, TTrybRysowania tryb, int grubosc = 1);
  void Ramka(int c1, int r1, int c2, int r2, std::uint32_t kolor, TTrybRysowania tryb);

  // Current pen state; painters set what they use, the rest carries over.
  void UstawPioro(std::uint32_t kolor, TTrybRysowania tryb, int grubosc, std::uint32_t typLinii);

  const TDokument& Dok() const { return dok_; }
  const TWidok& Widok() const { return widok_; }
  QImage& Obraz() { return obraz_; }
  // The QPainter on the image (for raster and other hooks).
  QPainter& Plotno();

 private:
  struct TPioro {
    QRgb Kolor = 0xFF000000u;
    TTrybRysowania Tryb = trNormalny;
    int Grubosc = 1;
    Qt::PenStyle Styl = Qt::SolidLine;
  };

  void RysujLiniowy(const TLinia* l, TTrybRysowania tryb, std::uint32_t kolor);
  void RysujOkrag(const TOkrag* o, TTrybRysowania tryb, std::uint32_t kolor);
  void RysujLukElement(const TLuk* l, TTrybRysowania tryb, std::uint32_t kolor);
  void RysujPunkt(const TPunkt* p, TTrybRysowania tryb, std::uint32_t kolor);
  void RysujTekst(const TTekst* t, TTrybRysowania tryb, std::uint32_t kolor);
  void RysujSymbol(const TSymbol* s, TTrybRysowania tryb, std::int64_t kolorWymuszony, bool podswietl);
  // The window of the element walk: scale, corners, and the same in whole metres.
  struct TOknoElementow {
    std::int64_t S, Prog;
    WorldCoord PX, PY, XG, YP, MX0, MX1, MY0, MY1;
  };
  void RysujElementy();
  void RysujWOknie(const TElement* e, const TOknoElementow& o);
  // The elements the walk would draw, found through the index, in the walk's
  // order; false when there is no index to ask.
  bool RysujElementyZIndeksu(const TOknoElementow& o);

  // Pixel position of a world point (rounded while it is within the drawable range).
  QPointF Piks(WorldCoord x, WorldCoord y) const;
  // Polyline through pixel positions with the current pen.
  void Polilinia(const std::vector<QPointF>& punkty);
  void KrzyzykPiksela(int c, int r);
  void Elipsa(double c1, double r1, double c2, double r2, bool wypelnij);
  void NapiszTekst(const std::string& tekst1250, const std::string& czcionka1250, int wysokoscPikseli, int c, int r,
                   QRgb kolor);

  // Raw pixel access.
  void Piksel(int c, int r, QRgb kolor, TTrybRysowania tryb);
  void Pozioma(int c1, int c2, int r, QRgb kolor, TTrybRysowania tryb);
  void Pionowa(int c, int r1, int r2, QRgb kolor, TTrybRysowania tryb);
  // Bresenham line; the end pixel is not set.
  void LiniaPikseli(double c1, double r1, double c2, double r2, QRgb kolor, TTrybRysowania tryb);
  void PrzygotujQPainter();

  const TDokument& dok_;
  const TWidok& widok_;
  QImage& obraz_;
  std::unique_ptr<QPainter> plotno_;
  TPioro pioro_;
  std::vector<QPointF> punkty_;  // vertices of the linear element being drawn
  std::vector<TKandydatIndeksu> kandydaci_;
  struct TDoRysowania {
    std::uint64_t Klucz;  // the layer's position in the layer order, then the chain key
    const TElement* E;
  };
  std::vector<TDoRysowania> kolejnosc_, bufor_;
  QRgb* bity_ = nullptr;
  qsizetype naLinie_ = 0;  // pixels per scan line
  int w_ = 0, h_ = 0;
};

// Top-left corner (X of the top edge, Y of the left edge) of a text box of
// height h and width w anchored at (x, y) with justification 1..9.
TPunktSwiata PozycjaTekstu(int justowanie, std::int64_t h, std::int64_t w, WorldCoord x, WorldCoord y);

// Vertices (pixel positions) of the arc polyline drawn by RysujLuk.
std::vector<QPointF> PunktyLuku(double c, double r, double rho, long double katPoczatkowy, long double katKoncowy);

// The number text of a point as shown (shortened when the options say so).
std::string TekstNumeru(const TPunkt& p, const TOpcje& opcje);

}  // namespace planora

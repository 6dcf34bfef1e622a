// The painters of a printed page: rasters, the sheet grid and the elements on
// a QPainter in printer pixels, through the printer mapping of the job. They
// follow the map view's painters (colours, line styles, text placement, arc
// steps) with the differences paper needs: nothing is reduced to a pixel or
// a line because it is small, every label and text is written as text, no
// vertex crosses, pen widths are printer pixels, and the sheet grid has no
// minimum spacing or label height.
#pragma once
#include <cstdint>

#include <QFont>
#include <QPen>

#include "model/dokument.h"
#include "model/elementy.h"
#include "print/drukuj.h"

class QPainter;

namespace planora {

class TDrukarz {
 public:
  // The job must have been set up (TDrukuj::PrzygotujWydruk).
  TDrukarz(const TDokument& dok, const TDrukuj& druk, QPainter& p);

  // Step 2: the visible rasters overlapping the page, in list order, as the
  // map view draws them (RysujRaster).
  void DrukujRastry();
  // Step 3: sheet lines, coordinate crosses and emblems of the sheet scale.
  void DrukujSekcje();
  // Step 4: the elements of the visible layers in layer order that overlap
  // the page window and the print area (extents in whole metres, closed).
  void DrukujElementy();
  // Step 5: white fills over what lies beyond the top and right of the area.
  void Zaslon();

  // One element (kinds 1-4, 6, 7, 8, 9, 10, 13); kolorWymuszony is a Windows
  // colour or -1, podswietl prints it in the selection colour.
  void DrukujElement(const TElement* e, std::int64_t kolorWymuszony = -1, bool podswietl = false);

 private:
  QPointF Piks(WorldCoord x, WorldCoord y) const;
  void UstawPioro(std::uint32_t kolor, int grubosc, std::uint32_t typLinii);
  void UstawPioroCienkie(std::uint32_t kolor);
  void Elipsa(const QRectF& r);
  void Napisz(const std::string& tekst1250, const std::string& czcionka1250, long double wysokoscSwiata,
              const QPointF& lewyGorny, std::uint32_t kolor);
  void DrukujLiniowy(const TLinia* l, std::uint32_t kolor);
  void DrukujOkrag(const TOkrag* o, std::uint32_t kolor);
  void DrukujLuk(const TLuk* l, std::uint32_t kolor);
  void DrukujPunkt(const TPunkt* p, std::uint32_t kolor);
  void DrukujTekst(const TTekst* t, std::uint32_t kolor);
  void DrukujSymbol(const TSymbol* s, std::int64_t kolorWymuszony, bool podswietl);

  const TDokument& dok_;
  const TDrukuj& druk_;
  QPainter& p_;
  // Pen last set, so that runs of elements of one look set it once.
  QPen pioro_;
  bool pioroUstawione_ = false;
  Qt::PenStyle styl_ = Qt::SolidLine;
  std::vector<QPointF> punkty_;
};

}  // namespace planora

// What the drawing and editing tools of the main window share: the window,
// the view and its tool host, pixel positions, drawing one element into the
// bitmap, and the floating image that follows the cursor.
#pragma once
#include <QImage>
#include <QPoint>
#include <QWidget>

#include "app/planora.h"
#include "app/rys.h"
#include "edit/narzedzia.h"
#include "model/dokument.h"
#include "view/malarz.h"

namespace planora {

class TFPlanora;

// Connects and enables the drawing and editing commands of the main window.
void PodlaczNarzedziaEdycji(TFPlanora& okno);

// Tool starts (commands and frames call them).
void StartLinii();
void StartPolilinii();
void StartWielokata();
void ZamknijWielokat();
void StartProstokata();
void StartOkregu();
void StartLuku();
void StartPunktu();
void StartTekstu();
void StartSymbolu();
void StartZaznaczania(bool tylkoAktywna);
void StartUsuwania();
void StartOgrodzeniaProst();
void StartOgrodzeniaWielokat();
void ZamknijOgrodzenieWielokat();
void UsunOgrodzenieZWidoku();
void StartUsuwaniaZawartosci();
void StartPrzesunKopiuj(int tryb);  // 0 move, 1 copy
void StartMarkera(int numer);

namespace edycja {

TRys& Rys();
TNarzedzia& H();
// Pixel (column, row) of a world point.
QPoint Piks(WorldCoord x, WorldCoord y);
// World point of a pixel.
TPunktXY Swiat(int kolumna, int wiersz);
// Shifts OstatniPunkt into PoprzedniPunkt and stores the new point.
void Zapamietaj(WorldCoord x, WorldCoord y);
// One element into the bitmap, then shown.
void Rysuj(const TElement* e, TTrybRysowania tryb = trNormalny);
// Tolerance of ZnajdzElement: five pixels in world units.
std::int64_t TolerancjaWskazania();

// An image over the map that follows the cursor; the map is not repainted.
class TObrazPlywajacy : public QWidget {
 public:
  explicit TObrazPlywajacy(QWidget* rodzic);
  // Image and its hot spot (the pixel that sits under the cursor).
  void Ustaw(const QImage& obraz, QPoint goracy);
  void PrzesunDo(int kolumna, int wiersz);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QImage obraz_;
  QPoint goracy_;
};

}  // namespace edycja
}  // namespace planora

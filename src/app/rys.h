// The map view: a thin widget around the bitmap, the view state and the tool
// host; it also owns the floating image that tools show under the cursor.
#pragma once
#include <QImage>
#include <QPointer>
#include <QWidget>

#include "edit/narzedzia.h"
#include "view/widok.h"

namespace planora {

class TDokument;
class TObrazPlywajacy;

class TRys : public QWidget, public TEkranWidoku {
  Q_OBJECT
 public:
  // The view of the program's document as it is when the view is made.
  explicit TRys(QWidget* parent = nullptr);
  ~TRys() override;

  TWidok& Widok() { return widok_; }
  QImage& Bitmapa() { return bitmapa_; }
  TNarzedzia& Narzedzia() { return narzedzia_; }

  // Sizes the bitmap to the widget and clears it to the background colour.
  void PokazWidok();
  // Brings the bitmap to the widget's size (keeps the bottom-left corner).
  void DopasujRozmiar();
  // Cursor by id: 0 the arrow, 100..129 and 201..229 the snap cursors.
  void UstawKursor(int id);
  int Kursor() const { return kursor_; }
  // While set, a resize comes from the main window's own resize and cancels
  // the active tool; any other resize (a toolbar shown, hidden or moved)
  // only adapts the bitmap.
  void UstawZmianeOkna(bool zmiana) { zmianaOkna_ = zmiana; }
  // The wheel as in GIS and CAD programs: turned away from the user it zooms
  // in, about the cursor.
  bool KolkoGIS = false;

  // TEkranWidoku
  void Pokaz() override;
  void Przerysuj() override;
  void Przesuniecie(int dx, int dy) override;
  void Podpowiedz(const QString& tekst) override;
  void Wspolrzedne(const QString& tekst) override;
  void KursorReki(bool reka) override;
  void UstawObrazPlywajacy(const QImage& obraz, QPoint goracy) override;
  void PrzesunObrazPlywajacy(int kolumna, int wiersz) override;
  void UkryjObrazPlywajacy() override;
  void UsunObrazPlywajacy() override;

 Q_SIGNALS:
  void ZmianaPodpowiedzi(const QString& tekst);
  void ZmianaWspolrzednych(const QString& tekst);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool focusNextPrevChild(bool) override { return false; }  // arrows stay in the view

 private:
  TDokument& dok_;
  TWidok widok_;
  QImage bitmapa_;
  TNarzedzia narzedzia_;
  QPointer<TObrazPlywajacy> plywajacy_;
  int dx_ = 0, dy_ = 0;
  int kursor_ = -1;
  bool reka_ = false;
  bool zmianaOkna_ = false;
};

}  // namespace planora

// The map view: a thin widget around the bitmap, the view state and the tool host.
#pragma once
#include <QImage>
#include <QWidget>

#include "edit/narzedzia.h"
#include "view/widok.h"

namespace planora {

class TRys : public QWidget, public TEkranWidoku {
  Q_OBJECT
 public:
  explicit TRys(QWidget* parent = nullptr);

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

  // TEkranWidoku
  void Pokaz() override;
  void Przerysuj() override;
  void Przesuniecie(int dx, int dy) override;
  void Podpowiedz(const QString& tekst) override;
  void Wspolrzedne(const QString& tekst) override;
  void KursorReki(bool reka) override;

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
  TWidok widok_;
  QImage bitmapa_;
  TNarzedzia narzedzia_;
  int dx_ = 0, dy_ = 0;
  int kursor_ = -1;
  bool reka_ = false;
};

}  // namespace planora

// "Pliki odniesienia": the reference files attached to the drawing, with
// attaching, detaching and showing or hiding them all.
#pragma once
#include <functional>

#include <QWidget>

class QPushButton;
class QTableWidget;

namespace planora {

class TFPlikiOdniesienia : public QWidget {
  Q_OBJECT
 public:
  explicit TFPlikiOdniesienia(QWidget* parent = nullptr);

  // Seams: the file to attach ("" = cancelled) and what follows a change of
  // the drawing (the main window repaints and refreshes its layer lists).
  std::function<QString()> WybierzPlik;
  std::function<void()> PoZmianie;
  // "Odśwież": repaints the map.
  std::function<void()> Przerysuj;

  // Refills the grid: header row, then path, "TAK"/"NIE", "OK"/"----".
  void OdswiezListe();
  void Dolacz();
  // Detaches the file of the current row (the first when none is chosen).
  void Odlacz();
  void WidocznoscWszystkich();

  QPushButton* PrzyciskDolacz;
  QPushButton* PrzyciskOdlacz;
  QPushButton* PrzyciskWidocznosc;
  QPushButton* PrzyciskOdswiez;
  QTableWidget* Lista;

 protected:
  void showEvent(QShowEvent* e) override;
};

}  // namespace planora

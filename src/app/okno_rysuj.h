// The floating tool window "Rysuj": hosts the frame of the active tool.
#pragma once
#include <QWidget>

namespace planora {

class TFormRysujOkno : public QWidget {
  Q_OBJECT
 public:
  explicit TFormRysujOkno(QWidget* parent);

  // Removes every control and sets the client height to 10.
  void Oproznij();
  // Caption, frame (taken over; null for none), shown and sized to the frame.
  void Ustaw(const QString& podpis, QWidget* ramka);
  // No tool: no caption, no frame, client 140 x 0 (the window is hidden then).
  void Wyczysc();
  QWidget* Ramka() const { return ramka_; }

 private:
  QWidget* ramka_ = nullptr;
};

}  // namespace planora

// "Zaznacz osnowy": the control-network preview's one action, writing the
// points in the fence to "~ZaznOsn" for the network database.
#pragma once
#include <functional>

#include <QWidget>

class QPushButton;

namespace planora {

class TNarzedzia;

class TFormZaznaczOsnowy : public QWidget {
  Q_OBJECT
 public:
  // folder: where "~ZaznOsn" is written; called at each click (the current
  // directory may change while the program runs).
  TFormZaznaczOsnowy(TNarzedzia& narzedzia, std::function<QString()> folder, QWidget* parent = nullptr);

  // "Zaznacz zawartość ogrodzenia".
  void Zaznacz();

  QPushButton* Przycisk;

 private:
  TNarzedzia& narzedzia_;
  std::function<QString()> folder_;
};

}  // namespace planora

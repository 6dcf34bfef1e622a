// Layer combo boxes: TWarstwyCombo for dialogs and TWarstwyComboMain, which
// also selects the active layer, in the main window's "Atrybuty" toolbar.
#pragma once
#include <QComboBox>

namespace planora {

class TWarstwyCombo : public QComboBox {
  Q_OBJECT
 public:
  explicit TWarstwyCombo(QWidget* parent = nullptr);
  // Names of the layers in the layer order from entry 1; shows the active layer.
  void Wypelnij();
  // Layer index chosen last (-1 before any choice).
  int WybranaWarstwa = -1;

 Q_SIGNALS:
  void WarstwaZmieniona(int warstwa);

 protected:
  virtual void Wybrano(int warstwa);
};

class TWarstwyComboMain : public TWarstwyCombo {
  Q_OBJECT
 public:
  using TWarstwyCombo::TWarstwyCombo;

 protected:
  // Sets the active layer and refills every layer combo box.
  void Wybrano(int warstwa) override;
};

// Refills every layer combo box of the application.
void OdswiezComboWarstw();

// The three state icons of a layer side by side (visible, lock, Kartum), 46 x 16.
QPixmap IkonyStanuWarstwy(int warstwa);

}  // namespace planora

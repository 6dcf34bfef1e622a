// The Kartum object chooser of the settings dialog: a drop-down list of the
// object folders (the subfolders of the "Obiekty" folder named in "Kartum.ini").
#pragma once
#include <QComboBox>

namespace planora {

class TWybierzKartum : public QComboBox {
  Q_OBJECT
 public:
  // Empty, showing "Brak".
  explicit TWybierzKartum(QWidget* parent = nullptr);
  // Lists the object folders again and selects the item equal to nazwa (no
  // item when there is none or nazwa is empty).
  void Wypelnij(const QString& nazwa);
  // The text of the selected item; empty when none is selected.
  QString Wybrana() const;
};

}  // namespace planora

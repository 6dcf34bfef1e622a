// The options dialog "Opcje": the drawing options of the view (TOpcje).
#pragma once
#include <functional>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QButtonGroup;
class QSpinBox;
class QTabWidget;

namespace planora {

struct TOpcje;

class TFOpcje : public QDialog {
  Q_OBJECT
 public:
  explicit TFOpcje(QWidget* parent = nullptr);

  // Loads every control from the options of the document.
  void Wczytaj();
  // Checks every number, then applies all controls; false (and nothing
  // applied) when a number is refused.
  bool Zastosuj();
  // Scale and system coupling (run when either list changes).
  void Sprzezenie();
  // Repaint of the map after "Zastosuj" (set by the main window).
  std::function<void()> Przerysuj;

  QTabWidget* Zakladki;
  QComboBox* ComboBox1;  // scale of the sheets
  QComboBox* ComboBox2;  // basic coordinate system
  QComboBox* ComboBox3;  // GPS target system
  QLineEdit* Edit1;      // emblem height
  QLineEdit* Edit2;      // grid DX
  QLineEdit* Edit3;      // grid DY
  QLineEdit* Edit4;      // snapping DX
  QLineEdit* Edit5;      // snapping DY
  QCheckBox* CheckBox1;  // "Rozmiar godła proporcjonalny"
  QCheckBox* CheckBox2;  // "Wyświetlaj punkty kluczowe"
  QCheckBox* CheckBox3;  // "Do siatki"
  QCheckBox* CheckBox4;  // "Punkty przeźroczyste"
  QCheckBox* CheckBox5;  // "Podstawowego"
  QButtonGroup* RadioGroup1;
  QSpinBox* SpinEdit1;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // Checks one length edit; on a refused text shows "Nieopoprawna wartość!"
  // and refills the edit from its field.
  bool Sprawdz(QLineEdit* e, bool dodatnia);
  void Dostepnosc();
  int UkladZListy() const;
};

}  // namespace planora

// The settings dialog "Ustawienia": the user's program settings (TUstawienia).
#pragma once
#include <QDialog>

#include "app/wybierz_kartum.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSlider;
class QTabWidget;

namespace planora {

class TFormUstawienia : public QDialog {
  Q_OBJECT
 public:
  explicit TFormUstawienia(QWidget* parent = nullptr);
  // Loads the controls and shows the dialog modally on a page (0 "Rastry",
  // 1 "Kartum", 2 "Widok", -1 the page last shown).
  int Pokaz(int strona);
  void Wczytaj();
  // Copies the controls into the settings and writes them.
  void Zastosuj();

  QTabWidget* Zakladki;
  QPushButton* KolorRastrow;
  QSlider* Kwantowanie;  // hidden
  QCheckBox* CzytajAktywny;
  TWybierzKartum* Obiekt;  // the Kartum object chooser
  QCheckBox* KolkoGIS;     // page "Widok"

 private:
  void PokazKolor();
  std::uint32_t kolor_ = 0x808080;
};

}  // namespace planora

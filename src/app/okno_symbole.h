// The window "Symbole": the symbol library in a grid, the active pattern,
// making patterns from the selection around an insertion point, and the
// library files (".psm"). Also the frame of the section dump tool.
#pragma once
#include <QWidget>

#include "app/dialog_punkty.h"
#include "geodesy/zrzut_sekcji.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace planora {

class TNarzedzia;

class TFSymbole : public QWidget {
  Q_OBJECT
 public:
  TFSymbole(TNarzedzia& narzedzia, QWidget* parent = nullptr);
  QToolButton* Zapisz;
  QToolButton* Czytaj;
  QTableWidget* Siatka;
  QLabel* AktywnaNazwa;
  QLabel* AktywnyOpis;
  QPushButton* Aktywuj;
  QPushButton* Tworz;
  QPushButton* WskazPunkt;
  QPushButton* UsunPunkt;
  QLineEdit* Nazwa;
  QLineEdit* Opis;
  TDialogPliku DialogPliku;
  // Refills the grid and the active pattern's name and description.
  void Odswiez();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  TNarzedzia& narzedzia_;
};

// "Zrzut sekcji": the check boxes "Sekcje", "Krzyże", "Godła" over options
// kept for the program run.
class TFrameZrzutSekcjiNaWarstwe : public QWidget {
  Q_OBJECT
 public:
  explicit TFrameZrzutSekcjiNaWarstwe(TOpcjeZrzutu& opcje, QWidget* parent = nullptr);
  QCheckBox* Sekcje;
  QCheckBox* Krzyze;
  QCheckBox* Godla;
};

}  // namespace planora

// "Rys. precyzyjne" (typed points for the active tool) and the frame of the
// measuring tool "Zmierz".
#pragma once
#include <memory>

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace planora {

class TNarzedzia;
struct TPomiar;

class TFormRysPrec : public QWidget {
  Q_OBJECT

 public:
  TFormRysPrec(TNarzedzia& narzedzia, QWidget* parent = nullptr);
  QToolButton* Tryby[5];
  QLabel* Etykieta1;
  QLabel* Etykieta2;
  QLineEdit* Pole1;
  QLineEdit* Pole2;
  QPushButton* OK;
  int Tryb() const { return tryb_; }
  // Chooses a mode 1..5: its button, its labels.
  void UstawTryb(int tryb);
  // "OK": the typed point to the active tool; the focus back to the first field.
  void Wykonaj();

 private:
  TNarzedzia& narzedzia_;
  int tryb_ = 1;
};

class TFrameZmierz : public QWidget {
  Q_OBJECT

 public:
  explicit TFrameZmierz(TNarzedzia& narzedzia, QWidget* parent = nullptr);
  QToolButton* Tryby[5];
  QLabel* Etykieta1;
  QLabel* Etykieta2;
  QLineEdit* Pole1;
  QLineEdit* Pole2;
  QPushButton* ZerujSume;
  // Starts the tool in the chosen mode (both fields "0").
  void Uruchom();
  void UstawRodzaj(int rodzaj);

 private:
  TNarzedzia& narzedzia_;
  std::shared_ptr<TPomiar> pomiar_;
};

}  // namespace planora

// Layer windows: the layer grid TFrameWarstwy, the layers window, the layer
// properties dialog, the new-layer dialog and the pop-up layer list.
#pragma once
#include <functional>

#include <QDialog>
#include <QPointer>
#include <QTableWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace planora {

class TFormWlasciwosciWarstwy;

// Grid of the layers in the layer order (row i shows TWarKolejnosc[i + 1]).
class TFrameWarstwy : public QTableWidget {
  Q_OBJECT
 public:
  explicit TFrameWarstwy(QWidget* parent = nullptr);
  void Odswiez();
  // Layer of a grid row (0-based), -1 outside.
  int WarstwaWiersza(int wiersz) const;
  // Moves the order entry of one row to another row (the rows between shift by one).
  static void PrzeniesWKolejnosci(int zWiersza, int doWiersza);

 Q_SIGNALS:
  // Something changed (toggle, order, active layer): the owner refreshes.
  void Zmiana();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  int WierszPod(int y) const;
  int ciagniety_ = -1;
  QPointer<TFormWlasciwosciWarstwy> wlasciwosci_;
};

class TFormWarstwy : public QWidget {
  Q_OBJECT
 public:
  explicit TFormWarstwy(QWidget* parent = nullptr);
  TFrameWarstwy* Siatka() const { return siatka_; }
  // Repaints the grid, warns once about a hidden active layer, and with
  // wypelnijCombo refills every layer combo box.
  void Odswiez(bool wypelnijCombo);
  // The question before deleting (replaced by tests): true = delete.
  std::function<bool(const QString& pytanie)> Pytanie;
  // Full repaint of the map (set by the main window).
  std::function<void()> Przerysuj;

  void Nowa();
  void Usun();
  void Wlasciwosci();
  void Aktywuj();
  void Widocznosc();
  void Blokada();
  void WidocznyG();
  void Wszystkie(bool widoczne);

 private:
  int Wybrana() const;
  TFrameWarstwy* siatka_;
  int ostatniaAktywna_ = -1;
};

class TFormWlasciwosciWarstwy : public QDialog {
  Q_OBJECT
 public:
  explicit TFormWlasciwosciWarstwy(QWidget* parent = nullptr);
  // Fills the dialog for a layer; siatka is refreshed after "OK".
  void Ustaw(int warstwa, TFrameWarstwy* siatka);
  void Zatwierdz();  // "OK"

  QLineEdit* Nazwa;
  QLineEdit* Opis;
  QCheckBox* Widoczna;
  QCheckBox* Zablokowana;
  QLabel* Kartum;
  QLabel* Status;
  QComboBox* TypLinii;
  QPushButton* Kolor;
  QLabel* Wykorzystanie[9];

 private:
  void PokazKolor();
  std::uint64_t idWarstwy_ = 0;  // the layer shown (its identity, not its index)
  std::uint32_t kolor_ = 0;
  TFrameWarstwy* siatka_ = nullptr;
};

class TFormNowaWarstwa : public QDialog {
  Q_OBJECT
 public:
  explicit TFormNowaWarstwa(QWidget* parent = nullptr);
  void Zatwierdz();  // "OK"
  QLineEdit* Nazwa;
  QLineEdit* Opis;

 protected:
  void showEvent(QShowEvent* e) override;
};

// Borderless pop-up list of the layers; hides when it loses activation.
class TFormWarstwyPomoc : public QWidget {
  Q_OBJECT
 public:
  explicit TFormWarstwyPomoc(QWidget* parent = nullptr);
  TFrameWarstwy* Siatka() const { return siatka_; }

 private:
  TFrameWarstwy* siatka_;
};

}  // namespace planora

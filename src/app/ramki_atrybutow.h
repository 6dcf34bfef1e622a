// Chooser frames of the attribute windows (colour, line type, justification,
// font) and the main window's line type box.
#pragma once
#include <cstdint>
#include <functional>

#include <QColor>
#include <QComboBox>
#include <QWidget>

class QFontComboBox;
class QToolButton;

namespace planora {

// A line type list: item 0 a text (by layer), items 1..5 sample lines in the
// styles solid, dash, dot, dash-dot, dash-dot-dot; the index is the TypLinii
// value. margines: pixels kept free at each end of a sample line.
class TListaTypowLinii : public QComboBox {
  Q_OBJECT

 public:
  TListaTypowLinii(const QString& pierwsza, int margines, QWidget* parent = nullptr);
  int Margines() const { return margines_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int margines_;
};

// The main window's line type box: "Domyślny" (by layer) and the five lines
// across the whole item.
class TComboTypyLinii : public TListaTypowLinii {
  Q_OBJECT

 public:
  explicit TComboTypyLinii(QWidget* parent = nullptr);
};

// "Kolor": a button with the menu "Kolor" (colour dialog) and "Jak warstwa".
// A colour chosen in the dialog that is exactly white is taken as by layer.
class TFrameKolor : public QWidget {
  Q_OBJECT

 public:
  explicit TFrameKolor(QWidget* parent = nullptr);
  QToolButton* Przycisk;
  // Windows value 0x00BBGGRR; KolorJakWarstwa = by layer.
  std::uint32_t Kolor() const { return kolor_; }
  void UstawKolor(std::uint32_t kolor);
  // Shows the colour dialog (replaced by tests); an invalid colour is a cancel.
  std::function<QColor(const QColor& poczatkowy)> DialogKoloru;
  // Opens the dialog and takes its choice.
  void WybierzZDialogu();

 private:
  std::uint32_t kolor_;
};

// "Typ linii": "Jak warstwa" and the five sample lines.
class TFrameTypLinii : public QWidget {
  Q_OBJECT

 public:
  explicit TFrameTypLinii(QWidget* parent = nullptr);
  TListaTypowLinii* Lista;
  int TypLinii() const;
  // Chooses item 0 when nothing is chosen.
  void Przygotuj();
};

// A 3 x 3 picture of the justification codes (bottom row 1..3, top row 7..9)
// with a blue cross on the chosen one; a click chooses the cell under it.
class TFrameJustGraf : public QWidget {
  Q_OBJECT

 public:
  explicit TFrameJustGraf(QWidget* parent = nullptr);
  int Kod() const { return kod_; }
  void UstawKod(int kod);
  // Code of the cell at (x, y) of the 30 x 30 picture.
  static int KodKomorki(int x, int y);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  int kod_ = 1;
};

// The screen fonts, each written in its own font; a choice is also the
// current drawing font.
class TFrameCzcionka : public QWidget {
  Q_OBJECT

 public:
  explicit TFrameCzcionka(QWidget* parent = nullptr);
  QFontComboBox* Lista;
  QString Czcionka() const;
  // Keeps the choice made; before any, the current drawing font.
  void Przygotuj();

 private:
  bool wybrano_ = false;
};

}  // namespace planora

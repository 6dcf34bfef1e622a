// Raster windows: the list "Rastry" with its grid, the properties dialog
// "Właściwości rastra" and the insertion dialog "Wczytaj raster".
#pragma once
#include <cstdint>
#include <functional>

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace planora {

class TFPlanora;
struct TRaster;

// A button showing a Windows colour (0x00BBGGRR) that opens the colour dialog.
class TKolorBitBtn : public QPushButton {
  Q_OBJECT
 public:
  explicit TKolorBitBtn(QWidget* parent = nullptr);
  std::uint32_t Kolor() const { return kolor_; }
  void UstawKolor(std::uint32_t kolor);
  // The colour dialog (replaced by tests): the chosen colour, or nullopt-like -1.
  std::function<std::int64_t(std::uint32_t biezacy)> Wybierz;

 private:
  std::uint32_t kolor_ = 0;
};

// One row per raster in list order: "Akt" (">>>" for the active one),
// "Ścieżka rastra", "Wid." ("W" when visible), and a swatch of the monochrome
// colour for 1-bit rasters. Dragging a row reorders the list; a double-click
// makes a raster active.
class TFrameRastry : public QTableWidget {
  Q_OBJECT
 public:
  explicit TFrameRastry(QWidget* parent = nullptr);
  // Rebuilds the rows; the selected row stays when it still exists.
  void Odswiez();
  TRaster* RasterWiersza(int wiersz) const;

 Q_SIGNALS:
  // The order or the active raster changed.
  void Zmiana();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  // The row under y; below the last row: one past it.
  int WierszPod(int y) const;
  int ciagniety_ = -1;
};

class TFormWlasciwosciRastra : public QDialog {
  Q_OBJECT
 public:
  explicit TFormWlasciwosciRastra(QWidget* parent = nullptr);
  void Ustaw(TRaster* r);
  // "OK": both values into the raster.
  void Zatwierdz();
  QLabel* Sciezka;
  TKolorBitBtn* Kolor;
  QCheckBox* Przezroczysty;

 private:
  TRaster* raster_ = nullptr;
};

class TFormWczytajRaster : public QDialog {
  Q_OBJECT
 public:
  explicit TFormWczytajRaster(TFPlanora* okno);
  // "...": the open dialog; the file chosen goes into the edit.
  void WybierzPlik();
  // "OK": by mode, the placement tool with the edit's path, or the file last
  // chosen with "..." inserted from its TIFF tags or its ".dan" file.
  void Zatwierdz();

  QLineEdit* Sciezka;
  QPushButton* Wybierz;
  QRadioButton* Tryb[3];  // "Zaznacz myszką", "Z pliku TIFF", "Z pliku .dan (EWMAPA)"
  QCheckBox* Proporcje;
  // The file last chosen with "..." (empty: none yet).
  QString Wybrany;

 private:
  TFPlanora* okno_;
};

class TFormRastry : public QWidget {
  Q_OBJECT
 public:
  explicit TFormRastry(TFPlanora* okno);
  TFrameRastry* Siatka() const { return siatka_; }
  void Odswiez();
  // The selected raster, null when the list is empty.
  TRaster* Wybrany() const;

  // Commands of the window (each does nothing on an empty list).
  void Eksportuj();
  void Usun();
  void Widocznosc();
  void PokazWCalosci();
  void Wlasciwosci();
  void Inwersja();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void PrzerysujWidok();
  TFPlanora* okno_;
  TFrameRastry* siatka_;
  QPointer<TFormWlasciwosciRastra> wlasciwosci_;
};

}  // namespace planora

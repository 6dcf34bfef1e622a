// The two EWMAPA dialogs: "Eksport do Ewmapy" (with the layer-definition
// files) and the import. Both are modal tool windows; the caller repaints the
// map when Pokaz returns.
#pragma once
#include <QDialog>

class QLineEdit;
class QSpinBox;

namespace planora {

class TDokument;

class TFormEksportEwmapa : public QDialog {
  Q_OBJECT
 public:
  // Shows the one instance modally, the scale filled from the map scale option.
  static void Pokaz(QWidget* rodzic, TDokument& dok);
  static TFormEksportEwmapa* Instancja();

  explicit TFormEksportEwmapa(QWidget* rodzic = nullptr);
  void Przygotuj(TDokument& dok);
  QLineEdit* PoleNazwy() const { return nazwa_; }
  QLineEdit* PoleKatalogu() const { return katalog_; }
  QSpinBox* PoleSkali() const { return skala_; }

 public Q_SLOTS:
  void WybierzPlik();
  void WybierzKatalog();
  void Eksportuj();
  void TworzWarstwy();

 private:
  TDokument* dok_ = nullptr;
  QLineEdit* nazwa_;
  QLineEdit* katalog_;
  QSpinBox* skala_;
};

class TFormEwmapaImport : public QDialog {
  Q_OBJECT
 public:
  static void Pokaz(QWidget* rodzic, TDokument& dok);
  static TFormEwmapaImport* Instancja();

  explicit TFormEwmapaImport(QWidget* rodzic = nullptr);
  void Przygotuj(TDokument& dok);
  QLineEdit* PoleNazwy() const { return nazwa_; }
  QSpinBox* PoleSkali() const { return skala_; }

 public Q_SLOTS:
  void WybierzPlik();
  void Importuj();

 private:
  TDokument* dok_ = nullptr;
  QLineEdit* nazwa_;
  QSpinBox* skala_;
};

}  // namespace planora

// "Przenumerowanie punktów": a numbering dictionary typed or loaded, applied
// to the points of visible, unlocked layers. Not modal, stays above the main window.
#pragma once
#include <QDialog>
#include <functional>

class QPlainTextEdit;

namespace planora {

class TDokument;

class TFormPrzenumerowanie : public QDialog {
  Q_OBJECT
 public:
  // Shows the one instance (created on first use); odswiez repaints the map
  // after every run.
  static void Pokaz(QWidget* rodzic, TDokument& dok, std::function<void()> odswiez = {});
  static TFormPrzenumerowanie* Instancja();

  explicit TFormPrzenumerowanie(QWidget* rodzic = nullptr);
  QPlainTextEdit* Edytor() const { return edytor_; }

 public Q_SLOTS:
  void Wczytaj();
  // Loads a dictionary file (Windows-1250) into the editor; false when it cannot be read.
  bool WczytajPlik(const QString& plik);
  void Przenumeruj();

 private:
  TDokument* dok_ = nullptr;
  std::function<void()> odswiez_;
  QPlainTextEdit* edytor_;
};

}  // namespace planora

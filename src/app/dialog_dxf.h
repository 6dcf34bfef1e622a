// "Eksport do DXF": file name and export of the whole drawing; not modal,
// stays above the main window.
#pragma once
#include <QDialog>

class QLineEdit;

namespace planora {

class TDokument;

class TFDxfEksport : public QDialog {
  Q_OBJECT
 public:
  // Shows the one instance of the dialog (created on first use) for the document.
  static void Pokaz(QWidget* rodzic, TDokument& dok);
  static TFDxfEksport* Instancja();

  explicit TFDxfEksport(QWidget* rodzic = nullptr);
  QLineEdit* PoleNazwy() const { return nazwa_; }

 public Q_SLOTS:
  void Wybierz();
  void Eksportuj();

 private:
  TDokument* dok_ = nullptr;
  QLineEdit* nazwa_;
};

}  // namespace planora

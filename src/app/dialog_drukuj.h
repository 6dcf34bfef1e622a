// "Drukuj": the printer (every system printer and always a PDF file), its
// properties, the print area (the rectangular fence), the scale 1:N or fit to
// the page, printing and the preview. Not modal, stays on top; one per main
// window, which owns it.
#pragma once
#include <functional>
#include <memory>

#include <QDialog>
#include <QPointer>

#include "print/drukuj.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;

namespace planora {

class TFPlanora;
class TFPodgladWydruku;

class TFDrukuj : public QDialog {
  Q_OBJECT
 public:
  explicit TFDrukuj(TFPlanora* okno);
  ~TFDrukuj() override;
  // The main window's dialog (made on first use), shown and raised.
  static TFDrukuj* Pokaz(TFPlanora* okno);

  TDrukuj& Druk() { return druk_; }
  // The current printer; a PDF printer when the PDF file is chosen.
  QPrinter& Drukarka() { return *drukarka_; }
  bool DrukarkaPdf() const { return nazwaDrukarki_.isEmpty(); }
  TFPodgladWydruku* Podglad() const;

  // Seams (tests replace them; they must not block): the PDF file to write
  // ("" = cancel) and the printer's properties dialog (true = accepted).
  std::function<QString(const QString& proponowany)> DialogPliku;
  std::function<bool(QPrinter& drukarka)> DialogWlasciwosci;

  // The list of printers, filled again each time the dialog is activated.
  QComboBox* ListaDrukarek = nullptr;
  QLabel* EtykietaSkali = nullptr;
  QLineEdit* PoleSkali = nullptr;
  QCheckBox* PoleDoKartki = nullptr;

  // The entry of the list that prints to a PDF file.
  static QString NazwaPlikuPdf();

 public Q_SLOTS:
  void WypelnijListe();
  void Wlasciwosci();
  void ObszarWydruku();
  void Drukuj();
  void PokazPodglad();

 protected:
  bool event(QEvent* e) override;

 private:
  void WybierzDrukarke(const QString& nazwa);
  void ZmianaSkali(const QString& tekst);
  // The rectangular fence exists; otherwise says so.
  bool JestObszar() const;

  TFPlanora* okno_;
  TDrukuj druk_;
  std::unique_ptr<QPrinter> drukarka_;
  QString nazwaDrukarki_;  // empty: the PDF file
  QString ostatniaSkala_;  // the last valid text of the scale edit
  QString ostatniPdf_;
  bool wypelnianie_ = false;
  bool poprawianie_ = false;
  QPointer<TFPodgladWydruku> podglad_;
};

}  // namespace planora

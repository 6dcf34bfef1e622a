// The windows over element attributes: "Informacja", "Modyfikacja" and
// "Zaznacz po atrybutach" (the last two share their criteria panel).
#pragma once
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "app/pokaz_okno.h"
#include "edit/atrybuty.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace planora {

class TNarzedzia;
class TFrameKolor;
class TFrameTypLinii;
class TFrameJustGraf;
class TFrameCzcionka;

// "Informacja": everything stored for one element.
class TFormInformacja : public QWidget {
  Q_OBJECT

 public:
  explicit TFormInformacja(QWidget* parent = nullptr);
  QPlainTextEdit* Tekst;
  // Fills the text field with the element's lines and shows the window.
  void Pokaz(const TDokument& dok, const TElement* e);
};

// The criteria: a check box with its value control each.
class TPanelAtrybutow : public QWidget {
  Q_OBJECT

 public:
  explicit TPanelAtrybutow(QWidget* parent = nullptr);
  QCheckBox* ZKolor;
  QCheckBox* ZWarstwa;
  QCheckBox* ZTypLinii;
  QCheckBox* ZGrubosc;
  QCheckBox* ZTekst;
  QCheckBox* ZJustyfikacja;
  QCheckBox* ZCzcionka;
  QCheckBox* ZWysokosc;
  QCheckBox* ZRozmiar;
  TFrameKolor* Kolor;
  QComboBox* Warstwa;  // layer names from layer 1 on: item index + 1 = layer index
  TFrameTypLinii* TypLinii;
  QSpinBox* Grubosc;
  QLineEdit* Tekst;
  TFrameJustGraf* Justyfikacja;
  TFrameCzcionka* Czcionka;
  QLineEdit* Wysokosc;  // metres
  QLineEdit* Rozmiar;   // metres

  // On showing: the justification from the current one, a line type chosen.
  void Przygotuj();
  // Refills the layer list, keeping the index chosen (else the first).
  void OdswiezWarstwy();
  // The checked values. A number that is not positive shows "Niepoprawna
  // wartość liczbowa!" and gives false; "Warstwa" checked with no layer
  // chosen sets bladWarstwy and leaves the layer out.
  bool Odczytaj(TAtrybuty& a, bool& bladWarstwy) const;
};

// A window over the criteria panel: on showing the panel is prepared, on
// each activation its layer list is refilled.
class TOknoAtrybutow : public QWidget {
  Q_OBJECT

 public:
  TOknoAtrybutow(TNarzedzia& narzedzia, QWidget* parent);
  TPanelAtrybutow* Panel;

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  TNarzedzia& narzedzia_;
};

// "Modyfikacja": the checked attributes applied to one picked element, the
// selection or the fence content, each application one undo step.
class TFormModyfikacja : public TOknoAtrybutow {
  Q_OBJECT

 public:
  TFormModyfikacja(TNarzedzia& narzedzia, QWidget* parent = nullptr);
  QCheckBox* ZOgrodzenia;
  QPushButton* WskazElement;
  QPushButton* Zastosuj;
  // Applies the window to the elements; returns how many changed.
  std::size_t ZastosujDo(const TListaElementow& zbior);

 private:
  void ZastosujDoZaznaczenia();
};

// "Zaznacz po atrybutach".
class TFormZaznaczParam : public TOknoAtrybutow {
  Q_OBJECT

 public:
  TFormZaznaczParam(TNarzedzia& narzedzia, QWidget* parent = nullptr);
  QPushButton* Zaznacz;

 private:
  void Wykonaj();
};

}  // namespace planora

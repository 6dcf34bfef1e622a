// "Transformacja między układami": converts the selected elements, or the
// fence content, from one coordinate system to another. Not modal, stays on
// top; its choices are kept while the program runs.
#pragma once
#include <QDialog>
#include <QPointer>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;

namespace planora {

class TRys;

class TFTransformacja : public QDialog {
  Q_OBJECT
 public:
  // Shows the one instance (created on first use) working on the view's drawing.
  static void Pokaz(QWidget* rodzic, TRys* rys);
  static TFTransformacja* Instancja();

  explicit TFTransformacja(TRys* rys, QWidget* rodzic = nullptr);

  // Accepted choices: system codes (0 before the first choice) and the 1965 correction model.
  int KodZrodla() const { return zrodlo_; }
  int KodCelu() const { return cel_; }
  int Korekta() const { return korekta_; }

  // One run: the fence content (zawartoscOgrodzenia) or the selection is
  // converted element by element, each erased on screen, converted and
  // drawn again. False when a system is refused (nothing changes).
  bool Wykonaj(int z, int na, int korekta, bool zawartoscOgrodzenia);

  QComboBox* ZUkladu;
  QComboBox* NaUklad;
  QGroupBox* Korekty;
  QButtonGroup* GrupaKorekt;
  QCheckBox* ZawartoscOgrodzenia;

 public Q_SLOTS:
  // "Transformuj": checks the lists, then runs with the accepted choices.
  void Transformuj();

 private:
  void ZmianaListy(QComboBox* lista, int indeks);
  void UstawDostepnoscKorekt();

  QPointer<TRys> rys_;
  int zrodlo_ = 0;
  int cel_ = 0;
  int korekta_ = 2;
  bool czyszczenie_ = false;
};

}  // namespace planora

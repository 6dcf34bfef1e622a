// The point list windows: "Import punktów", "Eksport punktów do .txt" and
// "Pobierz współrzędne". Tool windows over the main window, not modal; their
// file dialogs start in the Kartum folder.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "app/pokaz_okno.h"
#include "model/liczby.h"

class QCheckBox;
class QFontComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace planora {

class TNarzedzia;
struct TPunkt;

// A file dialog: the path chosen, or "" when cancelled. filtr in the Qt form
// ("Opis (*.a);;..."), rozszerzenie the default extension of a saved file.
using TDialogPliku = std::function<QString(bool zapis, const QString& filtr, const QString& rozszerzenie)>;
TDialogPliku DialogPlikuKartum(QWidget* rodzic);

// A push button with its object name (the tests find the buttons by it).
QPushButton* NowyPrzycisk(const QString& tekst, const QString& nazwa, QWidget* rodzic);

// The lines of a text panel as Windows-1250 strings (a final line end adds no line).
std::vector<std::string> LiniePanelu(const QPlainTextEdit* panel);

class TFormImportPunktow : public QWidget {
  Q_OBJECT
 public:
  // poImporcie: the map after an import, fitted to the drawing (dopasuj) or repainted.
  TFormImportPunktow(std::function<void(bool dopasuj)> poImporcie, QWidget* parent = nullptr);
  QLineEdit* Sciezka;
  QPushButton* Wybierz;
  QLineEdit* Promien;
  QLineEdit* Wysokosc;
  QCheckBox* Domyslnie;
  QLineEdit* DX;
  QLineEdit* DY;
  QFontComboBox* Czcionka;
  QCheckBox* PomijajZero;
  QPushButton* Import;
  QPushButton* Anuluj;
  TDialogPliku DialogPliku;
  void Importuj();

 protected:
  bool event(QEvent* e) override;

 private:
  std::function<void(bool)> poImporcie_;
};

class TFEksportPunktow : public QWidget {
  Q_OBJECT
 public:
  TFEksportPunktow(TNarzedzia& narzedzia, QWidget* parent = nullptr);
  QPlainTextEdit* Tekst;
  QPushButton* DodajPojedynczy;
  QPushButton* DodajZOgrodzenia;
  QPushButton* Zapisz;
  QPushButton* Wyczysc;
  TDialogPliku DialogPliku;
  // One export line per point.
  void Dodaj(const std::vector<const TPunkt*>& punkty);
  // The idle pass: "Dodaj z ogrodzenia" only while there is a fence.
  void UstawOgrodzenie(bool jest);

 private:
  TNarzedzia& narzedzia_;
};

class TFPobierzWspolrzedne : public QWidget {
  Q_OBJECT
 public:
  TFPobierzWspolrzedne(TNarzedzia& narzedzia, QWidget* parent = nullptr);
  QLineEdit* Nr;
  QLineEdit* X;
  QLineEdit* Y;
  QCheckBox* ZawszeDoSchowka;
  QCheckBox* ZwiekszNumer;
  QPushButton* Wskaz;
  QPushButton* XYDoSchowka;
  QPushButton* Wyczysc;
  QPushButton* Zapisz;
  QPlainTextEdit* Tekst;
  TDialogPliku DialogPliku;
  // A position handed over by the tool: boxes, number, line, clipboard.
  void Wskazano(WorldCoord x, WorldCoord y);

 private:
  TNarzedzia& narzedzia_;
};

}  // namespace planora

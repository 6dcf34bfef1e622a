// Frames of the drawing and editing tools shown in the tool window "Rysuj",
// and the point search window.
#pragma once
#include <functional>

#include <QWidget>

#include "edit/modyfikacja.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace planora {

class TNarzedzia;

// The polygon tool: "Zamknij wielokat".
class TFrameRysujWielokaty : public QWidget {
 public:
  explicit TFrameRysujWielokaty(std::function<void()> zamknij, QWidget* parent = nullptr);
  QPushButton* Zamknij;
};

// Justification chooser: item index + 1 = BiezaceJustowanie.
class TFrameJustyfikacja : public QWidget {
 public:
  explicit TFrameJustyfikacja(QWidget* parent = nullptr);
  QComboBox* Lista;
  std::function<void()> Zmiana;
};

// Text, height, font and justification; the text is BiezacyNumer for the point
// tool and BiezacyTekst for the text tool.
class TFrameTekst : public QWidget {
 public:
  TFrameTekst(bool dlaPunktu, QWidget* parent = nullptr);
  QLineEdit* Tekst;
  QLineEdit* Wysokosc;
  QFontComboBox* Czcionka;
  TFrameJustyfikacja* Justyfikacja;
  std::function<void()> Zmiana;  // refresh of the floating image

 private:
  bool dlaPunktu_;
};

class TFramePunkt : public QWidget {
 public:
  explicit TFramePunkt(QWidget* parent = nullptr);
  TFrameTekst* Tekst;
  QLineEdit* R;
  QCheckBox* StaleOpisu;
  QLineEdit* DY;
  QLineEdit* DX;
  std::function<void()> Zmiana;
};

// Mode list and "Tylko war. aktywna" over the tool host's edit options; the
// fence frames add their buttons.
class TFrameTrybOgrodzenia : public QWidget {
 public:
  TFrameTrybOgrodzenia(const QString& etykieta, TOpcjeEdycji& opcje, QWidget* parent = nullptr);
  QComboBox* Tryb;
  QCheckBox* TylkoAktywna;
  std::function<void()> Zmiana;  // move and copy restart their tool
};

class TFrameOgrodzenie : public TFrameTrybOgrodzenia {
 public:
  TFrameOgrodzenie(TOpcjeEdycji& opcje, std::function<void()> usun, QWidget* parent = nullptr);
  QPushButton* Usun;
};

class TFrameOgrodzenieWielokat : public TFrameTrybOgrodzenia {
 public:
  TFrameOgrodzenieWielokat(TOpcjeEdycji& opcje, std::function<void()> zamknij, std::function<void()> usun,
                           QWidget* parent = nullptr);
  QPushButton* Zamknij;
  QPushButton* Usun;
};

class TFrameUsunOgrodzenie : public TFrameTrybOgrodzenia {
 public:
  explicit TFrameUsunOgrodzenie(TOpcjeEdycji& opcje, QWidget* parent = nullptr);
};

// Move (kopia = false: "Tylko opisy punktów") and copy (kopia = true: "Wiele razy").
class TFramePrzesunKopiuj : public TFrameTrybOgrodzenia {
 public:
  TFramePrzesunKopiuj(bool kopia, TOpcjeEdycji& opcje, std::function<void()> restart, QWidget* parent = nullptr);
  QCheckBox* UzyjOgrodzenia;
  QCheckBox* Opcja;
};
class TFramePrzesun : public TFramePrzesunKopiuj {
 public:
  TFramePrzesun(TOpcjeEdycji& opcje, std::function<void()> restart, QWidget* parent = nullptr)
      : TFramePrzesunKopiuj(false, opcje, std::move(restart), parent) {}
};
class TFrameKopiuj : public TFramePrzesunKopiuj {
 public:
  TFrameKopiuj(TOpcjeEdycji& opcje, std::function<void()> restart, QWidget* parent = nullptr)
      : TFramePrzesunKopiuj(true, opcje, std::move(restart), parent) {}
};

// Four toggle buttons choosing NumerMarkera.
class TFrameWybierzMarker : public QWidget {
 public:
  explicit TFrameWybierzMarker(TOpcjeEdycji& opcje, QWidget* parent = nullptr);
  QToolButton* Przyciski[4];
};

// "Szukaj punktu" over the map view's tool host.
class TFormSzukajPunktu : public QWidget {
 public:
  TFormSzukajPunktu(TNarzedzia& narzedzia, QWidget* parent = nullptr);
  QLineEdit* Numer;
  QPushButton* Szukaj;
  QPushButton* Zamknij;
  TFrameWybierzMarker* Markery;
  void Wykonaj();

 private:
  TNarzedzia& narzedzia_;
};

}  // namespace planora

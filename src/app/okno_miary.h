// "Miary dla punktu": the lines of the object's observation files in which
// the picked point occurs, file by file on nine tabs; a tab switches between
// the filtered view and editing the whole file, and the edits are written
// back when the user agrees. Everything is re-read each time the window
// becomes active.
#pragma once
#include <array>
#include <functional>
#include <string>

#include <QWidget>

#include "survey/obserwacje.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace planora {

class TFormPokazMiary : public QWidget {
  Q_OBJECT
 public:
  explicit TFormPokazMiary(QWidget* parent = nullptr);

  // Seams (tests replace them; they never block there): the object folder
  // (the last "Ładuj aktywny obiekt"), and the Yes/No question.
  std::function<QString()> Folder;
  std::function<bool(const QString& pytanie)> Pytanie;

  // The tool's pick: the number (Windows-1250) becomes the window's point,
  // the window is filled, shown on top and activated.
  void PokazPunkt(const std::string& numer1250);
  // Each activation: offers to save, then re-reads and filters the nine files.
  void Aktywacja();
  // The save procedure (save buttons, hiding, activation).
  void ZapiszZmiany();
  // "Edycja <--> Wybrane" on the tab in front.
  void PrzelaczTryb();

  const std::string& Numer() const { return numer_; }
  bool Edycja(int i) const { return sloty_[static_cast<std::size_t>(i)].Edycja; }
  bool Zmieniony(int i) const { return sloty_[static_cast<std::size_t>(i)].Zmieniony; }
  const TKrNr& Mapa(int i) const { return sloty_[static_cast<std::size_t>(i)].Mapa; }
  QPlainTextEdit* Edytor(int i) const { return sloty_[static_cast<std::size_t>(i)].Edytor; }
  QPushButton* PrzyciskTrybu(int i) const { return sloty_[static_cast<std::size_t>(i)].Tryb; }
  QToolButton* PrzyciskZapisu(int i) const { return sloty_[static_cast<std::size_t>(i)].Zapisz; }

  QTabWidget* Zakladki = nullptr;
  QToolButton* Zapisz = nullptr;  // above the tabs

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  struct TSlot {
    TPlikObserwacji Plik;
    TKrNr Mapa;
    bool Edycja = false;
    bool Zmieniony = false;
    QPlainTextEdit* Edytor = nullptr;
    QPushButton* Tryb = nullptr;
    QToolButton* Zapisz = nullptr;
  };
  // Replaces an editor's text without setting the modified mark.
  void UstawTekst(TSlot& s, const QString& tekst);
  // The filtered view (read-only, silver) or editing (writable, white).
  void UstawWidok(TSlot& s, bool edycja);
  void Filtruj(TSlot& s);

  std::array<TSlot, LiczbaPlikowObserwacji> sloty_;
  std::string numer_;
  bool programowo_ = false;
  bool zajety_ = false;         // activation or saving under way
  bool brakZgloszony_ = false;  // "Brak obiektu Kartum" shown since the last pick
  bool wypelniony_ = false;     // filled by a pick; its own activation is still to come
};

}  // namespace planora

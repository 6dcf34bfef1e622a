// The main window: map view, menus and toolbars of the command table, status
// bar, document commands, the idle pass and the windows shown on demand.
#pragma once
#include <functional>
#include <map>

#include <QMainWindow>
#include <QString>

class QAction;
class QLabel;
class QSpinBox;
class QToolBar;
class QToolButton;
class QComboBox;

namespace planora {

class TRys;
class TFormRysujOkno;
class TFOpcje;
class TFormUstawienia;
class TFormWarstwy;
class TWarstwyComboMain;

class TFPlanora : public QMainWindow {
  Q_OBJECT
 public:
  // trybOsnowy: the control-network preview ("/OSNOWY"); plikDokumentu: the
  // document named on the command line, opened at the first showing.
  explicit TFPlanora(bool trybOsnowy = false, const QString& plikDokumentu = {}, QWidget* parent = nullptr);
  ~TFPlanora() override;

  TRys* Rys() const { return rys_; }
  // The action of a command by its name in the command table (PlikNowy ...).
  QAction* Akcja(const QString& nazwa) const;
  QToolBar* Pasek(const QString& nazwa) const;
  TFormRysujOkno* OknoNarzedzi() const { return oknoNarzedzi_; }
  TFOpcje* Opcje() const { return opcje_; }
  TFormUstawienia* UstawieniaOkno() const { return ustawienia_; }
  TFormWarstwy* Warstwy() const { return warstwy_; }
  TWarstwyComboMain* ComboWarstw() const { return comboWarstw_; }
  QComboBox* ComboTypuLinii() const { return comboTypu_; }
  QSpinBox* SpinGrubosc() const { return spinGrubosc_; }
  QSpinBox* SpinSkalaPunktow() const { return spinSkala_; }
  QLabel* PanelPodpowiedzi() const { return panel0_; }
  QLabel* PanelWspolrzednych() const { return panel1_; }
  bool TrybOsnowy() const { return trybOsnowy_; }

  // --- Document commands ---
  QString SciezkaDokumentu;
  QString NazwaDokumentu = QStringLiteral("Nowy1");
  void Nowy();
  void Otworz();
  // Both return true when the drawing was written.
  bool Zapisz();
  bool ZapiszJako();
  // Reads a document (command line and "Otwórz" after the dialog); false on error.
  bool OtworzPlik(const QString& sciezka);
  bool ZapiszDo(const QString& sciezka, const QString& komunikatBledu);
  // Asks "Rysunek został zmieniony. Czy zapisać zmiany?" when the drawing is
  // modified; false when the user cancelled (or the save failed).
  bool ZapytajOZapis();

  // Dialog seams (replaced by tests; never block): the file dialog returns a
  // path or "" for cancel; the question returns QMessageBox::Yes/No/Cancel.
  std::function<QString(bool zapis, const QString& folder, const QString& filtr, const QString& nazwa)> DialogPliku;
  std::function<int(const QString& pytanie)> Pytanie;

  // --- Tools ---
  // What a tool command does before starting its tool: empties the tool
  // window, sets its caption, inserts the frame (may be null) and shows it.
  void PrzygotujOknoNarzedzia(const QString& podpis, QWidget* ramka = nullptr);
  // Gives the map view the keyboard focus (F1, combos, spin boxes).
  void FokusWidoku();

  // --- Idle pass: tool defaults, toggles, tool window, cursor ---
  void Bezczynnosc();
  // Queues one idle pass after the events in hand.
  void ZaplanujBezczynnosc();

  // Refills every layer combo box and refreshes the layers window.
  void OdswiezWarstwy();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  QMenu* createPopupMenu() override;

 private:
  // polecenia.cpp
  void UtworzPolecenia();
  void UtworzMenu();
  void PodlaczPolecenia();
  // paski.cpp
  void UtworzPaski();
  void UtworzStatus();
  QToolBar* NowyPasek(const QString& nazwa, const QString& podpis, Qt::ToolBarArea obszar,
                      const QStringList& polecenia);
  void UstawKolor(std::uint32_t kolor);
  // planora.cpp
  void PierwszePokazanie();
  void UstawTytul();

  bool trybOsnowy_;
  QString plikStartowy_;
  bool pokazane_ = false;
  bool bezczynnoscZaplanowana_ = false;
  TRys* rys_ = nullptr;
  std::map<QString, QAction*> akcje_;
  std::map<QString, QToolBar*> paski_;
  TFormRysujOkno* oknoNarzedzi_ = nullptr;
  TFOpcje* opcje_ = nullptr;
  TFormUstawienia* ustawienia_ = nullptr;
  TFormWarstwy* warstwy_ = nullptr;
  TWarstwyComboMain* comboWarstw_ = nullptr;
  QComboBox* comboTypu_ = nullptr;
  QToolButton* przyciskKoloru_ = nullptr;
  QSpinBox* spinGrubosc_ = nullptr;
  QSpinBox* spinSkala_ = nullptr;
  QLabel* panel0_ = nullptr;
  QLabel* panel1_ = nullptr;
};

// The program's main window (null before it exists).
TFPlanora* OknoGlowne();

}  // namespace planora

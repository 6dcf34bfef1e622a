// The main window: map view, menus and toolbars of the command table, status
// bar, document commands, the idle pass and the windows shown on demand.
#pragma once
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "survey/osnowa.h"
#include "geodesy/zrzut_sekcji.h"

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
class TFormSzukajPunktu;
class TFormRastry;
class TFormWczytajRaster;
class TWarstwyComboMain;
class TFormPokazMiary;
class TFPlikiOdniesienia;
class TFormZaznaczOsnowy;
class TFormRysPrec;
class TFormInformacja;
class TFormModyfikacja;
class TFormZaznaczParam;
class TFormImportPunktow;
class TFEksportPunktow;
class TFPobierzWspolrzedne;
class TFSymbole;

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
  // A question with "Tak" and "Nie"; true for "Tak".
  std::function<bool(const QString& pytanie)> PytanieTakNie;

  // --- Tools ---
  // What a tool command does before starting its tool: empties the tool
  // window, sets its caption, inserts the frame (may be null) and shows it.
  void PrzygotujOknoNarzedzia(const QString& podpis, QWidget* ramka = nullptr);
  // Gives the map view the keyboard focus (F1, combos, spin boxes).
  void FokusWidoku();
  // Shows the settings dialog on a page and applies what changed.
  void PokazUstawienia(int strona);
  // "Cofnij" (true) or "Ponów": the journal's step, then the windows and the map follow.
  void CofnijPonow(bool cofnij);

  // --- Rasters (okno_rastry.cpp) ---
  // The list window "Rastry" and the dialog "Wczytaj raster", made on first use.
  TFormRastry* Rastry();
  TFormWczytajRaster* WczytajRasterOkno();
  void PokazListeRastrow();
  // Shows "Wczytaj raster" modally.
  void WczytajRaster();
  // Rebuilds the list window when it is shown (or always).
  void OdswiezRastry(bool zawsze = false);

  // --- Idle pass: tool defaults, toggles, tool window, cursor ---
  void Bezczynnosc();
  // Queues one idle pass after the events in hand.
  void ZaplanujBezczynnosc();

  // --- Kartum and reference-file windows (okna_kartum.cpp), made on first use ---
  TFormPokazMiary* OknoMiar();
  TFPlikiOdniesienia* OknoOdniesien();
  TFormZaznaczOsnowy* OknoZaznaczOsnowy();
  // "/OSNOWY", each time the program becomes active: a newer "~OsnDane" is
  // reloaded and the database's reference file followed.
  void AktywacjaOsnowy();
  // Folders of the preview's exchange files; empty: "~OsnDane" beside the
  // program, "~ZaznOsn" in the current directory.
  QString FolderDanychOsnowy;
  QString FolderZaznaczeniaOsnowy;

  // Refills every layer combo box and refreshes the layers window.
  void OdswiezWarstwy();
  // Title: "Planora - <document>" with the modified mark.
  void UstawTytul();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  QMenu* createPopupMenu() override;

 private:
  // polecenia.cpp: one row of the command table. A command without Wykonaj
  // is not built yet and stays disabled; Narzedzie is the tool (or navigation)
  // during which its button shows pressed.
  struct TPolecenie {
    const char* Nazwa;
    const char* Podpis;
    std::function<void()> Wykonaj;
    bool Przelacznik = false;
    QKeySequence Skrot = {};
    int Narzedzie = 0;
  };
  std::vector<TPolecenie> TabelaPolecen();
  void UtworzPolecenia();
  void UtworzMenu();
  // Tool buttons pressed while their tool runs.
  void ZaznaczNarzedzie();
  // paski.cpp
  void UtworzPaski();
  void UtworzStatus();
  QToolBar* NowyPasek(const QString& nazwa, const QString& podpis, Qt::ToolBarArea obszar,
                      const QStringList& polecenia);
  void UstawKolor(std::uint32_t kolor);
  // planora.cpp
  void PierwszePokazanie();

  bool trybOsnowy_;
  QString plikStartowy_;
  bool pokazane_ = false;
  bool bezczynnoscZaplanowana_ = false;
  TRys* rys_ = nullptr;
  std::map<QString, QAction*> akcje_;
  std::map<QString, QToolBar*> paski_;
  std::vector<std::pair<QAction*, int>> narzedziaPolecen_;
  QAction* ostatnieNarzedzie_ = nullptr;
  QPointer<TFormSzukajPunktu> szukaj_;
  QPointer<TFormPokazMiary> miary_;
  QPointer<TFPlikiOdniesienia> odniesienia_;
  QPointer<TFormZaznaczOsnowy> zaznaczOsnowy_;
  TPodgladOsnowy osnowa_;
  QPointer<TFormRysPrec> rysPrec_;
  QPointer<TFormInformacja> informacja_;
  QPointer<TFormModyfikacja> modyfikacja_;
  QPointer<TFormZaznaczParam> zaznaczParam_;
  QPointer<TFormImportPunktow> importPunktow_;
  QPointer<TFEksportPunktow> eksportPunktow_;
  QPointer<TFPobierzWspolrzedne> pobierzXY_;
  QPointer<TFSymbole> symbole_;
  TOpcjeZrzutu opcjeZrzutu_;  // the section dump frame's check boxes
  QPointer<TFormRastry> rastry_;
  QPointer<TFormWczytajRaster> wczytajRaster_;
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

}  // namespace planora

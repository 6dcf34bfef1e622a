// The command table of the main window: every command with its caption,
// shortcut and what it does, and the menus built from it.
#include <optional>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSet>
#include <QUndoStack>

#include "app/dialog_drukuj.h"
#include "app/dialog_dxf.h"
#include "app/dialog_ewmapa.h"
#include "app/dialog_opcje.h"
#include "app/dialog_przenumerowanie.h"
#include "app/dialog_punkty.h"
#include "app/dialog_ustawienia.h"
#include "app/ikony.h"
#include "app/okno_miary.h"
#include "app/okno_odniesienia.h"
#include "app/okno_osnowy.h"
#include "app/okna_atrybutow.h"
#include "app/okno_precyzyjne.h"
#include "app/okno_rysuj.h"
#include "app/okno_symbole.h"
#include "app/okno_transformacja.h"
#include "app/planora.h"
#include "app/ramki_edycji.h"
#include "app/rys.h"
#include "app/warstwy_okna.h"
#include "edit/narzedzia_edycji.h"
#include "edit/narzedzia_kartum.h"
#include "edit/pomiar.h"
#include "edit/narzedzia_wymiany.h"
#include "edit/ogrodzenie.h"
#include "model/dokument.h"
#include "model/ustawienia.h"
#include "survey/obiekt_kartum.h"
#include "model/dziennik.h"

namespace planora {
namespace {

// Puts "&" before the first letter of the text not yet used in the menu.
QString ZMnemonikiem(const QString& tekst, QSet<QChar>& uzyte) {
  // Letters are compared in lower case, so 'P' and 'p' count as one key. Menu titles share
  // uzyteGlowne: Plik takes p, Widok w, Rysuj r, Modyfikuj m, Narzędzia n and Kartum k, so Pomoc
  // becomes "P&omoc". With no free letter the text comes back unchanged.
  for (int i = 0; i < tekst.size(); ++i) {
    const QChar z = tekst[i].toLower();
    if (!z.isLetter() || uzyte.contains(z)) continue;
    uzyte.insert(z);
    QString w = tekst;
    w.insert(i, QLatin1Char('&'));
    return w;
  }
  return tekst;
}

// Key names as the menus show them.
QString TekstSkrotu(const QKeySequence& k) { return k.toString(QKeySequence::NativeText); }

}  // namespace

// Builds one entry per command with these fields: object name, caption, action, whether it
// toggles, shortcut and tool id. The object name is also the icon key and the name Akcja looks the
// action up by. The actions capture this and the view's tool set n rather than copies of them.
std::vector<TFPlanora::TPolecenie> TFPlanora::TabelaPolecen() {
  TNarzedzia& n = rys_->Narzedzia();
  // A tool command: the tool window with its caption and frame, then the tool.
  auto narz = [this](const char* podpis, std::function<QWidget*()> ramka, std::function<void()> start) {
    return [this, podpis, ramka = std::move(ramka), start = std::move(start)] {
      PrzygotujOknoNarzedzia(QString::fromUtf8(podpis), ramka ? ramka() : nullptr);
      start();
    };
  };
  // Hides any tool preview before the full redraw; it is copied by value into several commands
  // below.
  auto przerysuj = [&n] {
    n.UkryjPodglad();
    n.Przerysuj();
  };
  // A display toggle of the options (wDokumencie: saved with the drawing).
  auto przelacznik = [this, &n](const char* nazwa, std::uint8_t TOpcje::*pole, bool przerysujPo, bool wDokumencie) {
    // The action's checked state is read at trigger time, after Qt has already flipped it, and
    // written into the option as 1 or 0.
    return [this, &n, nazwa, pole, przerysujPo, wDokumencie] {
      const QAction* a = Akcja(QString::fromLatin1(nazwa));
      std::optional<TKrok> krok;  // a display switch the document does not store is no step
      // The step is opened before the write and lives until the lambda ends, so the option change
      // lands in the journal under the action's caption; iconText is the caption without the
      // menu's '&'.
      if (wDokumencie) krok.emplace(Dokument(), a->iconText());
      Dokument().Opcje.*pole = a->isChecked() ? 1 : 0;
      // An option not stored with the drawing, such as SkracajNumery, marks nothing changed and
      // makes no undo step.
      if (wDokumencie) Dokument().Zmieniony = true;
      // Przyciaganie passes false here, so its switch skips the redraw.
      if (przerysujPo) {
        n.UkryjPodglad();
        n.Przerysuj();
      }
    };
  };
  using K = QKeySequence;
  const std::function<void()> brak;  // not built yet: the command stays disabled
  // Entries with a tool id become checkable and are kept in narzedziaPolecen_. A name repeated in
  // this list would overwrite the earlier action in akcje_.
  return {
      {"PlikNowy", "Nowy", [this] { Nowy(); }, false, K::New},
      {"PlikOtworz", "Otwórz", [this] { Otworz(); }, false, K::Open},
      {"PlikZapisz", "Zapisz", [this] { Zapisz(); }, false, K::Save},
      {"PlikZapiszJako", "Zapisz jako", [this] { ZapiszJako(); }, false, K(QStringLiteral("Ctrl+Shift+S"))},
      {"PlikOdniesienie", "Pliki odniesienia",
       [this] {
         // The window returned by OknoOdniesien is shown and brought to the front on each run; the
         // same show, raise and activate pattern recurs below.
         QWidget* o = OknoOdniesien();
         o->show();
         o->raise();
         o->activateWindow();
       }},
      {"PlikDrukuj", "Drukuj", [this] { TFDrukuj::Pokaz(this); }, false, K::Print},
      {"PlikWyjscie", "Wyjście", [this] { close(); }, false, K(QStringLiteral("Ctrl+Q"))},
      {"ActPowieksz", "Powiększ", [&n] { n.Powieksz(); }, false, {}, nzPowieksz},
      {"ActPomniejsz", "Pomniejsz", [&n] { n.Pomniejsz(); }, false, {}, nzPomniejsz},
      {"ActPowiekszOkno", "Powiększ okno", [&n] { n.PowiekszOkno(); }, false, {}, nzPowiekszOkno},
      {"ActCalosc", "Całość", [this, &n] { rys_->DopasujRozmiar(); n.Calosc(); }, false, K(Qt::Key_Home)},
      {"ActPrzesun", "Przesuń", [&n] { n.Przesun(); }, false, {}, nzPrzesun},
      {"ActPrzesunWektor", "Przesuń o wektor", [&n] { n.PrzesunOWektor(); }, false, {}, nzPrzesunWektor},
      {"ActPrzerysuj", "Przerysuj", [&n] { n.Przerysuj(); }, false, K(Qt::Key_F5)},
      {"ActSnapTrybJednoznaczny", "Tryb jednoznaczny", [&n] { n.TrybSnapa = tsJednoznaczny; }, true},
      {"ActSnapTrybUniwersalny", "Tryb uniwersalny", [&n] { n.TrybSnapa = tsUniwersalny; }, true},
      {"ActSnapPunktKluczowy", "Punkt kluczowy",
       [this, &n] { n.RodzajSnapa = Akcja(QStringLiteral("ActSnapPunktKluczowy"))->isChecked() ? rsKluczowy : rsBrak; },
       true},
      {"SiatkiSiatka", "Siatka", przelacznik("SiatkiSiatka", &TOpcje::SiatkaWidoczna, true, true), true},
      {"SiatkiPrzyciaganie", "Przyciąganie", przelacznik("SiatkiPrzyciaganie", &TOpcje::Przyciaganie, false, true), true},
      {"SiatkiSekcje", "Sekcje", przelacznik("SiatkiSekcje", &TOpcje::SekcjeWidoczne, true, true), true},
      {"SiatkiKrzyze", "Krzyże", przelacznik("SiatkiKrzyze", &TOpcje::KrzyzeWidoczne, true, true), true},
      {"SiatkiGodla", "Godła", przelacznik("SiatkiGodla", &TOpcje::GodlaWidoczne, true, true), true},
      {"SiatkiSkracajNumery", "Skracaj numery", przelacznik("SiatkiSkracajNumery", &TOpcje::SkracajNumery, true, false), true},
      {"RysujLinia", "Linia", narz("Linia", {}, [&n] { StartLinii(n); }), false, {}, nzLinia},
      {"RysujPoliLinia", "Polilinia", narz("Polilinia", {}, [&n] { StartPolilinii(n); }), false, {}, nzPolilinia},
      {"RysujProstokat", "Prostokąt", narz("Prostokąt", {}, [&n] { StartProstokata(n); }), false, {}, nzProstokat},
      {"RysujWielokat", "Wielokąt",
       narz("Wielokąt", [&n] { return new TFrameRysujWielokaty([&n] { ZamknijWielokat(n); }); },
            [&n] { StartWielokata(n); }),
       false, {}, nzWielokat},
      {"RysujOkrag", "Okrąg", narz("Okrąg", {}, [&n] { StartOkregu(n); }), false, {}, nzOkrag},
      {"RysujLuk", "Łuk", [&n] { StartLuku(n); }, false, {}, nzLuk},
      {"RysujPunkt", "Punkt",
       narz("Punkt",
            [&n] {
              // Each run gets a new point frame, and any change made in it hides the tool's
              // preview.
              auto* r = new TFramePunkt;
              r->Zmiana = [&n] { n.UkryjPodglad(); };
              return r;
            },
            [&n] { StartPunktu(n); }),
       false, {}, nzPunkt},
      {"RysujSymbol", "Symbol", [&n] { StartSymbolu(n); }, false, {}, nzSymbol},
      {"RysujTekst", "Tekst", narz("Tekst", [] { return new TFrameTekst(false); }, [&n] { StartTekstu(n); }), false,
       {}, nzTekst},
      {"Cofnij", "Cofnij", [this] { CofnijPonow(true); }, false, K::Undo},
      {"Ponow", "Ponów", [this] { CofnijPonow(false); }, false, K(QStringLiteral("Ctrl+Y"))},
      {"ModyfikujZaznacz", "Zaznacz", narz("Zaznacz", {}, [&n] { StartZaznaczania(n, false); }), false, {},
       nzZaznacz},
      {"ModyfikujUsun", "Usuń", narz("Usuń element", {}, [&n] { StartUsuwania(n); }), false, {}, nzUsun},
      {"ModyfikujOgrodzenieProst", "Ogrodzenie - prostokąt",
       narz("Ogrodzenie", [&n] { return new TFrameOgrodzenie(n.OpcjeEdycji, [&n] { UsunOgrodzenieZWidoku(n); }); },
            [&n] { StartOgrodzeniaProst(n); }),
       false, {}, nzOgrodzenieProst},
      {"ModyfikujOgrodzenieWielokat", "Ogrodzenie wielokąt",
       narz("Ogrodz. wielokat",
            [&n] {
              // The polygon-fence frame gets two callbacks: one closes the polygon and the other
              // removes the fence from the view.
              return new TFrameOgrodzenieWielokat(n.OpcjeEdycji, [&n] { ZamknijOgrodzenieWielokat(n); },
                                                  [&n] { UsunOgrodzenieZWidoku(n); });
            },
            [&n] { StartOgrodzeniaWielokat(n); }),
       false, {}, nzOgrodzenieWielokat},
      {"ModyfikujUsunOgrodzenie", "Usuń ogrodzenie",
       narz("Usuń zawart. ogr.", [&n] { return new TFrameUsunOgrodzenie(n.OpcjeEdycji); },
            [&n] { StartUsuwaniaZawartosci(n); }),
       false, {}, nzUsunZawartosc},
      {"ModyfikacjaPrzesun", "Przesuń",
       narz("Przesuń", [&n] { return new TFramePrzesun(n.OpcjeEdycji, [&n] { StartPrzesunKopiuj(n, 0); }); },
            [&n] { StartPrzesunKopiuj(n, 0); }),
       false, {}, nzPrzesunKopiuj},
      {"ModyfikujKopiuj", "Kopiuj",
       narz("Kopiuj", [&n] { return new TFrameKopiuj(n.OpcjeEdycji, [&n] { StartPrzesunKopiuj(n, 1); }); },
            [&n] { StartPrzesunKopiuj(n, 1); }),
       false, {}, nzPrzesunKopiuj},
      {"NarzWarstwy", "Warstwy",
       [this] {
         // The layer window is refreshed before it is shown, so it lists the current document's
         // layers.
         warstwy_->Odswiez(false);
         warstwy_->show();
         warstwy_->raise();
         warstwy_->activateWindow();
       }},
      {"NarzRysPrec", "Rysowanie precyzyjne",
       [this, &n] { PokazOkno(rysPrec_, [&] { return new TFormRysPrec(n, this); })->Pole1->setFocus(); }},
      {"NarzModyfAtryb", "Atrybuty", [this, &n] { PokazOkno(modyfikacja_, [&] { return new TFormModyfikacja(n, this); }); }},
      {"NarzInfo", "Informacja",
       [this, &n] {
         // The info window is made on the first picked element and then reused; each pick shows
         // that element of the current document.
         StartInformacji(n, [this](TElement* e) {
           if (!informacja_) informacja_ = new TFormInformacja(this);
           informacja_->Pokaz(Dokument(), e);
         });
       },
       false, {}, nzInformacja},
      {"NarzZaznaczParam", "Zaznacz po atrybutach",
       [this, &n] { PokazOkno(zaznaczParam_, [&] { return new TFormZaznaczParam(n, this); }); }},
      {"NarzMarker1", "Marker 1", [&n] { StartMarkera(n, 1); }},
      {"NarzMarker2", "Marker 2", [&n] { StartMarkera(n, 2); }},
      {"NarzMarker3", "Marker 3", [&n] { StartMarkera(n, 3); }},
      {"NarzMarker4", "Marker 4", [&n] { StartMarkera(n, 4); }},
      {"NarzZmierz", "Zmierz",
       narz("Zmierz", [&n] { return new TFrameZmierz(n); },
            [this] {
              // Starts the measure frame that narz has just put in the tool window; if the window
              // holds any other frame, the cast fails and nothing starts.
              if (auto* r = dynamic_cast<TFrameZmierz*>(oknoNarzedzi_->Ramka())) r->Uruchom();
            }),
       false, {}, nzZmierz},
      {"NarzSzukajPkt", "Szukaj punktu",
       [this, &n] {
         // The search window is made once and then reused; focus goes to its number field.
         if (!szukaj_) szukaj_ = new TFormSzukajPunktu(n, this);
         szukaj_->show();
         szukaj_->raise();
         szukaj_->Numer->setFocus();
       }},
      {"NarzImportPkt", "Import punktów",
       [this] {
         // The import window is made once; its callback runs after an import.
         PokazOkno(importPunktow_, [this] {
           return new TFormImportPunktow(
               [this](bool dopasuj) {
                 TNarzedzia& h = rys_->Narzedzia();
                 h.UkryjPodglad();
                 // With dopasuj false the view is only redrawn; with true it is first fitted and
                 // then shows the whole drawing.
                 if (!dopasuj) return h.Przerysuj();
                 rys_->DopasujRozmiar();
                 h.Calosc();
               },
               this);
         });
       }},
      {"NarzEksportPkt", "Eksport punktów",
       [this, &n] {
         PokazOkno(eksportPunktow_, [this, &n] { return new TFEksportPunktow(n, this); });
         // Set on every showing, because JestOgrodzenie reads the document's fence state as it is
         // now, and that state can differ between openings.
         eksportPunktow_->UstawOgrodzenie(JestOgrodzenie(Dokument()));
       }},
      {"NarzZrzutSekcji", "Zrzut sekcji",
       narz("Zrzut sekcji", [this] { return new TFrameZrzutSekcjiNaWarstwe(opcjeZrzutu_); },
            [this, &n] {
              // The options are fetched through a callback at run time, so edits made in the frame
              // apply. The second callback builds a yes/no question from the count passed in, and
              // the answer goes back to the tool.
              StartZrzutuSekcji(n, [this] { return opcjeZrzutu_; },
                                [this](std::uint64_t liczba) { return PytanieTakNie(PytanieZrzutu(liczba)); });
            }),
       false, {}, nzZrzutSekcji},
      {"NarzPobierzXY", "Pobierz współrzędne",
       [this, &n] { PokazOkno(pobierzXY_, [this, &n] { return new TFPobierzWspolrzedne(n, this); }); }},
      {"NarzTworzSymb", "Twórz symbole",
       [this, &n] { PokazOkno(symbole_, [this, &n] { return new TFSymbole(n, this); }); }},
      {"NarzPrzenum", "Przenumerowanie", [this, przerysuj] { TFormPrzenumerowanie::Pokaz(this, Dokument(), przerysuj); }},
      {"NarzTransf", "Transformacja", [this] { TFTransformacja::Pokaz(this, rys_); }},
      {"EksEwmapa", "Eksport do Ewmapy",
       [this, przerysuj] {
         TFormEksportEwmapa::Pokaz(this, Dokument());
         // The view is redrawn after the export dialog's call returns.
         przerysuj();
       }},
      {"EksDxf", "Eksport do DXF", [this] { TFDxfEksport::Pokaz(this, Dokument()); }},
      {"ImpEwmapa", "Import z Ewmapy",
       [this, przerysuj] {
         TFormEwmapaImport::Pokaz(this, Dokument());
         // The layer list is refreshed before the redraw.
         OdswiezWarstwy();
         przerysuj();
       }},
      {"KartLaduj", "Ładuj aktywny obiekt",
       [this, &n] {
         // The load removes elements that a running tool may hold.
         n.PrzerwijNarzedzie();
         TWynikKartLaduj w;
         {
           // The inner block ends the journal step once KartLaduj returns, before the layers and
           // the view are refreshed.
           TKrok krok(Dokument(), QStringLiteral("Ładuj aktywny obiekt"));
           w = KartLaduj(Dokument(), Ustawienia());
         }
         OdswiezWarstwy();
         n.UkryjPodglad();
         // The load's result chooses between fitting the view to the whole drawing and a plain
         // redraw.
         if (w.Dopasuj) {
           rys_->DopasujRozmiar();
           n.Calosc();
         } else {
           n.Przerysuj();
         }
       }},
      {"KartDanePkt", "Dane punktu",
       [this, &n] { StartDanychPunktu(n, [this](const std::string& numer) { OknoMiar()->PokazPunkt(numer); }); },
       false, {}, nzDanePunktu},
      {"PomocOProgramie", "O programie",
       [this] {
         // The version shown is QApplication::applicationVersion.
         QMessageBox::about(this, QStringLiteral("O programie"),
                            QStringLiteral("<h3>Planora</h3><p>Edytor map geodezyjnych.</p><p>Wersja %1</p>")
                                .arg(QApplication::applicationVersion()));
       }},
      // Toolbar-only buttons.
      {"Ustawienia", "Ustawienia",
       [this, przerysuj] {
         // exec blocks until the options dialog closes; the view is redrawn whatever the result.
         opcje_->exec();
         przerysuj();
       }},
      {"UstawieniaKartum", "Ustawienia - Kartum", [this] { PokazUstawienia(1); }},
      {"UstawieniaRastry", "Ustawienia - Rastry", [this] { PokazUstawienia(0); }},
      {"ZaznaczOsnowy", "Zaznacz osnowy",
       [this] {
         QWidget* o = OknoZaznaczOsnowy();
         o->show();
         o->raise();
         o->activateWindow();
       }},
      {"ListaRastrow", "Lista rastrów", [this] { PokazListeRastrow(); }},
      {"WczytajRaster", "Wczytaj raster", [this] { WczytajRaster(); }},
      // Keys only.
      {"FokusWidoku", "Widok", [this] { FokusWidoku(); }, false, K(Qt::Key_F1)},
      {"UsunZaznaczone", "Usuń zaznaczone", [&n] { UsunZaznaczenieZWidoku(n); }, false, K(Qt::Key_Delete)},
      {"Przerwij", "Przerwij", [&n] { n.PrzerwijNarzedzie(); }, false, K(Qt::Key_Escape)},
  };
}

// Turns each table entry into a QAction owned by the main window and keyed by name in akcje_. It
// then groups the two snap modes, ties undo and redo to the journal's stack, and adds the key-only
// actions to the window. Must run before UtworzMenu, which looks the names up through Akcja.
void TFPlanora::UtworzPolecenia() {
  // p is non-const so its action can be moved into the connection below; the temporary vector
  // lives for the whole loop.
  for (TPolecenie& p : TabelaPolecen()) {
    const QString nazwa = QString::fromLatin1(p.Nazwa);
    auto* a = new QAction(IkonaPolecenia(nazwa), QString::fromUtf8(p.Podpis), this);
    a->setObjectName(nazwa);
    a->setToolTip(QString::fromUtf8(p.Podpis));
    a->setStatusTip(QString());
    // Tool buttons show pressed while their tool runs (the idle pass sets them).
    a->setCheckable(p.Przelacznik || p.Narzedzie != nzBrak);
    // An entry with an empty action stays disabled and gets no connection.
    a->setEnabled(static_cast<bool>(p.Wykonaj));
    if (!p.Skrot.isEmpty()) {
      a->setShortcut(p.Skrot);
      // The tooltip gains the shortcut in brackets, e.g. "Zapisz (Ctrl+S)" where that is the
      // platform's save key.
      a->setToolTip(QStringLiteral("%1 (%2)").arg(a->toolTip(), TekstSkrotu(p.Skrot)));
    }
    if (p.Wykonaj) {
      connect(a, &QAction::triggered, this, [this, a, f = std::move(p.Wykonaj), narzedzie = p.Narzedzie] {
        // The action is recorded before f() runs, so ZaznaczNarzedzie can tell which command
        // started a shared tool; tool ids at or above nzPowieksz never replace it.
        if (narzedzie != nzBrak && narzedzie < nzPowieksz) ostatnieNarzedzie_ = a;
        f();
        // A click has already flipped a checkable action's mark. ZaznaczNarzedzie resets every
        // tool button from the tools' actual state, so a tool that did not start shows unpressed.
        if (narzedzie != nzBrak) ZaznaczNarzedzie();
      });
    }
    // These action-to-tool pairs are what ZaznaczNarzedzie walks.
    if (p.Narzedzie != nzBrak) narzedziaPolecen_.emplace_back(a, p.Narzedzie);
    akcje_[nazwa] = a;
  }
  // A QActionGroup is exclusive by default, so only one snap mode is checked at a time; universal
  // starts checked.
  auto* grupa = new QActionGroup(this);
  grupa->addAction(akcje_.at(QStringLiteral("ActSnapTrybUniwersalny")));
  grupa->addAction(akcje_.at(QStringLiteral("ActSnapTrybJednoznaczny")));
  akcje_.at(QStringLiteral("ActSnapTrybUniwersalny"))->setChecked(true);
  // Undo and redo follow the journal: enabled when there is a step, the
  // step's name in the tooltip.
  Akcja(QStringLiteral("Ponow"))->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
  QUndoStack& stos = Dokument().Dziennik().Stos();
  // Sets both actions from the journal: each is enabled only when there is a step. The tooltip
  // reads "Cofnij: <step name> (key)", or just "Cofnij (key)" when there is no step.
  auto stanCofania = [this] {
    const TDziennik& dz = Dokument().Dziennik();
    for (const bool cofnij : {true, false}) {
      QAction* a = Akcja(cofnij ? QStringLiteral("Cofnij") : QStringLiteral("Ponow"));
      const bool mozna = cofnij ? dz.MoznaCofnac() : dz.MoznaPonowic();
      const QString podpis = a->iconText();
      const QString skrot = a->shortcut().toString(QKeySequence::NativeText);
      a->setEnabled(mozna);
      a->setToolTip(mozna ? QStringLiteral("%1: %2 (%3)").arg(podpis, cofnij ? dz.NazwaCofnij() : dz.NazwaPonow(), skrot)
                          : QStringLiteral("%1 (%2)").arg(podpis, skrot));
    }
  };
  // Any change in undo or redo availability, or in the step names, reruns the update; the direct
  // call below sets the starting state.
  for (auto sygnal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
    connect(&stos, sygnal, this, stanCofania);
  for (auto sygnal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
    connect(&stos, sygnal, this, stanCofania);
  stanCofania();
  // The key-only commands act anywhere in the main window.
  for (const char* n : {"FokusWidoku", "UsunZaznaczone", "Przerwij"}) addAction(Akcja(QString::fromLatin1(n)));
}

// A button shows pressed when its tool is the running navigation tool, or the active tool started
// by that same button. Example: Przesuń and Kopiuj both carry nzPrzesunKopiuj; after Kopiuj is
// triggered, ostatnieNarzedzie_ points to it, so only Kopiuj shows pressed.
void TFPlanora::ZaznaczNarzedzie() {
  const TNarzedzia& n = rys_->Narzedzia();
  for (const auto& [a, narzedzie] : narzedziaPolecen_) {
    // Move and copy share a tool id: the command that started it shows pressed.
    const bool wcisniety =
        n.Nawigacja == narzedzie || (n.AktywneNarzedzie == narzedzie && a == ostatnieNarzedzie_);
    if (a->isChecked() != wcisniety) a->setChecked(wcisniety);
  }
}

// Builds the menu bar from action names. Each menu's title takes a mnemonic from its parent
// level's set and its items take theirs from the set passed as wlasne, so access keys stay
// distinct within one menu. Akcja must already find the names in akcje_.
void TFPlanora::UtworzMenu() {
  QMenuBar* mb = menuBar();
  QSet<QChar> uzyteGlowne;
  // One action serves the menu and the toolbar; its text carries the access key.
  auto menu = [&](QMenu* rodzic, const QString& nazwa, const QString& tytul, QSet<QChar>& uzyte,
                  const QStringList& polecenia, QSet<QChar>* wlasne) {
    // A null parent puts the menu on the bar; otherwise it becomes a submenu whose title shares
    // the parent's item set, e.g. Snapy and Siatki use uWidok.
    QMenu* m = rodzic ? rodzic->addMenu(ZMnemonikiem(tytul, uzyte)) : mb->addMenu(ZMnemonikiem(tytul, uzyte));
    m->setObjectName(nazwa);
    for (const QString& p : polecenia) {
      if (p == QStringLiteral("-")) {
        m->addSeparator();
        continue;
      }
      QAction* a = Akcja(p);
      // A name with no action adds nothing to the menu.
      if (!a) continue;
      const QString podpis = a->text();
      // text gets the '&', while iconText keeps the plain caption that the undo tooltips and
      // journal step names read.
      a->setText(ZMnemonikiem(podpis, *wlasne));
      a->setIconText(podpis);
      m->addAction(a);
    }
    return m;
  };
  const QStringList kPaski = {QStringLiteral("PaskiPlik"),      QStringLiteral("PaskiZoom"),
                              QStringLiteral("PaskiAtrybuty"),  QStringLiteral("PaskiSkalaPkt"),
                              QStringLiteral("PaskiRastry"),    QStringLiteral("PaskiSnapy"),
                              QStringLiteral("PaskiNarzedzia"), QStringLiteral("PaskiMarkery"),
                              QStringLiteral("PaskiOpcje"),     QStringLiteral("PaskiKartum"),
                              QStringLiteral("PaskiModyfikuj"), QStringLiteral("PaskiRysuj"),
                              QStringLiteral("PaskiGrubosc")};
  // One mnemonic set for the items of each menu.
  QSet<QChar> uPlik, uWidok, uSnapy, uSiatki, uRysuj, uModyf, uNarz, uMarkery, uPaski, uEks, uImp, uKart, uPomoc;
  QMenu* plik = menu(nullptr, QStringLiteral("MenuPlik"), QStringLiteral("Plik"), uzyteGlowne,
                     {QStringLiteral("PlikNowy"), QStringLiteral("PlikOtworz"), QStringLiteral("PlikZapisz"),
                      QStringLiteral("PlikZapiszJako"), QStringLiteral("-"), QStringLiteral("PlikOdniesienie"),
                      QStringLiteral("PlikDrukuj"), QStringLiteral("-"), QStringLiteral("PlikWyjscie")},
                     &uPlik);
  QMenu* widok = menu(nullptr, QStringLiteral("MenuWidok"), QStringLiteral("Widok"), uzyteGlowne,
                      {QStringLiteral("ActPowieksz"), QStringLiteral("ActPomniejsz"), QStringLiteral("ActPowiekszOkno"),
                       QStringLiteral("ActCalosc"), QStringLiteral("ActPrzesun"), QStringLiteral("ActPrzesunWektor"),
                       QStringLiteral("ActPrzerysuj"), QStringLiteral("-")},
                      &uWidok);
  menu(widok, QStringLiteral("MenuSnapy"), QStringLiteral("Snapy(Zatrzaski)"), uWidok,
       {QStringLiteral("ActSnapTrybJednoznaczny"), QStringLiteral("ActSnapTrybUniwersalny"),
        QStringLiteral("ActSnapPunktKluczowy")},
       &uSnapy);
  menu(widok, QStringLiteral("MenuSiatki"), QStringLiteral("Siatki"), uWidok,
       {QStringLiteral("SiatkiSiatka"), QStringLiteral("SiatkiPrzyciaganie"), QStringLiteral("SiatkiSekcje"),
        QStringLiteral("SiatkiKrzyze"), QStringLiteral("SiatkiGodla")},
       &uSiatki);
  menu(nullptr, QStringLiteral("MenuRysuj"), QStringLiteral("Rysuj"), uzyteGlowne,
       {QStringLiteral("RysujLinia"), QStringLiteral("RysujPoliLinia"), QStringLiteral("RysujProstokat"),
        QStringLiteral("RysujWielokat"), QStringLiteral("RysujOkrag"), QStringLiteral("RysujLuk"),
        QStringLiteral("RysujPunkt"), QStringLiteral("RysujSymbol"), QStringLiteral("RysujTekst")},
       &uRysuj);
  menu(nullptr, QStringLiteral("MenuModyfikuj"), QStringLiteral("Modyfikuj"), uzyteGlowne,
       {QStringLiteral("Cofnij"), QStringLiteral("Ponow"), QStringLiteral("-"), QStringLiteral("ModyfikujZaznacz"),
        QStringLiteral("ModyfikujUsun"), QStringLiteral("-"), QStringLiteral("ModyfikujOgrodzenieProst"), QStringLiteral("ModyfikujOgrodzenieWielokat"),
        QStringLiteral("ModyfikujUsunOgrodzenie"), QStringLiteral("-"), QStringLiteral("ModyfikacjaPrzesun"),
        QStringLiteral("ModyfikujKopiuj")},
       &uModyf);
  QMenu* narz = menu(nullptr, QStringLiteral("MenuNarzedzia"), QStringLiteral("Narzędzia"), uzyteGlowne,
                     {QStringLiteral("NarzWarstwy"), QStringLiteral("NarzRysPrec"), QStringLiteral("NarzModyfAtryb"),
                      QStringLiteral("NarzInfo"), QStringLiteral("NarzZaznaczParam"), QStringLiteral("-")},
                     &uNarz);
  menu(narz, QStringLiteral("MenuMarkery"), QStringLiteral("Markery"), uNarz,
       {QStringLiteral("NarzMarker1"), QStringLiteral("NarzMarker2"), QStringLiteral("NarzMarker3"),
        QStringLiteral("NarzMarker4")},
       &uMarkery);
  // These Narzędzia items come after the Markery submenu and share uNarz with it, so their letters
  // avoid the keys already taken by the items and submenu titles above.
  for (const char* n : {"NarzZmierz", "NarzSzukajPkt", "NarzImportPkt", "NarzEksportPkt", "NarzZrzutSekcji",
                        "NarzPobierzXY", "NarzTworzSymb", "NarzPrzenum"}) {
    QAction* a = Akcja(QString::fromLatin1(n));
    const QString podpis = a->text();
    a->setText(ZMnemonikiem(podpis, uNarz));
    a->setIconText(podpis);
    narz->addAction(a);
  }
  narz->addSeparator();
  menu(narz, QStringLiteral("MenuPaski"), QStringLiteral("Paski narzędzi"), uNarz, kPaski, &uPaski);
  menu(narz, QStringLiteral("MenuEksport"), QStringLiteral("Eksport"), uNarz,
       {QStringLiteral("EksEwmapa"), QStringLiteral("EksDxf")}, &uEks);
  menu(narz, QStringLiteral("MenuImport"), QStringLiteral("Import"), uNarz, {QStringLiteral("ImpEwmapa")}, &uImp);
  menu(nullptr, QStringLiteral("MenuKartum"), QStringLiteral("Kartum"), uzyteGlowne,
       {QStringLiteral("KartLaduj"), QStringLiteral("KartDanePkt")}, &uKart);
  menu(nullptr, QStringLiteral("MenuPomoc"), QStringLiteral("Pomoc"), uzyteGlowne,
       {QStringLiteral("PomocOProgramie")}, &uPomoc);
  // With trybOsnowy_ set, the Plik menu's title is hidden from the bar while its actions still
  // exist.
  if (trybOsnowy_) plik->menuAction()->setVisible(false);
}

}  // namespace planora

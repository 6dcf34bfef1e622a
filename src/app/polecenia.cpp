// The command table of the main window: actions, menus and what each starts.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSet>

#include "app/dialog_dxf.h"
#include "app/dialog_ewmapa.h"
#include "app/dialog_opcje.h"
#include "app/dialog_przenumerowanie.h"
#include "app/dialog_ustawienia.h"
#include "app/narzedzia_wspolne.h"
#include "app/ikony.h"
#include "app/okno_transformacja.h"
#include "app/planora.h"
#include "app/rys.h"
#include "app/warstwy_okna.h"
#include "model/dokument.h"
#include "model/ustawienia.h"
#include "survey/obiekt_kartum.h"

namespace planora {
namespace {

// Commands whose operation is not built yet stay disabled (Stan 0).
struct TWpis {
  const char* Nazwa;
  const char* Podpis;
  int Stan;  // 0 disabled, 1 enabled
  bool Przelacznik = false;
  QKeySequence Skrot = {};
};

const std::vector<TWpis>& Tabela() {
  static const std::vector<TWpis> t = {
      {"PlikNowy", "Nowy", 1, false, QKeySequence::New},
      {"PlikOtworz", "Otwórz", 1, false, QKeySequence::Open},
      {"PlikZapisz", "Zapisz", 1, false, QKeySequence::Save},
      {"PlikZapiszJako", "Zapisz jako", 1, false, QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
      {"PlikOdniesienie", "Pliki odniesienia", 0},
      {"PlikDrukuj", "Drukuj", 0, false, QKeySequence::Print},
      {"PlikWyjscie", "Wyjście", 1, false, QKeySequence(QStringLiteral("Ctrl+Q"))},
      {"ActPowieksz", "Powiększ", 1},
      {"ActPomniejsz", "Pomniejsz", 1},
      {"ActPowiekszOkno", "Powiększ okno", 1},
      {"ActCalosc", "Całość", 1, false, QKeySequence(QStringLiteral("Home"))},
      {"ActPrzesun", "Przesuń", 1},
      {"ActPrzesunWektor", "Przesuń o wektor", 1},
      {"ActPrzerysuj", "Przerysuj", 1, false, QKeySequence(QStringLiteral("F5"))},
      {"ActSnapTrybJednoznaczny", "Tryb jednoznaczny", 0, true},
      {"ActSnapTrybUniwersalny", "Tryb uniwersalny", 0, true},
      {"ActSnapPunktKluczowy", "Punkt kluczowy", 0, true},
      {"SiatkiSiatka", "Siatka", 1, true},
      {"SiatkiPrzyciaganie", "Przyciąganie", 0, true},
      {"SiatkiSekcje", "Sekcje", 1, true},
      {"SiatkiKrzyze", "Krzyże", 1, true},
      {"SiatkiGodla", "Godła", 1, true},
      {"SiatkiSkracajNumery", "Skracaj numery", 1, true},
      {"RysujLinia", "Linia", 0},
      {"RysujPoliLinia", "Polilinia", 0},
      {"RysujProstokat", "Prostokąt", 0},
      {"RysujWielokat", "Wielokąt", 0},
      {"RysujOkrag", "Okrąg", 0},
      {"RysujLuk", "Łuk", 0},
      {"RysujPunkt", "Punkt", 0},
      {"RysujSymbol", "Symbol", 0},
      {"RysujTekst", "Tekst", 0},
      {"ModyfikujZaznacz", "Zaznacz", 0},
      {"ModyfikujUsun", "Usuń", 0},
      {"ModyfikujOgrodzenieProst", "Ogrodzenie - prostokąt", 0},
      {"ModyfikujOgrodzenieWielokat", "Ogrodzenie wielokąt", 0},
      {"ModyfikujUsunOgrodzenie", "Usuń ogrodzenie", 0},
      {"ModyfikacjaPrzesun", "Przesuń", 0},
      {"ModyfikujKopiuj", "Kopiuj", 0},
      {"NarzWarstwy", "Warstwy", 1},
      {"NarzRysPrec", "Rysowanie precyzyjne", 0},
      {"NarzModyfAtryb", "Atrybuty", 0},
      {"NarzInfo", "Informacja", 0},
      {"NarzZaznaczParam", "Zaznacz po atrybutach", 0},
      {"NarzMarker1", "Marker 1", 0},
      {"NarzMarker2", "Marker 2", 0},
      {"NarzMarker3", "Marker 3", 0},
      {"NarzMarker4", "Marker 4", 0},
      {"NarzZmierz", "Zmierz", 0},
      {"NarzSzukajPkt", "Szukaj punktu", 0},
      {"NarzImportPkt", "Import punktów", 0},
      {"NarzEksportPkt", "Eksport punktów", 0},
      {"NarzZrzutSekcji", "Zrzut sekcji", 0},
      {"NarzPobierzXY", "Pobierz współrzędne", 0},
      {"NarzTworzSymb", "Twórz symbole", 0},
      {"NarzPrzenum", "Przenumerowanie", 1},
      {"NarzTransf", "Transformacja", 1},
      {"EksEwmapa", "Eksport do Ewmapy", 1},
      {"EksDxf", "Eksport do DXF", 1},
      {"ImpEwmapa", "Import z Ewmapy", 1},
      {"KartLaduj", "Ładuj aktywny obiekt", 1},
      {"KartDanePkt", "Dane punktu", 0},
      {"PomocOProgramie", "O programie", 1},
      // Toolbar-only buttons.
      {"Ustawienia", "Ustawienia", 1},
      {"UstawieniaKartum", "Ustawienia - Kartum", 1},
      {"UstawieniaRastry", "Ustawienia - Rastry", 1},
      {"ZaznaczOsnowy", "Zaznacz osnowy", 0},
      {"ListaRastrow", "Lista rastrów", 0},
      {"WczytajRaster", "Wczytaj raster", 0},
  };
  return t;
}

// Puts "&" before the first letter of the text not yet used in the menu.
QString ZMnemonikiem(const QString& tekst, QSet<QChar>& uzyte) {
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

}  // namespace

void TFPlanora::UtworzPolecenia() {
  for (const TWpis& w : Tabela()) {
    auto* a = new QAction(IkonaPolecenia(QString::fromLatin1(w.Nazwa)), QString::fromUtf8(w.Podpis), this);
    a->setObjectName(QString::fromLatin1(w.Nazwa));
    a->setToolTip(QString::fromUtf8(w.Podpis));
    a->setStatusTip(QString());
    a->setCheckable(w.Przelacznik);
    a->setEnabled(w.Stan != 0);
    if (!w.Skrot.isEmpty()) {
      a->setShortcut(w.Skrot);
      a->setToolTip(QStringLiteral("%1 (%2)").arg(a->toolTip(), w.Skrot.toString(QKeySequence::NativeText)));
    }
    akcje_[a->objectName()] = a;
  }
  auto* grupa = new QActionGroup(this);
  grupa->addAction(akcje_.at(QStringLiteral("ActSnapTrybUniwersalny")));
  grupa->addAction(akcje_.at(QStringLiteral("ActSnapTrybJednoznaczny")));
  akcje_.at(QStringLiteral("ActSnapTrybUniwersalny"))->setChecked(true);

  auto* fokus = new QAction(QStringLiteral("Widok"), this);
  fokus->setObjectName(QStringLiteral("FokusWidoku"));
  fokus->setShortcut(QKeySequence(Qt::Key_F1));
  addAction(fokus);
  akcje_[fokus->objectName()] = fokus;
}

void TFPlanora::UtworzMenu() {
  QMenuBar* mb = menuBar();
  QSet<QChar> uzyteGlowne;
  // One action serves the menu and the toolbar; its text carries the access key.
  auto menu = [&](QMenu* rodzic, const QString& nazwa, const QString& tytul, QSet<QChar>& uzyte,
                  const QStringList& polecenia, QSet<QChar>* wlasne) {
    QMenu* m = rodzic ? rodzic->addMenu(ZMnemonikiem(tytul, uzyte)) : mb->addMenu(ZMnemonikiem(tytul, uzyte));
    m->setObjectName(nazwa);
    for (const QString& p : polecenia) {
      if (p == QStringLiteral("-")) {
        m->addSeparator();
        continue;
      }
      QAction* a = Akcja(p);
      if (!a) continue;
      const QString podpis = a->text();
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
       {QStringLiteral("ModyfikujZaznacz"), QStringLiteral("ModyfikujUsun"), QStringLiteral("-"),
        QStringLiteral("ModyfikujOgrodzenieProst"), QStringLiteral("ModyfikujOgrodzenieWielokat"),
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
  if (trybOsnowy_) plik->menuAction()->setVisible(false);
}

void TFPlanora::PodlaczPolecenia() {
  TNarzedzia& n = rys_->Narzedzia();
  PodlaczNarzedziaEdycji(*this);
  auto na = [this](const char* nazwa, auto f) { connect(Akcja(QString::fromLatin1(nazwa)), &QAction::triggered, this, f); };
  na("PlikNowy", [this] { Nowy(); });
  na("PlikOtworz", [this] { Otworz(); });
  na("PlikZapisz", [this] { Zapisz(); });
  na("PlikZapiszJako", [this] { ZapiszJako(); });
  na("PlikWyjscie", [this] { close(); });
  na("ActPowieksz", [&n] { n.Powieksz(); });
  na("ActPomniejsz", [&n] { n.Pomniejsz(); });
  na("ActPowiekszOkno", [&n] { n.PowiekszOkno(); });
  na("ActPrzesun", [&n] { n.Przesun(); });
  na("ActPrzesunWektor", [&n] { n.PrzesunOWektor(); });
  na("ActCalosc", [this, &n] {
    rys_->DopasujRozmiar();
    n.Calosc();
  });
  na("ActPrzerysuj", [&n] { n.Przerysuj(); });
  na("ActSnapTrybUniwersalny", [&n] { n.TrybSnapa = tsUniwersalny; });
  na("ActSnapTrybJednoznaczny", [&n] { n.TrybSnapa = tsJednoznaczny; });
  na("ActSnapPunktKluczowy", [this, &n] { n.RodzajSnapa = Akcja(QStringLiteral("ActSnapPunktKluczowy"))->isChecked() ? rsKluczowy : rsBrak; });
  auto przelacznik = [this, &n](const char* nazwa, std::uint8_t TOpcje::*pole, bool przerysuj, bool wDokumencie) {
    connect(Akcja(QString::fromLatin1(nazwa)), &QAction::triggered, this, [&n, pole, przerysuj, wDokumencie](bool stan) {
      Dokument().Opcje.*pole = stan ? 1 : 0;
      if (wDokumencie) Dokument().Zmieniony = true;
      if (przerysuj) {
        n.UkryjPodglad();
        n.Przerysuj();
      }
    });
  };
  przelacznik("SiatkiSiatka", &TOpcje::SiatkaWidoczna, true, true);
  przelacznik("SiatkiPrzyciaganie", &TOpcje::Przyciaganie, false, true);
  przelacznik("SiatkiSekcje", &TOpcje::SekcjeWidoczne, true, true);
  przelacznik("SiatkiKrzyze", &TOpcje::KrzyzeWidoczne, true, true);
  przelacznik("SiatkiGodla", &TOpcje::GodlaWidoczne, true, true);
  przelacznik("SiatkiSkracajNumery", &TOpcje::SkracajNumery, true, false);
  na("NarzWarstwy", [this] {
    warstwy_->Odswiez(false);
    warstwy_->show();
    warstwy_->raise();
    warstwy_->activateWindow();
  });
  na("Ustawienia", [this, &n] {
    opcje_->exec();
    n.UkryjPodglad();
    n.Przerysuj();
  });
  na("UstawieniaRastry", [this] { ustawienia_->Pokaz(0); });
  na("UstawieniaKartum", [this] { ustawienia_->Pokaz(1); });
  na("PomocOProgramie", [this] {
    QMessageBox::about(this, QStringLiteral("O programie"),
                       QStringLiteral("<h3>Planora</h3><p>Edytor map geodezyjnych.</p><p>Wersja %1</p>")
                           .arg(QApplication::applicationVersion()));
  });
  na("FokusWidoku", [this] { FokusWidoku(); });
  na("EksDxf", [this] { TFDxfEksport::Pokaz(this, Dokument()); });
  na("EksEwmapa", [this, &n] {
    TFormEksportEwmapa::Pokaz(this, Dokument());
    n.UkryjPodglad();
    n.Przerysuj();
  });
  na("ImpEwmapa", [this, &n] {
    TFormEwmapaImport::Pokaz(this, Dokument());
    OdswiezWarstwy();
    n.UkryjPodglad();
    n.Przerysuj();
  });
  na("NarzTransf", [this] { TFTransformacja::Pokaz(this, rys_); });
  na("KartLaduj", [this, &n] {
    // The load removes elements that a running tool may hold.
    n.ZakonczNarzedzie();
    const TWynikKartLaduj w = KartLaduj(Dokument(), Ustawienia());
    OdswiezWarstwy();
    n.UkryjPodglad();
    if (w.Dopasuj) {
      rys_->DopasujRozmiar();
      n.Calosc();
    } else {
      n.Przerysuj();
    }
  });
  na("NarzPrzenum", [this, &n] {
    TFormPrzenumerowanie::Pokaz(this, Dokument(), [&n] {
      n.UkryjPodglad();
      n.Przerysuj();
    });
  });
}

}  // namespace planora

// Toolbars, the attribute controls and the status bar of the main window.
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "app/ikony.h"
#include "app/planora.h"
#include "app/ramki_atrybutow.h"
#include "app/rys.h"
#include "app/warstwy_combo.h"
#include "app/warstwy_okna.h"
#include "model/dokument.h"
#include "model/dziennik.h"
#include "view/kolor.h"

namespace planora {

QToolBar* TFPlanora::NowyPasek(const QString& nazwa, const QString& podpis, Qt::ToolBarArea obszar,
                               const QStringList& polecenia) {
  auto* t = new QToolBar(podpis, this);
  t->setObjectName(QStringLiteral("Pasek") + nazwa);
  t->setIconSize(QSize(22, 22));
  t->setAllowedAreas(Qt::TopToolBarArea | Qt::LeftToolBarArea | Qt::RightToolBarArea | Qt::BottomToolBarArea);
  for (const QString& p : polecenia) {
    if (p == QStringLiteral("-"))
      t->addSeparator();
    else if (QAction* a = Akcja(p))
      t->addAction(a);
  }
  addToolBar(obszar, t);
  paski_[nazwa] = t;
  return t;
}

void TFPlanora::UtworzPaski() {
  NowyPasek(QStringLiteral("Plik"), QStringLiteral("Plik"), Qt::TopToolBarArea,
            {QStringLiteral("PlikNowy"), QStringLiteral("PlikOtworz"), QStringLiteral("PlikZapisz"),
             QStringLiteral("PlikDrukuj"), QStringLiteral("PlikOdniesienie")});
  NowyPasek(QStringLiteral("Zoom"), QStringLiteral("Zoom"), Qt::TopToolBarArea,
            {QStringLiteral("ActPowieksz"), QStringLiteral("ActPomniejsz"), QStringLiteral("ActPowiekszOkno"),
             QStringLiteral("ActCalosc"), QStringLiteral("ActPrzesun"), QStringLiteral("ActPrzesunWektor"),
             QStringLiteral("ActPrzerysuj")});
  NowyPasek(QStringLiteral("Widok"), QStringLiteral("Widok"), Qt::TopToolBarArea,
            {QStringLiteral("SiatkiSiatka"), QStringLiteral("SiatkiPrzyciaganie"), QStringLiteral("SiatkiSekcje"),
             QStringLiteral("SiatkiKrzyze"), QStringLiteral("SiatkiGodla"), QStringLiteral("SiatkiSkracajNumery"),
             QStringLiteral("Ustawienia")});
  NowyPasek(QStringLiteral("Snapy"), QStringLiteral("Snapy (Zatrzaski)"), Qt::TopToolBarArea,
            {QStringLiteral("ActSnapTrybUniwersalny"), QStringLiteral("ActSnapTrybJednoznaczny"),
             QStringLiteral("ActSnapPunktKluczowy")});

  NowyPasek(QStringLiteral("Kartum"), QStringLiteral("Kartum"), Qt::TopToolBarArea,
            {QStringLiteral("KartLaduj"), QStringLiteral("KartDanePkt"), QStringLiteral("ZaznaczOsnowy"),
             QStringLiteral("UstawieniaKartum")});
  NowyPasek(QStringLiteral("Markery"), QStringLiteral("Markery"), Qt::TopToolBarArea,
            {QStringLiteral("NarzMarker1"), QStringLiteral("NarzMarker2"), QStringLiteral("NarzMarker3"),
             QStringLiteral("NarzMarker4")});
  addToolBarBreak(Qt::TopToolBarArea);
  // "Atrybuty": layer combo, line type, colour, then the attribute windows.
  QToolBar* atr = NowyPasek(QStringLiteral("Atrybuty"), QStringLiteral("Atrybuty"), Qt::TopToolBarArea, {});
  comboWarstw_ = new TWarstwyComboMain(atr);
  comboWarstw_->setObjectName(QStringLiteral("ComboWarstwMain"));
  comboWarstw_->setToolTip(QStringLiteral("Warstwa aktywna"));
  comboWarstw_->setAccessibleName(QStringLiteral("warstwa aktywna"));
  atr->addWidget(comboWarstw_);
  // A right click on the layer list opens the pop-up layer grid under it.
  comboWarstw_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(comboWarstw_, &QWidget::customContextMenuRequested, this, [this] {
    auto* pomoc = findChild<TFormWarstwyPomoc*>();
    if (!pomoc) pomoc = new TFormWarstwyPomoc(this);
    pomoc->Siatka()->Odswiez();
    pomoc->move(comboWarstw_->mapToGlobal(QPoint(0, comboWarstw_->height())));
    pomoc->show();
  });
  connect(comboWarstw_, &TWarstwyComboMain::WarstwaZmieniona, this, [this] {
    if (warstwy_) warstwy_->Odswiez(false);
    FokusWidoku();
  });
  comboTypu_ = new TComboTypyLinii(atr);
  comboTypu_->setObjectName(QStringLiteral("ComboTypLinii"));
  comboTypu_->setToolTip(QStringLiteral("Typ linii"));
  comboTypu_->setAccessibleName(QStringLiteral("typ linii"));
  atr->addWidget(comboTypu_);
  connect(comboTypu_, &QComboBox::activated, this, [this](int i) {
    Dokument().BiezacyTypLinii = static_cast<std::uint16_t>(i);
    FokusWidoku();
  });
  przyciskKoloru_ = new QToolButton(atr);
  przyciskKoloru_->setObjectName(QStringLiteral("PrzyciskKolor"));
  przyciskKoloru_->setText(QStringLiteral("Kolor"));
  przyciskKoloru_->setToolTip(QStringLiteral("Kolor"));
  przyciskKoloru_->setAccessibleName(QStringLiteral("kolor"));
  przyciskKoloru_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  przyciskKoloru_->setPopupMode(QToolButton::MenuButtonPopup);
  auto* menuKoloru = new QMenu(przyciskKoloru_);
  QAction* kolor = menuKoloru->addAction(QStringLiteral("Kolor"));
  QAction* jakWarstwa = menuKoloru->addAction(QStringLiteral("Jak warstwa"));
  kolor->setObjectName(QStringLiteral("KolorWybierz"));
  jakWarstwa->setObjectName(QStringLiteral("KolorJakWarstwa"));
  przyciskKoloru_->setMenu(menuKoloru);
  auto wybierz = [this] {
    const std::uint32_t biezacy = Dokument().BiezacyKolor;
    const QColor c = QColorDialog::getColor(biezacy == KolorJakWarstwa ? Qt::black : KolorQColor(biezacy), this,
                                            QStringLiteral("Kolor"));
    if (c.isValid()) UstawKolor(KolorWindows(c));
    FokusWidoku();
  };
  connect(przyciskKoloru_, &QToolButton::clicked, this, wybierz);
  connect(kolor, &QAction::triggered, this, wybierz);
  connect(jakWarstwa, &QAction::triggered, this, [this] {
    UstawKolor(KolorJakWarstwa);
    FokusWidoku();
  });
  atr->addWidget(przyciskKoloru_);
  atr->addSeparator();
  for (const char* n : {"NarzWarstwy", "NarzRysPrec", "NarzModyfAtryb", "NarzInfo", "NarzZaznaczParam"})
    atr->addAction(Akcja(QString::fromLatin1(n)));

  NowyPasek(QStringLiteral("Narzedzia"), QStringLiteral("Narzędzia"), Qt::TopToolBarArea,
            {QStringLiteral("NarzZmierz"), QStringLiteral("NarzSzukajPkt"), QStringLiteral("NarzImportPkt"),
             QStringLiteral("NarzEksportPkt"), QStringLiteral("NarzZrzutSekcji"), QStringLiteral("NarzPobierzXY"),
             QStringLiteral("NarzTworzSymb"), QStringLiteral("NarzTransf"), QStringLiteral("NarzPrzenum")});
  NowyPasek(QStringLiteral("Rastry"), QStringLiteral("Rastry"), Qt::TopToolBarArea,
            {QStringLiteral("ListaRastrow"), QStringLiteral("WczytajRaster"), QStringLiteral("UstawieniaRastry")});

  QToolBar* skala = NowyPasek(QStringLiteral("SkalaPkt"), QStringLiteral("Skala-punktów"), Qt::TopToolBarArea, {});
  skala->addWidget(new QLabel(QStringLiteral("Skala pkt. "), skala));
  spinSkala_ = new QSpinBox(skala);
  spinSkala_->setObjectName(QStringLiteral("SpinSkalaPunktow"));
  spinSkala_->setRange(1, 10000);
  spinSkala_->setValue(Dokument().Opcje.SkalaPunktow);
  spinSkala_->setToolTip(QStringLiteral("Skala wyświetlania punktów"));
  spinSkala_->setAccessibleName(QStringLiteral("skala punktów"));
  skala->addWidget(spinSkala_);
  skala->addWidget(new QLabel(QStringLiteral("%"), skala));
  auto* przerysuj = new QToolButton(skala);
  przerysuj->setObjectName(QStringLiteral("PrzyciskPrzerysujSkala"));
  przerysuj->setIcon(IkonaPolecenia(QStringLiteral("ActPrzerysuj")));
  przerysuj->setToolTip(QStringLiteral("Przerysuj"));
  skala->addWidget(przerysuj);
  connect(spinSkala_, &QSpinBox::valueChanged, this, [](int v) {
    if (Dokument().Opcje.SkalaPunktow == v) return;
    TKrok krok(Dokument(), QStringLiteral("Skala punktów"));
    Dokument().Opcje.SkalaPunktow = v;
    Dokument().Zmieniony = true;
  });
  connect(przerysuj, &QToolButton::clicked, this, [this] {
    rys_->Narzedzia().UkryjPodglad();
    rys_->Narzedzia().Przerysuj();
    FokusWidoku();
  });

  QToolBar* grubosc = NowyPasek(QStringLiteral("Grubosc"), QStringLiteral("Grubość"), Qt::TopToolBarArea, {});
  grubosc->addWidget(new QLabel(QStringLiteral("Grubość "), grubosc));
  spinGrubosc_ = new QSpinBox(grubosc);
  spinGrubosc_->setObjectName(QStringLiteral("SpinGrubosc"));
  spinGrubosc_->setRange(1, 20);
  spinGrubosc_->setValue(1);
  spinGrubosc_->setToolTip(QStringLiteral("Grubość linii ciągłej"));
  spinGrubosc_->setAccessibleName(QStringLiteral("grubość"));
  grubosc->addWidget(spinGrubosc_);
  connect(spinGrubosc_, &QSpinBox::valueChanged, this, [](int v) { Dokument().BiezacaGrubosc = v; });
  connect(spinGrubosc_, &QSpinBox::editingFinished, this, [this] { FokusWidoku(); });

  QToolBar* rysuj = NowyPasek(QStringLiteral("Rysuj"), QStringLiteral("Rysuj"), Qt::LeftToolBarArea,
                              {QStringLiteral("RysujLinia"), QStringLiteral("RysujPoliLinia"),
                               QStringLiteral("RysujProstokat"), QStringLiteral("RysujWielokat"),
                               QStringLiteral("RysujOkrag"), QStringLiteral("RysujLuk"), QStringLiteral("RysujPunkt"),
                               QStringLiteral("RysujSymbol"), QStringLiteral("RysujTekst")});
  // The arc button stays off the toolbar (the menu keeps the command).
  if (QWidget* w = rysuj->widgetForAction(Akcja(QStringLiteral("RysujLuk")))) w->setVisible(false);
  for (QAction* a : rysuj->actions())
    if (a == Akcja(QStringLiteral("RysujLuk"))) rysuj->removeAction(a);
  NowyPasek(QStringLiteral("Modyfikuj"), QStringLiteral("Modyfikuj"), Qt::LeftToolBarArea,
            {QStringLiteral("Cofnij"), QStringLiteral("Ponow"), QStringLiteral("-"),
             QStringLiteral("ModyfikujZaznacz"), QStringLiteral("ModyfikujUsun"),
             QStringLiteral("ModyfikujOgrodzenieProst"), QStringLiteral("ModyfikujOgrodzenieWielokat"),
             QStringLiteral("ModyfikujUsunOgrodzenie"), QStringLiteral("ModyfikacjaPrzesun"),
             QStringLiteral("ModyfikujKopiuj")});

  // The "Paski" commands: each toggles one toolbar and is checked while it is shown.
  const std::pair<const char*, const char*> paski[] = {
      {"PaskiPlik", "Plik"},         {"PaskiZoom", "Zoom"},           {"PaskiAtrybuty", "Atrybuty"},
      {"PaskiSkalaPkt", "SkalaPkt"}, {"PaskiRastry", "Rastry"},       {"PaskiSnapy", "Snapy"},
      {"PaskiNarzedzia", "Narzedzia"}, {"PaskiMarkery", "Markery"},   {"PaskiOpcje", "Widok"},
      {"PaskiKartum", "Kartum"},     {"PaskiModyfikuj", "Modyfikuj"}, {"PaskiRysuj", "Rysuj"},
      {"PaskiGrubosc", "Grubosc"}};
  const char* podpisy[] = {"Plik",      "Zoom",    "Atrybuty", "Skala-punktów", "Rastry", "Snapy(zatrzaski)",
                           "Narzędzia", "Markery", "Opcje",    "Kartum",        "Modyfikuj", "Rysuj", "Grubość"};
  int i = 0;
  for (const auto& [komenda, pasek] : paski) {
    QAction* a = paski_.at(QString::fromLatin1(pasek))->toggleViewAction();
    a->setObjectName(QString::fromLatin1(komenda));
    a->setText(QString::fromUtf8(podpisy[i++]));
    akcje_[a->objectName()] = a;
  }
  if (trybOsnowy_)
    for (const char* n : {"PlikNowy", "PlikOtworz", "PlikZapisz", "PlikZapiszJako", "RysujLuk"})
      Akcja(QString::fromLatin1(n))->setVisible(false);
}

void TFPlanora::UstawKolor(std::uint32_t kolor) {
  // White and "Jak warstwa" both mean by layer.
  if (kolor == 0xFFFFFF) kolor = KolorJakWarstwa;
  Dokument().BiezacyKolor = kolor;
  if (kolor == KolorJakWarstwa) {
    przyciskKoloru_->setIcon(QIcon());
    przyciskKoloru_->setToolTip(QStringLiteral("Kolor: Jak warstwa"));
    return;
  }
  QPixmap pm(16, 16);
  pm.fill(KolorQColor(kolor));
  przyciskKoloru_->setIcon(QIcon(pm));
  przyciskKoloru_->setToolTip(QStringLiteral("Kolor"));
  przyciskKoloru_->setAccessibleName(QStringLiteral("kolor"));
}

void TFPlanora::UtworzStatus() {
  panel0_ = new QLabel(this);
  panel0_->setObjectName(QStringLiteral("PanelPodpowiedzi"));
  panel0_->setAccessibleName(QStringLiteral("podpowiedź"));
  panel0_->setMinimumWidth(300);
  panel1_ = new QLabel(this);
  panel1_->setObjectName(QStringLiteral("PanelWspolrzednych"));
  panel1_->setAccessibleName(QStringLiteral("współrzędne"));
  panel1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  panel1_->setMinimumWidth(260);
  QFont f = panel1_->font();
  f.setFamily(QStringLiteral("DejaVu Sans Mono"));
  panel1_->setFont(f);
  statusBar()->addWidget(panel0_, 1);
  statusBar()->addPermanentWidget(panel1_);
}

}  // namespace planora

// The main window's Kartum windows (point observations, control-network
// selection), the reference-file window, and the control-network preview's
// activation.
#include <QCoreApplication>
#include <QDir>

#include "app/okno_miary.h"
#include "app/okno_odniesienia.h"
#include "app/okno_osnowy.h"
#include "app/planora.h"
#include "app/rys.h"
#include "model/dokument.h"
#include "model/dziennik.h"

namespace planora {

TFormPokazMiary* TFPlanora::OknoMiar() {
  if (!miary_) miary_ = new TFormPokazMiary(this);
  return miary_;
}

TFPlikiOdniesienia* TFPlanora::OknoOdniesien() {
  if (!odniesienia_) {
    odniesienia_ = new TFPlikiOdniesienia(this);
    odniesienia_->Przerysuj = [this] {
      rys_->Narzedzia().UkryjPodglad();
      rys_->Narzedzia().Przerysuj();
    };
    odniesienia_->PoZmianie = [this] {
      OdswiezWarstwy();
      odniesienia_->Przerysuj();
      UstawTytul();
    };
  }
  return odniesienia_;
}

TFormZaznaczOsnowy* TFPlanora::OknoZaznaczOsnowy() {
  if (!zaznaczOsnowy_)
    zaznaczOsnowy_ = new TFormZaznaczOsnowy(
        rys_->Narzedzia(),
        [this] { return FolderZaznaczeniaOsnowy.isEmpty() ? QDir::currentPath() : FolderZaznaczeniaOsnowy; }, this);
  return zaznaczOsnowy_;
}

void TFPlanora::AktywacjaOsnowy() {
  if (!trybOsnowy_ || !pokazane_) return;
  TDokument& d = Dokument();
  TNarzedzia& n = rys_->Narzedzia();
  const QString folder = FolderDanychOsnowy.isEmpty() ? QCoreApplication::applicationDirPath() : FolderDanychOsnowy;
  const QString plik = QDir(folder).filePath(QString::fromLatin1(PlikDanychOsnowy));
  const bool bylCos = d.JestCosNaRysunku();
  bool dane = false;
  if (osnowa_.SaNoweDane(plik)) {
    // The reload removes points that a running tool may hold.
    n.PrzerwijNarzedzie();
    TKrok krok(d, QStringLiteral("Wczytaj osnowę"));
    dane = osnowa_.OdswiezDane(d, plik);
  }
  bool odniesienie = false;
  {
    TKrok krok(d, QStringLiteral("Plik odniesienia"));
    odniesienie = osnowa_.UstawOdniesienie(d, TPodgladOsnowy::OdniesienieZRejestru());
  }
  if (!dane && !odniesienie) return;
  if (odniesienia_) odniesienia_->OdswiezListe();
  n.UkryjPodglad();
  // The first points of an empty preview are brought into view.
  if (!bylCos && d.JestCosNaRysunku()) {
    rys_->DopasujRozmiar();
    n.Calosc();
  } else {
    n.Przerysuj();
  }
}

}  // namespace planora

// "Nowy", "Otwórz", "Zapisz", "Zapisz jako" and the question about unsaved work.
#include <QFileInfo>
#include <QMessageBox>
#include <QSpinBox>

#include "app/planora.h"
#include "app/rys.h"
#include "model/dokument.h"
#include "model/dziennik.h"
#include "model/kartumini.h"
#include "model/komunikaty.h"
#include "model/wejwyj.h"

namespace planora {
namespace {

const QString kFiltrOtworz = QStringLiteral("Plik .plr|*.plr|Wszystkie pliki |*.*");
const QString kFiltrZapisz = QStringLiteral("Plik .plr|*.plr|Wszystkie pliki|*.*");

}  // namespace

bool TFPlanora::ZapytajOZapis() {
  if (trybOsnowy_ || !Dokument().Zmieniony) return true;
  const int odp = Pytanie(QStringLiteral("Rysunek został zmieniony. Czy zapisać zmiany?"));
  if (odp == QMessageBox::Yes) return Zapisz();
  return odp == QMessageBox::No;
}

void TFPlanora::Nowy() {
  if (!ZapytajOZapis()) return;
  // With the tool's cleanup: an open polygon or fence ring must not survive.
  rys_->Narzedzia().PrzerwijNarzedzie();
  Dokument().NowyRysunek();
  // A new drawing has no file: "Zapisz" asks for one instead of overwriting the last.
  SciezkaDokumentu.clear();
  NazwaDokumentu = QStringLiteral("Nowy1");
  UstawTytul();
  OdswiezWarstwy();
  rys_->Narzedzia().Przerysuj();
}

void TFPlanora::Otworz() {
  if (!ZapytajOZapis()) return;
  const QString sciezka = DialogPliku(false, KartumSciezka(), kFiltrOtworz, QString());
  if (sciezka.isEmpty()) return;
  OtworzPlik(sciezka);
}

bool TFPlanora::OtworzPlik(const QString& sciezka) {
  rys_->Narzedzia().PrzerwijNarzedzie();
  TWejWyj& ww = WejWyj();
  bool ok = OtworzDokument(Dokument(), ww, sciezka);
  // A file of a newer version loads nothing: it must not become the file
  // that "Zapisz" overwrites with the empty drawing.
  if (ok && ww.WersjaOdczytana > NajnowszaWersja) ok = false;
  if (ok) {
    SciezkaDokumentu = sciezka;
    NazwaDokumentu = QFileInfo(sciezka).fileName();
  } else {
    SciezkaDokumentu.clear();
    NazwaDokumentu = QStringLiteral("Nowy1");
  }
  Dokument().Zmieniony = false;
  UstawTytul();
  spinSkala_->blockSignals(true);
  spinSkala_->setValue(Dokument().Opcje.SkalaPunktow);
  spinSkala_->blockSignals(false);
  OdswiezWarstwy();
  if (ok) {
    rys_->DopasujRozmiar();
    rys_->Narzedzia().Calosc();
  } else {
    rys_->Narzedzia().Przerysuj();
  }
  return ok;
}

bool TFPlanora::ZapiszDo(const QString& sciezka, const QString& komunikatBledu) {
  if (!WejWyj().ZapiszDokument(Dokument(), sciezka)) {
    Komunikat(komunikatBledu);
    return false;
  }
  Dokument().Zmieniony = false;
  Dokument().Dziennik().UstawCzysty();
  setWindowModified(false);
  return true;
}

bool TFPlanora::Zapisz() {
  if (SciezkaDokumentu.isEmpty()) return ZapiszJako();
  return ZapiszDo(SciezkaDokumentu, QStringLiteral("Błąd zapisu pliku!"));
}

bool TFPlanora::ZapiszJako() {
  QString sciezka = DialogPliku(true, KartumSciezka(), kFiltrZapisz, NazwaDokumentu);
  if (sciezka.isEmpty()) return false;
  if (QFileInfo(sciezka).suffix().isEmpty()) sciezka += QStringLiteral(".plr");
  if (!ZapiszDo(sciezka, QStringLiteral("Błąd zapisu do pliku!"))) return false;
  SciezkaDokumentu = sciezka;
  NazwaDokumentu = QFileInfo(sciezka).fileName();
  UstawTytul();
  return true;
}

}  // namespace planora

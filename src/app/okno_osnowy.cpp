/*
 * A tool window whose single button writes the elements inside the drawing's fence to the
 * control-network selection file, in the folder the callback returns at the moment of the click.
 */
#include "app/okno_osnowy.h"

#include <QDir>
#include <QPushButton>
#include <QVBoxLayout>

#include "edit/narzedzia.h"
#include "edit/ogrodzenie.h"
#include "model/komunikaty.h"
#include "survey/osnowa.h"

namespace planora {

TFormZaznaczOsnowy::TFormZaznaczOsnowy(TNarzedzia& narzedzia, std::function<QString()> folder, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), narzedzia_(narzedzia), folder_(std::move(folder)) {
  setObjectName(QStringLiteral("FormZaznaczOsnowy"));
  setWindowTitle(QStringLiteral("Zaznacz osnowy"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(8, 8, 8, 8);
  Przycisk = new QPushButton(QStringLiteral("Zaznacz zawartość ogrodzenia"), this);
  Przycisk->setObjectName(QStringLiteral("Zaznacz"));
  l->addWidget(Przycisk);
  connect(Przycisk, &QPushButton::clicked, this, [this] { Zaznacz(); });
  adjustSize();
}

void TFormZaznaczOsnowy::Zaznacz() {
  const TDokument& d = narzedzia_.Dok();
  // The path is rebuilt at each click, so a change of folder is picked up.
  const QString plik = QDir(folder_()).filePath(QString::fromLatin1(PlikZaznaczeniaOsnowy));
  if (!JestOgrodzenie(d)) {
    // Without a fence an empty list is still written before the message appears.
    ZapiszZaznaczenieOsnowy(d, {}, plik);  // the file is left empty
    Komunikat(QStringLiteral("Brak ogrodzenia!"));
    return;
  }
  TListaElementow elementy;
  // The elements are gathered under the current fence mode and the active-layer-only option of the
  // edit settings.
  ElementyOgrodzenia(d, *d.Ogrodzenie, narzedzia_.OpcjeEdycji.TrybOgrodzenia,
                     narzedzia_.OpcjeEdycji.TylkoWarstwaAktywna, elementy);
  ZapiszZaznaczenieOsnowy(d, elementy, plik);
}

}  // namespace planora

/*
 * Builds combo boxes that list the document's layers in layer order, leaving out order entry 0,
 * and gives each item an icon strip showing the layer's state. Combo index i always stands for
 * order entry i + 1. A user's choice is mapped back through that offset and passed to the virtual
 * Wybrano. The main-window variant also sets the active layer and then refills every layer combo
 * box through OdswiezComboWarstw, which walks all widgets of the application.
 */
#include "app/warstwy_combo.h"

#include <QApplication>
#include <QPainter>

#include "app/ikony.h"
#include "model/cp1250.h"
#include "model/dokument.h"

namespace planora {

QPixmap IkonyStanuWarstwy(int warstwa) {
  const TDokument& d = Dokument();
  // The strip is painted at twice its size with a device pixel ratio of 2, so the logical size
  // stays 46 x 16 to match setIconSize.
  const qreal dpr = 2;
  QPixmap pm(static_cast<int>(46 * dpr), static_cast<int>(16 * dpr));
  pm.setDevicePixelRatio(dpr);
  pm.fill(Qt::transparent);
  // An index outside TWar returns the strip empty and transparent, so the item still gets an icon
  // of the expected size.
  if (warstwa < 0 || warstwa >= static_cast<int>(d.TWar.size())) return pm;
  const TWarstwa& w = d.TWar[warstwa];
  QPainter p(&pm);
  p.drawPixmap(QPointF(0, 0), IkonaWarstwy(w.Widoczna ? iwWidoczna : iwUkryta));
  p.drawPixmap(QPointF(15, 0), IkonaWarstwy(w.Zablokowana ? iwZablokowana : iwOdblokowana));
  if (w.WarstwaKartum) p.drawPixmap(QPointF(30, 0), IkonaWarstwy(iwKartum));
  return pm;
}

TWarstwyCombo::TWarstwyCombo(QWidget* parent) : QComboBox(parent) {
  setPlaceholderText(QStringLiteral("Warstwy..."));
  setIconSize(QSize(46, 16));
  setMinimumWidth(200);
  setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // activated fires only on a user choice, so the refills in Wypelnij never reach Wybrano.
  connect(this, &QComboBox::activated, this, [this](int i) {
    const auto& k = Dokument().TWarKolejnosc;
    if (i < 0 || i + 1 >= static_cast<int>(k.size())) return;
    Wybrano(k[i + 1]);
  });
  Wypelnij();
}

void TWarstwyCombo::Wypelnij() {
  const TDokument& d = Dokument();
  // Signals stay blocked while clear() and setCurrentIndex rebuild the list, so a refill reports
  // no change.
  blockSignals(true);
  clear();
  for (std::size_t i = 1; i < d.TWarKolejnosc.size(); ++i) {
    const int w = d.TWarKolejnosc[i];
    addItem(QIcon(IkonyStanuWarstwy(w)), Z1250(d.TWar[w].Nazwa), w);
  }
  // The item row is the active layer's position in the order minus one: a layer at position 3
  // shows as item 2.
  setCurrentIndex(d.PozycjaWKolejnosci(d.AktywnaWarstwa) - 1);
  blockSignals(false);
}

void TWarstwyCombo::Wybrano(int warstwa) {
  WybranaWarstwa = warstwa;
  Q_EMIT WarstwaZmieniona(warstwa);
}

void TWarstwyComboMain::Wybrano(int warstwa) {
  WybranaWarstwa = warstwa;
  Dokument().AktywnaWarstwa = warstwa;
  OdswiezComboWarstw();
  Q_EMIT WarstwaZmieniona(warstwa);
}

void OdswiezComboWarstw() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* c = qobject_cast<TWarstwyCombo*>(w)) c->Wypelnij();
}

}  // namespace planora

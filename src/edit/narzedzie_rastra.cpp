/*
 * Places a raster file by two clicked corners. WstawRasterRecznie puts the path, the aspect flag
 * and the callback into a shared TStanRastra held by the slots of both steps. The first click
 * stores a corner and switches to a rubber-rectangle step. The second click checks the corners
 * with RogiRastra, loads the raster under a wait cursor, hands it to the callback and reports the
 * tool done.
 */
#include "edit/narzedzie_rastra.h"

#include <memory>

#include <QCursor>
#include <QGuiApplication>

#include "edit/narzedzia_wspolne.h"
#include "model/komunikaty.h"
#include "raster/wczytaj.h"

namespace planora {
namespace {

struct TStanRastra {
  QString Sciezka;
  bool Proporcje = false;
  std::function<void(TRaster*)> PoWstawieniu;
  TPunktXY Rog;
};

const QString kPierwszy = QStringLiteral("Wskaż pierwszy narożnik rastra.");
const QString kDrugi = QStringLiteral("Wskaż przeciwległy narożnik rastra.");

void Pierwszy(TNarzedzia& h, std::shared_ptr<TStanRastra> s, const TMysz& m);

// Slots of the first-corner step; also used to return there after rejected corners.
TSloty KrokPierwszy(TNarzedzia& h, std::shared_ptr<TStanRastra> s) {
  return {[&h, s](const TMysz& m) { Pierwszy(h, s, m); }, Wspolrzedne(h), {}};
}

void Drugi(TNarzedzia& h, std::shared_ptr<TStanRastra> s, const TMysz& m) {
  WorldCoord x, y;
  if (!h.PobierzPunkt(false, m, x, y)) return;
  h.UkryjPodglad();
  // When the corners are rejected, the message is shown and the tool returns to the first-corner
  // step with the same path and flags, rather than finishing.
  if (!RogiRastra(s->Rog.X, s->Rog.Y, x, y, s->Proporcje)) {
    Komunikat(QStringLiteral("Plik z rastrem niepoprawny."));
    h.UstawSloty(KrokPierwszy(h, s));
    h.UstawPodpowiedz(kPierwszy);
    return;
  }
  // The wait cursor covers only the load and is restored right after it.
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  TRaster* r = WczytajRasterZRogow(h.Dok(), s->Sciezka, s->Rog.X, s->Rog.Y, x, y, s->Proporcje);
  QGuiApplication::restoreOverrideCursor();
  // The callback gets only a loaded raster. NarzedzieWykonane is called either way, and a repaint
  // happens only when something was loaded.
  if (r && s->PoWstawieniu) s->PoWstawieniu(r);
  h.NarzedzieWykonane();
  if (r) h.Przerysuj();
}

void Pierwszy(TNarzedzia& h, std::shared_ptr<TStanRastra> s, const TMysz& m) {
  WorldCoord x, y;
  if (!h.PobierzPunkt(false, m, x, y)) return;
  s->Rog = {x, y};
  h.Zapamietaj(x, y);
  QPen pioro(Qt::black, 1, Qt::SolidLine);
  pioro.setCosmetic(true);
  h.UstawSloty({[&h, s](const TMysz& k) { Drugi(h, s, k); },
                [&h, s, pioro](const TMysz& k) {
                  h.PokazWspolrzedne(k.Kolumna, k.Wiersz);
                  const QPoint a = h.Piks(s->Rog.X, s->Rog.Y), b(k.Kolumna, k.Wiersz);
                  // Normalized so a rectangle dragged up or left from the corner is still drawn.
                  h.PokazPodglad([a, b](QPainter& p) { p.drawRect(QRect(a, b).normalized()); }, pioro);
                },
                {}});
  h.UstawPodpowiedz(kDrugi);
}

}  // namespace

void WstawRasterRecznie(TNarzedzia& h, const QString& sciezka, bool zachowajProporcje,
                        std::function<void(TRaster*)> poWstawieniu) {
  auto s = std::make_shared<TStanRastra>();
  s->Sciezka = sciezka;
  s->Proporcje = zachowajProporcje;
  s->PoWstawieniu = std::move(poWstawieniu);
  TOpisNarzedzia o;
  o.Id = nzRaster;
  o.Podpowiedz = kPierwszy;
  o.Sloty = KrokPierwszy(h, s);
  h.Rozpocznij(std::move(o));
}

}  // namespace planora

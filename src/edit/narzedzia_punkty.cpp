// The tools of the point export and coordinate capture windows.
#include <memory>

#include "edit/modyfikacja.h"
#include "edit/narzedzia_wspolne.h"
#include "edit/narzedzia_wymiany.h"
#include "edit/ogrodzenie.h"
#include "edit/trafienie.h"

namespace planora {
namespace {

std::vector<const TPunkt*> Punkty(const TListaElementow& elementy) {
  std::vector<const TPunkt*> p;
  for (const TElement* e : elementy)
    if (e && e->Typ == rePunkt) p.push_back(static_cast<const TPunkt*>(e));
  return p;
}

// Hands over the selection's points and empties the selection.
void OddajZaznaczenie(TNarzedzia& h, const TDodajPunkty& dodaj) {
  TDokument& d = h.Dok();
  const std::vector<const TPunkt*> p = Punkty(d.Zaznaczenie);
  WyczyscZaznaczenie(d);
  dodaj(p);
  h.Przerysuj();
}

void KlikEksportu(TNarzedzia& h, const TDodajPunkty& dodaj, const TMysz& m) {
  TDokument& d = h.Dok();
  if (!d.Zaznaczenie.empty()) {
    OddajZaznaczenie(h, dodaj);
    return;
  }
  const TPunktXY p = h.Swiat(m.Kolumna, m.Wiersz);
  TElement* e = ZnajdzElement(d, h.TolerancjaWskazania(), p.Y, p.X);
  if (!e) return;
  e->Zaznaczony = 0;  // set by the search; nothing is selected
  if (e->Typ == rePunkt) dodaj({static_cast<const TPunkt*>(e)});
}

}  // namespace

void StartEksportuPunktu(TNarzedzia& h, TDodajPunkty dodaj) {
  TOpisNarzedzia o;
  o.Id = nzEksportPunktu;
  o.Podpowiedz = QStringLiteral("Wskaż  punkt");
  o.Sloty = {[&h, dodaj](const TMysz& m) { KlikEksportu(h, dodaj, m); }, Wspolrzedne(h), {}};
  h.Rozpocznij(std::move(o));
  // The selection goes at once; emptied, it is not handed over again by the first click.
  if (!h.Dok().Zaznaczenie.empty()) OddajZaznaczenie(h, dodaj);
}

std::vector<const TPunkt*> PunktyOgrodzenia(const TDokument& dok, const TOpcjeEdycji& opcje) {
  if (!JestOgrodzenie(dok)) return {};
  TListaElementow e;
  ElementyOgrodzenia(dok, *dok.Ogrodzenie, opcje.TrybOgrodzenia, opcje.TylkoWarstwaAktywna, e);
  return Punkty(e);
}

void StartPobieraniaXY(TNarzedzia& h, std::function<void(WorldCoord, WorldCoord)> wskazano) {
  TOpisNarzedzia o;
  o.Id = nzPobierzXY;
  o.Podpowiedz = QStringLiteral("Wskaż punkt.");
  o.Sloty = {[&h, wskazano](const TMysz& m) {
               WorldCoord x, y;
               if (!h.PobierzPunkt(false, m, x, y)) return;
               wskazano(x, y);
             },
             Wspolrzedne(h), {}};
  h.Rozpocznij(std::move(o));
}

}  // namespace planora

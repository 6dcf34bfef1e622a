/*
 * Starts the point-data tool. Each left click maps the pixel to a world point, searches within the
 * pick tolerance, clears the selection the search left, and passes a survey point's number to
 * pokaz. The selection is emptied only after Rozpocznij, so the previous tool's cancel runs first.
 */
#include "edit/narzedzia_kartum.h"

#include "edit/modyfikacja.h"
#include "edit/narzedzia_edycji.h"
#include "edit/narzedzia_wspolne.h"
#include "edit/trafienie.h"

namespace planora {

void StartDanychPunktu(TNarzedzia& h, std::function<void(const std::string& numer)> pokaz) {
  TOpisNarzedzia o;
  o.Id = nzDanePunktu;
  o.Podpowiedz = QStringLiteral("Wskaż punkt");
  o.Sloty = {[&h, pokaz = std::move(pokaz)](const TMysz& m) {
               if (m.Przycisk != TPrzycisk::Lewy) return;
               TDokument& d = h.Dok();
               const TPunktXY p = h.Swiat(m.Kolumna, m.Wiersz);
               const TElement* e = ZnajdzElement(d, h.TolerancjaWskazania(), p.Y, p.X);
               // The search marks what it finds; the pick leaves no selection behind.
               WyczyscZaznaczenie(d);
               if (e && e->Typ == rePunkt && pokaz) pokaz(static_cast<const TPunkt*>(e)->Numer);
             },
             Wspolrzedne(h), {}};
  h.Rozpocznij(std::move(o));
  const bool bylo = !h.Dok().Zaznaczenie.empty();
  WyczyscZaznaczenie(h.Dok());
  // Repaints only when something was actually deselected.
  if (bylo) h.Przerysuj();
}

}  // namespace planora

// The measuring tool ("Zmierz") and the information tool ("Informacja").
#include <memory>

#include "edit/modyfikacja.h"
#include "edit/narzedzia_wspolne.h"
#include "edit/pomiar.h"
#include "edit/trafienie.h"
#include "model/obliczenia.h"

namespace planora {
namespace {

// What an angle of coinciding points shows: no number.
const QString kBezWartosci = QStringLiteral("—");

// Chooses the prompt by kind and step. An angle has three steps: 1 is the left arm, 2 is the
// vertex, and any other step is the right arm. Length and coordinates have one prompt whatever the
// step. Every other kind tells step 1 from the rest.
QString PodpowiedzPomiaru(int rodzaj, int krok) {
  switch (rodzaj) {
    case pmKat:
      return krok == 1   ? QStringLiteral("Wskaż lewe ramie kąta")
             : krok == 2 ? QStringLiteral("Wskaż centralny punkt kąta")
                         : QStringLiteral("Wskaż prawe ramie kąta");
    case pmDlugosc: return QStringLiteral("Wskaż element");
    case pmWspolrzedne: return QStringLiteral("Wskaż punkt");
    default: return krok == 1 ? QStringLiteral("Wskaż pierwszy punkt") : QStringLiteral("Wskaż drugi punkt");
  }
}

// The result callback is optional; when Wynik is empty, the values are dropped.
void Pokaz(const TPomiar& s, const QString& a, const QString& b) {
  if (s.Wynik) s.Wynik(a, b);
}

// Sets the step and its prompt together, so the prompt always matches the next click.
void Krok(TNarzedzia& h, TPomiar& s, int krok) {
  s.Krok = krok;
  h.UstawPodpowiedz(PodpowiedzPomiaru(s.Rodzaj, krok));
}

// Sum of the rounded segment lengths of a linear element.
std::int64_t DlugoscLinii(const TLinia* l) {
  // A null vertex list or a single vertex gives 0. A closed record repeats its first vertex at the
  // end, so the closing segment is counted too.
  std::int64_t suma = 0;
  for (const TWierzcholek* w = l->Wierzcholki; w && w->Nast; w = w->Nast)
    suma += Odleglosc(w->X, w->Y, w->Nast->X, w->Nast->Y);
  return suma;
}

void KlikPunktuPomiaru(TNarzedzia& h, TPomiar& s, const TMysz& m) {
  WorldCoord x, y;
  // A click that PobierzPunkt rejects changes nothing, not even the step.
  if (!h.PobierzPunkt(false, m, x, y)) return;
  const TPunktXY p{x, y};
  switch (s.Rodzaj) {
    case pmOdleglosc:
    case pmAzymut:
      // The first click of a pair only stores P1 and waits for the second point.
      if (s.Krok == 1) {
        s.P1 = p;
        Krok(h, s, 2);
        return;
      }
      // Each pair's distance is added to Suma, which only StartPomiaru resets. So the second value
      // is a running total over all pairs measured since the tool started. Both values are
      // converted from world units to metres.
      if (s.Rodzaj == pmOdleglosc) {
        const std::int64_t d = Odleglosc(s.P1, p);
        s.Suma += d;
        Pokaz(s, LiczbaOgolna(static_cast<long double>(d) / JednostekNaMetr),
              LiczbaOgolna(static_cast<long double>(s.Suma) / JednostekNaMetr));
      } else if (const long double az = Azymut(s.P1, p); az < 0) {
        Pokaz(s, kBezWartosci, kBezWartosci);
      } else {
        const long double a = RadToAkt(static_cast<double>(az));
        // The second value is 400 minus the first. For example, 150 shows as 250.
        Pokaz(s, Liczba4(a), Liczba4(400 - a));
      }
      // Back to step 1, so the next click starts a new pair. P1 is simply overwritten then.
      Krok(h, s, 1);
      return;
    case pmKat:
      if (s.Krok == 1) {
        s.P1 = p;
        Krok(h, s, 2);
      } else if (s.Krok == 2) {
        s.P2 = p;
        Krok(h, s, 3);
      } else {
        // The vertex on an arm leaves that arm without a direction.
        const TPunktXY c = s.P2;
        if ((c.X == s.P1.X && c.Y == s.P1.Y) || (c.X == p.X && c.Y == p.Y)) {
          Pokaz(s, kBezWartosci, kBezWartosci);
        } else {
          Pokaz(s, Liczba4(RadToAkt(static_cast<double>(KatMiedzyKierunkami(c, s.P1, p)))),
                Liczba4(RadToAkt(static_cast<double>(KatMiedzyKierunkami(c, p, s.P1)))));
        }
        Krok(h, s, 1);
      }
      return;
    // The coordinates kind shows each clicked point in metres and keeps no step.
    default:
      Pokaz(s, NaMetry(x), NaMetry(y));
      return;
  }
}

// Left click only. Makes the element under the cursor the sole selection and adds its length to
// the running sum.
void KlikDlugosci(TNarzedzia& h, TPomiar& s, const TMysz& m) {
  if (m.Przycisk != TPrzycisk::Lewy) return;
  TDokument& d = h.Dok();
  // The element measured before, unless something unlinked records since.
  TElement* poprzedni = h.BiezacyElement;
  // Istnieje is only consulted when the deletion counter has moved since the pointer was stored.
  // With an unchanged counter the stored pointer is used as it is.
  if (poprzedni && d.LicznikUsuniec != h.LicznikBiezacego && !Istnieje(d, poprzedni)) poprzedni = nullptr;
  // Anything else selected goes back to its own colour by a full repaint.
  bool inne = false;
  // True when the selection holds anything other than the previous element. Those need a full
  // repaint to lose their selection colour.
  for (const TElement* z : d.Zaznaczenie) inne = inne || z != poprzedni;
  WyczyscZaznaczenie(d);
  const TPunktXY k = h.Swiat(m.Kolumna, m.Wiersz);
  TElement* e = ZnajdzElement(d, h.TolerancjaWskazania(), k.Y, k.X);
  // Only types numbered from reLinia to reProstokat are measured. On any other hit the mark that
  // the search set is cleared, and the old selection is repainted away.
  if (!e || !(e->Typ >= reLinia && e->Typ <= reProstokat)) {
    if (e) e->Zaznaczony = 0;
    if (inne) {
      h.Przerysuj();
    } else if (poprzedni) {
      h.RysujElement(poprzedni);
    }
    return;
  }
  DodajDoZaznaczenia(d, e);
  h.BiezacyElement = e;
  // The counter is stored with the pointer, so the next click can tell whether the pointer may be
  // stale.
  h.LicznikBiezacego = d.LicznikUsuniec;
  if (inne) {
    h.Przerysuj();
  } else {
    // The previous element is drawn again in its unselected colour, unless the same element was
    // clicked again.
    if (poprzedni && poprzedni != e) h.RysujElement(poprzedni);
    h.RysujElement(e);
  }
  // The cast relies on the type range checked above. Clicking the same element twice adds its
  // length twice.
  const std::int64_t dl = DlugoscLinii(static_cast<const TLinia*>(e));
  s.Suma += dl;
  Pokaz(s, NaMetry(dl), NaMetry(s.Suma));
}

}  // namespace

// Resets the step, points and sum. The shared state is captured by the Down slot, so it survives
// between clicks. The Down handler is chosen once, from Rodzaj at start.
void StartPomiaru(TNarzedzia& h, std::shared_ptr<TPomiar> s) {
  s->Krok = 1;
  s->P1 = s->P2 = {};
  s->Suma = 0;
  TOpisNarzedzia o;
  o.Id = nzZmierz;
  o.Podpowiedz = PodpowiedzPomiaru(s->Rodzaj, 1);
  if (s->Rodzaj == pmDlugosc)
    o.Sloty.Down = [&h, s](const TMysz& m) { KlikDlugosci(h, *s, m); };
  else
    o.Sloty.Down = [&h, s](const TMysz& m) { KlikPunktuPomiaru(h, *s, m); };
  o.Sloty.Move = Wspolrzedne(h);
  h.Rozpocznij(std::move(o));
  // Cleared after Rozpocznij, so the first length click has no previous element to repaint.
  h.BiezacyElement = nullptr;
}

// Each left click passes the element under the cursor to poWstawieniu without selecting it. A
// click on empty space does nothing.
void StartInformacji(TNarzedzia& h, std::function<void(TElement*)> poWskazaniu) {
  TOpisNarzedzia o;
  o.Id = nzInformacja;
  o.Podpowiedz = QStringLiteral("Wskaż  element");
  o.Sloty.Down = [&h, poWskazaniu = std::move(poWskazaniu)](const TMysz& m) {
    if (m.Przycisk != TPrzycisk::Lewy) return;
    const TPunktXY k = h.Swiat(m.Kolumna, m.Wiersz);
    TElement* e = ZnajdzElement(h.Dok(), h.TolerancjaWskazania(), k.Y, k.X);
    if (!e) return;
    // The search marks the hit element; the mark is cleared because this tool selects nothing.
    e->Zaznaczony = 0;
    if (poWskazaniu) poWskazaniu(e);
  };
  o.Sloty.Move = Wspolrzedne(h);
  h.Rozpocznij(std::move(o));
  // Read before clearing, so a repaint happens only when a selection was actually visible.
  const bool bylo = !h.Dok().Zaznaczenie.empty();
  WyczyscZaznaczenie(h.Dok());
  if (bylo) h.Przerysuj();
}

}  // namespace planora

// The drawing tools: line, polyline, polygon, rectangle by three points,
// circle, arc; survey point and text (with their floating images) and symbol
// insertion live in narzedzia_opisy.cpp.
#include <cmath>
#include <memory>

#include "edit/modyfikacja.h"
#include "edit/narzedzia_edycji.h"
#include "edit/narzedzia_wspolne.h"
#include "model/dokument.h"
#include "model/dziennik.h"

namespace planora {
namespace {

// Rubber line from the anchor to the cursor.
TSlotMyszy GumkaOdKotwicy(TNarzedzia& h) {
  // PunktKotwicy is read at every move, not when the slot is made. When a later click moves the
  // anchor, the rubber line follows without a new slot.
  return [&h](const TMysz& m) {
    h.PokazWspolrzedne(m.Kolumna, m.Wiersz);
    const QPoint a = h.Piks(h.PunktKotwicy.X, h.PunktKotwicy.Y), b(m.Kolumna, m.Wiersz);
    h.PokazPodglad([a, b](QPainter& p) { p.drawLine(a, b); }, h.PioroPodgladu());
  };
}

// Links a new element (one undo step), erases the preview and draws it.
void Dodaj(TNarzedzia& h, TElement* e, const QString& nazwa) {
  // A rejected element has already been freed by NowyDopuszczalny, so e must not be touched after
  // this. Only the preview is erased.
  if (!NowyDopuszczalny(h.Dok(), e)) {
    h.UkryjPodglad();
    return;
  }
  {
    // The block closes the undo step before the redraw, so the step covers just the linking.
    TKrok krok(h.Dok(), nazwa);
    h.Dok().DodajElement(e);
  }
  h.UkryjPodglad();
  h.RysujElement(e);
}

// ---------------------------------------------------------------- line

TSloty KrokiLinii(TNarzedzia& h);

// The second click makes an independent two-vertex line from the anchor to the point. The tool
// then returns to the first-point step, so consecutive lines do not share an element.
void KrokLinii2(TNarzedzia& h, const TMysz& m) {
  WorldCoord x, y;
  if (!h.PobierzPunkt(true, m, x, y)) return;
  TLinia* l = NowaLiniaBiezaca(h.Dok(), reLinia);
  DodajWierzcholek(l, h.PunktKotwicy.X, h.PunktKotwicy.Y);
  DodajWierzcholek(l, x, y);
  UstalZakresPoliLinii(l);
  Dodaj(h, l, QStringLiteral("Linia"));
  h.PoprzedniPunkt = h.PunktKotwicy;
  h.OstatniPunkt = {x, y};
  h.UstawSloty(KrokiLinii(h));
  h.UstawPodpowiedz(QStringLiteral("Wskaż pierwszy punkt."));
}

// The first click sets the anchor and swaps in the second step, with a rubber line as its Move
// slot.
TSloty KrokiLinii(TNarzedzia& h) {
  return {[&h](const TMysz& m) {
            WorldCoord x, y;
            if (!h.PobierzPunkt(true, m, x, y)) return;
            h.PunktKotwicy = {x, y};
            h.Zapamietaj(x, y);
            h.UstawSloty({[&h](const TMysz& k) { KrokLinii2(h, k); }, GumkaOdKotwicy(h), {}});
            h.UstawPodpowiedz(QStringLiteral("Wskaż drugi punkt."));
          },
          Wspolrzedne(h), {}};
}

// ---------------------------------------------------------------- polyline and polygon

// The element under construction, unless something deleted it meanwhile.
TLinia* Biezacy(TNarzedzia& h) {
  // Returns the open polyline or polygon, or null when it was deleted meanwhile.
  const TDokument& d = h.Dok();
  // A record at the same address is ours only if it still ends at the anchor.
  if (h.BiezacyElement && d.LicznikUsuniec != h.LicznikBiezacego) {
    const auto* l = static_cast<const TLinia*>(h.BiezacyElement);
    if (!Istnieje(d, l) || !JestLiniowy(l->Typ) || !l->OstatniWierzcholek ||
        l->OstatniWierzcholek->X != h.PunktKotwicy.X || l->OstatniWierzcholek->Y != h.PunktKotwicy.Y)
      h.BiezacyElement = nullptr;
  }
  // Stores the current count, so the checks above rerun only after a further deletion.
  h.LicznikBiezacego = d.LicznikUsuniec;
  return static_cast<TLinia*>(h.BiezacyElement);
}

// True only when there are at least two vertex nodes and the first and last share coordinates. For
// example, (0,0),(5,0),(0,0) is closed, while a single vertex is not.
bool Zamkniety(const TLinia* l) {
  return l->Wierzcholki && l->Wierzcholki != l->OstatniWierzcholek && l->Wierzcholki->X == l->OstatniWierzcholek->X &&
         l->Wierzcholki->Y == l->OstatniWierzcholek->Y;
}

// The first accepted click after the first vertex creates and links a two-vertex element. Each
// later click appends one vertex. Every click is its own undo step, named by the type.
void KolejnyWierzcholek(TNarzedzia& h, const TMysz& m, std::uint16_t typ) {
  WorldCoord x, y;
  if (!h.PobierzPunkt(true, m, x, y)) return;
  TDokument& d = h.Dok();
  TLinia* l = Biezacy(h);
  TKrok krok(d, typ == rePolilinia ? QStringLiteral("Polilinia") : QStringLiteral("Wielokąt"));
  // Null both at the start and after the element was deleted (for example by undo). In that case
  // drawing continues as a new element from the anchor.
  if (!l) {
    l = NowaLiniaBiezaca(d, typ);
    DodajWierzcholek(l, h.PunktKotwicy.X, h.PunktKotwicy.Y);
    DodajWierzcholek(l, x, y);
    UstalZakresPoliLinii(l);
    d.DodajElement(l);
    h.BiezacyElement = l;
    h.LicznikBiezacego = d.LicznikUsuniec;
  } else {
    // The change of a linked element is bracketed by PrzedZmiana and PoZmianie inside the open
    // step.
    d.PrzedZmiana(l);
    DodajWierzcholek(l, x, y);
    UstalZakresPoliLinii(l);
    d.PoZmianie(l);
  }
  h.UkryjPodglad();
  h.RysujElement(l);
  h.PoprzedniPunkt = h.PunktKotwicy;
  h.OstatniPunkt = {x, y};
  // Moving the anchor to the new vertex makes the rubber line start here. It also keeps Biezacy's
  // check that the last vertex equals the anchor true.
  h.PunktKotwicy = {x, y};
}

// Only sets the anchor. No element exists until the second point.
void PierwszyWierzcholek(TNarzedzia& h, const TMysz& m, std::uint16_t typ) {
  WorldCoord x, y;
  if (!h.PobierzPunkt(true, m, x, y)) return;
  h.PunktKotwicy = {x, y};
  h.Zapamietaj(x, y);
  if (typ == rePolilinia) {
    h.UstawSloty({[&h](const TMysz& k) { KolejnyWierzcholek(h, k, rePolilinia); }, GumkaOdKotwicy(h), {}});
    h.UstawPodpowiedz(QStringLiteral("Wskaż punkt"));
  } else {
    h.UstawSloty({[&h](const TMysz& k) {
                    // A right click starts the polygon tool anew instead of adding a vertex.
                    if (k.Przycisk == TPrzycisk::Prawy) {
                      StartWielokata(h);
                      return;
                    }
                    KolejnyWierzcholek(h, k, reWielokat);
                  },
                  GumkaOdKotwicy(h), {}});
    h.UstawPodpowiedz(QStringLiteral("Wskaż punkt (Kliknij \"Zamknij wielokąt\" aby zakończyć)"));
  }
}

// ---------------------------------------------------------------- rectangle

struct TStanProstokata {
  // The first two corners; a third click completes the rectangle.
  TPunktXY P1, P2;
};

// Third corner projected onto the line through P2 perpendicular to P1P2, and the fourth corner.
bool RogiProstokata(const TStanProstokata& s, TPunktXY q, TPunktXY& q2, TPunktXY& p4) {
  const TPunktXY p1 = s.P1, p2 = s.P2;
  // A vertical or horizontal first side has no finite slope pair. For these, the third corner
  // takes the cursor's coordinate along the perpendicular and P2's coordinate across it.
  if (p1.X == p2.X) {
    q2 = {q.X, p2.Y};
  } else if (p1.Y == p2.Y) {
    q2 = {p2.X, q.Y};
  } else {
    // Example: P1=(0,0), P2=(10,10), Q=(10,0) gives k=1, b1=-10, b2=20 and x=15. So q2=(15,5) and
    // p4=(5,-5).
    const long double k = (static_cast<long double>(p2.Y) - p1.Y) / (static_cast<long double>(p2.X) - p1.X);
    const long double b1 = q.Y - k * q.X;        // through Q with slope k
    const long double b2 = p2.Y + p2.X / k;      // through P2 with slope -1/k
    const long double x = (b2 - b1) / (k + 1 / k);
    q2 = {Zaokraglij(x), Zaokraglij(k * x + b1)};
  }
  // A projection that lands on P2 would give a zero-width rectangle, so it is refused.
  if (q2.X == p2.X && q2.Y == p2.Y) return false;
  p4 = {p1.X + q2.X - p2.X, p1.Y + q2.Y - p2.Y};
  return true;
}

// A refused third point is ignored and the step waits for another click. Otherwise a five-vertex
// outline closing at P1 is added, and the tool restarts for the next rectangle.
void KrokProstokata3(TNarzedzia& h, const TStanProstokata& s, const TMysz& m) {
  WorldCoord x, y;
  if (!h.PobierzPunkt(true, m, x, y)) return;
  TPunktXY q2, p4;
  if (!RogiProstokata(s, {x, y}, q2, p4)) return;
  TLinia* l = NowaLiniaBiezaca(h.Dok(), reProstokat);
  for (TPunktXY p : {s.P1, s.P2, q2, p4, s.P1}) DodajWierzcholek(l, p.X, p.Y);
  UstalZakresPoliLinii(l);
  Dodaj(h, l, QStringLiteral("Prostokąt"));
  StartProstokata(h);
}

void GumkaProstokata(TNarzedzia& h, const TStanProstokata& s, const TMysz& m) {
  h.PokazWspolrzedne(m.Kolumna, m.Wiersz);
  TPunktXY q2, p4;
  // While the cursor projects onto P2, the outline collapses onto the side P1–P2.
  if (!RogiProstokata(s, h.Swiat(m.Kolumna, m.Wiersz), q2, p4)) q2 = p4 = s.P2;
  const QPolygon w({h.Piks(s.P1.X, s.P1.Y), h.Piks(s.P2.X, s.P2.Y), h.Piks(q2.X, q2.Y), h.Piks(p4.X, p4.Y),
                    h.Piks(s.P1.X, s.P1.Y)});
  h.PokazPodglad([w](QPainter& p) { p.drawPolyline(w); }, h.PioroPodgladu());
}

// A second corner equal to the first is ignored. The same shared state is held by the slots of all
// three steps.
void KrokProstokata2(TNarzedzia& h, std::shared_ptr<TStanProstokata> s, const TMysz& m) {
  WorldCoord x, y;
  if (!h.PobierzPunkt(true, m, x, y)) return;
  if (x == s->P1.X && y == s->P1.Y) return;
  s->P2 = {x, y};
  h.PoprzedniPunkt = s->P1;
  h.OstatniPunkt = s->P2;
  h.UstawSloty({[&h, s](const TMysz& k) { KrokProstokata3(h, *s, k); },
                [&h, s](const TMysz& k) { GumkaProstokata(h, *s, k); }, {}});
  h.UstawPodpowiedz(QStringLiteral("Pokaż trzeci punkt"));
}

void KrokProstokata1(TNarzedzia& h, std::shared_ptr<TStanProstokata> s, const TMysz& m) {
  WorldCoord x, y;
  if (!h.PobierzPunkt(true, m, x, y)) return;
  s->P1 = {x, y};
  h.PunktKotwicy = {x, y};
  h.Zapamietaj(x, y);
  h.UstawSloty({[&h, s](const TMysz& k) { KrokProstokata2(h, s, k); }, GumkaOdKotwicy(h), {}});
  h.UstawPodpowiedz(QStringLiteral("Pokaż drugi punkt"));
}

// ---------------------------------------------------------------- circle

TSloty KrokiOkregu(TNarzedzia& h);

void GumkaOkregu(TNarzedzia& h, const TMysz& m) {
  h.PokazWspolrzedne(m.Kolumna, m.Wiersz);
  const QPoint c = h.Piks(h.PunktKotwicy.X, h.PunktKotwicy.Y);
  // The radius is taken in pixels straight from the cursor, so the preview needs no
  // world-to-screen conversion of a distance.
  const double r = std::hypot(m.Kolumna - c.x(), m.Wiersz - c.y());
  h.PokazPodglad([c, r](QPainter& p) { p.drawEllipse(QPointF(c), r, r); }, h.PioroPodgladu());
}

void KrokOkregu2(TNarzedzia& h, const TMysz& m) {
  WorldCoord x, y;
  if (!h.PobierzPunkt(true, m, x, y)) return;
  // The record is only linked through Dodaj, which frees it when out of range.
  auto* o = new TOkrag(reOkrag);
  UstawAtrybutyBiezace(h.Dok(), o);
  o->X = h.PunktKotwicy.X;
  o->Y = h.PunktKotwicy.Y;
  o->R = Odleglosc(h.PunktKotwicy, {x, y});
  UstalZakres(o);
  Dodaj(h, o, QStringLiteral("Okrąg"));
  h.PoprzedniPunkt = h.PunktKotwicy;
  h.OstatniPunkt = {x, y};
  // Back to the first step, so the next click starts a new circle.
  h.UstawSloty(KrokiOkregu(h));
}

TSloty KrokiOkregu(TNarzedzia& h) {
  return {[&h](const TMysz& m) {
            WorldCoord x, y;
            if (!h.PobierzPunkt(true, m, x, y)) return;
            h.PunktKotwicy = {x, y};
            h.Zapamietaj(x, y);
            h.UstawSloty({[&h](const TMysz& k) { KrokOkregu2(h, k); }, [&h](const TMysz& k) { GumkaOkregu(h, k); },
                          {}});
          },
          Wspolrzedne(h), {}};
}

// ---------------------------------------------------------------- arc

struct TStanLuku {
  // S is the clicked start of the arc; R is its distance from the centre.
  TPunktXY S;
  std::int64_t R = 0;
};

void GumkaLuku(TNarzedzia& h, const TStanLuku& s, const TMysz& m) {
  h.PokazWspolrzedne(m.Kolumna, m.Wiersz);
  const TPunktXY c = h.PunktKotwicy, k = h.Swiat(m.Kolumna, m.Wiersz);
  const long double koniec = Azymut(c, k);
  // On the centre the cursor gives no direction; the previous preview is left as it is.
  if (koniec < 0) return;
  const QPoint cp = h.Piks(c.X, c.Y);
  const std::vector<QPointF> pkt =
      PunktyLuku(cp.x(), cp.y(), static_cast<double>(s.R) / h.Widok().Skala, Azymut(c, s.S), koniec);
  h.PokazPodglad([pkt](QPainter& p) { p.drawPolyline(pkt.data(), static_cast<int>(pkt.size())); },
                 h.PioroPodgladu());
}

// A right click abandons this arc and restarts the tool. The third point sets only the end
// direction; the radius stays the distance to S.
void KrokLuku3(TNarzedzia& h, const TStanLuku& s, const TMysz& m) {
  if (m.Przycisk == TPrzycisk::Prawy) {
    StartLuku(h);
    return;
  }
  WorldCoord x, y;
  if (!h.PobierzPunkt(false, m, x, y)) return;
  const TPunktXY c = h.PunktKotwicy;
  // The third point gives only a direction: one on S or on the centre gives none.
  if ((x == s.S.X && y == s.S.Y) || (x == c.X && y == c.Y)) return;
  auto* l = new TLuk;
  UstawAtrybutyBiezace(h.Dok(), l);
  l->X = c.X;
  l->Y = c.Y;
  l->R = s.R;
  l->KatPoczatkowy = Azymut(c, s.S);
  l->KatKoncowy = Azymut(c, {x, y});
  UstalZakres(l);
  Dodaj(h, l, QStringLiteral("Łuk"));
  StartLuku(h);
}

// A start point on the centre is ignored, since it would give a zero radius and no start
// direction.
void KrokLuku2(TNarzedzia& h, std::shared_ptr<TStanLuku> s, const TMysz& m) {
  if (m.Przycisk == TPrzycisk::Prawy) {
    StartLuku(h);
    return;
  }
  WorldCoord x, y;
  if (!h.PobierzPunkt(false, m, x, y)) return;
  if (x == h.PunktKotwicy.X && y == h.PunktKotwicy.Y) return;
  s->S = {x, y};
  s->R = Odleglosc(h.PunktKotwicy, s->S);
  h.PoprzedniPunkt = h.PunktKotwicy;
  h.OstatniPunkt = s->S;
  h.UstawSloty({[&h, s](const TMysz& k) { KrokLuku3(h, *s, k); }, [&h, s](const TMysz& k) { GumkaLuku(h, *s, k); },
                {}});
  h.UstawPodpowiedz(QStringLiteral("Pokaż koniec łuku"));
}

// A right click at the first step ends the tool, while at later steps it only restarts it.
void KrokLuku1(TNarzedzia& h, const TMysz& m) {
  if (m.Przycisk == TPrzycisk::Prawy) {
    h.ZakonczNarzedzie();
    return;
  }
  WorldCoord x, y;
  if (!h.PobierzPunkt(false, m, x, y)) return;
  h.PunktKotwicy = {x, y};
  h.Zapamietaj(x, y);
  // Fresh state for each arc, shared by the slots of its later steps.
  auto s = std::make_shared<TStanLuku>();
  h.UstawSloty({[&h, s](const TMysz& k) { KrokLuku2(h, s, k); }, GumkaOdKotwicy(h), {}});
  h.UstawPodpowiedz(QStringLiteral("Pokaż początek łuku"));
}

}  // namespace

void StartLinii(TNarzedzia& h) {
  TOpisNarzedzia o;
  o.Id = nzLinia;
  o.Podpowiedz = QStringLiteral("Wskaż pierwszy punkt.");
  o.Sloty = KrokiLinii(h);
  h.Rozpocznij(std::move(o));
}

void StartPolilinii(TNarzedzia& h) {
  TOpisNarzedzia o;
  o.Id = nzPolilinia;
  o.Podpowiedz = QStringLiteral("Wskaż punkt");
  o.Sloty = {[&h](const TMysz& m) { PierwszyWierzcholek(h, m, rePolilinia); }, Wspolrzedne(h), {}};
  h.Rozpocznij(std::move(o));
  // Cleared so that the first vertex starts a new element rather than extending an old one.
  h.BiezacyElement = nullptr;
}

void StartWielokata(TNarzedzia& h) {
  TOpisNarzedzia o;
  o.Id = nzWielokat;
  o.Podpowiedz = QStringLiteral("Wskaż punkt");
  o.Sloty = {[&h](const TMysz& m) { PierwszyWierzcholek(h, m, reWielokat); }, Wspolrzedne(h), {}};
  o.WlasnyPrawy = true;
  // An open polygon goes when the tool is cancelled; a closed one stays.
  o.Sprzatnij = [&h] {
    TLinia* l = Biezacy(h);
    h.BiezacyElement = nullptr;
    if (!l || Zamkniety(l)) return;
    {
      TKrok krok(h.Dok(), QStringLiteral("Wielokąt"));
      h.Dok().UsunElement(l);
    }
    h.Przerysuj();
  };
  h.Rozpocznij(std::move(o));
  h.BiezacyElement = nullptr;
}

// Ignored unless the polygon tool is active and an element with at least two points exists. It
// appends a copy of the first vertex as one undo step, then restarts the tool. Zamkniety then
// holds, so cancelling keeps the polygon.
void ZamknijWielokat(TNarzedzia& h) {
  if (h.AktywneNarzedzie != nzWielokat) return;
  TLinia* l = Biezacy(h);
  if (!l) return;
  TDokument& d = h.Dok();
  {
    TKrok krok(d, QStringLiteral("Wielokąt"));
    d.PrzedZmiana(l);
    DodajWierzcholek(l, l->Wierzcholki->X, l->Wierzcholki->Y);
    UstalZakresPoliLinii(l);
    d.PoZmianie(l);
  }
  h.UkryjPodglad();
  h.RysujElement(l);
  StartWielokata(h);
}

// Each start makes fresh corner state, so a restart forgets earlier corners.
void StartProstokata(TNarzedzia& h) {
  TOpisNarzedzia o;
  o.Id = nzProstokat;
  o.Podpowiedz = QStringLiteral("Pokaż pierwszy punkt");
  auto s = std::make_shared<TStanProstokata>();
  o.Sloty = {[&h, s](const TMysz& m) { KrokProstokata1(h, s, m); }, Wspolrzedne(h), {}};
  h.Rozpocznij(std::move(o));
}

// The circle tool sets no prompt of its own.
void StartOkregu(TNarzedzia& h) {
  TOpisNarzedzia o;
  o.Id = nzOkrag;
  o.Sloty = KrokiOkregu(h);
  h.Rozpocznij(std::move(o));
}

void StartLuku(TNarzedzia& h) {
  TOpisNarzedzia o;
  o.Id = nzLuk;
  o.Podpowiedz = QStringLiteral("Pokaż środek łuku");
  o.Sloty = {[&h](const TMysz& m) { KrokLuku1(h, m); }, Wspolrzedne(h), {}};
  o.WlasnyPrawy = true;
  h.Rozpocznij(std::move(o));
}

}  // namespace planora

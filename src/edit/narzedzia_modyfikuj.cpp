// The editing tools: select, delete, the two fences, delete fence content,
// move and copy with the ghost, the markers and the point search.
#include <algorithm>
#include <memory>

#include "edit/modyfikacja.h"
#include "edit/narzedzia_edycji.h"
#include "edit/narzedzia_wspolne.h"
#include "edit/ogrodzenie.h"
#include "edit/trafienie.h"
#include "model/dziennik.h"

namespace planora {
namespace {

// True only with no Shift, Ctrl or Alt: a plain click starts a fresh selection, a modified one
// adds to it.
bool BezModyfikatorow(const TMysz& m) { return !m.Shift && !m.Ctrl && !m.Alt; }

// A one-pixel dotted pen in the document's fence colour; being cosmetic, it stays one pixel
// whatever the painter's transform.
QPen PioroOgrodzenia(const TDokument& d) {
  QPen p(QColor::fromRgb(KolorQ(d.Opcje.KolorOgrodzenia)), 1, Qt::DotLine);
  p.setCosmetic(true);
  return p;
}

// A dotted rectangle from the anchor (pixels) to the cursor.
void PokazProstokat(TNarzedzia& h, QPoint rog, const TMysz& m, const QPen& pioro) {
  h.PokazWspolrzedne(m.Kolumna, m.Wiersz);
  // Normalized so a drag up or left still gives a positive size; for example, anchor (50,40) and
  // cursor (10,20) give x 10..50 and y 20..40.
  const QRect prost = QRect(rog, QPoint(m.Kolumna, m.Wiersz)).normalized();
  h.PokazPodglad([prost](QPainter& p) { p.drawRect(prost); }, pioro);
}

// ---------------------------------------------------------------- select

struct TStanZaznaczania {
  // Set once at start; it limits both clicks and windows to the active layer.
  bool TylkoAktywna = false;
  // Pixel where a window began; the Move preview and the release read it.
  QPoint Rog;
};

// Declared ahead because the steps built by KrokiZaznaczania call it, and it in turn plugs those
// steps back.
void KliknijZaznacz(TNarzedzia& h, std::shared_ptr<TStanZaznaczania> s, const TMysz& m);

// Resting select step: the click in Down, coordinates in Move, and nothing on release.
TSloty KrokiZaznaczania(TNarzedzia& h, std::shared_ptr<TStanZaznaczania> s) {
  return {[&h, s](const TMysz& m) { KliknijZaznacz(h, s, m); }, Wspolrzedne(h), {}};
}

void KliknijZaznacz(TNarzedzia& h, std::shared_ptr<TStanZaznaczania> s, const TMysz& m) {
  if (m.Przycisk != TPrzycisk::Lewy) return;
  TDokument& d = h.Dok();
  // A plain click clears and repaints before the search, so only what it hits remains selected.
  if (BezModyfikatorow(m)) {
    WyczyscZaznaczenie(d);
    h.Przerysuj();
  }
  const TPunktXY p = h.Swiat(m.Kolumna, m.Wiersz);
  TElement* e = ZnajdzElement(d, h.TolerancjaWskazania(), p.Y, p.X);
  // The search marks what it finds. An element off the active layer is rejected, and its
  // Zaznaczony flag is reset to whether it is already in the selection list, so the rejected hit
  // leaves no mark.
  if (e && s->TylkoAktywna && e->Warstwa != d.AktywnaWarstwa) {
    e->Zaznaczony = std::find(d.Zaznaczenie.begin(), d.Zaznaczenie.end(), e) != d.Zaznaczenie.end();
    e = nullptr;
  }
  // A hit is added and the map repainted; the step stays as it is.
  if (e) {
    DodajDoZaznaczenia(d, e);
    h.Przerysuj();
    return;
  }
  // Nothing under the cursor: a window from here to the release.
  s->Rog = {m.Kolumna, m.Wiersz};
  QPen pioro(Qt::black, 1);
  pioro.setCosmetic(true);
  // Down keeps handling clicks, Move draws the rubber rectangle, and Up closes the window. Up
  // plugs the resting steps back, so a later release does nothing.
  h.UstawSloty({[&h, s](const TMysz& k) { KliknijZaznacz(h, s, k); },
                [&h, s, pioro](const TMysz& r) { PokazProstokat(h, s->Rog, r, pioro); },
                [&h, s](const TMysz& r) {
                  h.UkryjPodglad();
                  // Both corners are converted at release with the current view, anchor first.
                  const TPunktXY a = h.Swiat(s->Rog.x(), s->Rog.y()), b = h.Swiat(r.Kolumna, r.Wiersz);
                  ZaznaczOknem(h.Dok(), a.X, a.Y, b.X, b.Y, s->TylkoAktywna);
                  h.Przerysuj();
                  h.UstawSloty(KrokiZaznaczania(h, s));
                }});
}

// ---------------------------------------------------------------- fences

void OgrodzenieProst2(TNarzedzia& h, const TMysz& m) {
  // WlasnyPrawy lets the right button reach this step; ending here leaves no fence, because the
  // first click already removed the old one.
  if (m.Przycisk == TPrzycisk::Prawy) {
    h.ZakonczNarzedzie();
    return;
  }
  WorldCoord x, y;
  // No lock check, so a locked active layer does not stop a fence.
  if (!h.PobierzPunkt(false, m, x, y)) return;
  h.UkryjPodglad();
  // Rectangle from the first click's snapped point to this click's snapped point.
  UstawOgrodzenieProst(h.Dok(), h.PunktKotwicy.X, h.PunktKotwicy.Y, x, y);
  h.RysujOgrodzenie();
  // The tool is done; its id stays until another tool starts.
  h.UstawSloty(h.Domyslne());
}

void OgrodzenieProst1(TNarzedzia& h, const TMysz& m) {
  // Every first-step click, a right click included, removes any existing fence first.
  UsunOgrodzenieZWidoku(h);
  if (m.Przycisk == TPrzycisk::Prawy) {
    h.ZakonczNarzedzie();
    return;
  }
  WorldCoord x, y;
  if (!h.PobierzPunkt(false, m, x, y)) return;
  // Kept in world units and converted with Piks on each move, so the preview follows any change of
  // the view.
  h.PunktKotwicy = {x, y};
  h.UstawSloty({[&h](const TMysz& k) { OgrodzenieProst2(h, k); },
                [&h](const TMysz& r) {
                  PokazProstokat(h, h.Piks(h.PunktKotwicy.X, h.PunktKotwicy.Y), r, PioroOgrodzenia(h.Dok()));
                },
                {}});
}

void OgrodzenieWielokatKlik(TNarzedzia& h, const TMysz& m) {
  TDokument& d = h.Dok();
  // A new ring starts when the fence has no vertices or is not open.
  const bool pierwszy = !d.Ogrodzenie->Wierzcholki || !OgrodzenieOtwarte(d);
  // The first click removes the old fence; a right click also drops an open ring.
  if (pierwszy || m.Przycisk == TPrzycisk::Prawy) UsunOgrodzenieZWidoku(h);
  if (m.Przycisk == TPrzycisk::Prawy) {
    h.ZakonczNarzedzie();
    return;
  }
  WorldCoord x, y;
  if (!h.PobierzPunkt(false, m, x, y)) return;
  h.UkryjPodglad();
  // The vertex is appended and the anchor moves to it, so the rubber line always runs from the
  // last vertex.
  DodajWierzcholekOgrodzenia(d, x, y);
  h.PunktKotwicy = {x, y};
  h.RysujOgrodzenie();
  // The same handler stays in Down for the next vertex; Move adds a line from the last vertex to
  // the cursor.
  h.UstawSloty({[&h](const TMysz& k) { OgrodzenieWielokatKlik(h, k); },
                [&h](const TMysz& r) {
                  h.PokazWspolrzedne(r.Kolumna, r.Wiersz);
                  const QPoint a = h.Piks(h.PunktKotwicy.X, h.PunktKotwicy.Y), b(r.Kolumna, r.Wiersz);
                  h.PokazPodglad([a, b](QPainter& p) { p.drawLine(a, b); }, PioroOgrodzenia(h.Dok()));
                },
                {}});
}

// ---------------------------------------------------------------- move and copy

struct TStanPrzesuwu {
  // 0 moves and 1 copies.
  int Tryb = 0;
  // Snapped base point in world units.
  TPunktXY B;
  TZbiorRoboczy Zbior;
  TDuch Duch;
  std::uint64_t Licznik = 0;  // deletions counted when the working set was taken
};

void PokazDucha(TNarzedzia& h, std::shared_ptr<TStanPrzesuwu> s, const TMysz& m) {
  h.PokazWspolrzedne(m.Kolumna, m.Wiersz);
  const TOpcjeEdycji& o = h.OpcjeEdycji;
  // When moving only point labels without a fence, no ghost is drawn; only the coordinates update.
  if (s->Tryb == 0 && o.TylkoOpisyPunktow && !o.UzyjOgrodzenia) return;
  const TPunktXY c = h.Swiat(m.Kolumna, m.Wiersz);
  // Offset from the base to the unsnapped cursor; for example, base (100,200) and cursor (130,180)
  // give dx 30 and dy -20.
  const WorldCoord dx = c.X - s->B.X, dy = c.Y - s->B.Y;
  // The ghost stays at the base point; each drawing shifts it there and back,
  // so the erasing draw repeats exactly what was drawn.
  h.PokazPodglad([&h, s, dx, dy](QImage& obraz) {
    s->Duch.Przesun(dx, dy);
    {
      TMalarz malarz(h.Dok(), h.Widok(), obraz);
      for (const TElement* e : s->Duch.Elementy()) malarz.RysujElement(e, trOdwrocony);
    }
    s->Duch.Przesun(-dx, -dy);
  });
}

void CelPrzesuniecia(TNarzedzia& h, TStanPrzesuwu& s, const TMysz& m) {
  WorldCoord x, y;
  // The target is snapped, so the offset runs between two snapped points.
  if (!h.PobierzPunkt(false, m, x, y)) return;
  h.UkryjPodglad();
  h.Zapamietaj(x, y);
  TDokument& d = h.Dok();
  const WorldCoord dx = x - s.B.X, dy = y - s.B.Y;
  const int tryb = s.Tryb;
  if (d.LicznikUsuniec != s.Licznik) {
    // Something deleted elements meanwhile: the working set may name freed
    // (or reused) records, so the tool starts again from the base point.
    StartPrzesunKopiuj(h, tryb);
    return;
  }
  // A copy draws only its new elements into the bitmap, without a full repaint, and redraws the
  // fence after them.
  if (tryb == 1) {
    TListaElementow kopie;
    {
      TKrok krok(d, QStringLiteral("Kopiuj"));
      // The TKrok block ends with the document change, before anything is drawn.
      kopie = KopiujZbior(d, s.Zbior.Elementy, dx, dy);
    }
    for (TElement* k : kopie) h.RysujElement(k);
    h.RysujOgrodzenie();
    // With WieleRazy the step keeps its base point and working set, so each further click places
    // another copy.
    if (h.OpcjeEdycji.WieleRazy) return;
  } else {
    {
      // A picked element was highlighted by the pick; selected ones stay selected.
      TKrok krok(d, QStringLiteral("Przesuń"));
      // The last argument is true only when nothing is selected.
      PrzesunZbior(d, s.Zbior.Elementy, dx, dy, h.OpcjeEdycji.TylkoOpisyPunktow, d.Zaznaczenie.empty());
    }
    h.Przerysuj();
  }
  // A move, or a single copy, restarts the tool with fresh state, so the next click asks for a new
  // base point.
  StartPrzesunKopiuj(h, tryb);
}

void BazaPrzesuniecia(TNarzedzia& h, std::shared_ptr<TStanPrzesuwu> s, const TMysz& m) {
  WorldCoord x, y;
  if (!h.PobierzPunkt(false, m, x, y)) return;
  // The working set is picked at the raw clicked pixel, not at the snapped point; the snapped
  // point only becomes the base.
  const TPunktXY klik = h.Swiat(m.Kolumna, m.Wiersz);
  TDokument& d = h.Dok();
  // With nothing to work on, the click is ignored and the step stays.
  if (!WybierzZbiorRoboczy(d, h.OpcjeEdycji, klik.X, klik.Y, h.TolerancjaWskazania(), s->Zbior)) return;
  s->B = {x, y};
  // Recorded so the target step can notice deletions made in between.
  s->Licznik = d.LicznikUsuniec;
  h.Zapamietaj(x, y);
  // The ghost is built once from the working set; PokazDucha only shifts and draws it.
  s->Duch.Ustaw(d, s->Zbior);
  h.UstawSloty({[&h, s](const TMysz& k) { CelPrzesuniecia(h, *s, k); },
                [&h, s](const TMysz& k) { PokazDucha(h, s, k); }, {}});
}

}  // namespace

void StartZaznaczania(TNarzedzia& h, bool tylkoAktywna) {
  auto s = std::make_shared<TStanZaznaczania>();
  s->TylkoAktywna = tylkoAktywna;
  TOpisNarzedzia o;
  o.Id = nzZaznacz;
  o.Sloty = KrokiZaznaczania(h, s);
  h.Rozpocznij(std::move(o));
  const bool bylo = !h.Dok().Zaznaczenie.empty();
  WyczyscZaznaczenie(h.Dok());
  if (bylo) h.Przerysuj();
}

void StartUsuwania(TNarzedzia& h) {
  TOpisNarzedzia o;
  o.Id = nzUsun;
  // Deletes the element nearest the click within tolerance under its own "Usuń" step; a miss does
  // nothing.
  o.Sloty = {[&h](const TMysz& m) {
               if (m.Przycisk != TPrzycisk::Lewy) return;
               const TPunktXY p = h.Swiat(m.Kolumna, m.Wiersz);
               TElement* e = ZnajdzElement(h.Dok(), h.TolerancjaWskazania(), p.Y, p.X);
               if (!e) return;
               {
                 TKrok krok(h.Dok(), QStringLiteral("Usuń"));
                 UsunWskazany(h.Dok(), e);
               }
               h.Przerysuj();
             },
             Wspolrzedne(h), {}};
  h.Rozpocznij(std::move(o));
  // An existing selection is deleted at once, as the Delete key would do. The prompt is set after
  // Rozpocznij, because the description carries none.
  UsunZaznaczenieZWidoku(h);
  h.UstawPodpowiedz(QStringLiteral("Wskaż element do usunięcia"));
}

bool UsunZaznaczenieZWidoku(TNarzedzia& h) {
  // With nothing selected there is no erasure, no step and no repaint.
  if (h.Dok().Zaznaczenie.empty()) return false;
  h.UkryjPodglad();
  {
    TKrok krok(h.Dok(), QStringLiteral("Usuń"));
    UsunZaznaczone(h.Dok());
  }
  h.Przerysuj();
  return true;
}

void UsunOgrodzenieZWidoku(TNarzedzia& h) {
  TDokument& d = h.Dok();
  // Works only when the fence has vertices or is shown. The preview and the tool's own graphics
  // are erased before the removal and the full repaint.
  if (!d.Ogrodzenie->Wierzcholki && !d.OgrodzeniePokazane) return;
  h.UkryjPodglad();
  UsunOgrodzenie(d);
  h.Przerysuj();
}

void StartOgrodzeniaProst(TNarzedzia& h) {
  TOpisNarzedzia o;
  o.Id = nzOgrodzenieProst;
  o.Sloty = {[&h](const TMysz& m) { OgrodzenieProst1(h, m); }, Wspolrzedne(h), {}};
  // The right button reaches the step handlers, which remove the fence and end the tool
  // themselves.
  o.WlasnyPrawy = true;
  h.Rozpocznij(std::move(o));
}

void StartOgrodzeniaWielokat(TNarzedzia& h) {
  TOpisNarzedzia o;
  o.Id = nzOgrodzenieWielokat;
  o.Sloty = {[&h](const TMysz& m) { OgrodzenieWielokatKlik(h, m); }, Wspolrzedne(h), {}};
  o.WlasnyPrawy = true;
  // An open ring goes when the tool ends.
  o.Sprzatnij = [&h] {
    if (OgrodzenieOtwarte(h.Dok())) UsunOgrodzenieZWidoku(h);
  };
  h.Rozpocznij(std::move(o));
}

void ZamknijOgrodzenieWielokat(TNarzedzia& h) {
  // Acts only when the ring could be closed. The tool is ended only if the polygon fence tool is
  // the active one, so any other tool keeps running.
  if (!ZamknijOgrodzenie(h.Dok())) return;
  h.UkryjPodglad();
  h.RysujOgrodzenie();
  if (h.AktywneNarzedzie == nzOgrodzenieWielokat) h.ZakonczNarzedzie();
}

void StartUsuwaniaZawartosci(TNarzedzia& h) {
  // An open polygon fence is dropped by its tool's cleanup: cancel first, then
  // see whether a fence remains.
  h.AnulujNarzedzie();
  TOpisNarzedzia o;
  o.Id = nzUsunZawartosc;
  // Without a fence the tool still takes its id, but it gets the default slots and no prompt.
  if (JestOgrodzenie(h.Dok())) {
    o.Podpowiedz = QStringLiteral("Kliknij aby usunąć zawartość ogrodzenia");
    o.Sloty = {[&h](const TMysz& m) {
                 if (m.Przycisk != TPrzycisk::Lewy) return;
                 {
                   TKrok krok(h.Dok(), QStringLiteral("Usuń zawartość ogrodzenia"));
                   // Each left click deletes the fence content under its own step, then repaints.
                   UsunZawartoscOgrodzenia(h.Dok(), h.OpcjeEdycji);
                 }
                 h.Przerysuj();
               },
               Wspolrzedne(h), {}};
  } else {
    o.Sloty = h.Domyslne();
  }
  h.Rozpocznij(std::move(o));
  const bool bylo = !h.Dok().Zaznaczenie.empty();
  WyczyscZaznaczenie(h.Dok());
  if (bylo) h.Przerysuj();
}

void StartPrzesunKopiuj(TNarzedzia& h, int tryb) {
  // Fresh state on each start, so a restart drops the old working set and ghost.
  auto s = std::make_shared<TStanPrzesuwu>();
  s->Tryb = tryb;
  TOpisNarzedzia o;
  o.Id = nzPrzesunKopiuj;
  o.Sloty = {[&h, s](const TMysz& m) { BazaPrzesuniecia(h, s, m); }, Wspolrzedne(h), {}};
  // Cancelling clears the ghost; the common end leaves it.
  o.Sprzatnij = [s] { s->Duch.Wyczysc(); };
  h.Rozpocznij(std::move(o));
}

void StartMarkera(TNarzedzia& h, int numer) {
  TDokument& d = h.Dok();
  // Markers of this number are erased from the bitmap and removed before the tool starts. Each
  // click erases them again, places one, and draws only the newest.
  TMalarz(d, h.Widok(), h.Bitmapa()).RysujMarkery(numer, trWymaz);
  UsunMarkery(d, numer);
  TOpisNarzedzia o;
  o.Id = nzMarker;
  o.Podpowiedz = QStringLiteral("Wskaż położenie markera");
  o.Sloty = {[&h, numer](const TMysz& m) {
               WorldCoord x, y;
               if (!h.PobierzPunkt(false, m, x, y)) return;
               TDokument& dok = h.Dok();
               {
                 TMalarz malarz(dok, h.Widok(), h.Bitmapa());
                 malarz.RysujMarkery(numer, trWymaz);
                 UstawMarker(dok, numer, x, y);
                 malarz.RysujMarker(dok.OstatniMarker, trNormalny);
               }
               // Only shows the bitmap; the map is not repainted.
               h.Ekran().Pokaz();
             },
             Wspolrzedne(h), {}};
  h.Rozpocznij(std::move(o));
}

bool PokazSzukanyPunkt(TNarzedzia& h, const std::string& numer1250) {
  TDokument& d = h.Dok();
  const int nr = h.OpcjeEdycji.NumerMarkera;
  // Zero found returns false and leaves the view as it was.
  if (SzukajPunktu(d, numer1250, nr) == 0) return false;
  h.UkryjPodglad();
  // The view is fitted to the markers of number nr, then the whole map is repainted.
  WidokNaMarkery(d, nr, h.Widok());
  h.Przerysuj();
  return true;
}

}  // namespace planora

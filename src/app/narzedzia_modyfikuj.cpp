// The editing tools: select, delete, the two fences, delete fence content,
// move and copy with the ghost, the markers; and the commands' wiring.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>

#include "app/narzedzia_wspolne.h"
#include "app/okno_rysuj.h"
#include "app/ramki_edycji.h"
#include "edit/dzwiek.h"
#include "edit/modyfikacja.h"
#include "edit/ogrodzenie.h"
#include "edit/trafienie.h"

namespace planora {

using namespace edycja;

namespace {

// Mouse-move slot that only updates the coordinate display, for tools that wait between clicks.
TSlotMyszy Wspolrzedne() {
  return [](const TMysz& m) { H().PokazWspolrzedne(m.Kolumna, m.Wiersz); };
}

bool BezModyfikatorow(const TMysz& m) { return !m.Shift && !m.Ctrl && !m.Alt; }

// Paints the fence straight onto the view bitmap instead of redrawing the whole view. The painter
// is scoped so that it is destroyed before Pokaz shows the bitmap.
void RysujOgrodzenie() {
  if (!JestOgrodzenie(Dokument())) return;
  {
    TMalarz m(Dokument(), Rys().Widok(), Rys().Bitmapa());
    m.RysujOgrodzenie(true);
  }
  Rys().Pokaz();
}

// Dotted pen in the document's fence colour. Because it is cosmetic, the preview stays one pixel
// wide under any view transform.
QPen PioroOgrodzenia() {
  QPen p(QColor::fromRgb(KolorQ(Dokument().Opcje.KolorOgrodzenia)), 1, Qt::DotLine);
  p.setCosmetic(true);
  return p;
}

// ---------------------------------------------------------------- select

struct {
  // When set, clicks ignore elements outside the active layer. StartZaznaczania sets it.
  bool TylkoAktywna = false;
  // Pixel position where a window drag began.
  QPoint Rog;
} zaznaczanie;

void KliknijZaznacz(const TMysz& m);

// Converts both pixel corners to world coordinates and selects by window. It then restores the
// plain click slots, so the next click starts over.
void KoniecOkna(const TMysz& m) {
  TNarzedzia& h = H();
  h.UkryjPodglad();
  const TPunktXY a = Swiat(zaznaczanie.Rog.x(), zaznaczanie.Rog.y()), b = Swiat(m.Kolumna, m.Wiersz);
  ZaznaczOknem(Dokument(), a.X, a.Y, b.X, b.Y, zaznaczanie.TylkoAktywna);
  h.Przerysuj();
  h.UstawSloty({KliknijZaznacz, Wspolrzedne(), {}});
}

// A plain left click first clears the old selection; with Shift, Ctrl or Alt held, the hit is
// added to it. A hit on an element selects that element, and a miss starts a rubber-band window
// from this pixel.
void KliknijZaznacz(const TMysz& m) {
  if (m.Przycisk != TPrzycisk::Lewy) return;
  TNarzedzia& h = H();
  TDokument& d = Dokument();
  if (BezModyfikatorow(m)) {
    WyczyscZaznaczenie(d);
    h.Przerysuj();
  }
  const TPunktXY p = Swiat(m.Kolumna, m.Wiersz);
  TElement* e = ZnajdzElement(d, TolerancjaWskazania(), p.Y, p.X);
  // A hit on another layer is rejected. Its Zaznaczony flag is set back to match its presence in
  // the selection list, and the click then counts as a miss.
  if (e && zaznaczanie.TylkoAktywna && e->Warstwa != d.AktywnaWarstwa) {
    e->Zaznaczony = std::find(d.Zaznaczenie.begin(), d.Zaznaczenie.end(), e) != d.Zaznaczenie.end();
    e = nullptr;
  }
  if (e) {
    DodajDoZaznaczenia(d, e);
    h.Przerysuj();
    return;
  }
  // On a miss the corner is remembered and the slots switch to a drag. The move slot draws a
  // normalized rectangle, so any drag direction works, and the third slot finishes the selection.
  zaznaczanie.Rog = {m.Kolumna, m.Wiersz};
  h.UstawSloty({KliknijZaznacz,
                [](const TMysz& r) {
                  TNarzedzia& n = H();
                  n.PokazWspolrzedne(r.Kolumna, r.Wiersz);
                  const QRect prost = QRect(zaznaczanie.Rog, QPoint(r.Kolumna, r.Wiersz)).normalized();
                  QPen pioro(Qt::black, 1);
                  pioro.setCosmetic(true);
                  n.PokazPodglad([prost](QPainter& p) { p.drawRect(prost); }, pioro);
                },
                KoniecOkna});
}

// ---------------------------------------------------------------- delete

void KliknijUsun(const TMysz& m) {
  // Deletes the single element found within the pick tolerance of the click; a miss does nothing.
  if (m.Przycisk != TPrzycisk::Lewy) return;
  const TPunktXY p = Swiat(m.Kolumna, m.Wiersz);
  TElement* e = ZnajdzElement(Dokument(), TolerancjaWskazania(), p.Y, p.X);
  if (!e) return;
  UsunWskazany(Dokument(), e);
  H().Przerysuj();
}

// ---------------------------------------------------------------- fences

void OgrodzenieProst2(const TMysz& m);

// First corner of a rectangular fence. Any earlier fence is removed first. A right click ends the
// tool instead, because the tool takes the right button itself (WlasnyPrawy in
// StartOgrodzeniaProst).
void OgrodzenieProst1(const TMysz& m) {
  TNarzedzia& h = H();
  UsunOgrodzenieZWidoku();
  if (m.Przycisk == TPrzycisk::Prawy) {
    h.ZakonczNarzedzie();
    return;
  }
  WorldCoord x, y;
  // If no point can be taken from the click, the tool stays in this step.
  if (!h.PobierzPunkt(false, m, x, y)) return;
  // The anchor is kept in world units and turned into pixels on every move, so the rubber
  // rectangle follows the current view.
  h.PunktKotwicy = {x, y};
  h.UstawSloty({OgrodzenieProst2,
                [](const TMysz& r) {
                  TNarzedzia& n = H();
                  n.PokazWspolrzedne(r.Kolumna, r.Wiersz);
                  const QRect prost =
                      QRect(Piks(n.PunktKotwicy.X, n.PunktKotwicy.Y), QPoint(r.Kolumna, r.Wiersz)).normalized();
                  n.PokazPodglad([prost](QPainter& p) { p.drawRect(prost); }, PioroOgrodzenia());
                },
                {}});
}

// Second corner: the fence is set from the anchor and this point and drawn onto the bitmap. A
// right click ends the tool without a fence.
void OgrodzenieProst2(const TMysz& m) {
  TNarzedzia& h = H();
  if (m.Przycisk == TPrzycisk::Prawy) {
    h.ZakonczNarzedzie();
    return;
  }
  WorldCoord x, y;
  if (!h.PobierzPunkt(false, m, x, y)) return;
  h.UkryjPodglad();
  UstawOgrodzenieProst(Dokument(), h.PunktKotwicy.X, h.PunktKotwicy.Y, x, y);
  RysujOgrodzenie();
  // The tool is done; its id stays until another tool starts.
  h.UstawSloty(h.Domyslne());
}

// Each left click adds a vertex and makes it the anchor, so the rubber line always runs from the
// newest vertex.
void OgrodzenieWielokatKlik(const TMysz& m) {
  TNarzedzia& h = H();
  TDokument& d = Dokument();
  // A click counts as the first one when the fence has no vertices or its ring is already closed;
  // a new ring then begins.
  const bool pierwszy = !d.Ogrodzenie->Wierzcholki || !OgrodzenieOtwarte(d);
  // The first click removes the old fence; a right click also drops an open ring.
  if (pierwszy || m.Przycisk == TPrzycisk::Prawy) UsunOgrodzenieZWidoku();
  if (m.Przycisk == TPrzycisk::Prawy) {
    h.ZakonczNarzedzie();
    return;
  }
  WorldCoord x, y;
  if (!h.PobierzPunkt(false, m, x, y)) return;
  h.UkryjPodglad();
  DodajWierzcholekOgrodzenia(d, x, y);
  h.PunktKotwicy = {x, y};
  RysujOgrodzenie();
  h.UstawSloty({OgrodzenieWielokatKlik,
                [](const TMysz& r) {
                  TNarzedzia& n = H();
                  n.PokazWspolrzedne(r.Kolumna, r.Wiersz);
                  const QPoint a = Piks(n.PunktKotwicy.X, n.PunktKotwicy.Y), b(r.Kolumna, r.Wiersz);
                  n.PokazPodglad([a, b](QPainter& p) { p.drawLine(a, b); }, PioroOgrodzenia());
                },
                {}});
}

// ---------------------------------------------------------------- move and copy

struct {
  // 0 moves, 1 copies; StartPrzesunKopiuj sets it.
  int Tryb = 0;
  // Base point in world units. The displacement is the target minus this point.
  TPunktXY B;
  // Elements picked at the base click. ZZaznaczenia tells whether they came from the selection.
  TZbiorRoboczy Zbior;
  // Copy of the working set that is drawn as the ghost preview.
  TDuch Duch;
  std::uint64_t Licznik = 0;  // deletions counted when the working set was taken
} przesuw;

// In move mode, when only point labels move and the fence is not used, no ghost is drawn and only
// the coordinates update.
bool BezDucha() {
  return przesuw.Tryb == 0 && OpcjeEdycji().TylkoOpisyPunktow && !OpcjeEdycji().UzyjOgrodzenia;
}

// For example, a base at (1000, 2000) and the cursor at (1500, 1800) give dx 500 and dy -200. The
// ghost is shifted by these, drawn inverted, then shifted back.
void PokazDucha(const TMysz& m) {
  TNarzedzia& h = H();
  h.PokazWspolrzedne(m.Kolumna, m.Wiersz);
  if (BezDucha()) return;
  const TPunktXY c = Swiat(m.Kolumna, m.Wiersz);
  const WorldCoord dx = c.X - przesuw.B.X, dy = c.Y - przesuw.B.Y;
  // The ghost stays at the base point; each drawing shifts it there and back,
  // so the erasing draw repeats exactly what was drawn.
  h.PokazPodglad([dx, dy](QImage& obraz) {
    przesuw.Duch.Przesun(dx, dy);
    {
      TMalarz malarz(Dokument(), Rys().Widok(), obraz);
      for (const TElement* e : przesuw.Duch.Elementy()) malarz.RysujElement(e, trOdwrocony);
    }
    przesuw.Duch.Przesun(-dx, -dy);
  });
}

// On the target click, copying adds shifted copies and draws each one onto the bitmap, while
// moving shifts the set in place and redraws the view. The tool then returns to the base step. The
// exception is copying with WieleRazy set, where the same base and set stay for further copies.
void CelPrzesuniecia(const TMysz& m) {
  TNarzedzia& h = H();
  WorldCoord x, y;
  if (!h.PobierzPunkt(false, m, x, y)) return;
  h.UkryjPodglad();
  Zapamietaj(x, y);
  TDokument& d = Dokument();
  const WorldCoord dx = x - przesuw.B.X, dy = y - przesuw.B.Y;
  if (d.LicznikUsuniec != przesuw.Licznik) {
    // Something deleted elements meanwhile: the working set may name freed
    // (or reused) records, so the tool starts again from the base point.
    StartPrzesunKopiuj(przesuw.Tryb);
    return;
  }
  if (przesuw.Tryb == 1) {
    for (TElement* k : KopiujZbior(d, przesuw.Zbior.Elementy, dx, dy)) Rysuj(k);
    RysujOgrodzenie();
    if (OpcjeEdycji().WieleRazy) return;
  } else {
    PrzesunZbior(d, przesuw.Zbior.Elementy, dx, dy, OpcjeEdycji().TylkoOpisyPunktow, !przesuw.Zbior.ZZaznaczenia);
    h.Przerysuj();
  }
  StartPrzesunKopiuj(przesuw.Tryb);
}

// The working set is chosen around the raw click position, while the point returned by
// PobierzPunkt becomes the base. If nothing is chosen, the tool waits for another base click. The
// deletion counter is stored so that CelPrzesuniecia can tell whether the set has gone stale.
void BazaPrzesuniecia(const TMysz& m) {
  TNarzedzia& h = H();
  WorldCoord x, y;
  if (!h.PobierzPunkt(false, m, x, y)) return;
  const TPunktXY klik = Swiat(m.Kolumna, m.Wiersz);
  TDokument& d = Dokument();
  if (!WybierzZbiorRoboczy(d, klik.X, klik.Y, TolerancjaWskazania(), przesuw.Zbior)) return;
  przesuw.B = {x, y};
  przesuw.Licznik = d.LicznikUsuniec;
  Zapamietaj(x, y);
  przesuw.Duch.Ustaw(d, przesuw.Zbior);
  h.UstawSloty({CelPrzesuniecia, PokazDucha, {}});
}

// ---------------------------------------------------------------- markers

int markerNumer = 1;

// Within one painter, it erases the drawn markers of this number, stores the new position and
// draws only the newest marker. The bitmap is shown after that.
void KliknijMarker(const TMysz& m) {
  TNarzedzia& h = H();
  WorldCoord x, y;
  if (!h.PobierzPunkt(false, m, x, y)) return;
  TDokument& d = Dokument();
  {
    TMalarz malarz(d, Rys().Widok(), Rys().Bitmapa());
    malarz.RysujMarkery(markerNumer, trWymaz);
    UstawMarker(d, markerNumer, x, y);
    malarz.RysujMarker(d.OstatniMarker, trNormalny);
  }
  Rys().Pokaz();
}

// Point-search window, created on first use, parented to the main window and reused afterwards.
TFormSzukajPunktu* oknoSzukaj = nullptr;

}  // namespace

// Starting the tool clears the selection. The view is redrawn only when something had been
// selected.
void StartZaznaczania(bool tylkoAktywna) {
  TOpisNarzedzia o;
  o.Id = nzZaznacz;
  o.Sloty = {KliknijZaznacz, Wspolrzedne(), {}};
  H().Rozpocznij(std::move(o));
  zaznaczanie.TylkoAktywna = tylkoAktywna;
  const bool bylo = !Dokument().Zaznaczenie.empty();
  WyczyscZaznaczenie(Dokument());
  if (bylo) H().Przerysuj();
}

// If a selection exists, all selected elements are deleted at once when the tool starts; after
// that the tool deletes single picks.
void StartUsuwania() {
  TNarzedzia& h = H();
  TOpisNarzedzia o;
  o.Id = nzUsun;
  o.Sloty = {KliknijUsun, Wspolrzedne(), {}};
  h.Rozpocznij(std::move(o));
  if (!Dokument().Zaznaczenie.empty()) {
    UsunZaznaczone(Dokument());
    h.Przerysuj();
  }
  h.UstawPodpowiedz(QStringLiteral("Wskaż element do usunięcia"));
}

// Does nothing when the fence has no vertices and is not shown. Otherwise the preview is hidden
// before the fence is dropped and the view is redrawn.
void UsunOgrodzenieZWidoku() {
  TDokument& d = Dokument();
  if (!d.Ogrodzenie->Wierzcholki && !d.OgrodzeniePokazane) return;
  H().UkryjPodglad();
  UsunOgrodzenie(d);
  H().Przerysuj();
}

void StartOgrodzeniaProst() {
  TOpisNarzedzia o;
  o.Id = nzOgrodzenieProst;
  o.Sloty = {OgrodzenieProst1, Wspolrzedne(), {}};
  o.WlasnyPrawy = true;
  H().Rozpocznij(std::move(o));
}

void StartOgrodzeniaWielokat() {
  TOpisNarzedzia o;
  o.Id = nzOgrodzenieWielokat;
  o.Sloty = {OgrodzenieWielokatKlik, Wspolrzedne(), {}};
  o.WlasnyPrawy = true;
  // An open ring goes when the tool ends.
  o.Sprzatnij = [] {
    if (OgrodzenieOtwarte(Dokument())) UsunOgrodzenieZWidoku();
  };
  H().Rozpocznij(std::move(o));
}

// If ZamknijOgrodzenie fails, nothing changes. The tool is ended only when it is the active one,
// so a call made while another tool runs leaves that tool alone.
void ZamknijOgrodzenieWielokat() {
  TNarzedzia& h = H();
  if (!ZamknijOgrodzenie(Dokument())) return;
  h.UkryjPodglad();
  RysujOgrodzenie();
  if (h.AktywneNarzedzie == nzOgrodzenieWielokat) h.ZakonczNarzedzie();
}

// Without a fence, the tool runs with the default slots and clicks delete nothing. With a fence,
// each left click deletes the fence content.
void StartUsuwaniaZawartosci() {
  TNarzedzia& h = H();
  TOpisNarzedzia o;
  o.Id = nzUsunZawartosc;
  const bool jest = JestOgrodzenie(Dokument());
  if (jest) {
    o.Podpowiedz = QStringLiteral("Kliknij aby usunąć zawartość ogrodzenia");
    o.Sloty = {[](const TMysz& m) {
                 if (m.Przycisk != TPrzycisk::Lewy) return;
                 UsunZawartoscOgrodzenia(Dokument());
                 H().Przerysuj();
               },
               Wspolrzedne(), {}};
  } else {
    o.Sloty = h.Domyslne();
  }
  h.Rozpocznij(std::move(o));
  const bool bylo = !Dokument().Zaznaczenie.empty();
  WyczyscZaznaczenie(Dokument());
  if (bylo) h.Przerysuj();
}

// Also serves as the restart of the move and copy cycle. It clears the ghost and the working set,
// so the next click is a base click again.
void StartPrzesunKopiuj(int tryb) {
  TOpisNarzedzia o;
  o.Id = nzPrzesunKopiuj;
  o.Sloty = {BazaPrzesuniecia, Wspolrzedne(), {}};
  o.Sprzatnij = [] { przesuw.Duch.Wyczysc(); };
  H().Rozpocznij(std::move(o));
  przesuw.Tryb = tryb;
  przesuw.Duch.Wyczysc();
  przesuw.Zbior = {};
}

// Erases and removes every marker of this number before the tool starts.
void StartMarkera(int numer) {
  TDokument& d = Dokument();
  {
    TMalarz malarz(d, Rys().Widok(), Rys().Bitmapa());
    malarz.RysujMarkery(numer, trWymaz);
  }
  UsunMarkery(d, numer);
  TOpisNarzedzia o;
  o.Id = nzMarker;
  o.Podpowiedz = QStringLiteral("Wskaż położenie markera");
  o.Sloty = {KliknijMarker, Wspolrzedne(), {}};
  H().Rozpocznij(std::move(o));
  markerNumer = numer;
}

// Connects the drawing and editing commands to their actions and skips names the window has no
// action for. Most commands first prepare the tool panel with a caption and an optional frame,
// then start their tool.
void PodlaczNarzedziaEdycji(TFPlanora& okno) {
  TNarzedzia& n = okno.Rys()->Narzedzia();
  UstawSygnalZastepczy([] { QApplication::beep(); });
  // Snap hook: it copies the forced point into the form Przyciagnij takes and writes back only its
  // Jest flag, so the forced point's X and Y are not changed here.
  n.Przyciagnij = [&n](WorldCoord& x, WorldCoord& y, std::int64_t t) {
    TPunktWymuszony w{n.PunktWymuszony.Jest, n.PunktWymuszony.X, n.PunktWymuszony.Y};
    const bool ok = Przyciagnij(Dokument(), {n.TrybSnapa == tsJednoznaczny, n.RodzajSnapa == rsKluczowy}, &w, x, y, t);
    n.PunktWymuszony.Jest = w.Jest;
    return ok;
  };
  TFPlanora* o = &okno;
  auto na = [o](const char* nazwa, std::function<void()> f) {
    QAction* a = o->Akcja(QString::fromLatin1(nazwa));
    if (!a) return;
    a->setEnabled(true);
    QObject::connect(a, &QAction::triggered, o, [f = std::move(f)] { f(); });
  };
  auto okno_ = [o](const char* podpis, QWidget* ramka = nullptr) {
    o->PrzygotujOknoNarzedzia(QString::fromUtf8(podpis), ramka);
  };
  // These snap actions are only enabled here; this function connects no handler to them.
  for (const char* nazwa : {"ActSnapTrybJednoznaczny", "ActSnapTrybUniwersalny", "ActSnapPunktKluczowy",
                            "SiatkiPrzyciaganie"})
    if (QAction* a = o->Akcja(QString::fromLatin1(nazwa))) a->setEnabled(true);
  na("RysujLinia", [okno_] { okno_("Linia"); StartLinii(); });
  na("RysujPoliLinia", [okno_] { okno_("Polilinia"); StartPolilinii(); });
  na("RysujProstokat", [okno_] { okno_("Prostokąt"); StartProstokata(); });
  na("RysujWielokat", [okno_] { okno_("Wielokąt", new TFrameRysujWielokaty(ZamknijWielokat)); StartWielokata(); });
  na("RysujOkrag", [okno_] { okno_("Okrąg"); StartOkregu(); });
  na("RysujLuk", [] { StartLuku(); });
  na("RysujPunkt", [okno_] {
    auto* r = new TFramePunkt;
    r->Zmiana = [] { H().UkryjPodglad(); };
    okno_("Punkt", r);
    StartPunktu();
  });
  na("RysujTekst", [okno_] { okno_("Tekst", new TFrameTekst(false)); StartTekstu(); });
  na("RysujSymbol", [] { StartSymbolu(); });
  na("ModyfikujZaznacz", [okno_] { okno_("Zaznacz"); StartZaznaczania(false); });
  na("ModyfikujUsun", [okno_] { okno_("Usuń element"); StartUsuwania(); });
  na("ModyfikujOgrodzenieProst", [okno_] {
    okno_("Ogrodzenie", new TFrameOgrodzenie(UsunOgrodzenieZWidoku));
    StartOgrodzeniaProst();
  });
  na("ModyfikujOgrodzenieWielokat", [okno_] {
    okno_("Ogrodz. wielokat", new TFrameOgrodzenieWielokat(ZamknijOgrodzenieWielokat, UsunOgrodzenieZWidoku));
    StartOgrodzeniaWielokat();
  });
  na("ModyfikujUsunOgrodzenie", [okno_] {
    okno_("Usuń zawart. ogr.", new TFrameUsunOgrodzenie);
    StartUsuwaniaZawartosci();
  });
  na("ModyfikacjaPrzesun", [okno_] {
    okno_("Przesuń", new TFramePrzesun([] { StartPrzesunKopiuj(0); }));
    StartPrzesunKopiuj(0);
  });
  na("ModyfikujKopiuj", [okno_] {
    okno_("Kopiuj", new TFrameKopiuj([] { StartPrzesunKopiuj(1); }));
    StartPrzesunKopiuj(1);
  });
  na("NarzMarker1", [] { StartMarkera(1); });
  na("NarzMarker2", [] { StartMarkera(2); });
  na("NarzMarker3", [] { StartMarkera(3); });
  na("NarzMarker4", [] { StartMarkera(4); });
  // The search window is created once. Each call shows it, raises it and puts the focus on its
  // number field.
  na("NarzSzukajPkt", [o] {
    if (!oknoSzukaj) oknoSzukaj = new TFormSzukajPunktu(o);
    oknoSzukaj->show();
    oknoSzukaj->raise();
    oknoSzukaj->Numer->setFocus();
  });
}

}  // namespace planora

// The symbol tool, the insertion point of a new pattern and the section dump tool.
#include <memory>

#include "edit/narzedzia_edycji.h"
#include "edit/narzedzia_wspolne.h"
#include "edit/narzedzia_wymiany.h"
#include "edit/symbole.h"
#include "model/dziennik.h"
#include "model/komunikaty.h"

namespace planora {
namespace {

const QString kBrakSymbolu = QStringLiteral("Brak aktywnego symbolu!");

// The active pattern is checked at every click, since it may be unset after the tool started. When
// PostawSymbol fails, no repaint is done.
void KlikSymbolu(TNarzedzia& h, const TMysz& m) {
  WorldCoord x, y;
  if (!h.PobierzPunkt(false, m, x, y)) return;
  h.Zapamietaj(x, y);
  TDokument& d = h.Dok();
  if (!d.AktywnyWzorzec) {
    Komunikat(kBrakSymbolu);
    return;
  }
  {
    // The undo step ends with the block, before the repaint.
    TKrok krok(d, QStringLiteral("Symbol"));
    if (!PostawSymbol(d, *d.AktywnyWzorzec, x, y)) return;
  }
  h.Przerysuj();
}

// The insertion cross drawn in the inverting pen (a second drawing erases it).
void Krzyz(TNarzedzia& h, TPunktXY p) {
  // Draws straight into the bitmap and then shows the screen; no full repaint is involved.
  TMalarz(h.Dok(), h.Widok(), h.Bitmapa()).KrzyzWstawienia(p.X, p.Y);
  h.Ekran().Pokaz();
}

// Opcje is called at the second click, so the options current at that moment are used. Rog is the
// first corner.
struct TStanZrzutu {
  std::function<TOpcjeZrzutu()> Opcje;
  std::function<bool(std::uint64_t)> Potwierdz;
  TPunktXY Rog;
};

TSloty KrokiZrzutu(TNarzedzia& h, std::shared_ptr<TStanZrzutu> s);

void DrugiRogZrzutu(TNarzedzia& h, std::shared_ptr<TStanZrzutu> s, const TMysz& m) {
  WorldCoord x, y;
  if (!h.PobierzPunkt(false, m, x, y)) return;
  h.UkryjPodglad();
  TDokument& d = h.Dok();
  bool utworzono;
  {
    TKrok krok(d, QStringLiteral("Zrzut sekcji"));
    // Without an Opcje callable, default-constructed options are used.
    utworzono = ZrzucSekcje(d, s->Opcje ? s->Opcje() : TOpcjeZrzutu{}, s->Rog.X, s->Rog.Y, x, y, s->Potwierdz);
  }
  if (utworzono) h.Przerysuj();
  // The first-corner step is restored whether or not a dump was made, so the tool starts over.
  h.UstawSloty(KrokiZrzutu(h, s));
}

TSloty KrokiZrzutu(TNarzedzia& h, std::shared_ptr<TStanZrzutu> s) {
  // The first corner is stored, and Move switches to a rubber rectangle. It is normalized so that
  // dragging up or left still draws.
  return {[&h, s](const TMysz& m) {
            WorldCoord x, y;
            if (!h.PobierzPunkt(false, m, x, y)) return;
            s->Rog = {x, y};
            QPen pioro(Qt::black, 1);
            pioro.setCosmetic(true);
            h.UstawSloty({[&h, s](const TMysz& k) { DrugiRogZrzutu(h, s, k); },
                          [&h, s, pioro](const TMysz& r) {
                            h.PokazWspolrzedne(r.Kolumna, r.Wiersz);
                            const QRect prost = QRect(h.Piks(s->Rog.X, s->Rog.Y), QPoint(r.Kolumna, r.Wiersz)).normalized();
                            h.PokazPodglad([prost](QPainter& p) { p.drawRect(prost); }, pioro);
                          },
                          {}});
          },
          Wspolrzedne(h), {}};
}

}  // namespace

// Refuses to start without an active pattern, with the same message as a click.
void StartSymbolu(TNarzedzia& h) {
  if (!h.Dok().AktywnyWzorzec) {
    Komunikat(kBrakSymbolu);
    return;
  }
  TOpisNarzedzia o;
  o.Id = nzSymbol;
  o.Sloty = {[&h](const TMysz& m) { KlikSymbolu(h, m); }, Wspolrzedne(h), {}};
  h.Rozpocznij(std::move(o));
}

void StartWstawieniaSymbolu(TNarzedzia& h) {
  TOpisNarzedzia o;
  o.Id = nzWstawienieSymbolu;
  o.Sloty = {[&h](const TMysz& m) {
               WorldCoord x, y;
               if (!h.PobierzPunkt(false, m, x, y)) return;
               // The old cross is drawn again to erase it before the new one is drawn. Without
               // this step, both would stay on screen.
               if (h.PunktWstawienia) Krzyz(h, *h.PunktWstawienia);
               h.PunktWstawienia = TPunktXY{x, y};
               Krzyz(h, *h.PunktWstawienia);
             },
             Wspolrzedne(h), {}};
  h.Rozpocznij(std::move(o));
}

void UsunPunktWstawienia(TNarzedzia& h) {
  if (!h.PunktWstawienia) return;
  // Drawing the cross again at the stored point erases it.
  Krzyz(h, *h.PunktWstawienia);
  h.PunktWstawienia.reset();
}

void StartZrzutuSekcji(TNarzedzia& h, std::function<TOpcjeZrzutu()> opcje,
                       std::function<bool(std::uint64_t)> potwierdz) {
  auto s = std::make_shared<TStanZrzutu>();
  s->Opcje = std::move(opcje);
  s->Potwierdz = std::move(potwierdz);
  TOpisNarzedzia o;
  o.Id = nzZrzutSekcji;
  o.Sloty = KrokiZrzutu(h, s);
  h.Rozpocznij(std::move(o));
}

}  // namespace planora

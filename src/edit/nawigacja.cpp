// The navigation tools of the view (zoom in, zoom out, zoom window, drag pan,
// pan by vector, fit) on the tool host: each suspends the active tool and
// resumes it when it ends.
#include "edit/narzedzia.h"

#include "model/dokument.h"

namespace planora {

// --------------------------------------------------------------- navigation

void TNarzedzia::StartNawigacji(int id, TSloty s, const QString&) {
  // The running tool is suspended first so ZakonczNawigacje can resume it; the corner and pan
  // flags are cleared so a new mode never inherits a half-picked corner.
  ZawiesNarzedzie();
  UkryjPodglad();
  Nawigacja = id;
  PrzesuwanieTrwale = false;
  pierwszyRog_ = false;
  // Without a Move slot the pointer still updates the coordinate display.
  if (!s.Move) s.Move = [this](const TMysz& m) { PokazWspolrzedne(m.Kolumna, m.Wiersz); };
  Sloty = std::move(s);
  ekran_.KursorReki(id == nzPrzesun);
}

// Reverses StartNawigacji: the rubber figure is erased and the screen shown before WznowNarzedzie
// gives the suspended tool its slots back.
void TNarzedzia::ZakonczNawigacje() {
  podglad_.Ukryj(bitmapa_);
  ekran_.Pokaz();
  Nawigacja = nzBrak;
  PrzesuwanieTrwale = false;
  pierwszyRog_ = false;
  ekran_.KursorReki(false);
  WznowNarzedzie();
}

void TNarzedzia::ZacznijPrzeciaganie(const TMysz& m) {
  // A left press in the pan tool keeps that tool's setup; any other drag start suspends the
  // running tool, so the release can end with ZakonczNawigacje.
  const bool zNarzedziaPrzesun = Nawigacja == nzPrzesun && m.Przycisk == TPrzycisk::Lewy;
  if (!zNarzedziaPrzesun) {
    ZawiesNarzedzie();
    UkryjPodglad();
    pierwszyRog_ = false;
  }
  ciagnie_ = true;
  przyciskCiagniecia_ = m.Przycisk;
  startK_ = m.Kolumna;
  startW_ = m.Wiersz;
  dx_ = dy_ = 0;
  ekran_.KursorReki(true);
  TSloty s;
  // Only the screen image is offset while dragging: start (100, 50) and pointer (130, 40) give
  // (30, -10); the view itself moves on release.
  s.Move = [this](const TMysz& r) {
    dx_ = r.Kolumna - startK_;
    dy_ = r.Wiersz - startW_;
    ekran_.Przesuniecie(dx_, dy_);
    PokazWspolrzedne(r.Kolumna, r.Wiersz);
  };
  s.Up = [this](const TMysz& r) {
    // Releases of other buttons do not end the drag.
    if (r.Przycisk != przyciskCiagniecia_) return;
    dx_ = r.Kolumna - startK_;
    dy_ = r.Wiersz - startW_;
    ciagnie_ = false;
    // The bitmap is blanked before the view shifts, so the area uncovered by the pan starts empty
    // before Przerysuj paints it.
    bitmapa_.fill(QColor::fromRgb(KolorQ(dok_.Opcje.KolorTla)));
    widok_.PrzesunOPiksele(dx_, dy_);
    ekran_.Przesuniecie(0, 0);
    Przerysuj();
    // A left drag in the pan tool re-arms Przesun instead of resuming the suspended tool; other
    // drags end navigation.
    if (PrzesuwanieTrwale && r.Przycisk == TPrzycisk::Lewy) {
      Przesun();  // the pan tool stays for further drags
      return;
    }
    ZakonczNawigacje();
  };
  Sloty = std::move(s);
}

void TNarzedzia::Powieksz() {
  TSloty s;
  s.Down = [this](const TMysz& m) {
    // Right ends the mode; buttons other than left are ignored.
    if (m.Przycisk == TPrzycisk::Prawy) return ZakonczNawigacje();
    if (m.Przycisk != TPrzycisk::Lewy) return;
    widok_.PowiekszKlik(m.Kolumna, m.Wiersz);
    Przerysuj();
  };
  StartNawigacji(nzPowieksz, std::move(s));
}

void TNarzedzia::Pomniejsz() {
  TSloty s;
  s.Down = [this](const TMysz& m) {
    if (m.Przycisk == TPrzycisk::Prawy) return ZakonczNawigacje();
    if (m.Przycisk != TPrzycisk::Lewy) return;
    widok_.PomniejszKlik(m.Kolumna, m.Wiersz);
    Przerysuj();
  };
  StartNawigacji(nzPomniejsz, std::move(s));
}

// Two-click navigation: the first left click stores a corner, moves preview
// the figure from it to the cursor, the second click applies the operation.
void TNarzedzia::NawigacjaDwochPunktow(int id, std::function<void(int, int, int, int)> wykonaj,
                                       std::function<void(QPainter&, QPoint, QPoint)> figura, QPen pioro) {
  TSloty s;
  s.Down = [this, wykonaj](const TMysz& m) {
    if (m.Przycisk == TPrzycisk::Prawy) return ZakonczNawigacje();
    if (m.Przycisk != TPrzycisk::Lewy) return;
    if (!pierwszyRog_) {
      pierwszyRog_ = true;
      rogK_ = m.Kolumna;
      rogW_ = m.Wiersz;
      return;
    }
    // The figure is erased before wykonaj changes the view, since it was drawn in the old pixel
    // positions.
    podglad_.Ukryj(bitmapa_);
    // Clearing the corner lets the mode take another pair of clicks.
    pierwszyRog_ = false;
    wykonaj(rogK_, rogW_, m.Kolumna, m.Wiersz);
    Przerysuj();
  };
  s.Move = [this, figura, pioro](const TMysz& m) {
    PokazWspolrzedne(m.Kolumna, m.Wiersz);
    if (!pierwszyRog_) return;
    const QPoint a(rogK_, rogW_), b(m.Kolumna, m.Wiersz);
    PokazPodglad([figura, a, b](QPainter& pt) { figura(pt, a, b); }, pioro);
  };
  StartNawigacji(id, std::move(s));
}

void TNarzedzia::PowiekszOkno() {
  QPen p(Qt::black, 1, Qt::SolidLine);
  p.setCosmetic(true);
  // Example: corners (10, 10) and (5, 20) normalise to X 5..10, Y 10..20, then shrink by one pixel
  // to 5..9, 10..19.
  NawigacjaDwochPunktow(
      nzPowiekszOkno, [this](int k1, int w1, int k2, int w2) { widok_.PowiekszOkno(k1, w1, k2, w2); },
      [](QPainter& pt, QPoint a, QPoint b) { pt.drawRect(QRect(a, b).normalized().adjusted(0, 0, -1, -1).normalized()); },
      p);
}

void TNarzedzia::Przesun() {
  TSloty s;
  s.Down = [this](const TMysz& m) {
    if (m.Przycisk == TPrzycisk::Prawy) return ZakonczNawigacje();
    if (m.Przycisk == TPrzycisk::Lewy) ZacznijPrzeciaganie(m);
  };
  StartNawigacji(nzPrzesun, std::move(s));
  // Set after StartNawigacji, which resets this flag to false.
  PrzesuwanieTrwale = true;
}

void TNarzedzia::PrzesunOWektor() {
  // The vector shows in the current line thickness, at least one pixel; cosmetic keeps that width
  // independent of any painter scaling.
  QPen p(Qt::black, std::max(1, dok_.BiezacaGrubosc), Qt::SolidLine, Qt::FlatCap);
  p.setCosmetic(true);
  NawigacjaDwochPunktow(
      nzPrzesunWektor, [this](int k1, int w1, int k2, int w2) { widok_.PrzesunOWektor(k1, w1, k2, w2); },
      [](QPainter& pt, QPoint a, QPoint b) { pt.drawLine(a, b); }, p);
}

void TNarzedzia::Calosc() {
  // Unlike the other modes this suspends no tool; it fits the view to the drawing's extent at
  // once.
  UkryjPodglad();
  widok_.Calosc(dok_.UstalZakresRysunku());
  Przerysuj();
}

}  // namespace planora

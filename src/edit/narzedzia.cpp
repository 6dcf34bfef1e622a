/*
 * Hosts the interactive tools on the drawing canvas. It dispatches mouse events to the active
 * tool's slots, falls back to default handlers (middle-button drag, coordinate read-out), and
 * ends, cancels, suspends or resumes a tool. It gets clicked points in world coordinates with
 * snapping and checks, and keeps a rubber-band preview drawn in an inverting mode. Tools must
 * start through Rozpocznij, which cancels the previous one, and end through ZakonczNarzedzie or
 * PrzerwijNarzedzie.
 */
#include "edit/narzedzia.h"

#include <Qt>

#include "edit/ogrodzenie.h"
#include "edit/trafienie.h"
#include "model/dokument.h"
#include "model/granice.h"
#include "model/komunikaty.h"
#include "view/kolor.h"

namespace planora {
namespace {

QString Metry4(WorldCoord v) {
  const bool ujemna = v < 0;
  // The value is negated as -(v+1)+1 in unsigned arithmetic, which does not overflow on the most
  // negative value. For example, -12345 gives "-1.2345".
  const std::uint64_t u = ujemna ? static_cast<std::uint64_t>(-(v + 1)) + 1 : static_cast<std::uint64_t>(v);
  return QStringLiteral("%1%2.%3")
      .arg(ujemna ? QStringLiteral("-") : QString())
      .arg(u / 10000)
      .arg(static_cast<unsigned>(u % 10000), 4, 10, QLatin1Char('0'));
}

Qt::PenStyle StylLinii(std::uint32_t typ) {
  // Line type 1 and any unknown type draw solid.
  switch (typ) {
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

}  // namespace

// ---------------------------------------------------------------- TPodglad

void TPodglad::Rysuj(QImage& bitmapa) const {
  // Drawing the stored figure inverts pixels, so a second call erases it; the same call serves
  // both to show and to hide.
  if (figura_ && !bitmapa.isNull()) figura_(bitmapa);
}

void TPodglad::Pokaz(QImage& bitmapa, TFigura figura, const QPen& pioro) {
  Pokaz(bitmapa, [figura = std::move(figura), pioro](QImage& obraz) {
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The inverting raster op makes drawing the same figure twice restore the original pixels;
    // antialiasing is off so that the restore is exact.
    p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    p.setPen(pioro);
    p.setBrush(Qt::NoBrush);
    figura(p);
  });
}

void TPodglad::Pokaz(QImage& bitmapa, TFiguraObrazu figura) {
  // Any old figure is erased before the new one is stored and drawn, so at most one preview is on
  // the bitmap.
  Ukryj(bitmapa);
  figura_ = std::move(figura);
  Rysuj(bitmapa);
}

void TPodglad::Ukryj(QImage& bitmapa) {
  // Drawing again erases the figure; it is then forgotten so that a later Ukryj does nothing.
  Rysuj(bitmapa);
  figura_ = nullptr;
}

// --------------------------------------------------------------- TNarzedzia

TNarzedzia::TNarzedzia(TDokument& dok, TWidok& widok, QImage& bitmapa, TEkranWidoku& ekran)
    : dok_(dok), widok_(widok), bitmapa_(bitmapa), ekran_(ekran) {
  Sloty = Domyslne();
  Przyciagnij = [this](WorldCoord& x, WorldCoord& y, std::int64_t t) {
    // The snapper receives a copy of the forced point, and only its Jest flag is written back, so
    // a snap can consume the forced point without moving it.
    TPunktWymuszony w{PunktWymuszony.Jest, PunktWymuszony.X, PunktWymuszony.Y};
    const bool ok = planora::Przyciagnij(dok_, {TrybSnapa == tsJednoznaczny, RodzajSnapa == rsKluczowy}, &w, x, y, t);
    PunktWymuszony.Jest = w.Jest;
    return ok;
  };
}

TSloty TNarzedzia::Domyslne() {
  TSloty s;
  s.Down = [this](const TMysz& m) { DomyslnyDown(m); };
  s.Move = [this](const TMysz& m) { PokazWspolrzedne(m.Kolumna, m.Wiersz); };
  return s;
}

void TNarzedzia::DomyslnyDown(const TMysz& m) {
  // In the default slot, only the middle button has an effect, and it starts a drag.
  if (m.Przycisk == TPrzycisk::Srodkowy) ZacznijPrzeciaganie(m);
}

void TNarzedzia::MouseDown(const TMysz& m) {
  // While a drag is running, every press is ignored, and the middle button always drags before the
  // tool sees the press.
  if (ciagnie_) return;  // one drag at a time
  if (m.Przycisk == TPrzycisk::Srodkowy) {
    ZacznijPrzeciaganie(m);
    return;
  }
  // A right click ends the active tool unless the tool handles the right button itself or
  // navigation is active.
  if (m.Przycisk == TPrzycisk::Prawy && Nawigacja == nzBrak && AktywneNarzedzie != nzBrak && !wlasnyPrawy_) {
    ZakonczNarzedzie();
    return;
  }
  if (Sloty.Down) Sloty.Down(m);
}

void TNarzedzia::MouseMove(const TMysz& m) {
  if (Sloty.Move) Sloty.Move(m);
}

void TNarzedzia::MouseUp(const TMysz& m) {
  if (Sloty.Up) Sloty.Up(m);
}

void TNarzedzia::Klawisz(int qtKey) {
  // The preview is hidden before the view shifts; otherwise the inverted figure would be left at
  // old pixel positions.
  UkryjPodglad();
  switch (qtKey) {
    case Qt::Key_Left: widok_.PrzesunKlawiszem(0); break;
    case Qt::Key_Right: widok_.PrzesunKlawiszem(1); break;
    case Qt::Key_Up: widok_.PrzesunKlawiszem(2); break;
    case Qt::Key_Down: widok_.PrzesunKlawiszem(3); break;
    case Qt::Key_PageUp: widok_.PrzesunKlawiszem(4); break;
    case Qt::Key_PageDown: widok_.PrzesunKlawiszem(5); break;
    default: break;
  }
  Przerysuj();
}

void TNarzedzia::Kolko(bool doSiebie) {
  const bool ok = doSiebie ? widok_.KolkoDoSiebie() : widok_.KolkoOdSiebie();
  if (!ok) return;
  UkryjPodglad();
  Przerysuj();
}

void TNarzedzia::KolkoWokolPunktu(bool powieksz, int kolumna, int wiersz) {
  if (!widok_.KolkoWokolPunktu(powieksz, kolumna, wiersz)) return;
  UkryjPodglad();
  Przerysuj();
}

void TNarzedzia::ZmianaRozmiaru(int w, int h, bool anuluj) {
  if (anuluj) {
    PrzerwijNarzedzie();
    ekran_.KursorReki(false);
    // After a cancelling resize, the slots stay empty until Bezczynnosc restores the defaults.
    Sloty = {};  // clicks do nothing until the idle pass
  }
  // Otherwise the tool goes on; the repaint forgets its preview.
  if (widok_.DopasujRozmiar(w, h)) {
    bitmapa_ = QImage(w, h, QImage::Format_RGB32);
    Przerysuj();
  }
}

void TNarzedzia::Bezczynnosc() {
  if (AktywneNarzedzie != nzBrak || Nawigacja != nzBrak || ciagnie_) return;
  // The defaults come back only when no tool, navigation or drag is active; Down is always reset,
  // and Move is reset only if empty.
  const TSloty d = Domyslne();
  Sloty.Down = d.Down;
  // The coordinate read-out resumes at once after a resize emptied the slots.
  if (!Sloty.Move) Sloty.Move = d.Move;
}

void TNarzedzia::Rozpocznij(TOpisNarzedzia opis) {
  // The previous tool is cancelled with its cleanup, and a running drag is stopped with the screen
  // offset reset before the new slots are installed.
  AnulujNarzedzie();
  if (ciagnie_) {
    ciagnie_ = false;
    ekran_.Przesuniecie(0, 0);
  }
  Nawigacja = nzBrak;
  PrzesuwanieTrwale = false;
  ekran_.KursorReki(false);
  Sloty = std::move(opis.Sloty);
  // Slots the tool leaves empty get the default click and coordinate read-out.
  if (!Sloty.Down) Sloty.Down = Domyslne().Down;
  if (!Sloty.Move) Sloty.Move = Domyslne().Move;
  AktywneNarzedzie = opis.Id;
  ukryj_ = std::move(opis.Ukryj);
  sprzatnij_ = std::move(opis.Sprzatnij);
  wlasnyPrawy_ = opis.WlasnyPrawy;
  HandleryZawieszone = false;
  zapisane_ = {};
  UstawPodpowiedz(opis.Podpowiedz);
}

void TNarzedzia::AnulujNarzedzie() { Koniec(true); }

void TNarzedzia::Koniec(bool sprzatnij) {
  podglad_.Ukryj(bitmapa_);
  // The callbacks are moved out and cleared before one is called, so a callback that ends or
  // starts a tool does not run a stale one again.
  auto porzadki = std::move(sprzatnij_);
  auto ukryj = std::move(ukryj_);
  sprzatnij_ = nullptr;
  ukryj_ = nullptr;
  // With sprzatnij, the full cleanup runs; otherwise only the hide callback runs.
  if (sprzatnij && porzadki)
    porzadki();
  else if (ukryj)
    ukryj();
  wlasnyPrawy_ = false;
  AktywneNarzedzie = nzBrak;
  BiezacyElement = nullptr;
  UstawPodpowiedz(QString());
  ekran_.Pokaz();
}

void TNarzedzia::ZakonczNarzedzie() {
  // Finishing, as on a right click, only hides the tool's drawing, while PrzerwijNarzedzie runs
  // the full cleanup and also stops a drag.
  Koniec(false);
  if (HandleryZawieszone) {
    HandleryZawieszone = false;
    zapisane_ = {};
  }
  Nawigacja = nzBrak;
  Sloty = Domyslne();
}

void TNarzedzia::PrzerwijNarzedzie() {
  Koniec(true);
  if (HandleryZawieszone) {
    HandleryZawieszone = false;
    zapisane_ = {};
  }
  if (ciagnie_) {
    ciagnie_ = false;
    ekran_.Przesuniecie(0, 0);
    ekran_.KursorReki(false);
  }
  Nawigacja = nzBrak;
  PrzesuwanieTrwale = false;
  Sloty = Domyslne();
}

void TNarzedzia::UkryjPodglad() {
  podglad_.Ukryj(bitmapa_);
  if (ukryj_) ukryj_();
  ekran_.Pokaz();
}

void TNarzedzia::ZawiesNarzedzie() {
  if (HandleryZawieszone) return;
  // Repeated suspends keep the first saved slots; while suspended, the defaults answer the mouse.
  zapisane_ = Sloty;
  Sloty = Domyslne();
  HandleryZawieszone = true;
}

void TNarzedzia::WznowNarzedzie() {
  // A resume without a suspend does nothing.
  if (!HandleryZawieszone) return;
  Sloty = zapisane_;
  zapisane_ = {};
  HandleryZawieszone = false;
}

bool TNarzedzia::PobierzPunkt(bool sprawdzBlokade, const TMysz& m, WorldCoord& x, WorldCoord& y) {
  if (m.Przycisk == TPrzycisk::Prawy) {
    ZakonczNarzedzie();
    return false;
  }
  if (m.Przycisk == TPrzycisk::Srodkowy) {
    ZacznijPrzeciaganie(m);
    return false;
  }
  const TDokument& d = dok_;
  if (sprawdzBlokade && d.WarstwaZablokowana(d.AktywnaWarstwa)) {
    // With its cleanup: an open polygon must not stay behind.
    PrzerwijNarzedzie();
    Komunikat(QStringLiteral("Warstwa zablokowana!"));
    return false;
  }
  // The row gives world X and the column gives world Y, matching Piks and Swiat.
  x = widok_.XPiksela(m.Wiersz);
  y = widok_.YPiksela(m.Kolumna);
  // The snap tolerance is the aperture in pixels times the scale; for example, aperture 5 at scale
  // 20 gives 100 world units.
  const std::int64_t tol = Zaokraglij(static_cast<long double>(d.Opcje.Apertura) * widok_.Skala);
  // When the snap refuses the point, no point is returned.
  if (Przyciagnij && !Przyciagnij(x, y, tol)) return false;
  // A point (clicked far out or typed) beyond what a document holds makes no element.
  if (!GeometriaDopuszczalna(x) || !GeometriaDopuszczalna(y)) {
    Komunikat(QStringLiteral("Niepoprawna wartość współrzędnej!"));
    return false;
  }
  return true;
}

void TNarzedzia::UstawPodpowiedz(const QString& tekst) {
  Podpowiedz = tekst;
  ekran_.Podpowiedz(tekst);
}

QString TNarzedzia::TekstPolozenia(WorldCoord x, WorldCoord y) {
  return Metry4(x) + QStringLiteral("  ") + Metry4(y);
}

void TNarzedzia::PokazWspolrzedne(int kolumna, int wiersz) {
  TekstWspolrzednych = TekstPolozenia(widok_.XPiksela(wiersz), widok_.YPiksela(kolumna));
  ekran_.Wspolrzedne(TekstWspolrzednych);
}

void TNarzedzia::PokazPodglad(TPodglad::TFigura figura, const QPen& pioro) {
  podglad_.Pokaz(bitmapa_, std::move(figura), pioro);
  ekran_.Pokaz();
}

void TNarzedzia::PokazPodglad(TPodglad::TFiguraObrazu figura) {
  podglad_.Pokaz(bitmapa_, std::move(figura));
  ekran_.Pokaz();
}

QPen TNarzedzia::PioroPodgladu() const {
  const TDokument& d = dok_;
  const bool jestWarstwa = d.AktywnaWarstwa >= 0 && d.AktywnaWarstwa < static_cast<int>(d.TWar.size());
  std::uint32_t kolor = d.BiezacyKolor;
  // A colour or line type that follows the layer takes the active layer's value; without a valid
  // active layer, colour 0 and type 1 are used.
  if (kolor == KolorJakWarstwa) kolor = jestWarstwa ? d.TWar[d.AktywnaWarstwa].Kolor : 0;
  std::uint32_t typ = d.BiezacyTypLinii;
  if (typ == 0) typ = jestWarstwa ? d.TWar[d.AktywnaWarstwa].TypLinii : 1;
  // Cosmetic pens keep their width in pixels whatever the painter's transform is, and the width is
  // at least one pixel.
  QPen p(KolorQColor(kolor), std::max(1, d.BiezacaGrubosc), StylLinii(typ), Qt::FlatCap, Qt::MiterJoin);
  p.setCosmetic(true);
  return p;
}

void TNarzedzia::Przerysuj() {
  // The repaint wipes the preview, so it is forgotten rather than erased; erasing it would invert
  // the fresh image.
  podglad_.Zapomnij();
  ekran_.Przerysuj();
}

void TNarzedzia::RysujElement(const TElement* e, TTrybRysowania tryb) {
  TMalarz(dok_, widok_, bitmapa_).RysujElement(e, tryb);
  ekran_.Pokaz();
}

void TNarzedzia::RysujOgrodzenie() {
  if (!JestOgrodzenie(dok_)) return;
  TMalarz(dok_, widok_, bitmapa_).RysujOgrodzenie(true);
  ekran_.Pokaz();
}

QPoint TNarzedzia::Piks(WorldCoord x, WorldCoord y) const { return {widok_.NaKolumne(y), widok_.NaWiersz(x)}; }

TPunktXY TNarzedzia::Swiat(int kolumna, int wiersz) const { return {widok_.XPiksela(wiersz), widok_.YPiksela(kolumna)}; }

void TNarzedzia::Zapamietaj(WorldCoord x, WorldCoord y) {
  // The previous last point shifts into PoprzedniPunkt before the new point is stored.
  PoprzedniPunkt = OstatniPunkt;
  OstatniPunkt = {x, y};
}

// The pick tolerance is a fixed 5 pixels converted to world units at the current scale.
std::int64_t TNarzedzia::TolerancjaWskazania() const { return Zaokraglij(5.0L * widok_.Skala); }

}  // namespace planora

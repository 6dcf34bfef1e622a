// Tool host of the map view: the one active tool, the three mouse slots, the
// start/cancel protocol, the common point pick (with snapping), the inverting
// preview, the suspension of a tool during navigation, and the navigation tools.
//
// A tool is a start routine in src/edit that takes the host; its state lives
// in a small struct the slots share, never at file scope. For example:
//
//   void StartLinii(TNarzedzia& h) {
//     auto s = std::make_shared<TPunktXY>();            // the tool's own state
//     TOpisNarzedzia o;
//     o.Id = nzLinia;
//     o.Podpowiedz = "Wskaż pierwszy punkt.";
//     o.Sloty.Down = [&h, s](const TMysz& m) {
//       WorldCoord x, y;
//       if (!h.PobierzPunkt(true, m, x, y)) return;     // right/middle/locked/refused handled here
//       ...                                             // advance the step, change h.Dok() through its operations
//     };
//     o.Sloty.Move = [&h, s](const TMysz& m) {
//       h.PokazWspolrzedne(m.Kolumna, m.Wiersz);
//       h.PokazPodglad([=](QPainter& p) { p.drawLine(...); }, h.PioroPodgladu());
//     };
//     h.Rozpocznij(std::move(o));                       // cancels the previous tool first
//   }
//
// The command table of the main window maps a command to the start routine.
// The host erases the preview itself (navigation, keys, cancel, right click);
// a tool with graphics of its own (a floating image, a ghost) passes Ukryj
// and Sprzatnij callables. AnulujNarzedzie may be called any number of times.
// Right and middle buttons never reach a tool's Down slot: the right button
// ends the tool (common end), the middle button pans and hands control back.
// A tool with its own right-button meaning sets TOpisNarzedzia::WlasnyPrawy.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>

#include "edit/modyfikacja.h"  // TOpcjeEdycji
#include "model/liczby.h"
#include "model/obliczenia.h"  // TPunktXY
#include "view/malarz.h"
#include "view/widok.h"

namespace planora {

class TDokument;
struct TElement;

enum TNarzedzie : int {
  nzBrak = 0,
  nzLinia = 1,
  nzPolilinia = 2,
  nzWielokat = 3,
  nzProstokat = 4,
  nzPunkt = 6,
  nzTekst = 7,
  nzOkrag = 8,
  nzLuk = 10,
  nzOgrodzenieProst = 11,
  nzOgrodzenieWielokat = 12,
  nzSymbol = 13,
  nzPrzesunKopiuj = 101,
  nzUsun = 102,
  nzZaznacz = 103,
  nzUsunZawartosc = 104,
  nzRaster = 201,
  nzDanePunktu = 301,
  nzMarker = 302,
  nzZmierz = 303,
  nzPobierzXY = 305,
  nzEksportPunktu = 306,
  nzZrzutSekcji = 307,
  nzWstawienieSymbolu = 309,
  nzInformacja = 310,
  nzPowieksz = 401,
  nzPomniejsz = 402,
  nzPowiekszOkno = 403,
  nzPrzesun = 404,
  nzPrzesunWektor = 405,
};

// Snap behaviour and target kind (the snapping service reads them).
enum TTrybSnapa : int { tsUniwersalny = 1, tsJednoznaczny = 2 };
enum TRodzajSnapa : int { rsBrak = 0, rsKluczowy = 1 };

enum class TPrzycisk { Brak, Lewy, Prawy, Srodkowy };

// One mouse event in bitmap pixels.
struct TMysz {
  TPrzycisk Przycisk = TPrzycisk::Brak;
  int Kolumna = 0;
  int Wiersz = 0;
  bool Shift = false, Ctrl = false, Alt = false, Podwojny = false;
};

using TSlotMyszy = std::function<void(const TMysz&)>;

// The view's three mouse slots; the current step of a tool is what is plugged in.
struct TSloty {
  TSlotMyszy Down, Move, Up;
};


// What a tool plugs in when it starts.
struct TOpisNarzedzia {
  int Id = nzBrak;
  TSloty Sloty;                      // first step; Move usually previews and shows coordinates;
                                     // an empty Down or Move gets the default handler
  QString Podpowiedz;                // first prompt ("" = none)
  std::function<void()> Ukryj;       // hides graphics of the tool's own (beyond PokazPodglad)
  std::function<void()> Sprzatnij;   // cleanup on cancel (removes unfinished elements ...);
                                     // the right-button end runs Ukryj only
  bool WlasnyPrawy = false;          // the right button reaches Sloty.Down
};

// What the host needs from the widget that shows the bitmap.
class TEkranWidoku {
 public:
  virtual ~TEkranWidoku() = default;
  virtual void Pokaz() = 0;                             // show the bitmap as it is now
  virtual void Przerysuj() = 0;                         // full repaint of the map into the bitmap, then show
  virtual void Przesuniecie(int dx, int dy) = 0;        // bitmap offset while dragging
  virtual void Podpowiedz(const QString& tekst) = 0;    // status panel 0
  virtual void Wspolrzedne(const QString& tekst) = 0;   // status panel 1
  virtual void KursorReki(bool reka) = 0;               // hand cursor while panning
  // An image over the map that follows the cursor (the map is not repainted):
  // its picture and hot spot (the pixel under the cursor), its position
  // (shows it), hiding, and freeing it.
  virtual void UstawObrazPlywajacy(const QImage& obraz, QPoint goracy) = 0;
  virtual void PrzesunObrazPlywajacy(int kolumna, int wiersz) = 0;
  virtual void UkryjObrazPlywajacy() = 0;
  virtual void UsunObrazPlywajacy() = 0;
};


// One place that remembers what the preview drew. Figures are drawn in the
// not-XOR raster mode without antialiasing, so drawing one twice restores the pixels.
class TPodglad {
 public:
  using TFigura = std::function<void(QPainter&)>;
  // A figure that draws itself onto the bitmap in an inverting mode (for
  // example TMalarz::RysujElement(e, trOdwrocony)); it must be an involution.
  using TFiguraObrazu = std::function<void(QImage&)>;
  // Erases what is shown, draws the new figure with the pen and remembers both.
  void Pokaz(QImage& bitmapa, TFigura figura, const QPen& pioro);
  void Pokaz(QImage& bitmapa, TFiguraObrazu figura);
  // Erases what is shown (nothing when nothing is shown).
  void Ukryj(QImage& bitmapa);
  // Forgets without drawing (the bitmap was repainted underneath).
  void Zapomnij() { figura_ = nullptr; }
  bool Widoczny() const { return static_cast<bool>(figura_); }

 private:
  void Rysuj(QImage& bitmapa) const;
  TFiguraObrazu figura_;
};

class TNarzedzia {
 public:
  TNarzedzia(TDokument& dok, TWidok& widok, QImage& bitmapa, TEkranWidoku& ekran);

  // --- Events from the view widget ---
  void MouseDown(const TMysz& m);
  void MouseMove(const TMysz& m);
  void MouseUp(const TMysz& m);
  // Any key: erases the preview; arrows and Page Up/Down navigate; then repaints.
  void Klawisz(int qtKey);
  // Wheel step: towards the user zooms in (about the view's centre).
  void Kolko(bool doSiebie);
  // Wheel step about the pixel under the cursor, which keeps its world point.
  void KolkoWokolPunktu(bool powieksz, int kolumna, int wiersz);
  // Size change of the view: adapts the bitmap and repaints. With anuluj (the
  // main window itself was resized) the tool is cancelled and the slots emptied first.
  void ZmianaRozmiaru(int w, int h, bool anuluj);
  // Idle pass: defaults back into an empty or abandoned mouse-down slot.
  void Bezczynnosc();

  // --- Tool protocol ---
  // Cancels the active tool, plugs the tool's slots, sets its id and prompt.
  void Rozpocznij(TOpisNarzedzia opis);
  // Cancel (another tool starts, the view is resized): the tool's cleanup
  // (Sprzatnij, else Ukryj), id 0, prompt cleared; leaves the slots. Idempotent.
  void AnulujNarzedzie();
  // The common end (right button, locked layer, a one-shot tool done): the
  // preview erased (Ukryj, not the cleanup), id 0, prompt cleared, default slots.
  void ZakonczNarzedzie();
  // A one-shot tool completed: defaults back, id 0.
  void NarzedzieWykonane() { ZakonczNarzedzie(); }
  // Interrupts whatever runs (a document replaced, a locked layer, Esc): the
  // tool's cleanup as in AnulujNarzedzie, then the default slots as in ZakonczNarzedzie.
  void PrzerwijNarzedzie();
  // Erases the preview (and the tool's own graphics) without ending the tool.
  void UkryjPodglad();
  void ZawiesNarzedzie();
  void WznowNarzedzie();
  // Common point pick: right ends the tool, middle pans (both not accepted);
  // with sprawdzBlokade a locked active layer ends the tool with "Warstwa zablokowana!".
  // Otherwise the pixel maps to world X, Y and goes through Przyciagnij.
  bool PobierzPunkt(bool sprawdzBlokade, const TMysz& m, WorldCoord& x, WorldCoord& y);
  void UstawPodpowiedz(const QString& tekst);
  void PokazWspolrzedne(int kolumna, int wiersz);
  // Replaces the slots of the current step (the tool moves to another step).
  void UstawSloty(TSloty s) { Sloty = std::move(s); }
  TSloty Domyslne();

  // --- Preview in the inverting pen ---
  void PokazPodglad(TPodglad::TFigura figura, const QPen& pioro);
  void PokazPodglad(TPodglad::TFiguraObrazu figura);
  // Pen of the current attributes (by-layer resolved), width BiezacaGrubosc.
  QPen PioroPodgladu() const;
  // Repaint of the whole map: forgets the preview (it was painted over).
  void Przerysuj();
  // One element drawn into the bitmap (no repaint), then shown.
  void RysujElement(const TElement* e, TTrybRysowania tryb = trNormalny);
  // The fence drawn into the bitmap when there is one, then shown.
  void RysujOgrodzenie();

  // --- Pixels and world points ---
  QPoint Piks(WorldCoord x, WorldCoord y) const;
  TPunktXY Swiat(int kolumna, int wiersz) const;
  // Shifts OstatniPunkt into PoprzedniPunkt and stores the new point.
  void Zapamietaj(WorldCoord x, WorldCoord y);
  // Tolerance of ZnajdzElement: five pixels in world units.
  std::int64_t TolerancjaWskazania() const;

  // --- Navigation (commands of the "Zoom" toolbar) ---
  void Powieksz();
  void Pomniejsz();
  void PowiekszOkno();
  void Przesun();
  void PrzesunOWektor();
  void Calosc();

  // Snapping service: replaces (x, y) by the point to use, false refuses the
  // click. Tolerance in world units. The default is the program's snapping
  // (forced point, key points, grid) with the host's snap mode and kind.
  std::function<bool(WorldCoord& x, WorldCoord& y, std::int64_t tolerancja)> Przyciagnij;

  // --- State (read by tools, commands and the idle pass) ---
  TSloty Sloty;
  int AktywneNarzedzie = nzBrak;
  int Nawigacja = nzBrak;          // running navigation tool, 0 = none
  bool HandleryZawieszone = false;
  bool PrzesuwanieTrwale = false;
  TPunktXY PunktKotwicy;
  TPunktXY PoprzedniPunkt{-10000, 0};
  TPunktXY OstatniPunkt{0, 0};
  // The element under construction (polyline, polygon) and the document's
  // deletion counter when it was last known to be linked.
  TElement* BiezacyElement = nullptr;
  std::uint64_t LicznikBiezacego = 0;
  struct {
    bool Jest = false;
    WorldCoord X = 0, Y = 0;
  } PunktWymuszony;
  // Insertion point of a new symbol pattern ("Wskaż punkt"); the view's
  // repaint draws its cross while it is set.
  std::optional<TPunktXY> PunktWstawienia;
  int TrybSnapa = tsUniwersalny;
  int RodzajSnapa = rsBrak;
  QString Podpowiedz;
  QString TekstWspolrzednych;
  TOpcjeEdycji OpcjeEdycji;  // of the frames; kept for the program run

  TDokument& Dok() { return dok_; }
  const TDokument& Dok() const { return dok_; }
  TEkranWidoku& Ekran() { return ekran_; }
  TWidok& Widok() { return widok_; }
  QImage& Bitmapa() { return bitmapa_; }
  TPodglad& Podglad() { return podglad_; }

  // Status panel 1 text of a world position: metres with four decimals, X, two spaces, Y.
  static QString TekstPolozenia(WorldCoord x, WorldCoord y);

 private:
  void Koniec(bool sprzatnij);
  void DomyslnyDown(const TMysz& m);
  void ZacznijPrzeciaganie(const TMysz& m);
  void ZakonczNawigacje();
  void StartNawigacji(int id, TSloty s, const QString& podpowiedz = {});
  void NawigacjaDwochPunktow(int id, std::function<void(int, int, int, int)> wykonaj,
                             std::function<void(QPainter&, QPoint, QPoint)> figura, QPen pioro);

  TDokument& dok_;
  TWidok& widok_;
  QImage& bitmapa_;
  TEkranWidoku& ekran_;
  TPodglad podglad_;
  TSloty zapisane_;
  std::function<void()> ukryj_, sprzatnij_;
  bool wlasnyPrawy_ = false;
  // Drag and two-click navigation state.
  bool ciagnie_ = false;
  TPrzycisk przyciskCiagniecia_ = TPrzycisk::Brak;
  int startK_ = 0, startW_ = 0, dx_ = 0, dy_ = 0;
  bool pierwszyRog_ = false;
  int rogK_ = 0, rogW_ = 0;
};

}  // namespace planora

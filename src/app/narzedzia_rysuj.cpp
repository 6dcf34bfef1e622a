// The drawing tools: line, polyline, polygon, rectangle by three points,
// circle, arc, survey point, text and symbol insertion.
#include <cmath>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "app/narzedzia_wspolne.h"
#include "edit/modyfikacja.h"
#include "model/obliczenia.h"
#include "model/cp1250.h"
#include "model/komunikaty.h"

namespace planora {
namespace edycja {

// Drawing widget of the main window; the tool helpers reach the view and the bitmap through it.
TRys& Rys() { return *OknoGlowne()->Rys(); }
TNarzedzia& H() { return Rys().Narzedzia(); }

// World to pixel: world Y gives the column and world X gives the row, so world X runs along the
// vertical screen axis.
QPoint Piks(WorldCoord x, WorldCoord y) {
  const TWidok& w = Rys().Widok();
  return {w.NaKolumne(y), w.NaWiersz(x)};
}

// Inverse of Piks. The pixel is multiplied by 10000 before the view conversion, so ZWiersza and
// ZKolumny take units of 1/10000 pixel.
TPunktXY Swiat(int kolumna, int wiersz) {
  const TWidok& w = Rys().Widok();
  return {w.ZWiersza(static_cast<long double>(wiersz) * 10000), w.ZKolumny(static_cast<long double>(kolumna) * 10000)};
}

// Moves the last point into the previous one and stores the new point, keeping the two most recent
// tool points.
void Zapamietaj(WorldCoord x, WorldCoord y) {
  TNarzedzia& h = H();
  h.PoprzedniPunkt = h.OstatniPunkt;
  h.OstatniPunkt = {x, y};
}

// Paints one element into the bitmap in the given mode. The painter is scoped so that it finishes
// before Pokaz.
void Rysuj(const TElement* e, TTrybRysowania tryb) {
  {
    TMalarz m(Dokument(), Rys().Widok(), Rys().Bitmapa());
    m.RysujElement(e, tryb);
  }
  Rys().Pokaz();
}

// Five pixels expressed in world units; for example, Skala 200 gives 1000.
std::int64_t TolerancjaWskazania() { return Zaokraglij(5.0L * Rys().Widok().Skala); }

// Overlay for the point and text tools. It ignores mouse events so that clicks reach the drawing
// widget, and has no system background so that only its image shows.
TObrazPlywajacy::TObrazPlywajacy(QWidget* rodzic) : QWidget(rodzic) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setObjectName(QStringLiteral("ObrazPlywajacy"));
}

// Resizes the widget to the image and stores the hot spot, the image pixel meant to sit under the
// cursor.
void TObrazPlywajacy::Ustaw(const QImage& obraz, QPoint goracy) {
  obraz_ = obraz;
  goracy_ = goracy;
  resize(obraz.size());
  update();
}

// Places the widget so that the hot spot lands on the given pixel. For example, a hot spot of (10,
// 5) at cursor (200, 100) puts the top left corner at (190, 95).
void TObrazPlywajacy::PrzesunDo(int kolumna, int wiersz) { move(kolumna - goracy_.x(), wiersz - goracy_.y()); }

void TObrazPlywajacy::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, obraz_);
}

}  // namespace edycja

using namespace edycja;

namespace {

TSlotMyszy Wspolrzedne() {
  return [](const TMysz& m) { H().PokazWspolrzedne(m.Kolumna, m.Wiersz); };
}

// A new linear element with the current attributes.
TLinia* NowaLinia(std::uint16_t typ) {
  const TDokument& d = Dokument();
  auto* l = new TLinia(typ);
  l->Warstwa = static_cast<std::uint16_t>(d.AktywnaWarstwa);
  l->Kolor = d.BiezacyKolor;
  l->TypLinii = d.BiezacyTypLinii;
  l->Grubosc = d.BiezacaGrubosc;
  return l;
}

// Resolves KolorJakWarstwa to the active layer's colour. When the active layer index is out of
// range, the KolorJakWarstwa value itself is converted.
QColor KolorBiezacy() {
  const TDokument& d = Dokument();
  std::uint32_t k = d.BiezacyKolor;
  if (k == KolorJakWarstwa && d.AktywnaWarstwa >= 0 && d.AktywnaWarstwa < static_cast<int>(d.TWar.size()))
    k = d.TWar[d.AktywnaWarstwa].Kolor;
  return QColor::fromRgb(KolorQ(k));
}

// Rubber line from the anchor to the cursor.
void GumkaOdKotwicy(const TMysz& m) {
  TNarzedzia& h = H();
  h.PokazWspolrzedne(m.Kolumna, m.Wiersz);
  const QPoint a = Piks(h.PunktKotwicy.X, h.PunktKotwicy.Y), b(m.Kolumna, m.Wiersz);
  h.PokazPodglad([a, b](QPainter& p) { p.drawLine(a, b); }, h.PioroPodgladu());
}

// ---------------------------------------------------------------- line

void KrokLinii1(const TMysz& m);

// Second click: builds a two-vertex line from the anchor, adds it and draws it, then returns to
// the first step, so each line is a separate element.
void KrokLinii2(const TMysz& m) {
  TNarzedzia& h = H();
  WorldCoord x, y;
  if (!h.PobierzPunkt(true, m, x, y)) return;
  TLinia* l = NowaLinia(reLinia);
  DodajWierzcholek(l, h.PunktKotwicy.X, h.PunktKotwicy.Y);
  DodajWierzcholek(l, x, y);
  UstalZakresPoliLinii(l);
  Dokument().DodajElement(l);
  h.UkryjPodglad();
  Rysuj(l);
  h.PoprzedniPunkt = h.PunktKotwicy;
  h.OstatniPunkt = {x, y};
  h.UstawSloty({KrokLinii1, Wspolrzedne(), {}});
  h.UstawPodpowiedz(QStringLiteral("Wskaż pierwszy punkt."));
}

// First click: sets the anchor and switches the move slot to the rubber line.
void KrokLinii1(const TMysz& m) {
  TNarzedzia& h = H();
  WorldCoord x, y;
  if (!h.PobierzPunkt(true, m, x, y)) return;
  h.PunktKotwicy = {x, y};
  Zapamietaj(x, y);
  h.UstawSloty({KrokLinii2, GumkaOdKotwicy, {}});
  h.UstawPodpowiedz(QStringLiteral("Wskaż drugi punkt."));
}

// ---------------------------------------------------------------- polyline and polygon

// The element under construction, unless something deleted it meanwhile.
std::uint64_t licznikBiezacego = 0;
// The pointer is checked only when the deletion counter has changed. It must still exist, be
// linear and end at the anchor; otherwise it is dropped, and the next click starts a new element.
TLinia* Biezacy() {
  TNarzedzia& h = H();
  const TDokument& d = Dokument();
  // A record at the same address is ours only if it still ends at the anchor.
  if (h.BiezacyElement && d.LicznikUsuniec != licznikBiezacego) {
    const auto* l = static_cast<const TLinia*>(h.BiezacyElement);
    if (!Istnieje(d, l) || !JestLiniowy(l->Typ) || !l->OstatniWierzcholek ||
        l->OstatniWierzcholek->X != h.PunktKotwicy.X || l->OstatniWierzcholek->Y != h.PunktKotwicy.Y)
      h.BiezacyElement = nullptr;
  }
  licznikBiezacego = d.LicznikUsuniec;
  return static_cast<TLinia*>(h.BiezacyElement);
}

// True when there are at least two vertex nodes and the first and last coincide.
bool Zamkniety(const TLinia* l) {
  return l->Wierzcholki && l->Wierzcholki != l->OstatniWierzcholek && l->Wierzcholki->X == l->OstatniWierzcholek->X &&
         l->Wierzcholki->Y == l->OstatniWierzcholek->Y;
}

// The second click creates the element from the anchor and this point. Later clicks append to it
// between PrzedZmiana and PoZmianie. Each new point becomes the anchor for the next rubber line.
void KolejnyWierzcholek(const TMysz& m, std::uint16_t typ) {
  TNarzedzia& h = H();
  WorldCoord x, y;
  if (!h.PobierzPunkt(true, m, x, y)) return;
  TDokument& d = Dokument();
  TLinia* l = Biezacy();
  if (!l) {
    l = NowaLinia(typ);
    DodajWierzcholek(l, h.PunktKotwicy.X, h.PunktKotwicy.Y);
    DodajWierzcholek(l, x, y);
    UstalZakresPoliLinii(l);
    d.DodajElement(l);
    h.BiezacyElement = l;
    licznikBiezacego = d.LicznikUsuniec;
  } else {
    d.PrzedZmiana(l);
    DodajWierzcholek(l, x, y);
    UstalZakresPoliLinii(l);
    d.PoZmianie(l);
  }
  h.UkryjPodglad();
  Rysuj(l);
  h.PoprzedniPunkt = h.PunktKotwicy;
  h.OstatniPunkt = {x, y};
  h.PunktKotwicy = {x, y};
}

// Only sets the anchor; the element itself is created at the next click. In the polygon tool, a
// right click in later steps restarts the tool.
void PierwszyWierzcholek(const TMysz& m, std::uint16_t typ) {
  TNarzedzia& h = H();
  WorldCoord x, y;
  if (!h.PobierzPunkt(true, m, x, y)) return;
  h.PunktKotwicy = {x, y};
  Zapamietaj(x, y);
  if (typ == rePolilinia) {
    h.UstawSloty({[](const TMysz& k) { KolejnyWierzcholek(k, rePolilinia); }, GumkaOdKotwicy, {}});
    h.UstawPodpowiedz(QStringLiteral("Wskaż punkt"));
  } else {
    h.UstawSloty({[](const TMysz& k) {
                    if (k.Przycisk == TPrzycisk::Prawy) {
                      StartWielokata();
                      return;
                    }
                    KolejnyWierzcholek(k, reWielokat);
                  },
                  GumkaOdKotwicy, {}});
    h.UstawPodpowiedz(QStringLiteral("Wskaż punkt (Kliknij \"Zamknij wielokąt\" aby zakończyć)"));
  }
}

// ---------------------------------------------------------------- rectangle

struct {
  // First two corners; the segment P1 P2 is one side of the rectangle.
  TPunktXY P1, P2;
} prostokat;

// Third corner projected onto the line through P2 perpendicular to P1P2, and the fourth corner.
bool RogiProstokata(TPunktXY q, TPunktXY& q2, TPunktXY& p4) {
  const TPunktXY p1 = prostokat.P1, p2 = prostokat.P2;
  if (p1.X == p2.X) {
    q2 = {q.X, p2.Y};
  } else if (p1.Y == p2.Y) {
    q2 = {p2.X, q.Y};
  } else {
    const long double k = (static_cast<long double>(p2.Y) - p1.Y) / (static_cast<long double>(p2.X) - p1.X);
    const long double b1 = q.Y - k * q.X;        // through Q with slope k
    const long double b2 = p2.Y + p2.X / k;      // through P2 with slope -1/k
    const long double x = (b2 - b1) / (k + 1 / k);
    q2 = {Zaokraglij(x), Zaokraglij(k * x + b1)};
  }
  if (q2.X == p2.X && q2.Y == p2.Y) return false;
  p4 = {p1.X + q2.X - p2.X, p1.Y + q2.Y - p2.Y};
  return true;
}

void KrokProstokata1(const TMysz& m);

// Third click: a zero-width rectangle is ignored. Otherwise the closed five-vertex ring P1, P2,
// Q2, P4, P1 is added and the tool restarts.
void KrokProstokata3(const TMysz& m) {
  TNarzedzia& h = H();
  WorldCoord x, y;
  if (!h.PobierzPunkt(true, m, x, y)) return;
  TPunktXY q2, p4;
  if (!RogiProstokata({x, y}, q2, p4)) return;
  TLinia* l = NowaLinia(reProstokat);
  for (TPunktXY p : {prostokat.P1, prostokat.P2, q2, p4, prostokat.P1}) DodajWierzcholek(l, p.X, p.Y);
  UstalZakresPoliLinii(l);
  Dokument().DodajElement(l);
  h.UkryjPodglad();
  Rysuj(l);
  StartProstokata();
}

// With no valid third corner, the preview collapses to the segment P1 P2.
void GumkaProstokata(const TMysz& m) {
  TNarzedzia& h = H();
  h.PokazWspolrzedne(m.Kolumna, m.Wiersz);
  TPunktXY q2, p4;
  if (!RogiProstokata(Swiat(m.Kolumna, m.Wiersz), q2, p4)) q2 = p4 = prostokat.P2;
  const QPolygon w({Piks(prostokat.P1.X, prostokat.P1.Y), Piks(prostokat.P2.X, prostokat.P2.Y), Piks(q2.X, q2.Y),
                    Piks(p4.X, p4.Y), Piks(prostokat.P1.X, prostokat.P1.Y)});
  h.PokazPodglad([w](QPainter& p) { p.drawPolyline(w); }, h.PioroPodgladu());
}

// A second point equal to P1 is ignored because it gives no side direction.
void KrokProstokata2(const TMysz& m) {
  TNarzedzia& h = H();
  WorldCoord x, y;
  if (!h.PobierzPunkt(true, m, x, y)) return;
  if (x == prostokat.P1.X && y == prostokat.P1.Y) return;
  prostokat.P2 = {x, y};
  h.PoprzedniPunkt = prostokat.P1;
  h.OstatniPunkt = prostokat.P2;
  h.UstawSloty({KrokProstokata3, GumkaProstokata, {}});
  h.UstawPodpowiedz(QStringLiteral("Pokaż trzeci punkt"));
}

void KrokProstokata1(const TMysz& m) {
  TNarzedzia& h = H();
  WorldCoord x, y;
  if (!h.PobierzPunkt(true, m, x, y)) return;
  prostokat.P1 = {x, y};
  h.PunktKotwicy = {x, y};
  Zapamietaj(x, y);
  h.UstawSloty({KrokProstokata2, GumkaOdKotwicy, {}});
  h.UstawPodpowiedz(QStringLiteral("Pokaż drugi punkt"));
}

// ---------------------------------------------------------------- circle

void KrokOkregu1(const TMysz& m);

// The radius is measured in pixels from the centre's pixel; for example, a cursor 30 right and 40
// down gives 50.
void GumkaOkregu(const TMysz& m) {
  TNarzedzia& h = H();
  h.PokazWspolrzedne(m.Kolumna, m.Wiersz);
  const QPoint c = Piks(h.PunktKotwicy.X, h.PunktKotwicy.Y);
  const double r = std::hypot(m.Kolumna - c.x(), m.Wiersz - c.y());
  h.PokazPodglad([c, r](QPainter& p) { p.drawEllipse(QPointF(c), r, r); }, h.PioroPodgladu());
}

// The radius is the world distance from the centre to the click, and a negative current thickness
// is stored as 0. The tool then waits for the next centre.
void KrokOkregu2(const TMysz& m) {
  TNarzedzia& h = H();
  WorldCoord x, y;
  if (!h.PobierzPunkt(true, m, x, y)) return;
  const TDokument& d = Dokument();
  auto* o = new TOkrag(reOkrag);
  o->Warstwa = static_cast<std::uint16_t>(d.AktywnaWarstwa);
  o->Kolor = d.BiezacyKolor;
  o->TypLinii = d.BiezacyTypLinii;
  o->Grubosc = static_cast<std::uint32_t>(std::max(0, d.BiezacaGrubosc));
  o->X = h.PunktKotwicy.X;
  o->Y = h.PunktKotwicy.Y;
  o->R = Odleglosc(h.PunktKotwicy, {x, y});
  UstalZakres(o);
  Dokument().DodajElement(o);
  h.UkryjPodglad();
  Rysuj(o);
  h.PoprzedniPunkt = h.PunktKotwicy;
  h.OstatniPunkt = {x, y};
  h.UstawSloty({KrokOkregu1, Wspolrzedne(), {}});
}

void KrokOkregu1(const TMysz& m) {
  TNarzedzia& h = H();
  WorldCoord x, y;
  if (!h.PobierzPunkt(true, m, x, y)) return;
  h.PunktKotwicy = {x, y};
  Zapamietaj(x, y);
  h.UstawSloty({KrokOkregu2, GumkaOkregu, {}});
}

// ---------------------------------------------------------------- arc

struct {
  // Start point of the arc and the radius that it fixes.
  TPunktXY S;
  std::int64_t R = 0;
} luk;

// Draws the preview from the start azimuth to the cursor's azimuth at the stored radius, which is
// divided by Skala to get pixels. A negative azimuth leaves the previous preview in place.
void GumkaLuku(const TMysz& m) {
  TNarzedzia& h = H();
  h.PokazWspolrzedne(m.Kolumna, m.Wiersz);
  const TPunktXY c = h.PunktKotwicy, k = Swiat(m.Kolumna, m.Wiersz);
  const long double koniec = Azymut(c, k);
  if (koniec < 0) return;
  const QPoint cp = Piks(c.X, c.Y);
  const std::vector<QPointF> pkt = PunktyLuku(cp.x(), cp.y(), static_cast<double>(luk.R) / Rys().Widok().Skala,
                                              Azymut(c, luk.S), koniec);
  h.PokazPodglad([pkt](QPainter& p) { p.drawPolyline(pkt.data(), static_cast<int>(pkt.size())); },
                 h.PioroPodgladu());
}

// Only the direction of the end click is used, so the radius stays the one fixed by the start
// point.
void KrokLuku3(const TMysz& m) {
  TNarzedzia& h = H();
  if (m.Przycisk == TPrzycisk::Prawy) {
    StartLuku();
    return;
  }
  WorldCoord x, y;
  if (!h.PobierzPunkt(false, m, x, y)) return;
  const TPunktXY c = h.PunktKotwicy;
  // The third point gives only a direction: one on S or on the centre gives none.
  if ((x == luk.S.X && y == luk.S.Y) || (x == c.X && y == c.Y)) return;
  const TDokument& d = Dokument();
  auto* l = new TLuk;
  l->Warstwa = static_cast<std::uint16_t>(d.AktywnaWarstwa);
  l->Kolor = d.BiezacyKolor;
  l->TypLinii = d.BiezacyTypLinii;
  l->Grubosc = static_cast<std::uint32_t>(std::max(0, d.BiezacaGrubosc));
  l->X = c.X;
  l->Y = c.Y;
  l->R = luk.R;
  l->KatPoczatkowy = Azymut(c, luk.S);
  l->KatKoncowy = Azymut(c, {x, y});
  UstalZakres(l);
  Dokument().DodajElement(l);
  h.UkryjPodglad();
  Rysuj(l);
  StartLuku();
}

// A start point equal to the centre is ignored because it gives a zero radius.
void KrokLuku2(const TMysz& m) {
  TNarzedzia& h = H();
  if (m.Przycisk == TPrzycisk::Prawy) {
    StartLuku();
    return;
  }
  WorldCoord x, y;
  if (!h.PobierzPunkt(false, m, x, y)) return;
  if (x == h.PunktKotwicy.X && y == h.PunktKotwicy.Y) return;
  luk.S = {x, y};
  luk.R = Odleglosc(h.PunktKotwicy, luk.S);
  h.PoprzedniPunkt = h.PunktKotwicy;
  h.OstatniPunkt = luk.S;
  h.UstawSloty({KrokLuku3, GumkaLuku, {}});
  h.UstawPodpowiedz(QStringLiteral("Pokaż koniec łuku"));
}

// A right click ends the tool at this step; in the later steps it restarts the arc.
void KrokLuku1(const TMysz& m) {
  TNarzedzia& h = H();
  if (m.Przycisk == TPrzycisk::Prawy) {
    h.ZakonczNarzedzie();
    return;
  }
  WorldCoord x, y;
  if (!h.PobierzPunkt(false, m, x, y)) return;
  h.PunktKotwicy = {x, y};
  Zapamietaj(x, y);
  h.UstawSloty({KrokLuku2, GumkaOdKotwicy, {}});
  h.UstawPodpowiedz(QStringLiteral("Pokaż początek łuku"));
}

// ---------------------------------------------------------------- point and text

// The floating image of the point or text tool, rebuilt when its look changes.
struct {
  // Overlay widget, parented to the drawing widget and created on the first move.
  TObrazPlywajacy* Obraz = nullptr;
  // Every input of the image, joined into one string, so the image is rebuilt only when one of
  // them changes.
  QString Klucz;
} plywajacy;

// Deletes the overlay and clears the key, so the next move builds both anew.
void UsunPlywajacy() {
  delete plywajacy.Obraz;
  plywajacy.Obraz = nullptr;
  plywajacy.Klucz.clear();
}

void UkryjPlywajacy() {
  if (plywajacy.Obraz) plywajacy.Obraz->hide();
}

// Font named in CP1250, with a pixel size of at least 1.
QFont Czcionka(const std::string& nazwa1250, int pikseli) {
  QFont f(Z1250(nazwa1250));
  f.setPixelSize(std::max(1, pikseli));
  return f;
}

// Image of a text of height h world units justified at the hot spot.
QImage ObrazTekstu(const QString& tekst, const QFont& f, int j, QPoint& goracy, QColor kolor) {
  const QFontMetrics fm(f);
  const int w = std::max(1, fm.horizontalAdvance(tekst)), h = std::max(1, fm.height());
  QImage o(w + 2, h + 2, QImage::Format_ARGB32_Premultiplied);
  o.fill(Qt::transparent);
  QPainter p(&o);
  p.setFont(f);
  p.setPen(kolor);
  p.drawText(1, 1 + fm.ascent(), tekst);
  const int kol = (j - 1) % 3, wie = (j - 1) / 3;  // column: left/centre/right; row: bottom/middle/top
  goracy = {1 + (kol == 0 ? 0 : kol == 1 ? w / 2 : w), 1 + (wie == 0 ? h : wie == 1 ? h / 2 : 0)};
  return o;
}

// The text height in pixels is the world height divided by Skala, and is at least 1.
void PokazPlywajacy(const TMysz& m, bool punkt) {
  TNarzedzia& h = H();
  h.PokazWspolrzedne(m.Kolumna, m.Wiersz);
  const TDokument& d = Dokument();
  const std::int64_t s = Rys().Widok().Skala;
  const QString tekst = Z1250(punkt ? d.BiezacyNumer : d.BiezacyTekst);
  const int piks = static_cast<int>(std::max<std::int64_t>(1, d.BiezacaWysokoscTekstu / s));
  const QString klucz = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                            .arg(s)
                            .arg(tekst)
                            .arg(Z1250(d.BiezacaCzcionka))
                            .arg(d.BiezacaWysokoscTekstu)
                            .arg(d.BiezaceJustowanie)
                            .arg(d.BiezacaWielkoscPunktu)
                            .arg(d.OpisDX)
                            .arg(d.OpisDY)
                            .arg(KolorBiezacy().rgb());
  if (!plywajacy.Obraz) plywajacy.Obraz = new TObrazPlywajacy(&Rys());
  if (klucz != plywajacy.Klucz) {
    plywajacy.Klucz = klucz;
    QPoint goracy;
    QImage obraz;
    const QFont f = Czcionka(d.BiezacaCzcionka, piks);
    const QFontMetrics fm(f);
    // Text wider than ten view widths, or taller than ten view heights, is not rendered; the
    // overlay then holds a single transparent pixel.
    const bool zaDuzy = fm.horizontalAdvance(tekst) > 10 * Rys().Widok().W || piks > 10 * Rys().Widok().H;
    if (!punkt) {
      obraz = zaDuzy || tekst.isEmpty() ? QImage(1, 1, QImage::Format_ARGB32_Premultiplied)
                                        : ObrazTekstu(tekst, f, d.BiezaceJustowanie, goracy, KolorBiezacy());
      if (zaDuzy || tekst.isEmpty()) obraz.fill(Qt::transparent);
    } else {
      // The mark, and the number placed at the label offsets.
      const int r = static_cast<int>(Zaokraglij(static_cast<long double>(d.Opcje.SkalaPunktow) *
                                                d.BiezacaWielkoscPunktu / 100 / s));
      const int dx = static_cast<int>(d.OpisDX / s), dy = static_cast<int>(d.OpisDY / s);
      QPoint gt;
      const QImage t = zaDuzy || tekst.isEmpty() ? QImage() : ObrazTekstu(tekst, f, d.BiezaceJustowanie, gt, KolorBiezacy());
      // Each side reaches far enough for both the circle (r + 1) and the offset label, and the hot
      // spot is the circle centre. Each image dimension is capped at 4000 pixels.
      const int lewo = std::max(r + 1, gt.x() - dx), gora = std::max(r + 1, gt.y() + dy);
      const int prawo = std::max(r + 1, t.width() - gt.x() + dx), dol = std::max(r + 1, t.height() - gt.y() - dy);
      obraz = QImage(std::min(4000, lewo + prawo + 1), std::min(4000, gora + dol + 1), QImage::Format_ARGB32_Premultiplied);
      obraz.fill(Qt::transparent);
      goracy = {lewo, gora};
      QPainter p(&obraz);
      p.setPen(KolorBiezacy());
      p.drawEllipse(goracy, r, r);
      if (!t.isNull()) p.drawImage(goracy.x() + dx - gt.x(), goracy.y() - dy - gt.y(), t);
    }
    plywajacy.Obraz->Ustaw(obraz, goracy);
  }
  plywajacy.Obraz->PrzesunDo(m.Kolumna, m.Wiersz);
  plywajacy.Obraz->show();
}

// The label is offset by adding OpisDY to X and OpisDX to Y, which matches the screen axes of Piks
// and the overlay's preview.
void KlikPunktu(const TMysz& m) {
  TNarzedzia& h = H();
  WorldCoord x, y;
  if (!h.PobierzPunkt(true, m, x, y)) return;
  Zapamietaj(x, y);
  TDokument& d = Dokument();
  auto* p = new TPunkt;
  p->Warstwa = static_cast<std::uint16_t>(d.AktywnaWarstwa);
  p->Kolor = d.BiezacyKolor;
  p->Numer = d.BiezacyNumer;
  p->Czcionka = d.BiezacaCzcionka;
  p->AtrybutCzcionki = d.BiezacyAtrybutCzcionki;
  p->Justowanie = d.BiezaceJustowanie;
  p->X = x;
  p->Y = y;
  p->Wielkosc = d.BiezacaWielkoscPunktu;
  p->OpisX = x + d.OpisDY;
  p->OpisY = y + d.OpisDX;
  p->Wspolczynnik = 10000;
  p->OpisWysokosc = d.BiezacaWysokoscTekstu;
  p->OpisSzerokosc = SzerokoscTekstu(p->Numer, p->Czcionka, p->OpisWysokosc);
  UstalZakres(p);
  d.DodajElement(p);
  h.Przerysuj();
}

// After the text is placed, the overlay is hidden, and the next mouse move shows it again.
void KlikTekstu(const TMysz& m) {
  TNarzedzia& h = H();
  TDokument& d = Dokument();
  if (d.BiezacyTekst.empty()) return;  // every click waits for a text, the right one too
  if (m.Przycisk == TPrzycisk::Prawy) {
    h.ZakonczNarzedzie();
    return;
  }
  WorldCoord x, y;
  if (!h.PobierzPunkt(true, m, x, y)) return;
  Zapamietaj(x, y);
  auto* t = new TTekst;
  t->Warstwa = static_cast<std::uint16_t>(d.AktywnaWarstwa);
  t->Kolor = d.BiezacyKolor;
  t->UstawTekst(d.BiezacyTekst);
  t->Czcionka = d.BiezacaCzcionka;
  t->AtrybutCzcionki = d.BiezacyAtrybutCzcionki;
  t->Justowanie = d.BiezaceJustowanie;
  t->X = x;
  t->Y = y;
  t->Wysokosc = d.BiezacaWysokoscTekstu;
  t->Szerokosc = SzerokoscTekstu(t->Tekst, t->Czcionka, t->Wysokosc);
  UstalZakres(t);
  d.DodajElement(t);
  UkryjPlywajacy();
  Rysuj(t);
}

}  // namespace

void StartLinii() {
  TOpisNarzedzia o;
  o.Id = nzLinia;
  o.Podpowiedz = QStringLiteral("Wskaż pierwszy punkt.");
  o.Sloty = {KrokLinii1, Wspolrzedne(), {}};
  H().Rozpocznij(std::move(o));
}

void StartPolilinii() {
  TOpisNarzedzia o;
  o.Id = nzPolilinia;
  o.Podpowiedz = QStringLiteral("Wskaż punkt");
  o.Sloty = {[](const TMysz& m) { PierwszyWierzcholek(m, rePolilinia); }, Wspolrzedne(), {}};
  H().Rozpocznij(std::move(o));
  // The current element is cleared after Rozpocznij, so the next clicks start a new polyline.
  H().BiezacyElement = nullptr;
}

void StartWielokata() {
  TOpisNarzedzia o;
  o.Id = nzWielokat;
  o.Podpowiedz = QStringLiteral("Wskaż punkt");
  o.Sloty = {[](const TMysz& m) { PierwszyWierzcholek(m, reWielokat); }, Wspolrzedne(), {}};
  o.WlasnyPrawy = true;
  // An open polygon goes when the tool is cancelled; a closed one stays.
  o.Sprzatnij = [] {
    TLinia* l = Biezacy();
    H().BiezacyElement = nullptr;
    if (!l || Zamkniety(l)) return;
    Dokument().UsunElement(l);
    H().Przerysuj();
  };
  H().Rozpocznij(std::move(o));
  H().BiezacyElement = nullptr;
}

// Appends a copy of the first vertex to close the ring, then restarts the tool. Zamkniety then
// holds for the polygon, so the cleanup in StartWielokata leaves it in place.
void ZamknijWielokat() {
  TNarzedzia& h = H();
  if (h.AktywneNarzedzie != nzWielokat || !Biezacy()) return;
  auto* l = static_cast<TLinia*>(h.BiezacyElement);
  TDokument& d = Dokument();
  d.PrzedZmiana(l);
  DodajWierzcholek(l, l->Wierzcholki->X, l->Wierzcholki->Y);
  UstalZakresPoliLinii(l);
  d.PoZmianie(l);
  h.UkryjPodglad();
  Rysuj(l);
  StartWielokata();
}

void StartProstokata() {
  TOpisNarzedzia o;
  o.Id = nzProstokat;
  o.Podpowiedz = QStringLiteral("Pokaż pierwszy punkt");
  o.Sloty = {KrokProstokata1, Wspolrzedne(), {}};
  H().Rozpocznij(std::move(o));
}

void StartOkregu() {
  TOpisNarzedzia o;
  o.Id = nzOkrag;
  o.Sloty = {KrokOkregu1, Wspolrzedne(), {}};
  H().Rozpocznij(std::move(o));
}

void StartLuku() {
  TOpisNarzedzia o;
  o.Id = nzLuk;
  o.Podpowiedz = QStringLiteral("Pokaż środek łuku");
  o.Sloty = {KrokLuku1, Wspolrzedne(), {}};
  o.WlasnyPrawy = true;
  H().Rozpocznij(std::move(o));
}

// Ukryj hides the overlay and Sprzatnij deletes it; the move slot builds it again when needed.
void StartPunktu() {
  TOpisNarzedzia o;
  o.Id = nzPunkt;
  o.Sloty = {KlikPunktu, [](const TMysz& m) { PokazPlywajacy(m, true); }, {}};
  o.Ukryj = UkryjPlywajacy;
  o.Sprzatnij = UsunPlywajacy;
  H().Rozpocznij(std::move(o));
}

void StartTekstu() {
  TOpisNarzedzia o;
  o.Id = nzTekst;
  o.Sloty = {KlikTekstu, [](const TMysz& m) { PokazPlywajacy(m, false); }, {}};
  o.Ukryj = UkryjPlywajacy;
  o.Sprzatnij = UsunPlywajacy;
  o.WlasnyPrawy = true;
  H().Rozpocznij(std::move(o));
}

void StartSymbolu() {
  // No pattern can be chosen before the symbol library window exists.
  Komunikat(QStringLiteral("Brak aktywnego symbolu!"));
}

}  // namespace planora

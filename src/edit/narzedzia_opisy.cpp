// The survey point and text tools, each with the floating image of what a
// click would place.
#include <memory>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "edit/narzedzia_edycji.h"
#include "edit/narzedzia_wspolne.h"
#include "model/cp1250.h"
#include "model/dziennik.h"

namespace planora {
namespace {

// The current colour. KolorJakWarstwa takes the active layer's colour when the layer index is in
// range; otherwise the value is used as it stands.
QColor KolorBiezacy(const TDokument& d) {
  std::uint32_t k = d.BiezacyKolor;
  if (k == KolorJakWarstwa && d.AktywnaWarstwa >= 0 && d.AktywnaWarstwa < static_cast<int>(d.TWar.size()))
    k = d.TWar[d.AktywnaWarstwa].Kolor;
  return QColor::fromRgb(KolorQ(k));
}

QFont Czcionka(const std::string& nazwa1250, int pikseli) {
  QFont f(Z1250(nazwa1250));
  // At least one pixel, so a tiny height still gives a usable font.
  f.setPixelSize(std::max(1, pikseli));
  return f;
}

// Image of a text justified at the hot spot.
QImage ObrazTekstu(const QString& tekst, const QFont& f, int j, QPoint& goracy, QColor kolor) {
  const QFontMetrics fm(f);
  // The image has a one-pixel margin on each side, and the text sits on a baseline at 1 + ascent.
  // For example, j=5 gives column 1 and row 1, so the hot spot is (1+w/2, 1+h/2); j=9 gives (1+w,
  // 1).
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

// The floating image of the point (punkt) or text tool; it is rebuilt only
// when what it shows changed (the key).
void PokazPlywajacy(TNarzedzia& h, QString& klucz, const TMysz& m, bool punkt) {
  h.PokazWspolrzedne(m.Kolumna, m.Wiersz);
  const TDokument& d = h.Dok();
  const TWidok& widok = h.Widok();
  const std::int64_t s = widok.Skala;
  const QString tekst = Z1250(punkt ? d.BiezacyNumer : d.BiezacyTekst);
  // A height in world units divided by the scale gives pixels; for example, 2000 at Skala 100
  // gives 20, never less than 1.
  const int piks = static_cast<int>(std::max<std::int64_t>(1, d.BiezacaWysokoscTekstu / s));
  const QColor kolor = KolorBiezacy(d);
  // The key joins everything that changes the picture; while it is unchanged, the image is only
  // moved.
  const QString nowy = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                           .arg(s)
                           .arg(tekst)
                           .arg(Z1250(d.BiezacaCzcionka))
                           .arg(d.BiezacaWysokoscTekstu)
                           .arg(d.BiezaceJustowanie)
                           .arg(d.BiezacaWielkoscPunktu)
                           .arg(d.OpisDX)
                           .arg(d.OpisDY)
                           .arg(kolor.rgb());
  if (nowy != klucz) {
    klucz = nowy;
    QPoint goracy;
    QImage obraz;
    const QFont f = Czcionka(d.BiezacaCzcionka, piks);
    const QFontMetrics fm(f);
    // Text wider than ten view widths or taller than ten view heights is not rendered; a
    // transparent one-pixel image stands in.
    const bool zaDuzy = fm.horizontalAdvance(tekst) > 10 * widok.W || piks > 10 * widok.H;
    if (!punkt) {
      obraz = zaDuzy || tekst.isEmpty() ? QImage(1, 1, QImage::Format_ARGB32_Premultiplied)
                                        : ObrazTekstu(tekst, f, d.BiezaceJustowanie, goracy, kolor);
      if (zaDuzy || tekst.isEmpty()) obraz.fill(Qt::transparent);
    } else {
      // The mark, and the number placed at the label offsets.
      const int r = static_cast<int>(Zaokraglij(static_cast<long double>(d.Opcje.SkalaPunktow) *
                                                d.BiezacaWielkoscPunktu / 100 / s));
      const int dx = static_cast<int>(d.OpisDX / s), dy = static_cast<int>(d.OpisDY / s);
      QPoint gt;
      const QImage t = zaDuzy || tekst.isEmpty() ? QImage() : ObrazTekstu(tekst, f, d.BiezaceJustowanie, gt, kolor);
      // Each extent is at least r+1 so the circle fits. The hot spot (lewo, gora) is the point's
      // centre, and each side is capped at 4000.
      const int lewo = std::max(r + 1, gt.x() - dx), gora = std::max(r + 1, gt.y() + dy);
      const int prawo = std::max(r + 1, t.width() - gt.x() + dx), dol = std::max(r + 1, t.height() - gt.y() - dy);
      obraz = QImage(std::min(4000, lewo + prawo + 1), std::min(4000, gora + dol + 1), QImage::Format_ARGB32_Premultiplied);
      obraz.fill(Qt::transparent);
      goracy = {lewo, gora};
      QPainter p(&obraz);
      p.setPen(kolor);
      p.drawEllipse(goracy, r, r);
      // The label is placed so its own hot spot lands dx to the right of and dy above the centre.
      if (!t.isNull()) p.drawImage(goracy.x() + dx - gt.x(), goracy.y() - dy - gt.y(), t);
    }
    h.Ekran().UstawObrazPlywajacy(obraz, goracy);
  }
  // Moved on every move event, whether or not the image was rebuilt.
  h.Ekran().PrzesunObrazPlywajacy(m.Kolumna, m.Wiersz);
}

void KlikPunktu(TNarzedzia& h, const TMysz& m) {
  WorldCoord x, y;
  // The lock check is on, so a locked active layer ends the tool.
  if (!h.PobierzPunkt(true, m, x, y)) return;
  h.Zapamietaj(x, y);
  TDokument& d = h.Dok();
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
  // A refused element is not added, and nothing is repainted.
  if (!NowyDopuszczalny(d, p)) return;
  UstalZakres(p);
  TKrok krok(d, QStringLiteral("Punkt"));
  d.DodajElement(p);
  h.Przerysuj();
}

void KlikTekstu(TNarzedzia& h, const TMysz& m) {
  TDokument& d = h.Dok();
  if (d.BiezacyTekst.empty()) return;  // every click waits for a text, the right one too
  if (m.Przycisk == TPrzycisk::Prawy) {
    h.ZakonczNarzedzie();
    return;
  }
  WorldCoord x, y;
  if (!h.PobierzPunkt(true, m, x, y)) return;
  h.Zapamietaj(x, y);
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
  if (!NowyDopuszczalny(d, t)) return;
  UstalZakres(t);
  {
    TKrok krok(d, QStringLiteral("Tekst"));
    d.DodajElement(t);
  }
  // The floating image is hidden, then only the new text is drawn into the bitmap; no full
  // repaint.
  h.Ekran().UkryjObrazPlywajacy();
  h.RysujElement(t);
}

// A tool whose image follows the cursor: the image goes with the tool.
TOpisNarzedzia ZObrazem(TNarzedzia& h, int id, bool punkt) {
  TOpisNarzedzia o;
  o.Id = id;
  auto klucz = std::make_shared<QString>();
  // Only Move is filled here; callers plug Down. The key is new for each start, so the first move
  // always builds the image.
  o.Sloty.Move = [&h, klucz, punkt](const TMysz& m) { PokazPlywajacy(h, *klucz, m, punkt); };
  // The common end only hides the image; a cancel frees it.
  o.Ukryj = [&h] { h.Ekran().UkryjObrazPlywajacy(); };
  o.Sprzatnij = [&h] { h.Ekran().UsunObrazPlywajacy(); };
  return o;
}

}  // namespace

void StartPunktu(TNarzedzia& h) {
  TOpisNarzedzia o = ZObrazem(h, nzPunkt, true);
  // No WlasnyPrawy here, so the host turns a right click into the common end.
  o.Sloty.Down = [&h](const TMysz& m) { KlikPunktu(h, m); };
  h.Rozpocznij(std::move(o));
}

void StartTekstu(TNarzedzia& h) {
  TOpisNarzedzia o = ZObrazem(h, nzTekst, false);
  o.Sloty.Down = [&h](const TMysz& m) { KlikTekstu(h, m); };
  // The text tool takes the right button itself, so without a text a right click is ignored like
  // any other click.
  o.WlasnyPrawy = true;
  h.Rozpocznij(std::move(o));
}

}  // namespace planora

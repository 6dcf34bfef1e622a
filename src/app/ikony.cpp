/*
 * Draws the program's icons, cursors and small pixmaps in code with QPainter instead of loading
 * image files. Each command icon is a drawing function on a 24×24 design grid, stored under the
 * command name in a static map. Zrob renders such a drawing at 16, 24, 32 and 48 pixels by scaling
 * the painter, so one drawing gives every size. IkonaPolecenia and KursorSnapa cache their results
 * in static maps keyed by name or id, so each icon or cursor is drawn once per process. The layer
 * icons, line samples and program icon reuse the same palette and drawing helpers.
 */
#include "app/ikony.h"
#include "view/kolor.h"

#include <cmath>
#include <functional>
#include <map>

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>

namespace planora {
namespace {


using TRysunek = std::function<void(QPainter&)>;

// The shared palette: ink for outlines, then blue, red, green, yellow, grey and a light fill.
const QColor kTusz(0x33, 0x41, 0x55);
const QColor kNieb(0x25, 0x6f, 0xd0);
const QColor kCzer(0xd1, 0x3c, 0x3c);
const QColor kZiel(0x2e, 0x9d, 0x57);
const QColor kZolty(0xf2, 0xb1, 0x1d);
const QColor kSzary(0x9a, 0xa5, 0xb1);
const QColor kJasny(0xe8, 0xef, 0xf7);

// Pens get round caps and joins. Widths are in design units and scale with the icon: the default
// 1.6 becomes about 1.07 pixels at 16 px (1.6 × 16 / 24).
QPen Pi(const QColor& c, double w = 1.6, Qt::PenStyle s = Qt::SolidLine) {
  QPen p(c, w, s, Qt::RoundCap, Qt::RoundJoin);
  return p;
}

// A curved arrow turning back to the left (undo) or, mirrored, to the right (redo).
void StrzalkaPowrotu(QPainter& p, bool wPrawo) {
  // translate(24) followed by scale(-1) maps x to 24 − x, mirroring the same path about the grid's
  // vertical centre. For example, the arrow tip at x = 2 lands at x = 22 for redo.
  if (wPrawo) {
    p.translate(24, 0);
    p.scale(-1, 1);
  }
  p.setPen(Pi(QColor(0x1f, 0x5f, 0xa8), 2.4));
  p.setBrush(Qt::NoBrush);
  QPainterPath luk;
  luk.moveTo(7, 9);
  luk.cubicTo(13, 4, 22, 7, 20, 15);
  luk.cubicTo(19, 19, 15, 20, 12, 20);
  p.drawPath(luk);
  QPolygonF grot;
  grot << QPointF(2, 9) << QPointF(9, 3.5) << QPointF(9.5, 13.5);
  // The head is filled with no pen in the line's colour, so it joins the curve without an outline.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1f, 0x5f, 0xa8));
  p.drawPolygon(grot);
}

// Each size gets its own transparent pixmap, which is filled first because a new pixmap's contents
// are undefined. The painter is scaled by s/24, so at s = 48 the factor is 2 and the grid point
// (12,12) lands at (24,24). QIcon later picks the pixmap that best matches the size requested.
QIcon Zrob(const TRysunek& f) {
  QIcon ikona;
  for (int s : {16, 24, 32, 48}) {
    QPixmap pm(s, s);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(s / 24.0, s / 24.0);
    f(p);
    // Ends painting before the pixmap is added to the icon.
    p.end();
    ikona.addPixmap(pm);
  }
  return ikona;
}

void Tekst(QPainter& p, const QRectF& r, const QString& t, const QColor& c, double px, bool gruby = true) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(static_cast<int>(px));
  f.setBold(gruby);
  p.setFont(f);
  p.setPen(c);
  p.drawText(r, Qt::AlignCenter, t);
}

// A magnifier lens centred at (10,10) with radius 6.5 and a thick handle toward the lower right.
// Callers draw their plus, minus or dot inside the lens around (10,10).
void Lupa(QPainter& p) {
  p.setPen(Pi(kTusz, 2.0));
  p.setBrush(kJasny);
  p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
  p.setPen(Pi(kTusz, 3.2));
  p.drawLine(QPointF(15, 15), QPointF(21, 21));
}

// A page with its top-right corner cut off by 4 units. The default rectangle spans x 5–19 and y
// 2–22.
void Strona(QPainter& p, double x = 5, double y = 2, double w = 14, double h = 20) {
  QPainterPath s;
  s.moveTo(x, y);
  s.lineTo(x + w - 4, y);
  s.lineTo(x + w, y + 4);
  s.lineTo(x + w, y + h);
  s.lineTo(x, y + h);
  s.closeSubpath();
  p.setPen(Pi(kTusz, 1.4));
  p.setBrush(Qt::white);
  p.drawPath(s);
}

// Eight teeth at 45° steps, each a radial stroke from 0.7r to 1.15r around a ring of radius 0.62r.
// Pen widths are proportional to r, so the small gear (r = 5.5) keeps the large one's shape. save
// and restore keep each rotation from piling onto the next.
void Zebatka(QPainter& p, QPointF c, double r, const QColor& kol) {
  p.setPen(Pi(kol, r * 0.45, Qt::SolidLine));
  for (int i = 0; i < 8; ++i) {
    p.save();
    p.translate(c);
    p.rotate(i * 45);
    p.drawLine(QPointF(0, r * 0.7), QPointF(0, r * 1.15));
    p.restore();
  }
  p.setPen(Pi(kol, r * 0.35));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r * 0.62, r * 0.62);
}

// A white triangle with its apex r above c and its base 0.6r below c, 1.8r wide, with a dot just
// below the centre. It leaves the brush set to kol.
void Trojkat(QPainter& p, QPointF c, double r, const QColor& kol) {
  QPolygonF t;
  t << QPointF(c.x(), c.y() - r) << QPointF(c.x() + r * 0.9, c.y() + r * 0.6)
    << QPointF(c.x() - r * 0.9, c.y() + r * 0.6);
  p.setPen(Pi(kol, 1.6));
  p.setBrush(Qt::white);
  p.drawPolygon(t);
  p.setBrush(kol);
  p.drawEllipse(c + QPointF(0, 0.5), 1.4, 1.4);
}

// A picture frame with mountains and a sun. All points are fractions of r, so the same drawing
// fits any rectangle. The sun sits 25% in from the right and 28% down.
void Obraz(QPainter& p, const QRectF& r) {
  p.setPen(Pi(kTusz, 1.4));
  p.setBrush(QColor(0xd8, 0xea, 0xfb));
  p.drawRoundedRect(r, 1.5, 1.5);
  QPolygonF gory;
  gory << QPointF(r.left() + 1, r.bottom() - 1) << QPointF(r.left() + r.width() * 0.4, r.top() + r.height() * 0.45)
       << QPointF(r.left() + r.width() * 0.65, r.top() + r.height() * 0.7)
       << QPointF(r.left() + r.width() * 0.8, r.top() + r.height() * 0.55) << QPointF(r.right() - 1, r.bottom() - 1);
  p.setPen(Qt::NoPen);
  p.setBrush(kZiel);
  p.drawPolygon(gory);
  p.setBrush(kZolty);
  p.drawEllipse(QPointF(r.right() - r.width() * 0.25, r.top() + r.height() * 0.28), 1.8, 1.8);
}

// The head is built from the line running from b back to a. Two copies keep b as their start, are
// cut to 5 units and are turned ±30° from that direction, so the head has a fixed 5-unit size
// whatever the shaft length.
void Strzalka(QPainter& p, QPointF a, QPointF b, const QColor& c, double w = 1.8) {
  p.setPen(Pi(c, w));
  p.drawLine(a, b);
  const QLineF l(b, a);
  QLineF g1 = l;
  g1.setLength(5);
  g1.setAngle(l.angle() + 30);
  QLineF g2 = l;
  g2.setLength(5);
  g2.setAngle(l.angle() - 30);
  p.drawLine(g1);
  p.drawLine(g2);
}

// A map pin: two curves meet at the point (12,22) under an arc-topped head, and the number is
// written in white inside the head.
void Pinezka(QPainter& p, const QString& nr) {
  QPainterPath s;
  s.moveTo(12, 22);
  s.cubicTo(6, 14, 4, 11, 4, 8.5);
  s.arcTo(QRectF(4, 1, 16, 15), 180, -180);
  s.cubicTo(20, 11, 18, 14, 12, 22);
  p.setPen(Pi(kCzer.darker(120), 1.3));
  p.setBrush(kCzer);
  p.drawPath(s);
  Tekst(p, QRectF(4, 1.5, 16, 14), nr, Qt::white, 10);
}

// A dashed purple outline with the same purple at alpha 30 of 255 as a faint fill.
void Ogrodzenie(QPainter& p, const QPolygonF& w) {
  p.setPen(Pi(QColor(0x80, 0x00, 0x80), 1.6, Qt::DashLine));
  p.setBrush(QColor(0x80, 0x00, 0x80, 30));
  p.drawPolygon(w);
}

// Built on first call and then shared. The keys are the command names that IkonaPolecenia looks
// up.
const std::map<QString, TRysunek>& Rysunki() {
  static const std::map<QString, TRysunek> m = {
      {QStringLiteral("PlikNowy"), [](QPainter& p) { Strona(p); }},
      {QStringLiteral("PlikOtworz"),
       [](QPainter& p) {
         p.setPen(Pi(QColor(0xb0, 0x7d, 0x10), 1.4));
         p.setBrush(kZolty);
         QPainterPath f;
         f.moveTo(2, 6); f.lineTo(9, 6); f.lineTo(11, 8); f.lineTo(21, 8); f.lineTo(21, 20); f.lineTo(2, 20);
         f.closeSubpath();
         p.drawPath(f);
         p.setBrush(QColor(0xff, 0xd3, 0x6b));
         QPolygonF przod;
         przod << QPointF(2, 20) << QPointF(5.5, 11) << QPointF(23, 11) << QPointF(21, 20);
         p.drawPolygon(przod);
       }},
      {QStringLiteral("PlikZapisz"),
       [](QPainter& p) {
         p.setPen(Pi(kTusz, 1.4));
         p.setBrush(kNieb);
         p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
         p.setBrush(Qt::white);
         p.drawRect(QRectF(7, 3, 10, 7));
         p.setBrush(kJasny);
         p.drawRect(QRectF(6, 13, 12, 8));
       }},
      {QStringLiteral("PlikDrukuj"),
       [](QPainter& p) {
         p.setPen(Pi(kTusz, 1.4));
         p.setBrush(Qt::white);
         p.drawRect(QRectF(7, 2, 10, 7));
         p.setBrush(kSzary);
         p.drawRoundedRect(QRectF(2, 9, 20, 9), 2, 2);
         p.setBrush(Qt::white);
         p.drawRect(QRectF(6, 14, 12, 8));
         p.setPen(Pi(kSzary, 1));
         p.drawLine(QPointF(8, 17), QPointF(16, 17));
         p.drawLine(QPointF(8, 19.5), QPointF(14, 19.5));
       }},
      {QStringLiteral("PlikOdniesienie"),
       [](QPainter& p) {
         Strona(p, 2, 2, 12, 16);
         Strona(p, 10, 6, 12, 16);
         p.setPen(Pi(kNieb, 1.8));
         p.drawLine(QPointF(13, 12), QPointF(19, 12));
         p.drawLine(QPointF(13, 16), QPointF(19, 16));
       }},
      {QStringLiteral("ActPowieksz"),
       [](QPainter& p) {
         Lupa(p);
         p.setPen(Pi(kNieb, 2));
         p.drawLine(QPointF(7, 10), QPointF(13, 10));
         p.drawLine(QPointF(10, 7), QPointF(10, 13));
       }},
      {QStringLiteral("ActPomniejsz"),
       [](QPainter& p) {
         Lupa(p);
         p.setPen(Pi(kNieb, 2));
         p.drawLine(QPointF(7, 10), QPointF(13, 10));
       }},
      {QStringLiteral("ActPowiekszOkno"),
       [](QPainter& p) {
         // The dashed window is drawn first. The lens is then moved by 4 and scaled by 0.8, so its
         // centre (10,10) lands at (12,12) inside the window.
         p.setPen(Pi(kNieb, 1.4, Qt::DashLine));
         p.drawRect(QRectF(2, 2, 14, 11));
         p.translate(4, 4);
         p.scale(0.8, 0.8);
         Lupa(p);
       }},
      {QStringLiteral("ActCalosc"),
       [](QPainter& p) {
         p.setPen(Pi(kSzary, 1.2));
         p.setBrush(kJasny);
         p.drawRect(QRectF(6, 6, 12, 12));
         p.setPen(Pi(kTusz, 2));
         for (QPointF a : {QPointF(2, 2), QPointF(22, 2), QPointF(2, 22), QPointF(22, 22)}) {
           // sx and sy point each bracket toward the centre. Corner (22,2) gets sx = −1 and sy =
           // 1, so its strokes end at (16,2) and (22,8).
           const double sx = a.x() < 12 ? 1 : -1, sy = a.y() < 12 ? 1 : -1;
           p.drawLine(a, a + QPointF(6 * sx, 0));
           p.drawLine(a, a + QPointF(0, 6 * sy));
         }
       }},
      {QStringLiteral("ActPrzesun"),
       [](QPainter& p) {
         Strzalka(p, QPointF(12, 12), QPointF(12, 2), kTusz);
         Strzalka(p, QPointF(12, 12), QPointF(12, 22), kTusz);
         Strzalka(p, QPointF(12, 12), QPointF(2, 12), kTusz);
         Strzalka(p, QPointF(12, 12), QPointF(22, 12), kTusz);
       }},
      {QStringLiteral("ActPrzesunWektor"),
       [](QPainter& p) {
         p.setBrush(kTusz);
         p.setPen(Qt::NoPen);
         p.drawEllipse(QPointF(4, 19), 2.2, 2.2);
         Strzalka(p, QPointF(5, 18), QPointF(20, 4), kNieb, 2);
       }},
      {QStringLiteral("ActPrzerysuj"),
       [](QPainter& p) {
         p.setPen(Pi(kZiel, 2.2));
         p.setBrush(Qt::NoBrush);
         // Arc angles are in sixteenths of a degree: the arc starts at the top (90°) and sweeps
         // 270° counter-clockwise, leaving a gap where the arrowhead sits.
         p.drawArc(QRectF(4, 4, 16, 16), 90 * 16, 270 * 16);
         QPolygonF g;
         g << QPointF(12, 0.5) << QPointF(17, 4) << QPointF(12, 7.5);
         p.setBrush(kZiel);
         p.drawPolygon(g);
       }},
      {QStringLiteral("ActSnapTrybUniwersalny"),
       [](QPainter& p) {
         p.setPen(Pi(kTusz, 1.4));
         p.setBrush(Qt::white);
         p.drawRoundedRect(QRectF(2.5, 2.5, 19, 19), 3, 3);
         Tekst(p, QRectF(2, 2, 20, 20), QStringLiteral("U"), kNieb, 14);
       }},
      {QStringLiteral("ActSnapTrybJednoznaczny"),
       [](QPainter& p) {
         p.setPen(Pi(kTusz, 1.4));
         p.setBrush(Qt::white);
         p.drawRoundedRect(QRectF(2.5, 2.5, 19, 19), 3, 3);
         Tekst(p, QRectF(2, 2, 20, 20), QStringLiteral("J"), kCzer, 14);
       }},
      {QStringLiteral("ActSnapPunktKluczowy"),
       [](QPainter& p) {
         p.setPen(Pi(kTusz, 1.2));
         p.drawLine(QPointF(12, 1), QPointF(12, 23));
         p.drawLine(QPointF(1, 12), QPointF(23, 12));
         p.setPen(Pi(kNieb, 1.8));
         p.setBrush(Qt::NoBrush);
         p.drawRect(QRectF(6, 6, 12, 12));
         p.setBrush(kCzer);
         p.setPen(Qt::NoPen);
         p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
       }},
      {QStringLiteral("SiatkiSiatka"),
       [](QPainter& p) {
         p.setPen(Pi(kTusz, 1.4));
         for (int i = 0; i < 3; ++i)
           for (int j = 0; j < 3; ++j) {
             // A 3×3 grid of small crosses 7 units apart, with centres at 5, 12 and 19 on each
             // axis.
             const QPointF c(5 + 7 * i, 5 + 7 * j);
             p.drawLine(c - QPointF(2, 0), c + QPointF(2, 0));
             p.drawLine(c - QPointF(0, 2), c + QPointF(0, 2));
           }
       }},
      {QStringLiteral("SiatkiPrzyciaganie"),
       [](QPainter& p) {
         // A magnet: a thick red U whose lower half is an arc starting at 180° and sweeping 180°.
         // Grey strokes over the two top ends then form the poles.
         p.setPen(Pi(kCzer, 5, Qt::SolidLine));
         p.setBrush(Qt::NoBrush);
         QPainterPath u;
         u.moveTo(5, 3);
         u.lineTo(5, 12);
         u.arcTo(QRectF(5, 5, 14, 14), 180, 180);
         u.lineTo(19, 3);
         p.drawPath(u);
         p.setPen(Pi(kSzary, 5, Qt::SolidLine));
         p.drawLine(QPointF(5, 2), QPointF(5, 5));
         p.drawLine(QPointF(19, 2), QPointF(19, 5));
       }},
      {QStringLiteral("SiatkiSekcje"),
       [](QPainter& p) {
         p.setPen(Pi(kTusz, 1.4));
         p.setBrush(kJasny);
         p.drawRect(QRectF(2, 4, 20, 16));
         p.drawLine(QPointF(12, 4), QPointF(12, 20));
         p.drawLine(QPointF(2, 12), QPointF(22, 12));
       }},
      {QStringLiteral("SiatkiKrzyze"),
       [](QPainter& p) {
         p.setPen(Pi(kNieb, 2));
         for (QPointF c : {QPointF(6, 6), QPointF(18, 6), QPointF(6, 18), QPointF(18, 18)}) {
           p.drawLine(c - QPointF(3.5, 0), c + QPointF(3.5, 0));
           p.drawLine(c - QPointF(0, 3.5), c + QPointF(0, 3.5));
         }
       }},
      {QStringLiteral("SiatkiGodla"),
       [](QPainter& p) {
         p.setPen(Pi(kTusz, 1.2));
         p.setBrush(kJasny);
         p.drawRect(QRectF(1.5, 4, 21, 16));
         Tekst(p, QRectF(1, 4, 22, 16), QStringLiteral("A-1"), kTusz, 8.5);
       }},
      {QStringLiteral("SiatkiSkracajNumery"),
       [](QPainter& p) {
         Tekst(p, QRectF(0, 1, 24, 11), QStringLiteral("1234"), kSzary, 9);
         Tekst(p, QRectF(0, 12, 24, 11), QStringLiteral("34"), kTusz, 10);
       }},
      {QStringLiteral("Ustawienia"), [](QPainter& p) { Zebatka(p, QPointF(12, 12), 9, kTusz); }},
      {QStringLiteral("NarzWarstwy"),
       [](QPainter& p) {
         // The bottom sheet (i = 2, y = 16) is drawn first so the sheets above overlap it. The top
         // sheet (i = 0, y = 6) is the dark blue one.
         for (int i = 2; i >= 0; --i) {
           QPolygonF r;
           const double y = 6 + i * 5;
           r << QPointF(12, y - 4) << QPointF(22, y) << QPointF(12, y + 4) << QPointF(2, y);
           p.setPen(Pi(kTusz, 1.2));
           p.setBrush(i == 0 ? kNieb : (i == 1 ? QColor(0x7f, 0xb0, 0xea) : kJasny));
           p.drawPolygon(r);
         }
       }},
      {QStringLiteral("NarzRysPrec"),
       [](QPainter& p) {
         p.setPen(Pi(kTusz, 1.2));
         p.drawLine(QPointF(8, 2), QPointF(8, 14));
         p.drawLine(QPointF(2, 8), QPointF(14, 8));
         p.setPen(Pi(kNieb, 1.4));
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(QPointF(8, 8), 3.5, 3.5);
         Tekst(p, QRectF(10, 12, 14, 12), QStringLiteral("XY"), kCzer, 8.5);
       }},
      {QStringLiteral("NarzModyfAtryb"),
       [](QPainter& p) {
         p.setPen(Pi(kTusz, 1.3));
         p.setBrush(kJasny);
         p.drawEllipse(QRectF(2, 3, 20, 17));
         const QColor k[] = {kCzer, kZolty, kZiel, kNieb};
         const QPointF c[] = {QPointF(7, 9), QPointF(12, 7), QPointF(17, 9), QPointF(16, 14.5)};
         p.setPen(Qt::NoPen);
         for (int i = 0; i < 4; ++i) {
           p.setBrush(k[i]);
           p.drawEllipse(c[i], 2.2, 2.2);
         }
       }},
      {QStringLiteral("NarzInfo"),
       [](QPainter& p) {
         p.setPen(Pi(kNieb.darker(115), 1.3));
         p.setBrush(kNieb);
         p.drawEllipse(QPointF(12, 12), 10, 10);
         Tekst(p, QRectF(2, 2, 20, 20), QStringLiteral("i"), Qt::white, 15);
       }},
      {QStringLiteral("NarzZaznaczParam"),
       [](QPainter& p) {
         QPolygonF f;
         f << QPointF(2, 3) << QPointF(22, 3) << QPointF(14, 12) << QPointF(14, 21) << QPointF(10, 19)
           << QPointF(10, 12);
         p.setPen(Pi(kTusz, 1.4));
         p.setBrush(kZolty);
         p.drawPolygon(f);
       }},
      {QStringLiteral("NarzZmierz"),
       [](QPainter& p) {
         p.save();
         p.translate(12, 12);
         p.rotate(-45);
         p.setPen(Pi(kTusz, 1.3));
         p.setBrush(kZolty);
         p.drawRect(QRectF(-11, -4, 22, 8));
         // Ticks run every 3 units from −8 to 8, that is −8, −5, −2, 1, 4 and 7. i % 2 is non-zero
         // for odd i, including −5 where it is −1, so odd ticks end at −1 (3 units long) and even
         // ticks at 0 (4 units long).
         for (int i = -8; i <= 8; i += 3) p.drawLine(QPointF(i, -4), QPointF(i, i % 2 ? -1 : 0));
         p.restore();
       }},
      {QStringLiteral("NarzSzukajPkt"),
       [](QPainter& p) {
         Lupa(p);
         p.setPen(Qt::NoPen);
         p.setBrush(kCzer);
         p.drawEllipse(QPointF(10, 10), 2.6, 2.6);
       }},
      {QStringLiteral("NarzImportPkt"),
       [](QPainter& p) {
         Strona(p, 8, 2, 14, 20);
         p.setPen(Pi(kSzary, 1));
         for (int y = 8; y <= 18; y += 3) p.drawLine(QPointF(12, y), QPointF(19, y));
         Strzalka(p, QPointF(1, 12), QPointF(11, 12), kZiel, 2.2);
       }},
      {QStringLiteral("NarzEksportPkt"),
       [](QPainter& p) {
         Strona(p, 2, 2, 14, 20);
         p.setPen(Pi(kSzary, 1));
         for (int y = 8; y <= 18; y += 3) p.drawLine(QPointF(5, y), QPointF(12, y));
         Strzalka(p, QPointF(12, 12), QPointF(23, 12), kNieb, 2.2);
       }},
      {QStringLiteral("NarzZrzutSekcji"),
       [](QPainter& p) {
         p.setPen(Pi(kTusz, 1.3));
         p.setBrush(kJasny);
         p.drawRect(QRectF(2, 2, 14, 11));
         p.drawLine(QPointF(9, 2), QPointF(9, 13));
         Strzalka(p, QPointF(16, 10), QPointF(16, 22), kNieb, 2);
       }},
      {QStringLiteral("NarzPobierzXY"),
       [](QPainter& p) {
         p.setPen(Pi(kTusz, 1.4));
         p.drawLine(QPointF(9, 1), QPointF(9, 17));
         p.drawLine(QPointF(1, 9), QPointF(17, 9));
         p.setPen(Pi(kCzer, 1.6));
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(QPointF(9, 9), 3, 3);
         Strzalka(p, QPointF(14, 14), QPointF(22, 22), kNieb, 1.8);
       }},
      {QStringLiteral("NarzTworzSymb"),
       [](QPainter& p) {
         QPolygonF g;
         // Ten vertices 36° apart alternate between radius 10 and 4.2, giving a five-pointed star.
         // The first vertex is at −90°, which is straight up because y grows downward.
         for (int i = 0; i < 10; ++i) {
           const double r = i % 2 ? 4.2 : 10;
           const double a = -M_PI / 2 + i * M_PI / 5;
           g << QPointF(12 + r * std::cos(a), 12.5 + r * std::sin(a));
         }
         p.setPen(Pi(QColor(0xb0, 0x7d, 0x10), 1.3));
         p.setBrush(kZolty);
         p.drawPolygon(g);
       }},
      {QStringLiteral("NarzTransf"),
       [](QPainter& p) {
         Strzalka(p, QPointF(3, 21), QPointF(3, 4), kTusz, 1.6);
         Strzalka(p, QPointF(3, 21), QPointF(20, 21), kTusz, 1.6);
         p.setPen(Pi(kNieb, 1.6));
         p.drawLine(QPointF(6, 18), QPointF(20, 6));
         Strzalka(p, QPointF(14, 11), QPointF(20, 6), kNieb, 1.6);
       }},
      {QStringLiteral("NarzPrzenum"),
       [](QPainter& p) {
         Tekst(p, QRectF(0, 0, 12, 12), QStringLiteral("1"), kSzary, 11);
         Tekst(p, QRectF(11, 11, 13, 13), QStringLiteral("2"), kTusz, 12);
         Strzalka(p, QPointF(7, 14), QPointF(12, 19), kNieb, 1.6);
       }},
      {QStringLiteral("ListaRastrow"),
       [](QPainter& p) {
         Obraz(p, QRectF(6, 2, 16, 12));
         Obraz(p, QRectF(2, 9, 16, 12));
       }},
      {QStringLiteral("WczytajRaster"),
       [](QPainter& p) {
         Obraz(p, QRectF(2, 4, 18, 14));
         p.setPen(Pi(kZiel.darker(120), 2.4));
         p.drawLine(QPointF(18, 14), QPointF(18, 22));
         p.drawLine(QPointF(14, 18), QPointF(22, 18));
       }},
      {QStringLiteral("UstawieniaRastry"),
       [](QPainter& p) {
         Obraz(p, QRectF(1, 2, 17, 13));
         Zebatka(p, QPointF(17, 17), 5.5, kTusz);
       }},
      {QStringLiteral("KartLaduj"),
       [](QPainter& p) {
         Trojkat(p, QPointF(10, 10), 8, kCzer);
         Strzalka(p, QPointF(19, 9), QPointF(19, 22), kNieb, 2);
       }},
      {QStringLiteral("KartDanePkt"),
       [](QPainter& p) {
         Trojkat(p, QPointF(9, 10), 7.5, kCzer);
         p.setPen(Pi(kNieb.darker(115), 1));
         p.setBrush(kNieb);
         p.drawEllipse(QPointF(17, 17), 6, 6);
         Tekst(p, QRectF(11, 11, 12, 12), QStringLiteral("i"), Qt::white, 10);
       }},
      {QStringLiteral("ZaznaczOsnowy"),
       [](QPainter& p) {
         Ogrodzenie(p, QPolygonF(QRectF(2, 2, 20, 20)));
         Trojkat(p, QPointF(12, 13), 6.5, kCzer);
       }},
      {QStringLiteral("UstawieniaKartum"),
       [](QPainter& p) {
         Trojkat(p, QPointF(9, 9), 7.5, kCzer);
         Zebatka(p, QPointF(17, 17), 5.5, kTusz);
       }},
      {QStringLiteral("RysujLinia"),
       [](QPainter& p) {
         p.setPen(Pi(kTusz, 2));
         p.drawLine(QPointF(4, 20), QPointF(20, 4));
         p.setPen(Pi(kNieb, 1.2));
         p.setBrush(Qt::white);
         p.drawRect(QRectF(2, 18, 4, 4));
         p.drawRect(QRectF(18, 2, 4, 4));
       }},
      {QStringLiteral("RysujPoliLinia"),
       [](QPainter& p) {
         QPolygonF w;
         w << QPointF(3, 20) << QPointF(8, 7) << QPointF(15, 16) << QPointF(21, 4);
         p.setPen(Pi(kTusz, 2));
         p.drawPolyline(w);
         p.setPen(Pi(kNieb, 1.2));
         p.setBrush(Qt::white);
         for (QPointF q : w) p.drawRect(QRectF(q - QPointF(2, 2), QSizeF(4, 4)));
       }},
      {QStringLiteral("RysujProstokat"),
       [](QPainter& p) {
         p.setPen(Pi(kTusz, 2));
         p.setBrush(kJasny);
         p.drawRect(QRectF(3, 6, 18, 12));
       }},
      {QStringLiteral("RysujWielokat"),
       [](QPainter& p) {
         QPolygonF w;
         w << QPointF(4, 8) << QPointF(13, 3) << QPointF(21, 10) << QPointF(17, 21) << QPointF(6, 19);
         p.setPen(Pi(kTusz, 2));
         p.setBrush(kJasny);
         p.drawPolygon(w);
       }},
      {QStringLiteral("RysujOkrag"),
       [](QPainter& p) {
         p.setPen(Pi(kTusz, 2));
         p.setBrush(kJasny);
         p.drawEllipse(QPointF(12, 12), 9, 9);
         p.setPen(Qt::NoPen);
         p.setBrush(kNieb);
         p.drawEllipse(QPointF(12, 12), 1.6, 1.6);
       }},
      {QStringLiteral("RysujLuk"),
       [](QPainter& p) {
         p.setPen(Pi(kTusz, 2));
         p.drawArc(QRectF(3, 5, 18, 18), 20 * 16, 140 * 16);
       }},
      {QStringLiteral("RysujPunkt"),
       [](QPainter& p) {
         p.setPen(Pi(kTusz, 1.8));
         p.setBrush(Qt::white);
         p.drawEllipse(QPointF(8, 15), 4.5, 4.5);
         Tekst(p, QRectF(10, 1, 14, 11), QStringLiteral("12"), kNieb, 9);
       }},
      {QStringLiteral("RysujSymbol"),
       [](QPainter& p) {
         p.setPen(Pi(kTusz, 1.8));
         p.setBrush(kJasny);
         p.drawEllipse(QPointF(12, 12), 9, 9);
         p.drawLine(QPointF(12, 3), QPointF(12, 21));
         p.drawLine(QPointF(3, 12), QPointF(21, 12));
       }},
      {QStringLiteral("RysujTekst"),
       [](QPainter& p) { Tekst(p, QRectF(0, 0, 24, 24), QStringLiteral("A"), kTusz, 20); }},
      {QStringLiteral("ModyfikujZaznacz"),
       [](QPainter& p) {
         QPolygonF s;
         s << QPointF(5, 2) << QPointF(5, 19) << QPointF(9.5, 15) << QPointF(13, 22) << QPointF(16, 20.5)
           << QPointF(12.5, 14) << QPointF(18, 13.5);
         p.setPen(Pi(kTusz, 1.4));
         p.setBrush(Qt::white);
         p.drawPolygon(s);
       }},
      {QStringLiteral("ModyfikujUsun"),
       [](QPainter& p) {
         p.setPen(Pi(kCzer, 3));
         p.drawLine(QPointF(5, 5), QPointF(19, 19));
         p.drawLine(QPointF(19, 5), QPointF(5, 19));
       }},
      {QStringLiteral("ModyfikujOgrodzenieProst"),
       [](QPainter& p) { Ogrodzenie(p, QPolygonF(QRectF(3, 5, 18, 14))); }},
      {QStringLiteral("ModyfikujOgrodzenieWielokat"),
       [](QPainter& p) {
         QPolygonF w;
         w << QPointF(3, 9) << QPointF(12, 3) << QPointF(21, 8) << QPointF(18, 21) << QPointF(6, 18);
         Ogrodzenie(p, w);
       }},
      {QStringLiteral("ModyfikujUsunOgrodzenie"),
       [](QPainter& p) {
         Ogrodzenie(p, QPolygonF(QRectF(2, 3, 20, 18)));
         p.setPen(Pi(kCzer, 2.4));
         p.drawLine(QPointF(8, 8), QPointF(16, 16));
         p.drawLine(QPointF(16, 8), QPointF(8, 16));
       }},
      {QStringLiteral("ModyfikacjaPrzesun"),
       [](QPainter& p) {
         p.setPen(Pi(kSzary, 1.4, Qt::DashLine));
         p.setBrush(Qt::NoBrush);
         p.drawRect(QRectF(2, 10, 10, 10));
         p.setPen(Pi(kTusz, 1.6));
         p.setBrush(kJasny);
         p.drawRect(QRectF(12, 2, 10, 10));
         Strzalka(p, QPointF(7, 15), QPointF(15, 7), kNieb, 1.8);
       }},
      {QStringLiteral("ModyfikujKopiuj"),
       [](QPainter& p) {
         p.setPen(Pi(kTusz, 1.6));
         p.setBrush(kJasny);
         p.drawRect(QRectF(2, 9, 11, 11));
         p.setBrush(QColor(0xc6, 0xdc, 0xf5));
         p.drawRect(QRectF(10, 3, 11, 11));
       }},
      {QStringLiteral("Cofnij"), [](QPainter& p) { StrzalkaPowrotu(p, false); }},
      {QStringLiteral("Ponow"), [](QPainter& p) { StrzalkaPowrotu(p, true); }},
  };
  return m;
}

// A pin icon at every Zrob size, showing the number n.
QIcon Markery(int n) {
  return Zrob([n](QPainter& p) { Pinezka(p, QString::number(n)); });
}

}  // namespace

// Results are cached by name, including the null QIcon returned for a name with no drawing. For
// names starting "NarzMarker", only the last character is read as the marker number, so
// "NarzMarker3" gives 3 and a non-digit gives 0 from toInt. "PlikZapiszJako" reuses the PlikZapisz
// drawing.
QIcon IkonaPolecenia(const QString& nazwa) {
  static std::map<QString, QIcon> bufor;
  auto it = bufor.find(nazwa);
  if (it != bufor.end()) return it->second;
  QIcon ikona;
  if (nazwa.startsWith(QStringLiteral("NarzMarker")))
    ikona = Markery(nazwa.right(1).toInt());
  else if (nazwa == QStringLiteral("PlikZapiszJako"))
    ikona = Zrob(Rysunki().at(QStringLiteral("PlikZapisz")));
  else if (auto r = Rysunki().find(nazwa); r != Rysunki().end())
    ikona = Zrob(r->second);
  bufor.emplace(nazwa, ikona);
  return ikona;
}

// A 32×32 pixmap with device pixel ratio 2, which makes it 16×16 logical pixels. The painter works
// in those logical units, so every coordinate below lies on a 16-unit grid. An index with no case
// gives a blank transparent pixmap.
QPixmap IkonaWarstwy(int indeks) {
  const qreal dpr = 2;
  QPixmap pm(static_cast<int>(16 * dpr), static_cast<int>(16 * dpr));
  pm.setDevicePixelRatio(dpr);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  auto zarowka = [&p](const QColor& szklo, const QColor& obrys) {
    p.setPen(Pi(obrys, 1));
    p.setBrush(szklo);
    p.drawEllipse(QPointF(8, 6.5), 5, 5);
    p.setBrush(QColor(0x88, 0x88, 0x88));
    p.drawRect(QRectF(6, 11, 4, 3.5));
  };
  // The closed shackle is a half-circle whose left leg reaches the body. The open one is moved
  // right, shortened to a 160° sweep and drawn above the body. The body is then painted over the
  // lower ends.
  auto klodka = [&p](bool zamknieta) {
    p.setPen(Pi(QColor(0x6b, 0x55, 0x10), 1.6));
    p.setBrush(Qt::NoBrush);
    if (zamknieta)
      p.drawArc(QRectF(4.5, 1.5, 7, 9), 0, 180 * 16);
    else
      p.drawArc(QRectF(8, 0.5, 7, 9), 20 * 16, 160 * 16);
    p.drawLine(QPointF(zamknieta ? 4.5 : 8, 6), QPointF(zamknieta ? 4.5 : 8, 8));
    p.setPen(Pi(QColor(0x8a, 0x6d, 0x10), 1));
    p.setBrush(zamknieta ? kZolty : QColor(0xe8, 0xd9, 0xa8));
    p.drawRoundedRect(QRectF(3, 7, 10, 8), 1.5, 1.5);
  };
  switch (indeks) {
    case iwWidoczna: zarowka(QColor(0xff, 0xd8, 0x3a), QColor(0xb0, 0x8a, 0x00)); break;
    case iwUkryta: zarowka(QColor(0xd6, 0xd6, 0xd6), QColor(0x90, 0x90, 0x90)); break;
    case iwOdblokowana: klodka(false); break;
    case iwZablokowana: klodka(true); break;
    case iwKartum: Trojkat(p, QPointF(8, 8.5), 6.5, kCzer); break;
    case iwPlus:
    case iwMinus:
      p.setPen(Pi(kTusz, 2));
      p.drawLine(QPointF(3, 8), QPointF(13, 8));
      if (indeks == iwPlus) p.drawLine(QPointF(8, 3), QPointF(8, 13));
      break;
    default: break;
  }
  return pm;
}

// Index 0 and 1 of the style table are both solid. typ from 1 to 5 selects its own style (3 gives
// DotLine), and any other value falls back to index 1. A 1-pixel line with flat caps runs at
// mid-height from x = 2 to width − 3.
QPixmap ProbkaLinii(int typ, std::uint32_t kolor, int szerokosc, int wysokosc) {
  QPixmap pm(szerokosc, wysokosc);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  static const Qt::PenStyle style[] = {Qt::SolidLine, Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                       Qt::DashDotDotLine};
  QPen pen(KolorQColor(kolor), 1,
           style[(typ >= 1 && typ <= 5) ? typ : 1], Qt::FlatCap);
  p.setPen(pen);
  p.drawLine(2, wysokosc / 2, szerokosc - 3, wysokosc / 2);
  return pm;
}

// In the one-bit image, index 0 is white (the background, filled first) and index 1 is black. Ids
// from 100 to 199 add a full crosshair through row and column 15, while ids from 200 up draw the
// square alone. For n from 1 to 29, a square outline of side n + 3 is centred on pixel 15.
QImage ObrazKursora(int id) {
  QImage img(32, 32, QImage::Format_Mono);
  img.setColor(0, qRgb(255, 255, 255));
  img.setColor(1, qRgb(0, 0, 0));
  img.fill(0);
  const int n = id >= 200 ? id - 200 : id - 100;
  const bool krzyz = id >= 100 && id < 200;
  if (krzyz)
    for (int i = 0; i < 32; ++i) {
      img.setPixel(i, 15, 1);
      img.setPixel(15, i, 1);
    }
  if (n >= 1 && n <= 29) {
    const int bok = n + 3;
    // For id 105: n = 5, side 8, a = 15 − 7/2 = 12 and b = 19. At n = 29 the side is 32, so a = 0
    // and b = 31 trace the image border.
    const int a = 15 - (bok - 1) / 2, b = a + bok - 1;
    for (int i = a; i <= b; ++i) {
      if (i < 0 || i > 31) continue;
      for (int k : {a, b})
        if (k >= 0 && k <= 31) {
          img.setPixel(i, k, 1);
          img.setPixel(k, i, 1);
        }
    }
  }
  return img;
}

QCursor KursorSnapa(int id) {
  static std::map<int, QCursor> bufor;
  if (auto it = bufor.find(id); it != bufor.end()) return it->second;
  const QImage obraz = ObrazKursora(id);
  // The same bitmap serves as both image and mask, so set pixels show black and all others are
  // transparent. The hot spot (15,15) is the crossing point of the crosshair.
  const QBitmap bity = QBitmap::fromImage(obraz);
  const QCursor c(bity, bity, 15, 15);
  bufor.emplace(id, c);
  return c;
}

// The application icon: a blue rounded square with a white polyline and its vertex dots, rendered
// at every Zrob size.
QIcon IkonaProgramu() {
  return Zrob([](QPainter& p) {
    p.setPen(Pi(kNieb.darker(130), 1.2));
    p.setBrush(kNieb);
    p.drawRoundedRect(QRectF(1, 1, 22, 22), 4, 4);
    p.setPen(Pi(Qt::white, 1.6));
    QPolygonF w;
    w << QPointF(5, 17) << QPointF(10, 8) << QPointF(15, 14) << QPointF(19, 6);
    p.drawPolyline(w);
    p.setBrush(Qt::white);
    for (QPointF q : w) p.drawEllipse(q, 1.5, 1.5);
  });
}

}  // namespace planora

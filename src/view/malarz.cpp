// Pen state, pixel primitives and the full repaint.
#include "view/malarz.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <cmath>
#include <cstddef>
#include <limits>

#include <QFont>
#include <QPainter>

#include "model/cp1250.h"

namespace planora {
namespace {

// Pixel positions beyond this are clipped in floating point before drawing.
constexpr double kZakres = 1.0e6;
// Polylines entirely within this range go to QPainter in one piece.
constexpr double kZakresQPainter = 30000.0;

// Liang-Barsky clipping of a segment to [x0, x1] x [y0, y1]; false when nothing is left.
bool Przytnij(double& ax, double& ay, double& bx, double& by, double x0, double y0, double x1, double y1) {
  // t0 and t1 bound the kept part of A to B as fractions of its length. An entering edge raises
  // t0, a leaving edge lowers t1, and the segment is rejected once t0 would exceed t1.
  double t0 = 0.0, t1 = 1.0;
  const double dx = bx - ax, dy = by - ay;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - x0, x1 - ax, ay - y0, y1 - ay};
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to an edge is rejected only when it lies wholly outside that edge.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  // The new A is held aside because bx and by are computed from the original ax and ay.
  const double nax = ax + t0 * dx, nay = ay + t0 * dy;
  bx = ax + t1 * dx;
  by = ay + t1 * dy;
  ax = nax;
  ay = nay;
  return true;
}

// Least-significant-digit radix sort of the keys' low `bity` bits (stable).
template <typename T>
void SortujPozycyjnie(std::vector<T>& v, std::vector<T>& bufor, int bity) {
  // The sort uses 11-bit digits in 2048 buckets, so a 40-bit key takes four passes, at shifts 0,
  // 11, 22 and 33.
  constexpr int kCyfra = 11;
  constexpr std::size_t kKoszyki = std::size_t{1} << kCyfra;
  bufor.resize(v.size());
  std::vector<std::size_t> licz(kKoszyki);
  for (int przes = 0; przes < bity; przes += kCyfra) {
    std::fill(licz.begin(), licz.end(), 0);
    for (const T& x : v) ++licz[(x.Klucz >> przes) & (kKoszyki - 1)];
    std::size_t suma = 0;
    // Turns the counts into starting offsets: counts 3, 0, 2 become 0, 3, 3.
    for (std::size_t& l : licz) suma += std::exchange(l, suma);
    for (const T& x : v) bufor[licz[(x.Klucz >> przes) & (kKoszyki - 1)]++] = x;
    // After each pass the sorted data is back in v, and bufor is only scratch space.
    v.swap(bufor);
  }
}

// Pixel positions are mostly whole already (the mapping rounded them).
int NaPiksel(double v) {
  // A whole value is returned without rounding: 5.0 gives 5 directly, while 5.5 goes through
  // Zaokraglij.
  const int i = static_cast<int>(v);
  return i == v ? i : static_cast<int>(Zaokraglij(v));
}

}  // namespace

Qt::PenStyle StylLinii(std::uint32_t typ, Qt::PenStyle dotychczasowy) {
  switch (typ) {
    case 1: return Qt::SolidLine;
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return dotychczasowy;
  }
}

std::uint32_t KolorElementu(const TDokument& dok, const TElement* e, bool podswietl, std::int64_t kolorWymuszony) {
  // The selection colour wins over a forced one. KolorJakWarstwa defers to the layer's colour, and
  // a layer index out of range gives colour 0.
  if (podswietl || e->Zaznaczony == 1) return dok.Opcje.KolorZaznaczenia;
  if (kolorWymuszony >= 0) return static_cast<std::uint32_t>(kolorWymuszony);
  if (e->Kolor != KolorJakWarstwa) return e->Kolor;
  return e->Warstwa < dok.TWar.size() ? dok.TWar[e->Warstwa].Kolor : 0;
}

THakiMalarza& HakiMalarza() {
  // One process-wide set, created on first use, which every constructor copies into its own Haki.
  static THakiMalarza haki;
  return haki;
}

TMalarz::TMalarz(const TDokument& dokument, const TWidok& widok, QImage& obraz)
    : Haki(HakiMalarza()), dok_(dokument), widok_(widok), obraz_(obraz) {
  // The converted image replaces the caller's, so the raw writes below can count on 4-byte pixels.
  if (obraz_.format() != QImage::Format_RGB32) obraz_ = obraz_.convertToFormat(QImage::Format_RGB32);
  plotno_ = std::make_unique<QPainter>(&obraz_);
  plotno_->setRenderHint(QPainter::Antialiasing, false);
  plotno_->setRenderHint(QPainter::TextAntialiasing, false);
  // Rows are addressed through naLinie_, not w_, because bytesPerLine may include padding.
  bity_ = reinterpret_cast<QRgb*>(obraz_.bits());
  naLinie_ = obraz_.bytesPerLine() / 4;
  w_ = obraz_.width();
  h_ = obraz_.height();
}

TMalarz::~TMalarz() = default;

QPainter& TMalarz::Plotno() { return *plotno_; }

std::uint32_t TMalarz::KolorElementu(const TElement* e, bool podswietl, std::int64_t kolorWymuszony) const {
  return planora::KolorElementu(dok_, e, podswietl, kolorWymuszony);
}

void TMalarz::UstawPioro(std::uint32_t kolor, TTrybRysowania tryb, int grubosc, std::uint32_t typLinii) {
  // The erase mode ignores the given colour and paints the document background.
  pioro_.Kolor = KolorQ(tryb == trWymaz ? dok_.Opcje.KolorTla : kolor);
  pioro_.Tryb = tryb;
  pioro_.Grubosc = std::max(1, grubosc);
  // An unknown line type keeps the previous style, so styles carry over between painters.
  pioro_.Styl = StylLinii(typLinii, pioro_.Styl);
}

void TMalarz::PrzygotujQPainter() {
  QPen pen(QColor::fromRgb(pioro_.Kolor));
  // Width 0 is Qt's cosmetic one-pixel pen.
  pen.setWidth(pioro_.Grubosc <= 1 ? 0 : pioro_.Grubosc);
  pen.setStyle(pioro_.Styl);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  plotno_->setPen(pen);
  // The inverting mode maps to not-XOR, so drawing the same shape twice restores the pixels.
  plotno_->setCompositionMode(pioro_.Tryb == trOdwrocony ? QPainter::RasterOp_NotSourceXorDestination
                                                         : QPainter::CompositionMode_SourceOver);
}

// ---- pixel primitives ----

void TMalarz::Piksel(int c, int r, QRgb kolor, TTrybRysowania tryb) {
  // Casting to unsigned rejects negative and too-large coordinates with one comparison each.
  if (static_cast<unsigned>(c) >= static_cast<unsigned>(w_) || static_cast<unsigned>(r) >= static_cast<unsigned>(h_))
    return;
  QRgb& p = bity_[r * naLinie_ + c];
  // Not-XOR: applying the same colour twice gives back the original pixel, and the alpha byte is
  // forced opaque.
  p = tryb == trOdwrocony ? (~(kolor ^ p) | 0xFF000000u) : kolor;
}

void TMalarz::Pozioma(int c1, int c2, int r, QRgb kolor, TTrybRysowania tryb) {
  // The ends may come in either order, and the run is clamped to the image after the row test.
  if (c1 > c2) std::swap(c1, c2);
  if (static_cast<unsigned>(r) >= static_cast<unsigned>(h_) || c2 < 0 || c1 >= w_) return;
  c1 = std::max(c1, 0);
  c2 = std::min(c2, w_ - 1);
  QRgb* p = bity_ + r * naLinie_;
  for (int c = c1; c <= c2; ++c) p[c] = tryb == trOdwrocony ? (~(kolor ^ p[c]) | 0xFF000000u) : kolor;
}

void TMalarz::Pionowa(int c, int r1, int r2, QRgb kolor, TTrybRysowania tryb) {
  if (r1 > r2) std::swap(r1, r2);
  if (static_cast<unsigned>(c) >= static_cast<unsigned>(w_) || r2 < 0 || r1 >= h_) return;
  r1 = std::max(r1, 0);
  r2 = std::min(r2, h_ - 1);
  for (int r = r1; r <= r2; ++r) {
    QRgb& p = bity_[r * naLinie_ + c];
    p = tryb == trOdwrocony ? (~(kolor ^ p) | 0xFF000000u) : kolor;
  }
}

void TMalarz::LiniaPikseli(double c1, double r1, double c2, double r2, QRgb kolor, TTrybRysowania tryb) {
  // Clipping to a box one pixel wider than the image on each side turns huge coordinates into
  // small ones before the int conversion. Pixels just outside the image are still stepped through
  // and then rejected by Piksel.
  if (!Przytnij(c1, r1, c2, r2, -2.0, -2.0, w_ + 1.0, h_ + 1.0)) return;
  int x = NaPiksel(c1), y = NaPiksel(r1);
  const int x2 = NaPiksel(c2), y2 = NaPiksel(r2);
  // Bresenham with dy negated: err tracks both axes, and each step moves x, y or both until the
  // end pixel, which is never set.
  const int dx = std::abs(x2 - x), dy = -std::abs(y2 - y);
  const int sx = x < x2 ? 1 : -1, sy = y < y2 ? 1 : -1;
  int err = dx + dy;
  while (x != x2 || y != y2) {
    Piksel(x, y, kolor, tryb);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// Column comes from Y and row from X, counted up from the bottom edge as H minus the offset.
QPointF TMalarz::Piks(WorldCoord x, WorldCoord y) const {
  const std::int64_t sk = widok_.Skala;
  std::int64_t dc, dr;
  // Integer differences are used when they do not overflow. The rounded quotient is used while it
  // lies within kZakres, otherwise the unrounded floating quotient.
  if (!__builtin_sub_overflow(y, widok_.PoczatekY, &dc) && !__builtin_sub_overflow(x, widok_.PoczatekX, &dr)) {
    const std::int64_t qc = ZaokraglijIloraz(dc, sk), qr = ZaokraglijIloraz(dr, sk);
    const double c = std::abs(qc) < kZakres ? static_cast<double>(qc) : static_cast<double>(dc) / sk;
    const double r = std::abs(qr) < kZakres ? static_cast<double>(widok_.H - qr)
                                            : widok_.H - static_cast<double>(dr) / sk;
    return {c, r};
  }
  // Differences that overflow are worked out in long double instead.
  const long double cd = (static_cast<long double>(y) - widok_.PoczatekY) / sk;
  const long double rd = (static_cast<long double>(x) - widok_.PoczatekX) / sk;
  return {static_cast<double>(cd), static_cast<double>(widok_.H - rd)};
}

void TMalarz::Polilinia(const std::vector<QPointF>& p) {
  if (p.empty()) return;
  // A lone point sets one pixel, but not with the inverting pen.
  if (p.size() == 1) {
    if (pioro_.Tryb != trOdwrocony) Piksel(NaPiksel(std::clamp(p[0].x(), -2.0, w_ + 1.0)),
                                           NaPiksel(std::clamp(p[0].y(), -2.0, h_ + 1.0)), pioro_.Kolor, pioro_.Tryb);
    return;
  }
  // Each segment leaves out its end pixel, which the next segment sets as its start. Shared
  // vertices are therefore touched once, which keeps the inverting pen from cancelling them.
  if (pioro_.Grubosc <= 1 && pioro_.Styl == Qt::SolidLine) {
    for (std::size_t i = 1; i < p.size(); ++i)
      LiniaPikseli(p[i - 1].x(), p[i - 1].y(), p[i].x(), p[i].y(), pioro_.Kolor, pioro_.Tryb);
    // The copy pen also sets the last pixel; the inverting pen leaves it so
    // that a closed ring does not cancel its first pixel.
    const QPointF& k = p.back();
    if (pioro_.Tryb != trOdwrocony && std::fabs(k.x()) < kZakres && std::fabs(k.y()) < kZakres)
      Piksel(NaPiksel(k.x()), NaPiksel(k.y()), pioro_.Kolor, pioro_.Tryb);
    return;
  }
  PrzygotujQPainter();
  // QPainter gets the whole polyline only when every vertex lies within kZakresQPainter. Otherwise
  // each segment is clipped to a box m pixels beyond the image, so the caps of wide pens at the
  // edge still show.
  const bool wZakresie = std::all_of(p.begin(), p.end(), [](const QPointF& q) {
    return std::fabs(q.x()) < kZakresQPainter && std::fabs(q.y()) < kZakresQPainter;
  });
  if (wZakresie) {
    plotno_->drawPolyline(p.data(), static_cast<int>(p.size()));
    return;
  }
  const double m = pioro_.Grubosc + 4.0;
  for (std::size_t i = 1; i < p.size(); ++i) {
    double ax = p[i - 1].x(), ay = p[i - 1].y(), bx = p[i].x(), by = p[i].y();
    if (Przytnij(ax, ay, bx, by, -m, -m, w_ + m, h_ + m)) plotno_->drawLine(QPointF(ax, ay), QPointF(bx, by));
  }
}

void TMalarz::Elipsa(double c1, double r1, double c2, double r2, bool wypelnij) {
  if (c1 > c2) std::swap(c1, c2);
  if (r1 > r2) std::swap(r1, r2);
  const double m = pioro_.Grubosc + 2.0;
  // An ellipse whose box lies wholly beyond the image plus the pen margin is skipped.
  if (c2 < -m || r2 < -m || c1 > w_ + m || r1 > h_ + m) return;
  const double cc = (c1 + c2) / 2, rc = (r1 + r2) / 2, rho = (c2 - c1) / 2;
  if (rho > kZakresQPainter / 2) {
    // Only an outline can be seen from inside a huge circle; draw its visible part as a polyline.
    const double d2[4] = {std::hypot(-cc, -rc), std::hypot(w_ - cc, -rc), std::hypot(-cc, h_ - rc),
                          std::hypot(w_ - cc, h_ - rc)};
    // If even the farthest image corner lies inside the circle by more than the margin, the
    // outline misses the image entirely.
    if (*std::max_element(d2, d2 + 4) < rho - m) return;
    // The segment count grows with the square root of the radius: rho 40000 gives 8 * 200 = 1600
    // segments, clamped to the range 64 to 400000.
    const int n = static_cast<int>(std::clamp(8.0 * std::sqrt(rho), 64.0, 400000.0));
    std::vector<QPointF> p;
    p.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
      const double a = 2.0 * M_PI * i / n;
      p.emplace_back(cc + rho * std::cos(a), rc + rho * std::sin(a));
    }
    const QRgb k = pioro_.Kolor;
    const bool szybko = pioro_.Grubosc <= 1 && pioro_.Styl == Qt::SolidLine;
    // Unlike Polilinia, this path never sets the closing pixel, so the ring's start pixel is
    // touched only once.
    if (szybko) {
      for (int i = 1; i <= n; ++i) LiniaPikseli(p[i - 1].x(), p[i - 1].y(), p[i].x(), p[i].y(), k, pioro_.Tryb);
    } else {
      Polilinia(p);
    }
    return;
  }
  PrzygotujQPainter();
  // The fill is white whatever the pen colour. The brush is reset afterwards so later QPainter
  // shapes are not filled.
  if (wypelnij) plotno_->setBrush(Qt::white);
  plotno_->drawEllipse(QRectF(c1, r1, c2 - c1, r2 - r1));
  plotno_->setBrush(Qt::NoBrush);
}

void TMalarz::NapiszTekst(const std::string& tekst1250, const std::string& czcionka1250, int wysokoscPikseli, int c,
                          int r, QRgb kolor) {
  if (tekst1250.empty() || wysokoscPikseli <= 0) return;
  // Text that starts right of or below the image, or ends above it, is skipped. Text that starts
  // left of the image can still reach into it.
  if (c >= w_ || r >= h_ || r + wysokoscPikseli < 0) return;
  QFont f(Z1250(czcionka1250));
  f.setPixelSize(wysokoscPikseli);
  f.setKerning(false);
  f.setStyleStrategy(QFont::NoAntialias);
  f.setBold(false);
  f.setItalic(false);
  f.setUnderline(false);
  plotno_->setFont(f);
  plotno_->setPen(QColor::fromRgb(kolor));
  plotno_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The very wide box with TextDontClip lays the text out from its top-left corner (c, r) without
  // wrapping or clipping.
  plotno_->drawText(QRectF(c, r, 1.0e6, wysokoscPikseli * 2.0), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                    Z1250(tekst1250));
}

// ---- crosses, markers, fence ----

void TMalarz::KrzyzykPiksela(int c, int r) {
  // Both strokes cover c-2..c+2 and r-2..r+2, so under the inverting pen the centre pixel is
  // inverted twice.
  if (pioro_.Tryb == trOdwrocony) {
    LiniaPikseli(c - 2, r, c + 3, r, pioro_.Kolor, pioro_.Tryb);
    LiniaPikseli(c, r - 2, c, r + 3, pioro_.Kolor, pioro_.Tryb);
  } else {
    Pozioma(c - 2, c + 2, r, pioro_.Kolor, pioro_.Tryb);
    Pionowa(c, r - 2, r + 2, pioro_.Kolor, pioro_.Tryb);
  }
}

void TMalarz::RysujKrzyzyk(WorldCoord x, WorldCoord y) {
  const QPointF p = Piks(x, y);
  if (std::fabs(p.x()) >= kZakres || std::fabs(p.y()) >= kZakres) return;
  KrzyzykPiksela(NaPiksel(p.x()), NaPiksel(p.y()));
}

void TMalarz::KrzyzWstawienia(WorldCoord x, WorldCoord y) {
  const QPointF p = Piks(x, y);
  if (std::fabs(p.x()) >= kZakres || std::fabs(p.y()) >= kZakres) return;
  const int c = NaPiksel(p.x()), r = NaPiksel(p.y());
  const QRgb czarny = 0xFF000000u;
  // Width 2: two rows and two columns; the pen state is not touched.
  for (int k = 0; k < 2; ++k) {
    // Rows r-1 and r and columns c-1 and c each run 16 pixels (c-8..c+7). The four pixels where
    // they cross are inverted twice.
    Pozioma(c - 8, c + 7, r - 1 + k, czarny, trOdwrocony);
    Pionowa(c - 1 + k, r - 8, r + 7, czarny, trOdwrocony);
  }
}

void TMalarz::RysujMarker(const TMarker* m, TTrybRysowania tryb) {
  std::uint32_t kolor;
  switch (m->Rodzaj) {
    case 1: kolor = 0x0000FF; break;
    case 2: kolor = 0x008000; break;
    case 3: kolor = 0xFF0000; break;
    default: kolor = 0xFFFF00; break;
  }
  const QPointF p = Piks(m->X, m->Y);
  if (std::fabs(p.x()) >= kZakres || std::fabs(p.y()) >= kZakres) return;
  const int c = NaPiksel(p.x()), r = NaPiksel(p.y());
  UstawPioro(kolor, tryb, 4, 1);
  PrzygotujQPainter();
  plotno_->drawLine(QPoint(c - 8, r - 8), QPoint(c + 8, r + 8));
  plotno_->drawLine(QPoint(c - 8, r + 8), QPoint(c + 8, r - 8));
  // Only the width is put back, while the colour, mode and style stay as this marker set them.
  pioro_.Grubosc = 1;
}

void TMalarz::RysujMarkery(int rodzaj, TTrybRysowania tryb) {
  for (const TMarker* m = dok_.Markery; m; m = m->Nast)
    if (m->Rodzaj == rodzaj) RysujMarker(m, tryb);
}

void TMalarz::RysujOgrodzenie(bool pokazane) {
  const TLinia* o = dok_.Ogrodzenie;
  // A fence with no vertices draws nothing.
  if (!o || !o->Wierzcholki) return;
  if (pokazane)
    UstawPioro(dok_.Opcje.KolorOgrodzenia, trNormalny, 1, 3);
  else
    UstawPioro(0xFFFFFF, trNormalny, 1, 1);
  std::vector<QPointF> p;
  for (const TWierzcholek* w = o->Wierzcholki; w; w = w->Nast) p.push_back(Piks(w->X, w->Y));
  Polilinia(p);
}

// ---- tools' previews ----

void TMalarz::Odcinek(int c1, int r1, int c2, int r2, std::uint32_t kolor, TTrybRysowania tryb, int grubosc) {
  UstawPioro(kolor, tryb, grubosc, 1);
  Polilinia({QPointF(c1, r1), QPointF(c2, r2)});
}

void TMalarz::Ramka(int c1, int r1, int c2, int r2, std::uint32_t kolor, TTrybRysowania tryb) {
  const QRgb k = KolorQ(tryb == trWymaz ? dok_.Opcje.KolorTla : kolor);
  // A zero-width or zero-height frame is drawn as one line, because four sides would invert the
  // same pixels twice. LiniaPikseli leaves out the end pixel, so Piksel adds it.
  if (c1 == c2 || r1 == r2) {
    // Degenerate: one straight run, each pixel once.
    LiniaPikseli(c1, r1, c2, r2, k, tryb);
    Piksel(c2, r2, k, tryb);
    return;
  }
  // Each side leaves out its end pixel, which is the next side's start, so every corner is set
  // exactly once.
  LiniaPikseli(c1, r1, c2, r1, k, tryb);
  LiniaPikseli(c2, r1, c2, r2, k, tryb);
  LiniaPikseli(c2, r2, c1, r2, k, tryb);
  LiniaPikseli(c1, r2, c1, r1, k, tryb);
}

// ---- full repaint ----

void TMalarz::RysujSiatke() {
  const TOpcje& o = dok_.Opcje;
  const std::int64_t s = widok_.Skala;
  // The grid is drawn only when both spacings exceed 7 scale units, that is, more than 7 pixels
  // between crosses.
  if (!o.SiatkaWidoczna || o.SiatkaDX <= 7 * s || o.SiatkaDY <= 7 * s) return;
  // Division truncates towards zero, so the start is a multiple of the spacing near the origin.
  const WorldCoord x0 = (widok_.PoczatekX / o.SiatkaDX) * o.SiatkaDX;
  const WorldCoord y0 = (widok_.PoczatekY / o.SiatkaDY) * o.SiatkaDY;
  // The count of spacings across the view: H 600, scale 10 and spacing 1000 give 6, plus one, and
  // the loop draws rows 0..7.
  const std::int64_t ni = Zaokraglij(static_cast<long double>(widok_.H) * s / o.SiatkaDX) + 1;
  const std::int64_t nj = Zaokraglij(static_cast<long double>(widok_.W) * s / o.SiatkaDY) + 1;
  const QRgb k = KolorQ(o.KolorSiatki);
  for (std::int64_t i = 0; i <= ni; ++i) {
    const int r = widok_.NaWiersz(x0 + i * o.SiatkaDX);
    // Rows far outside the image are skipped, while columns are left to the clipping in Pozioma
    // and Pionowa.
    if (r < -2 || r > h_ + 2) continue;
    for (std::int64_t j = 0; j <= nj; ++j) {
      const int c = widok_.NaKolumne(y0 + j * o.SiatkaDY);
      Pozioma(c - 2, c + 2, r, k, trNormalny);
      Pionowa(c, r - 2, r + 2, k, trNormalny);
    }
  }
}

inline void TMalarz::RysujWOknie(const TElement* e, const TOknoElementow& o) {
  // Elements no larger than two scale steps become one pixel. They are tested against the window
  // widened by one step on two of its sides.
  if (e->Rozmiar <= o.Prog) {
    // Tiny: one pixel at the extent's south-west corner.
    if (e->XMin < o.PX || e->XMin > o.XG + o.S || e->YMin < o.PY - o.S || e->YMin > o.YP) return;
    const int r = widok_.NaWiersz(e->XMin), c = widok_.NaKolumne(e->YMin);
    Piksel(c, r, KolorQ(KolorElementu(e, false, -1)), trNormalny);
    return;
  }
  // Larger elements are culled on whole metres, so one that shares a metre with the window edge is
  // still drawn.
  if (e->XMax / JednostekNaMetr < o.MX0 || e->XMin / JednostekNaMetr > o.MX1 || e->YMax / JednostekNaMetr < o.MY0 ||
      e->YMin / JednostekNaMetr > o.MY1)
    return;
  RysujElement(e, trNormalny);
}

bool TMalarz::RysujElementyZIndeksu(const TOknoElementow& o) {
  // A box holding every element the walk draws: the corner of a tiny one lies
  // within a scale step of the window, and whole metres (truncated towards
  // zero) reach at most two metres past it.
  const std::int64_t m = std::max<std::int64_t>(o.S, 2 * JednostekNaMetr);
  // Saturating subtraction and addition keep the query box from wrapping at the ends of the
  // coordinate range.
  auto minus = [](WorldCoord a, std::int64_t b) {
    WorldCoord r;
    return __builtin_sub_overflow(a, b, &r) ? std::numeric_limits<WorldCoord>::min() : r;
  };
  auto plus = [](WorldCoord a, std::int64_t b) {
    WorldCoord r;
    return __builtin_add_overflow(a, b, &r) ? std::numeric_limits<WorldCoord>::max() : r;
  };
  const TProstokat box{minus(o.PX, m), minus(o.PY, m), plus(o.XG, m), plus(o.YP, m)};
  // ZapytajIndeks fills kandydaci_, and with Buduj it may build a missing index first. A false
  // result sends RysujElementy back to the layer walk.
  if (!dok_.ZapytajIndeks(box, IndeksOkna == TIndeksOkna::Buduj, kandydaci_)) return false;
  // The walk's order: the layers in the layer order, within a layer its chain
  // order, which the chain keys follow. The records are far apart in a large
  // drawing: each is asked for from memory a few steps before it is read.
  const std::size_t nWarstw = dok_.TWar.size();
  constexpr std::uint32_t kBrak = std::numeric_limits<std::uint32_t>::max();
  // pozycja maps a layer to its first place in TWarKolejnosc. Hidden and invalid layers stay
  // kBrak, and a layer listed again is noted.
  std::vector<std::uint32_t> pozycja(nWarstw, kBrak);
  bool powtorzone = false;
  for (std::size_t i = 0; i < dok_.TWarKolejnosc.size(); ++i) {
    const std::int32_t w = dok_.TWarKolejnosc[i];
    if (w < 0 || static_cast<std::size_t>(w) >= nWarstw || !dok_.TWar[w].Widoczna) continue;
    if (pozycja[w] != kBrak) powtorzone = true; else pozycja[w] = static_cast<std::uint32_t>(i);
  }
  // Sort keys: the layer's position above the chain key.
  std::uint64_t maksKlucz = 0;
  for (const auto& k : kandydaci_) maksKlucz = std::max(maksKlucz, k.Klucz);
  const int bityKlucza = std::bit_width(maksKlucz);
  // Layer-position bits go above the chain-key bits. Keys up to 1000 need 10 bits and an order of
  // 5 entries needs 3, so 13 bits are sorted.
  const int bity = bityKlucza + std::bit_width(dok_.TWarKolejnosc.size());
  // Returning false here makes RysujElementy fall back to walking the chains.
  if (bity > 64) return false;  // keys beyond any session's reach: the walk does it
  kolejnosc_.clear();
  // Candidates on hidden or unknown layers are dropped at this point.
  for (const TKandydatIndeksu& k : kandydaci_)
    if (k.Warstwa < nWarstw && pozycja[k.Warstwa] != kBrak)
      kolejnosc_.push_back({static_cast<std::uint64_t>(pozycja[k.Warstwa]) << bityKlucza | k.Klucz, k.E});
  SortujPozycyjnie(kolejnosc_, bufor_, bity);
  // The list is sorted by each layer's first position only. A second list then repeats a layer's
  // run once for every listing, found by binary search on the layer's key prefix.
  if (powtorzone) {
    // A layer listed twice in the order is drawn twice, as the walk does.
    std::vector<TDoRysowania> kolejne;
    for (std::size_t i = 0; i < dok_.TWarKolejnosc.size(); ++i) {
      const std::int32_t w = dok_.TWarKolejnosc[i];
      if (w < 0 || static_cast<std::size_t>(w) >= nWarstw || pozycja[w] == kBrak) continue;
      const std::uint64_t warstwa = pozycja[w];
      auto it = std::lower_bound(kolejnosc_.begin(), kolejnosc_.end(), warstwa << bityKlucza,
                                 [](const TDoRysowania& a, std::uint64_t k) { return a.Klucz < k; });
      for (; it != kolejnosc_.end() && it->Klucz >> bityKlucza == warstwa; ++it) kolejne.push_back(*it);
    }
    kolejnosc_.swap(kolejne);
  }
  // The element record is fetched 16 entries ahead and its vertex list 8 ahead, by which point the
  // record holding the pointer should be loaded.
  constexpr std::size_t kNaprzod = 16;
  const std::size_t ile = kolejnosc_.size();
  for (std::size_t i = 0; i < ile; ++i) {
    if (i + kNaprzod < ile) {
      const char* e = reinterpret_cast<const char*>(kolejnosc_[i + kNaprzod].E);
      __builtin_prefetch(e + offsetof(TElement, XMin));
      __builtin_prefetch(e + sizeof(TElement));
    }
    if (i + kNaprzod / 2 < ile) {
      const TElement* e = kolejnosc_[i + kNaprzod / 2].E;
      if (JestLiniowy(e->Typ)) __builtin_prefetch(static_cast<const TLinia*>(e)->Wierzcholki);
    }
    RysujWOknie(kolejnosc_[i].E, o);
  }
  return true;
}

void TMalarz::RysujElementy() {
  TOknoElementow o;
  o.S = widok_.Skala;
  // Elements up to two scale steps in size are drawn as a single pixel.
  o.Prog = 2 * o.S;
  o.PX = widok_.PoczatekX;
  o.PY = widok_.PoczatekY;
  // The far corners of the window: H rows run along X and W columns along Y.
  o.XG = o.PX + static_cast<WorldCoord>(widok_.H) * o.S;
  o.YP = o.PY + static_cast<WorldCoord>(widok_.W) * o.S;
  // The window in whole metres; extents are compared as closed intervals.
  o.MX0 = o.PX / JednostekNaMetr;
  o.MX1 = o.XG / JednostekNaMetr;
  o.MY0 = o.PY / JednostekNaMetr;
  o.MY1 = o.YP / JednostekNaMetr;
  // A window showing a small part of a large drawing asks the index.
  if (IndeksOkna != TIndeksOkna::Nigdy && dok_.LiczbaElementow() >= TDokument::ProgIndeksu) {
    if (const auto z = dok_.ZasiegElementow()) {
      const long double okno = (static_cast<long double>(o.XG) - o.PX) * (static_cast<long double>(o.YP) - o.PY);
      const long double rysunek = (static_cast<long double>(z->XMax) - z->XMin) *
                                  (static_cast<long double>(z->YMax) - z->YMin);
      if (4 * okno < rysunek && RysujElementyZIndeksu(o)) return;
    }
  }
  const std::size_t nWarstw = dok_.TWar.size();
  for (const std::int32_t w : dok_.TWarKolejnosc) {
    if (w < 0 || static_cast<std::size_t>(w) >= nWarstw || !dok_.TWar[w].Widoczna) continue;
    for (const TElement* e = dok_.TWar[w].Pierwszy; e; e = e->NastNaWar) RysujWOknie(e, o);
  }
}

void TMalarz::Przerysuj() {
  const TOpcje& o = dok_.Opcje;
  plotno_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  const QRgb tlo = KolorQ(o.KolorTla);
  // The background is filled row by row through the stride, so it lies under every later step.
  for (int r = 0; r < h_; ++r) std::fill_n(bity_ + r * naLinie_, w_, tlo);
  // The hook order fixes the stacking: rasters lie under the grid, sheets and elements, and the
  // fence, markers and insertion cross go on top.
  if (Haki.Rastry) Haki.Rastry(*this);
  RysujSiatke();
  if (o.SekcjeWidoczne || o.GodlaWidoczne || o.KrzyzeWidoczne) RysujSekcje();
  RysujElementy();
  // The default fence needs at least two vertices and the shown flag.
  if (Haki.Ogrodzenie)
    Haki.Ogrodzenie(*this);
  else if (dok_.OgrodzeniePokazane && dok_.Ogrodzenie && dok_.Ogrodzenie->Wierzcholki &&
           dok_.Ogrodzenie->Wierzcholki->Nast)
    RysujOgrodzenie(true);
  const WorldCoord xg = widok_.PoczatekX + static_cast<WorldCoord>(widok_.H) * widok_.Skala;
  const WorldCoord yp = widok_.PoczatekY + static_cast<WorldCoord>(widok_.W) * widok_.Skala;
  // Only markers inside the window are drawn, always in normal mode.
  for (const TMarker* m = dok_.Markery; m; m = m->Nast)
    if (m->X >= widok_.PoczatekX && m->X <= xg && m->Y >= widok_.PoczatekY && m->Y <= yp) RysujMarker(m, trNormalny);
  if (Haki.PunktWstawienia)
    if (const auto p = Haki.PunktWstawienia()) KrzyzWstawienia(p->X, p->Y);
}

}  // namespace planora

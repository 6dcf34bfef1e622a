/*
 * Maps world coordinates to bitmap pixels and back for TWidok, and carries out each view change as
 * arithmetic on its origin and its Skala in world units per pixel. World X runs up the rows from
 * PoczatekX at row H, and Y runs across the columns from PoczatekY at column 0, so the row of x is
 * H - (x - PoczatekX) / Skala. The pixel-to-world side takes coordinates in 1/10 000 pixel, which
 * lets the zooms pass half pixels exactly. Fit, resize, window and click zooms clamp their scale
 * to SkalaMin..SkalaMaks, while key and wheel zooms refuse a step that would leave that range.
 */
#include "view/widok.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace planora {
namespace {
std::int64_t Ogranicz(std::int64_t s) { return std::clamp(s, SkalaMin, SkalaMaks); }
}  // namespace

namespace {
int DoInt(std::int64_t v) {
  // Clamping before the cast turns far-off points into the int limits instead of an out-of-range
  // conversion.
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

int TWidok::NaWiersz(WorldCoord x) const {
  std::int64_t d;
  // The exact integer path is used when the difference fits in 64 bits. For example, Skala 1000,
  // PoczatekX -200000 and x 0 give d 200000 and row H - 200. Otherwise the long double path is
  // used.
  if (!__builtin_sub_overflow(x, PoczatekX, &d)) return DoInt(H - ZaokraglijIloraz(d, Skala));
  return DoInt(H - Zaokraglij((static_cast<long double>(x) - PoczatekX) / Skala));
}

int TWidok::NaKolumne(WorldCoord y) const {
  std::int64_t d;
  if (!__builtin_sub_overflow(y, PoczatekY, &d)) return DoInt(ZaokraglijIloraz(d, Skala));
  return DoInt(Zaokraglij((static_cast<long double>(y) - PoczatekY) / Skala));
}

WorldCoord TWidok::ZWiersza(long double r) const {
  // This gives X = PoczatekX + (H·10000 - r)·Skala / 10000 with one rounding. For example, H 600,
  // row 300 (r 3000000), Skala 1000 and PoczatekX 0 give 300000.
  return Zaokraglij(((static_cast<long double>(H) * 10000 - r) * Skala + static_cast<long double>(PoczatekX) * 10000) /
                    10000);
}

WorldCoord TWidok::ZKolumny(long double c) const {
  return Zaokraglij((c * Skala + static_cast<long double>(PoczatekY) * 10000) / 10000);
}

bool TWidok::DopasujRozmiar(int w, int h) {
  // An unchanged size returns false and touches nothing.
  if (w == W && h == H) return false;
  if (W > 0 && H > 0 && w > 0 && h > 0) {
    const long double rh = static_cast<long double>(H) / h;
    const long double rw = static_cast<long double>(W) / w;
    // The smaller old/new ratio sets the scale. For example, going from 800x600 to 400x600 gives
    // rh 1 and rw 2, so the scale stays and less of the world is shown. Zero sizes are stored
    // without rescaling.
    if (rh < rw)
      Skala = Ogranicz(Zaokraglij(static_cast<long double>(H) * Skala / h));
    else
      Skala = Ogranicz(Zaokraglij(static_cast<long double>(W) * Skala / w));
  }
  W = w;
  H = h;
  return true;
}

void TWidok::Calosc(const TProstokat& z) {
  if (W <= 0 || H <= 0) return;
  // The extent spans rows H-1..0 and columns 0..W-1: every edge of it lands
  // on a pixel of the bitmap (row H, where the bottom edge would fall with
  // H pixels to fill, lies outside). The scale rounds up so that nothing spills.
  const int w = std::max(1, W - 1), h = std::max(1, H - 1);
  const long double a = (static_cast<long double>(z.YMax) - z.YMin) / w;
  const long double b = (static_cast<long double>(z.XMax) - z.XMin) / h;
  // This is the larger of the per-pixel spans, rounded up, so both sides fit.
  Skala = Ogranicz(static_cast<std::int64_t>(std::ceil(std::max(a, b))));
  if (a > b) {
    PoczatekY = z.YMin;
    // Y fits exactly from YMin and the X span is centred in the spare rows. The extra Skala puts
    // XMin on row H - 1.
    PoczatekX = Zaokraglij(z.XMin - Skala - (static_cast<long double>(h) * Skala - (z.XMax - z.XMin)) / 2);
  } else {
    // XMin - Skala puts XMin on row H - 1, inside the bitmap.
    PoczatekX = z.XMin - Skala;
    PoczatekY = Zaokraglij(z.YMin - (static_cast<long double>(w) * Skala - (z.YMax - z.YMin)) / 2);
  }
}

void TWidok::ZoomWokolSrodka(std::int64_t s) {
  // The world point at the centre pixel is found first, in 1/10 000 pixel so that odd sizes keep
  // the half pixel. It stays at the centre under the new scale, which is not clamped here: callers
  // check it.
  const WorldCoord xc = ZWiersza(Zaokraglij(static_cast<long double>(H) / 2 * 10000));
  const WorldCoord yc = ZKolumny(Zaokraglij(static_cast<long double>(W) / 2 * 10000));
  PoczatekX = Zaokraglij(xc - static_cast<long double>(s) * H / 2);
  PoczatekY = Zaokraglij(yc - static_cast<long double>(s) * W / 2);
  Skala = s;
}

bool TWidok::PrzesunKlawiszem(int k) {
  // Key pans move by a third of the view.
  const long double ws = static_cast<long double>(W) * Skala / 3, hs = static_cast<long double>(H) * Skala / 3;
  switch (k) {
    case 0: PoczatekY = Zaokraglij(PoczatekY - ws); return true;
    case 1: PoczatekY = Zaokraglij(PoczatekY + ws); return true;
    case 2: PoczatekX = Zaokraglij(PoczatekX + hs); return true;
    case 3: PoczatekX = Zaokraglij(PoczatekX - hs); return true;
    case 4: {
      const std::int64_t s = Zaokraglij(static_cast<long double>(Skala) / 2);
      if (s < SkalaMin) return false;
      ZoomWokolSrodka(s);
      return true;
    }
    case 5: {
      const long double s = static_cast<long double>(Skala) * 2;
      if (s > SkalaMaks) return false;
      ZoomWokolSrodka(Zaokraglij(s));
      return true;
    }
    default: return false;
  }
}

std::int64_t TWidok::SkalaKolka(bool powieksz) const {
  if (powieksz) {
    // Skala / 1.2 with one rounding, so that ties (Skala 3 gives 2.5) are exact.
    const std::int64_t s = Zaokraglij(static_cast<long double>(Skala) * 10000 / 12000);
    return s < SkalaMin ? 0 : s;
  }
  // Below 5, zooming out doubles the scale, because ×1.2 can round back to the same value (2 gives
  // 2.4, which rounds to 2).
  const long double s = Skala >= 5 ? static_cast<long double>(Skala) * 12 / 10 : static_cast<long double>(Skala) * 2;
  return s > SkalaMaks ? 0 : Zaokraglij(s);
}

bool TWidok::KolkoDoSiebie() {
  const std::int64_t s = SkalaKolka(true);
  if (s == 0) return false;
  ZoomWokolSrodka(s);
  return true;
}

bool TWidok::KolkoOdSiebie() {
  const std::int64_t s = SkalaKolka(false);
  if (s == 0) return false;
  ZoomWokolSrodka(s);
  return true;
}

bool TWidok::KolkoWokolPunktu(bool powieksz, int kolumna, int wiersz) {
  const std::int64_t s = SkalaKolka(powieksz);
  if (s == 0) return false;
  // The world point under the pixel is taken at the old scale. The origin is then set so that row
  // H - (x - PoczatekX) / s is again wiersz, and the same holds for the column.
  const WorldCoord x = XPiksela(wiersz), y = YPiksela(kolumna);
  PoczatekX = Zaokraglij(x - static_cast<long double>(H - wiersz) * s);
  PoczatekY = Zaokraglij(y - static_cast<long double>(kolumna) * s);
  Skala = s;
  return true;
}

void TWidok::PowiekszKlik(int c, int r) {
  const WorldCoord x = ZWiersza(static_cast<long double>(r) * 10000);
  const WorldCoord y = ZKolumny(static_cast<long double>(c) * 10000);
  // Using the old scale, the clicked point goes to the centre at half that scale: x -
  // (H/2)·(Skala/2).
  PoczatekX = Zaokraglij(x - static_cast<long double>(H) * Skala / 4);
  PoczatekY = Zaokraglij(y - static_cast<long double>(W) * Skala / 4);
  Skala = Ogranicz(Zaokraglij(static_cast<long double>(Skala) / 2));
}

void TWidok::PomniejszKlik(int c, int r) {
  const WorldCoord x = ZWiersza(static_cast<long double>(r) * 10000);
  const WorldCoord y = ZKolumny(static_cast<long double>(c) * 10000);
  // Using the old scale, the clicked point goes to the centre at twice that scale: x -
  // (H/2)·(2·Skala).
  PoczatekX = Zaokraglij(x - static_cast<long double>(H) * Skala / 2);
  PoczatekY = Zaokraglij(y - static_cast<long double>(W) * Skala / 2);
  Skala = Ogranicz(Zaokraglij(static_cast<long double>(Skala) * 2));
}

void TWidok::PowiekszOkno(int k1, int w1, int k2, int w2) {
  const int rb = std::max(w1, w2), rt = std::min(w1, w2);
  const int cl = std::min(k1, k2), cr = std::max(k1, k2);
  const WorldCoord px = ZWiersza(static_cast<long double>(rb) * 10000);
  const WorldCoord py = ZKolumny(static_cast<long double>(cl) * 10000);
  const long double m = rb - rt, o = cr - cl;
  PoczatekX = px;
  PoczatekY = py;
  // The larger side ratio sets the scale, so the whole rectangle fits. For example, 100x50 pixels
  // in 800x600 at Skala 1000 give 125. An empty rectangle gives 0, which the clamp turns into
  // SkalaMin.
  if (m / H > o / W)
    Skala = Ogranicz(Zaokraglij(m * Skala / H));
  else
    Skala = Ogranicz(Zaokraglij(o * Skala / W));
}

void TWidok::PrzesunOWektor(int kA, int wA, int kB, int wB) {
  const WorldCoord xa = ZWiersza(static_cast<long double>(wA) * 10000);
  const WorldCoord ya = ZKolumny(static_cast<long double>(kA) * 10000);
  const WorldCoord xb = ZWiersza(static_cast<long double>(wB) * 10000);
  const WorldCoord yb = ZKolumny(static_cast<long double>(kB) * 10000);
  // The origin shifts by the world difference, so the point under A ends under B.
  PoczatekX = PoczatekX - (xb - xa);
  PoczatekY = PoczatekY - (yb - ya);
}

void TWidok::PrzesunOPiksele(int dx, int dy) {
  // Dragging down by one pixel raises PoczatekX by one Skala, so the picture follows the mouse.
  PoczatekX = PoczatekX + static_cast<WorldCoord>(dy) * Skala;
  PoczatekY = PoczatekY - static_cast<WorldCoord>(dx) * Skala;
}

}  // namespace planora

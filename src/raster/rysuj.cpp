/*
 * Draws the clipped extent of a raster into any QPainter by nearest-neighbour sampling of a mapped
 * working copy. A TMapa turns world coordinates into device columns and rows, either through the
 * map view or through a window fitted to a rectangle. Plan uses it to clip the extent, pick the
 * full or the reduced copy and derive the destination and source rectangles. Rysuj then builds a
 * column table and a palette table once and fills the destination rows, either straight into the
 * painter's image or in opaque bands drawn through the painter.
 */
#include "raster/rysuj.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include "raster/kopia.h"
#include "view/malarz.h"

namespace planora {
namespace {

// 4 << 20 = 4,194,304 pixels per band, so a band image at 4 bytes a pixel holds about 16 MB.
constexpr std::int64_t kPikseliPasma = 4 << 20;
// The full copy is used when the whole raster's width covers 1000 or more device pixels.
constexpr std::int64_t kProgPelnej = 999;

// World to device pixels of one drawing.
struct TMapa {
  TProstokat Okno;
  // Kolumna maps a Y value to a device column counted rightwards; Wiersz maps an X value to a
  // device row counted downwards.
  std::function<std::int64_t(WorldCoord)> Kolumna, Wiersz;
};

// Clamped to half the int range, so sums and differences of the results, such as the -1 of Cel's
// corners or a width, still fit in an int.
int DoInt(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min() / 2,
                                                   std::numeric_limits<int>::max() / 2));
}

// Source rectangle of the clipped extent for a copy of sz x wy pixels.
void Zrodlo(const TRaster& r, const TProstokat& z, int sz, int wy, TPlanRastra& p) {
  // World units per copy column and per copy row. Example: YMin 0, YMax 1000 and sz 500 give px 2,
  // so a clipped YMin of 100 and YMax of 600 give C1 50 and C2 300.
  const long double px = (static_cast<long double>(r.YMax) - r.YMin) / sz;
  const long double py = (static_cast<long double>(r.XMax) - r.XMin) / wy;
  p.Szerokosc = sz;
  p.Wysokosc = wy;
  p.C1 = DoInt(Zaokraglij((z.YMin - r.YMin) / px));
  p.C2 = DoInt(Zaokraglij((z.YMax - r.YMin) / px));
  // Rows count from the north edge: with XMin 0, XMax 1000 and wy 500 (py 2), a clipped XMax of
  // 800 gives R1 = 500 - 400 = 100, and a clipped XMin of 200 gives R2 = 400.
  p.R1 = DoInt(wy - Zaokraglij((z.XMax - r.XMin) / py));
  p.R2 = DoInt(wy - Zaokraglij((z.XMin - r.XMin) / py));
}

std::optional<TPlanRastra> Plan(const TRaster& r, const TMapa& m, TProstokat& przyciety) {
  if (r.XMax <= r.XMin || r.YMax <= r.YMin || r.Szerokosc <= 0 || r.Wysokosc <= 0) return std::nullopt;
  const TProstokat z{std::max(r.XMin, m.Okno.XMin), std::max(r.YMin, m.Okno.YMin), std::min(r.XMax, m.Okno.XMax),
                     std::min(r.YMax, m.Okno.YMax)};
  // Equal edges pass here and give a zero-sized Cel, which Rysuj skips.
  if (z.XMin > z.XMax || z.YMin > z.YMax) return std::nullopt;
  TPlanRastra p;
  // Measured over the whole raster, not the clipped part, so only the scale decides the choice;
  // the absolute value makes the direction of the mapping irrelevant.
  const std::int64_t naEkranie = m.Kolumna(r.YMax) - m.Kolumna(r.YMin);
  p.Pelna = (naEkranie < 0 ? -naEkranie : naEkranie) > kProgPelnej;
  const TRozmiar k = p.Pelna ? TRozmiar{r.Szerokosc, r.Wysokosc} : RozmiarPodgladu(r.Szerokosc, r.Wysokosc);
  // QRect's corners are inclusive, hence the -1: the width comes out as Kolumna(z.YMax) -
  // Kolumna(z.YMin).
  p.Cel = QRect(QPoint(DoInt(m.Kolumna(z.YMin)), DoInt(m.Wiersz(z.XMax))),
                QPoint(DoInt(m.Kolumna(z.YMax)) - 1, DoInt(m.Wiersz(z.XMin)) - 1));
  // Based on the size expected of the copy; Rysuj recomputes it when the copy on disk has another
  // size.
  Zrodlo(r, z, k.Szerokosc, k.Wysokosc, p);
  przyciety = z;
  return p;
}

TMapa MapaWidoku(const TWidok& v) {
  // The lambdas hold a reference to v, so the map must not outlive the view.
  return {v.Okno(), [&v](WorldCoord y) -> std::int64_t { return v.NaKolumne(y); },
          [&v](WorldCoord x) -> std::int64_t { return v.NaWiersz(x); }};
}

TMapa MapaOkna(const TProstokat& okno, const QRect& cel) {
  // Device pixels per world unit; the max with 1 keeps an empty window from dividing by zero.
  // Example: Y from 0 to 1000 onto a rectangle 500 wide at left 10 gives kx 0.5, and y 200 maps to
  // column 110.
  const long double kx = static_cast<long double>(cel.width()) / std::max<WorldCoord>(1, okno.YMax - okno.YMin);
  const long double ky = static_cast<long double>(cel.height()) / std::max<WorldCoord>(1, okno.XMax - okno.XMin);
  const int lewa = cel.left(), gora = cel.top();
  return {okno,
          [=](WorldCoord y) -> std::int64_t {
            return lewa + Zaokraglij((static_cast<long double>(y) - okno.YMin) * kx);
          },
          [=](WorldCoord x) -> std::int64_t {
            return gora + Zaokraglij((static_cast<long double>(okno.XMax) - x) * ky);
          }};
}

// One destination row from source row `s` through the column table;
// ciagle: the columns are kol[0], kol[0] + 1, ... (one source pixel per pixel).
void Wiersz(const uchar* s, QRgb* d, const std::vector<int>& kol, bool ciagle, int bity, const QRgb* lut) {
  const int n = static_cast<int>(kol.size());
  const int* k = kol.data();
  auto bgr = [](const uchar* p) {
    // Source bytes come in B, G, R order; alpha is forced opaque.
    return 0xFF000000u | (static_cast<QRgb>(p[2]) << 16) | (static_cast<QRgb>(p[1]) << 8) | p[0];
  };
  switch (bity) {
    case 1:
      // 1-bit rows hold the leftmost pixel in the highest bit of each byte.
      for (int i = 0; i < n; ++i) d[i] = lut[(s[k[i] >> 3] >> (7 - (k[i] & 7))) & 1];
      break;
    case 4:
      // 4-bit rows hold the even column in the high nibble.
      for (int i = 0; i < n; ++i) d[i] = lut[(k[i] & 1) ? (s[k[i] >> 1] & 0x0F) : (s[k[i] >> 1] >> 4)];
      break;
    case 8:
      if (ciagle) {
        s += k[0];
        for (int i = 0; i < n; ++i) d[i] = lut[s[i]];
      } else {
        for (int i = 0; i < n; ++i) d[i] = lut[s[k[i]]];
      }
      break;
    case 24:
      if (ciagle) {
        s += 3 * static_cast<std::ptrdiff_t>(k[0]);
        for (int i = 0; i < n; ++i) d[i] = bgr(s + 3 * i);
      } else {
        for (int i = 0; i < n; ++i) d[i] = bgr(s + 3 * static_cast<std::ptrdiff_t>(k[i]));
      }
      break;
    default:
      // 32-bit pixels use the same byte order with a 4-byte stride; the fourth byte is ignored.
      for (int i = 0; i < n; ++i) d[i] = bgr(s + 4 * static_cast<std::ptrdiff_t>(k[i]));
      break;
  }
}

// The image a painter draws into, when pixels can be written into it directly:
// a 32-bit image of its own, no transform, no clipping, the rectangle inside it.
QImage* CelBezposredni(QPainter& p, const QRect& cel) {
  // Writing pixels directly would bypass a transform or a clip, so either one sends the drawing
  // through the painter.
  if (!p.device() || p.device()->devType() != QInternal::Image || !p.transform().isIdentity() || p.hasClipping())
    return nullptr;
  auto* o = static_cast<QImage*>(p.device());
  // A shared image would detach at the first write, away from the painter.
  if (!o->isDetached()) return nullptr;
  const QImage::Format f = o->format();
  if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied) return nullptr;
  return o->rect().contains(cel) ? o : nullptr;
}

bool Rysuj(QPainter& malarz, const TRaster& r, const TMapa& m) {
  TProstokat z{};
  std::optional<TPlanRastra> plan = Plan(r, m, z);
  if (!plan) return true;
  const int dw = plan->Cel.width(), dh = plan->Cel.height();
  if (dw <= 0 || dh <= 0) return true;
  // A null copy has disappeared or cannot be mapped: false is returned and nothing is drawn.
  const std::shared_ptr<const TKopiaBmp> mapa = MapaKopii(plan->Pelna ? r.KopiaPelna : r.KopiaPodgladu);
  if (!mapa) return false;
  const TKopiaBmp& k = *mapa;
  // The copy as it is on disk decides the mapping (it is the one that is read).
  if (k.Szerokosc() != plan->Szerokosc || k.Wysokosc() != plan->Wysokosc)
    Zrodlo(r, z, k.Szerokosc(), k.Wysokosc(), *plan);
  const TPlanRastra& p = *plan;
  std::vector<int> kol(static_cast<std::size_t>(dw));
  // Destination column i takes copy column C1 + Trunc(i (C2 - C1) / dw), kept inside the copy.
  // Example: C1 50, C2 300 and dw 100 give 50, 52, 55, 57, ...
  for (int i = 0; i < dw; ++i)
    kol[i] = static_cast<int>(std::clamp<std::int64_t>(p.C1 + static_cast<std::int64_t>(i) * (p.C2 - p.C1) / dw, 0,
                                                       k.Szerokosc() - 1));
  // When C2 - C1 equals dw, the table reads C1, C1 + 1, ... and spans exactly dw - 1.
  const bool ciagle = kol.back() - kol.front() == dw - 1;
  QRgb lut[256];
  std::fill(std::begin(lut), std::end(lut), 0xFF000000u);
  // Palette entries are made opaque; indices past the palette stay opaque black.
  for (int i = 0; i < std::min<qsizetype>(256, k.Paleta().size()); ++i) lut[i] = 0xFF000000u | k.Paleta()[i];
  auto zrodlowy = [&](int q) {
    return static_cast<int>(
        std::clamp<std::int64_t>(p.R1 + static_cast<std::int64_t>(q) * (p.R2 - p.R1) / dh, 0, k.Wysokosc() - 1));
  };
  // Rows that repeat a source row (zoomed in) copy the row above.
  auto wypelnij = [&](QImage& o, int x0, int y0, int q0, int n) {
    // Reset on each call, so the first row of a band is always decoded and never copied from a row
    // outside it.
    int poprzedni = -1;
    for (int q = 0; q < n; ++q) {
      const int zr = zrodlowy(q0 + q);
      QRgb* d = reinterpret_cast<QRgb*>(o.scanLine(y0 + q)) + x0;
      if (zr == poprzedni)
        std::memcpy(d, reinterpret_cast<const QRgb*>(o.constScanLine(y0 + q - 1)) + x0, static_cast<std::size_t>(dw) * 4);
      else
        Wiersz(k.Wiersz(zr), d, kol, ciagle, k.Bity(), lut);
      poprzedni = zr;
    }
  };
  if (QImage* o = CelBezposredni(malarz, p.Cel)) {
    wypelnij(*o, p.Cel.left(), p.Cel.top(), 0, dh);
    return true;
  }
  // Any other device: opaque bands of the destination image.
  const int pasmo = static_cast<int>(std::clamp<std::int64_t>(kPikseliPasma / dw, 1, dh));
  QImage obraz(dw, pasmo, QImage::Format_RGB32);
  if (obraz.isNull()) return false;
  // The save and restore keep the composition mode change away from later drawing.
  malarz.save();
  // The bands are opaque; where the device composes (not a PDF or printer
  // engine), nothing beneath need be read.
  if (malarz.paintEngine() && malarz.paintEngine()->hasFeature(QPaintEngine::PorterDuff))
    malarz.setCompositionMode(QPainter::CompositionMode_Source);
  for (int p0 = 0; p0 < dh; p0 += pasmo) {
    const int n = std::min(pasmo, dh - p0);
    wypelnij(obraz, 0, 0, p0, n);
    malarz.drawImage(QPoint(p.Cel.left(), p.Cel.top() + p0), obraz, QRect(0, 0, dw, n));
  }
  malarz.restore();
  return true;
}

}  // namespace

std::optional<TPlanRastra> PlanRastra(const TRaster& r, const TWidok& widok) {
  TProstokat z{};
  return Plan(r, MapaWidoku(widok), z);
}

std::optional<TPlanRastra> PlanRastra(const TRaster& r, const TProstokat& okno, const QRect& cel) {
  TProstokat z{};
  return Plan(r, MapaOkna(okno, cel), z);
}

bool RysujRaster(QPainter& p, const TRaster& r, const TWidok& widok) { return Rysuj(p, r, MapaWidoku(widok)); }

bool RysujRaster(QPainter& p, const TRaster& r, const TProstokat& okno, const QRect& cel) {
  return Rysuj(p, r, MapaOkna(okno, cel));
}

void RysujRastry(TMalarz& m) {
  // RysujRaster's result is ignored here, so a raster that cannot be read is skipped.
  for (const TRaster* r = m.Dok().Rastry.Pierwszy; r; r = r->Nast)
    if (r->Widoczny) RysujRaster(m.Plotno(), *r, m.Widok());
}

void PokazRasterWCalosci(TWidok& widok, const TRaster& r) { widok.Calosc({r.XMin, r.YMin, r.XMax, r.YMax}); }

}  // namespace planora

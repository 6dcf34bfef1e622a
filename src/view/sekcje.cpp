// The map sheet grid over the view: sheet lines, coordinate crosses and emblems.
#include <QFont>
#include <QPainter>

#include "geodesy/godla.h"
#include "view/malarz.h"

namespace planora {
namespace {
// Beyond this many labels (possible only with an absurd fixed emblem height
// far zoomed out) the emblems are skipped rather than the view hanging.
constexpr long long kMaksGodel = 20000;
}  // namespace

void TMalarz::RysujSekcje() {
  const TOpcje& o = dok_.Opcje;
  const auto tab = TabelaSekcji(o.Uklad, o.SkalaSekcji);
  // A layout or scale without a sheet table draws nothing.
  if (!tab) return;
  const std::int64_t s = widok_.Skala;
  const int w = widok_.W, h = widok_.H;
  // The view's bottom edge is snapped to the sheet grid counted from X0 in steps of DX. For
  // example, X0 0, DX 5000 and PoczatekX 12300 give 10000. ys does the same for columns.
  const WorldCoord xs = tab->X0 + (widok_.PoczatekX - tab->X0) / tab->DX * tab->DX;
  const WorldCoord ys = tab->Y0 + (widok_.PoczatekY - tab->Y0) / tab->DY * tab->DY;
  // This is the number of sheet lines across the height (world X runs up the rows), plus one; ny
  // is the same for the width.
  const long long nx = static_cast<long long>(static_cast<long double>(h) * s / tab->DX) + 1;
  const long long ny = static_cast<long long>(static_cast<long double>(w) * s / tab->DY) + 1;
  const QRgb kolor = KolorQ(o.KolorSekcji);

  // Sheet lines are drawn only when a sheet is more than 7 pixels wide.
  if (o.SekcjeWidoczne && tab->DY > 7 * s) {
    for (long long i = 0; i <= nx; ++i) Pozioma(0, w_ - 1, widok_.NaWiersz(xs + i * tab->DX), kolor, trNormalny);
    for (long long j = 0; j <= ny; ++j) Pionowa(widok_.NaKolumne(ys + j * tab->DY), 0, h_ - 1, kolor, trNormalny);
  }

  // Crosses are drawn every C units, only when C is over 20 pixels. The loops run 10 steps past
  // each side of the view, and rows more than 5 pixels outside the bitmap are skipped. Each cross
  // has arms of 5 pixels.
  if (tab->C > 0 && o.KrzyzeWidoczne && tab->C > 20 * s) {
    const long long ki = static_cast<long long>(static_cast<long double>(h) * s / tab->C) + 10;
    const long long kj = static_cast<long long>(static_cast<long double>(w) * s / tab->C) + 10;
    const QRgb czarny = 0xFF000000u;
    for (long long i = -10; i <= ki; ++i) {
      const int r = widok_.NaWiersz(xs + i * tab->C);
      if (r < -5 || r > h_ + 5) continue;
      for (long long j = -10; j <= kj; ++j) {
        const int c = widok_.NaKolumne(ys + j * tab->C);
        Pozioma(c - 5, c + 5, r, czarny, trNormalny);
        Pionowa(c, r - 5, r + 5, czarny, trNormalny);
      }
    }
  }

  // A proportional emblem is one tenth of the sheet height; otherwise it is WysokoscGodla world
  // units, either way turned into pixels.
  const long double wys = o.GodloProporcjonalne ? static_cast<long double>(tab->DX) / 10 / s
                                                : static_cast<long double>(o.WysokoscGodla) / s;
  const std::int64_t piksele = Zaokraglij(wys);
  // The count in extended precision: the product of the two counts can pass the 64-bit range.
  const long double godel = static_cast<long double>(nx + 1) * static_cast<long double>(ny + 1);
  // Emblems are skipped when they are off, 6 pixels or smaller, or too many.
  if (!o.GodlaWidoczne || piksele <= 6 || godel > kMaksGodel) return;
  QFont f(QStringLiteral("Courier New"));
  f.setPixelSize(static_cast<int>(std::min<std::int64_t>(piksele, 10000)));
  f.setKerning(false);
  f.setStyleStrategy(QFont::NoAntialias);
  plotno_->setFont(f);
  plotno_->setPen(QColor::fromRgb(kolor));
  plotno_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  for (long long i = 0; i <= nx; ++i) {
    // The emblem is computed at a point 20000 units inside the top-left corner of the sheet below
    // the line, in metres, so the point given to WyznaczGodlo lies inside the sheet rather than on
    // its border lines.
    const WorldCoord x = xs + i * tab->DX - 20000;
    const int r = widok_.NaWiersz(x);
    if (r >= h_ || r + piksele < 0) continue;
    for (long long j = 0; j <= ny; ++j) {
      const WorldCoord y = ys + j * tab->DY + 20000;
      const int c = widok_.NaKolumne(y);
      if (c >= w_) continue;
      const QString godlo = WyznaczGodlo(o.Uklad, o.SkalaSekcji, static_cast<long double>(x) / JednostekNaMetr,
                                         static_cast<long double>(y) / JednostekNaMetr);
      // The wide rectangle and TextDontClip keep a long emblem from being cut.
      plotno_->drawText(QRectF(c, r, 1.0e5, piksele * 2.0), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, godlo);
    }
  }
}

}  // namespace planora

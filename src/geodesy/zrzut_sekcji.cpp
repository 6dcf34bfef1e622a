/*
 * Builds the map-sheet grid of a rectangle and turns it into line and text elements of the
 * document. Siatka derives the grid from the sheet table of the options' system and sheet scale.
 * Liczba counts elements from that same grid, so the count the user is asked to confirm matches
 * what ZrzucSekcje makes. ZrzucSekcje checks the layer lock, coordinate limits, count bounds,
 * confirmation and grid extent in that order before adding anything. Sums and products of
 * coordinates and counts run in 128-bit integers so they are compared with the limits before they
 * can overflow.
 */
#include "geodesy/zrzut_sekcji.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "geodesy/godla.h"
#include "model/cp1250.h"
#include "model/granice.h"
#include "model/komunikaty.h"
#include "model/wejwyj.h"

namespace planora {
namespace {

using I128 = __int128;

// The grid of one dump: first sheet lines, sheet counts less one, cross
// counts, sheet sizes, cross spacing and arm.
struct TSiatka {
  // Xs, Ys: first sheet lines; nX, nY: sheet counts less one; KX, KY: last cross indices (-1 when
  // there are no crosses); SX, SY: sheet sizes; C: cross spacing; D: cross arm.
  WorldCoord Xs = 0, Ys = 0;
  std::int64_t nX = 0, nY = 0, KX = -1, KY = -1;
  WorldCoord SX = 0, SY = 0, C = 0, D = 0;
};

std::optional<TSiatka> Siatka(const TOpcje& o, WorldCoord minX, WorldCoord minY, WorldCoord maxX, WorldCoord maxY) {
  const auto tab = TabelaSekcji(o.Uklad, o.SkalaSekcji);
  if (!tab) return std::nullopt;
  TSiatka s;
  s.SX = tab->DX;
  s.SY = tab->DY;
  // The dump puts crosses on every system that has sheets at this scale.
  s.C = OdstepKrzyzy(o.SkalaSekcji);
  s.D = static_cast<WorldCoord>(o.SkalaSekcji) * 100;  // 1 cm on paper
  // Integer division truncates toward zero.
  s.Xs = (minX - tab->X0) / s.SX * s.SX + tab->X0 + s.SX;
  s.Ys = (minY - tab->Y0) / s.SY * s.SY + tab->Y0 + s.SY;
  // With a width of 350 and SX = 100, this gives 3 - 1 = 2. A rectangle less than one sheet wide
  // gives -1 and no grid.
  s.nX = (maxX - minX) / s.SX - 1;
  s.nY = (maxY - minY) / s.SY - 1;
  if (s.nX < 0 || s.nY < 0) return std::nullopt;
  if (s.C > 0) {
    // Example: 3 sheets of 100 with C = 50 give KX = 6, so crosses sit at indices 0..6 along X.
    s.KX = (s.nX + 1) * s.SX / s.C;
    s.KY = (s.nY + 1) * s.SY / s.C;
  }
  return s;
}

// Mirrors the loops of ZrzucSekcje: vertical segments, horizontal segments, two segments per
// cross, and one emblem per sheet. For nX = 2, nY = 1 this gives 4*2 + 3*3 = 17 segments and 6
// emblems.
I128 Liczba(const TSiatka& s, const TOpcjeZrzutu& z) {
  const I128 nx = s.nX, ny = s.nY;
  I128 n = 0;
  if (z.Sekcje) n += (nx + 2) * (ny + 1) + (nx + 1) * (ny + 2);
  if (z.Krzyze && s.C > 0) n += 2 * (I128{s.KX} + 1) * (I128{s.KY} + 1);
  if (z.Godla) n += (nx + 1) * (ny + 1);
  return n;
}

bool WZakresie(I128 v) {
  return v >= -I128{MaksWartoscGeometrii} && v <= I128{MaksWartoscGeometrii};
}

// Whether every line end lies within what a document may hold.
bool SiatkaWZakresie(const TSiatka& s, const TOpcjeZrzutu& z) {
  // The sheet lines span from Xs to Xs + (nX+1)*SX. Crosses reach D beyond their outer centres on
  // every side.
  I128 xMin = s.Xs, yMin = s.Ys;
  I128 xMax = I128{s.Xs} + I128{s.nX + 1} * s.SX, yMax = I128{s.Ys} + I128{s.nY + 1} * s.SY;
  if (z.Krzyze && s.C > 0) {
    xMin -= s.D;
    yMin -= s.D;
    xMax = std::max(xMax, I128{s.Xs} + I128{s.KX} * s.C + s.D);
    yMax = std::max(yMax, I128{s.Ys} + I128{s.KY} * s.C + s.D);
  }
  return WZakresie(xMin) && WZakresie(yMin) && WZakresie(xMax) && WZakresie(yMax);
}

// A one-sheet segment on the active layer in the section colour. Its extent is set before the
// document receives it.
TLinia* Odcinek(const TDokument& dok, WorldCoord x1, WorldCoord y1, WorldCoord x2, WorldCoord y2) {
  auto* l = new TLinia(reLinia);
  l->Warstwa = static_cast<std::uint16_t>(dok.AktywnaWarstwa);
  l->Kolor = dok.Opcje.KolorSekcji;
  l->TypLinii = 1;
  l->Grubosc = 1;
  DodajWierzcholek(l, x1, y1);
  DodajWierzcholek(l, x2, y2);
  UstalZakres(l);
  return l;
}

// Frees emblem texts that were never added to the document, so a refused dump leaves nothing
// behind.
void Zwolnij(std::vector<TTekst*>& t) {
  for (TTekst* e : t) ZwolnijRekord(e);
  t.clear();
}

}  // namespace

QString PytanieZrzutu(std::uint64_t liczba) {
  return QStringLiteral("Zrzut sekcji utworzy %1 elementów. Kontynuować?").arg(liczba);
}

std::uint64_t LiczbaElementowZrzutu(const TDokument& dok, const TOpcjeZrzutu& z, WorldCoord x1, WorldCoord y1,
                                    WorldCoord x2, WorldCoord y2) {
  // Out-of-range corners count as nothing rather than as an error. ZrzucSekcje reports them with
  // its own message.
  if (!GeometriaDopuszczalna(x1) || !GeometriaDopuszczalna(y1) || !GeometriaDopuszczalna(x2) ||
      !GeometriaDopuszczalna(y2))
    return 0;
  const auto s = Siatka(dok.Opcje, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
  if (!s) return 0;
  const I128 n = Liczba(*s, z);
  // A count past 64 bits is clamped, so it still exceeds MaksElementowZrzutu.
  return n > I128{std::numeric_limits<std::uint64_t>::max()} ? std::numeric_limits<std::uint64_t>::max()
                                                            : static_cast<std::uint64_t>(n);
}

bool ZrzucSekcje(TDokument& dok, const TOpcjeZrzutu& z, WorldCoord x1, WorldCoord y1, WorldCoord x2, WorldCoord y2,
                 const std::function<bool(std::uint64_t)>& potwierdz) {
  const WorldCoord minX = std::min(x1, x2), maxX = std::max(x1, x2);
  const WorldCoord minY = std::min(y1, y2), maxY = std::max(y1, y2);
  if (dok.WarstwaZablokowana(dok.AktywnaWarstwa)) {
    Komunikat(QStringLiteral("Warstwa aktywna zablokowana!"));
    return false;
  }
  const QString pozaZakresem = QStringLiteral("Wartość poza zakresem!");
  if (!GeometriaDopuszczalna(minX) || !GeometriaDopuszczalna(maxX) || !GeometriaDopuszczalna(minY) ||
      !GeometriaDopuszczalna(maxY)) {
    Komunikat(pozaZakresem);
    return false;
  }
  const TOpcje& o = dok.Opcje;
  const auto siatka = Siatka(o, minX, minY, maxX, maxY);
  if (!siatka) return false;
  const TSiatka& s = *siatka;
  // Counted before anything is built, so an oversized dump is refused without allocating its
  // elements.
  const std::uint64_t n = LiczbaElementowZrzutu(dok, z, minX, minY, maxX, maxY);
  if (n > MaksElementowZrzutu) {
    Komunikat(QStringLiteral("Zrzut sekcji utworzyłby %1 elementów (najwięcej %2)!").arg(n).arg(MaksElementowZrzutu));
    return false;
  }
  // The confirmation is asked only after the hard upper bound passes. An empty callback counts as
  // a refusal.
  if (n > ProgPytaniaZrzutu && !(potwierdz && potwierdz(n))) return false;
  if (!SiatkaWZakresie(s, z)) {
    Komunikat(pozaZakresem);
    return false;
  }

  // The emblems first, unlinked: a height or width a file cannot hold stops
  // the dump before anything is added.
  std::vector<TTekst*> godla;
  if (z.Godla) {
    // A proportional emblem height is derived from the sheet width SX and 10. Otherwise the fixed
    // height from the options is used.
    const std::int64_t h = o.GodloProporcjonalne ? ZaokraglijIloraz(s.SX, 10) : o.WysokoscGodla;
    const QString czcionka = QStringLiteral("Courier New");
    godla.reserve(static_cast<std::size_t>((s.nX + 1) * (s.nY + 1)));
    // k starts at 1, so each emblem is placed relative to the sheet line on the far side of its
    // sheet column.
    for (std::int64_t k = 1; k <= s.nX + 1; ++k) {
      for (std::int64_t j = 0; j <= s.nY; ++j) {
        auto* t = new TTekst;
        godla.push_back(t);
        t->X = s.Xs + k * s.SX - 20000;
        t->Y = s.Ys + j * s.SY + 20000;
        // Coordinates are divided by JednostekNaMetr before being passed to WyznaczGodlo.
        const QString godlo = WyznaczGodlo(o.Uklad, o.SkalaSekcji, static_cast<long double>(t->X) / JednostekNaMetr,
                                           static_cast<long double>(t->Y) / JednostekNaMetr);
        t->UstawTekst(Do1250(godlo));
        t->Czcionka = "Courier New";
        t->Justowanie = 7;
        t->Wysokosc = h;
        t->Warstwa = static_cast<std::uint16_t>(dok.AktywnaWarstwa);
        t->Kolor = o.KolorSekcji;
        // A width past the limits saturates and is refused with the rest.
        t->Szerokosc = SzerokoscTekstu(godlo, czcionka, h);
        if (!ElementDopuszczalny(dok, t)) {
          Zwolnij(godla);
          Komunikat(pozaZakresem);
          return false;
        }
        UstalZakres(t);
      }
    }
  }

  // Vertical lines run nX+2 across, one segment per sheet row. Horizontal lines run nY+2 up, one
  // segment per sheet column.
  if (z.Sekcje) {
    for (std::int64_t k = 0; k <= s.nX + 1; ++k)
      for (std::int64_t m = 0; m <= s.nY; ++m) {
        const WorldCoord x = s.Xs + k * s.SX;
        dok.DodajElement(Odcinek(dok, x, s.Ys + m * s.SY, x, s.Ys + (m + 1) * s.SY));
      }
    for (std::int64_t k = 0; k <= s.nX; ++k)
      for (std::int64_t m = 0; m <= s.nY + 1; ++m) {
        const WorldCoord y = s.Ys + m * s.SY;
        dok.DodajElement(Odcinek(dok, s.Xs + k * s.SX, y, s.Xs + (k + 1) * s.SX, y));
      }
  }
  if (z.Krzyze && s.C > 0) {
    // Each cross: the arm along Y, then the arm along X.
    for (std::int64_t k = 0; k <= s.KX; ++k)
      for (std::int64_t j = 0; j <= s.KY; ++j) {
        const WorldCoord x = s.Xs + k * s.C, y = s.Ys + j * s.C;
        dok.DodajElement(Odcinek(dok, x, y - s.D, x, y + s.D));
        dok.DodajElement(Odcinek(dok, x - s.D, y, x + s.D, y));
      }
  }
  // The validated emblems are linked last, after all lines and crosses.
  for (TTekst* t : godla) dok.DodajElement(t);
  return true;
}

}  // namespace planora

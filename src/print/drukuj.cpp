/*
 * Prepares and runs a print job. GeometriaDrukarki reads the printer's page in pixels, and
 * PrzygotujWydruk takes the area from the rectangular fence and works out the world units per
 * printer pixel, which NaWierszDrukarki and NaKolumneDrukarki then use. Drukuj opens a painter,
 * moves its origin to the exact margins and runs RysujStrone, which calls the TDrukarz steps in
 * order. PrzygotujWydruk must succeed before Drukuj; WykonajWydruk chains the two, and DrukujDoPdf
 * prints to a temporary PDF and copies it to its target.
 */
#include "print/drukuj.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

#include "edit/ogrodzenie.h"
#include "model/komunikaty.h"
#include "model/plik.h"
#include "print/drukarz.h"

namespace planora {

QString KomunikatBrakuOgrodzenia() { return QStringLiteral("Zaznacz obszar wydruku prostokątnym ogrodzeniem"); }

QString KomunikatNieproporcjonalna() {
  return QStringLiteral("Uwaga! Drukarka nieproporcjonalna. Wydruk może mieć zaburzoną skalę!");
}

TGeometriaDrukarki GeometriaDrukarki(const QPrinter& drukarka) {
  TGeometriaDrukarki g;
  const int dpi = drukarka.resolution();
  const QPageLayout uklad = drukarka.pageLayout();
  // The whole sheet in device pixels, margins included.
  const QRect pelny = uklad.fullRectPixels(dpi);
  // The printable area from the layout's own margins: Qt's paint rectangle
  // is rounded to whole points (TDrukuj::Drukuj moves the painter back).
  const QMarginsF m = uklad.margins(QPageLayout::Millimeter);
  // Millimetres to pixels, rounded: 10 mm at 600 dpi is 236.2, which gives 236.
  auto piksele = [dpi](double mm) { return static_cast<int>(Zaokraglij(mm / 25.4 * dpi)); };
  g.MarginesLewy = piksele(m.left());
  g.MarginesGorny = piksele(m.top());
  // The printable width is what is left after both side margins.
  g.SzerokoscDruku = pelny.width() - g.MarginesLewy - piksele(m.right());
  g.WysokoscDruku = pelny.height() - g.MarginesGorny - piksele(m.bottom());
  g.WysokoscFizyczna = pelny.height();
  g.SzerokoscFizyczna = pelny.width();
  g.DpiX = drukarka.logicalDpiX();
  g.DpiY = drukarka.logicalDpiY();
  // The millimetres of the printable pixels themselves (the layout's page is
  // whole points, not the paper's nominal millimetres).
  g.WysokoscMM = g.DpiY > 0 ? g.WysokoscDruku * 25.4 / g.DpiY : uklad.paintRect(QPageLayout::Millimeter).height();
  return g;
}

bool TDrukuj::PrzygotujWydruk(const TDokument& dok, const TGeometriaDrukarki& g) {
  // Only a rectangular fence gives a print area; any other fence, or no fence, is refused with a
  // message.
  if (!JestOgrodzenie(dok) || dok.Ogrodzenie->Typ != reOgrodzenieProst) {
    Komunikat(KomunikatBrakuOgrodzenia());
    return false;
  }
  const TLinia& o = *dok.Ogrodzenie;
  ObszarXMin = o.XMin;
  ObszarYMin = o.YMin;
  ObszarXMax = o.XMax;
  ObszarYMax = o.YMax;
  // The page starts at the area's minimum corner, so its bottom-left pixel shows (ObszarXMin,
  // ObszarYMin).
  PoczatekX = ObszarXMin;
  PoczatekY = ObszarYMin;

  // Negated for the millimetres so that a NaN height is refused as well.
  if (g.WysokoscDruku <= 0 || g.SzerokoscDruku <= 0 || !(g.WysokoscMM > 0)) {
    Komunikat(QStringLiteral("Drukarka nie podała rozmiaru obszaru wydruku."));
    return false;
  }
  WysokoscDruku = g.WysokoscDruku;
  SzerokoscDruku = g.SzerokoscDruku;
  WysokoscMM = static_cast<std::int32_t>(Zaokraglij(g.WysokoscMM));
  WysokoscFizyczna = g.WysokoscFizyczna;
  SzerokoscFizyczna = g.SzerokoscFizyczna;
  MarginesLewy = g.MarginesLewy;
  MarginesGorny = g.MarginesGorny;
  // The bottom margin is whatever the top margin and the printable height leave of the sheet.
  MarginesDolny = g.WysokoscFizyczna - g.MarginesGorny - g.WysokoscDruku;
  // Differing DPIs only bring a warning; the job goes on.
  if (g.DpiX != g.DpiY) Komunikat(KomunikatNieproporcjonalna());

  if (DoKartki) {
    Tytul = QStringLiteral("Planora wyplot - do kartki");
    const long double dx = static_cast<long double>(ObszarXMax) - ObszarXMin;
    const long double dy = static_cast<long double>(ObszarYMax) - ObszarYMin;
    if (dx <= 0 || dy <= 0) {
      Komunikat(QStringLiteral("Obszar wydruku ma zerową szerokość lub wysokość - nie można go dopasować do kartki."));
      return false;
    }
    // The direction with the smaller pixels-per-unit ratio limits.
    SkalaDokladna = WysokoscDruku / dx >= SzerokoscDruku / dy ? dy / SzerokoscDruku : dx / WysokoscDruku;
  } else {
    // The title is set before the denominator is checked, so a refused job still changes it.
    Tytul = QStringLiteral("Planora wyplot - 1:%1").arg(Mianownik);
    if (Mianownik <= 0) {
      Komunikat(QStringLiteral("Mianownik skali musi być większy od zera."));
      return false;
    }
    // Millimetres per printer pixel times N, in world units.
    SkalaDokladna = static_cast<long double>(Mianownik) * g.WysokoscMM / (static_cast<long double>(WysokoscDruku) * 1000) *
                    JednostekNaMetr;
  }
  Skala = Zaokraglij(SkalaDokladna);
  // A scale under half a unit per pixel rounds to 0 and is refused.
  if (Skala <= 0) {
    Komunikat(QStringLiteral("Skala wydruku jest zbyt duża dla rozdzielczości drukarki."));
    return false;
  }
  return true;
}

double TDrukuj::NaWierszDrukarki(WorldCoord x) const {
  // X grows up the page: x = PoczatekX lands on row WysokoscDruku, the bottom edge, and each s
  // units higher is one row up.
  return static_cast<double>(WysokoscDruku - (static_cast<long double>(x) - PoczatekX) / SkalaDokladna);
}

double TDrukuj::NaKolumneDrukarki(WorldCoord y) const {
  // Y grows to the right from column 0 at PoczatekY.
  return static_cast<double>((static_cast<long double>(y) - PoczatekY) / SkalaDokladna);
}

void TDrukuj::RysujStrone(const TDokument& dok, QPainter& p) const {
  p.save();
  // Antialiasing is off so lines and text fall on the whole pixels that Piks rounds to.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  // Nothing lands in the unprintable margins (a PDF page has none of its own).
  p.setClipRect(QRectF(0, 0, SzerokoscDruku, WysokoscDruku));
  TDrukarz d(dok, *this, p);
  d.DrukujRastry();
  const TOpcje& o = dok.Opcje;
  // The sheet step is skipped when none of its three parts is shown.
  if (o.SekcjeWidoczne || o.GodlaWidoczne || o.KrzyzeWidoczne) d.DrukujSekcje();
  d.DrukujElementy();
  // The blanking runs last so it covers everything drawn beyond the area, rasters included.
  d.Zaslon();
  p.restore();
}

TDrukuj::TWynik TDrukuj::Drukuj(const TDokument& dok, QPrinter& drukarka) const {
  drukarka.setDocName(Tytul);
  QPainter p;
  if (!p.begin(&drukarka)) return TWynik::BladDrukarki;
  // The painter starts on Qt's paint rectangle; the job's printable area
  // starts at the layout's exact margins.
  const QRect qt = drukarka.pageLayout().paintRectPixels(drukarka.resolution());
  // With a 236-pixel exact margin and Qt's rectangle starting at 240, the origin moves 4 pixels
  // back.
  p.translate(MarginesLewy - qt.left(), MarginesGorny - qt.top());
  RysujStrone(dok, p);
  const bool ok = p.end();
  // A painter that ended cleanly still fails if the printer is in an error state.
  return ok && drukarka.printerState() != QPrinter::Error ? TWynik::Wydrukowano : TWynik::BladDrukarki;
}

TDrukuj::TWynik TDrukuj::WykonajWydruk(const TDokument& dok, QPrinter& drukarka) {
  // A refused preparation is reported as Odmowa, apart from printer errors.
  if (!PrzygotujWydruk(dok, GeometriaDrukarki(drukarka))) return TWynik::Odmowa;
  return Drukuj(dok, drukarka);
}

void UstawDrukarkePdf(QPrinter& drukarka, QPageSize::PageSizeId papier, bool poziomo, double marginesyMM, int dpi) {
  drukarka.setOutputFormat(QPrinter::PdfFormat);
  drukarka.setResolution(dpi);
  drukarka.setFullPage(false);
  // fullPage is off, so the painter is placed inside these equal margins.
  drukarka.setPageLayout(QPageLayout(QPageSize(papier), poziomo ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(marginesyMM, marginesyMM, marginesyMM, marginesyMM),
                                     QPageLayout::Millimeter));
}

bool DrukujDoPdf(TDrukuj& druk, const TDokument& dok, QPrinter& drukarka, const QString& plik) {
  if (!druk.PrzygotujWydruk(dok, GeometriaDrukarki(drukarka))) return false;
  // The printer writes to a file it names itself; the PDF then reaches its
  // target through TZapisPliku (whole or not at all, synced, under exactly
  // the target's name bytes).
  QTemporaryFile pdf(QDir::temp().filePath(QStringLiteral("planora-druk.XXXXXX.pdf")));
  bool ok = pdf.open();
  if (ok) {
    // Closed so that the printer can write to the file by name.
    pdf.close();
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setOutputFileName(pdf.fileName());
    ok = druk.Drukuj(dok, drukarka) == TDrukuj::TWynik::Wydrukowano;
  }
  QFile zrodlo(pdf.fileName());
  TZapisPliku cel(plik);
  // An empty PDF counts as a failure, and the target is opened only after the source checks pass.
  ok = ok && zrodlo.open(QIODevice::ReadOnly) && zrodlo.size() > 0 && cel.Otworz();
  QByteArray porcja;
  while (ok && !zrodlo.atEnd()) {
    // Copied in pieces of 1 MiB.
    porcja = zrodlo.read(1 << 20);
    ok = zrodlo.error() == QFileDevice::NoError && cel.Plik().write(porcja) == porcja.size();
  }
  // Zatwierdz is called only when every earlier step worked.
  ok = ok && cel.Zatwierdz();
  if (!ok) Komunikat(QStringLiteral("Błąd zapisu do pliku!"));
  return ok;
}

}  // namespace planora

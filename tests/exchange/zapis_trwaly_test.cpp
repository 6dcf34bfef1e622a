// Every writer makes its save durable: after the rename its folder is synced.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <functional>

#include "edit/modyfikacja.h"
#include "exchange/dxf.h"
#include "exchange/ewmapa.h"
#include "exchange/pomoc.h"
#include "exchange/punkty.h"
#include "model/pliki_wsparcie.h"
#include "model/plik.h"
#include "model/wejwyj.h"
#include "print/drukuj.h"
#include "raster/wczytaj.h"
#include "survey/obserwacje.h"
#include "survey/osnowa.h"

namespace planora {
namespace {

TEST(ZapisTrwaly, KazdyZapisSynchronizujeFolderPoZmianieNazwy) {
  // Every writer runs once in one temporary folder; each save must add exactly one folder sync.
  QTemporaryDir kat;
  ASSERT_TRUE(kat.isValid());
  TDokument d;
  test::WypelnijRysunek(d);
  std::vector<TSymbolWzorzec> biblioteka(1);
  biblioteka[0].Nazwa = "S";
  DodajDoWzorca(&biblioteka[0], test::Okrag(1, 0, 0, 10));
  TWejWyj ww;
  TEWmapa ew(d);
  ew.Skala = 500;
  TDrukuj druk;
  druk.DoKartki = true;
  QPrinter drukarka(QPrinter::HighResolution);
  UstawDrukarkePdf(drukarka, QPageSize::A4, false, 10, 300);
  // The observation file must exist and load before its Zapisz can be tested.
  ASSERT_TRUE(test::Zapisz(kat.filePath("katy"), "12 1 2\r\n"));
  TPlikObserwacji obserwacje;
  ASSERT_TRUE(obserwacje.Wczytaj(kat.filePath("katy")));
  ASSERT_TRUE(QImage(4, 3, QImage::Format_RGB32).save(kat.filePath("obraz.png")));
  TDokument zRastrem;
  // A raster document built from a real image, as the input for the TIFF writer.
  const TRaster* raster = WczytajRasterZRogow(zRastrem, kat.filePath("obraz.png"), 0, 0, 100, 100, false);
  ASSERT_NE(raster, nullptr);
  const std::function<bool()> zapisy[] = {
      [&] { return ww.ZapiszDokument(d, kat.filePath("d.plr")); },
      [&] { return ww.ZapiszBiblioteke(biblioteka, kat.filePath("b.psm")); },
      [&] { return TDxf(d).Eksportuj(kat.filePath("d.dxf")); },
      [&] { return ew.Eksportuj(kat.filePath("d.ew")); },
      [&] { return ZapiszLinie(kat.filePath("punkty.txt"), {"1  2  3"}); },
      [&] { return ZapiszZaznaczenieOsnowy(d, {}, kat.filePath("~ZaznOsn")) == TWynikZaznaczenia::Zapisano; },
      [&] { return obserwacje.Zapisz(); },
      [&] {
        // The fence is set just before printing, so the PDF run has an area to print.
        UstawOgrodzenieProst(d, 0, 0, 100000, 100000);
        return DrukujDoPdf(druk, d, drukarka, kat.filePath("d.pdf"));
      },
      [&] { return ZapiszRasterTIFF(*raster, kat.filePath("d.tif")); },
  };
  for (const auto& zapisz : zapisy) {
    // Read again before each writer, so syncs made by setup writes or by earlier writers are not
    // counted.
    const std::uint64_t przed = SynchronizacjeFolderow();
    EXPECT_TRUE(zapisz());
    EXPECT_EQ(SynchronizacjeFolderow(), przed + 1);
  }
  // Hidden files are listed too. The ten are katy, obraz.png and eight new names, so no temporary
  // file from a rename may remain.
  EXPECT_EQ(QDir(kat.path()).entryList(QDir::Files | QDir::Hidden).size(), 10);
}

}  // namespace
}  // namespace planora

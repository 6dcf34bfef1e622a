// Every writer makes its save durable: after the rename its folder is synced.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "exchange/dxf.h"
#include "exchange/ewmapa.h"
#include "model/pliki_wsparcie.h"
#include "model/plik.h"
#include "model/wejwyj.h"

namespace planora {
namespace {

TEST(ZapisTrwaly, KazdyZapisSynchronizujeFolderPoZmianieNazwy) {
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
  const std::function<bool()> zapisy[] = {
      [&] { return ww.ZapiszDokument(d, kat.filePath("d.plr")); },
      [&] { return ww.ZapiszBiblioteke(biblioteka, kat.filePath("b.psm")); },
      [&] { return TDxf(d).Eksportuj(kat.filePath("d.dxf")); },
      [&] { return ew.Eksportuj(kat.filePath("d.ew")); },
  };
  for (const auto& zapisz : zapisy) {
    const std::uint64_t przed = SynchronizacjeFolderow();
    EXPECT_TRUE(zapisz());
    EXPECT_EQ(SynchronizacjeFolderow(), przed + 1);
  }
  EXPECT_EQ(QDir(kat.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

}  // namespace
}  // namespace planora

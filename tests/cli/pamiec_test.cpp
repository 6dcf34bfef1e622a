// planora-cli when memory runs out (address space limited as "ulimit -v"
// does): "Za mało pamięci." and exit 1, never a signal, no output at all,
// and an existing output file left as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "exchange/pomoc.h"
#include "model/pliki_wsparcie.h"
#include "model/wejwyj.h"
#include "support/osnowa_wsparcie.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

using test::Czytaj;
using test::Zapisz;

constexpr std::uint64_t kMB = 1 << 20;
const QString kKomunikat = QStringLiteral("Za mało pamięci.");

class CliPamiec : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    kat_ = new QTemporaryDir;
    ASSERT_TRUE(kat_->isValid());
    TDokument d;
    test::WypelnijRysunek(d);
    ASSERT_TRUE(TWejWyj().ZapiszDokument(d, Sciezka("maly.plr")));
    // One point whose number alone needs 192 MB: the limit below leaves far less.
    d.DodajElement(test::Punkt(1, 0, 0, std::string(192 * kMB, '7')));
    ASSERT_TRUE(TWejWyj().ZapiszDokument(d, Sciezka("duzy.plr")));
    ASSERT_TRUE(Zapisz(Sciezka("duzy.json"), "{\"Elementy\": [{\"Typ\": 6, \"Warstwa\": 1, \"Numer\": \"" +
                                                 QByteArray(192 * kMB, '7') + "\"}]}"));
    ASSERT_TRUE(Zapisz(Sciezka("slownik.txt"), "12-34 99\n"));
    ASSERT_TRUE(Zapisz(Sciezka("lista.txt"), "7 1 2\n"));
    ASSERT_TRUE(Zapisz(Sciezka("~OsnDane"), test::RekordOsnowy("Rz", 1, 1, 10, 20)));
    ASSERT_TRUE(QDir(kat_->path()).mkdir(QStringLiteral("obiekt")));
    ASSERT_TRUE(Zapisz(Sciezka("obiekt/xy.osn"), "12 1 2\r\n"));
    std::vector<TSymbolWzorzec> b(1);
    b[0].Nazwa.assign(1, 'S');
    DodajDoWzorca(&b[0], test::Okrag(1, 0, 0, 10));
    ASSERT_TRUE(TWejWyj().ZapiszBiblioteke(b, Sciezka("lib.psm")));
    // The smallest limit under which the tool opens and dumps a small drawing
    // (what start-up needs differs between machines), found by halving.
    std::uint64_t dol = 16 * kMB, gora = 2048 * kMB;
    ASSERT_EQ(test::UruchomCliZPamiecia({"dump", Sciezka("maly.plr")}, gora).Kod, 0);
    while (gora - dol > 4 * kMB) {
      const std::uint64_t s = (dol + gora) / 2;
      (test::UruchomCliZPamiecia({"dump", Sciezka("maly.plr")}, s).Kod == 0 ? gora : dol) = s;
    }
    start_ = gora;
    limit_ = gora + 128 * kMB;
  }
  static void TearDownTestSuite() { delete kat_; }

  static QString Sciezka(const QString& n) { return kat_->filePath(n); }
  // Temporary files left in the folder (a write that did not finish).
  static QStringList Tymczasowe() { return QDir(kat_->path()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden); }

  static inline QTemporaryDir* kat_ = nullptr;
  static inline std::uint64_t start_ = 0, limit_ = 0;
};

TEST_F(CliPamiec, BrakPamieciKonczySieKomunikatemIKodem1) {
  const QString duzy = Sciezka("duzy.plr"), wynik = Sciezka("wynik");
  const QStringList przypadki[] = {
      {"dump", duzy},
      {"build", Sciezka("duzy.json"), wynik},
      {"render", duzy, wynik},
      {"export-dxf", duzy, wynik},
      {"export-ewmapa", duzy, wynik, "--scale", "500"},
      {"renumber", duzy, Sciezka("slownik.txt"), wynik},
      {"render", Sciezka("maly.plr"), wynik, "--size", "20000x20000"},  // a picture of 1.6 GB
      {"info", duzy, "0", "0"},
      {"select", duzy, wynik},
      {"modify", duzy, wynik, "--kolor", "0xFF0000"},
      {"print", duzy, wynik, "--area", "0", "0", "1", "1", "--fit"},
      {"export-points", duzy, wynik},
      {"import-points", Sciezka("lista.txt"), wynik, "--into", duzy},
      {"dump-sections", duzy, wynik, "--rect", "0", "0", "1000", "1000"},
      {"symbol-place", duzy, Sciezka("lib.psm"), "S", "1", "1", wynik},
      {"network-load", Sciezka("~OsnDane"), wynik, "--into", duzy},
      {"network-select", duzy, wynik, "--rect", "0", "0", "1", "1"},
      {"load-object", Sciezka("obiekt"), wynik, "--into", duzy},
      {"import-ewmapa", Sciezka("lista.txt"), wynik, "--scale", "500", "--into", duzy},
  };
  for (const QStringList& a : przypadki) {
    ASSERT_TRUE(Zapisz(wynik, "poprzedni"));
    const test::TWynikCli w = test::UruchomCliZPamiecia(a, limit_);
    EXPECT_EQ(w.Kod, 1) << a.join(' ').toStdString();
    EXPECT_EQ(w.Bledy.trimmed(), kKomunikat) << a.join(' ').toStdString();
    EXPECT_TRUE(w.Wyjscie.isEmpty()) << a.join(' ').toStdString();
    EXPECT_EQ(Czytaj(wynik), "poprzedni") << a.join(' ').toStdString();
  }
  EXPECT_TRUE(Tymczasowe().isEmpty());
  // The same limit is enough for ordinary work.
  EXPECT_EQ(test::UruchomCliZPamiecia({"render", Sciezka("maly.plr"), wynik}, limit_).Kod, 0);
}

TEST_F(CliPamiec, KazdyLimitDajeCalyWynikAlboKomunikat) {
  // Wherever memory runs out (start-up, reading, building, writing), the run
  // either does its whole work or stops with the message and writes nothing.
  TDokument d;
  test::WypelnijRysunek(d);
  for (int i = 0; i < 120000; ++i) d.DodajElement(test::Linia(1, rePolilinia, {{i, 0}, {i, 5}, {i + 3, 9}}));
  const QString plr = Sciezka("sredni.plr"), json = Sciezka("sredni.json"), wynik = Sciezka("sredni.wynik.plr");
  ASSERT_TRUE(TWejWyj().ZapiszDokument(d, plr));
  const test::TWynikCli dump = test::UruchomCli({"dump", plr});
  ASSERT_EQ(dump.Kod, 0);
  ASSERT_TRUE(Zapisz(json, dump.Wyjscie.toUtf8()));
  int udane = 0, nieudane = 0;
  for (std::uint64_t l = start_; l <= start_ + 96 * kMB; l += 12 * kMB) {
    const test::TWynikCli d1 = test::UruchomCliZPamiecia({"dump", plr}, l);
    ASSERT_TRUE(d1.Kod == 0 || d1.Kod == 1) << l / kMB;
    if (d1.Kod == 0) EXPECT_EQ(d1.Wyjscie, dump.Wyjscie) << l / kMB;
    else EXPECT_TRUE(d1.Wyjscie.isEmpty() && d1.Bledy.trimmed() == kKomunikat) << l / kMB << d1.Bledy.toStdString();

    ASSERT_TRUE(Zapisz(wynik, "poprzedni"));
    const test::TWynikCli b = test::UruchomCliZPamiecia({"build", json, wynik}, l);
    ASSERT_TRUE(b.Kod == 0 || b.Kod == 1) << l / kMB;
    if (b.Kod == 0) EXPECT_EQ(Czytaj(wynik), Czytaj(plr)) << l / kMB;
    else EXPECT_TRUE(Czytaj(wynik) == "poprzedni" && b.Bledy.trimmed() == kKomunikat) << l / kMB << b.Bledy.toStdString();
    (d1.Kod == 0 ? udane : nieudane)++;
  }
  EXPECT_GT(udane, 0);
  EXPECT_GT(nieudane, 0);
  EXPECT_TRUE(Tymczasowe().isEmpty());
}

}  // namespace
}  // namespace planora

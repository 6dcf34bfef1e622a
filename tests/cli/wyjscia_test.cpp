// planora-cli outputs: an output that is also an input is refused, and file
// names that are not UTF-8 are read and written under exactly their bytes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <dirent.h>
#include <unistd.h>

#include "exchange/pomoc.h"
#include "model/pliki_wsparcie.h"
#include "model/plik.h"
#include "model/wejwyj.h"
#include "raster/obrazy.h"
#include "support/osnowa_wsparcie.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

using test::Czytaj;
using test::Zapisz;

class CliWyjscia : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kat_.isValid());
    TDokument d;
    test::WypelnijRysunek(d);
    dok_ = kat_.filePath(QStringLiteral("dok.plr"));
    ASSERT_TRUE(TWejWyj().ZapiszDokument(d, dok_));
    ASSERT_TRUE(Zapisz(Sciezka("slownik.txt"), "12-34 99\n"));
    ASSERT_TRUE(QDir(kat_.path()).mkdir(QStringLiteral("obiekt")));
    ASSERT_TRUE(QFile::copy(test::Dane("../examples/Obiekty/Tarnow/xy.osn"), Sciezka("obiekt/xy.osn")));
    ASSERT_EQ(test::UruchomCli({"dump", dok_}).Kod, 0);
    ASSERT_TRUE(Zapisz(Sciezka("dok.json"), test::UruchomCli({"dump", dok_}).Wyjscie.toUtf8()));
    ASSERT_EQ(test::UruchomCli({"export-ewmapa", dok_, Sciezka("dok.ew"), "--scale", "500"}).Kod, 0);
    ASSERT_TRUE(Zapisz(Sciezka("lista.txt"), "7 1 2\r\n"));
    ASSERT_TRUE(Zapisz(Sciezka("~OsnDane"), test::RekordOsnowy("Rz", 1, 1, 10, 20)));
    std::vector<TSymbolWzorzec> b(1);
    b[0].Nazwa.assign(1, 'S');
    DodajDoWzorca(&b[0], test::Okrag(1, 0, 0, 10));
    ASSERT_TRUE(TWejWyj().ZapiszBiblioteke(b, Sciezka("lib.psm")));
    ASSERT_TRUE(test::ZapiszTiff(Sciezka("geo.tif"), test::TTiffTestowy{}));
    ASSERT_TRUE(test::ObrazRgb(4, 3).save(Sciezka("plan.png"), "PNG"));
    ASSERT_TRUE(Zapisz(Sciezka("plan.dan"), "RZECZX1=0\nRZECZY1=0\nRZECZX2=10\nRZECZY2=10\n"));
  }
  QString Sciezka(const QString& nazwa) const { return kat_.filePath(nazwa); }

  QTemporaryDir kat_;
  QString dok_;
};

TEST_F(CliWyjscia, WyjscieBedaceWejsciemJestOdrzucane) {
  ASSERT_EQ(::symlink(dok_.toUtf8().constData(), Sciezka("lacze.plr").toUtf8().constData()), 0);
  ASSERT_EQ(::link(dok_.toUtf8().constData(), Sciezka("twarde.plr").toUtf8().constData()), 0);
  const QString inna = kat_.path() + QStringLiteral("/obiekt/../dok.plr");
  const QString json = Sciezka("dok.json"), ew = Sciezka("dok.ew"), slownik = Sciezka("slownik.txt");
  const QStringList przypadki[] = {
      {"export-dxf", dok_, dok_},
      {"export-dxf", dok_, Sciezka("lacze.plr")},
      {"render", dok_, inna},
      {"render", Sciezka("lacze.plr"), Sciezka("twarde.plr")},
      {"export-ewmapa", dok_, dok_, "--scale", "500"},
      {"build", json, json},
      {"renumber", dok_, slownik, dok_},
      {"renumber", dok_, slownik, slownik},
      {"import-ewmapa", ew, ew, "--scale", "500"},
      {"import-ewmapa", ew, dok_, "--scale", "500", "--into", dok_},
      {"load-object", Sciezka("obiekt"), Sciezka("obiekt/xy.osn")},
      {"load-object", Sciezka("obiekt"), dok_, "--into", inna},
      {"select", dok_, Sciezka("lacze.plr")},
      {"modify", dok_, inna, "--kolor", "0xFF0000"},
      {"print", dok_, dok_, "--area", "0", "0", "1", "1", "--fit"},
      {"export-points", dok_, Sciezka("twarde.plr")},
      {"import-points", Sciezka("lista.txt"), Sciezka("lista.txt")},
      {"import-points", Sciezka("lista.txt"), dok_, "--into", Sciezka("lacze.plr")},
      {"dump-sections", dok_, dok_, "--rect", "0", "0", "1000", "1000"},
      {"symbol-create", dok_, Sciezka("lacze.plr"), "--name", "A", "--at", "0", "0"},
      {"symbol-place", dok_, Sciezka("lib.psm"), "S", "1", "1", Sciezka("lib.psm")},
      {"symbol-place", dok_, Sciezka("lib.psm"), "S", "1", "1", inna},
      {"network-load", Sciezka("~OsnDane"), Sciezka("~OsnDane")},
      {"network-load", Sciezka("~OsnDane"), dok_, "--into", dok_},
      {"network-select", dok_, dok_, "--rect", "0", "0", "1", "1"},
      {"raster-export", Sciezka("geo.tif"), "--tiff", Sciezka("geo.tif")},
      {"raster-export", Sciezka("plan.png"), "--dan", Sciezka("plan.dan")},
      {"render", dok_, Sciezka("plan.png"), "--raster-dan", Sciezka("plan.png")},
      {"render", dok_, Sciezka("plan.dan"), "--raster-dan", Sciezka("plan.png")},
  };
  const QByteArray dok = Czytaj(dok_), js = Czytaj(json), e = Czytaj(ew), sl = Czytaj(slownik),
                   osn = Czytaj(Sciezka("obiekt/xy.osn"));
  const QStringList inne = {"lista.txt", "~OsnDane", "lib.psm", "geo.tif", "plan.png", "plan.dan"};
  std::vector<QByteArray> tresci;
  for (const QString& n : inne) tresci.push_back(Czytaj(Sciezka(n)));
  for (const QStringList& a : przypadki) {
    const test::TWynikCli w = test::UruchomCli(a);
    EXPECT_EQ(w.Kod, 2) << a.join(' ').toStdString() << ": " << w.Bledy.toStdString();
    EXPECT_TRUE(w.Bledy.contains(QStringLiteral("choose another output file"))) << w.Bledy.toStdString();
  }
  EXPECT_EQ(Czytaj(dok_), dok);
  EXPECT_EQ(Czytaj(json), js);
  EXPECT_EQ(Czytaj(ew), e);
  EXPECT_EQ(Czytaj(slownik), sl);
  EXPECT_EQ(Czytaj(Sciezka("obiekt/xy.osn")), osn);
  for (std::size_t i = 0; i < tresci.size(); ++i) EXPECT_EQ(Czytaj(Sciezka(inne[i])), tresci[i]) << inne[i].toStdString();
  // A new output beside the input is fine; so is a ".dan" beside an image read by its tags.
  EXPECT_EQ(test::UruchomCli({"export-dxf", dok_, Sciezka("dok.dxf")}).Kod, 0);
  EXPECT_EQ(test::UruchomCli({"raster-export", Sciezka("geo.tif"), "--tiff", Sciezka("geo.dan")}).Kod, 0);
}

// Bytes as a shell word: printf writes them, so the run gets them unchanged.
QString Slowo(const QByteArray& b) {
  QString s = QStringLiteral("\"$(printf '");
  for (const char c : b) s += QStringLiteral("\\%1").arg(static_cast<unsigned char>(c), 3, 8, QLatin1Char('0'));
  return s + QStringLiteral("')\"");
}

// Runs planora-cli with arguments given as bytes, through the shell.
test::TWynikCli UruchomBajty(const std::vector<QByteArray>& argumenty) {
  QString skrypt = QStringLiteral("exec \"$0\"");
  for (const QByteArray& a : argumenty) skrypt += QLatin1Char(' ') + Slowo(a);
  QProcess p;
  p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), skrypt, QStringLiteral(PLANORA_BIN_DIR "/planora-cli")});
  test::TWynikCli w;
  if (p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit) w.Kod = p.exitCode();
  w.Wyjscie = QString::fromUtf8(p.readAllStandardOutput());
  w.Bledy = QString::fromUtf8(p.readAllStandardError());
  return w;
}

// Writes a file under exactly these name bytes.
bool ZapiszPod(const QByteArray& nazwa, const QByteArray& tresc) {
  std::FILE* f = std::fopen(nazwa.constData(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(tresc.constData(), 1, static_cast<std::size_t>(tresc.size()), f) ==
                  static_cast<std::size_t>(tresc.size());
  return std::fclose(f) == 0 && ok;
}

// The names in a folder as the system keeps them.
std::vector<QByteArray> Wpisy(const QByteArray& folder) {
  std::vector<QByteArray> w;
  DIR* d = ::opendir(folder.constData());
  while (const dirent* e = d ? ::readdir(d) : nullptr)
    if (e->d_name[0] != '.') w.emplace_back(e->d_name);
  if (d) ::closedir(d);
  std::sort(w.begin(), w.end());
  return w;
}

// Removes a folder with everything in it by the bytes of the names (Qt's
// own removal cannot name what is not UTF-8).
void UsunDrzewo(const QByteArray& folder) {
  for (const QByteArray& n : Wpisy(folder)) {
    const QByteArray p = folder + "/" + n;
    if (::unlink(p.constData()) != 0) UsunDrzewo(p);
  }
  ::rmdir(folder.constData());
}

TEST_F(CliWyjscia, NazwyWWindows1250SaCzytaneIZapisywaneBezZmian) {
  // "łódź" and "mapa ś" in Windows-1250: not UTF-8.
  const QByteArray folder = QFile::encodeName(Sciezka("wyniki")) + "/";
  ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
  struct TSprzatanie {
    QByteArray F;
    ~TSprzatanie() { UsunDrzewo(F); }
  } sprzatanie{folder};
  const QByteArray lodz = "\xB3\xF3" "d\x9F";
  const QByteArray plr = folder + lodz + ".plr", json = folder + lodz + ".json";
  ASSERT_TRUE(ZapiszPod(json, Czytaj(Sciezka("dok.json"))));
  const QByteArray obiekt = folder + "obiekt \x9C";
  ASSERT_EQ(::mkdir(obiekt.constData(), 0755), 0);
  ASSERT_TRUE(ZapiszPod(obiekt + "/xy.osn", Czytaj(Sciezka("obiekt/xy.osn"))));

  const QByteArray osndane = folder + lodz + ".osn";
  ASSERT_TRUE(ZapiszPod(osndane, Czytaj(Sciezka("~OsnDane"))));
  struct {
    std::vector<QByteArray> Argumenty;
    QByteArray Wynik;  // the name the output must have; empty: prints only
  } przypadki[] = {
      {{"build", json, plr}, plr},
      {{"export-dxf", plr, folder + lodz + ".dxf"}, folder + lodz + ".dxf"},
      {{"render", plr, folder + lodz + ".png", "--size", "20x20"}, folder + lodz + ".png"},
      {{"export-ewmapa", plr, folder + lodz + ".ew", "--scale", "500"}, folder + lodz + ".ew"},
      {{"renumber", plr, QFile::encodeName(Sciezka("slownik.txt")), folder + lodz + "2.plr"}, folder + lodz + "2.plr"},
      {{"load-object", obiekt, folder + "obiekt \x9C.plr"}, folder + "obiekt \x9C.plr"},
      {{"observations", obiekt, "1001"}, {}},
      {{"info", plr, "0.5", "1"}, {}},
      {{"select", plr, folder + lodz + "s.plr"}, folder + lodz + "s.plr"},
      {{"modify", plr, folder + lodz + "m.plr", "--kolor", "0xFF0000"}, folder + lodz + "m.plr"},
      {{"print", plr, folder + lodz + ".pdf", "--area", "0", "0", "5", "5", "--fit"}, folder + lodz + ".pdf"},
      {{"export-points", plr, folder + lodz + ".txt"}, folder + lodz + ".txt"},
      {{"import-points", folder + lodz + ".txt", folder + lodz + "i.plr"}, folder + lodz + "i.plr"},
      {{"symbol-create", plr, folder + lodz + ".psm", "--name", "A", "--at", "0", "0"}, folder + lodz + ".psm"},
      {{"symbol-place", plr, folder + lodz + ".psm", "A", "1", "1", folder + lodz + "p.plr"}, folder + lodz + "p.plr"},
      {{"network-load", osndane, folder + lodz + "o.plr"}, folder + lodz + "o.plr"},
      {{"network-select", plr, folder + lodz + ".zazn", "--rect", "0", "0", "1", "1"}, folder + lodz + ".zazn"},
  };
  for (const auto& p : przypadki) {
    const test::TWynikCli w = UruchomBajty(p.Argumenty);
    EXPECT_EQ(w.Kod, 0) << p.Argumenty[0].toStdString() << ": " << w.Bledy.toStdString();
    if (!p.Wynik.isEmpty()) EXPECT_EQ(::access(p.Wynik.constData(), R_OK), 0) << p.Argumenty[0].toStdString();
    else EXPECT_FALSE(w.Wyjscie.isEmpty()) << p.Argumenty[0].toStdString();
  }
  // Nothing was written under another name.
  std::vector<QByteArray> oczekiwane = {lodz + ".dxf", lodz + ".ew", lodz + ".json", lodz + ".plr", lodz + ".png",
                                        lodz + "2.plr", "obiekt \x9C", "obiekt \x9C.plr", lodz + ".osn",
                                        lodz + "s.plr", lodz + "m.plr", lodz + ".pdf", lodz + ".txt", lodz + "i.plr",
                                        lodz + ".psm", lodz + "p.plr", lodz + "o.plr", lodz + ".zazn"};
  std::sort(oczekiwane.begin(), oczekiwane.end());
  EXPECT_EQ(Wpisy(folder), oczekiwane);
  // Read back under the same name.
  const test::TWynikCli dump = UruchomBajty({"dump", plr});
  ASSERT_EQ(dump.Kod, 0) << dump.Bledy.toStdString();
  EXPECT_EQ(dump.Wyjscie.toUtf8(), Czytaj(Sciezka("dok.json")));
}

}  // namespace
}  // namespace planora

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

// Fixture that builds one input of each kind the commands read, all in a temporary folder. They
// are a document, its JSON dump, an export-ewmapa file, a symbol library, a GeoTIFF, a PNG with
// its .dan, a point dictionary, an object folder and a ~OsnDane record.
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
    // The object folder's xy.osn is copied from the sample data, so load-object has real content
    // to read.
    ASSERT_TRUE(QFile::copy(test::Dane("../examples/Obiekty/Tarnow/xy.osn"), Sciezka("obiekt/xy.osn")));
    // The document must be saved before dump, export-ewmapa and symbol-create run on it. dump runs
    // once for its exit code and again to capture the JSON.
    ASSERT_EQ(test::UruchomCli({"dump", dok_}).Kod, 0);
    ASSERT_TRUE(Zapisz(Sciezka("dok.json"), test::UruchomCli({"dump", dok_}).Wyjscie.toUtf8()));
    ASSERT_EQ(test::UruchomCli({"export-ewmapa", dok_, Sciezka("dok.ew"), "--scale", "500"}).Kod, 0);
    ASSERT_EQ(test::UruchomCli({"symbol-create", dok_, Sciezka("dok.psm"), "--name", "A", "--at", "0", "0"}).Kod, 0);
    ASSERT_TRUE(test::ZapiszTiff(Sciezka("geo.tif"), test::TTiffTestowy{}));
    ASSERT_TRUE(test::ObrazRgb(6, 4).save(Sciezka("plan.png")));
    // These corners give plan.png an extent of 10 to 14 by 20 to 26, which the raster-info check
    // at the end of the second test reads back.
    ASSERT_TRUE(Zapisz(Sciezka("plan.dan"), "RZECZX1=10\nRZECZY1=20\nRZECZX2=14\nRZECZY2=26\n"));
    ASSERT_TRUE(Zapisz(Sciezka("~OsnDane"), test::RekordOsnowy("Rz", 1, 1, 10, 20)));
  }
  QString Sciezka(const QString& nazwa) const { return kat_.filePath(nazwa); }

  QTemporaryDir kat_;
  QString dok_;
};

TEST_F(CliWyjscia, WyjscieBedaceWejsciemJestOdrzucane) {
  // A symbolic link, a hard link and a path through obiekt/.. give three more names for dok.plr.
  // The refusal must therefore see through names, not just compare path strings.
  ASSERT_EQ(::symlink(dok_.toUtf8().constData(), Sciezka("lacze.plr").toUtf8().constData()), 0);
  ASSERT_EQ(::link(dok_.toUtf8().constData(), Sciezka("twarde.plr").toUtf8().constData()), 0);
  const QString inna = kat_.path() + QStringLiteral("/obiekt/../dok.plr");
  const QString json = Sciezka("dok.json"), ew = Sciezka("dok.ew"), slownik = Sciezka("slownik.txt"),
                psm = Sciezka("dok.psm");
  const QString tif = Sciezka("geo.tif"), png = Sciezka("plan.png");
  // Each case names an input again as the output. It does so directly, through a link or the
  // dotted path, through --into, or as the .dan beside a raster given with --raster-dan or --dan.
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
      {"import-points", slownik, slownik},
      {"import-points", slownik, dok_, "--into", inna},
      {"export-points", dok_, Sciezka("lacze.plr")},
      {"dump-sections", dok_, dok_, "--rect", "5600000", "6500000", "5602500", "6504000"},
      {"symbol-create", dok_, Sciezka("twarde.plr"), "--name", "B", "--at", "0", "0"},
      {"symbol-place", dok_, psm, "A", "0", "0", psm},
      {"symbol-place", dok_, psm, "A", "0", "0", inna},
      {"select", dok_, inna, "--tekst", "1"},
      {"modify", Sciezka("lacze.plr"), dok_, "--grubosc", "2"},
      {"raster-export", tif, "--tiff", tif},
      {"raster-export", png, "--dan", Sciezka("plan.dan")},
      {"render", dok_, png, "--raster-dan", png},
      {"render", dok_, Sciezka("plan.dan"), "--raster-tiff", tif, "--raster-dan", png},
      {"print", dok_, Sciezka("twarde.plr"), "--area", "0", "0", "1", "1", "--fit"},
      {"network-load", Sciezka("~OsnDane"), Sciezka("~OsnDane")},
      {"network-load", Sciezka("~OsnDane"), inna, "--into", dok_},
      {"network-select", dok_, Sciezka("lacze.plr"), "--rect", "0", "0", "1", "1"},
  };
  // Every input's bytes are read before the runs, so the checks after them prove that nothing was
  // overwritten, even partly.
  const QByteArray dok = Czytaj(dok_), js = Czytaj(json), e = Czytaj(ew), sl = Czytaj(slownik),
                   osn = Czytaj(Sciezka("obiekt/xy.osn")), lib = Czytaj(psm), t = Czytaj(tif), pn = Czytaj(png),
                   dan = Czytaj(Sciezka("plan.dan")), osndane = Czytaj(Sciezka("~OsnDane"));
  for (const QStringList& a : przypadki) {
    const test::TWynikCli w = test::UruchomCli(a);
    // A refused output exits 2, and stderr asks for another output file.
    EXPECT_EQ(w.Kod, 2) << a.join(' ').toStdString() << ": " << w.Bledy.toStdString();
    EXPECT_TRUE(w.Bledy.contains(QStringLiteral("choose another output file"))) << w.Bledy.toStdString();
  }
  EXPECT_EQ(Czytaj(dok_), dok);
  EXPECT_EQ(Czytaj(json), js);
  EXPECT_EQ(Czytaj(ew), e);
  EXPECT_EQ(Czytaj(slownik), sl);
  EXPECT_EQ(Czytaj(Sciezka("obiekt/xy.osn")), osn);
  EXPECT_EQ(Czytaj(psm), lib);
  EXPECT_EQ(Czytaj(tif), t);
  EXPECT_EQ(Czytaj(png), pn);
  EXPECT_EQ(Czytaj(Sciezka("plan.dan")), dan);
  EXPECT_EQ(Czytaj(Sciezka("~OsnDane")), osndane);
  // A new output beside the input is fine; so is the ".dan" beside an image placed by its tags.
  EXPECT_EQ(test::UruchomCli({"export-dxf", dok_, Sciezka("dok.dxf")}).Kod, 0);
  EXPECT_EQ(test::UruchomCli({"raster-export", tif, "--tiff", Sciezka("geo.dan")}).Kod, 0);
}

// Bytes as a shell word: printf writes them, so the run gets them unchanged.
QString Slowo(const QByteArray& b) {
  // Each byte becomes a three-digit octal escape for printf, for example 'A' (65 = 1·64 + 0·8 + 1)
  // becomes \101. The double quotes around $(...) keep the result one word. Command substitution
  // drops trailing newline bytes, so an argument must not end in one.
  QString s = QStringLiteral("\"$(printf '");
  for (const char c : b) s += QStringLiteral("\\%1").arg(static_cast<unsigned char>(c), 3, 8, QLatin1Char('0'));
  return s + QStringLiteral("')\"");
}

// Runs planora-cli with arguments given as bytes, through the shell.
test::TWynikCli UruchomBajty(const std::vector<QByteArray>& argumenty) {
  // sh -c puts the argument after the script into $0, so exec "$0" replaces the shell with
  // planora-cli. Its path never needs quoting, and the exit code and output are the program's own.
  QString skrypt = QStringLiteral("exec \"$0\"");
  for (const QByteArray& a : argumenty) skrypt += QLatin1Char(' ') + Slowo(a);
  QProcess p;
  p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), skrypt, QStringLiteral(PLANORA_BIN_DIR "/planora-cli")});
  test::TWynikCli w;
  // After a 120 s timeout or a crash, Kod keeps the value TWynikCli starts with. Whatever output
  // was read is still returned.
  if (p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit) w.Kod = p.exitCode();
  w.Wyjscie = QString::fromUtf8(p.readAllStandardOutput());
  w.Bledy = QString::fromUtf8(p.readAllStandardError());
  return w;
}

// Writes a file under exactly these name bytes.
bool ZapiszPod(const QByteArray& nazwa, const QByteArray& tresc) {
  // fopen takes the name bytes as they are, with no conversion through QString. The result is true
  // only if every byte was written and fclose succeeded, and the file is closed either way.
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
  // A folder that cannot be opened yields an empty list. Names starting with a dot, . and .. among
  // them, are left out, and the rest are sorted bytewise so that lists can be compared.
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
    // unlink fails on a folder, which is then emptied recursively and removed by rmdir. Errors are
    // not reported.
    if (::unlink(p.constData()) != 0) UsunDrzewo(p);
  }
  ::rmdir(folder.constData());
}

TEST_F(CliWyjscia, NazwyWWindows1250SaCzytaneIZapisywaneBezZmian) {
  // "łódź" and "mapa ś" in Windows-1250: not UTF-8.
  const QByteArray folder = QFile::encodeName(Sciezka("wyniki")) + "/";
  // folder ends in a slash, so each name is appended as folder + name. mkdir on the raw bytes must
  // succeed.
  ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
  struct TSprzatanie {
    QByteArray F;
    // The destructor runs however the test ends, a failed ASSERT included. This removes the
    // non-UTF-8 tree before the fixture's temporary folder is cleaned up.
    ~TSprzatanie() { UsunDrzewo(F); }
  } sprzatanie{folder};
  const QByteArray lodz = "\xB3\xF3" "d\x9F";
  const QByteArray plr = folder + lodz + ".plr", json = folder + lodz + ".json";
  // The inputs are copies of the fixture's files under non-UTF-8 names: the JSON for build, the
  // object folder, a point list, the GeoTIFF, the PNG with its .dan, and the ~OsnDane record.
  ASSERT_TRUE(ZapiszPod(json, Czytaj(Sciezka("dok.json"))));
  const QByteArray obiekt = folder + "obiekt \x9C";
  ASSERT_EQ(::mkdir(obiekt.constData(), 0755), 0);
  ASSERT_TRUE(ZapiszPod(obiekt + "/xy.osn", Czytaj(Sciezka("obiekt/xy.osn"))));
  ASSERT_TRUE(ZapiszPod(folder + lodz + ".txt", "1 5600100 6500200\r\n"));
  ASSERT_TRUE(ZapiszPod(folder + lodz + ".tif", Czytaj(Sciezka("geo.tif"))));
  ASSERT_TRUE(ZapiszPod(folder + "mapa \x9C.png", Czytaj(Sciezka("plan.png"))));
  ASSERT_TRUE(ZapiszPod(folder + "mapa \x9C.dan", Czytaj(Sciezka("plan.dan"))));
  ASSERT_TRUE(ZapiszPod(folder + lodz + ".osn", Czytaj(Sciezka("~OsnDane"))));

  // Each row runs one command on non-UTF-8 names. Later rows read outputs of earlier ones, so the
  // order matters. For example, export-points reads 3.plr from import-points, and symbol-place
  // reads the .psm from symbol-create.
  struct {
    std::vector<QByteArray> Argumenty;
    QByteArray Wynik;  // the name the output must have; empty: it prints only
  } przypadki[] = {
      {{"build", json, plr}, plr},
      {{"export-dxf", plr, folder + lodz + ".dxf"}, folder + lodz + ".dxf"},
      {{"render", plr, folder + lodz + ".png", "--size", "20x20"}, folder + lodz + ".png"},
      {{"export-ewmapa", plr, folder + lodz + ".ew", "--scale", "500"}, folder + lodz + ".ew"},
      {{"renumber", plr, QFile::encodeName(Sciezka("slownik.txt")), folder + lodz + "2.plr"}, folder + lodz + "2.plr"},
      {{"load-object", obiekt, folder + "obiekt \x9C.plr"}, folder + "obiekt \x9C.plr"},
      {{"import-points", folder + lodz + ".txt", folder + lodz + "3.plr"}, folder + lodz + "3.plr"},
      {{"export-points", folder + lodz + "3.plr", folder + lodz + "p.txt"}, folder + lodz + "p.txt"},
      {{"dump-sections", plr, folder + lodz + "4.plr", "--rect", "5600000", "6500000", "5602500", "6504000"},
       folder + lodz + "4.plr"},
      {{"symbol-create", plr, folder + lodz + ".psm", "--name", "A", "--at", "0", "0"}, folder + lodz + ".psm"},
      {{"symbol-place", plr, folder + lodz + ".psm", "A", "1", "2", folder + lodz + "5.plr"}, folder + lodz + "5.plr"},
      {{"raster-export", folder + "mapa \x9C.png", "--dan", folder + "mapa \x9C.tif"}, folder + "mapa \x9C.tif"},
      {{"render", plr, folder + "mapa \x9C 2.png", "--raster-tiff", folder + lodz + ".tif", "--raster-dan",
        folder + "mapa \x9C.png", "--size", "20x20"},
       folder + "mapa \x9C 2.png"},
      {{"select", plr, folder + lodz + "6.plr"}, folder + lodz + "6.plr"},
      {{"modify", plr, folder + lodz + "7.plr", "--kolor", "0xFF0000"}, folder + lodz + "7.plr"},
      {{"print", plr, folder + lodz + ".pdf", "--area", "0", "0", "5", "5", "--fit"}, folder + lodz + ".pdf"},
      {{"network-load", folder + lodz + ".osn", folder + lodz + "8.plr"}, folder + lodz + "8.plr"},
      {{"network-select", plr, folder + lodz + ".zazn", "--rect", "0", "0", "1", "1"}, folder + lodz + ".zazn"},
      {{"observations", obiekt, "1001"}, {}},
      {{"info", plr, "0.5", "1"}, {}},
  };
  for (const auto& p : przypadki) {
    const test::TWynikCli w = UruchomBajty(p.Argumenty);
    EXPECT_EQ(w.Kod, 0) << p.Argumenty[0].toStdString() << ": " << w.Bledy.toStdString();
    // access with R_OK proves a readable file exists under exactly those bytes. A row with no
    // output file must print something instead.
    if (!p.Wynik.isEmpty()) EXPECT_EQ(::access(p.Wynik.constData(), R_OK), 0) << p.Argumenty[0].toStdString();
    else EXPECT_FALSE(w.Wyjscie.isEmpty()) << p.Argumenty[0].toStdString();
  }
  // Nothing was written under another name.
  std::vector<QByteArray> oczekiwane = {lodz + ".dxf",  lodz + ".ew",   lodz + ".json",  lodz + ".plr",  lodz + ".png",
                                        lodz + "2.plr", lodz + "3.plr", lodz + "4.plr",  lodz + "5.plr", lodz + ".psm",
                                        lodz + ".txt",  lodz + "p.txt", lodz + ".tif",   "obiekt \x9C", "obiekt \x9C.plr",
                                        "mapa \x9C.png", "mapa \x9C.dan", "mapa \x9C.tif", "mapa \x9C 2.png",
                                        lodz + ".osn",  lodz + "6.plr", lodz + "7.plr",  lodz + "8.plr", lodz + ".pdf",
                                        lodz + ".zazn"};
  // Sorted like Wpisy's result, so the comparison is exact. Any output under a converted name, or
  // any stray file, makes the lists differ.
  std::sort(oczekiwane.begin(), oczekiwane.end());
  EXPECT_EQ(Wpisy(folder), oczekiwane);
  // Read back under the same name.
  const test::TWynikCli dump = UruchomBajty({"dump", plr});
  ASSERT_EQ(dump.Kod, 0) << dump.Bledy.toStdString();
  // The document built from the JSON dumps back to the same JSON, so no content was lost through
  // the non-UTF-8 names.
  EXPECT_EQ(dump.Wyjscie.toUtf8(), Czytaj(Sciezka("dok.json")));
  // The imported list went into the document under its name.
  ASSERT_EQ(UruchomBajty({"export-points", folder + lodz + "3.plr", QFile::encodeName(Sciezka("p.txt"))}).Kod, 0);
  // The list's single point comes back as one export-points line, with two spaces between fields
  // and a CRLF ending.
  EXPECT_EQ(Czytaj(Sciezka("p.txt")), QByteArray("1  5600100  6500200\r\n"));
  // The exported raster reads back with the extent of its ".dan" file.
  const test::TWynikCli info = UruchomBajty({"raster-info", folder + "mapa \x9C.tif", "--tiff"});
  EXPECT_EQ(info.Kod, 0) << info.Bledy.toStdString();
  // The .dan values 10, 20, 14 and 26, scaled by 10 000, give 100000 200000 140000 260000,
  // followed by plan.png's 6 × 4 pixel size. So raster-export wrote the .dan's placement into the
  // TIFF under its non-UTF-8 name.
  EXPECT_EQ(info.Wyjscie, QStringLiteral("100000 200000 140000 260000 6 4 6\n"));
}

}  // namespace
}  // namespace planora

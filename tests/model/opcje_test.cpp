/*
 * Tests for the options block, the user settings and the reading of Kartum.ini. The block tests
 * pin the default bytes at fixed offsets and check that loading and saving a block returns it byte
 * for byte, reserves included. The settings tests point QSettings at a temporary folder and check
 * how missing values are handled.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "model/kartumini.h"
#include "model/opcje.h"
#include "model/ustawienia.h"

namespace planora {
namespace {

// Reads n bytes from offset off as a little-endian unsigned number; for example, bytes 0x40, 0x0D
// at offset 0 give 0x0D40.
std::uint64_t Pole(const TOpcje::Blok& b, std::size_t off, std::size_t n) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(b[off + i]) << (8 * i);
  return v;
}

TEST(Opcje, DomyslnyBlokBajtPoBajcie) {
  const TOpcje::Blok b = TOpcje{}.DoBloku();
  const struct {
    std::size_t off, n;
    std::uint64_t v;
  } pola[] = {{0, 4, 0xFFFFFF}, {4, 8, 170000}, {28, 8, 340000}, {52, 4, 2},      {76, 4, 0x800080},
              {84, 4, 5},       {88, 2, 0},     {90, 1, 0},      {91, 8, 100000}, {107, 4, 0x808080},
              {111, 1, 0},      {112, 1, 1},    {129, 4, 5000},  {133, 4, 7},     {137, 4, 0},
              {141, 8, 200000}, {149, 1, 1},    {150, 4, 0},     {157, 4, 100},   {161, 1, 1},
              {163, 4, 1},      {167, 1, 1},    {168, 1, 2}};
  for (const auto& p : pola) EXPECT_EQ(Pole(b, p.off, p.n), p.v) << p.off;
  const auto& opis = PolaBlokuOpcji();
  EXPECT_STREQ(opis[16].Nazwa, "Rezerwa1");
  EXPECT_EQ(opis[16].Przesuniecie, 88u);
  // The last field description ends exactly at the block size, so the descriptions reach the end
  // of the block.
  EXPECT_EQ(opis[39].Przesuniecie + opis[39].Szerokosc, TOpcje::RozmiarBloku);
}

TEST(Opcje, BlokWracaBajtPoBajcieZRezerwami) {
  TOpcje::Blok b{};
  // The pattern i·7 + 3 puts varied values into every byte, reserves included.
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 3);
  TOpcje o;
  o.SkracajNumery = 1;
  o.SkracajO = 9;
  // Both fields are set beforehand so the checks below can see that they survive ZBloku.
  o.ZBloku(b);
  EXPECT_EQ(o.DoBloku(), b);
  EXPECT_EQ(o.SkracajNumery, 1);  // not in the block
  EXPECT_EQ(o.SkracajO, 9);
  EXPECT_EQ(o.Rezerwa1[0], b[88]);
  EXPECT_EQ(o.Korekta65, b[168]);
}

class UstawieniaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Both formats are redirected, so no test reads or writes the real user settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
  }
  QSettings Ustawienia() { return QSettings(QStringLiteral("Kartum"), QStringLiteral("Planora")); }
  QTemporaryDir dir_;
};

TEST_F(UstawieniaTest, PierwszyStartZapisujeDomyslne) {
  // With nothing stored, loading yields the defaults and also writes them.
  const TUstawienia u = TUstawienia::Wczytaj();
  EXPECT_EQ(u.DomyslnyKolorRastrow, 0x808080u);
  EXPECT_EQ(u.Kwantowanie, 3);
  EXPECT_TRUE(u.CzytajAktywnyObiekt);
  EXPECT_TRUE(u.NazwaObiektu.isEmpty());
  QSettings s = Ustawienia();
  EXPECT_EQ(s.value(QStringLiteral("Domyślny kolor rastrów")).toInt(), 0x808080);
  EXPECT_EQ(s.value(QStringLiteral("Kwantowanie")).toInt(), 3);
  EXPECT_TRUE(s.contains(QStringLiteral("NazwaObiektuKartum")));
}

TEST_F(UstawieniaTest, BrakLiczbowejWartosciPrzywracaWszystkie) {
  {
    QSettings s = Ustawienia();
    s.setValue(QStringLiteral("Domyślny kolor rastrów"), 255);
    s.setValue(QStringLiteral("CzytajAktywnyObiektKartum"), 0);
    s.setValue(QStringLiteral("NazwaObiektuKartum"), QStringLiteral("Obiekt1"));
  }
  // Kwantowanie is absent, so every value falls back to its default, including the three stored
  // above, and the defaults are written back.
  const TUstawienia u = TUstawienia::Wczytaj();
  EXPECT_EQ(u.DomyslnyKolorRastrow, 0x808080u);
  EXPECT_TRUE(u.CzytajAktywnyObiekt);
  EXPECT_TRUE(u.NazwaObiektu.isEmpty());
  EXPECT_EQ(Ustawienia().value(QStringLiteral("Domyślny kolor rastrów")).toInt(), 0x808080);
}

TEST_F(UstawieniaTest, BrakNazwyZostawiaPozostale) {
  {
    QSettings s = Ustawienia();
    s.setValue(QStringLiteral("Domyślny kolor rastrów"), 255);
    s.setValue(QStringLiteral("Kwantowanie"), 0x104);  // kept to its low byte
    s.setValue(QStringLiteral("CzytajAktywnyObiektKartum"), 0);
  }
  // Only the name is absent here, so the numbers and the flag stored above are kept.
  const TUstawienia u = TUstawienia::Wczytaj();
  EXPECT_EQ(u.DomyslnyKolorRastrow, 255u);
  EXPECT_EQ(u.Kwantowanie, 4);
  EXPECT_FALSE(u.CzytajAktywnyObiekt);
  EXPECT_TRUE(u.NazwaObiektu.isEmpty());
}

TEST_F(UstawieniaTest, ZapisIOdczyt) {
  TUstawienia u;
  u.DomyslnyKolorRastrow = 0x123456;
  u.Kwantowanie = 1;
  u.CzytajAktywnyObiekt = false;
  u.NazwaObiektu = QStringLiteral("Łąka");
  u.Zapisz();
  // A non-ASCII name survives storing and reloading.
  const TUstawienia w = TUstawienia::Wczytaj();
  EXPECT_EQ(w.DomyslnyKolorRastrow, 0x123456u);
  EXPECT_EQ(w.Kwantowanie, 1);
  EXPECT_FALSE(w.CzytajAktywnyObiekt);
  EXPECT_EQ(w.NazwaObiektu, QStringLiteral("Łąka"));
}

TEST(KartumIni, CzytaSekcjeGeneralDoslownie) {
  QTemporaryDir dir;
  QFile f(dir.filePath(QStringLiteral("Kartum.ini")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[Inne]\r\nPath=zle\r\n[general]\r\n; komentarz\r\nPATH = C:\\Kartum\\Dane\\\xA3\xF3\x64\x9F\r\nObiekty=D:\\Obiekty\r\n");
  f.close();
  // The ini file is looked up in the folder named by KARTUM_WINDIR.
  qputenv("KARTUM_WINDIR", dir.path().toLocal8Bit());
  // A section and key written in another letter case still match, and the spaces around = are
  // dropped. The comment line and the Path of another section are ignored, and the value bytes are
  // read as Windows-1250.
  EXPECT_EQ(KartumSciezka(), QStringLiteral("C:\\Kartum\\Dane\\Łódź"));
  EXPECT_EQ(KartumObiekty(), QStringLiteral("D:\\Obiekty"));
  // A missing key gives an empty string.
  EXPECT_EQ(CzytajKartumIni(QStringLiteral("General"), QStringLiteral("Brak")), QString());
  qputenv("KARTUM_WINDIR", QDir(dir.path()).filePath(QStringLiteral("nie-ma")).toLocal8Bit());
  // With no Kartum.ini in the folder, the path is empty.
  EXPECT_EQ(KartumSciezka(), QString());
}

}  // namespace
}  // namespace planora

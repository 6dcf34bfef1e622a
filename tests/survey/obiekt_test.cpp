// Loading a whole Kartum object: order, layers, replacement, folder lookup.
#include <gtest/gtest.h>

#include <QDir>

#include "model/kartumini.h"
#include "survey/obiekt_kartum.h"
#include "support/wsparcie.h"
#include "survey/kartum_pomoc.h"

namespace planora {
namespace {

using test::LinieNaWarstwie;
using test::PunktyNaWarstwie;
using test::ZapiszPlik;

const QString kPrzyklad = QStringLiteral(PLANORA_TEST_DIR "/../examples/Obiekty/Tarnow");

// Element counts of layers 0..16.
std::vector<std::size_t> Liczby(const TDokument& d) {
  std::vector<std::size_t> w;
  for (const TWarstwa& war : d.TWar) {
    std::size_t n = 0;
    for (const TElement* e = war.Pierwszy; e; e = e->NastNaWar) ++n;
    w.push_back(n);
  }
  return w;
}

TEST(ObiektKartum, ExampleObjectLoadsEveryFile) {
  TDokument d;
  test::Komunikaty k;
  WczytajObiektKartum(d, kPrzyklad);
  EXPECT_TRUE(k.lista.isEmpty()) << k.lista.join(QLatin1Char('|')).toStdString();
  // Layers: 2 xy.sta, 3 xy.osn, 4 kierunki, 5 katy, 6 dlugosci, 7 dlugosci.b,
  // 8 distances of kierunki, 10/11 Obsbieg, 12 XYH.mas, 13 blh.grs, 15 dxdydz.obs, 16 azymuty.
  const std::vector<std::size_t> oczekiwane = {0, 0, 4, 22, 11, 20, 17, 3, 6, 0, 20, 20, 12, 4, 0, 5, 2};
  EXPECT_EQ(Liczby(d), oczekiwane);
  // GPS points land on their control points (converted into UkladGPS 1);
  // their 250 m heights move them across the datums by about 6 mm.
  const auto gps = PunktyNaWarstwie(d, 13);
  const auto osn = PunktyNaWarstwie(d, 3);
  ASSERT_EQ(gps.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(gps[i]->Numer, "G" + osn[i]->Numer);
    EXPECT_NEAR(gps[i]->X, osn[i]->X, 100);
    EXPECT_NEAR(gps[i]->Y, osn[i]->Y, 100);
  }
}

TEST(ObiektKartum, LoadingTwiceEqualsLoadingOnce) {
  TDokument raz, dwa;
  WczytajObiektKartum(raz, kPrzyklad);
  // The user's own element on layer 1 and a reference-file point on layer 3 stay.
  TOkrag* wlasny = dwa.NowyOkrag(1, 0, 0, 100);
  auto* obcy = new TPunkt;
  obcy->Warstwa = 3;
  obcy->Numer = "X1";
  UstalZakres(obcy);
  dwa.DodajElement(obcy, 7);
  WczytajObiektKartum(dwa, kPrzyklad);
  WczytajObiektKartum(dwa, kPrzyklad);
  auto opis = test::OpisRysunku(dwa);
  opis.erase(opis.begin());  // the reference-file point, oldest in the list
  EXPECT_EQ(opis, test::OpisRysunku(raz));
  EXPECT_EQ(dwa.Okregi.Pierwszy, wlasny);
  EXPECT_EQ(dwa.Punkty.Pierwszy, obcy);
}

class Pliki : public ::testing::Test {
 protected:
  QTemporaryDir folder;
  QString P(const char* n) { return folder.filePath(QString::fromLatin1(n)); }
};

TEST_F(Pliki, PreferredFilesAndSilentGaps) {
  ZapiszPlik(P("xy.osn"), {"1 100 100", "2 200 200"});
  ZapiszPlik(P("blh.ref"), {"R1 50 0 0 21 0 0 200"});
  ZapiszPlik(P("xyz.ref"), {"R2 3798192.90 1496147.97 4884171.57", "R3 3798192.90 1496147.97 4884171.57"});
  ZapiszPlik(P("blh.grs"), {"1 50 0 0 21 0 0 200", "2 50 0 1 21 0 1 200"});
  ZapiszPlik(P("dxdydz.obs"), {"1 2"});
  ZapiszPlik(P("dxdydz_q.obs"), {"1 2", "2 1"});
  TDokument d;
  test::Komunikaty k;
  WczytajObiektKartum(d, folder.path());
  EXPECT_TRUE(k.lista.isEmpty());
  ASSERT_EQ(PunktyNaWarstwie(d, 14).size(), 1u);
  EXPECT_EQ(PunktyNaWarstwie(d, 14)[0]->Numer, "R1");
  EXPECT_EQ(LinieNaWarstwie(d, 15).size(), 1u);  // dxdydz.obs, looked up on layer 13
  EXPECT_EQ(LinieNaWarstwie(d, 15)[0]->TypLinii, 0);
  EXPECT_EQ(LinieNaWarstwie(d, 15)[0]->Grubosc, 1);

  // Without the preferred files the others are read.
  QFile::remove(P("blh.ref"));
  QFile::remove(P("dxdydz.obs"));
  WczytajObiektKartum(d, folder.path());
  EXPECT_EQ(PunktyNaWarstwie(d, 14).size(), 2u);
  EXPECT_EQ(LinieNaWarstwie(d, 15).size(), 2u);
}

TEST_F(Pliki, FormatErrorStopsOnlyItsFile) {
  ZapiszPlik(P("xy.osn"), {"1 100 100", "2 200 200", "3 300"});
  ZapiszPlik(P("dlugosci"), {"1 2"});
  ZapiszPlik(P("katy"), {"1 2"});
  ZapiszPlik(P("xyh.mas"), {"M1 10 10"});  // the name's case does not matter
  TDokument d;
  test::Komunikaty k;
  WczytajObiektKartum(d, folder.path());
  EXPECT_EQ(k.lista, (QStringList{QStringLiteral("Nieprawidłowy format pliku. Linia: 3"),
                                  QStringLiteral("Nieprawidłowy format pliku z planem kątów. Linia: 1")}));
  EXPECT_EQ(PunktyNaWarstwie(d, 3).size(), 2u);
  EXPECT_EQ(LinieNaWarstwie(d, 6).size(), 1u);
  EXPECT_EQ(PunktyNaWarstwie(d, 12).size(), 1u);
}

// Nothing can be loaded: the reason is shown and the drawing is left as it was.
TEST_F(Pliki, NoObjectOrNoKartumLayersLoadsNothing) {
  ZapiszPlik(P("xy.osn"), {"1 100 100"});
  ZapiszPlik(P("plik"), {"1 100 100"});
  const QString brak = QStringLiteral("Brak obiektu Kartum");
  const QString warstwy = QStringLiteral("Rysunek nie ma warstw Kartum! Obiekt nie został wczytany.");
  struct {
    QString Folder;
    std::size_t Warstw;  // 0: the default layer set
    TWynikObiektu Wynik;
    QString Komunikat;
  } const tabela[] = {
      {P("nie-ma"), 0, TWynikObiektu::BrakObiektu, brak},
      {P("plik"), 0, TWynikObiektu::BrakObiektu, brak},
      {QString(), 0, TWynikObiektu::BrakObiektu, brak},
      {folder.path(), 2, TWynikObiektu::BrakWarstw, warstwy},
      {folder.path(), 0, TWynikObiektu::Wczytany, QString()},
  };
  for (const auto& t : tabela) {
    TDokument d;
    if (t.Warstw) {
      d.TWar.resize(t.Warstw);
      d.TWarKolejnosc = {0, 1};
    }
    TOkrag* wlasny = d.NowyOkrag(1, 0, 0, 5);
    test::Komunikaty k;
    EXPECT_EQ(WczytajObiektKartum(d, t.Folder), t.Wynik) << t.Folder.toStdString();
    EXPECT_EQ(k.lista, t.Komunikat.isEmpty() ? QStringList() : QStringList{t.Komunikat});
    EXPECT_EQ(d.Punkty.Liczba, t.Wynik == TWynikObiektu::Wczytany ? 1u : 0u);
    EXPECT_EQ(d.Okregi.Pierwszy, wlasny);
  }
}

TEST_F(Pliki, ControlNetworkLayerSetIsLeftAlone) {
  ZapiszPlik(P("xy.osn"), {"1 100 100"});
  ZapiszPlik(P("xy.sta"), {"1 100 100"});
  TDokument d(true);  // six layers only
  WczytajObiektKartum(d, folder.path());
  EXPECT_EQ(d.Punkty.Liczba, 2u);  // layers 2 and 3 exist; nothing beyond is touched
}

// KartLaduj and the object list read "Kartum.ini" from KARTUM_WINDIR.
class KartumIni : public ::testing::Test {
 protected:
  void SetUp() override {
    poprzedni_ = qgetenv("KARTUM_WINDIR");
    qputenv("KARTUM_WINDIR", ini.path().toLocal8Bit());
  }
  void TearDown() override { qputenv("KARTUM_WINDIR", poprzedni_); }
  void Ini(const std::string& sciezka, const std::string& obiekty) {
    ZapiszPlik(ini.filePath(QStringLiteral("Kartum.ini")),
               {"[General]", "Path=" + sciezka, "Obiekty=" + obiekty});
  }
  QTemporaryDir ini;

 private:
  QByteArray poprzedni_;
};

TEST_F(KartumIni, FolderFromPathOrChosenObject) {
  QDir(ini.path()).mkpath(QStringLiteral("Dane/Obj1"));
  QDir(ini.path()).mkpath(QStringLiteral("Dane/Obj2"));
  ZapiszPlik(ini.filePath(QStringLiteral("Dane/Obj1/xy.osn")), {"1 100 100"});
  ZapiszPlik(ini.filePath(QStringLiteral("Dane/Obj2/xy.osn")), {"1 100 100", "2 200 200"});
  Ini("Dane/Obj1", (ini.path() + QStringLiteral("/Dane")).toStdString());
  EXPECT_EQ(ListaObiektowKartum(), (QStringList{QStringLiteral("Obj1"), QStringLiteral("Obj2")}));

  TDokument d;
  TUstawienia u;
  u.CzytajAktywnyObiekt = true;
  const TWynikKartLaduj w1 = KartLaduj(d, u);
  EXPECT_EQ(w1.Folder, ini.filePath(QStringLiteral("Dane/Obj1")));  // relative to the ini's folder
  EXPECT_TRUE(w1.Dopasuj);
  EXPECT_EQ(FolderBiezacegoObiektu(), w1.Folder);
  EXPECT_EQ(d.Punkty.Liczba, 1u);

  u.CzytajAktywnyObiekt = false;
  u.NazwaObiektu = QStringLiteral("Obj2");
  const TWynikKartLaduj w2 = KartLaduj(d, u);
  EXPECT_EQ(w2.Folder, ini.path() + QStringLiteral("/Dane/Obj2"));
  EXPECT_FALSE(w2.Dopasuj);  // the drawing held elements: repaint only
  EXPECT_EQ(d.Punkty.Liczba, 2u);

  u.NazwaObiektu.clear();
  EXPECT_TRUE(KartLaduj(d, u).Folder.isEmpty());
  EXPECT_EQ(d.Punkty.Liczba, 2u);  // nothing loaded, nothing removed
}

TEST_F(KartumIni, ExampleIniPointsAtTheExample) {
  qputenv("KARTUM_WINDIR", QByteArray(PLANORA_TEST_DIR "/../examples"));
  TUstawienia u;
  u.CzytajAktywnyObiekt = true;
  EXPECT_EQ(QDir(FolderObiektuKartum(u)).canonicalPath(), QDir(kPrzyklad).canonicalPath());
  EXPECT_EQ(ListaObiektowKartum(), QStringList{QStringLiteral("Tarnow")});
}

}  // namespace
}  // namespace planora

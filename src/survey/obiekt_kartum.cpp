#include "survey/obiekt_kartum.h"

#include <QDir>

#include "model/kartumini.h"
#include "model/komunikaty.h"
#include "model/plik.h"
#include "survey/czytniki.h"
#include "survey/plik_kartum.h"

namespace planora {
namespace {

// A relative folder in "Kartum.ini" is taken relative to the folder of the ini file.
QString FolderZIni(const QString& wartosc) {
  if (wartosc.isEmpty() || !QDir::isRelativePath(wartosc)) return wartosc;
  return QDir(FolderKartumIni()).filePath(wartosc);
}

}  // namespace

QStringList PlikiObiektuKartum(const QString& folder) {
  QStringList pliki;
  for (const char* nazwa : {"xy.osn", "dlugosci", "dlugosci.b", "azymuty", "katy", "kierunki", "xy.sta",
                            "dlugosci.gps", "Obsbieg", "XYH.mas", "blh.ref", "xyz.ref", "blh.grs", "dxdydz.obs",
                            "dxdydz_q.obs"}) {
    const QString p = kartum::IstniejacyPlik(folder + QLatin1Char('/') + QLatin1String(nazwa));
    if (!p.isEmpty()) pliki.append(p);
  }
  return pliki;
}

TWynikObiektu WczytajObiektKartum(TDokument& d, const QString& folder) {
  if (folder.isEmpty() || !JestFolderem(folder)) {
    Komunikat(QStringLiteral("Brak obiektu Kartum"));
    return TWynikObiektu::BrakObiektu;
  }
  // A drawing of another layer set loads onto the layers it has; one without
  // any of them could load nothing.
  if (d.TWar.size() <= 2) {
    Komunikat(QStringLiteral("Rysunek nie ma warstw Kartum! Obiekt nie został wczytany."));
    return TWynikObiektu::BrakWarstw;
  }
  for (int w = 2; w <= 16; ++w) d.UsunElementyWarstwy(w, 0);
  const auto plik = [&folder](const char* nazwa) { return folder + QLatin1Char('/') + QLatin1String(nazwa); };
  const TOpcje& o = d.Opcje;
  constexpr std::uint32_t jakWarstwa = KolorJakWarstwa;
  CzytajPunktyOsnowy(d, plik("xy.osn"), 3);
  CzytajPlanDlugosci(d, plik("dlugosci"), 6, 3, {1, o.GruboscDlugosci, jakWarstwa});
  CzytajPlanDlugosci(d, plik("dlugosci.b"), 7, 3, {1, o.GruboscDlugosci, jakWarstwa});
  CzytajPlanDlugosci(d, plik("azymuty"), 16, 3, {2, o.GruboscKatow, jakWarstwa});
  CzytajPlanKatow(d, plik("katy"), 5, 3, {3, o.GruboscKatow, jakWarstwa});
  CzytajStanowiska(d, plik("kierunki"), TRodzajStanowisk::Kierunki, 3);
  CzytajPunkty(d, plik("xy.sta"), 2, TKlasaPunktu::A, 0x0000FF);
  CzytajPlanDlugosci(d, plik("dlugosci.gps"), 9, 3, {1, o.GruboscDlugosciGPS, jakWarstwa});
  CzytajStanowiska(d, plik("Obsbieg"), TRodzajStanowisk::Obsbieg, 3);
  CzytajPunkty(d, plik("XYH.mas"), 12, TKlasaPunktu::C, jakWarstwa);
  if (!kartum::IstniejacyPlik(plik("blh.ref")).isEmpty())
    CzytajPunktyBLH(d, plik("blh.ref"), 14, TKlasaPunktu::A, jakWarstwa);
  else
    CzytajPunktyXYZ(d, plik("xyz.ref"), 14, TKlasaPunktu::A, jakWarstwa);
  CzytajPunktyBLH(d, plik("blh.grs"), 13, TKlasaPunktu::B, jakWarstwa);
  const bool obs = !kartum::IstniejacyPlik(plik("dxdydz.obs")).isEmpty();
  CzytajPlanDlugosci(d, plik(obs ? "dxdydz.obs" : "dxdydz_q.obs"), 15, 13, {0, 1, jakWarstwa});
  return TWynikObiektu::Wczytany;
}

QString FolderObiektuKartum(const TUstawienia& u) {
  if (u.CzytajAktywnyObiekt) return FolderZIni(KartumSciezka());
  const QString obiekty = FolderZIni(KartumObiekty());
  // Without both parts the path would name the file system's root.
  if (obiekty.isEmpty() || u.NazwaObiektu.isEmpty()) return {};
  return obiekty + QLatin1Char('/') + u.NazwaObiektu;
}

QString& FolderBiezacegoObiektu() {
  static QString folder;
  return folder;
}

TWynikKartLaduj KartLaduj(TDokument& d, const TUstawienia& u) {
  TWynikKartLaduj w;
  const bool bylCos = d.JestCosNaRysunku();
  w.Folder = FolderObiektuKartum(u);
  FolderBiezacegoObiektu() = w.Folder;
  // Without an object chosen in the settings there is nothing to read.
  if (!w.Folder.isEmpty()) w.Wynik = WczytajObiektKartum(d, w.Folder);
  w.Dopasuj = !bylCos;
  return w;
}

QStringList PodfolderyObiektow(const QString& folder) {
  // By the names' bytes: an object named in Windows-1250 is listed and opened as it is.
  QStringList podfoldery;
  if (folder.isEmpty()) return podfoldery;
  for (const QString& n : NazwyWFolderze(folder))
    if (!n.startsWith(QLatin1Char('.')) && JestFolderem(folder + QLatin1Char('/') + n)) podfoldery.append(n);
  podfoldery.sort(Qt::CaseInsensitive);
  return podfoldery;
}

QStringList ListaObiektowKartum() { return PodfolderyObiektow(FolderZIni(KartumObiekty())); }

}  // namespace planora

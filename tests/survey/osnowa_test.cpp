// The control-network preview's exchange files: "~OsnDane" records to class
// layer points, fenced points to "~ZaznOsn" records, the reload on activation
// and the reference file named by the network database.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "edit/budowa.h"
#include "model/odniesienia.h"
#include "model/wejwyj.h"
#include "support/osnowa_wsparcie.h"
#include "support/wsparcie.h"
#include "survey/osnowa.h"

namespace planora {
namespace {

using test::RejestrTestu;
using test::RekordOsnowy;

// Replaces the whole file with the raw bytes. ASSERT_TRUE returns from this helper only, so the
// calling test goes on after a failed open.
void Zapisz(const QString& sciezka, const QByteArray& tresc) {
  QFile f(sciezka);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(tresc);
}

// A file that cannot be opened reads as "(brak)", so a missing file fails a content comparison
// instead of failing inside the helper.
QByteArray Czytaj(const QString& sciezka) {
  QFile f(sciezka);
  if (!f.open(QIODevice::ReadOnly)) return "(brak)";
  return f.readAll();
}

std::vector<const TPunkt*> Punkty(const TDokument& d, int w) {
  std::vector<const TPunkt*> v;
  for (const TElement* e = d.TWar[w].Pierwszy; e; e = e->NastNaWar)
    if (e->Typ == rePunkt) v.push_back(static_cast<const TPunkt*>(e));
  return v;
}

// Each test gets its own temporary folder. The test compares komunikaty.lista with the messages it
// expects to be shown.
class Osnowa : public ::testing::Test {
 protected:
  QString P(const char* n) { return dir.filePath(QString::fromLatin1(n)); }
  QTemporaryDir dir;
  test::Komunikaty komunikaty;
};

TEST_F(Osnowa, RekordyStajaSiePunktamiNaWarstwachKlas) {
  TDokument d(true);
  d.BiezaceJustowanie = 5;
  Zapisz(P("~OsnDane"), RekordOsnowy("Rz", 105, 1, 56000000000, 74000000000) + RekordOsnowy("Abc", -7, 2, 1, 2) +
                            RekordOsnowy("", 3, 3, 10, 20) + RekordOsnowy("X", 4, 4, -10, -20) + RekordOsnowy("Zla", 5, 0, 0, 0) +
                            RekordOsnowy("Zla", 6, 5, 0, 0) + RekordOsnowy("DlugiPrefiks", 8, 4, 0, 0, 200));
  EXPECT_EQ(WczytajOsnowe(d, P("~OsnDane")), TWynikOsnowy::Wczytano);
  EXPECT_TRUE(komunikaty.lista.isEmpty());
  struct {
    int Warstwa;
    const char* Numer;
    std::int64_t Wysokosc, Promien;
  } oczekiwane[] = {{2, "Rz-105", 500000, 300000}, {3, "Abc--7", 500000, 250000}, {4, "-3", 350000, 150000},
                    {5, "X-4", 250000, 75000},    {5, "DlugiPr-8", 250000, 75000}};
  std::size_t n = 0;
  for (const auto& o : oczekiwane) {
    const auto pkt = Punkty(d, o.Warstwa);
    // Points are looked up by label, not position, because two of them share layer 5.
    const auto it = std::find_if(pkt.begin(), pkt.end(), [&](const TPunkt* p) { return p->Numer == o.Numer; });
    ASSERT_NE(it, pkt.end()) << o.Numer;
    const TPunkt* p = *it;
    EXPECT_EQ(p->OpisWysokosc, o.Wysokosc) << o.Numer;
    EXPECT_EQ(p->Wielkosc, o.Promien) << o.Numer;
    // The label sits one radius away on both axes. For Rz-105, X 56000000000 with radius 300000
    // gives OpisX 56000300000.
    EXPECT_EQ(p->OpisX, p->X + o.Promien) << o.Numer;
    EXPECT_EQ(p->OpisY, p->Y + o.Promien) << o.Numer;
    EXPECT_EQ(p->Kolor, KolorJakWarstwa);
    EXPECT_EQ(p->Justowanie, 5);
    EXPECT_EQ(p->Wspolczynnik, 10000);
    EXPECT_EQ(p->Zrodlo, 0u);
    EXPECT_EQ(p->Czcionka, "Courier New");
    // The stored width must equal the label measured whole in its own font and height.
    EXPECT_EQ(p->OpisSzerokosc, SzerokoscTekstu(p->Numer, p->Czcionka, p->OpisWysokosc));
    EXPECT_GT(p->OpisSzerokosc, 0);
    ++n;
  }
  EXPECT_EQ(d.Punkty.Liczba, n);  // classes 0 and 5 are skipped
  const TPunkt* rz = Punkty(d, 2).front();
  EXPECT_EQ(rz->X, 56000000000);
  EXPECT_EQ(rz->Y, 74000000000);
  // The bounding box reaches one radius beyond the point: 56000000000 - 300000 = 55999700000.
  EXPECT_EQ(rz->XMin, rz->X - 300000);
}

TEST_F(Osnowa, SzerokosciOpisowJakZSzerokosciTekstu) {
  // The widths are summed from the advances of their parts; every one must
  // equal the whole label measured.
  for (const char* czcionka : {"Courier New", "Arial", "Times New Roman"}) {
    TDokument d(true);
    d.BiezacaCzcionka = czcionka;
    QByteArray b;
    // i runs from -30 in steps of 7, so numbers and coordinates include negatives. The class 1 +
    // (i & 3) cycles through 1 to 4. For i = -30, i % 3 is 0, so the second prefix is used, the
    // number is -3930 and the class is 1 + 2 = 3.
    for (int i = -30; i < 3000; i += 7) b += RekordOsnowy(i % 3 ? "Rz" : "W\xB3", i * 131, static_cast<std::int16_t>(1 + (i & 3)), i, i);
    Zapisz(P("~OsnDane"), b);
    ASSERT_EQ(WczytajOsnowe(d, P("~OsnDane")), TWynikOsnowy::Wczytano);
    for (const TElement* e = d.Punkty.Pierwszy; e; e = e->Nast) {
      const auto* p = static_cast<const TPunkt*>(e);
      // The first label whose width differs stops the loop for that font and names the font and
      // the label.
      ASSERT_EQ(p->OpisSzerokosc, SzerokoscTekstu(p->Numer, p->Czcionka, p->OpisWysokosc)) << czcionka << " " << p->Numer;
    }
  }
}

TEST_F(Osnowa, UszkodzonyPlikWczytujeCaleRekordyIZglaszaRaz) {
  TDokument d(true);
  // Two whole records are followed by 17 extra bytes that do not make a full record.
  Zapisz(P("~OsnDane"), RekordOsnowy("Rz", 1, 1, 0, 0) + RekordOsnowy("Rz", 2, 2, 0, 0) + QByteArray(17, '\x01'));
  // The two whole records are still loaded; only the trailing fragment makes the result
  // Uszkodzony.
  EXPECT_EQ(WczytajOsnowe(d, P("~OsnDane")), TWynikOsnowy::Uszkodzony);
  EXPECT_EQ(d.Punkty.Liczba, 2u);
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Błąd podczas wyświetlania osnowy!")});

  komunikaty.lista.clear();
  // A missing file gives a different result, BladOdczytu, but shows the same message.
  EXPECT_EQ(WczytajOsnowe(d, P("brak")), TWynikOsnowy::BladOdczytu);
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Błąd podczas wyświetlania osnowy!")});

  // Coordinates that leave no room for the mark are damage, not points.
  komunikaty.lista.clear();
  Zapisz(P("~OsnDane"), RekordOsnowy("Rz", 3, 1, INT64_MAX, 0) + RekordOsnowy("Rz", 4, 1, 5, 5));
  EXPECT_EQ(WczytajOsnowe(d, P("~OsnDane")), TWynikOsnowy::Uszkodzony);
  EXPECT_EQ(d.Punkty.Liczba, 3u);
  // Only one message is shown even when a record is damaged.
  EXPECT_EQ(komunikaty.lista.size(), 1);
}

TEST_F(Osnowa, ZaznaczeniePunktowKlasDoPliku) {
  TDokument d(true);
  // Five points and one line are passed, but exactly four records are expected. So the point on
  // layer 1 and the line produce no record.
  TListaElementow el = {test::Punkt(d, 3, 0, 0, "Rz-105"), test::Punkt(d, 1, 0, 0, "Rz-106"),
                        test::Punkt(d, 2, 0, 0, "105"), test::Punkt(d, 5, 0, 0, "Prefiks8Z-2147483647"),
                        test::Punkt(d, 4, 0, 0, "Ab--12")};
  el.push_back(d.NowaLinia(2, 0, 0, 10, 10));
  Zapisz(P("~ZaznOsn"), "stara zawartosc");
  EXPECT_EQ(ZapiszZaznaczenieOsnowy(d, el, P("~ZaznOsn")), TWynikZaznaczenia::Zapisano);
  EXPECT_TRUE(komunikaty.lista.isEmpty());
  const QByteArray b = Czytaj(P("~ZaznOsn"));
  ASSERT_EQ(b.size(), 4 * DlugoscRekorduOsnowy);
  // Rz-105 on "2Klasa": prefix Rz, number 105, the rest zero.
  EXPECT_EQ(b.left(30), QByteArray("\x02Rz\0\0\0\0\0\x69\0\0\0", 12) + QByteArray(18, '\0'));
  EXPECT_EQ(b.mid(30, 12), QByteArray("\0\0\0\0\0\0\0\0\x69\0\0\0", 12));  // no "-": empty prefix
  // The prefix "Prefiks8Z" is cut to 7 characters. The number is the largest value a 32-bit int
  // can hold.
  EXPECT_EQ(b.mid(60, 12), QByteArray("\x07Prefiks\xFF\xFF\xFF\x7F", 12));  // 7 characters kept
  // Only the first "-" separates prefix and number, so the number keeps its minus sign. This
  // mirrors "Abc--7" from the reader test.
  EXPECT_EQ(b.mid(90, 12), QByteArray("\x02" "Ab\0\0\0\0\0\xF4\xFF\xFF\xFF", 12));
}

TEST_F(Osnowa, NienumerycznyPunktKonczyZaznaczenieBezPliku) {
  TDokument d(true);
  const TListaElementow el = {test::Punkt(d, 2, 0, 0, "Rz-105"), test::Punkt(d, 3, 0, 0, "ABC")};
  Zapisz(P("~ZaznOsn"), "poprzednie zaznaczenie");
  EXPECT_EQ(ZapiszZaznaczenieOsnowy(d, el, P("~ZaznOsn")), TWynikZaznaczenia::ZlyNumer);
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Blad podczas zaznaczania.")});
  EXPECT_FALSE(QFile::exists(P("~ZaznOsn")));
  // Rejected labels: an empty number, a fraction, trailing letters, a repeated sign, and a value
  // too large for 32 bits.
  for (const char* zly : {"Rz-", "Rz-1.5", "Rz-12a", "Rz-+-3", "Rz-99999999999"}) {
    komunikaty.lista.clear();
    const TListaElementow jeden = {test::Punkt(d, 2, 0, 0, zly)};
    EXPECT_EQ(ZapiszZaznaczenieOsnowy(d, jeden, P("~ZaznOsn")), TWynikZaznaczenia::ZlyNumer) << zly;
    EXPECT_EQ(komunikaty.lista.size(), 1) << zly;
  }
  // Written nowhere: the folder does not exist.
  komunikaty.lista.clear();
  // A folder that does not exist gives BladZapisu but shows the same message as a bad number.
  EXPECT_EQ(ZapiszZaznaczenieOsnowy(d, {el[0]}, P("nie/ma/~ZaznOsn")), TWynikZaznaczenia::BladZapisu);
  EXPECT_EQ(komunikaty.lista, QStringList{QStringLiteral("Blad podczas zaznaczania.")});
}

TEST_F(Osnowa, PrzeladowanieTylkoGdyPlikNowszy) {
  TDokument d(true);
  TPodgladOsnowy podglad;
  const QString plik = P("~OsnDane");
  EXPECT_FALSE(podglad.OdswiezDane(d, plik));  // no file yet
  Zapisz(plik, RekordOsnowy("Rz", 1, 1, 0, 0) + RekordOsnowy("Rz", 2, 2, 0, 0));
  // A fixed time set explicitly makes reloads depend on the set times and not on how fast the
  // writes happen.
  const QDateTime t0 = QDateTime::currentDateTime().addSecs(-100);
  auto UstawCzas = [&](const QDateTime& t) {
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(t, QFileDevice::FileModificationTime));
  };
  UstawCzas(t0);
  // A point the user drew on a class layer and a reference element stay apart.
  test::Punkt(d, 1, 0, 0, "wlasny");
  auto* odn = new TPunkt;
  odn->Warstwa = 0;
  d.DodajElement(odn, 7);
  EXPECT_TRUE(podglad.OdswiezDane(d, plik));
  EXPECT_EQ(Punkty(d, 2).size(), 1u);
  EXPECT_FALSE(podglad.OdswiezDane(d, plik));  // unchanged: not reloaded
  Zapisz(plik, RekordOsnowy("Rz", 3, 4, 0, 0));
  // New content with the same modification time is not treated as new data, so the check goes by
  // time, not by content.
  UstawCzas(t0);                                  // rewritten, same time: not reloaded
  EXPECT_FALSE(podglad.SaNoweDane(plik));
  // An older time does not reload either; only a strictly newer time does.
  UstawCzas(t0.addSecs(-10));                     // older: not reloaded
  EXPECT_FALSE(podglad.OdswiezDane(d, plik));
  UstawCzas(t0.addSecs(5));
  // The reload replaces the earlier network points: layers 2 and 3 are emptied, and the class 4
  // record lands on layer 5.
  EXPECT_TRUE(podglad.OdswiezDane(d, plik));
  EXPECT_TRUE(Punkty(d, 2).empty());
  EXPECT_TRUE(Punkty(d, 3).empty());
  ASSERT_EQ(Punkty(d, 5).size(), 1u);
  EXPECT_EQ(Punkty(d, 5).front()->Numer, "Rz-3");
  EXPECT_EQ(Punkty(d, 1).size(), 1u);
  EXPECT_EQ(Punkty(d, 0).size(), 1u);
}

TEST_F(Osnowa, PlikOdniesieniaZRejestruZastepowanyPrzyZmianie) {
  RejestrTestu rejestr;
  // Two reference drawings.
  for (const char* n : {"a.plr", "b.plr"}) {
    TDokument r;
    // Each reference drawing holds one line, so d.Linie.Liczba shows which attached files are
    // loaded.
    r.NowaLinia(1, 0, 0, 10000, 10000);
    ASSERT_TRUE(WejWyj().ZapiszDokument(r, P(n)));
  }
  TDokument d(true);
  TPodgladOsnowy podglad;
  EXPECT_TRUE(TPodgladOsnowy::OdniesienieZRejestru().isEmpty());
  // An empty name attaches nothing and returns false.
  EXPECT_FALSE(podglad.UstawOdniesienie(d, TPodgladOsnowy::OdniesienieZRejestru()));
  RejestrTestu::UstawOdniesienie(P("a.plr"));
  EXPECT_EQ(TPodgladOsnowy::OdniesienieZRejestru(), P("a.plr"));

  // A file the user attached stays whatever the database names.
  DolaczPlik(d, P("b.plr"));
  // The database's file is added after the user's own b.plr, at index 1.
  EXPECT_TRUE(podglad.UstawOdniesienie(d, TPodgladOsnowy::OdniesienieZRejestru()));
  ASSERT_EQ(d.PlikiOdniesienia.size(), 2u);
  EXPECT_EQ(d.PlikiOdniesienia[1].Sciezka, P("a.plr"));
  EXPECT_FALSE(podglad.UstawOdniesienie(d, P("a.plr")));  // the same name: nothing
  EXPECT_EQ(d.Linie.Liczba, 2u);

  RejestrTestu::UstawOdniesienie(P("b.plr"));
  // A changed name replaces only the entry the preview attached, at index 1; the user's entry at
  // index 0 stays even though it names the same file.
  EXPECT_TRUE(podglad.UstawOdniesienie(d, TPodgladOsnowy::OdniesienieZRejestru()));
  ASSERT_EQ(d.PlikiOdniesienia.size(), 2u);
  EXPECT_EQ(d.PlikiOdniesienia[0].Sciezka, P("b.plr"));
  EXPECT_EQ(d.PlikiOdniesienia[1].Sciezka, P("b.plr"));
  EXPECT_EQ(d.PlikiOdniesienia[1].Numer, 3u);
  // The line count stays 2 because a.plr's line was removed when its entry was replaced.
  EXPECT_EQ(d.Linie.Liczba, 2u);  // a.plr's line went with it

  // Detached by the user: a new name only attaches.
  OdlaczPlik(d, 1);
  // After the user detached the preview's entry, a new name is appended, and b.plr at index 0 is
  // left as it is.
  EXPECT_TRUE(podglad.UstawOdniesienie(d, P("a.plr")));
  ASSERT_EQ(d.PlikiOdniesienia.size(), 2u);
  EXPECT_EQ(d.PlikiOdniesienia[0].Sciezka, P("b.plr"));
  EXPECT_EQ(d.PlikiOdniesienia[1].Sciezka, P("a.plr"));
}

}  // namespace
}  // namespace planora

// The limits of what a document holds: one check for the reader and every producer.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <limits>
#include <sys/stat.h>

#include "model/granice.h"
#include "model/odniesienia.h"
#include "model/pliki_wsparcie.h"
#include "model/wejwyj.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

// The largest geometry magnitude accepted, in either sign: G and -G pass, G + 1 does not.
constexpr std::int64_t G = MaksWartoscGeometrii;

// A view over the array's bytes, with no copy; it stays valid only while b lives.
std::span<const std::uint8_t> Bajty(const QByteArray& b) {
  return {reinterpret_cast<const std::uint8_t*>(b.constData()), static_cast<std::size_t>(b.size())};
}

// Out-of-range input saturates instead of wrapping. +inf goes to the int64 maximum and NaN to the
// minimum. -2^63 is exactly the minimum, and 2^62 comes through unchanged.
TEST(Granice, ZaokraglanieNasycaSieZamiastPrzepelnic) {
  constexpr auto maks = std::numeric_limits<std::int64_t>::max(), min = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(Zaokraglij(1e30L), maks);
  EXPECT_EQ(Zaokraglij(-1e30L), min);
  EXPECT_EQ(Zaokraglij(std::numeric_limits<long double>::infinity()), maks);
  EXPECT_EQ(Zaokraglij(std::nanl("")), min);
  EXPECT_EQ(Zaokraglij(-0x1p63L), min);
  EXPECT_EQ(Zaokraglij(0x1p62L), std::int64_t{1} << 62);
}

TEST(Granice, WartosciIMetry) {
  EXPECT_TRUE(GeometriaDopuszczalna(G));
  EXPECT_TRUE(GeometriaDopuszczalna(-G));
  EXPECT_FALSE(GeometriaDopuszczalna(G + 1));
  EXPECT_TRUE(WartoscDopuszczalna(static_cast<long double>(G) + 0.4L));
  EXPECT_FALSE(WartoscDopuszczalna(static_cast<long double>(G) + 1));
  EXPECT_FALSE(WartoscDopuszczalna(std::nanl("")));
  // 12.5 m gives 125000, so one metre is 10^4 units. Then 10^14 m is 10^18 units and is accepted,
  // while 2·10^14 m is 2·10^18 and is refused, which puts G between them.
  EXPECT_EQ(ZMetrowWGranicach(12.5L), 125000);
  EXPECT_FALSE(ZMetrowWGranicach(2e14L).has_value());  // 2·10^14 m
  EXPECT_TRUE(ZMetrowWGranicach(1e14L).has_value());
  // Typed metres keep the same limit.
  EXPECT_FALSE(CzytajMetry(QStringLiteral("2e14")).has_value());
  EXPECT_EQ(CzytajMetry(QStringLiteral("-1e14")), -1000000000000000000);
}

// Each record kind with one field pushed past the limit: refused by the check,
// and a file holding it is refused by the reader.
TEST(Granice, TablicaRekordow) {
  // A named case: a factory that builds one heap element, and whether ElementDopuszczalny should
  // accept it.
  struct TPrzypadek {
    const char* Nazwa;
    std::function<TElement*()> Zrob;
    bool Dopuszczalny;
  };
  // Each factory starts from a fresh valid test record and changes only the field under test, so a
  // refusal can come only from that field.
  auto punkt = [](auto zmien) {
    return [zmien] {
      TPunkt* p = test::Punkt(1, 0, 0, "1");
      zmien(p);
      return static_cast<TElement*>(p);
    };
  };
  auto tekst = [](auto zmien) {
    return [zmien] {
      TTekst* t = test::Tekst(1, 0, 0, "A");
      zmien(t);
      return static_cast<TElement*>(t);
    };
  };
  // Exactly G is accepted, and 2^62 is past G. Wspolczynnik and Kat are not bounded at all. A
  // symbol child on layer 0 is skipped by the check, and a NaN arc angle is refused.
  const TPrzypadek przypadki[] = {
      {"PunktNaGranicy", punkt([](TPunkt* p) { p->X = G; p->OpisWysokosc = G; }), true},
      {"PunktX", punkt([](TPunkt* p) { p->X = G + 1; }), false},
      {"PunktWielkosc", punkt([](TPunkt* p) { p->Wielkosc = -G - 1; }), false},
      {"PunktOpisX", punkt([](TPunkt* p) { p->OpisX = G + 1; }), false},
      {"PunktWysokoscOpisu", punkt([](TPunkt* p) { p->OpisWysokosc = std::int64_t{1} << 62; }), false},
      {"PunktSzerokoscOpisu", punkt([](TPunkt* p) { p->OpisSzerokosc = G + 1; }), false},
      {"PunktWspolczynnikBezGranic", punkt([](TPunkt* p) { p->Wspolczynnik = std::int64_t{1} << 62; }), true},
      {"TekstWysokosc", tekst([](TTekst* t) { t->Wysokosc = G + 1; }), false},
      {"TekstSzerokosc", tekst([](TTekst* t) { t->Szerokosc = -G - 1; }), false},
      {"TekstKatBezGranic", tekst([](TTekst* t) { t->Kat = std::int64_t{1} << 62; }), true},
      {"LiniaWierzcholek", [] { return static_cast<TElement*>(test::Linia(1, rePolilinia, {{0, 0}, {1, G + 1}})); },
       false},
      {"LiniaBezWierzcholkow", [] { return static_cast<TElement*>(new TLinia(reLinia)); }, false},
      {"OkragPromien", [] { return static_cast<TElement*>(test::Okrag(1, 0, 0, G + 1)); }, false},
      {"LukKat", [] { return static_cast<TElement*>(test::Luk(1, 0, 0, 5, std::nan(""), 1)); }, false},
      {"SymbolDzieckoPozaGranica",
       [] { return static_cast<TElement*>(test::Symbol(1, 0, 0, "S", {test::Okrag(1, 0, 0, G + 1)})); }, false},
      {"SymbolDzieckoNaWarstwieZeroPomijane",
       [] { return static_cast<TElement*>(test::Symbol(1, 0, 0, "S", {test::Okrag(0, 0, 0, G + 1)})); }, true},
  };
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.Nazwa);
    TElement* e = p.Zrob();
    EXPECT_EQ(ElementDopuszczalny(e), p.Dopuszczalny);
    // A reLinia with no vertices is only checked and then freed here. Every other case goes into a
    // document that is written out and read back, and the read must succeed exactly when the check
    // accepts.
    if (e->Typ != reLinia || static_cast<TLinia*>(e)->Wierzcholki) {
      // The reader agrees with the check.
      TDokument d;
      d.DodajElement(e);
      TWejWyj ww;
      TDokument d2;
      const QByteArray b = ww.DokumentDoBajtow(d);
      EXPECT_EQ(ww.CzytajDokumentZDanych(d2, Bajty(b), false) == TWynikOdczytu::Ok, p.Dopuszczalny);
    } else {
      ZwolnijRekord(e);
    }
  }
}

// Wrapping the circle MaksZagniezdzenieSymboli times is still accepted; one more level is refused.
TEST(Granice, GlebokoscSymboliIWarstwa) {
  TElement* s = test::Okrag(1, 0, 0, 1);
  for (int i = 0; i < MaksZagniezdzenieSymboli; ++i) s = test::Symbol(1, 0, 0, "S", {s});
  EXPECT_TRUE(ElementDopuszczalny(s));
  TElement* glebiej = test::Symbol(1, 0, 0, "S", {s});
  EXPECT_FALSE(ElementDopuszczalny(glebiej));
  ZwolnijRekord(glebiej);

  // A layer index equal to TWar.size() is past the last layer. Only the overload that takes the
  // document checks layers.
  TDokument d;
  TOkrag* o = test::Okrag(static_cast<int>(d.TWar.size()), 0, 0, 1);
  EXPECT_TRUE(ElementDopuszczalny(o));
  EXPECT_FALSE(ElementDopuszczalny(d, o));  // no such layer
  ZwolnijRekord(o);
}

// Producers return nullptr for out-of-bound input and link nothing. Layer indexes -1 and
// TWar.size() are both refused.
TEST(Granice, KonstruktoryImporterowOdmawiajaINicNieDolaczaja) {
  TDokument d;
  EXPECT_NE(d.NowaLinia(1, 0, 0, G, G), nullptr);
  EXPECT_EQ(d.NowaLinia(1, 0, 0, G + 1, 0), nullptr);
  EXPECT_EQ(d.NowyOkrag(1, 0, 0, -G - 1), nullptr);
  EXPECT_EQ(d.NowyOkrag(static_cast<int>(d.TWar.size()), 0, 0, 1), nullptr);
  EXPECT_EQ(d.NowyOkrag(-1, 0, 0, 1), nullptr);
  EXPECT_EQ(d.NowyTekst("A", 1, 0, 0, G + 1), nullptr);
  // A height within the limit whose width is not.
  EXPECT_EQ(d.NowyTekst(std::string(200, 'W'), 1, 0, 0, G / 2), nullptr);
  // Only the first line, which reaches exactly (G, G), was linked.
  EXPECT_EQ(d.Linie.Liczba, 1u);
  EXPECT_EQ(d.Okregi.Liczba + d.Teksty.Liczba, 0u);
}

// Whatever put it there, an element beyond the limits is never saved: the
// previous file stays.
TEST(Granice, ZapisOdmawiaNieczytelnegoRysunku) {
  // Once one element passes the limit, saving fails and leaves the earlier file byte for byte.
  // Setting R back to G lets the save succeed even with the layer-0 circle still in the document.
  QTemporaryDir kat;
  const QString sciezka = kat.filePath(QStringLiteral("d.plr"));
  TDokument d;
  TOkrag* o = d.NowyOkrag(1, 0, 0, 5);
  TWejWyj ww;
  ASSERT_TRUE(ww.ZapiszDokument(d, sciezka));
  const QByteArray przed = ww.DokumentDoBajtow(d);
  o->R = G + 1;
  d.DodajElement(test::Okrag(0, 0, 0, G + 1));  // layer 0 is not saved: no obstacle
  EXPECT_FALSE(DokumentDopuszczalny(d));
  EXPECT_FALSE(ww.ZapiszDokument(d, sciezka));
  QFile f(sciezka);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), przed);
  o->R = G;
  EXPECT_TRUE(ww.ZapiszDokument(d, sciezka));
}

// Each test gets a temporary folder holding ref.plr with one line. MinimalnyLimitOdniesien is
// global, so its value is taken when the fixture is made and put back in TearDown.
class PlikiOdniesien : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kat.isValid());
    TDokument r;
    r.DodajElement(test::Linia(1, reLinia, {{0, 0}, {10, 10}}));
    ASSERT_TRUE(ww.ZapiszDokument(r, P("ref.plr")));
  }
  void TearDown() override { MinimalnyLimitOdniesien = domyslny; }
  QString P(const char* n) const { return kat.filePath(QString::fromLatin1(n)); }
  QTemporaryDir kat;
  TWejWyj ww;
  const std::uint64_t domyslny = MinimalnyLimitOdniesien;
};

// A device, a FIFO and a directory are each listed with "----" and not read. Only ref.plr reads
// "OK" and brings in its one line, and no message is shown.
TEST_F(PlikiOdniesien, TylkoZwyklePlikiSaCzytane) {
  ASSERT_EQ(mkfifo(P("fifo").toLocal8Bit().constData(), 0600), 0);
  TDokument d;
  test::Komunikaty k;
  for (const QString& s : {QStringLiteral("/dev/zero"), P("fifo"), kat.path(), P("ref.plr")}) DolaczPlik(d, ww, s);
  const auto w = WierszeOdniesien(d);
  ASSERT_EQ(w.size(), 5);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(w[i][2], QStringLiteral("----")) << w[i][0].toStdString();
  EXPECT_EQ(w[4][2], QStringLiteral("OK"));
  EXPECT_EQ(d.Linie.Liczba, 1u);
  EXPECT_TRUE(k.lista.isEmpty());
  // Opening a device as the document itself fails the same way.
  EXPECT_EQ(ww.CzytajDokument(d, QStringLiteral("/dev/zero")), TWynikOdczytu::BladOdczytu);
}

// A document naming itself many times: each attach gets its own number until
// the reference content would pass the bound; the rest are listed, not read,
// with one message.
TEST_F(PlikiOdniesien, SamoodniesienieKonczySieNaGranicy) {
  // The document lists itself 200 times. Its own size, known after saving, sets a bound that fits
  // 25 copies.
  TDokument d;
  d.DodajElement(test::Linia(1, reLinia, {{0, 0}, {10, 10}}));
  for (int i = 0; i < 200; ++i) d.PlikiOdniesienia.push_back({0, P("sam.plr")});
  ASSERT_TRUE(ww.ZapiszDokument(d, P("sam.plr")));
  const std::uint64_t rozmiar = d.RozmiarWlasny;
  ASSERT_GT(rozmiar, 200u);
  MinimalnyLimitOdniesien = 25 * rozmiar;  // 25 copies fit
  TDokument o;
  test::Komunikaty k;
  ASSERT_TRUE(OtworzDokument(o, ww, P("sam.plr")));
  EXPECT_EQ(k.lista, QStringList{kPonadLimitOdniesien});
  ASSERT_EQ(o.PlikiOdniesienia.size(), 200u);
  std::size_t odczytane = 0;
  for (std::size_t i = 0; i < o.PlikiOdniesienia.size(); ++i) {
    EXPECT_EQ(o.PlikiOdniesienia[i].Numer, i + 1);
    odczytane += o.PlikiOdniesienia[i].Odczytany;
  }
  EXPECT_EQ(odczytane, 25u);
  // Each of the 25 copies read brings in one line, on top of the document's own.
  EXPECT_EQ(o.Linie.Liczba, 1u + 25u);
  // Ten times the document's own size counts when it is the larger bound.
  MinimalnyLimitOdniesien = 1;
  // With the minimum at 1, the bound is ten times the document's own size.
  EXPECT_EQ(LimitOdniesien(o), 10 * rozmiar);
  // A file attached by hand past the bound shows the message itself.
  k.lista.clear();
  // With the minimum at 0, the bound is 10 copies, and 25 are already loaded, so ref.plr is listed
  // but not read.
  MinimalnyLimitOdniesien = 0;
  DolaczPlik(o, ww, P("ref.plr"));
  EXPECT_EQ(k.lista, QStringList{kPonadLimitOdniesien});
  EXPECT_EQ(o.PlikiOdniesienia.back().Odczytany, 0);
  // Detaching frees room again.
  while (!o.PlikiOdniesienia.empty()) o.OdlaczPlik(0);
  MinimalnyLimitOdniesien = domyslny;
  DolaczPlik(o, ww, P("ref.plr"));
  EXPECT_EQ(o.PlikiOdniesienia.back().Odczytany, 1);
}

}  // namespace
}  // namespace planora

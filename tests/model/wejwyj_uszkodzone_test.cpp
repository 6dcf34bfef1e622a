// Damaged documents: every kind of damage ends the read cleanly.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "model/pliki_wsparcie.h"
#include "model/wejwyj.h"
#include "model/wejwyj_rekordy.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

using pliki::TZapis;

// Wraps the string's bytes in a span without copying; the span is valid only while b lives.
std::span<const std::uint8_t> Bajty(const std::string& b) {
  return {reinterpret_cast<const std::uint8_t*>(b.data()), b.size()};
}

// Writes the prefix every record builder below starts with: kind, layer, KolorJakWarstwa as the
// colour, and a zero byte.
void Prefiks(TZapis& z, std::uint16_t typ, std::uint16_t warstwa) {
  z.U16(typ);
  z.U16(warstwa);
  z.U32(KolorJakWarstwa);
  z.U8(0);
}

// Writes a valid point record: number "1", font index czcionka, two bytes, then eight 64-bit
// values of 100. The layer, font and kind parameters can be set out of range to provoke errors.
void RekordPunktu(TZapis& z, std::uint16_t warstwa = 1, std::uint16_t czcionka = 0, std::uint16_t typ = rePunkt) {
  Prefiks(z, typ, warstwa);
  z.Tekst("1");
  z.U16(czcionka);
  z.U8(0);
  z.U8(1);
  for (int i = 0; i < 8; ++i) z.I64(100);
}

// liczbaZapisana: the vertex count written, when not the real one.
void RekordLinii(TZapis& z, std::uint32_t wierzcholki, std::int64_t x = 5, std::uint32_t liczbaZapisana = 0) {
  Prefiks(z, reLinia, 1);
  z.U16(0);
  z.I32(1);
  // Zero means "write the real count". A nonzero liczbaZapisana replaces the count in the header,
  // while only wierzcholki vertex pairs follow it.
  z.U32(liczbaZapisana ? liczbaZapisana : wierzcholki);
  for (std::uint32_t i = 0; i < wierzcholki; ++i) {
    z.I64(x);
    z.I64(i);
  }
}

// The arc's first floating field is a and the second is 1.0, so a non-finite a reaches the
// reader's check on that angle.
void RekordLuku(TZapis& z, double a) {
  Prefiks(z, reLuk, 1);
  for (int i = 0; i < 3; ++i) z.I64(10);
  z.F64(a);
  z.F64(1.0);
  z.U16(1);
  z.I32(1);
}

// A symbol nested `glebokosc` levels deep (1 = a symbol without symbol children).
void RekordSymbolu(TZapis& z, int glebokosc) {
  // Each level writes a child count of 1 and the child kind word reSymbol before recursing; the
  // innermost level writes count 0. For example, glebokosc 2 writes the outer symbol, 1, reSymbol,
  // the inner symbol and 0.
  Prefiks(z, reSymbol, 1);
  z.Tekst("S");
  for (int i = 0; i < 3; ++i) z.I64(0);
  if (glebokosc <= 1) {
    z.U32(0);
    return;
  }
  z.U32(1);
  z.U16(reSymbol);
  RekordSymbolu(z, glebokosc - 1);
}

// A document of two layers and one font "F"; each section's bytes (count and
// records) come from the case; every other part is valid.
struct TPlik {
  std::uint32_t Wersja = 1;
  std::uint32_t Warstw = 2;
  std::uint32_t ZapisanaLiczbaWarstw = 0;  // when not 0, the count written instead of Warstw
  // The layer order is written after the layer table; the damage cases change it to repeated or
  // out-of-range indices.
  std::vector<std::int32_t> Kolejnosc{0, 1};
  // Holds each section's complete bytes, count included. An empty string makes Bajty write a zero
  // count for that section.
  std::string Punkty, Linie, Teksty, Okregi, Luki, Symbole;

  std::string Bajty() const {
    TZapis z;
    z.U32(SygnaturaDokumentu1);
    z.U32(SygnaturaDokumentu2);
    z.U32(Wersja);
    // Only the count changes; Warstw layers are still written, so an inflated count leaves the
    // reader short of data.
    z.U32(ZapisanaLiczbaWarstw ? ZapisanaLiczbaWarstw : Warstw);
    for (std::uint32_t i = 0; i < Warstw; ++i) {
      z.Tekst("w");
      z.Tekst("");
      for (int f = 0; f < 4; ++f) z.U8(1);
      z.U32(2);
      z.U32(0x445566);
    }
    for (std::int32_t k : Kolejnosc) z.I32(k);
    z.U32(1);
    z.Tekst("F");
    // The sections follow in the order points, lines, texts, circles, arcs, symbols.
    for (const std::string* s : {&Punkty, &Linie, &Teksty, &Okregi, &Luki, &Symbole}) {
      if (s->empty()) z.U32(0); else z.Bajty(s->data(), s->size());
    }
    z.U32(0);
    const std::string opcje(TOpcje::RozmiarBloku, '\0');
    z.Bajty(opcje.data(), opcje.size());
    z.U32(0);
    return z.Gotowe();
  }
};

// Writes the count n and then whatever the callback writes. n need not match the number of
// records, which lets a case claim more records than follow.
std::string Sekcja(std::uint32_t n, const std::function<void(TZapis&)>& rekordy) {
  TZapis z;
  z.U32(n);
  rekordy(z);
  return z.Gotowe();
}

struct TPrzypadek {
  const char* Nazwa;
  std::function<void(TPlik&)> Zmiana;
  TWynikOdczytu Wynik;
};

TEST(UszkodzonyDokument, TablicaPrzypadkow) {
  // Each case starts from a valid two-layer file and changes one part. The expected result is Ok
  // only for the valid file, for arcs skipped in version 1 and for 64 levels of nesting; every
  // other case expects BladOdczytu.
  const std::vector<TPrzypadek> przypadki = {
      {"poprawny", [](TPlik& p) { p.Punkty = Sekcja(1, [](TZapis& z) { RekordPunktu(z); }); }, TWynikOdczytu::Ok},
      {"warstwa poza tablica", [](TPlik& p) { p.Punkty = Sekcja(1, [](TZapis& z) { RekordPunktu(z, 2); }); },
       TWynikOdczytu::BladOdczytu},
      {"kolejnosc z powtorzeniem", [](TPlik& p) { p.Kolejnosc = {0, 0}; }, TWynikOdczytu::BladOdczytu},
      {"kolejnosc poza tablica", [](TPlik& p) { p.Kolejnosc = {0, 2}; }, TWynikOdczytu::BladOdczytu},
      {"jedna warstwa", [](TPlik& p) { p.Warstw = 1; p.Kolejnosc = {0}; }, TWynikOdczytu::BladOdczytu},
      {"ogromna liczba warstw", [](TPlik& p) { p.ZapisanaLiczbaWarstw = 0xFFFFFFFF; }, TWynikOdczytu::BladOdczytu},
      {"ogromna liczba punktow", [](TPlik& p) { p.Punkty = Sekcja(0xFFFFFFFF, [](TZapis& z) { RekordPunktu(z); }); },
       TWynikOdczytu::BladOdczytu},
      {"dlugosc tekstu za plikiem",
       [](TPlik& p) {
         p.Punkty = Sekcja(1, [](TZapis& z) {
           Prefiks(z, rePunkt, 1);
           // The text length 0xFFFFFFF0 is followed by only 200 bytes, so it points far past the
           // end of the data.
           z.U32(0xFFFFFFF0);
           const std::string x(200, 'x');
           z.Bajty(x.data(), x.size());
         });
       },
       TWynikOdczytu::BladOdczytu},
      {"linia bez wierzcholkow", [](TPlik& p) { p.Linie = Sekcja(1, [](TZapis& z) { RekordLinii(z, 0); }); },
       TWynikOdczytu::BladOdczytu},
      {"ogromna liczba wierzcholkow",
       [](TPlik& p) {
         p.Linie = Sekcja(1, [](TZapis& z) { RekordLinii(z, 1, 5, 0xFFFF); });  // one vertex present
       },
       TWynikOdczytu::BladOdczytu},
      {"czcionka poza tablica", [](TPlik& p) { p.Punkty = Sekcja(1, [](TZapis& z) { RekordPunktu(z, 1, 1); }); },
       TWynikOdczytu::BladOdczytu},
      {"rodzaj niezgodny z sekcja",
       [](TPlik& p) { p.Punkty = Sekcja(1, [](TZapis& z) { RekordPunktu(z, 1, 0, reTekst); }); },
       TWynikOdczytu::BladOdczytu},
      {"wspolrzedna poza zakresem", [](TPlik& p) { p.Linie = Sekcja(1, [](TZapis& z) { RekordLinii(z, 2, INT64_MAX); }); },
       TWynikOdczytu::BladOdczytu},
      {"kat luku nieskonczony",
       [](TPlik& p) {
         // The version is raised to 2 so the arc section is read and the infinite angle is
         // reached. The next case shows that in version 1 an arc count of 5 with no records is
         // passed over.
         p.Wersja = 2;
         p.Luki = Sekcja(1, [](TZapis& z) { RekordLuku(z, std::numeric_limits<double>::infinity()); });
       },
       TWynikOdczytu::BladOdczytu},
      {"luki w wersji 1 pomijane",
       [](TPlik& p) { p.Luki = Sekcja(5, [](TZapis&) {}); }, TWynikOdczytu::Ok},
      {"symbol gleboko zagniezdzony", [](TPlik& p) { p.Symbole = Sekcja(1, [](TZapis& z) { RekordSymbolu(z, 200); }); },
       TWynikOdczytu::BladOdczytu},
      {"symbol zagniezdzony na 64 poziomy",
       [](TPlik& p) { p.Symbole = Sekcja(1, [](TZapis& z) { RekordSymbolu(z, 64); }); }, TWynikOdczytu::Ok},
      {"potomek o rodzaju niezgodnym ze slowem",
       [](TPlik& p) {
         p.Symbole = Sekcja(1, [](TZapis& z) {
           Prefiks(z, reSymbol, 1);
           z.Tekst("S");
           for (int i = 0; i < 3; ++i) z.I64(0);
           z.U32(1);
           z.U16(rePunkt);
           // The kind word says rePunkt, but the record's own kind is rePolilinia; this mismatch
           // must fail the read.
           RekordPunktu(z, 1, 0, rePolilinia);
         });
       },
       TWynikOdczytu::BladOdczytu},
  };
  for (const TPrzypadek& p : przypadki) {
    TPlik plik;
    p.Zmiana(plik);
    TDokument d;
    TWejWyj ww;
    test::Komunikaty k;
    EXPECT_EQ(ww.CzytajDokumentZDanych(d, Bajty(plik.Bajty())), p.Wynik) << p.Nazwa;
    // Damage is reported only through the return value: CzytajDokumentZDanych shows no message in
    // these cases.
    EXPECT_TRUE(k.lista.isEmpty()) << p.Nazwa;
  }
}

TEST(UszkodzonyDokument, SlowaRodzajuBezRekorduWSymboluNicNieNiosa) {
  TPlik plik;
  plik.Symbole = Sekcja(1, [](TZapis& z) {
    Prefiks(z, reSymbol, 1);
    z.Tekst("S");
    for (int i = 0; i < 3; ++i) z.I64(0);
    // The child count is 8, but only the last kind word is followed by a record. The seven words
    // before it read no record and add no child.
    z.U32(8);
    for (std::uint16_t r : {0, 5, 10, 11, 12, 14, 0xFFFF}) z.U16(r);  // 10: no arc records in version 1
    z.U16(rePunkt);
    RekordPunktu(z, 40);  // a child's layer beyond the table is kept
  });
  TDokument d;
  TWejWyj ww;
  ASSERT_EQ(ww.CzytajDokumentZDanych(d, Bajty(plik.Bajty())), TWynikOdczytu::Ok);
  const auto* s = static_cast<const TSymbol*>(d.Symbole.Pierwszy);
  ASSERT_NE(s->Elementy, nullptr);
  EXPECT_EQ(s->Elementy->Typ, rePunkt);
  EXPECT_EQ(s->Elementy->Warstwa, 40);
  EXPECT_EQ(s->Elementy->Nast, nullptr);
  // Colour and line type by layer of such a child fall back instead of reading past the table.
  EXPECT_EQ(d.KolorEfektywny(s->Elementy), 0u);
}

TEST(UszkodzonyDokument, KazdyUcietyPlikKonczySieBledem) {
  TDokument zrodlo;
  test::WypelnijRysunek(zrodlo);
  zrodlo.DodajElement(test::Luk(1, 0, 0, 100, 1, 2));
  // Adds an arc, making the file version 2, and a reference-file entry, so the bytes of both are
  // among those cut.
  zrodlo.PlikiOdniesienia.push_back({1, QStringLiteral("/x/y.plr")});
  TWejWyj ww;
  const QByteArray pelny = ww.DokumentDoBajtow(zrodlo);
  for (qsizetype n = 0; n < pelny.size(); ++n) {
    TDokument d;
    test::Komunikaty k;
    const TWynikOdczytu w = ww.CzytajDokumentZDanych(
        d, {reinterpret_cast<const std::uint8_t*>(pelny.constData()), static_cast<std::size_t>(n)}, false);
    // Prefixes shorter than 8 bytes cannot hold both signature words and give ZlaSygnatura. Every
    // longer prefix gives BladOdczytu, so no cut point passes as a complete file.
    ASSERT_EQ(w, n < 8 ? TWynikOdczytu::ZlaSygnatura : TWynikOdczytu::BladOdczytu) << n;
  }
}

TEST(UszkodzonyDokument, OtworzPokazujeKomunikatyIOprozniaRysunek) {
  QTemporaryDir kat;
  TPlik plik;
  plik.Punkty = Sekcja(2, [](TZapis& z) {
    RekordPunktu(z);
    // The second point names layer 9 in a two-layer file, which damages the point section.
    RekordPunktu(z, 9);
  });
  const std::string uszkodzony = plik.Bajty();
  QFile f(kat.filePath("u.plr"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(uszkodzony.data(), static_cast<qint64>(uszkodzony.size()));
  f.close();
  {
    TDokument d;
    test::Komunikaty k;
    EXPECT_FALSE(OtworzDokument(d, f.fileName()));
    EXPECT_EQ(k.lista, QStringList{"Błąd odczytu pliku!"});
    EXPECT_EQ(d.Punkty.Liczba, 0u);
    // After the failed open the document has no points and 17 layers, not the file's two, so none
    // of the file's layers is kept.
    EXPECT_EQ(d.TWar.size(), 17u);
  }
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Writes eleven bytes that do not begin with the signature. Opening them shows the signature
  // message followed by the general read-error message.
  f.write("NIE PLANORA");
  f.close();
  {
    TDokument d;
    test::Komunikaty k;
    EXPECT_FALSE(OtworzDokument(d, f.fileName()));
    EXPECT_EQ(k.lista, (QStringList{"Błąd podczas odczytu pliku!", "Błąd odczytu pliku!"}));
  }
}

}  // namespace
}  // namespace planora

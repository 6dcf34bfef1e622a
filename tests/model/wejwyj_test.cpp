// Document file: layout, round trips and the edge cases of writing and reading.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "model/pliki_wsparcie.h"
#include "model/wejwyj.h"
#include "model/wejwyj_rekordy.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

using test::Komunikaty;

// Wraps the array's bytes in a span without copying, so CzytajDokumentZDanych can read a
// QByteArray; the span is valid only while b lives and is not modified.
std::span<const std::uint8_t> Bajty(const QByteArray& b) {
  return {reinterpret_cast<const std::uint8_t*>(b.constData()), static_cast<std::size_t>(b.size())};
}

// Uses a fresh TWejWyj for each call, so nothing gathered by an earlier save, such as its font
// table, carries over into these bytes.
QByteArray Zapisz(const TDokument& d) {
  TWejWyj ww;
  return ww.DokumentDoBajtow(d);
}

// Reads bytes into a fresh document and saves it again.
QByteArray PrzezOdczyt(const QByteArray& plik, TDokument& d) {
  TWejWyj ww;
  // Saving with the same TWejWyj that did the reading lets round-trip tests compare bytes
  // directly. A failed read is recorded by the EXPECT, but the document is still saved and
  // returned.
  EXPECT_EQ(ww.CzytajDokumentZDanych(d, Bajty(plik), false), TWynikOdczytu::Ok);
  return ww.DokumentDoBajtow(d);
}

// Builds a little-endian 32-bit value from four bytes starting at off, with byte i shifted left by
// 8*i; for example, bytes 02 00 00 00 give 2. The cast to uint8_t keeps a negative char from
// sign-extending into the high bits.
std::uint32_t U32(const QByteArray& b, qsizetype off) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[off + i])) << (8 * i);
  return v;
}

TEST(PlikDokumentu, PustyRysunekMaUkladZSekcjamiWKolejnosci) {
  TDokument d;
  const QByteArray b = Zapisz(d);
  pliki::TZapis z;
  // The expected file is built by hand with the same TZapis primitives the writer uses. It checks
  // the order of the sections and the width of each field: two signature words, version 1, the
  // layer table, the layer order, eight zero counts, the options block and a closing zero.
  z.U32(0x8744EE5B);
  z.U32(0x022DB9B6);
  z.U32(1);
  z.U32(static_cast<std::uint32_t>(d.TWar.size()));
  for (const TWarstwa& w : d.TWar) {
    z.Tekst(w.Nazwa);
    z.Tekst(w.Opis);
    for (std::uint8_t f : {w.Widoczna, w.Zablokowana, w.WarstwaKartum, w.Flaga2}) z.U8(f);
    z.U32(w.TypLinii);
    z.U32(w.Kolor);
  }
  for (std::int32_t k : d.TWarKolejnosc) z.I32(k);
  for (int i = 0; i < 8; ++i) z.U32(0);  // fonts, then points .. reserved
  const TOpcje::Blok blok = d.Opcje.DoBloku();
  z.Bajty(blok.data(), blok.size());
  z.U32(0);
  const std::string& oczekiwane = z.Gotowe();
  EXPECT_EQ(b, QByteArray(oczekiwane.data(), static_cast<qsizetype>(oczekiwane.size())));
  // Each 32-bit word is stored low byte first, so the first signature word written as 0x8744EE5B
  // appears in the file as 5B EE 44 87.
  EXPECT_EQ(QByteArray::fromHex("5BEE4487B6B92D02"), b.left(8));
}

TEST(PlikDokumentu, ZapisOdczytZapisDajeTeSameBajty) {
  TDokument d;
  test::WypelnijRysunek(d);
  const QByteArray pierwszy = Zapisz(d);
  TDokument d2;
  const QByteArray drugi = PrzezOdczyt(pierwszy, d2);
  EXPECT_EQ(pierwszy, drugi);
  // Offset 8 is the version word, which follows the two 4-byte signature words.
  EXPECT_EQ(U32(pierwszy, 8), 1u);  // no arcs: version 1
  // Fields survive, including a selected element and a 64-bit value past 2^53.
  ASSERT_EQ(d2.Punkty.Liczba, 2u);
  const auto* p = static_cast<const TPunkt*>(d2.Punkty.Ostatni);
  // This value is 2^53 + 1, which a double cannot hold exactly. The comparison fails if any step
  // of the save or read passes the coordinate through a double.
  EXPECT_EQ(p->Y, 9007199254740993LL);
  EXPECT_EQ(p->Czcionka, "Courier New");
  EXPECT_EQ(p->Numer, "\x8C\x9C");
  const auto* l = static_cast<const TLinia*>(d2.Linie.Ostatni);
  EXPECT_EQ(l->Typ, reWielokat);
  EXPECT_EQ(l->Zaznaczony, 1);
  EXPECT_EQ(d2.Opcje.SiatkaDX, 123456789012345LL);
  EXPECT_EQ(d2.TWar.back().Nazwa, "Granice \xB9\xE6");
  EXPECT_FALSE(d2.Zmieniony);
}

TEST(PlikDokumentu, TablicaCzcionekWKolejnosciPunktyTekstySymbole) {
  TDokument d;
  test::WypelnijRysunek(d);
  TWejWyj ww;
  // Czcionki is filled as a side effect of DokumentDoBajtow and is inspected after the save.
  ww.DokumentDoBajtow(d);
  // The layer-0 text inside the symbol is not written and adds no name.
  EXPECT_EQ(ww.Czcionki, (std::vector<std::string>{"Arial", "Courier New", "Times New Roman", "Wingdings", "Symbol"}));
}

TEST(PlikDokumentu, ElementyWarstwyZeroNieSaZapisywane) {
  TDokument d;
  // The only element is on layer 0. Because the result equals an empty document's bytes, that
  // element writes no record, adds no font name and does not change any count.
  d.DodajElement(test::Punkt(0, 1, 2, "ref"));
  const QByteArray b = Zapisz(d);
  TDokument pusty;
  EXPECT_EQ(b, Zapisz(pusty));  // point count 0, no font either
}

TEST(PlikDokumentu, PotomekNaWarstwieZeroPominietyILiczbaPotomkowBezNiego) {
  TDokument d;
  // The symbol holds a layer-0 text and a layer-1 circle. Only the circle may be written, with a
  // stored child count of 1; a count that still included the text would make the re-read and
  // re-save differ from b.
  d.DodajElement(test::Symbol(1, 0, 0, "S", {test::Tekst(0, 0, 0, "ukryty"), test::Okrag(1, 0, 0, 10)}));
  const QByteArray b = Zapisz(d);
  TDokument d2;
  EXPECT_EQ(PrzezOdczyt(b, d2), b);
  const auto* s = static_cast<const TSymbol*>(d2.Symbole.Pierwszy);
  ASSERT_NE(s->Elementy, nullptr);
  EXPECT_EQ(s->Elementy->Typ, reOkrag);
  EXPECT_EQ(s->Elementy->Nast, nullptr);
  EXPECT_EQ(b.indexOf("ukryty"), -1);
}

TEST(PlikDokumentu, SymbolBezPotomkowMaZakresPunktuWstawienia) {
  TDokument d;
  // The only child is on layer 0, so the symbol is written with no children. After reading, both
  // corners of its extent are its insertion point, (70000, 80000).
  d.DodajElement(test::Symbol(1, 70000, 80000, "S", {test::Tekst(0, 0, 0, "ukryty")}));
  TDokument d2;
  PrzezOdczyt(Zapisz(d), d2);
  const TElement* s = d2.Symbole.Pierwszy;
  EXPECT_EQ(s->XMin, 70000);
  EXPECT_EQ(s->XMax, 70000);
  EXPECT_EQ(s->YMin, 80000);
  EXPECT_EQ(s->YMax, 80000);
}

TEST(PlikDokumentu, TekstDluzszyNiz255ZnakowJestObcinanyPrzyOdczycie) {
  TDokument d;
  auto* t = test::Tekst(1, 0, 0, "");
  t->Tekst = std::string(300, 'a');  // as a foreign writer could store it
  d.DodajElement(t);
  TDokument d2;
  TWejWyj ww;
  ASSERT_EQ(ww.CzytajDokumentZDanych(d2, Bajty(Zapisz(d))), TWynikOdczytu::Ok);
  EXPECT_EQ(static_cast<const TTekst*>(d2.Teksty.Pierwszy)->Tekst, std::string(255, 'a'));
}

TEST(PlikDokumentu, LukiDajaWersje2IWracajaBezStraty) {
  TDokument d;
  // The angles 0.1 and 5.9 are not exact binary fractions, so exact equality after the read shows
  // they are carried as full doubles. The child arc inside the symbol, with a start angle of 1/3,
  // checks the same path for symbol children.
  d.DodajElement(test::Luk(1, 100, 200, 3000, 0.1, 5.9));
  d.DodajElement(test::Symbol(1, 0, 0, "L", {test::Luk(1, 0, 0, 10, 1.0 / 3, 2.0)}));
  const QByteArray b = Zapisz(d);
  // An arc on a non-zero layer, at the top level or inside a symbol, raises the version word to 2.
  EXPECT_EQ(U32(b, 8), 2u);
  TDokument d2;
  EXPECT_EQ(PrzezOdczyt(b, d2), b);
  ASSERT_EQ(d2.Luki.Liczba, 1u);
  const auto* l = static_cast<const TLuk*>(d2.Luki.Pierwszy);
  EXPECT_EQ(static_cast<double>(l->KatPoczatkowy), 0.1);
  EXPECT_EQ(static_cast<double>(l->KatKoncowy), 5.9);
  const auto* dz = static_cast<const TLuk*>(static_cast<const TSymbol*>(d2.Symbole.Pierwszy)->Elementy);
  ASSERT_NE(dz, nullptr);
  EXPECT_EQ(dz->Typ, reLuk);
  EXPECT_EQ(static_cast<double>(dz->KatPoczatkowy), 1.0 / 3);
}

TEST(PlikDokumentu, LukNaWarstwieZeroNieZmieniaWersji) {
  TDokument d;
  // Both arcs are on layer 0 and are not written, so they do not raise the version. The circle
  // keeps the symbol from being empty.
  d.DodajElement(test::Luk(0, 0, 0, 10, 1, 2));
  d.DodajElement(test::Symbol(1, 0, 0, "S", {test::Luk(0, 0, 0, 10, 1, 2), test::Okrag(1, 0, 0, 5)}));
  EXPECT_EQ(U32(Zapisz(d), 8), 1u);
}

TEST(PlikDokumentu, WersjeZeroIUjemnaSaCzytaneJakJeden) {
  TDokument d;
  test::WypelnijRysunek(d);
  QByteArray b = Zapisz(d);
  // Overwrites the version word at offset 8 in place. Both 0 and 0xFFFFFFFF (-1 when read as
  // signed) must load the drawing as version 1 would.
  for (std::uint32_t w : {0u, 0xFFFFFFFFu}) {
    QByteArray k = b;
    std::memcpy(k.data() + 8, &w, 4);
    TDokument d2;
    TWejWyj ww;
    EXPECT_EQ(ww.CzytajDokumentZDanych(d2, Bajty(k)), TWynikOdczytu::Ok);
    EXPECT_EQ(d2.Punkty.Liczba, 2u);
  }
}

TEST(PlikDokumentu, NowszaWersjaPokazujeKomunikatINicNieWczytuje) {
  TDokument d;
  test::WypelnijRysunek(d);
  QByteArray b = Zapisz(d);
  // Version 3 is newer than the reader accepts. The read returns NowszaWersja, shows one message
  // and leaves the document empty, which also removes the point added beforehand.
  const std::uint32_t w = 3;
  std::memcpy(b.data() + 8, &w, 4);
  TDokument d2;
  d2.DodajElement(test::Punkt(1, 0, 0, "stary"));
  Komunikaty k;
  TWejWyj ww;
  EXPECT_EQ(ww.CzytajDokumentZDanych(d2, Bajty(b)), TWynikOdczytu::NowszaWersja);
  EXPECT_EQ(k.lista, QStringList{"Plik stworzony w nowszej wersji programu. Wykonaj aktualizację!"});
  EXPECT_EQ(d2.Punkty.Liczba, 0u);
}

TEST(PlikDokumentu, ZamienionaSygnaturaJestOdrzucana) {
  TDokument d;
  QByteArray b = Zapisz(d);
  // Swapping the two signature words keeps all the same bytes in the wrong order. It is still
  // rejected as ZlaSygnatura, with the general read-error message.
  b.replace(0, 8, QByteArray::fromHex("B6B92D025BEE4487"));
  Komunikaty k;
  TDokument d2;
  TWejWyj ww;
  EXPECT_EQ(ww.CzytajDokumentZDanych(d2, Bajty(b)), TWynikOdczytu::ZlaSygnatura);
  EXPECT_EQ(k.lista, QStringList{"Błąd podczas odczytu pliku!"});
}

TEST(PlikDokumentu, OdczytZastepujeWarstwyIOpcjeAleZostawiaWlasnaWarstweZero) {
  TDokument zrodlo;
  test::WypelnijRysunek(zrodlo);
  zrodlo.Opcje.Uklad = 9;
  const QByteArray b = Zapisz(zrodlo);
  TDokument d;
  // The document's own layer-0 circle must survive the read. The layer-1 circle is replaced along
  // with the rest of the old drawing, so the count afterwards is 2 and not 3.
  d.DodajElement(test::Okrag(0, 1, 1, 1));  // the document's own layer-0 content
  d.DodajElement(test::Okrag(1, 1, 1, 1));
  TWejWyj ww;
  ASSERT_EQ(ww.CzytajDokumentZDanych(d, Bajty(b)), TWynikOdczytu::Ok);
  EXPECT_EQ(d.TWar.size(), zrodlo.TWar.size());
  EXPECT_EQ(d.Opcje.Uklad, 9);
  EXPECT_EQ(d.Okregi.Liczba, 2u);  // own layer 0 + the file's circle
  // The circle that was kept is still linked as the first element of layer 0 and as the head of
  // the circle list.
  EXPECT_EQ(d.TWar[0].Pierwszy, d.Okregi.Pierwszy);
}

TEST(PlikDokumentu, ZapisDoPlikuIOdczytZPliku) {
  QTemporaryDir kat;
  const QString sciezka = kat.filePath("a.plr");
  TDokument d;
  test::WypelnijRysunek(d);
  TWejWyj ww;
  ASSERT_TRUE(ww.ZapiszDokument(d, sciezka));
  EXPECT_FALSE(d.Zmieniony);
  TDokument d2;
  // Reading goes through OtworzDokument with the same TWejWyj. The bytes on disk must match a
  // fresh serialisation of the document that was read.
  ASSERT_TRUE(OtworzDokument(d2, ww, sciezka));
  EXPECT_EQ(d2.Symbole.Liczba, 1u);
  QFile f(sciezka);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), ww.DokumentDoBajtow(d2));
}

// A file is read through a buffer: records, strings and a description longer
// than the buffer straddle its refills; a file cut anywhere ends with an error.
TEST(PlikDokumentu, DuzyPlikCzytanyPrzezBuforJakBajtyWPamieci) {
  QTemporaryDir kat;
  const QString sciezka = kat.filePath("duzy.plr");
  TDokument d;
  test::WypelnijRysunek(d);
  d.TWar[1].Opis = std::string(300 * 1024, 'o');
  // Builds 20000 lines with 1 to 5 vertices each (i % 5 + 1) and a point every seventh line with a
  // number of 0 to 39 bytes. These records of varied length put record and string boundaries at
  // many different offsets relative to the buffer refills.
  for (int i = 0; i < 20000; ++i) {
    std::vector<std::pair<WorldCoord, WorldCoord>> w;
    for (int k = 0; k <= i % 5; ++k) w.emplace_back(i * 10 + k, -i * 7 - k);
    d.DodajElement(test::Linia(1 + i % 2, i % 5 ? rePolilinia : reLinia, w));
    if (i % 7 == 0) d.DodajElement(test::Punkt(1, i, i, std::string(static_cast<std::size_t>(i % 40), 'n')));
  }
  TWejWyj ww;
  ASSERT_TRUE(ww.ZapiszDokument(d, sciezka));
  const QByteArray bajty = ww.DokumentDoBajtow(d);
  ASSERT_GT(bajty.size(), 3 * 256 * 1024);
  TDokument d2;
  ASSERT_EQ(ww.CzytajDokument(d2, sciezka, false), TWynikOdczytu::Ok);
  EXPECT_EQ(ww.DokumentDoBajtow(d2), bajty);

  const QString uciety = kat.filePath("uciety.plr");
  // Cuts the file at 12 bytes, around the 256 KiB and 512 KiB marks, just past 300 KiB, and 181
  // bytes and 1 byte before the end. Each cut must end with BladOdczytu, never with a partial
  // success.
  for (qsizetype n : {qsizetype{12}, qsizetype{256 * 1024 - 3}, qsizetype{300 * 1024 + 50}, qsizetype{512 * 1024 + 1},
                      bajty.size() - 181, bajty.size() - 1}) {
    QFile f(uciety);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bajty.left(n));
    f.close();
    TDokument d3;
    EXPECT_EQ(ww.CzytajDokument(d3, uciety, false), TWynikOdczytu::BladOdczytu) << n;
  }
}

// A source that hands out a few bytes at a time.
class TKapiace : public pliki::TZrodloDanych {
 public:
  explicit TKapiace(std::string dane) : dane_(std::move(dane)) {}
  // Hands out at most 1 + poz_ % 7 bytes per call, never more than were asked for or than remain.
  // At poz_ 0 it gives 1 byte, at poz_ 1 it gives 2, and at the end it returns 0.
  std::int64_t Czytaj(std::uint8_t* cel, std::int64_t n) override {
    const std::size_t k = std::min<std::size_t>({static_cast<std::size_t>(n), 1 + poz_ % 7, dane_.size() - poz_});
    std::memcpy(cel, dane_.data() + poz_, k);
    poz_ += k;
    return static_cast<std::int64_t>(k);
  }

 private:
  std::string dane_;
  std::size_t poz_ = 0;
};

TEST(PlikDokumentu, CzytnikSkladaWartosciZKawalkowZrodla) {
  pliki::TZapis z;
  // Each iteration writes a 1-byte value, an 8-byte value and a string of 0 to 12 bytes. Over
  // 100000 iterations, values cross the source's 1-to-7-byte chunks at every alignment.
  for (int i = 0; i < 100000; ++i) {
    z.U8(static_cast<std::uint8_t>(i));
    z.I64(-i * 1234567891LL);
    z.Tekst(std::string(static_cast<std::size_t>(i % 13), 'a' + i % 26));
  }
  // This 600 KiB string must be assembled by a single Tekst call from many tiny chunks.
  const std::string dlugi(600 * 1024, 'x');
  z.Tekst(dlugi);
  const std::string dane = z.Gotowe();
  TKapiace zrodlo(dane);
  // The reader is given the total size up front; Pozostalo counts down from it to 0.
  pliki::TCzytnik c(zrodlo, dane.size());
  for (int i = 0; i < 100000; ++i) {
    ASSERT_EQ(c.U8(), static_cast<std::uint8_t>(i));
    ASSERT_EQ(c.I64(), -i * 1234567891LL);
    ASSERT_EQ(c.Tekst(), std::string(static_cast<std::size_t>(i % 13), 'a' + i % 26));
  }
  EXPECT_EQ(c.Tekst(), dlugi);
  EXPECT_EQ(c.Pozostalo(), 0u);
  // Reading past the end throws TBladOdczytu, and Wyczerpany then reports true.
  EXPECT_THROW(c.U8(), pliki::TBladOdczytu);
  EXPECT_TRUE(c.Wyczerpany());
  // A source shorter than it claimed is damage.
  TKapiace krotkie(dane.substr(0, 1000));
  // The reader is promised dane.size() bytes, but the source ends after 1000. Asking for 2000
  // bytes must throw rather than return with a short buffer.
  pliki::TCzytnik k(krotkie, dane.size());
  EXPECT_THROW(k.Bajty(std::string(2000, ' ').data(), 2000), pliki::TBladOdczytu);
}

TEST(PlikDokumentu, NieudanyZapisZostawiaPoprzedniPlik) {
  QTemporaryDir kat;
  TDokument d;
  TWejWyj ww;
  // The parent folder does not exist, so the save returns false.
  EXPECT_FALSE(ww.ZapiszDokument(d, kat.filePath("brak/a.plr")));
  // A target that cannot be replaced (a folder) stays as it was.
  ASSERT_TRUE(QDir(kat.path()).mkdir("cel.plr"));
  EXPECT_FALSE(ww.ZapiszDokument(d, kat.filePath("cel.plr")));
  EXPECT_TRUE(QFileInfo(kat.filePath("cel.plr")).isDir());
}

TEST(PlikDokumentu, OtworzNieistniejacyPlikPokazujeBladIZostawiaPustyRysunek) {
  TDokument d;
  d.DodajElement(test::Punkt(1, 0, 0, "x"));
  Komunikaty k;
  // The two-argument OtworzDokument is used here. A missing file shows the read-error message and
  // still empties the document, which removes the point added beforehand.
  EXPECT_FALSE(OtworzDokument(d, QStringLiteral("/nie/ma/takiego.plr")));
  EXPECT_EQ(k.lista, QStringList{"Błąd odczytu pliku!"});
  EXPECT_EQ(d.Punkty.Liczba, 0u);
}

TEST(PlikDokumentu, OtworzNowszaWersjeToSukcesZPustymRysunkiem) {
  QTemporaryDir kat;
  TDokument d;
  test::WypelnijRysunek(d);
  QByteArray b = Zapisz(d);
  // Version 7 is newer than the reader accepts. Unlike CzytajDokumentZDanych, which returns
  // NowszaWersja, OtworzDokument reports success after one message and leaves an empty drawing.
  const std::uint32_t w = 7;
  std::memcpy(b.data() + 8, &w, 4);
  QFile f(kat.filePath("n.plr"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(b);
  f.close();
  Komunikaty k;
  TDokument d2;
  EXPECT_TRUE(OtworzDokument(d2, f.fileName()));
  EXPECT_EQ(k.lista.size(), 1);
  EXPECT_FALSE(d2.JestCosNaRysunku());
}

}  // namespace
}  // namespace planora

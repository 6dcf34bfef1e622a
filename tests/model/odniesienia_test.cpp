// Reference files read in reference mode, and the symbol library file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "model/odniesienia.h"
#include "model/pliki_wsparcie.h"
#include "model/wejwyj.h"
#include "support/wsparcie.h"

namespace planora {
namespace {

// Fixture that saves a reference document into a temporary folder. The document has one layer A
// with colour 0x111111 and line type 3. It holds a line that takes both values from the layer, a
// polyline with its own colour and type, and a circle. The file name has a space and a non-ASCII
// letter.
class Odniesienia : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kat_.isValid());
    // The reference document: its own layer table resolves by-layer values.
    TDokument r;
    const int a = r.DodajWarstwe("A", "");
    r.TWar[static_cast<std::size_t>(a)].Kolor = 0x111111;
    r.TWar[static_cast<std::size_t>(a)].TypLinii = 3;
    r.DodajElement(test::Linia(a, reLinia, {{0, 0}, {10, 10}}));  // by-layer colour and type
    auto* wlasna = test::Linia(a, rePolilinia, {{0, 0}, {5, 5}});
    wlasna->Kolor = 0x0000FF;
    wlasna->TypLinii = 2;
    r.DodajElement(wlasna);
    auto* o = test::Okrag(a, 0, 0, 7);  // by-layer colour; a circle keeps its type 0
    o->TypLinii = 0;
    r.DodajElement(o);
    // A layout value that the attaching document must not take over, as the test expecting 8
    // checks.
    r.Opcje.Uklad = 3;
    sciezkaRef_ = kat_.filePath(QStringLiteral("ref ł.plr"));
    ASSERT_TRUE(ww_.ZapiszDokument(r, sciezkaRef_));
  }

  QTemporaryDir kat_;
  QString sciezkaRef_;
  TWejWyj ww_;
};

TEST_F(Odniesienia, ElementyIdaNaWarstweZeroZNumeremIRozwiazanymiWartosciami) {
  TDokument d;
  d.Opcje.Uklad = 8;
  const int liczbaWarstw = static_cast<int>(d.TWar.size());
  // Attaching a readable file yields 0, gives it number 1, marks it read and leaves the
  // reference-mode flag off afterwards.
  EXPECT_EQ(DolaczPlik(d, ww_, sciezkaRef_), 0u);
  ASSERT_EQ(d.PlikiOdniesienia.size(), 1u);
  EXPECT_EQ(d.PlikiOdniesienia[0].Numer, 1u);
  EXPECT_EQ(d.PlikiOdniesienia[0].Odczytany, 1);
  EXPECT_FALSE(ww_.TrybOdniesienia);
  EXPECT_EQ(d.Opcje.Uklad, 8);  // options and layers of the file are not taken over
  EXPECT_EQ(static_cast<int>(d.TWar.size()), liczbaWarstw);
  ASSERT_EQ(d.Linie.Liczba, 2u);
  const auto* l1 = static_cast<const TLinia*>(d.Linie.Pierwszy);
  const auto* l2 = static_cast<const TLinia*>(l1->Nast);
  // Each attached element is moved to layer 0 and tagged with the file's number. By-layer colour
  // and type are replaced by the values of the reference file's own layer A, while explicit values
  // stay.
  EXPECT_EQ(l1->Warstwa, 0);
  EXPECT_EQ(l1->Zrodlo, 1u);
  EXPECT_EQ(l1->Kolor, 0x111111u);
  EXPECT_EQ(l1->TypLinii, 3);
  EXPECT_EQ(l2->Kolor, 0x0000FFu);
  EXPECT_EQ(l2->TypLinii, 2);
  const auto* o = static_cast<const TOkrag*>(d.Okregi.Pierwszy);
  EXPECT_EQ(o->Kolor, 0x111111u);
  EXPECT_EQ(o->TypLinii, 0);
  EXPECT_EQ(o->Warstwa, 0);
}

TEST_F(Odniesienia, DwaRazyTenSamPlikIOdlaczenieJednego) {
  TDokument d;
  DolaczPlik(d, ww_, sciezkaRef_);
  DolaczPlik(d, ww_, sciezkaRef_);
  ASSERT_EQ(d.PlikiOdniesienia.size(), 2u);
  EXPECT_EQ(d.PlikiOdniesienia[1].Numer, 2u);
  EXPECT_EQ(d.Linie.Liczba, 4u);
  // The argument is a position in the list, not a file number: position 0 removes file 1 with its
  // two lines and leaves only the elements of file 2.
  OdlaczPlik(d, 0);
  ASSERT_EQ(d.PlikiOdniesienia.size(), 1u);
  EXPECT_EQ(d.Linie.Liczba, 2u);
  for (const TElement* e = d.Linie.Pierwszy; e; e = e->Nast) EXPECT_EQ(e->Zrodlo, 2u);
  OdlaczPlik(d, 5);  // outside the list: nothing
  EXPECT_EQ(d.PlikiOdniesienia.size(), 1u);
  // Numbers are never reused.
  DolaczPlik(d, ww_, sciezkaRef_);
  EXPECT_EQ(d.PlikiOdniesienia.back().Numer, 3u);
}

TEST_F(Odniesienia, PlikNieczytelnyZostajeNaLiscieAOdlaczenieUsuwaTylkoWiersz) {
  TDokument d;
  DolaczPlik(d, ww_, sciezkaRef_);
  DolaczPlik(d, ww_, kat_.filePath("brak.plr"));
  // A missing file still gets a list entry, marked unread.
  EXPECT_EQ(d.PlikiOdniesienia[1].Odczytany, 0);
  // Row 0 of the table is the header, so the second file is row 2; column 2 shows ---- for a file
  // that was not read.
  EXPECT_EQ(WierszeOdniesien(d)[2][2], QStringLiteral("----"));
  // Detaching the unread file removes its row and leaves the elements of the first file alone.
  OdlaczPlik(d, 1);
  EXPECT_EQ(d.PlikiOdniesienia.size(), 1u);
  EXPECT_EQ(d.Linie.Liczba, 2u);
}

TEST_F(Odniesienia, WidocznoscWarstwyZeroIPrzelaczanie) {
  TDokument d;
  d.TWar[0].Widoczna = 0;
  DolaczPlik(d, ww_, sciezkaRef_);
  // The visibility column follows layer 0, which was hidden here before the attach.
  EXPECT_EQ(WierszeOdniesien(d)[1], (QStringList{sciezkaRef_, "NIE", "OK"}));
  // Each toggle flips layer 0 and the file's own flag together.
  PrzelaczWidocznoscOdniesien(d);
  EXPECT_EQ(d.TWar[0].Widoczna, 1);
  EXPECT_EQ(d.PlikiOdniesienia[0].Widoczny, 1);
  PrzelaczWidocznoscOdniesien(d);
  EXPECT_EQ(d.TWar[0].Widoczna, 0);
  EXPECT_EQ(d.PlikiOdniesienia[0].Widoczny, 0);
  TDokument pusty;
  // With no files the table still has two rows, the first being the header.
  EXPECT_EQ(WierszeOdniesien(pusty).size(), 2);
  EXPECT_EQ(WierszeOdniesien(pusty)[0], (QStringList{"Scieżka", "Wid.", "Odczyt."}));
}

TEST_F(Odniesienia, ZapisPomijaTresciOdniesieniaAOtwarcieDolaczaPonownie) {
  TDokument d;
  test::WypelnijRysunek(d);
  DolaczPlik(d, ww_, sciezkaRef_);
  TDokument bez;
  test::WypelnijRysunek(bez);
  bez.PlikiOdniesienia.push_back({9, sciezkaRef_});
  // The document bytes hold only the reference paths: neither the attached elements nor the number
  // 9 instead of 1 changes them.
  EXPECT_EQ(ww_.DokumentDoBajtow(d), ww_.DokumentDoBajtow(bez));  // same file: paths only

  const QString sciezka = kat_.filePath("glowny.plr");
  ASSERT_TRUE(ww_.ZapiszDokument(d, sciezka));
  TDokument d2;
  // Opening a saved document attaches its listed files again, so their elements come back from the
  // reference file.
  ASSERT_TRUE(OtworzDokument(d2, ww_, sciezka));
  ASSERT_EQ(d2.PlikiOdniesienia.size(), 1u);
  EXPECT_EQ(d2.PlikiOdniesienia[0].Sciezka, sciezkaRef_);
  EXPECT_EQ(d2.PlikiOdniesienia[0].Odczytany, 1);
  EXPECT_EQ(d2.Linie.Liczba, 4u);  // two own + two of the reference file
  EXPECT_EQ(ww_.WersjaOdczytana, 1);

  // Opening another document detaches them; the drawing's own layer-0 content stays.
  d2.DodajElement(test::Okrag(0, 0, 0, 1));
  // NowyRysunek drops the list and the attached elements, while the circle the drawing added
  // itself survives.
  d2.NowyRysunek();
  EXPECT_TRUE(d2.PlikiOdniesienia.empty());
  EXPECT_EQ(d2.Linie.Liczba, 0u);
  EXPECT_EQ(d2.Okregi.Liczba, 1u);
}

TEST_F(Odniesienia, BezDolaczaniaListaTylkoSciezki) {
  TDokument d;
  d.PlikiOdniesienia.push_back({1, sciezkaRef_});
  const QByteArray b = ww_.DokumentDoBajtow(d);
  TDokument d2;
  // The final false reads the list without attaching, so no elements arrive, and writing the
  // result back gives the same bytes.
  ASSERT_EQ(ww_.CzytajDokumentZDanych(
                d2, {reinterpret_cast<const std::uint8_t*>(b.constData()), static_cast<std::size_t>(b.size())}, false),
            TWynikOdczytu::Ok);
  ASSERT_EQ(d2.PlikiOdniesienia.size(), 1u);
  EXPECT_EQ(d2.PlikiOdniesienia[0].Sciezka, sciezkaRef_);
  EXPECT_EQ(d2.Linie.Liczba, 0u);
  EXPECT_EQ(ww_.DokumentDoBajtow(d2), b);
}

// --- Symbol library ---

// zPominietymi adds an arc and a layer-0 text, which are not written.
std::vector<TSymbolWzorzec> Biblioteka(bool zPominietymi = false) {
  std::vector<TSymbolWzorzec> b(2);
  b[0].Nazwa = "Drzewo";
  b[0].Opis = "Drzewo li\xB6\x63iaste";
  DodajDoWzorca(&b[0], test::Okrag(1, 0, 0, 100));
  if (zPominietymi) DodajDoWzorca(&b[0], test::Luk(1, 0, 0, 50, 1, 2));
  DodajDoWzorca(&b[0], test::Punkt(1, 10, 10, "p", "Arial"));
  if (zPominietymi) DodajDoWzorca(&b[0], test::Tekst(0, 0, 0, "ukryty"));
  b[1].Nazwa = "Znak";
  DodajDoWzorca(&b[1], test::Linia(2, rePolilinia, {{0, 0}, {300, 400}}));
  // A nested symbol whose text uses a font that is absent from the table set in the round-trip
  // test.
  DodajDoWzorca(&b[1], test::Symbol(1, 0, 0, "w", {test::Tekst(1, 5, 5, "t", "Nieznana")}));
  return b;
}

TEST(BibliotekaSymboli, ZapisOdczytZapisDajeTeSameBajty) {
  TWejWyj ww;
  // Fonts are stored as positions in this table, and the point's Arial is found in it.
  ww.Czcionki = {"Times New Roman", "Arial"};
  const QByteArray pierwszy = ww.BibliotekaDoBajtow(Biblioteka());
  // Arcs and layer-0 elements are left out and not counted; the stored extent is the pattern's own.
  const QByteArray zPominietymi = ww.BibliotekaDoBajtow(Biblioteka(true));
  EXPECT_EQ(zPominietymi.size(), pierwszy.size());
  EXPECT_EQ(zPominietymi.indexOf("ukryty"), -1);
  std::vector<TSymbolWzorzec> b;
  ASSERT_TRUE(ww.CzytajBibliotekeZDanych(
      b, {reinterpret_cast<const std::uint8_t*>(pierwszy.constData()), static_cast<std::size_t>(pierwszy.size())}));
  // Reading back gives only the circle and the point, as two elements in list order.
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].Opis, "Drzewo li\xB6\x63iaste");
  ASSERT_NE(b[0].Elementy, nullptr);
  EXPECT_EQ(b[0].Elementy->Typ, reOkrag);
  ASSERT_NE(b[0].Elementy->Nast, nullptr);
  EXPECT_EQ(b[0].Elementy->Nast->Nast, nullptr);
  EXPECT_EQ(static_cast<const TPunkt*>(b[0].Elementy->Nast)->Czcionka, "Arial");
  // A font missing from the table was stored as an index outside it and reads as "Courier New".
  const auto* s = static_cast<const TSymbol*>(b[1].Elementy->Nast);
  EXPECT_EQ(static_cast<const TTekst*>(s->Elementy)->Czcionka, "Courier New");
  // The extent is the union of the elements.
  EXPECT_EQ(b[1].XMin, -2995);
  EXPECT_EQ(b[1].XMax, 300);
  EXPECT_EQ(b[1].YMin, 0);
  EXPECT_EQ(b[1].YMax, 9005);
  // Written again (the unknown font now named "Courier New", absent from the table too).
  EXPECT_EQ(ww.BibliotekaDoBajtow(b), pierwszy);
  EXPECT_EQ(ww.Czcionki, (std::vector<std::string>{"Times New Roman", "Arial"}));
}

TEST(BibliotekaSymboli, OdczytDopisujeDoBibliotekiIPlik) {
  QTemporaryDir kat;
  TWejWyj ww;
  const QString sciezka = kat.filePath("s.psm");
  ASSERT_TRUE(ww.ZapiszBiblioteke(Biblioteka(), sciezka));
  std::vector<TSymbolWzorzec> b = Biblioteka();
  ASSERT_TRUE(ww.CzytajBiblioteke(b, sciezka));
  // Reading appends after the two patterns already in the vector instead of replacing them.
  EXPECT_EQ(b.size(), 4u);
  EXPECT_EQ(b[2].Nazwa, "Drzewo");
}

TEST(BibliotekaSymboli, UcietyPlikZachowujeWczesniejszeWpisy) {
  TWejWyj ww;
  const QByteArray pelny = ww.BibliotekaDoBajtow(Biblioteka());
  const std::size_t polowa = static_cast<std::size_t>(pelny.size()) - 30;  // inside the second entry
  std::vector<TSymbolWzorzec> b;
  test::Komunikaty k;
  // A cut file makes the read fail with one message, while the entries read so far stay in the
  // vector.
  EXPECT_FALSE(ww.CzytajBibliotekeZDanych(b, {reinterpret_cast<const std::uint8_t*>(pelny.constData()), polowa}));
  EXPECT_EQ(k.lista, QStringList{"Błąd odczytu!"});
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].Nazwa, "Drzewo");
  EXPECT_EQ(b[1].Nazwa, "Znak");  // the slot keeps what was read
}

TEST(BibliotekaSymboli, OgromnaLiczbaWpisowKonczySieJednymKomunikatem) {
  TWejWyj ww;
  // The largest 32-bit count, with hardly any data behind it.
  const std::uint8_t dane[] = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
  std::vector<TSymbolWzorzec> b;
  test::Komunikaty k;
  EXPECT_FALSE(ww.CzytajBibliotekeZDanych(b, dane));
  EXPECT_EQ(k.lista, QStringList{"Błąd odczytu!"});
  // At most one slot may have been added, so the claimed count is not used to size the vector up
  // front.
  EXPECT_LE(b.size(), 1u);
}

TEST(BibliotekaSymboli, BledyPlikuMajaKomunikaty) {
  QTemporaryDir kat;
  TWejWyj ww;
  test::Komunikaty k;
  std::vector<TSymbolWzorzec> b;
  EXPECT_FALSE(ww.CzytajBiblioteke(b, kat.filePath("brak.psm")));
  EXPECT_FALSE(ww.ZapiszBiblioteke(Biblioteka(), kat.filePath("brak/s.psm")));
  // A missing file and a missing folder each give their own message, and the failed read leaves
  // the vector empty.
  EXPECT_EQ(k.lista, (QStringList{"Błąd odczytu!", "Błąd zapisu!"}));
  EXPECT_TRUE(b.empty());
}

}  // namespace
}  // namespace planora

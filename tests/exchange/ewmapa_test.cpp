/*
 * Tests the EWMAPA text exchange: layer name shortening and layer file names, the exact export
 * records, import of hand-made files including faulty ones, and copying of the shipped layer
 * files. A file starts with "****", followed by one section per layer and kind. Each section is
 * headed by the shortened layer name and a code (23 for lines and circles, 121 for texts) and
 * closed by "**". Import reads the sections back into a TDokument, creating or reusing layers by
 * name. Skala converts text heights between file and document in both directions.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "exchange/ewmapa.h"
#include "exchange/pomoc.h"
#include "fuzz/cele.h"
#include "model/cp1250.h"

namespace planora {
namespace {

using test::Crlf;
using test::Czytaj;

TEST(EwmapaNazwy, LayerNameLosesSpacesAndIsCutToTen) {
  // Spaces are removed before cutting to ten letters, so "Osnowa pomiarowa pozioma" keeps
  // "Osnowapomi".
  const std::pair<const char*, const char*> p[] = {{"Osnowa pomiarowa pozioma", "Osnowapomi"},
                                                   {"Katy", "Katy"},
                                                   {"KierunkiDlug", "KierunkiDl"},
                                                   {" a b ", "ab"}};
  for (const auto& [n, e] : p) EXPECT_EQ(TEWmapa::NazwaEwmapy(n), e);
}

TEST(EwmapaNazwy, LayerFileNames) {
  // The first eight letters are padded with '-' to eight, and any further letters go after the
  // dot. So "KierunkiDl" gives "Kierunki.Dl-l", while a short name like "Katy" gives
  // "Katy----.--l". The line file ends in l and the text file in t.
  const std::tuple<const char*, const char*, const char*> p[] = {
      {"Katy", "Katy----.--l", "Katy----.--t"},
      {"KierunkiDl", "Kierunki.Dl-l", "Kierunki.Dl-t"},
      {"ABCDEFGH", "ABCDEFGH.--l", "ABCDEFGH.--t"},
      {"ABCDEFGHI", "ABCDEFGH.I--l", "ABCDEFGH.I--t"}};
  for (const auto& [n, l, t] : p) {
    const auto [pl, pt] = TEWmapa::PlikiWarstwy(n);
    EXPECT_EQ(pl, l);
    EXPECT_EQ(pt, t);
  }
}

class Ewmapa : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(katalog.isValid()); }
  QString Plik(const QString& n = QStringLiteral("szkic.txt")) const { return katalog.filePath(n); }
  QTemporaryDir katalog;
};

// Layer 1 "Osnowa pomiarowa pozioma" with every kind of element, layer 2 "B" empty.
void Rysunek(TDokument& d) {
  // The listing order 0, 2, 1 does not decide the section order in the export below, where layer 1
  // is written before B.
  d.TWar.resize(3);
  d.TWarKolejnosc = {0, 2, 1};
  d.TWar[1].Nazwa = "Osnowa pomiarowa pozioma";
  d.TWar[2].Nazwa = "B";
  // Four vertices give three segment records. The last vertex is far away to exercise wide
  // coordinates, and line type 2 appears in each segment's record.
  test::Linia(d, rePolilinia, 1, {{0, 0}, {10000, 20000}, {-30000, 5}, {56001234500, 7500000000}})->TypLinii = 2;
  test::Punkt(d, "12", 1, 10000, 20000);
  test::Tekst(d, "Ala ma", 1, 1, 2, 5);
  auto* luk = new TLuk;
  luk->Warstwa = 1;
  luk->R = 10000;
  UstalZakres(luk);
  d.DodajElement(luk);
  // A variant circle, which the export writes as an ordinary circle record.
  test::Okrag(d, 1, 50000, 60000, 25000)->Typ = reOkragB;
  auto* s = new TSymbol;
  s->Warstwa = 1;
  DodajDoSymbolu(s, test::Linia(d, reLinia, 1, {{0, 0}, {10000, 10000}}, false));
  DodajDoSymbolu(s, test::Tekst(d, "S", 1, 0, 0, 1, false));
  d.DodajElement(s);
}

TEST_F(Ewmapa, ExportWritesTheExactRecords) {
  TDokument d;
  Rysunek(d);
  TEWmapa ew(d);
  ew.Skala = 500;
  ASSERT_TRUE(ew.Eksportuj(Plik()));
  // Layer 1's segments are written in metres as X then Y. Point 12 gives a 2 m circle with line
  // type 1 and a text at its anchor (3, 4). The variant circle and the symbol's line follow, and
  // the arc gives no record. The text height of 2.5 at scale 500 stands for 1.25 m. Every layer
  // gets both a line section and a text section, even when empty, as B shows.
  EXPECT_EQ(Czytaj(Plik()),
            Crlf({"****",
                  "Osnowapomi  23",
                  "0   20      0.0000     0.0000     1.0000     2.0000  2   0.00   _",
                  "0   20      1.0000     2.0000    -3.0000     0.0005  2   0.00   _",
                  "0   20     -3.0000     0.0005 5600123.4500 750000.0000  2   0.00   _",
                  "0   22      1.0000     2.0000     2.0000 1  0.0000 _",
                  "0   22      5.0000     6.0000     2.5000 0  0.0000 _",
                  "0   20      0.0000     0.0000     1.0000     1.0000  0   0.00   _",
                  "**",
                  "B  23",
                  "**",
                  "Osnowapomi  121",
                  "0       3.0000     4.0000     2.5000 0.0000 1 \"12\"  _",
                  "0       0.0001     0.0002     2.5000 0.0000 5 \"Ala ma\"  _",
                  "0       0.0000     0.0000     2.5000 0.0000 1 \"S\"  _",
                  "**",
                  "B  121",
                  "**"}));
}

TEST_F(Ewmapa, ClosedPolygonGivesItsClosingSegment) {
  TDokument d;
  test::Linia(d, reWielokat, 1, {{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}});
  TEWmapa ew(d);
  ASSERT_TRUE(ew.Eksportuj(Plik()));
  // Four segment records, because the five vertices close back on the first.
  EXPECT_EQ(Czytaj(Plik()).count(" 20  "), 4);
}

TEST_F(Ewmapa, ExportFailureKeepsTheTarget) {
  TDokument d;
  TEWmapa ew(d);
  // The target's directory does not exist.
  EXPECT_FALSE(ew.Eksportuj(katalog.filePath(QStringLiteral("brak/szkic.txt"))));
  ASSERT_TRUE(test::Zapisz(Plik(), "stary"));
  ew.Skala = 0;
  // Scale 0 makes the export fail, and the existing file keeps its content.
  EXPECT_FALSE(ew.Eksportuj(Plik()));
  EXPECT_EQ(Czytaj(Plik()), "stary");
}

// Kinds per layer: lines, circles, texts, and the texts' contents.
struct TStan {
  int Linie = 0, Okregi = 0, Teksty = 0, Inne = 0;
};
// Walks the layer's own element chain through NastNaWar and counts by type; anything else, such as
// an arc or a symbol, goes into Inne.
TStan Policz(const TDokument& d, int w) {
  TStan s;
  for (const TElement* e = d.TWar[w].Pierwszy; e; e = e->NastNaWar) {
    if (e->Typ == reLinia) ++s.Linie;
    else if (e->Typ == reOkrag) ++s.Okregi;
    else if (e->Typ == reTekst) ++s.Teksty;
    else ++s.Inne;
  }
  return s;
}

TEST_F(Ewmapa, ExportImportRoundTrip) {
  TDokument zrodlo;
  Rysunek(zrodlo);
  // The fresh document is expected to already hold "Domyślna" at index 1, so this layer's sections
  // are imported into it rather than into a new layer.
  zrodlo.TWar[2].Nazwa = Do1250(QStringLiteral("Domyślna"));  // an existing name is reused
  test::Okrag(zrodlo, 2, 0, 0, 10000)->TypLinii = 3;
  // Stored as Windows-1250, with justification 9, angle 0, and quotes, a double space and Polish
  // letters in the content.
  test::Tekst(zrodlo, Do1250(QStringLiteral("Ala \"ma\"  kota Żółw")), 2, 123456, -654321, 9)->Kat = 0;
  TEWmapa ew(zrodlo);
  ew.Skala = 1000;
  ASSERT_TRUE(ew.Eksportuj(Plik()));

  TDokument d;
  const std::size_t warstw = d.TWar.size();
  TEWmapa im(d);
  im.Skala = 1000;
  ASSERT_TRUE(im.Importuj(Plik()));
  // Only "Osnowapomi" creates a layer, appended at the end of both the layer table and the listing
  // order.
  ASSERT_EQ(d.TWar.size(), warstw + 1);
  const int nowa = d.ZnajdzWarstwe("Osnowapomi");
  EXPECT_EQ(nowa, static_cast<int>(warstw));
  EXPECT_EQ(d.TWarKolejnosc.back(), nowa);
  EXPECT_TRUE(d.TWar[nowa].Opis.empty());
  // 3 + 1 segments, point -> circle + text, circle 9 -> circle, arc lost, symbol flattened.
  const TStan s = Policz(d, nowa);
  EXPECT_EQ(s.Linie, 4);
  EXPECT_EQ(s.Okregi, 2);
  EXPECT_EQ(s.Teksty, 3);
  EXPECT_EQ(s.Inne, 0);
  EXPECT_EQ(d.Luki.Liczba, 0u);

  // The point's mark: circle with line type 1 at the point, radius Wielkosc.
  const auto* znak = static_cast<const TOkrag*>(d.Okregi.Pierwszy);
  EXPECT_EQ(znak->X, 10000);
  EXPECT_EQ(znak->Y, 20000);
  EXPECT_EQ(znak->R, 20000);
  EXPECT_EQ(znak->TypLinii, 1);
  EXPECT_EQ(znak->Kolor, KolorJakWarstwa);
  // The label: a text holding the number at the label anchor, same height.
  const TElement* e = d.TWar[nowa].Pierwszy;
  while (e && e->Typ != reTekst) e = e->NastNaWar;
  ASSERT_NE(e, nullptr);
  const auto* opis = static_cast<const TTekst*>(e);
  EXPECT_EQ(opis->Tekst, "12");
  EXPECT_EQ(opis->X, 30000);
  EXPECT_EQ(opis->Y, 40000);
  // 12500 is 1.25 m, the height exported at scale 1000 and read back at the same scale.
  EXPECT_EQ(opis->Wysokosc, 12500);
  // Far coordinates come back exactly.
  const auto* ostatni = static_cast<const TLinia*>(d.TWar[nowa].Pierwszy->NastNaWar->NastNaWar);
  EXPECT_EQ(ostatni->OstatniWierzcholek->X, 56001234500);
  EXPECT_EQ(ostatni->OstatniWierzcholek->Y, 7500000000);
  EXPECT_EQ(ostatni->TypLinii, 2);

  // "Domyślna": the circle and the text with spaces, quotes and Polish letters, whole.
  const TStan s1 = Policz(d, 1);
  EXPECT_EQ(s1.Okregi, 1);
  EXPECT_EQ(s1.Teksty, 1);
  const auto* t = static_cast<const TTekst*>(d.TWar[1].Ostatni);
  EXPECT_EQ(Z1250(t->Tekst), QStringLiteral("Ala \"ma\"  kota Żółw"));
  EXPECT_EQ(t->X, 123456);
  EXPECT_EQ(t->Y, -654321);
  EXPECT_EQ(t->Justowanie, 9);
  EXPECT_EQ(t->Wysokosc, 12500);
  // The frame is recomputed on import, so its corners match RamkaJustowania for justification 9 at
  // the anchor, height and width that were read.
  const TProstokat r = RamkaJustowania(9, t->X, t->Y, t->Wysokosc, t->Szerokosc);
  EXPECT_EQ(t->XMin, r.XMin);
  EXPECT_EQ(t->YMax, r.YMax);
  EXPECT_EQ(static_cast<const TOkrag*>(d.TWar[1].Pierwszy)->TypLinii, 3);
}

// One import case: its name for the test, the file bytes, the expected return value, and how many
// lines, circles and texts end up on layer "W".
struct TPrzypadekImportu {
  const char* Nazwa;
  QByteArray Tresc;
  bool Wynik;
  int Linie, Okregi, Teksty;  // elements made on layer "W"
};

class EwmapaImport : public Ewmapa, public ::testing::WithParamInterface<TPrzypadekImportu> {};

TEST_P(EwmapaImport, Case) {
  const auto& p = GetParam();
  ASSERT_TRUE(test::Zapisz(Plik(), p.Tresc));
  TDokument d;
  TEWmapa ew(d);
  ew.Skala = 500;
  EXPECT_EQ(ew.Importuj(Plik()), p.Wynik);
  const int w = d.ZnajdzWarstwe("W");
  // A case that never creates layer "W" counts as having no elements.
  const TStan s = w > 0 ? Policz(d, w) : TStan{};
  EXPECT_EQ(s.Linie, p.Linie);
  EXPECT_EQ(s.Okregi, p.Okregi);
  EXPECT_EQ(s.Teksty, p.Teksty);
}

const char* kOdc = "0   20      0.0000     0.0000     1.0000     2.0000  2   0.00   _";
const char* kOkr = "0   22      1.0000     2.0000     2.0000 1  0.0000 _";
const char* kTxt = "0       3.0000     4.0000     2.5000 0.0000 1 \"ABC\"  _";

// Cases are named by Nazwa. A fault makes Importuj return false but keeps what was read before it:
// Kod99 keeps the first section's line, and ZlyKodRekordu keeps the circle read before the bad
// code. A record with code 21 is skipped without failing. A blank line inside a section is a
// fault, while blank lines outside sections are not. The last case keeps kTxt and refuses only the
// record whose width could not be held.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, EwmapaImport,
    ::testing::Values(
        TPrzypadekImportu{"Dobry", Crlf({"****", "W  23", kOdc, kOkr, "**", "W  121", kTxt, "**"}), true, 1, 1, 1},
        // The last record is read even without a closing "**".
        TPrzypadekImportu{"BezZamkniecia", Crlf({"****", "W  23", kOdc, kOdc}), true, 2, 0, 0},
        TPrzypadekImportu{"TylkoLF", QByteArray("****\nW\t23\n") + kOdc + "\n**\n\n\n", true, 1, 0, 0},
        TPrzypadekImportu{"RekordyPrzedNaglowkiem", Crlf({kOdc, "****", "W  23", kOdc, "**"}), true, 1, 0, 0},
        TPrzypadekImportu{"InnyKodRekordu", Crlf({"****", "W  23", "0   21  1 2", kOdc, "**"}), true, 1, 0, 0},
        // Faults stop the import; what was read stays.
        TPrzypadekImportu{"Kod99", Crlf({"****", "W  23", kOdc, "**", "W  99", kOdc, "**"}), false, 1, 0, 0},
        TPrzypadekImportu{"ZlaLiczba", Crlf({"****", "W  23", kOdc, "0   20  1,5 2 3 4 1 0.00 _", "**"}), false, 1, 0,
                          0},
        TPrzypadekImportu{"ZlyKodRekordu", Crlf({"****", "W  23", kOkr, "0   x  1 2", "**"}), false, 0, 1, 0},
        TPrzypadekImportu{"BrakTokenu", Crlf({"****", "W  23", "0   22  1.0 2.0 3.0", "**"}), false, 0, 0, 0},
        TPrzypadekImportu{"ZleJustowanie", Crlf({"****", "W  121", "0   1 2 2.5 0 0 \"A\"  _", "**"}), false, 0, 0, 0},
        TPrzypadekImportu{"BrakKoduSekcji", Crlf({"****", "W", kOdc, "**"}), false, 0, 0, 0},
        // Line ends and marks of other editors.
        TPrzypadekImportu{"TylkoCR", QByteArray("****\rW  23\r") + kOdc + "\r**\r", true, 1, 0, 0},
        TPrzypadekImportu{"MieszaneKonceLinii", QByteArray("****\r\nW  23\r") + kOdc + "\n" + kOkr + "\r\n**", true, 1,
                          1, 0},
        TPrzypadekImportu{"ZnacznikBOM", "\xEF\xBB\xBF" + Crlf({"****", "W  23", kOdc, "**"}), true, 1, 0, 0},
        TPrzypadekImportu{"PusteLinieNaKoncuIPrzedPlikiem",
                          Crlf({"", " \t", "****", "W  23", kOdc, "**", "", "", "\t"}), true, 1, 0, 0},
        TPrzypadekImportu{"PustaLiniaWSekcji", Crlf({"****", "W  23", kOdc, "", kOdc, "**"}), false, 1, 0, 0},
        // Nothing that could be recognised as a section.
        TPrzypadekImportu{"PustyPlik", QByteArray(), false, 0, 0, 0},
        TPrzypadekImportu{"ZwyklyTekst", Crlf({"Ala ma kota", kOdc}), false, 0, 0, 0},
        TPrzypadekImportu{"Smieci", QByteArray("\x00\x01\xFF\xFE\x7F**\x00\r\x80\x9C\n\xC3", 13), false, 0, 0, 0},
        TPrzypadekImportu{"TylkoSeparatory", Crlf({"****", "**"}), false, 0, 0, 0},
        TPrzypadekImportu{"LiniaDluzszaNizRekord", Crlf({"****", "W  23", kOdc, std::string(70000, '1').c_str(), "**"}),
                          false, 1, 0, 0},
        // Values a document could not hold refuse their record (the width of 60 letters at 5·10^17).
        TPrzypadekImportu{"SzerokoscTekstuPozaGranica",
                          Crlf({"****", "W  121", kTxt,
                                ("0 1.0 2.0 99999999999999.9999 0.0000 1 \"" + std::string(60, 'W') + "\"  _").c_str(),
                                "**"}),
                          false, 0, 0, 1}),
    [](const auto& i) { return std::string(i.param.Nazwa); });

TEST_F(Ewmapa, TextHeightFollowsTheScale) {
  ASSERT_TRUE(test::Zapisz(Plik(), Crlf({"****", "W  121", kTxt, "**"})));
  TDokument d;
  TEWmapa ew(d);
  ew.Skala = 500;
  ASSERT_TRUE(ew.Importuj(Plik()));
  const auto* t = static_cast<const TTekst*>(d.Teksty.Pierwszy);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Tekst, "ABC");
  // 2.5 in the file at scale 500 is 2.5 × 500 = 1250 mm, which is 1.25 m or 12500 in 1e-4 m units.
  EXPECT_EQ(t->Wysokosc, 12500);
  EXPECT_EQ(t->X, 30000);
  EXPECT_EQ(t->Y, 40000);
  EXPECT_EQ(t->Zrodlo, 0u);
}

TEST_F(Ewmapa, UnreadableFileFails) {
  // Missing, a folder, a device: nothing is read, and the caller can tell.
  for (const QString& p : {Plik(QStringLiteral("nie-ma")), katalog.path(), QStringLiteral("/dev/zero")}) {
    TDokument d;
    TEWmapa ew(d);
    EXPECT_FALSE(ew.Importuj(p));
    EXPECT_TRUE(ew.Nieczytelny());
    EXPECT_EQ(ew.Zaimportowane(), 0u);
  }
  ASSERT_TRUE(test::Zapisz(Plik(), Crlf({"****", "W  23", kOdc, "**"})));
  TDokument d;
  TEWmapa ew(d);
  EXPECT_TRUE(ew.Importuj(Plik()));
  EXPECT_FALSE(ew.Nieczytelny());
  // A readable file clears Nieczytelny, and Zaimportowane counts the one segment record.
  EXPECT_EQ(ew.Zaimportowane(), 1u);
}

TEST_F(Ewmapa, TextHeightBeyondTheLimitAtALargeScale) {
  const char* wysoki = "0 1.0 2.0 2000000000000.0 0.0000 1 \"A\"  _";
  ASSERT_TRUE(test::Zapisz(Plik(), Crlf({"****", "W  121", kTxt, wysoki, "**"})));
  TDokument d;
  TEWmapa ew(d);
  // At scale 1000000 the second text's height cannot be held, so that record is refused and the
  // import fails. The first text stays, and the document still saves readably.
  ew.Skala = 1000000;
  EXPECT_FALSE(ew.Importuj(Plik()));
  EXPECT_EQ(d.Teksty.Liczba, 1u);
  EXPECT_TRUE(fuzz::ZapisOdczytywalny(d));
}

// Extreme values that a document can hold come through and save readably.
TEST_F(Ewmapa, ExtremeValuesSaveAndReadBack) {
  // Every coordinate field uses ±99999999999999.9999 and the segment's line type is 65535; all
  // three records must import.
  ASSERT_TRUE(test::Zapisz(Plik(), Crlf({"****", "W  23",
                                         "0 20 99999999999999.9999 -99999999999999.9999 -99999999999999.9999 "
                                         "99999999999999.9999 65535 0.00 _",
                                         "0 22 -99999999999999.9999 1 99999999999999.9999 0 0.0000 _", "**", "W  121",
                                         "0 99999999999999.9999 -1 99999999999999.9999 -99999999999999.9999 9 \"A\" _",
                                         "**"})));
  TDokument d;
  TEWmapa ew(d);
  ew.Skala = 500;
  ASSERT_TRUE(ew.Importuj(Plik()));
  EXPECT_EQ(ew.Zaimportowane(), 3u);
  EXPECT_TRUE(fuzz::ZapisOdczytywalny(d));
}

// Layer indexes end at 65535: a section that would need a layer beyond is a
// file error, and no element lands on a wrapped index.
TEST_F(Ewmapa, LayersBeyondSixteenBitsAreRefused) {
  QByteArray b = "****\r\n";
  // 65540 sections, each naming a new layer. The table stops at 65536 layers (indexes 0 to 65535),
  // so the import fails on the sections beyond.
  const int sekcji = 65540;
  for (int i = 0; i < sekcji; ++i) b += "L" + QByteArray::number(i) + "  23\r\n" + kOdc + "\r\n**\r\n";
  ASSERT_TRUE(test::Zapisz(Plik(), b));
  TDokument d;
  const int warstw = static_cast<int>(d.TWar.size());
  TEWmapa ew(d);
  EXPECT_FALSE(ew.Importuj(Plik()));
  EXPECT_EQ(d.TWar.size(), std::size_t{65536});
  // One line is expected per layer actually created: 65536 minus the layers the document started
  // with.
  const std::size_t linie = static_cast<std::size_t>(65536 - warstw);
  ASSERT_EQ(d.Linie.Liczba, linie);
  std::size_t i = 0;
  for (const TElement* e = d.Linie.Pierwszy; e; e = e->Nast, ++i)
    ASSERT_EQ(d.TWar[e->Warstwa].Nazwa, "L" + std::to_string(i));
  EXPECT_TRUE(fuzz::ZapisOdczytywalny(d));
}

// The file is read as a stream: a million blank lines cost no memory per line
// and change nothing.
TEST_F(Ewmapa, ManyBlankLines) {
  QByteArray b = Crlf({"****", "W  23", kOdc, "**"});
  // A million LFs before the content and two million CRs after it; the single segment must still
  // be the only line.
  b.prepend(QByteArray(1000000, '\n'));
  b.append(QByteArray(2000000, '\r'));
  ASSERT_TRUE(test::Zapisz(Plik(), b));
  TDokument d;
  TEWmapa ew(d);
  EXPECT_TRUE(ew.Importuj(Plik()));
  EXPECT_EQ(d.Linie.Liczba, 1u);
}

TEST_F(Ewmapa, LayerFilesAreCopiedOnceAndNeverOverwritten) {
  TDokument d;
  TEWmapa ew(d);
  QDir(katalog.path()).mkdir(QStringLiteral("w"));
  const QString cel = katalog.filePath(QStringLiteral("w"));
  // Creates the line and text files for 16 layers in the existing directory.
  ew.UtworzWarstwy(cel);
  const QStringList pliki = QDir(cel).entryList(QDir::Files);
  EXPECT_EQ(pliki.size(), 2 * 16);
  EXPECT_TRUE(pliki.contains(QStringLiteral("Kierunki.Dl-l")));
  EXPECT_TRUE(pliki.contains(QStringLiteral("Katy----.--t")));
  // Each line file is a copy of the shipped template LINIOWA-.--l.
  EXPECT_EQ(Czytaj(cel + QStringLiteral("/Katy----.--l")),
            Czytaj(QStringLiteral(PLANORA_DATA_DIR "/EWWarstwy/LINIOWA-.--l")));
  ASSERT_TRUE(test::Zapisz(cel + QStringLiteral("/Katy----.--l"), "moje"));
  // A second call leaves the edited file alone.
  ew.UtworzWarstwy(cel);
  EXPECT_EQ(Czytaj(cel + QStringLiteral("/Katy----.--l")), "moje");
  ew.UtworzWarstwy(katalog.filePath(QStringLiteral("nie-ma")));  // failures are ignored
}

}  // namespace
}  // namespace planora

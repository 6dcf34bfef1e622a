/*
 * Checks the DXF exporter byte for byte, along with its helpers: the colour palette and
 * nearest-index lookup, metre formatting, and how export fails. Each fixture test adds elements to
 * a document that has the layers from DwieWarstwy. It exports the document into a temporary
 * directory and compares the file with three parts: the shipped header, the fixed LAYER table, and
 * an ENTITIES section built from CRLF-joined group code and value lines. Coordinates are given in
 * units of 1e-4 m and written in metres with the document's X and Y swapped. The last test checks
 * how shipped data files are located.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "exchange/dxf.h"
#include "exchange/pomoc.h"
#include "exchange/zapis.h"
#include "model/cp1250.h"
#include "model/dane.h"

namespace planora {
namespace {

using test::Crlf;
using test::Czytaj;

// A document with two user layers: 1 "A" (visible, red, line type 2) and
// 2 "B" (hidden), listed in the order 0, 2, 1.
void DwieWarstwy(TDokument& d) {
  // Layer 0 keeps its defaults; only layers 1 and 2 are set up.
  d.TWar.resize(3);
  d.TWar[1].Nazwa = "A";
  d.TWar[1].Kolor = 0x0000FF;
  d.TWar[1].TypLinii = 2;
  d.TWar[2].Nazwa = "B";
  d.TWar[2].Widoczna = 0;
  d.TWarKolejnosc = {0, 2, 1};
}

// The LAYER table for DwieWarstwy lists B first, as the listing order puts it, with colour -1
// because it is hidden. A follows with index 1 for red and line type 2. Layer 0 is not listed.
const QByteArray kTabele = Crlf({"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "70", "10",
                                 "0", "LAYER", "2", "B", "70", "0", "62", "-1", "6", "1",
                                 "0", "LAYER", "2", "A", "70", "0", "62", "1", "6", "2",
                                 "0", "ENDTAB", "0", "ENDSEC"});

// Wraps entity groups in an ENTITIES section and ends the file with EOF, as every export here
// does.
QByteArray Encje(const QByteArray& tresc) {
  return Crlf({"0", "SECTION", "2", "ENTITIES"}) + tresc + Crlf({"0", "ENDSEC", "0", "EOF"});
}

class Dxf : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(katalog.isValid());
    DwieWarstwy(dok);
  }
  QString Plik(const QString& n = QStringLiteral("out.dxf")) const { return katalog.filePath(n); }
  QByteArray Eksport() {
    TDxf dxf(dok);
    // EXPECT is used instead of ASSERT because gtest's fatal assertions cannot be used in a
    // function that returns a value. A failed export then also shows up as a content mismatch.
    EXPECT_TRUE(dxf.Eksportuj(Plik()));
    return Czytaj(Plik());
  }
  // The shipped header file, which every export copies first.
  QByteArray Naglowek() const { return Czytaj(PlikDanych(QStringLiteral("Naglowek"))); }

  QTemporaryDir katalog;
  TDokument dok;
};

TEST(DxfPaleta, FollowsTheColourIndexRule) {
  TDokument d;
  const TDxf dxf(d);
  const auto& p = dxf.Paleta();
  // Samples the 256-entry palette: black at 0, white at both 7 and 255, greys at 8, 9 and 250, and
  // shades inside the hue rows from 10 upward.
  const std::pair<int, TKolorRGB> wiersze[] = {
      {0, {0, 0, 0}},         {1, {255, 0, 0}},       {7, {255, 255, 255}}, {8, {128, 128, 128}},
      {9, {192, 192, 192}},   {10, {255, 0, 0}},      {11, {255, 128, 128}}, {12, {166, 0, 0}},
      {16, {76, 0, 0}},       {21, {255, 159, 128}},  {22, {166, 41, 0}},   {27, {76, 48, 38}},
      {28, {38, 10, 0}},      {90, {0, 255, 0}},      {171, {128, 128, 255}}, {250, {84, 84, 84}},
      {255, {255, 255, 255}}, {249, {38, 19, 24}}};
  for (const auto& [i, k] : wiersze) {
    EXPECT_EQ(p[i].R, k.R) << i;
    EXPECT_EQ(p[i].G, k.G) << i;
    EXPECT_EQ(p[i].B, k.B) << i;
  }
}

TEST(DxfPaleta, NearestIndexLowerWinsOnTies) {
  TDokument d;
  const TDxf dxf(d);
  // Colours are stored as 0xBBGGRR, so 0x0000FF is red and 0xFF0000 is blue. When two indexes hold
  // the same colour the lower one wins: pure white is both 7 and 255 and gives 7, and pure green
  // is both 3 and 90 and gives 3.
  const std::pair<std::uint32_t, int> przypadki[] = {
      {0x0000FF, 1},   // red
      {0x7F7F7F, 8},   // grey
      {0x000000, 0},   // black
      {0xFFFFFF, 7},   // white: 7 before 255
      {0x00FF00, 3},   // green: 3 before 90
      {0xFF0000, 5},   // blue
      {0x808080, 8},
      {0x545454, 250}};
  for (const auto& [kolor, indeks] : przypadki) EXPECT_EQ(dxf.IndeksKoloru(kolor), indeks) << std::hex << kolor;
}

TEST(DxfLiczby, MetresInAFieldOfTen) {
  // Values in 1e-4 m are written with four decimals, right-aligned in ten characters. Wider values
  // simply grow, e.g. 123456789012 becomes the 13-character "12345678.9012", and -5000 keeps its
  // sign as "-0.5000".
  const std::pair<WorldCoord, const char*> przypadki[] = {
      {12345, "    1.2345"}, {56001234500, "5600123.4500"}, {-25000, "   -2.5000"},
      {0, "    0.0000"},     {-5000, "   -0.5000"},        {2000000, "  200.0000"},
      {123456789012, "12345678.9012"}};
  for (const auto& [v, t] : przypadki) {
    std::string s;
    DopiszMetry(s, v);
    EXPECT_EQ(s, t) << v;
  }
}

TEST_F(Dxf, EmptyDrawingIsHeaderTablesAndEmptyEntities) {
  const QByteArray oczekiwany = Naglowek() + kTabele + Encje({});
  // Guards against a comparison that would pass with an empty header on both sides.
  ASSERT_FALSE(Naglowek().isEmpty());
  EXPECT_EQ(Eksport(), oczekiwany);
}

TEST_F(Dxf, LineSwapsAxesAndSkipsByLayerColour) {
  // The line's colour follows its layer, so no group 62 is written. After the axis swap, (1000000,
  // 2000000) comes out as 10 = 200 and 20 = 100.
  test::Linia(dok, reLinia, 1, {{1000000, 2000000}, {1500000, 2500000}});
  EXPECT_EQ(Eksport(), Naglowek() + kTabele +
                           Encje(Crlf({"0", "LINE", "8", "A", "6", "0", "10", "  200.0000", "20", "  100.0000",
                                       "11", "  250.0000", "21", "  150.0000"})));
}

TEST_F(Dxf, ClosedPolygonDropsItsClosingVertexAndColourComesAfterCount) {
  // The closed polygon's five vertices, the last repeating the first, become four with flag 70 =
  // 1. Its own red colour is written as 62 = 1 after the vertex count in group 90. The open
  // polyline on A gets no 70 group.
  TLinia* l = test::Linia(dok, reWielokat, 2, {{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}});
  l->Kolor = 0x0000FF;
  l->TypLinii = 3;
  test::Linia(dok, rePolilinia, 1, {{0, 0}, {10000, 20000}, {-30000, 5}});
  EXPECT_EQ(Eksport(), Naglowek() + kTabele +
                           Encje(Crlf({"0", "LWPOLYLINE", "8", "B", "6", "3", "70", "1", "90", "4", "62", "1",
                                       "10", "    0.0000", "20", "    0.0000", "10", "    0.0000", "20",
                                       "    1.0000", "10", "    1.0000", "20", "    1.0000", "10", "    1.0000",
                                       "20", "    0.0000",
                                       "0", "LWPOLYLINE", "8", "A", "6", "0", "90", "3", "10", "    0.0000", "20",
                                       "    0.0000", "10", "    2.0000", "20", "    1.0000", "10", "    0.0005",
                                       "20", "   -3.0000"})));
}

TEST_F(Dxf, ListsInOrderCirclesLinesTextsPointsSymbols) {
  // Added in the opposite order: the file follows the kind lists, not the layers.
  auto* s = new TSymbol;
  s->Warstwa = 1;
  auto* luk = new TLuk;
  luk->Warstwa = 1;
  luk->R = 10000;
  DodajDoSymbolu(s, luk);
  DodajDoSymbolu(s, test::Okrag(dok, 1, 10000, 20000, 5000, false));
  auto* wew = new TSymbol;
  wew->Warstwa = 2;
  DodajDoSymbolu(wew, test::Linia(dok, reLinia, 2, {{0, 0}, {10000, 10000}}, false));
  auto* b = test::Okrag(dok, 2, 0, 0, 1, false);
  b->Typ = reOkragB;
  DodajDoSymbolu(wew, b);
  DodajDoSymbolu(s, wew);
  dok.DodajElement(s);
  // Point 12 at (10000, 20000) gives its label at (4, 3) and its mark circle at (2, 1) with radius
  // 2. Its colour 0x000000 is written as 62 = 0.
  TPunkt* p = test::Punkt(dok, "12", 2, 10000, 20000);
  p->Kolor = 0x000000;
  test::Tekst(dok, "ABC", 1, 30000, 40000, 1);
  TTekst* t5 = test::Tekst(dok, "Z", 1, 30000, 40000, 5);
  test::Linia(dok, reLinia, 1, {{0, 0}, {1, 1}});
  TOkrag* o = test::Okrag(dok, 1, 50000, 60000, 25000);
  o->TypLinii = 4;
  o->Kolor = 0x7F7F7F;

  // The justification-5 text is inserted at its frame's corner, which depends on the computed
  // width, so these two values are taken from the element itself. Its anchor (30000, 40000) goes
  // into groups 11 and 21, with 72 = 1 and 73 = 2.
  std::string yMin, xMin;
  DopiszMetry(yMin, t5->YMin);
  DopiszMetry(xMin, t5->XMin);
  const QByteArray encje =
      Crlf({"0", "CIRCLE", "8", "A", "6", "4", "62", "8", "10", "    6.0000", "20", "    5.0000", "40", "    2.5000",
            "0", "LINE", "8", "A", "6", "0", "10", "    0.0000", "20", "    0.0000", "11", "    0.0001", "21",
            "    0.0001",
            "0", "TEXT", "8", "A", "72", "0", "73", "1", "10", "    4.0000", "20", "    3.0000", "11", "    4.0000",
            "21", "    3.0000", "40", "    1.2500", "1", "ABC",
            "0", "TEXT", "8", "A", "72", "1", "73", "2", "10", yMin.c_str(), "20", xMin.c_str(), "11", "    4.0000",
            "21", "    3.0000", "40", "    1.2500", "1", "Z",
            "0", "TEXT", "8", "B", "72", "0", "73", "1", "10", "    4.0000", "20", "    3.0000", "11", "    4.0000",
            "21", "    3.0000", "40", "    1.2500", "62", "0", "1", "12",
            "0", "CIRCLE", "8", "B", "6", "0", "10", "    2.0000", "20", "    1.0000", "40", "    2.0000", "62", "0",
            // The symbol: its arc and circle variant are skipped, its nested symbol flattened.
            "0", "CIRCLE", "8", "A", "6", "0", "10", "    2.0000", "20", "    1.0000", "40", "    0.5000",
            "0", "LINE", "8", "B", "6", "0", "10", "    0.0000", "20", "    0.0000", "11", "    1.0000", "21",
            "    1.0000"});
  EXPECT_EQ(Eksport(), Naglowek() + kTabele + Encje(encje));
}

// Left-justified texts (1, 4, 7) carry their anchor as the alignment point
// too, right after the insertion point: readers place a text with a non-zero
// group 73 there.
TEST_F(Dxf, LeftJustifiedTextsCarryTheirAnchorAsAlignmentPoint) {
  // For j = 1, 4, 7, group 73 is (j - 1) / 3 + 1, i.e. 1, 2, 3, while 72 stays 0; texts and point
  // labels follow the same rule. Each round uses a fresh document, so the file holds only this
  // text, the point's label and its mark.
  for (int j : {1, 4, 7}) {
    SCOPED_TRACE(j);
    TDokument d;
    DwieWarstwy(d);
    test::Tekst(d, "T", 1, 30000, 40000, j);
    test::Punkt(d, "P", 1, 10000, 20000)->Justowanie = static_cast<std::uint8_t>(j);
    const std::string v = std::to_string((j - 1) / 3 + 1);
    const QByteArray encje = Crlf(
        {"0", "TEXT", "8", "A", "72", "0", "73", v.c_str(), "10", "    4.0000", "20", "    3.0000", "11", "    4.0000",
         "21", "    3.0000", "40", "    1.2500", "1", "T",
         "0", "TEXT", "8", "A", "72", "0", "73", v.c_str(), "10", "    4.0000", "20", "    3.0000", "11", "    4.0000",
         "21", "    3.0000", "40", "    1.2500", "1", "P",
         "0", "CIRCLE", "8", "A", "6", "0", "10", "    2.0000", "20", "    1.0000", "40", "    2.0000"});
    TDxf dxf(d);
    ASSERT_TRUE(dxf.Eksportuj(Plik()));
    EXPECT_EQ(Czytaj(Plik()), Naglowek() + kTabele + Encje(encje));
  }
}

TEST_F(Dxf, EveryElementIsWrittenWhateverItsLayerStateOrSource) {
  // A locked layer, a hidden layer and an element from source 3 must each still produce one
  // CIRCLE.
  dok.TWar[1].Zablokowana = 1;
  test::Okrag(dok, 2, 0, 0, 10000);        // hidden layer
  test::Okrag(dok, 1, 0, 0, 10000);        // locked layer
  auto* z = test::Okrag(dok, 1, 0, 0, 1, false);
  dok.DodajElement(z, 3);                  // from a reference file
  const QByteArray w = Eksport();
  EXPECT_EQ(w.count("CIRCLE\r\n"), 3);
}

TEST_F(Dxf, PolishNamesAndTextsAreWrittenAsWindows1250) {
  dok.TWar[1].Nazwa = Do1250(QStringLiteral("Działki"));
  test::Tekst(dok, Do1250(QStringLiteral("Łąka żółta")), 1, 0, 0, 1);
  const QByteArray w = Eksport();
  // Names and texts are copied as the stored Windows-1250 bytes, with no conversion to UTF-8; the
  // text value follows group code 1.
  EXPECT_TRUE(w.contains("\r\n" + QByteArray("Dzia\xb3ki") + "\r\n"));
  EXPECT_TRUE(w.contains("\r\n1\r\n" + QByteArray("\xa3\xb9ka \xbf\xf3\xb3ta") + "\r\n"));
}

TEST_F(Dxf, MissingHeaderFailsAndLeavesTheTargetAsItWas) {
  ASSERT_TRUE(test::Zapisz(Plik(), "poprzedni"));
  TDxf dxf(dok);
  dxf.PlikNaglowka = Plik(QStringLiteral("brak"));
  // The header is missing, so the export fails before the target is touched.
  EXPECT_FALSE(dxf.Eksportuj(Plik()));
  EXPECT_EQ(Czytaj(Plik()), "poprzedni");
  // Only the original file remains: no temporary or partial file is left next to it.
  EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.dxf")});
}

TEST_F(Dxf, HeaderLinesAreCopiedWithCrLf) {
  ASSERT_TRUE(test::Zapisz(Plik(QStringLiteral("nag")), "999\nkomentarz\r\n0\nSECTION"));
  TDxf dxf(dok);
  dxf.PlikNaglowka = Plik(QStringLiteral("nag"));
  ASSERT_TRUE(dxf.Eksportuj(Plik()));
  // Each header line is rewritten with CRLF, whether it ended in LF or CRLF. The tables follow
  // right after the last header line.
  EXPECT_TRUE(Czytaj(Plik()).startsWith("999\r\nkomentarz\r\n0\r\nSECTION\r\n0\r\nSECTION\r\n2\r\nTABLES\r\n"));
}

TEST_F(Dxf, UncreatableFileFails) {
  TDxf dxf(dok);
  EXPECT_FALSE(dxf.Eksportuj(katalog.filePath(QStringLiteral("brak/out.dxf"))));
  // A failed export does not create the missing parent directory.
  EXPECT_FALSE(QFileInfo::exists(katalog.filePath(QStringLiteral("brak"))));
}

}  // namespace
}  // namespace planora

namespace planora {
namespace {

TEST(PlikDanych, FindsTheShippedFilesAndNamesAMissingOne) {
  EXPECT_TRUE(QFileInfo(PlikDanych(QStringLiteral("Naglowek"))).isFile());
  EXPECT_TRUE(QFileInfo(PlikDanych(QStringLiteral("EWWarstwy/LINIOWA-.--l"))).isFile());
  EXPECT_TRUE(QFileInfo(PlikDanych(QStringLiteral("EWWarstwy"))).isDir());
  const QString brak = PlikDanych(QStringLiteral("nie-ma"));
  // A name with no file behind it still gives a path ending in that name, so callers can report
  // which file is missing.
  EXPECT_TRUE(brak.endsWith(QStringLiteral("/nie-ma")));
  EXPECT_FALSE(QFileInfo::exists(brak));
}

}  // namespace
}  // namespace planora

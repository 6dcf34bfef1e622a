// The converter against PROJ's own command-line tool cs2cs for the same EPSG
// definitions, the rotation against "proj -V" meridian convergences, and the
// refusal of code 22.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "geodesy/konwersja.h"

namespace planora {
namespace {

struct TPrzypadek {
  int Z, Na;
  double C1, C2, C3;
  double R1, R2, R3;
};

// Generated with "cs2cs -f %.6f EPSG:<from> EPSG:<to>" (PROJ 9.1.1), EPSG
// codes: 1-5 3120, 2172-2175; 6-9 2176-2179; 10 2180; 11-17 3329-3335;
// 18-20 25833-25835 (axes swapped to X north, Y east); 21 3328; 25 4937
// (degrees times 3600); 26 4936.
const TPrzypadek kCs2cs[] = {
    {1, 8, 5403403.684587, 4695603.758783, 0.000000, 5546369.530186, 7564453.807969, 0.000000},
    {2, 10, 5839234.412979, 4582941.616620, 0.000000, 606128.019457, 646563.126446, 0.000000},
    {3, 7, 6034290.843613, 3513722.040337, 0.000000, 5974622.175608, 6447418.302543, 0.000000},
    {4, 6, 5574821.105286, 3663136.590575, 0.000000, 5674474.001734, 5576878.074685, 0.000000},
    {5, 10, 863141.947014, 247238.914536, 0.000000, 259203.858090, 507134.791015, 0.000000},
    {6, 4, 5707348.631808, 5527774.017363, 0.000000, 5608803.757896, 3614801.211696, 0.000000},
    {7, 21, 5785227.335802, 6527346.452578, 0.000000, 504018.217963, 447721.873122, 0.000000},
    {8, 1, 5584953.159765, 7521328.082211, 0.000000, 5442030.023857, 4652525.580236, 0.000000},
    {9, 2, 5885861.471194, 8426326.728642, 0.000000, 5817849.520898, 4696690.569069, 0.000000},
    {10, 19, 460371.167748, 602942.077421, 0.000000, 5761156.235575, 465674.832545, 0.000000},
    {11, 4, 5741275.188353, 5520820.581355, 0.000000, 5642297.054973, 3608486.232480, 0.000000},
    {12, 13, 5820038.081568, 6595197.582281, 0.000000, 5820315.040773, 7391470.918096, 0.000000},
    {13, 16, 5774606.307655, 7506976.692382, 0.000000, 5774606.307655, 4506976.692382, 0.000000},
    {14, 17, 5641162.280525, 8471983.189834, 0.000000, 5646590.804251, 5260963.912735, 0.000000},
    {15, 11, 5652531.848443, 3556283.345614, 0.000000, 5652531.848443, 5556283.345614, 0.000000},
    {17, 14, 5800807.727845, 5302309.697639, 0.000000, 5796855.084474, 8506944.836181, 0.000000},
    {18, 6, 5716555.331774, 493073.928151, 0.000000, 5718402.518021, 5493071.690135, 0.000000},
    {20, 9, 5609932.749746, 280629.991646, 0.000000, 5607160.934606, 8492920.593479, 0.000000},
    {21, 5, 270260.238816, 466734.346394, 0.000000, 852041.286646, 218641.550898, 0.000000},
    {19, 21, 5861712.967501, 426009.375048, 0.000000, 581865.374030, 549460.128610, 0.000000},
    {16, 3, 5968248.423516, 4295895.492609, 0.000000, 6023513.951798, 3559864.935739, 0.000000},
    {25, 1, 180036.000000, 75600.000000, 250.000000, 5398637.859596, 4631151.204218, 250.000000},
    {25, 7, 188640.000000, 65880.000000, 120.500000, 5807447.155577, 6520417.666897, 120.500000},
    {25, 21, 187920.000000, 69120.000000, 101.000000, 503741.653417, 502403.115757, 101.000000},
    {26, 3, 3625503.319964, 1115350.456456, 5110514.213088, 6000894.044346, 3507192.936270, 80.000000},
    {26, 10, 3794902.395418, 1306689.684481, 4940771.685847, 359246.398381, 500000.000000, 300.000000},
    {7, 25, 5807447.155577, 6520417.666897, 0.000000, 188640.000000, 65880.000000, 0.000000},
    {1, 26, 5430969.268935, 4666804.987136, 0.000000, 3798192.898962, 1496147.972078, 4884171.572929},
    {10, 26, 459309.209402, 500000.000000, 0.000000, 3720578.215528, 1281097.817010, 5002803.345369},
};

// Maps the converter's own codes to the EPSG codes handed to cs2cs. map::at throws
// std::out_of_range for a code not listed, so a table row with an unlisted code fails the live
// test instead of calling cs2cs with some other definition.
int EpsgKodu(int kod) {
  static const std::map<int, int> e = {{1, 3120}, {2, 2172}, {3, 2173}, {4, 2174}, {5, 2175}, {6, 2176}, {7, 2177},
                                       {8, 2178}, {9, 2179}, {10, 2180}, {11, 3329}, {12, 3330}, {13, 3331}, {14, 3332},
                                       {15, 3333}, {16, 3334}, {17, 3335}, {18, 25833}, {19, 25834}, {20, 25835},
                                       {21, 3328}, {25, 4937}, {26, 4936}};
  return e.at(kod);
}

// Codes 18 to 20 are the ones whose axes the table swaps against cs2cs (X north, Y east). The live
// test swaps input and output back for them.
bool Utm(int kod) { return kod >= 18 && kod <= 20; }

class Cs2cs : public ::testing::TestWithParam<TPrzypadek> {};

// Each row is checked under correction models 0, 1 and 2 against one expected row, so the result
// may not depend on the model. R3 is compared, at 0.1 mm, only when the target is 26; it is not
// checked for target 25 and must be exactly zero for every other target.
TEST_P(Cs2cs, AgreesWithTable) {
  const TPrzypadek& p = GetParam();
  QString blad;
  for (int korekta : {0, 1, 2}) {
    // blad is passed so that a failed conversion's message is printed by the assertion that
    // follows.
    const auto w = KonwertujUklad(p.Z, p.Na, korekta, p.C1, p.C2, p.C3, &blad);
    ASSERT_TRUE(w) << blad.toStdString();
    // 0.1 mm in metres; 1e-6 arc seconds (0.03 mm) for geographic results.
    const double tol = p.Na == 25 ? 1e-6 : 1e-4;
    EXPECT_NEAR(static_cast<double>(w->R1), p.R1, tol);
    EXPECT_NEAR(static_cast<double>(w->R2), p.R2, tol);
    if (p.Na == 26) {
      EXPECT_NEAR(static_cast<double>(w->R3), p.R3, 1e-4);
    } else if (p.Na != 25) {
      EXPECT_EQ(w->R3, 0);
    }
  }
}

// Runs AgreesWithTable once for each row of kCs2cs, in table order.
INSTANTIATE_TEST_SUITE_P(Tabela, Cs2cs, ::testing::ValuesIn(kCs2cs));

// The same table through the installed cs2cs, when there is one.
TEST(Cs2csNaZywo, AgreesWithInstalledTool) {
  // findExecutable searches PATH; an empty result skips the test, so a machine without PROJ still
  // passes.
  const QString program = QStandardPaths::findExecutable(QStringLiteral("cs2cs"));
  if (program.isEmpty()) GTEST_SKIP() << "cs2cs not installed";
  for (const TPrzypadek& p : kCs2cs) {
    double we[3] = {p.C1, p.C2, p.C3};
    // The table's input is put into the form cs2cs expects: swapped for codes 18-20, and for code
    // 25 the arc seconds are divided by 3600 into degrees, e.g. 180036 becomes 50.01.
    if (Utm(p.Z)) std::swap(we[0], we[1]);
    if (p.Z == 25) { we[0] /= 3600; we[1] /= 3600; }
    QProcess proc;
    // cs2cs reads one point per line from standard input. -f %.9f asks for nine decimals, so the
    // rounding of the tool's text stays far below the 1e-4 tolerance.
    proc.start(program, {QStringLiteral("-f"), QStringLiteral("%.9f"), QStringLiteral("EPSG:%1").arg(EpsgKodu(p.Z)),
                         QStringLiteral("EPSG:%1").arg(EpsgKodu(p.Na))});
    ASSERT_TRUE(proc.waitForStarted());
    proc.write(QStringLiteral("%1 %2 %3\n").arg(we[0], 0, 'f', 9).arg(we[1], 0, 'f', 9).arg(we[2], 0, 'f', 9).toUtf8());
    // Closing the write channel ends cs2cs's input so that it exits; without it waitForFinished
    // would run out its 30 s.
    proc.closeWriteChannel();
    ASSERT_TRUE(proc.waitForFinished(30000));
    // The output is split on any run of whitespace with empty parts dropped; only the first two
    // fields are used, and the third coordinate is never compared.
    const QStringList r = QString::fromUtf8(proc.readAllStandardOutput()).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    ASSERT_GE(r.size(), 2);
    double wy[2] = {r[0].toDouble(), r[1].toDouble()};
    // The tool's answer is brought back into the table's convention before comparing: swapped for
    // UTM targets, and degrees times 3600 for code 25.
    if (Utm(p.Na)) std::swap(wy[0], wy[1]);
    if (p.Na == 25) { wy[0] *= 3600; wy[1] *= 3600; }
    // Only correction model 2 is compared with the live tool.
    const auto w = KonwertujUklad(p.Z, p.Na, 2, p.C1, p.C2, p.C3);
    ASSERT_TRUE(w);
    const double tol = p.Na == 25 ? 1e-6 : 1e-4;
    EXPECT_NEAR(static_cast<double>(w->R1), wy[0], tol) << p.Z << " -> " << p.Na;
    EXPECT_NEAR(static_cast<double>(w->R2), wy[1], tol) << p.Z << " -> " << p.Na;
  }
}

// Codes 101-105 must give bit-identical results to codes 1-5, since EXPECT_EQ is used and not
// EXPECT_NEAR. Converting 100+n into n must return the input unchanged with zero rotation, e.g.
// 5500000.25 stays 5500000.25.
TEST(Konwersja, KergZonesConvertAsTheirZones) {
  for (int strefa = 1; strefa <= 5; ++strefa) {
    const auto a = KonwertujUklad(strefa, 8, 2, 5500000, 4600000, 0);
    const auto b = KonwertujUklad(strefa + 100, 8, 2, 5500000, 4600000, 0);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->R1, b->R1);
    EXPECT_EQ(a->R2, b->R2);
    // The long double literals keep the fractional parts exact, so the equality check does not
    // depend on a round trip through double.
    const auto i = KonwertujUklad(strefa + 100, strefa, 2, 5500000.25L, 4600000.5L, 0);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->R1, 5500000.25L);
    EXPECT_EQ(i->R2, 4600000.5L);
    EXPECT_EQ(i->Obrot, 0);
  }
}

// Each listed code must yield exactly the listed parameter set, and 103 the same set as 3. Code 22
// also yields a set even though conversion refuses it. Codes 0, 27, 100, 106 and 200, each just
// outside a range of accepted codes, yield nothing.
TEST(Konwersja, ParametersOfCodes) {
  struct {
    int Kod;
    TParametryUkladu P;
  } const tabela[] = {{3, {1, 3, 1, 0, 0}},   {103, {1, 3, 1, 0, 0}},  {7, {4, 0, 0, 3, 18}}, {10, {3, 0, 0, 3, 0}},
                      {12, {2, 0, 0, 3, 18}}, {16, {2, 0, 0, 6, 21}},  {20, {9, 0, 0, 6, 27}}, {21, {10, 0, 0, 0, 0}},
                      {22, {12, 0, 0, 0, 0}}, {23, {5, 0, 0, 0, 0}},   {24, {7, 0, 0, 0, 0}},  {25, {6, 0, 0, 0, 0}},
                      {26, {8, 0, 0, 0, 0}},  {201, {11, 0, 0, 0, 0}}};
  for (const auto& t : tabela) {
    const auto p = ParametryUkladu(t.Kod, 1);
    ASSERT_TRUE(p) << t.Kod;
    EXPECT_EQ(*p, t.P) << t.Kod;
  }
  for (int kod : {0, 27, 100, 106, 200}) EXPECT_FALSE(ParametryUkladu(kod, 2)) << kod;
}

// Code 22 is refused as source, as target and as both, always with the same message. Code 23,
// which ParametryUkladu does accept, is refused with its number in the message. BladUkladu returns
// an empty string for a supported code.
TEST(Konwersja, Code22IsRefusedBothWays) {
  for (auto [z, na] : {std::pair{22, 7}, std::pair{1, 22}, std::pair{22, 22}}) {
    QString blad;
    EXPECT_FALSE(KonwertujUklad(z, na, 2, 5500000, 7500000, 0, &blad));
    EXPECT_EQ(blad, QStringLiteral("Układ 42_83 nie jest obsługiwany."));
  }
  QString blad;
  EXPECT_FALSE(KonwertujUklad(23, 7, 2, 0, 0, 0, &blad));
  EXPECT_EQ(blad, QStringLiteral("Układ 23 nie jest obsługiwany."));
  EXPECT_TRUE(BladUkladu(7).isEmpty());
}

// Code 25 takes arc seconds, so 100 * 3600 is a latitude of 100 degrees; the conversion must fail
// and leave a non-empty message.
TEST(Konwersja, PointOutsideTheDomainFails) {
  QString blad;
  // Latitude beyond the pole.
  EXPECT_FALSE(KonwertujUklad(25, 7, 2, 100.0L * 3600, 18.0L * 3600, 0, &blad));
  EXPECT_FALSE(blad.isEmpty());
}

// For codes 1 to 8, PotokProj must give exactly this PROJ string. It inverts the source projection
// and pushes the third coordinate so the Helmert shift through cartesian coordinates cannot alter
// it. It then pops it and applies the target projection. Any change in how a number is written
// fails the comparison.
TEST(Konwersja, PipelinesAreFixedStrings) {
  const std::string s = PotokProj(*ParametryUkladu(1, 2), *ParametryUkladu(8, 2));
  EXPECT_EQ(s,
            "+proj=pipeline +step +inv +proj=sterea +lat_0=50.625 +lon_0=21.0833333333333 +k=0.9998 +x_0=4637000 "
            "+y_0=5467000 +ellps=krass +step +proj=push +v_3 +step +proj=cart +ellps=krass +step +proj=helmert +x=33.4 +y=-146.6 "
            "+z=-76.3 +rx=-0.359 +ry=-0.053 +rz=0.844 +s=-0.84 +convention=position_vector +step +inv +proj=cart "
            "+ellps=GRS80 +step +proj=pop +v_3 +step +proj=tmerc +lat_0=0 +lon_0=21 +k=0.999923 +x_0=7500000 +y_0=0 +ellps=GRS80");
  // The correction model does not change the operation.
  EXPECT_EQ(s, PotokProj(*ParametryUkladu(1, 0), *ParametryUkladu(8, 0)));
  // Code 22 has a parameter set but no pipeline, so the string is empty.
  EXPECT_TRUE(PotokProj(*ParametryUkladu(22, 0), *ParametryUkladu(8, 0)).empty());
}

// UtworzonePotoki counts the pipelines created so far. After the first conversion, 4000 more
// between the same pair, across all three correction models and through the alias code 102, must
// not raise the count.
TEST(Konwersja, OnePipelinePerPairOfSystems) {
  ASSERT_TRUE(KonwertujUklad(2, 9, 0, 5800000, 4600000, 0));
  const std::size_t potoki = UtworzonePotoki();
  for (int i = 0; i < 1000; ++i) {
    for (int korekta : {0, 1, 2}) ASSERT_TRUE(KonwertujUklad(2, 9, korekta, 5800000 + i, 4600000, 0));
    ASSERT_TRUE(KonwertujUklad(102, 9, 2, 5800000 + i, 4600000, 0));  // the same systems
  }
  EXPECT_EQ(UtworzonePotoki(), potoki);
}

// Factor from degrees to radians.
constexpr double kStopien = std::numbers::pi / 180;

// Rotation = convergence(source) - convergence(target), convergences from
// "proj -V" (meridian convergence in degrees) at the same geodetic point.
TEST(Obrot, EqualsDifferenceOfConvergences) {
  struct {
    int Z, Na;
    double X, Y;
    double GammaZ, GammaNa;  // degrees
    double Tol;              // radians
  } const tabela[] = {
      // lon 16.5, lat 52: 2000 zone 5 -> zone 6, one datum.
      {6, 7, 5763962.39, 5603006.26, 1.18211928, -1.18211928, 1e-8},
      // lon 17.2, lat 53.9: 1965 zone 3 -> 2000 zone 6, across the datums.
      {3, 7, 6034255.68, 3513596.57, 0.15455271, -0.64640659, 3e-5},
  };
  for (const auto& t : tabela) {
    const auto w = KonwertujUklad(t.Z, t.Na, 2, t.X, t.Y, 0);
    ASSERT_TRUE(w);
    EXPECT_NEAR(static_cast<double>(w->Obrot), (t.GammaZ - t.GammaNa) * kStopien, t.Tol) << t.Z << " -> " << t.Na;
    // Back again gives the opposite rotation.
    const auto v = KonwertujUklad(t.Na, t.Z, 2, w->R1, w->R2, 0);
    ASSERT_TRUE(v);
    EXPECT_NEAR(static_cast<double>(v->Obrot), -static_cast<double>(w->Obrot), 1e-7);
  }
}

// The line runs at 45 degrees, 141.42 m along each axis, which is about 200 m. The azimuth is
// atan2 of the Y difference over the X difference. The rotation must exceed 1e-3 rad so that a
// zero rotation cannot pass the first check.
TEST(Obrot, TurnsAnAzimuthIntoTheTargetGrid) {
  // A 200 m line in 1992 converted to UTM 34: the azimuth of the converted
  // end points is the source azimuth plus the rotation at the start.
  const long double x1 = 480000, y1 = 620000, x2 = 480141.42L, y2 = 620141.42L;
  const auto a = KonwertujUklad(10, 19, 2, x1, y1, 0);
  const auto b = KonwertujUklad(10, 19, 2, x2, y2, 0);
  ASSERT_TRUE(a && b);
  const double azZ = std::atan2(static_cast<double>(y2 - y1), static_cast<double>(x2 - x1));
  const double azNa = std::atan2(static_cast<double>(b->R2 - a->R2), static_cast<double>(b->R1 - a->R1));
  EXPECT_NEAR(azNa, azZ + static_cast<double>(a->Obrot), 2e-6);
  EXPECT_GT(std::fabs(static_cast<double>(a->Obrot)), 1e-3);
}

// Converting from code 25 to 7 reports zero rotation and a zero third coordinate, even with a
// height of 120 given.
TEST(Obrot, ZeroForGpsSystems) {
  const auto w = KonwertujUklad(25, 7, 2, 188640, 65880, 120);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Obrot, 0);
  EXPECT_EQ(w->R3, 0);
}

}  // namespace
}  // namespace planora

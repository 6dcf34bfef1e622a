// planora-cli convert, run as the user runs it.
#include <gtest/gtest.h>

#include "support/wsparcie.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>

namespace planora {
namespace {

using TWynik = test::TWynikCli;
// Output is not trimmed here, because Wartosci needs the trailing newline.
TWynik Uruchom(const QStringList& argumenty) { return test::UruchomCli(argumenty); }

// "r1 r2 r3 rotation" on one line, single spaces, plain decimals with at least 9 places.
std::vector<double> Wartosci(const QString& wyjscie) {
  // The pattern takes four plain decimals with at least nine places, separated by single spaces
  // and followed by exactly one newline. Any other shape gives an empty vector, which the size
  // checks then report.
  static const QRegularExpression wzor(QStringLiteral("^(-?\\d+\\.\\d{9,}) (-?\\d+\\.\\d{9,}) (-?\\d+\\.\\d{9,}) (-?\\d+\\.\\d{9,})\\n$"));
  const auto m = wzor.match(wyjscie);
  if (!m.hasMatch()) return {};
  return {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()};
}

// The arguments are the source code, the target code, two or three coordinates, an optional height
// and --correction. For results with no third value, R3 is expected to be 0.
TEST(CliConvert, PrintsOneLineOfResults) {
  struct {
    QStringList Argumenty;
    double R1, R2, R3;  // cs2cs for the same EPSG codes
    double Tol;
  } const tabela[] = {
      // 1965 zone 3 -> 2000 zone 7 (EPSG:2173 -> EPSG:2178)
      {{"3", "8", "5600000", "5500000"}, 5430094.289658694, 9211783.037827345, 0, 1e-6},
      {{"3", "8", "5600000", "5500000", "0", "--correction", "0"}, 5430094.289658694, 9211783.037827345, 0, 1e-6},
      // geographic (seconds of arc) -> 2000 zone 6 (EPSG:4937 -> EPSG:2177)
      {{"25", "7", "188640", "65880", "120.5"}, 5807447.155577, 6520417.666897, 0, 1e-5},
      // 2000 zone 6 -> geocentric (EPSG:2177 -> EPSG:4936)
      {{"7", "26", "5767151.188012556", "6705995.460606650"}, 3673602.070765980, 1410163.713998687, 5002803.345368739, 1e-6},
      // 2000 zone 6 -> geographic, back to seconds of arc
      {{"7", "25", "5807447.155577", "6520417.666897"}, 188640, 65880, 0, 1e-6},
  };
  for (const auto& t : tabela) {
    const TWynik w = Uruchom(QStringList{QStringLiteral("convert")} + t.Argumenty);
    EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    const auto v = Wartosci(w.Wyjscie);
    ASSERT_EQ(v.size(), 4u) << w.Wyjscie.toStdString();
    EXPECT_NEAR(v[0], t.R1, t.Tol);
    EXPECT_NEAR(v[1], t.R2, t.Tol);
    EXPECT_NEAR(v[2], t.R3, t.Tol);
  }
}

TEST(CliConvert, RotationInRadians) {
  // lon 16.5, lat 52: convergences +1.18211928 and -1.18211928 degrees (proj -V).
  const TWynik w = Uruchom({"convert", "6", "7", "5763962.39", "5603006.26"});
  const auto v = Wartosci(w.Wyjscie);
  ASSERT_EQ(v.size(), 4u);
  // The sum of the two convergences is 2 × 1.18211928° = 2.36423856°, which is about 0.0412637
  // rad.
  EXPECT_NEAR(v[3], 2 * 1.18211928 * 3.14159265358979 / 180, 1e-8);
  const TWynik g = Uruchom({"convert", "25", "7", "188640", "65880"});
  // Between geographic and 2000 zone 6, the third value and the rotation print as zero with nine
  // places.
  EXPECT_EQ(g.Wyjscie.section(QLatin1Char(' '), 2), QStringLiteral("0.000000000 0.000000000\n"));
}

TEST(CliConvert, CodeWithoutDefinitionFails) {
  // Code 22 is refused on either side, with exit code 1, one message and nothing on standard
  // output.
  for (const QStringList& a : {QStringList{"convert", "22", "7", "1", "2"}, QStringList{"convert", "1", "22", "1", "2"}}) {
    const TWynik w = Uruchom(a);
    EXPECT_EQ(w.Kod, 1);
    EXPECT_EQ(w.Bledy, QStringLiteral("Układ 42_83 nie jest obsługiwany.\n"));
    EXPECT_TRUE(w.Wyjscie.isEmpty());
  }
  EXPECT_EQ(Uruchom({"convert", "23", "7", "1", "2"}).Kod, 1);
}

TEST(CliConvert, UsageErrors) {
  // Exit code 2 for: too few values, too many values, a non-number code, a decimal comma,
  // correction 3, correction without a value, and an unknown option.
  for (const QStringList& a : {QStringList{"convert", "1", "7", "1"}, QStringList{"convert", "1", "7", "1", "2", "3", "4"},
                               QStringList{"convert", "x", "7", "1", "2"}, QStringList{"convert", "1", "7", "1,5", "2"},
                               QStringList{"convert", "1", "7", "1", "2", "--correction", "3"},
                               QStringList{"convert", "1", "7", "1", "2", "--correction"},
                               QStringList{"convert", "1", "7", "1", "2", "--fast"}}) {
    EXPECT_EQ(Uruchom(a).Kod, 2) << a.join(' ').toStdString();
  }
}

// The batch gives for each point the very line of the one-point command.
TEST(CliConvertBatch, LinesAsTheOnePointCommand) {
  QTemporaryDir kat;
  const QString plik = kat.filePath(QStringLiteral("punkty.txt"));
  struct {
    int Z, Na;
    QStringList Punkty;
  } const tabela[] = {
      {1, 7, {"5400000 4630000", "5410000.5 4620000.25 0", "5.4e6 +4.63e6", "5399999.999999 4630000.0000001"}},
      {3, 8, {"5600000 5500000"}},
      {25, 7, {"188640 65880 120.5", "180036 75600 250"}},
      {7, 25, {"5807447.155577 6520417.666897"}},
      {7, 26, {"5767151.188012556 6705995.460606650"}},
      {26, 3, {"3625503.319964 1115350.456456 5110514.213088"}},
      {1, 101, {"5400000.25 4630000.75 17"}},  // the same systems: unchanged, r3 0
  };
  for (const auto& t : tabela) {
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file ends with a newline after its last point.
    f.write(t.Punkty.join(QLatin1Char('\n')).toUtf8() + "\n");
    f.close();
    const TWynik w = Uruchom({"convert", QString::number(t.Z), QString::number(t.Na), "--batch", plik});
    EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    QString oczekiwane;
    for (const QString& p : t.Punkty)
      oczekiwane += Uruchom(QStringList{"convert", QString::number(t.Z), QString::number(t.Na)} + p.split(' ')).Wyjscie;
    EXPECT_EQ(w.Wyjscie, oczekiwane) << t.Z << " -> " << t.Na;
  }
}

TEST(CliConvertBatch, CommentsBlankLinesAndBadLines) {
  QTemporaryDir kat;
  const QString plik = kat.filePath(QStringLiteral("punkty.txt"));
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("# punkty osnowy\r\n5400000 4630000\r\n\r\n  \t\nx 4630000\n5400000\n5400000 4630000 0 1\n"
          "5400000 1,5\n#\n5400000\t4630000");
  f.close();
  const TWynik jeden = Uruchom({"convert", "1", "7", "5400000", "4630000"});
  const TWynik w = Uruchom({"convert", "1", "7", "--batch", plik});
  // A single bad line makes the exit code 1, while the good lines are still printed.
  EXPECT_EQ(w.Kod, 1);
  EXPECT_EQ(w.Wyjscie, "# punkty osnowy\n" + jeden.Wyjscie + "\n  \t\n#\n" + jeden.Wyjscie);
  EXPECT_EQ(w.Bledy, QStringLiteral("Błąd w linii 5\nBłąd w linii 6\nBłąd w linii 7\nBłąd w linii 8\n"));
}

// Standard input, and a list long enough to be shared among the processors:
// the lines stay in order.
TEST(CliConvertBatch, StandardInputAndLongListsKeepTheOrder) {
  QByteArray wejscie;
  for (int i = 0; i < 60000; ++i)
    wejscie += i % 1000 == 7 ? QByteArray("zly\n") : QByteArray::number(5400000 + i) + " 4630000\n";
  QProcess p;
  p.start(QStringLiteral(PLANORA_BIN_DIR "/planora-cli"), {"convert", "1", "7", "--batch", "-"});
  p.write(wejscie);
  p.closeWriteChannel();
  ASSERT_TRUE(p.waitForFinished(120000));
  EXPECT_EQ(p.exitCode(), 1);
  const QList<QByteArray> linie = p.readAllStandardOutput().split('\n');
  // There are 59940 result lines; splitting after the final newline adds one empty element.
  ASSERT_EQ(linie.size(), 60000 - 60 + 1);
  const QString pierwszy = Uruchom({"convert", "1", "7", "5400000", "4630000"}).Wyjscie;
  const QString ostatni = Uruchom({"convert", "1", "7", QString::number(5400000 + 59999), "4630000"}).Wyjscie;
  EXPECT_EQ(QString::fromUtf8(linie.front()) + "\n", pierwszy);
  EXPECT_EQ(QString::fromUtf8(linie[linie.size() - 2]) + "\n", ostatni);
  const QString bledy = QString::fromUtf8(p.readAllStandardError());
  const QStringList linieBledow = bledy.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(linieBledow.size(), 60);
  // Line numbers start at 1, so index i·1000 + 7 is reported as line i·1000 + 8.
  for (int i = 0; i < 60; ++i) EXPECT_EQ(linieBledow[i], QStringLiteral("Błąd w linii %1").arg(i * 1000 + 8));
  // From a file the list is read in one piece and shared among the processors.
  QTemporaryDir kat;
  QFile f(kat.filePath(QStringLiteral("punkty.txt")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(wejscie);
  f.close();
  const TWynik zPliku = Uruchom({"convert", "1", "7", "--batch", f.fileName()});
  EXPECT_EQ(zPliku.Kod, 1);
  // Reading from a file must give byte-identical output and errors to reading from standard input.
  EXPECT_EQ(zPliku.Wyjscie.toUtf8(), linie.join('\n'));
  EXPECT_EQ(zPliku.Bledy, bledy);
}

// A line longer than the block the list is read in is one bad line; the
// lines after it keep their numbers.
TEST(CliConvertBatch, LineLongerThanABlock) {
  QTemporaryDir kat;
  QFile f(kat.filePath(QStringLiteral("punkty.txt")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("5400000 4630000\n");
  f.write(QByteArray(9 << 20, '7'));
  f.write("\nx\n5400000 4630000\n");
  f.close();
  const QString jeden = Uruchom({"convert", "1", "7", "5400000", "4630000"}).Wyjscie;
  const TWynik w = Uruchom({"convert", "1", "7", "--batch", f.fileName()});
  EXPECT_EQ(w.Kod, 1);
  EXPECT_EQ(w.Wyjscie, jeden + jeden);
  EXPECT_EQ(w.Bledy, QStringLiteral("Błąd w linii 2\nBłąd w linii 3\n"));
}

TEST(CliConvertBatch, Failures) {
  // The refusal of code 22 comes with exit code 1, even when reading from standard input.
  const TWynik odmowa = Uruchom({"convert", "22", "7", "--batch", "-"});
  EXPECT_EQ(odmowa.Kod, 1);
  EXPECT_EQ(odmowa.Bledy, QStringLiteral("Układ 42_83 nie jest obsługiwany.\n"));
  // Only a regular file is read: a device or a folder is refused at once.
  QTemporaryDir kat;
  // A missing path, a device and a directory each give exit code 1, a read-error message and empty
  // output.
  for (const QString& plik : {QStringLiteral("/nie/ma/takiego/pliku"), QStringLiteral("/dev/zero"), kat.path()}) {
    const TWynik w = Uruchom({"convert", "1", "7", "--batch", plik});
    EXPECT_EQ(w.Kod, 1) << plik.toStdString();
    EXPECT_EQ(w.Bledy, QStringLiteral("Błąd odczytu pliku!\n")) << plik.toStdString();
    EXPECT_EQ(w.Wyjscie, QString());
  }
  // A missing target code, or --batch without a path, is a usage error with exit code 2.
  for (const QStringList& a : {QStringList{"convert", "1", "--batch", "x"}, QStringList{"convert", "1", "7", "1", "2", "--batch"}})
    EXPECT_EQ(Uruchom(a).Kod, 2) << a.join(' ').toStdString();
}

}  // namespace
}  // namespace planora

// Files as the system keeps them: names that are not UTF-8, the atomic and
// durable writer, and the same file under two names.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "model/pliki_wsparcie.h"
#include "model/plik.h"
#include "model/wejwyj.h"

namespace planora {
namespace {

QByteArray CzytajBajty(const QByteArray& nazwa) {
  QFile f;
  if (!OtworzDoOdczytu(f, NazwaZBajtow(nazwa))) return "<brak>";
  return f.readAll();
}

TEST(Plik, NazwaPrzechodziPrzezQStringBezZmian) {
  const QByteArray przypadki[] = {
      "mapa.plr",
      "\xC5\x82\xC3\xB3\x64\xC5\xBA.plr",  // "łódź" in UTF-8
      "\xB3\xF3" "d\x9F.plr",              // "łódź" in Windows-1250
      "a\xC3",                             // a sequence cut short
      "\xC0\x80",                          // an overlong form
      "\xED\xB2\x80",                      // a surrogate written as UTF-8
      "\xF0\x9F\x97\xBA x \xFF\xFE",       // a four-byte character, then stray bytes
  };
  for (const QByteArray& b : przypadki) EXPECT_EQ(BajtyNazwy(NazwaZBajtow(b)), b) << b.toHex().toStdString();
  // Valid UTF-8 reads as the characters it holds.
  EXPECT_EQ(NazwaZBajtow("\xC5\x82\xC3\xB3\x64\xC5\xBA"), QStringLiteral("łódź"));
  EXPECT_EQ(BajtyNazwy(QStringLiteral("łódź")), QByteArray("\xC5\x82\xC3\xB3\x64\xC5\xBA"));
}

TEST(Plik, NazwaZDialoguWskazujePlikNaDysku) {
  QTemporaryDir kat;
  ASSERT_TRUE(kat.isValid());
  const QByteArray folder = QFile::encodeName(kat.path()) + "/\xB3\xF3" "d\x9F";
  ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
  const QByteArray plik = folder + "/mapa \x9C.plr";
  std::FILE* f = std::fopen(plik.constData(), "wb");
  ASSERT_TRUE(f);
  std::fputs("dane", f);
  std::fclose(f);
  // As Qt's directory listing shows it: each stray byte as U+FFFD.
  const QString zDialogu = QFile::decodeName(plik);
  ASSERT_TRUE(zDialogu.contains(QChar(QChar::ReplacementCharacter)));
  EXPECT_EQ(BajtyNazwy(NazwaZDialogu(zDialogu)), plik);
  EXPECT_EQ(CzytajBajty(BajtyNazwy(NazwaZDialogu(zDialogu))), "dane");
  // A name that leads nowhere, and a UTF-8 name, stay as they are.
  const QString brak = kat.path() + QStringLiteral("/\uFFFDbrak.plr");
  EXPECT_EQ(NazwaZDialogu(brak), brak);
  EXPECT_EQ(NazwaZDialogu(kat.path() + QStringLiteral("/łódź.plr")), kat.path() + QStringLiteral("/łódź.plr"));
  ::unlink(plik.constData());
  ::rmdir(folder.constData());
}

class ZapisPliku : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kat_.isValid()); }
  QString Sciezka(const QString& n) const { return kat_.filePath(n); }
  QStringList Pliki() const { return QDir(kat_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
  static bool Zapisz(const QString& sciezka, const QByteArray& tresc) {
    TZapisPliku z(sciezka);
    return z.Otworz() && z.Plik().write(tresc) == tresc.size() && z.Zatwierdz();
  }
  QTemporaryDir kat_;
};

TEST_F(ZapisPliku, ZastepujePlikCalkowicieLubWcale) {
  const QString cel = Sciezka("a.plr");
  ASSERT_TRUE(Zapisz(cel, "stary"));
  ASSERT_EQ(::chmod(QFile::encodeName(cel).constData(), 0640), 0);
  {
    TZapisPliku z(cel);
    ASSERT_TRUE(z.Otworz());
    z.Plik().write("niedokonczony");
    // Dropped without Zatwierdz: as a failure or an exception on the way would.
  }
  EXPECT_EQ(CzytajBajty(QFile::encodeName(cel)), "stary");
  EXPECT_EQ(Pliki(), QStringList{"a.plr"});
  ASSERT_TRUE(Zapisz(cel, "nowy"));
  EXPECT_EQ(CzytajBajty(QFile::encodeName(cel)), "nowy");
  EXPECT_EQ(Pliki(), QStringList{"a.plr"});
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(cel).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // the permissions stay
}

TEST_F(ZapisPliku, LaczeZostajeAZmieniaSiePlikDoKtoregoProwadzi) {
  ASSERT_TRUE(Zapisz(Sciezka("cel.plr"), "stary"));
  ASSERT_EQ(::symlink("cel.plr", QFile::encodeName(Sciezka("lacze.plr")).constData()), 0);
  ASSERT_TRUE(Zapisz(Sciezka("lacze.plr"), "nowy"));
  EXPECT_TRUE(QFileInfo(Sciezka("lacze.plr")).isSymLink());
  EXPECT_EQ(CzytajBajty(QFile::encodeName(Sciezka("cel.plr"))), "nowy");
  EXPECT_TRUE(TenSamPlik(Sciezka("lacze.plr"), kat_.path() + QStringLiteral("/./cel.plr")));
  EXPECT_FALSE(TenSamPlik(Sciezka("cel.plr"), Sciezka("brak.plr")));
}

TEST_F(ZapisPliku, NieZapisujeTamGdzieNieMoze) {
  ASSERT_TRUE(QDir(kat_.path()).mkdir("folder"));
  const QString tylkoDoOdczytu = Sciezka("ro.plr");
  ASSERT_TRUE(Zapisz(tylkoDoOdczytu, "stary"));
  ASSERT_EQ(::chmod(QFile::encodeName(tylkoDoOdczytu).constData(), 0444), 0);
  for (const QString& s : {Sciezka("folder"), Sciezka("brak/a.plr"), tylkoDoOdczytu}) {
    if (s == tylkoDoOdczytu && ::geteuid() == 0) continue;  // root may write anything
    EXPECT_FALSE(Zapisz(s, "nowy")) << s.toStdString();
  }
  EXPECT_EQ(CzytajBajty(QFile::encodeName(tylkoDoOdczytu)), "stary");
  EXPECT_EQ(Pliki(), QStringList{"ro.plr"});
}

}  // namespace
}  // namespace planora

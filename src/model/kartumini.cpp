/*
 * Finds Kartum.ini and reads one value out of it by scanning its lines. FolderKartumIni picks the
 * folder, CzytajIni parses any ini file, decoding names and values with Z1250, and CzytajKartumIni
 * joins the two. Nothing is cached, so each call reopens and rereads the file.
 */
#include "model/kartumini.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "model/cp1250.h"
#include "model/plik.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace planora {

QString FolderKartumIni() {
#ifdef Q_OS_WIN
  wchar_t bufor[MAX_PATH];
  // GetWindowsDirectoryW returns the length without the terminator, or the size it needs when the
  // buffer is too small, so only 0 < n < MAX_PATH gives a complete path.
  const UINT n = GetWindowsDirectoryW(bufor, MAX_PATH);
  if (n > 0 && n < MAX_PATH) return QString::fromWCharArray(bufor, static_cast<int>(n));
#endif
  const QByteArray env = qgetenv("KARTUM_WINDIR");
  // NazwaZBajtow keeps bytes that are not valid UTF-8, so an odd variable still names the exact
  // folder.
  if (!env.isEmpty()) return NazwaZBajtow(env);
  return QDir::homePath() + QStringLiteral("/.config/Kartum");
}

QString CzytajIni(const QString& plik, const QString& sekcja, const QString& klucz) {
  QFile f;
  if (!OtworzDoOdczytu(f, plik)) return {};
  // A file over 16 << 20 = 16 777 216 bytes gives an empty result, the same as a missing key.
  if (f.size() > (16 << 20)) return {};
  const QByteArray dane = f.readAll();
  bool wSekcji = false;
  // Lines split on '\n' and then trimmed, so a CRLF file works too; the first matching key in any
  // section of the matching name is returned.
  for (QByteArray wiersz : dane.split('\n')) {
    wiersz = wiersz.trimmed();
    if (wiersz.isEmpty() || wiersz.startsWith(';')) continue;
    if (wiersz.startsWith('[')) {
      const int k = wiersz.indexOf(']');
      // Takes the text between '[' and ']', or the rest of the line when there is no ']'. For
      // "[General]", k = 8 gives length 7, which is "General".
      const QString nazwa = Z1250(std::string_view(wiersz.constData() + 1, static_cast<size_t>(k < 0 ? wiersz.size() - 1 : k - 1)));
      wSekcji = nazwa.trimmed().compare(sekcja, Qt::CaseInsensitive) == 0;
      continue;
    }
    if (!wSekcji) continue;
    const int rowna = wiersz.indexOf('=');
    // A line without '=' inside the section is skipped rather than ending the search.
    if (rowna < 0) continue;
    const QByteArray k = wiersz.left(rowna).trimmed();
    if (Z1250(std::string_view(k.constData(), static_cast<size_t>(k.size()))).compare(klucz, Qt::CaseInsensitive) != 0)
      continue;
    const QByteArray v = wiersz.mid(rowna + 1).trimmed();
    return Z1250(std::string_view(v.constData(), static_cast<size_t>(v.size())));
  }
  return {};
}

QString CzytajKartumIni(const QString& sekcja, const QString& klucz) {
  return CzytajIni(FolderKartumIni() + QStringLiteral("/Kartum.ini"), sekcja, klucz);
}

}  // namespace planora

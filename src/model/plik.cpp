/*
 * Maps raw file-name bytes to QString and back without loss, so every name on disk can be opened
 * again by the text the program holds. Outside Windows the file queries go through POSIX on those
 * bytes, while Windows uses Qt directly. TZapisPliku replaces a file by writing a temporary file
 * and renaming it, and it must be opened with Otworz before Plik, Zatwierdz or Porzuc are used.
 */
#include "model/plik.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#ifndef Q_OS_WIN
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace planora {
namespace {

// A valid decode never yields U+DC80..U+DCFF, because ZnakUtf8 rejects surrogates, so those code
// points can only mean raw bytes.
constexpr char16_t kOdBajtu = 0xDC00;  // a stray byte b is held as U+DC00 + b

// Length of the valid UTF-8 character at the start of `s` (1..4); 0 when it is not one.
std::size_t ZnakUtf8(const unsigned char* s, std::size_t n) {
  const unsigned char b = s[0];
  std::size_t k;
  char32_t c;
  // ASCII is always one byte, so the raw-byte mapping is only needed for bytes 0x80..0xFF.
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) { k = 2; c = b & 0x1F; }
  else if ((b & 0xF0) == 0xE0) { k = 3; c = b & 0x0F; }
  else if ((b & 0xF8) == 0xF0) { k = 4; c = b & 0x07; }
  else return 0;
  // A sequence cut short by the end of the data is refused.
  if (k > n) return 0;
  for (std::size_t i = 1; i < k; ++i) {
    if ((s[i] & 0xC0) != 0x80) return 0;
    c = (c << 6) | (s[i] & 0x3F);
  }
  constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
  // This refuses overlong forms (C0 80 gives c = 0 < 0x80), values past U+10FFFF and encoded
  // surrogates.
  if (c < kMin[k] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) return 0;
  return k;
}

}  // namespace

QString NazwaZBajtow(const QByteArray& bajty) {
  QString wynik;
  const auto* s = reinterpret_cast<const unsigned char*>(bajty.constData());
  const auto n = static_cast<std::size_t>(bajty.size());
  std::size_t i = 0;
  while (i < n) {
    const std::size_t k = ZnakUtf8(s + i, n - i);
    if (k == 0) {
      // Example: the bytes "a\xFF" become 'a' followed by U+DCFF.
      wynik.append(QChar(static_cast<char16_t>(kOdBajtu + s[i])));
      ++i;
      continue;
    }
    wynik.append(QString::fromUtf8(reinterpret_cast<const char*>(s + i), static_cast<qsizetype>(k)));
    i += k;
  }
  return wynik;
}

QByteArray BajtyNazwy(const QString& nazwa) {
  QByteArray wynik;
  wynik.reserve(nazwa.size());
  for (qsizetype i = 0; i < nazwa.size(); ++i) {
    const char16_t u = nazwa[i].unicode();
    // A surrogate pair is encoded together as one 4-byte UTF-8 character.
    if (QChar::isHighSurrogate(u) && i + 1 < nazwa.size() && QChar::isLowSurrogate(nazwa[i + 1].unicode())) {
      wynik.append(nazwa.mid(i, 2).toUtf8());
      ++i;
    } else if (u >= kOdBajtu + 0x80 && u <= kOdBajtu + 0xFF) {
      wynik.append(static_cast<char>(u - kOdBajtu));
    } else {
      wynik.append(QString(QChar(u)).toUtf8());
    }
  }
  return wynik;
}

#ifdef Q_OS_WIN

// Windows keeps names in UTF-16: Qt's own file access is exact there.
bool OtworzDoOdczytu(QFile& plik, const QString& sciezka, QIODevice::OpenMode tryb) {
  plik.setFileName(sciezka);
  return plik.open(tryb);
}

bool Istnieje(const QString& sciezka) { return QFileInfo::exists(sciezka); }
bool JestPlikiem(const QString& sciezka) { return QFileInfo(sciezka).isFile(); }
bool JestFolderem(const QString& sciezka) { return QFileInfo(sciezka).isDir(); }
qint64 RozmiarPliku(const QString& sciezka) {
  const QFileInfo f(sciezka);
  return f.isFile() ? f.size() : -1;
}
// A file that is already gone counts as removed.
bool UsunPlik(const QString& sciezka) { return !QFileInfo::exists(sciezka) || QFile::remove(sciezka); }
QStringList NazwyWFolderze(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool TenSamPlik(const QString& a, const QString& b) {
  const QString ka = QFileInfo(a).canonicalFilePath();
  // A path that does not exist has an empty canonical form and never matches.
  return !ka.isEmpty() && ka.compare(QFileInfo(b).canonicalFilePath(), Qt::CaseInsensitive) == 0;
}

QString NazwaZDialogu(const QString& sciezka) { return sciezka; }

#else

bool OtworzDoOdczytu(QFile& plik, const QString& sciezka, QIODevice::OpenMode tryb) {
  int fd;
  // The call is retried when a signal interrupts it. The descriptor is always read-only, and tryb
  // only tells QFile how to treat it.
  do fd = ::open(BajtyNazwy(sciezka).constData(), O_RDONLY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  // With AutoCloseHandle, QFile owns the descriptor from here on; on failure it is closed by hand.
  if (plik.open(fd, tryb, QFileDevice::AutoCloseHandle)) return true;
  ::close(fd);
  return false;
}

bool Istnieje(const QString& sciezka) {
  struct stat st {};
  return ::stat(BajtyNazwy(sciezka).constData(), &st) == 0;
}

bool JestPlikiem(const QString& sciezka) {
  struct stat st {};
  return ::stat(BajtyNazwy(sciezka).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool JestFolderem(const QString& sciezka) {
  struct stat st {};
  return ::stat(BajtyNazwy(sciezka).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

qint64 RozmiarPliku(const QString& sciezka) {
  struct stat st {};
  if (::stat(BajtyNazwy(sciezka).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<qint64>(st.st_size);
}

// ENOENT counts as success, as in the Windows branch.
bool UsunPlik(const QString& sciezka) { return ::unlink(BajtyNazwy(sciezka).constData()) == 0 || errno == ENOENT; }

QStringList NazwyWFolderze(const QString& folder) {
  QStringList nazwy;
  DIR* d = ::opendir(BajtyNazwy(folder).constData());
  if (!d) return nazwy;
  while (const dirent* w = ::readdir(d)) {
    // Names are kept byte-exact, and the list is sorted as QString afterwards.
    if (std::strcmp(w->d_name, ".") != 0 && std::strcmp(w->d_name, "..") != 0) nazwy.append(NazwaZBajtow(w->d_name));
  }
  ::closedir(d);
  nazwy.sort();
  return nazwy;
}

bool TenSamPlik(const QString& a, const QString& b) {
  struct stat sa {}, sb {};
  // Matching device and inode numbers make hard links and links to the same file count as one.
  return ::stat(BajtyNazwy(a).constData(), &sa) == 0 && ::stat(BajtyNazwy(b).constData(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

QString NazwaZDialogu(const QString& sciezka) {
  // Only an absolute path carrying U+FFFD, the mark of undecodable bytes, is repaired; any other
  // path is returned as it is.
  if (!sciezka.startsWith(QLatin1Char('/')) || !sciezka.contains(QChar(QChar::ReplacementCharacter))) return sciezka;
  const QStringList czesci = sciezka.split(QLatin1Char('/'));
  QString wynik;  // the path so far, without a trailing '/'
  for (qsizetype i = 1; i < czesci.size(); ++i) {
    QString czesc = czesci[i];
    if (czesc.contains(QChar(QChar::ReplacementCharacter))) {
      const QByteArray folder = BajtyNazwy(wynik.isEmpty() ? QStringLiteral("/") : wynik);
      QByteArray znaleziona;
      int ile = 0;
      if (DIR* d = ::opendir(folder.constData())) {
        while (const dirent* w = ::readdir(d)) {
          const QByteArray n(w->d_name);
          // The raw name is accepted only when exactly one folder entry decodes to this part; with
          // none or several matches the part is kept as given.
          if (QFile::decodeName(n) == czesc && ++ile == 1) znaleziona = n;
        }
        ::closedir(d);
      }
      if (ile == 1) czesc = NazwaZBajtow(znaleziona);
    }
    // The split starts with an empty element, which is skipped: "/a/b" gives "", "a", "b".
    wynik += QLatin1Char('/') + czesc;
  }
  return wynik;
}

#endif

// ---------- TZapisPliku ----------

namespace {
// Counts folder fsyncs that succeeded.
std::uint64_t synchronizacje = 0;
}  // namespace

std::uint64_t SynchronizacjeFolderow() { return synchronizacje; }

TZapisPliku::TZapisPliku(const QString& sciezka) : sciezka_(sciezka) {}

// An unfinished write is discarded, so the temporary file does not stay behind.
TZapisPliku::~TZapisPliku() { Porzuc(); }

// Valid only after Otworz has succeeded.
QIODevice& TZapisPliku::Plik() { return *plik_; }

#ifdef Q_OS_WIN

bool TZapisPliku::Otworz() {
  auto* f = new QSaveFile(sciezka_);
  plik_.reset(f);
  // QSaveFile writes beside the target and replaces it only on commit.
  return f->open(QIODevice::WriteOnly);
}

bool TZapisPliku::Zatwierdz() {
  auto* f = static_cast<QSaveFile*>(plik_.get());
  return f && f->isOpen() && f->commit();
}

void TZapisPliku::Porzuc() {
  auto* f = static_cast<QSaveFile*>(plik_.get());
  if (f && f->isOpen()) f->cancelWriting();
  plik_.reset();
}

#else

namespace {

// Syncs the folder that holds `sciezka`, so that a rename in it is on disk.
// The file is already in place: a folder that cannot be synced (some file
// systems refuse) does not undo the save.
void SynchronizujFolder(const QByteArray& sciezka) {
  const qsizetype ukosnik = sciezka.lastIndexOf('/');
  // Example: "a/b.txt" gives "a", "/x" gives "/", and "x" gives ".".
  const QByteArray folder = ukosnik < 0 ? QByteArray(".") : ukosnik == 0 ? QByteArray("/") : sciezka.left(ukosnik);
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (::fsync(fd) == 0) ++synchronizacje;
  ::close(fd);
}

}  // namespace

bool TZapisPliku::Otworz() {
  // Clears any earlier attempt, so Otworz can be called again.
  Porzuc();
  // A link is followed: the file it leads to is replaced and the link stays.
  QByteArray cel = BajtyNazwy(sciezka_);
  // Follows at most 40 links, and a relative target is resolved against the link's folder.
  // Example: "/d/l" pointing to "../f" becomes "/d/../f".
  for (int i = 0; i < 40; ++i) {
    char bufor[PATH_MAX];
    const ssize_t n = ::readlink(cel.constData(), bufor, sizeof bufor);
    // readlink fails on a path that is not a link, which ends the walk.
    if (n <= 0) break;
    const QByteArray dokad(bufor, n);
    const qsizetype ukosnik = cel.lastIndexOf('/');
    cel = dokad.startsWith('/') || ukosnik < 0 ? dokad : cel.left(ukosnik + 1) + dokad;
  }
  docelowy_ = cel;
  struct stat st {};
  const bool istnieje = ::stat(cel.constData(), &st) == 0;
  // As QSaveFile: a folder or a file the user may not write is not replaced.
  if (istnieje && (S_ISDIR(st.st_mode) || ::access(cel.constData(), W_OK) != 0)) return false;
  const qsizetype ukosnik = cel.lastIndexOf('/');
  const QByteArray folder = ukosnik < 0 ? QByteArray() : cel.left(ukosnik + 1);
  const QByteArray nazwa = ukosnik < 0 ? cel : cel.mid(ukosnik + 1);
  std::random_device los;
  for (int proba = 0; proba < 100 && fd_ < 0; ++proba) {
    // The temporary file is hidden, sits in the target's folder so that rename stays on one file
    // system, and gets a random base-36 suffix. O_EXCL never reuses an existing name, and only
    // EEXIST leads to another of the 100 tries.
    tymczasowy_ = folder + '.' + nazwa + '.' + QByteArray::number(los(), 36) + ".tmp";
    fd_ = ::open(tymczasowy_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    tymczasowy_.clear();
    return false;
  }
  // A replaced file keeps its permission bits; a new file gets 0666 less the umask.
  if (istnieje) (void)::fchmod(fd_, st.st_mode & 07777);
  auto* f = new QFile;
  plik_.reset(f);
  // With DontCloseHandle, fd_ stays owned here, so Zatwierdz can fsync it after QFile closes.
  if (!f->open(fd_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
    Porzuc();
    return false;
  }
  return true;
}

bool TZapisPliku::Zatwierdz() {
  if (fd_ < 0) return false;
  // Data is flushed and checked, then synced to disk before the rename, so the target is never
  // replaced by a half-written file.
  bool ok = plik_->flush() && plik_->error() == QFileDevice::NoError;
  plik_->close();
  ok = ok && ::fsync(fd_) == 0;
  // close is called first in the expression, so the descriptor is released even after an earlier
  // failure.
  ok = ::close(fd_) == 0 && ok;
  fd_ = -1;
  ok = ok && ::rename(tymczasowy_.constData(), docelowy_.constData()) == 0;
  // On any failure the temporary file is removed and the target is left as it was.
  if (!ok) {
    ::unlink(tymczasowy_.constData());
    tymczasowy_.clear();
    return false;
  }
  tymczasowy_.clear();
  // The data is on disk; the new name is once its folder is.
  SynchronizujFolder(docelowy_);
  return true;
}

void TZapisPliku::Porzuc() {
  // The QFile goes first because it does not own fd_, and then the descriptor and any temporary
  // file are cleaned up.
  plik_.reset();
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!tymczasowy_.isEmpty()) {
    ::unlink(tymczasowy_.constData());
    tymczasowy_.clear();
  }
}

#endif

}  // namespace planora

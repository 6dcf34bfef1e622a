// Files as the operating system names and keeps them.
//
// A file name that is not valid UTF-8 (a Windows-1250 name copied from a
// network share) travels through the program unchanged: each byte that is not
// part of a UTF-8 character is held in the QString as U+DC80..U+DCFF and turns
// back into the same byte when the file is opened or written. Every reader and
// writer opens its file through this header.
#pragma once
#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace planora {

// Name bytes (a command-line argument, a directory entry) as a QString, and back.
QString NazwaZBajtow(const QByteArray& bajty);
QByteArray BajtyNazwy(const QString& nazwa);

// Opens the file of exactly this name for reading (tryb: ReadOnly with other
// flags, such as Unbuffered); false when it cannot be opened.
bool OtworzDoOdczytu(QFile& plik, const QString& sciezka, QIODevice::OpenMode tryb = QIODevice::ReadOnly);

// Whether the name leads to something / to a regular file / to a folder (links followed).
bool Istnieje(const QString& sciezka);
bool JestPlikiem(const QString& sciezka);
bool JestFolderem(const QString& sciezka);
// The size of a regular file (links followed); -1 when the name leads to none.
qint64 RozmiarPliku(const QString& sciezka);
// Removes the file of exactly this name; true also when there was none.
bool UsunPlik(const QString& sciezka);
// The entries of a folder by name, "." and ".." left out; empty when it cannot be read.
QStringList NazwyWFolderze(const QString& folder);

// Whether two names lead to the same existing file (links, relative paths and
// different spellings count); false when either does not exist.
bool TenSamPlik(const QString& a, const QString& b);

// A path chosen in a file dialog. Qt lists a name that is not UTF-8 with
// U+FFFD in place of its odd bytes; each such component is replaced by the
// one entry of its folder that Qt shows that way (unchanged when none or
// several do).
QString NazwaZDialogu(const QString& sciezka);

// How many saves have synced their folder since the program started (every
// writer goes through TZapisPliku; the tests count on it).
std::uint64_t SynchronizacjeFolderow();

// Writes a file so that a failure never destroys what was there: the data
// goes to a temporary file beside the target, which is flushed to disk and
// renamed over the target, and then the folder is synced, so that after a
// power cut the name leads to either the old or the new file, complete. An
// existing target keeps its permissions; a link is followed and kept.
class TZapisPliku {
 public:
  explicit TZapisPliku(const QString& sciezka);
  ~TZapisPliku();  // drops the temporary file unless committed
  TZapisPliku(const TZapisPliku&) = delete;
  TZapisPliku& operator=(const TZapisPliku&) = delete;

  // Creates the temporary file; false when it cannot be created.
  bool Otworz();
  // The temporary file, open for writing.
  QIODevice& Plik();
  // Replaces the target; false (target left as it was) on any failure,
  // including a failed write through Plik().
  bool Zatwierdz();
  // Drops everything written; the target stays as it was.
  void Porzuc();

 private:
  QString sciezka_;
  QByteArray docelowy_, tymczasowy_;   // the file replaced (links followed) and the temporary one
  std::unique_ptr<QFileDevice> plik_;  // a QFile on the temporary file (QSaveFile on Windows)
  int fd_ = -1;
};

}  // namespace planora

// EWMAPA exchange: the line-oriented text file of the EWMAPA map program
// (export and two-pass import) and its layer-definition files.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <QIODevice>
#include <QString>

#include "model/dokument.h"

namespace planora {

class TZapisTekstu;

class TEWmapa {
 public:
  explicit TEWmapa(TDokument& dok) : dok_(dok) {}

  // Text scale denominator (500 for 1:500); set before each call.
  std::int32_t Skala = 500;

  // Writes the drawing; false if the file cannot be created or written or the
  // scale is not positive. The target is replaced only by a complete file.
  bool Eksportuj(const QString& plik);
  // Copies the two layer templates for every layer into the folder; existing
  // files are kept; failures are ignored.
  void UtworzWarstwy(const QString& katalog);
  // Reads a file into the document; false when it is unreadable or malformed
  // (what was read before the fault stays). Only a regular file is read. A
  // file is malformed when no section header is recognised in it, a header's
  // code is not 23 or 121, a number is malformed, a line is longer than any
  // record, a new layer would need an index beyond 16 bits, or a record holds
  // a value a document cannot hold (model/granice.h).
  bool Importuj(const QString& plik);
  // The same from an open, seekable device (read twice, from its start).
  bool Importuj(QIODevice& we);
  // After Importuj: the file could not be opened (nothing was read).
  bool Nieczytelny() const { return nieczytelny_; }
  // After Importuj: the number of elements it made.
  std::size_t Zaimportowane() const { return zaimportowane_; }

  // EWMAPA name of a layer: its name without spaces, cut to 10 characters.
  static std::string NazwaEwmapy(const std::string& nazwa);
  // Line-layer and text-layer file names for an EWMAPA layer name.
  static std::pair<std::string, std::string> PlikiWarstwy(const std::string& nazwaEwmapy);

  // Folder of the templates "LINIOWA-.--l" and "TEKSTOWA.--t"; "EWWarstwy" among the data files by default.
  QString KatalogSzablonow;

 private:
  void Odcinki(const TElement* e);
  void Opisy(const TElement* e);
  std::int64_t WysokoscNaPapierze(std::int64_t wysokosc) const;
  // One record line of section 23 or 121 on a layer; false when it is malformed or refused.
  bool Rekord(const std::string& linia, int sekcja, int warstwa);

  TDokument& dok_;
  TZapisTekstu* wy_ = nullptr;
  bool nieczytelny_ = false;
  std::size_t zaimportowane_ = 0;
};

}  // namespace planora

// EWMAPA exchange: the line-oriented text file of the EWMAPA map program
// (export and two-pass import) and its layer-definition files.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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
  // (what was read before the fault stays).
  bool Importuj(const QString& plik);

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

  TDokument& dok_;
  TZapisTekstu* wy_ = nullptr;
};

}  // namespace planora

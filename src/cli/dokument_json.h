// The document as JSON, for "dump" and "build". Stored numbers are JSON
// integers (the arc angles excepted); strings are Unicode, decoded from
// Windows-1250; the extent keys computed on reading are written by dump and
// ignored by build.
#pragma once
#include <string>
#include <QString>

#include "cli/json.h"
#include "model/dokument.h"

namespace planora::cli {

// The document as one JSON object (UTF-8, ends with a newline). `czcionki` is
// the font table as read, `wersja` the version word of the file.
std::string DokumentDoJson(const TDokument& dok, const std::vector<std::string>& czcionki, std::int32_t wersja);

// Fills an empty document from the JSON object; false with a description of
// the first problem in `blad`.
bool JsonDoDokumentu(const TJson& json, TDokument& dok, QString& blad);

}  // namespace planora::cli

// The document as JSON, for "dump" and "build". Stored numbers are JSON
// integers (the arc angles excepted); strings are Unicode, decoded from
// Windows-1250; the extent keys computed on reading are written by dump and
// ignored by build. Both directions stream: dump writes each element as it
// visits it, build links each element into the document as it reads it.
#pragma once
#include <cstdio>
#include <string>
#include <QString>

#include "cli/json.h"
#include "model/dokument.h"

namespace planora::cli {

// Writes the document as one JSON object (UTF-8, ends with a newline).
// `czcionki` is the font table as read, `wersja` the version word of the file.
// Nothing is allocated once the output has started. False on a write error.
bool ZapiszJson(const TDokument& dok, const std::vector<std::string>& czcionki, std::int32_t wersja, std::FILE* cel);

enum class TWynikJson { Ok, BladOdczytu, BladSkladni, BladSchematu };

// Fills an empty document from the JSON text of the source. On failure
// `blad` describes the first problem met: "line N: ..." for malformed JSON,
// "where: what" for JSON that does not fit the schema.
TWynikJson CzytajJson(TZrodloJson& zrodlo, TDokument& dok, QString& blad);

}  // namespace planora::cli

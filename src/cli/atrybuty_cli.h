// The attribute options shared by "select" (criteria) and "modify" (values).
#pragma once
#include <optional>

#include <QString>
#include <QStringList>

#include "edit/atrybuty.h"

namespace planora::cli {

struct TOpcjeAtrybutow {
  TAtrybuty Atrybuty;              // everything but the layer
  std::optional<QString> Warstwa;  // layer name, resolved once the document is open
};

// Usage line part and --help text of the options.
extern const char* const kSkladniaAtrybutow;
extern const char* const kOpisAtrybutow;

// Reads the attribute option a[i] with its value (i moves onto the value).
// Returns false when a[i] is no attribute option; sets blad for a missing or
// malformed value.
bool CzytajOpcjeAtrybutu(const QStringList& a, int& i, TOpcjeAtrybutow& o, QString& blad);

// Resolves the layer name in the document: false (message printed, exit 1)
// when no layer has that name.
bool UstalWarstwe(const TDokument& dok, TOpcjeAtrybutow& o);

}  // namespace planora::cli

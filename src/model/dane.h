// Files shipped with the program (the DXF header, the EWMAPA layer templates, ...).
#pragma once
#include <QString>

namespace planora {

// Full path of a shipped data file given its path relative to the data folder
// ("Naglowek", "EWWarstwy/LINIOWA-.--l"). The folder is looked for beside the
// executable ("data/"), in its ../share/planora/ (installed layout), then in
// the source tree's data folder compiled in as PLANORA_DATA_DIR. When the file
// is in none of them, the first candidate is returned, so that opening it
// fails with the caller's own message.
QString PlikDanych(const QString& wzgledna);

}  // namespace planora

// Reference files: other documents shown under the drawing. Their content is
// read onto layer 0, each element carrying its file's number as Zrodlo.
#pragma once
#include <cstddef>
#include <QString>
#include <QStringList>

#include "model/dokument.h"

namespace planora {

class TWejWyj;

// Attaches a file: appends its record (a new number from the counter, visible
// as layer 0 is, not read), reads it in reference mode and marks it read on
// success. A file that cannot be read stays listed; whatever was read stays.
// Returns the record's index.
std::size_t DolaczPlik(TDokument& dok, TWejWyj& ww, const QString& sciezka);
std::size_t DolaczPlik(TDokument& dok, const QString& sciezka);

// Detaches the file at an index: its layer-0 elements go, then its record.
// Nothing happens for an index outside the list.
void OdlaczPlik(TDokument& dok, std::size_t indeks);

// "Wid. wszyst.": flips every listed file's flag and the visibility of layer 0.
void PrzelaczWidocznoscOdniesien(TDokument& dok);

// Rows of the list: path, "TAK"/"NIE", "OK"/"----".
QList<QStringList> WierszeOdniesien(const TDokument& dok);

}  // namespace planora

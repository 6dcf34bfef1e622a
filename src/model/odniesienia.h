// Reference files: other documents shown under the drawing. Their content is
// read onto layer 0, each element carrying its file's number as Zrodlo.
#pragma once
#include <cstddef>
#include <cstdint>
#include <QString>
#include <QStringList>

#include "model/dokument.h"

namespace planora {

class TWejWyj;

// Attaches a file: appends its record (a new number from the counter, visible
// as layer 0 is, not read), reads it in reference mode and marks it read on
// success. A file that cannot be read stays listed; whatever was read stays.
// Only a regular file is read (a device or a pipe would be read for ever).
// A file that would take the reference files read for the drawing past
// LimitOdniesien stays listed, not read, with the message kPonadLimitOdniesien
// shown, or, when ponadLimit is given, with *ponadLimit set instead.
// Returns the record's index.
std::size_t DolaczPlik(TDokument& dok, TWejWyj& ww, const QString& sciezka, bool* ponadLimit = nullptr);
std::size_t DolaczPlik(TDokument& dok, const QString& sciezka);

// Bytes of reference files one drawing may read: ten times its own file, and
// never less than MinimalnyLimitOdniesien, so that a hostile list (a file
// naming itself thousands of times) cannot exhaust the machine.
std::uint64_t LimitOdniesien(const TDokument& dok);
inline std::uint64_t MinimalnyLimitOdniesien = std::uint64_t{256} << 20;  // tests lower it
inline const QString kPonadLimitOdniesien =
    QStringLiteral("Pliki odniesienia przekraczają dopuszczalny rozmiar! Pozostałe nie zostały wczytane.");

// Detaches the file at an index: its layer-0 elements go, then its record.
// Nothing happens for an index outside the list.
void OdlaczPlik(TDokument& dok, std::size_t indeks);

// "Wid. wszyst.": flips every listed file's flag and the visibility of layer 0.
void PrzelaczWidocznoscOdniesien(TDokument& dok);

// Rows of the list: path, "TAK"/"NIE", "OK"/"----".
QList<QStringList> WierszeOdniesien(const TDokument& dok);

}  // namespace planora

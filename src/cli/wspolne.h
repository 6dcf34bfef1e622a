// Document opening and saving shared by the subcommands, with the system's
// messages on stderr and the exit codes of the tool.
#pragma once
#include <QString>
#include <QStringList>

#include "model/dokument.h"
#include "model/wejwyj.h"

namespace planora::cli {

// Opens a document as the editor's "Otwórz" does (its reference files are
// attached). 0 on success; otherwise prints the system's message on stderr
// ("Błąd podczas odczytu pliku!" for a bad signature, the update message for a
// newer version, "Błąd odczytu pliku!" for any other damage) and returns 1.
// dolaczOdniesienia false lists the stored reference paths without reading them.
int OtworzDokumentCli(TDokument& dok, const QString& sciezka);
int OtworzDokumentCli(TDokument& dok, TWejWyj& ww, const QString& sciezka, bool dolaczOdniesienia = true);

// Usage error (exit 2, with a message) when the output names the same file as
// one of the inputs, however spelled (links and relative paths count);
// 0 otherwise. Nothing has been written when it refuses.
int WyjscieNieJestWejsciem(const QString& polecenie, const QString& wyjscie, const QStringList& wejscia);

// Writes the document with ZapiszDokument; 1 with "Błąd zapisu do pliku!" when
// the file could not be written (the previous file is then left as it was).
int ZapiszDokumentCli(TDokument& dok, const QString& sciezka);
int ZapiszDokumentCli(TDokument& dok, TWejWyj& ww, const QString& sciezka);

}  // namespace planora::cli

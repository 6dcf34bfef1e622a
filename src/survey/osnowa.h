// The control-network preview ("/OSNOWY") and its exchange with the network
// database: the points of "~OsnDane" on the four class layers, the fenced
// points written to "~ZaznOsn", and the reference file the database names in
// its registry key.
#pragma once
#include <cstdint>

#include <QDateTime>
#include <QString>

#include "model/dokument.h"

namespace planora {

inline constexpr const char* PlikDanychOsnowy = "~OsnDane";
inline constexpr const char* PlikZaznaczeniaOsnowy = "~ZaznOsn";
// Both files are sequences of records of this size: a short string (length
// byte and up to 7 characters), a 32-bit number, a 16-bit class, X and Y.
inline constexpr int DlugoscRekorduOsnowy = 30;

// Loads the records of a "~OsnDane" file: each becomes a point named
// prefix-number on the layer of its class (1-4 on layers 2-5), with the
// class's label height and mark radius. A record of another class is
// skipped. A file that cannot be read shows "Błąd podczas wyświetlania
// osnowy!" (BladOdczytu); so does, once, a file whose length is not a whole
// number of records or with a point a document cannot hold (coordinates
// beyond the limits of model/granice.h), after the sound records are loaded
// (Uszkodzony). Only a regular file is read.
enum class TWynikOsnowy { Wczytano, Uszkodzony, BladOdczytu };
TWynikOsnowy WczytajOsnowe(TDokument& d, const QString& plik);
// The same for the file's content.
TWynikOsnowy WczytajOsnowe(TDokument& d, const QByteArray& dane);

// Writes the identifiers of the given elements that are points on a layer
// named "1Klasa" ... "4Klasa" as "~ZaznOsn" records (prefix before the first
// "-", at most 7 characters, and the number after it; bytes 12-29 zero). The
// file is replaced whole or not at all. A number part that is not an integer
// shows "Blad podczas zaznaczania." and leaves no file (an old one is
// removed); so does a failed write.
enum class TWynikZaznaczenia { Zapisano, ZlyNumer, BladZapisu };
TWynikZaznaczenia ZapiszZaznaczenieOsnowy(const TDokument& d, const TListaElementow& elementy, const QString& plik);

// What the preview does each time the program becomes active.
class TPodgladOsnowy {
 public:
  // Reloads the "~OsnDane" file when it exists and its modification time is
  // later than that of the file last loaded: the document's own elements
  // (source 0) leave layers 2-5, then WczytajOsnowe. True when it reloaded.
  bool OdswiezDane(TDokument& d, const QString& plik);
  // Whether OdswiezDane would reload now.
  bool SaNoweDane(const QString& plik) const;

  // The reference file named by the database: attached the first time;
  // later, when the name changes, the one attached this way is replaced. An
  // empty name changes nothing. True when the reference list changed.
  bool UstawOdniesienie(TDokument& d, const QString& sciezka);

  // The value "PlikOdniesienia" of the database's settings (organisation
  // "Kartum", application "Bank"); empty when there is none.
  static QString OdniesienieZRejestru();

 private:
  QDateTime czas_;                  // of the file last loaded; invalid before the first
  std::uint32_t numerOdniesienia_ = 0;  // 0: none attached this way
  QString sciezkaOdniesienia_;
};

}  // namespace planora

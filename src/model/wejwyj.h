// Document (".plr") and symbol library ("psm") files: one reader/writer,
// little-endian, field by field. The reader checks a damaged file instead of
// trusting it: every count and length must fit in what is left of the file,
// and every record must keep the limits of model/granice.h.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>
#include <QByteArray>
#include <QString>

#include "model/dokument.h"
#include "model/granice.h"

namespace planora {

namespace pliki {
class TCzytnik;
class TZapis;
}

// Outcome of reading a document. ZlaSygnatura and BladOdczytu are errors (the
// caller's own error handling runs); NowszaWersja loads nothing and is not an error.
enum class TWynikOdczytu { Ok, ZlaSygnatura, NowszaWersja, BladOdczytu };

// Signature words and the newest version this program reads and writes.
constexpr std::uint32_t SygnaturaDokumentu1 = 0x8744EE5B;
constexpr std::uint32_t SygnaturaDokumentu2 = 0x022DB9B6;
constexpr std::int32_t NajnowszaWersja = 2;  // 2 only when arcs are written, else 1


class TWejWyj {
 public:
  // Font table: rebuilt by every document write, replaced by every document
  // read; library files index it.
  std::vector<std::string> Czcionki;

  // Reference mode (set while a reference file is attached): elements go to
  // layer 0 with NumerOdniesienia as their source; options, layers and the
  // reference list of the file are not taken over.
  bool TrybOdniesienia = false;
  std::uint32_t NumerOdniesienia = 0;

  // Version word of the last document read (as a signed number).
  std::int32_t WersjaOdczytana = 0;

  // Writes the document; false when the file could not be written or the
  // drawing holds an element beyond the limits of model/granice.h (the
  // previous file is then left as it was). No message: the caller shows its own.
  bool ZapiszDokument(TDokument& dok, const QString& sciezka);
  // The bytes ZapiszDokument writes (rebuilds Czcionki).
  QByteArray DokumentDoBajtow(const TDokument& dok);

  // Reads a document. Outside reference mode the drawing is emptied first.
  // dolaczOdniesienia false lists the stored reference paths without reading them.
  TWynikOdczytu CzytajDokument(TDokument& dok, const QString& sciezka, bool dolaczOdniesienia = true);
  TWynikOdczytu CzytajDokumentZDanych(TDokument& dok, std::span<const std::uint8_t> dane,
                                      bool dolaczOdniesienia = true);

  // Writes all patterns; "Błąd zapisu!" and false when the file could not be written.
  bool ZapiszBiblioteke(const std::vector<TSymbolWzorzec>& biblioteka, const QString& sciezka);
  QByteArray BibliotekaDoBajtow(const std::vector<TSymbolWzorzec>& biblioteka);
  // Appends the patterns of a library file; each entry that fails shows
  // "Błąd odczytu!". False when the file could not be opened or an entry failed.
  bool CzytajBiblioteke(std::vector<TSymbolWzorzec>& biblioteka, const QString& sciezka);
  bool CzytajBibliotekeZDanych(std::vector<TSymbolWzorzec>& biblioteka, std::span<const std::uint8_t> dane);

 private:
  void Zapisz(const TDokument& dok, pliki::TZapis& z);
  TWynikOdczytu CzytajZawartosc(TDokument& dok, pliki::TCzytnik& c, bool dolaczOdniesienia);
  bool CzytajBiblioteke(std::vector<TSymbolWzorzec>& biblioteka, pliki::TCzytnik& c);
};

// The program's one reader/writer.
TWejWyj& WejWyj();

// What "Otwórz" does to the model: empties the drawing, reads the document
// (attaching its reference files); on any read error shows "Błąd odczytu
// pliku!" and empties the drawing again. A file of a newer version shows its
// message, leaves the drawing empty and counts as success.
bool OtworzDokument(TDokument& dok, const QString& sciezka);
bool OtworzDokument(TDokument& dok, TWejWyj& ww, const QString& sciezka);

}  // namespace planora

// Readers of the Kartum object files. Each reads one text file into point or
// line elements of the document and returns true when it read the file to
// the end; a file that does not exist or cannot be read gives false without
// a message; a format error shows its message with the 1-based line number,
// keeps the elements made so far and gives false. A point whose values a
// document cannot hold (model/granice.h: a coordinate, or a mark, label
// offset, label height or label width from the options) is a format error of
// its line, so nothing is loaded that could not be saved and read back.
// Each reader also takes the bytes of a file already read (TTrescPliku).
#pragma once
#include <cstdint>
#include <QByteArray>
#include <QString>

#include "model/dokument.h"

namespace planora {

// Point size classes: mark radius and label height from the options.
enum class TKlasaPunktu { A, B, C };

// The content of a file already read.
struct TTrescPliku {
  QByteArray Bajty;
};

struct TAtrybutyLinii {
  std::uint16_t TypLinii = 0;
  std::int32_t Grubosc = 0;
  std::uint32_t Kolor = KolorJakWarstwa;
};

// "xy.osn": number, X, Y, four ignored columns, class flag "s" (fixed point,
// class A, red) or none (class B, black); Wspolczynnik 0.
bool CzytajPunktyOsnowy(TDokument& d, const QString& plik, int warstwa = 3);
bool CzytajPunktyOsnowy(TDokument& d, const TTrescPliku& plik, int warstwa = 3);

// "xy.sta", "XYH.mas": number, X, Y.
bool CzytajPunkty(TDokument& d, const QString& plik, int warstwa, TKlasaPunktu klasa, std::uint32_t kolor);
bool CzytajPunkty(TDokument& d, const TTrescPliku& plik, int warstwa, TKlasaPunktu klasa, std::uint32_t kolor);

// "blh.ref", "blh.grs": number, B (deg min sec), L (deg min sec), H; converted
// from code 25 into the options' GPS system (UkladGPS, Korekta65).
bool CzytajPunktyBLH(TDokument& d, const QString& plik, int warstwa, TKlasaPunktu klasa, std::uint32_t kolor);
bool CzytajPunktyBLH(TDokument& d, const TTrescPliku& plik, int warstwa, TKlasaPunktu klasa, std::uint32_t kolor);

// "xyz.ref": number, geocentric X, Y, Z; converted from code 26 likewise.
bool CzytajPunktyXYZ(TDokument& d, const QString& plik, int warstwa, TKlasaPunktu klasa, std::uint32_t kolor);
bool CzytajPunktyXYZ(TDokument& d, const TTrescPliku& plik, int warstwa, TKlasaPunktu klasa, std::uint32_t kolor);

// Pairs of point numbers (distances, azimuths, GNSS vectors): a line between
// the two points found on warstwaPunktow, from the one earlier in the point list.
bool CzytajPlanDlugosci(TDokument& d, const QString& plik, int warstwa, int warstwaPunktow, TAtrybutyLinii a);
bool CzytajPlanDlugosci(TDokument& d, const TTrescPliku& plik, int warstwa, int warstwaPunktow, TAtrybutyLinii a);

// Triples left, vertex, right: two lines left-vertex and vertex-right.
bool CzytajPlanKatow(TDokument& d, const QString& plik, int warstwa, int warstwaPunktow, TAtrybutyLinii a);
bool CzytajPlanKatow(TDokument& d, const TTrescPliku& plik, int warstwa, int warstwaPunktow, TAtrybutyLinii a);

// Station blocks of "kierunki" (directions on layer 4, distances on 8) and
// "Obsbieg" (directions on 10, distances on 11). Shows no messages.
enum class TRodzajStanowisk { Kierunki, Obsbieg };
bool CzytajStanowiska(TDokument& d, const QString& plik, TRodzajStanowisk rodzaj, int warstwaPunktow = 3);
bool CzytajStanowiska(TDokument& d, const TTrescPliku& plik, TRodzajStanowisk rodzaj, int warstwaPunktow = 3);

}  // namespace planora

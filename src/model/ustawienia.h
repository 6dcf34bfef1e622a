// Program settings that belong to the user, not to a drawing. Stored per
// user through QSettings (organisation "Kartum", application "Planora").
#pragma once
#include <cstdint>
#include <QString>

namespace planora {

struct TUstawienia {
  std::uint32_t DomyslnyKolorRastrow = 0x808080;
  std::uint8_t Kwantowanie = 3;
  bool CzytajAktywnyObiekt = true;
  QString NazwaObiektu;
  // The wheel as in GIS and CAD programs (away from the user zooms in, about
  // the cursor). Kept apart from the four values above: a missing or bad
  // value is simply off.
  bool KolkoGIS = false;

  // Reads the store; any failed read of the four values resets them to their
  // defaults and writes them back.
  static TUstawienia Wczytaj();
  void Domyslne() { *this = TUstawienia{}; }
  void Zapisz() const;
};

// Process-wide settings, read on first use.
TUstawienia& Ustawienia();

}  // namespace planora

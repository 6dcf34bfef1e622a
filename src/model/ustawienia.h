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

  // Reads the store; any failed read resets all four values to their
  // defaults and writes them back.
  static TUstawienia Wczytaj();
  void Domyslne() { *this = TUstawienia{}; }
  void Zapisz() const;
};

// Process-wide settings, read on first use.
TUstawienia& Ustawienia();

}  // namespace planora

// DXF export: the whole drawing as an ASCII DXF file. Map X (north) becomes
// DXF Y and map Y (east) DXF X; coordinates are written in metres.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <QString>

#include "model/dokument.h"

namespace planora {

class TZapisTekstu;

struct TKolorRGB {
  std::uint8_t R = 0, G = 0, B = 0;
  bool operator==(const TKolorRGB&) const = default;
};

class TDxf {
 public:
  explicit TDxf(const TDokument& dok);
  ~TDxf();

  // Writes the drawing to the file (replaced only by a complete file). False
  // when the file cannot be created or written or the header file cannot be read.
  bool Eksportuj(const QString& plik);

  // Nearest palette index of a Windows colour 0x00BBGGRR (lower index on ties).
  std::uint8_t IndeksKoloru(std::uint32_t kolor) const;
  const std::array<TKolorRGB, 256>& Paleta() const { return paleta_; }

  // The header copied before the tables; "Naglowek" among the data files by default.
  QString PlikNaglowka;

 private:
  bool PiszNaglowek();
  void PiszTabele();
  void PiszEncje();
  void PiszOkrag(const TOkrag* o);
  void PiszLinie(const TLinia* l);
  void PiszPolilinie(const TLinia* l);
  void PiszTekst(const TTekst* t);
  void PiszPunkt(const TPunkt* p);
  void PiszSymbol(const TSymbol* s);
  void PunktyTekstu(WorldCoord x10, WorldCoord y10, WorldCoord x, WorldCoord y);

  void Kod(int kod);
  void Wartosc(std::string_view s);
  void Liczba(std::int64_t v);
  void Metry(WorldCoord v);
  void Warstwa(const TElement* e);
  void KolorElementu(const TElement* e);
  std::uint8_t IndeksPamiec(std::uint32_t kolor);

  const TDokument& dok_;
  std::array<TKolorRGB, 256> paleta_{};
  std::unordered_map<std::uint32_t, std::uint8_t> pamiec_;
  TZapisTekstu* wy_ = nullptr;
};

}  // namespace planora

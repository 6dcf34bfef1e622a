// Byte-level reading and writing of element records, shared by the document
// and the library file. Used only by the reader/writer (wejwyj.cpp).
#pragma once
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>
#include <QIODevice>

#include "model/elementy.h"

namespace planora::pliki {

// Thrown when the data is short or damaged; the caller turns it into its message.
struct TBladOdczytu {};

class TZapis {
 public:
  // Bytes written so far; call Gotowe() before reading them.
  std::string Dane;
  // With a target the bytes go out whenever the buffer (sized by the caller)
  // is full; Oproznij() sends the rest. A failed write sets Blad.
  QIODevice* Cel = nullptr;
  bool Blad = false;

  template <typename T>
  void Liczba(T v) {
    using U = std::make_unsigned_t<T>;
    const U u = static_cast<U>(v);
    char* p = Miejsce(sizeof(T));
    for (std::size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<char>(static_cast<std::uint8_t>(u >> (8 * i)));
  }
  void U8(std::uint8_t v) { *Miejsce(1) = static_cast<char>(v); }
  void U16(std::uint16_t v) { Liczba(v); }
  void U32(std::uint32_t v) { Liczba(v); }
  void I32(std::int32_t v) { Liczba(v); }
  void I64(std::int64_t v) { Liczba(v); }
  void F64(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    Liczba(u);
  }
  void Tekst(const std::string& s) {
    U32(static_cast<std::uint32_t>(s.size()));
    Bajty(s.data(), s.size());
  }
  void Bajty(const void* p, std::size_t n) {
    if (n) std::memcpy(Miejsce(n), p, n);
  }
  std::size_t Rozmiar() const { return n_; }
  void Oproznij() {
    if (!Cel || n_ == 0) return;
    if (!Blad && Cel->write(Dane.data(), static_cast<qint64>(n_)) != static_cast<qint64>(n_)) Blad = true;
    n_ = 0;
  }
  // Trims the buffer to what was written.
  std::string& Gotowe() {
    Dane.resize(n_);
    return Dane;
  }

 private:
  char* Miejsce(std::size_t k) {
    if (n_ + k > Dane.size()) Oproznij();
    if (n_ + k > Dane.size()) Dane.resize(std::max<std::size_t>(2 * Dane.size(), n_ + k + 4096));
    char* p = Dane.data() + n_;
    n_ += k;
    return p;
  }
  std::size_t n_ = 0;
};

// Where a reader that does not hold the whole file gets more bytes.
class TZrodloDanych {
 public:
  virtual ~TZrodloDanych() = default;
  // Reads up to n bytes into cel: how many were read, 0 at the end, -1 on an error.
  virtual std::int64_t Czytaj(std::uint8_t* cel, std::int64_t n) = 0;
};

// Reads little-endian values from bytes in memory, or from a source through a
// small buffer (a big file is then never in memory as a whole). Every read
// past the end throws TBladOdczytu.
class TCzytnik {
 public:
  explicit TCzytnik(std::span<const std::uint8_t> dane)
      : p_(dane.data()), k_(dane.data() + dane.size()), rozmiar_(dane.size()) {}
  // A source that gives exactly `rozmiar` bytes (fewer is damage).
  TCzytnik(TZrodloDanych& zrodlo, std::uint64_t rozmiar)
      : zrodlo_(&zrodlo), nieprzeczytane_(rozmiar), rozmiar_(rozmiar) {}

  // Bytes of the whole input.
  std::uint64_t Rozmiar() const { return rozmiar_; }
  std::uint64_t Pozostalo() const { return static_cast<std::uint64_t>(k_ - p_) + nieprzeczytane_; }
  // True once a read asked for more than was left.
  bool Wyczerpany() const { return wyczerpany_; }

  void Wymagaj(std::size_t n) {
    if (n > static_cast<std::size_t>(k_ - p_)) Dociagnij(n);
  }
  // A count of records each at least minRozmiar bytes long must fit in the rest.
  void Licznik(std::uint32_t n, std::size_t minRozmiar) {
    if (static_cast<std::uint64_t>(n) * minRozmiar > Pozostalo()) {
      wyczerpany_ = true;
      throw TBladOdczytu{};
    }
  }
  template <typename T>
  T Liczba() {
    Wymagaj(sizeof(T));
    using U = std::make_unsigned_t<T>;
    U u = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) u |= static_cast<U>(static_cast<U>(p_[i]) << (8 * i));
    p_ += sizeof(T);
    return static_cast<T>(u);
  }
  std::uint8_t U8() { return Liczba<std::uint8_t>(); }
  std::uint16_t U16() { return Liczba<std::uint16_t>(); }
  std::uint32_t U32() { return Liczba<std::uint32_t>(); }
  std::int32_t I32() { return Liczba<std::int32_t>(); }
  std::int64_t I64() { return Liczba<std::int64_t>(); }
  double F64() {
    const std::uint64_t u = Liczba<std::uint64_t>();
    double v;
    std::memcpy(&v, &u, sizeof v);
    return v;
  }
  std::string Tekst() {
    std::string s;
    Tekst(s);
    return s;
  }
  // Into an existing string (its storage is reused).
  void Tekst(std::string& s) {
    const std::uint32_t n = U32();
    Wymagaj(n);
    s.assign(reinterpret_cast<const char*>(p_), n);
    p_ += n;
  }
  void Bajty(void* cel, std::size_t n) {
    Wymagaj(n);
    std::memcpy(cel, p_, n);
    p_ += n;
  }

 private:
  // Refills the buffer so that at least n bytes are in it.
  void Dociagnij(std::size_t n);

  const std::uint8_t* p_ = nullptr;
  const std::uint8_t* k_ = nullptr;
  TZrodloDanych* zrodlo_ = nullptr;
  std::uint64_t nieprzeczytane_ = 0;  // bytes of the source not yet in the buffer
  std::uint64_t rozmiar_ = 0;
  std::vector<std::uint8_t> bufor_;
  bool wyczerpany_ = false;
};

// Smallest record of each kind, common prefix included (a linear record with one vertex).
constexpr std::size_t kMinPunkt = 81, kMinLinia = 35, kMinTekst = 57, kMinOkrag = 55, kMinLuk = 55,
                      kMinSymbol = 41, kMinWarstwa = 20;

struct TKontekstZapisu {
  std::unordered_map<std::string, std::uint16_t> Indeksy;  // font name -> index
  bool Luki = false;  // arc children are written (documents of version 2)
};

struct TKontekstOdczytu {
  const std::vector<std::string>* Czcionki = nullptr;
  bool CzcionkaZastepcza = false;  // an index outside the table means "Courier New" (libraries)
  bool Luki = false;               // an arc kind word inside a symbol is followed by its record
};

// Record family of a kind code: 1 for linear kinds, 8 for circles, the code
// itself for points, texts, arcs and symbols; 0 for kinds without a record.
std::uint16_t Rodzina(std::uint16_t typ);

// Whether a child is written: not on layer 0, of a kind with a record, and
// not an arc unless arcs are written.
bool PotomekZapisywany(const TElement* e, bool luki);

// Writes a record (common prefix and fields; symbol children as kind word + record).
void ZapiszRekord(TZapis& z, const TElement* e, const TKontekstZapisu& k);

// Reads a record of the family of `rodzaj`; its own kind code must belong to
// that family. The extent is not computed here.
TRekord CzytajRekord(TCzytnik& c, std::uint16_t rodzaj, const TKontekstOdczytu& k, int glebokosc = 0);

// Reads `n` child entries (kind word, then record) and appends them to `dodaj`.
template <typename F>
void CzytajPotomkow(TCzytnik& c, std::uint32_t n, const TKontekstOdczytu& k, int glebokosc, F&& dodaj) {
  c.Licznik(n, 2);
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint16_t rodzaj = c.U16();
    if (Rodzina(rodzaj) == 0 || (rodzaj == reLuk && !k.Luki)) continue;  // followed by nothing
    TRekord d = CzytajRekord(c, rodzaj, k, glebokosc);
    UstalZakres(d.get());
    dodaj(d.release());
  }
}

}  // namespace planora::pliki

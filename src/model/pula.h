// Fixed-size record pool: element records and vertices are many and small,
// so they come from blocks instead of one heap block each. Blocks double in
// size up to 32 MiB: a small drawing takes little memory, a drawing of
// millions of records only a few dozen blocks. Records are handed out from
// the newest block front to back, so memory is touched only when it is used;
// freed records are reused first.
#pragma once
#include <cstddef>
#include <new>

namespace planora {

namespace pula {
// Memory for a pool block. Large blocks are taken from the system aligned to
// 2 MiB and backed by huge pages where the system offers them (one page
// fault per 2 MiB instead of per 4 KiB while a big file is read).
void* PrzydzielBlok(std::size_t bajty, std::size_t wyrownanie);
}  // namespace pula

template <std::size_t Rozmiar, std::size_t Wyrownanie>
class Pula {
 public:
  static void* Przydziel() {
    Pula& p = Instancja();
    if (Wolny* w = p.wolne_) {
      p.wolne_ = w->nast;
      return w;
    }
    if (p.biezacy_ == p.koniec_) p.Dolej();
    void* r = p.biezacy_;
    p.biezacy_ += kWielkosc;
    return r;
  }
  static void Zwolnij(void* ptr) noexcept {
    if (!ptr) return;
    Pula& p = Instancja();
    Wolny* w = static_cast<Wolny*>(ptr);
    w->nast = p.wolne_;
    p.wolne_ = w;
  }

 private:
  struct Wolny {
    Wolny* nast;
  };
  static constexpr std::size_t kWielkosc =
      ((Rozmiar < sizeof(Wolny) ? sizeof(Wolny) : Rozmiar) + Wyrownanie - 1) / Wyrownanie * Wyrownanie;
  static constexpr std::size_t kPierwszyBlok = 64 * 1024;
  static constexpr std::size_t kMaksBlok = 32 * 1024 * 1024;

  // Never destroyed: records may outlive static destruction order.
  static Pula& Instancja() {
    static Pula* p = new Pula;
    return *p;
  }
  void Dolej() {
    const std::size_t ile = (bajty_ < kMaksBlok ? bajty_ : kMaksBlok) / kWielkosc;
    biezacy_ = static_cast<char*>(pula::PrzydzielBlok(ile * kWielkosc, Wyrownanie));
    koniec_ = biezacy_ + ile * kWielkosc;
    bajty_ *= 2;
  }
  Wolny* wolne_ = nullptr;
  char* biezacy_ = nullptr;
  char* koniec_ = nullptr;
  std::size_t bajty_ = kPierwszyBlok;
};

// Gives a record type pooled operator new/delete (plain heap under sanitizers).
#ifdef PLANORA_BEZ_PULI
#define PLANORA_W_PULI(Typ)
#else
#define PLANORA_W_PULI(Typ)                                                                  \
  static void* operator new(std::size_t n) {                                                 \
    return n == sizeof(Typ) ? ::planora::Pula<sizeof(Typ), alignof(Typ)>::Przydziel()        \
                            : ::operator new(n);                                             \
  }                                                                                          \
  static void operator delete(void* p, std::size_t n) noexcept {                             \
    if (n == sizeof(Typ))                                                                    \
      ::planora::Pula<sizeof(Typ), alignof(Typ)>::Zwolnij(p);                                \
    else                                                                                     \
      ::operator delete(p);                                                                  \
  }
#endif

}  // namespace planora

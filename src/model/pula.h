// Fixed-size record pool: element records and vertices are many and small,
// so they come from chunks instead of one heap block each.
#pragma once
#include <cstddef>
#include <new>
#include <vector>

namespace planora {

template <std::size_t Rozmiar, std::size_t Wyrownanie>
class Pula {
 public:
  static void* Przydziel() {
    Pula& p = Instancja();
    if (!p.wolne_) p.Dolej();
    Wolny* w = p.wolne_;
    p.wolne_ = w->nast;
    return w;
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
  static constexpr std::size_t kNaBlok = 4096;

  // Never destroyed: records may outlive static destruction order.
  static Pula& Instancja() {
    static Pula* p = new Pula;
    return *p;
  }
  void Dolej() {
    char* blok = static_cast<char*>(::operator new(kWielkosc * kNaBlok, std::align_val_t(Wyrownanie)));
    bloki_.push_back(blok);
    for (std::size_t i = kNaBlok; i-- > 0;) {
      Wolny* w = reinterpret_cast<Wolny*>(blok + i * kWielkosc);
      w->nast = wolne_;
      wolne_ = w;
    }
  }
  Wolny* wolne_ = nullptr;
  std::vector<char*> bloki_;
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

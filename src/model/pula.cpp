/*
 * Supplies memory for pool blocks. On Linux, a request of at least 4 MiB with alignment up to 2
 * MiB is mapped anonymously, trimmed to start on a 2 MiB boundary and advised to use huge pages.
 * Every other request comes from aligned operator new.
 */
#include "model/pula.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace planora::pula {

void* PrzydzielBlok(std::size_t bajty, std::size_t wyrownanie) {
#if defined(__linux__)
  constexpr std::size_t kDuzaStrona = 2 * 1024 * 1024;
  if (bajty >= 2 * kDuzaStrona && wyrownanie <= kDuzaStrona) {
    // Map a little more, keep the 2 MiB-aligned part.
    const std::size_t calosc = bajty + kDuzaStrona;
    void* m = mmap(nullptr, calosc, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) throw std::bad_alloc();
    const auto poczatek = reinterpret_cast<std::uintptr_t>(m);
    // The 2 MiB mapped in excess lets the start round up to a 2 MiB boundary with room left for
    // the block, whose end is rounded up to a multiple of 4096 bytes. The head and tail outside
    // the block are unmapped.
    const std::uintptr_t wyrownany = (poczatek + kDuzaStrona - 1) & ~(kDuzaStrona - 1);
    const std::uintptr_t koniec = poczatek + calosc;
    const std::uintptr_t koniecBloku = wyrownany + ((bajty + 4095) & ~std::size_t{4095});
    if (wyrownany > poczatek) munmap(m, wyrownany - poczatek);
    if (koniec > koniecBloku) munmap(reinterpret_cast<void*>(koniecBloku), koniec - koniecBloku);
    void* blok = reinterpret_cast<void*>(wyrownany);
    madvise(blok, bajty, MADV_HUGEPAGE);  // advice only: without huge pages the block works the same
    return blok;
  }
#endif
  return ::operator new(bajty, std::align_val_t(wyrownanie));
}

}  // namespace planora::pula

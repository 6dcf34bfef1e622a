/*
 * Routes each tone request. While a recorder exists, the request is appended to the newest
 * recorder's list. Otherwise the console tone generator is tried on Linux, and if that fails the
 * installed fallback signal runs. Recorders nest like a stack, each one keeping the one before it.
 */
#include "edit/dzwiek.h"

#if defined(__linux__)
#include <fcntl.h>
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace planora {
namespace {

TNagrywanieTonow* nagrywanie = nullptr;

std::function<void()>& Zastepczy() {
  static std::function<void()> s;
  return s;
}

// The console tone generator, when this process may use it.
bool TonKonsoli(TTon ton) {
#if defined(__linux__)
  // The device is opened once, on the first tone, and the descriptor is kept for the whole run; a
  // failed open stays -1 and later tones skip straight to the fallback.
  static int fd = [] {
    for (const char* p : {"/dev/tty0", "/dev/console"}) {
      const int f = ::open(p, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
      if (f >= 0) return f;
    }
    return -1;
  }();
  if (fd < 0 || ton.Czestotliwosc <= 0) return false;
  // The duration goes above bit 16 and the divisor below it. For 1000 Hz and 100 ms this gives the
  // divisor 1193180/1000 = 1193 and the duration 100<<16.
  const unsigned long arg = (static_cast<unsigned long>(ton.CzasMs) << 16) |
                            static_cast<unsigned long>(1193180 / ton.Czestotliwosc);
  return ::ioctl(fd, KDMKTONE, arg) == 0;
#else
  (void)ton;
  return false;
#endif
}

}  // namespace

void Zagraj(TTon ton) {
  if (nagrywanie) {
    nagrywanie->Tony.push_back(ton);
    return;
  }
  if (TonKonsoli(ton)) return;
  if (Zastepczy()) Zastepczy()();
}

void UstawSygnalZastepczy(std::function<void()> sygnal) { Zastepczy() = std::move(sygnal); }

TNagrywanieTonow::TNagrywanieTonow() : poprzednie_(nagrywanie) { nagrywanie = this; }
TNagrywanieTonow::~TNagrywanieTonow() { nagrywanie = poprzednie_; }

}  // namespace planora

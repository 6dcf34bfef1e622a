// Tone service of the snapping: a short high tone when a key point is caught,
// a low one when a click is refused. A real tone is played where the platform
// offers one; otherwise the signal installed by the application (the system
// beep) is given. A recorder takes every request instead of sounding it.
#pragma once
#include <functional>
#include <vector>

namespace planora {

struct TTon {
  int Czestotliwosc = 0;  // Hz
  int CzasMs = 0;
  bool operator==(const TTon&) const = default;
};

constexpr TTon TonZnaleziono{1000, 100};
constexpr TTon TonOdmowa{200, 200};

// Plays a tone (or records it while a recorder exists).
void Zagraj(TTon ton);

// Fallback signal when no real tone can be played (the application installs QApplication::beep).
void UstawSygnalZastepczy(std::function<void()> sygnal);

// Records the requested tones for its lifetime; nothing is sounded meanwhile.
class TNagrywanieTonow {
 public:
  TNagrywanieTonow();
  ~TNagrywanieTonow();
  TNagrywanieTonow(const TNagrywanieTonow&) = delete;
  TNagrywanieTonow& operator=(const TNagrywanieTonow&) = delete;
  std::vector<TTon> Tony;

 private:
  TNagrywanieTonow* poprzednie_;
};

}  // namespace planora

// Single-instance guard of the control-network preview ("/OSNOWY"): the
// marker "~Jest" beside the program, held with a lock so that a marker left
// by a crashed preview does not block later starts.
#pragma once
#include <memory>
#include <QString>

class QLockFile;

namespace planora {

class TZnacznikOsnowy {
 public:
  TZnacznikOsnowy();
  ~TZnacznikOsnowy();
  TZnacznikOsnowy(const TZnacznikOsnowy&) = delete;
  TZnacznikOsnowy& operator=(const TZnacznikOsnowy&) = delete;

  // Takes the lock and creates "~Jest" in the folder; false when another
  // preview holds it. A marker whose lock nobody holds is stale and is taken over.
  bool Zajmij(const QString& folder);
  // Deletes the marker and releases the lock (also done by the destructor).
  void Zwolnij();
  bool Zajety() const { return zajety_; }

 private:
  std::unique_ptr<QLockFile> blokada_;
  QString znacznik_;
  bool zajety_ = false;
};

}  // namespace planora

// The one channel through which core code shows the system's messages.
// The editor shows a modal message box, the command-line tool prints to
// stderr, tests record what was shown.
#pragma once
#include <QString>

namespace planora {

class KanalKomunikatow {
 public:
  virtual ~KanalKomunikatow() = default;
  virtual void Pokaz(const QString& tekst) = 0;
};

// Installs the channel; nullptr restores the default (stderr).
void UstawKanalKomunikatow(KanalKomunikatow* kanal);
KanalKomunikatow* KanalKomunikatowBiezacy();

// Shows one message through the installed channel.
void Komunikat(const QString& tekst);

// Installs a channel for the lifetime of the object and restores the previous one.
class ZakresKanalu {
 public:
  explicit ZakresKanalu(KanalKomunikatow* kanal) : poprzedni_(KanalKomunikatowBiezacy()) {
    UstawKanalKomunikatow(kanal);
  }
  ~ZakresKanalu() { UstawKanalKomunikatow(poprzedni_); }
  ZakresKanalu(const ZakresKanalu&) = delete;
  ZakresKanalu& operator=(const ZakresKanalu&) = delete;

 private:
  KanalKomunikatow* poprzedni_;
};

}  // namespace planora

/*
 * Sends every message to one process-wide channel, which is stderr by default. Installing nullptr
 * brings the default back, so biezacy is never null and Komunikat needs no check.
 */
#include "model/komunikaty.h"

#include <cstdio>

namespace planora {
namespace {

class KanalStderr : public KanalKomunikatow {
 public:
  void Pokaz(const QString& tekst) override {
    const QByteArray b = tekst.toUtf8();
    // Each message is one UTF-8 line, flushed at once so that it is not lost if the process stops.
    std::fprintf(stderr, "%s\n", b.constData());
    std::fflush(stderr);
  }
};

KanalStderr domyslny;
KanalKomunikatow* biezacy = &domyslny;

}  // namespace

void UstawKanalKomunikatow(KanalKomunikatow* kanal) { biezacy = kanal ? kanal : &domyslny; }
KanalKomunikatow* KanalKomunikatowBiezacy() { return biezacy; }
void Komunikat(const QString& tekst) { biezacy->Pokaz(tekst); }

}  // namespace planora

#include "support/wsparcie.h"

namespace planora::test {

QString Dane(const QString& wzgledna) { return QStringLiteral(PLANORA_TEST_DIR "/") + wzgledna; }

}  // namespace planora::test

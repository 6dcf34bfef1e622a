/*
 * Splits EWMAPA arguments in one pass into --scale, optional --into and positionals. The first
 * malformed option stops the pass with Blad set. A missing --scale is reported only after a pass
 * with no other error. Repeating --scale or --into keeps the last value.
 */
#include "cli/skala.h"

namespace planora::cli {

TOpcjeEwmapy CzytajOpcjeEwmapy(const QStringList& a, bool zDo) {
  TOpcjeEwmapy o;
  bool jestSkala = false;
  for (int i = 0; i < a.size(); ++i) {
    if (a[i] == QLatin1String("--scale")) {
      if (i + 1 >= a.size()) {
        o.Blad = QStringLiteral("--scale needs a value");
        return o;
      }
      bool ok = false;
      // "0", "-3", "abc" and values beyond int range all fail here.
      const int v = a[++i].toInt(&ok);
      if (!ok || v <= 0) {
        o.Blad = QStringLiteral("--scale must be a positive integer (the N of 1:N)");
        return o;
      }
      o.Skala = v;
      jestSkala = true;
    } else if (zDo && a[i] == QLatin1String("--into")) {
      if (i + 1 >= a.size()) {
        o.Blad = QStringLiteral("--into needs a document");
        return o;
      }
      o.Do = a[++i];
    } else if (a[i].startsWith(QLatin1String("--"))) {
      o.Blad = QStringLiteral("unknown option ") + a[i];
      return o;
    } else {
      o.Pozycyjne.append(a[i]);
    }
  }
  if (!jestSkala) o.Blad = QStringLiteral("--scale N is required");
  return o;
}

}  // namespace planora::cli

/*
 * Splits a command line into positional arguments and known "--" options, each taking the number
 * of values given in znane. The first unknown or incomplete option stops parsing and sets Blad.
 * Option values can then be read as metres that a drawing can hold.
 */
#include "cli/argumenty.h"

#include "model/wejwyj.h"

namespace planora::cli {

TArgumenty CzytajArgumenty(const QStringList& a, const std::map<QString, int>& znane) {
  TArgumenty w;
  for (int i = 0; i < a.size(); ++i) {
    if (!a[i].startsWith(QLatin1String("--"))) {
      w.Pozycyjne.append(a[i]);
      continue;
    }
    const auto it = znane.find(a[i]);
    if (it == znane.end()) {
      w.Blad = QStringLiteral("unknown option ") + a[i];
      return w;
    }
    // "--rect" with 4 values at i = 5 needs indexes 6 to 9, so a.size() must be at least 10.
    if (i + it->second >= a.size()) {
      w.Blad = a[i] + QStringLiteral(" needs %1 value(s)").arg(it->second);
      return w;
    }
    // If an option is repeated, the later occurrence replaces the earlier one.
    w.Opcje[a[i]] = a.mid(i + 1, it->second);
    i += it->second;
  }
  return w;
}

std::optional<WorldCoord> Metry(const QString& tekst) {
  const auto v = CzytajMetry(tekst);
  if (!v || !GeometriaDopuszczalna(*v)) return std::nullopt;
  return v;
}

bool MetryOpcji(TArgumenty& a, const char* nazwa, WorldCoord* cel) {
  // Precondition: the option was given (check Jest first), since map::at throws otherwise.
  const QStringList& v = a.Opcje.at(QString::fromLatin1(nazwa));
  for (int i = 0; i < v.size(); ++i) {
    const auto m = Metry(v[i]);
    if (!m) {
      a.Blad = QStringLiteral("%1: '%2' is not a distance in metres a drawing can hold").arg(QLatin1String(nazwa), v[i]);
      return false;
    }
    // cel must have room for as many values as the option takes.
    cel[i] = *m;
  }
  return true;
}

}  // namespace planora::cli

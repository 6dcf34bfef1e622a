// Options of the point, section and symbol subcommands: named options with a
// fixed number of values, flags, positional arguments, and metre values.
#pragma once
#include <map>
#include <optional>

#include <QStringList>

#include "model/liczby.h"

namespace planora::cli {

struct TArgumenty {
  QStringList Pozycyjne;
  std::map<QString, QStringList> Opcje;  // "--rect" -> its values ({} for a flag)
  QString Blad;                          // a usage error, empty when none
  bool Jest(const char* nazwa) const { return Opcje.count(QString::fromLatin1(nazwa)) != 0; }
  QString Wartosc(const char* nazwa, int i = 0) const { return Opcje.at(QString::fromLatin1(nazwa)).at(i); }
};

// znane: option name -> how many values follow it (0 for a flag).
TArgumenty CzytajArgumenty(const QStringList& a, const std::map<QString, int>& znane);

// Metres ("." separator) as world units; nullopt when the text is not a
// number or the value lies beyond what a document can hold.
std::optional<WorldCoord> Metry(const QString& tekst);

// The values of an option read as metres into `cel`; false (with the usage
// error in Blad) when one is not.
bool MetryOpcji(TArgumenty& a, const char* nazwa, WorldCoord* cel);

}  // namespace planora::cli

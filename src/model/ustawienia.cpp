/*
 * Loads and stores the user settings through QSettings, with the same organisation and application
 * names for reading and writing. Wczytaj reads the wheel flag on its own, then the three integers
 * and the object name. If any integer is missing or not a number, or the name is present but not a
 * string, it writes all defaults back, keeping the wheel flag as read. Ustawienia keeps the result
 * in a function-local static.
 */
#include "model/ustawienia.h"

#include <QSettings>

namespace planora {
namespace {

const char* const kKolor = "Domyślny kolor rastrów";
const char* const kKwant = "Kwantowanie";
const char* const kCzytaj = "CzytajAktywnyObiektKartum";
const char* const kNazwa = "NazwaObiektuKartum";
const char* const kKolko = "KolkoJakGIS";

// An integer value: present, and a number (registry integers arrive as
// numbers, ini-file values as text).
bool CzytajCalkowita(const QSettings& s, const char* klucz, qlonglong& wynik) {
  const QVariant v = s.value(QString::fromUtf8(klucz));
  if (!v.isValid()) return false;
  bool ok = false;
  // Text values are trimmed before parsing, so " 3 " reads as 3; a value of another type that
  // cannot convert leaves ok false.
  if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray)
    wynik = v.toString().trimmed().toLongLong(&ok);
  else if (v.canConvert<qlonglong>())
    wynik = v.toLongLong(&ok);
  return ok;
}

}  // namespace

TUstawienia TUstawienia::Wczytaj() {
  QSettings s(QStringLiteral("Kartum"), QStringLiteral("Planora"));
  qlonglong kolko = 0;
  const bool kolkoGIS = CzytajCalkowita(s, kKolko, kolko) && kolko != 0;
  TUstawienia u;
  u.KolkoGIS = kolkoGIS;
  qlonglong kolor = 0, kwant = 0, czytaj = 0;
  bool ok = CzytajCalkowita(s, kKolor, kolor) && CzytajCalkowita(s, kKwant, kwant) &&
            CzytajCalkowita(s, kCzytaj, czytaj);
  if (ok) {
    const QVariant nazwa = s.value(QString::fromUtf8(kNazwa));
    if (nazwa.isValid() && nazwa.typeId() != QMetaType::QString) ok = false;
    if (ok) {
      u.DomyslnyKolorRastrow = static_cast<std::uint32_t>(kolor);
      // Only the low byte is kept: a stored 259 becomes 3.
      u.Kwantowanie = static_cast<std::uint8_t>(kwant & 0xFF);
      u.CzytajAktywnyObiekt = czytaj != 0;
      u.NazwaObiektu = nazwa.toString();
      return u;
    }
  }
  TUstawienia d;
  d.KolkoGIS = kolkoGIS;
  d.Zapisz();
  return d;
}

void TUstawienia::Zapisz() const {
  QSettings s(QStringLiteral("Kartum"), QStringLiteral("Planora"));
  s.setValue(QString::fromUtf8(kKolor), static_cast<qlonglong>(DomyslnyKolorRastrow));
  s.setValue(QString::fromUtf8(kKwant), static_cast<int>(Kwantowanie));
  s.setValue(QString::fromUtf8(kCzytaj), CzytajAktywnyObiekt ? 1 : 0);
  s.setValue(QString::fromUtf8(kNazwa), NazwaObiektu);
  s.setValue(QString::fromUtf8(kKolko), KolkoGIS ? 1 : 0);
  s.sync();
}

TUstawienia& Ustawienia() {
  static TUstawienia u = TUstawienia::Wczytaj();
  return u;
}

}  // namespace planora

// The bodies of the fuzz targets of the text readers: each feeds one input to
// its reader and checks what must hold whatever the input. They return false
// when a property broke; the fuzz targets abort on that, the corpus replay
// test (tests/exchange, tests/survey) reports it.
//
// Properties: the reader does not crash or hang; it reports a failure with
// its message (the Kartum readers: a result of false comes with a message,
// true with none; "~OsnDane": damage with one message); and whatever it put
// into the drawing saves and reads back to the same bytes, so nothing
// unreadable can ever be saved.
#pragma once
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "exchange/ewmapa.h"
#include "exchange/przenumerowanie.h"
#include "exchange/punkty.h"
#include "model/wejwyj.h"
#include "support/wsparcie.h"
#include "survey/czytniki.h"
#include "survey/osnowa.h"

namespace planora::fuzz {

inline std::span<const std::uint8_t> Bajty(const QByteArray& b) {
  return {reinterpret_cast<const std::uint8_t*>(b.constData()), static_cast<std::size_t>(b.size())};
}

// The drawing saves (the save's own guard passes), reads back without error
// and saves again to the same bytes.
inline bool ZapisOdczytywalny(const TDokument& d) {
  if (!DokumentDopuszczalny(d)) return false;
  TWejWyj ww;
  const QByteArray raz = ww.DokumentDoBajtow(d);
  TDokument d2;
  if (ww.CzytajDokumentZDanych(d2, Bajty(raz), false) != TWynikOdczytu::Ok) return false;
  return ww.DokumentDoBajtow(d2) == raz;
}

// The options the first byte of an input chooses: the point sizes (defaults,
// far beyond the limits, at the limit, negative) and the GPS target system.
inline void UstawOpcje(TOpcje& o, std::uint8_t b) {
  const std::int64_t wartosci[] = {0, std::int64_t{1} << 62, MaksWartoscGeometrii, -(std::int64_t{1} << 61)};
  if (const std::int64_t v = wartosci[b & 3]) {
    o.WielkoscPunktuA = o.WielkoscPunktuB = o.WielkoscPunktuC = v;
    o.WysokoscOpisuA = o.WysokoscOpisuB = o.WysokoscOpisuC = v;
  }
  o.UkladGPS = 1 + (b >> 2) % 24;
}

// EWMAPA import at a scale from the first byte.
inline bool CelEwmapa(std::span<const std::uint8_t> wejscie) {
  if (wejscie.empty()) return true;
  TDokument d;
  TEWmapa ew(d);
  const std::int32_t skale[] = {500, 1, 1000000, 2147483647};
  ew.Skala = skale[wejscie[0] & 3];
  QByteArray b(reinterpret_cast<const char*>(wejscie.data() + 1), static_cast<qsizetype>(wejscie.size() - 1));
  QBuffer we(&b);
  if (!we.open(QIODevice::ReadOnly)) return false;
  ew.Importuj(we);
  return ZapisOdczytywalny(d);
}

enum class TCzytnikKartum { Osnowa, Punkty, BLH, XYZ, Dlugosci, Katy, Stanowiska };

// A Kartum reader. The first byte chooses the options; for the observation
// readers the rest up to a NUL byte is a point list read first onto the
// lookup layers 3 and 13 (without one, points "1" to "9"), the rest the plan.
inline bool CelKartum(TCzytnikKartum czytnik, std::span<const std::uint8_t> wejscie) {
  if (wejscie.empty()) return true;
  TDokument d;
  QByteArray plik(reinterpret_cast<const char*>(wejscie.data() + 1), static_cast<qsizetype>(wejscie.size() - 1));
  const bool obserwacje = czytnik >= TCzytnikKartum::Dlugosci;
  if (obserwacje) {
    QByteArray punkty = "1 0 0\n2 10 0\n3 0 10\n4 10 10\n5 5 5\n6 -5 5\n7 5 -5\n8 1e3 1\n9 1 1e3\n";
    if (const qsizetype nul = plik.indexOf('\0'); nul >= 0) {
      punkty = plik.left(nul);
      plik = plik.mid(nul + 1);
    }
    test::Komunikaty cisza;
    CzytajPunkty(d, TTrescPliku{punkty}, 3, TKlasaPunktu::B, 0);
    CzytajPunkty(d, TTrescPliku{punkty}, 13, TKlasaPunktu::B, 0);
  }
  UstawOpcje(d.Opcje, wejscie[0]);
  test::Komunikaty komunikaty;
  const TTrescPliku t{plik};
  bool wynik = true;
  switch (czytnik) {
    case TCzytnikKartum::Osnowa: wynik = CzytajPunktyOsnowy(d, t, 3); break;
    case TCzytnikKartum::Punkty: wynik = CzytajPunkty(d, t, 2, TKlasaPunktu::A, 0x0000FF); break;
    case TCzytnikKartum::BLH: wynik = CzytajPunktyBLH(d, t, 14, TKlasaPunktu::A, KolorJakWarstwa); break;
    case TCzytnikKartum::XYZ: wynik = CzytajPunktyXYZ(d, t, 14, TKlasaPunktu::C, KolorJakWarstwa); break;
    case TCzytnikKartum::Dlugosci: wynik = CzytajPlanDlugosci(d, t, 15, 13, {0, 1, KolorJakWarstwa}); break;
    case TCzytnikKartum::Katy: wynik = CzytajPlanKatow(d, t, 5, 3, {3, 1, KolorJakWarstwa}); break;
    case TCzytnikKartum::Stanowiska: {
      const auto rodzaj = wejscie[0] & 0x80 ? TRodzajStanowisk::Obsbieg : TRodzajStanowisk::Kierunki;
      wynik = CzytajStanowiska(d, t, rodzaj, 3);
      break;
    }
  }
  if (wynik != komunikaty.lista.isEmpty()) return false;
  return ZapisOdczytywalny(d);
}

// Renumbering by a dictionary over points with ordinary labels and one
// ("H") whose label height is at the limit, so that a longer number would
// make its label too wide. A refused dictionary changes nothing.
inline bool CelSlownik(std::span<const std::uint8_t> wejscie) {
  TDokument d;
  CzytajPunkty(d, TTrescPliku{QByteArray("1 0 0\n2 1 1\n1 2 2\nH 3 3\nA 4 4\n")}, 2, TKlasaPunktu::A, 0);
  d.TWar[3].Zablokowana = 1;
  CzytajPunkty(d, TTrescPliku{QByteArray("1 5 5\n2 6 6\n")}, 3, TKlasaPunktu::A, 0);
  d.Opcje.WysokoscOpisuC = MaksWartoscGeometrii;
  CzytajPunkty(d, TTrescPliku{QByteArray("H 7 7\n")}, 12, TKlasaPunktu::C, 0);
  std::vector<std::string> przed;
  for (const TElement* e = d.Punkty.Pierwszy; e; e = e->Nast) przed.push_back(static_cast<const TPunkt*>(e)->Numer);
  TPrzenumerowanie p(d);
  const bool wynik = p.Przenumeruj(std::string(reinterpret_cast<const char*>(wejscie.data()), wejscie.size()));
  std::size_t i = 0, zmienione = 0;
  for (const TElement* e = d.Punkty.Pierwszy; e; e = e->Nast, ++i) {
    const std::string& numer = static_cast<const TPunkt*>(e)->Numer;
    if (!wynik && numer != przed[i]) return false;
    if (numer != przed[i]) ++zmienione;
  }
  if (wynik && zmienione != p.Zmienionych()) return false;
  return ZapisOdczytywalny(d);
}

// The "~OsnDane" records onto the preview's class layers; the first byte
// chooses the label font (each font measures the labels its own way). A
// whole, sound file loads without a message; any damage gives one message.
inline bool CelOsnDane(std::span<const std::uint8_t> wejscie) {
  if (wejscie.empty()) return true;
  TDokument d(true);
  const char* czcionki[] = {"Courier New", "Arial", "Times New Roman", ""};
  d.BiezacaCzcionka = czcionki[wejscie[0] & 3];
  const QByteArray dane(reinterpret_cast<const char*>(wejscie.data() + 1), static_cast<qsizetype>(wejscie.size() - 1));
  test::Komunikaty komunikaty;
  const TWynikOsnowy w = WczytajOsnowe(d, dane);
  if (w == TWynikOsnowy::BladOdczytu) return false;
  if (komunikaty.lista.size() != (w == TWynikOsnowy::Wczytano ? 0 : 1)) return false;
  if (d.Punkty.Liczba > static_cast<std::size_t>(dane.size() / DlugoscRekorduOsnowy)) return false;
  return ZapisOdczytywalny(d);
}

// A point list with the import settings the first byte chooses (sizes far
// beyond the limits, at the limit, negative; points numbered 0 kept or not).
// A refused list adds nothing; an accepted one adds what it reports.
inline bool CelListaPunktow(std::span<const std::uint8_t> wejscie) {
  if (wejscie.empty()) return true;
  TDokument d;
  TUstawieniaImportu u;
  const std::int64_t rozmiary[] = {0, std::int64_t{1} << 62, MaksWartoscGeometrii, -(std::int64_t{1} << 40)};
  if (const std::int64_t v = rozmiary[wejscie[0] & 3]) u.Promien = u.DX = u.DY = v;
  if (const std::int64_t v = rozmiary[(wejscie[0] >> 2) & 3]) u.Wysokosc = v;
  u.PomijajZero = !(wejscie[0] & 0x10);
  d.AktywnaWarstwa = wejscie[0] & 0x20 ? 3 : 1;
  const std::string_view lista(reinterpret_cast<const char*>(wejscie.data() + 1), wejscie.size() - 1);
  const TWynikImportu w = ImportujPunkty(d, lista, u);
  if (w.Stan == TWynikImportu::NieMoznaOtworzyc) return false;
  if (w.Stan == TWynikImportu::BladWPliku ? (d.Punkty.Liczba != 0 || w.Linia == 0) : d.Punkty.Liczba != w.Dodano)
    return false;
  return ZapisOdczytywalny(d);
}

// Replays the kept inputs of one target (fuzz/korpus/<cel>) through its
// body: the names of the files whose property broke, separated by spaces
// (empty when none did). The count of files read is left in *przeczytane.
template <typename F>
std::string Powtorz(const QString& katalog, F cel, int* przeczytane) {
  QStringList zle;
  *przeczytane = 0;
  const QDir d(katalog);
  for (const QString& nazwa : d.entryList(QDir::Files, QDir::Name)) {
    QFile f(d.filePath(nazwa));
    if (!f.open(QIODevice::ReadOnly)) {
      zle.append(nazwa);
      continue;
    }
    ++*przeczytane;
    if (!cel(Bajty(f.readAll()))) zle.append(nazwa);
  }
  return zle.join(QLatin1Char(' ')).toStdString();
}

}  // namespace planora::fuzz

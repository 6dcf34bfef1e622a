/*
 * Converts between the network database's 30-byte records and points in the document. Each record
 * holds a length byte with the prefix at 1-7, an int32 number at 8, an int16 class at 12 and int64
 * X and Y at 14 and 22. WczytajOsnowe decodes records into labelled points on their class layers
 * and counts damaged ones. ZapiszZaznaczenieOsnowy encodes chosen class-layer points back into
 * records. TPodgladOsnowy reloads the data file when its time stamp moves on and keeps one
 * reference file attached, remembering its number and path.
 */
#include "survey/osnowa.h"

#include <array>
#include <charconv>
#include <cstring>
#include <limits>

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "model/cp1250.h"
#include "model/granice.h"
#include "model/komunikaty.h"
#include "model/odniesienia.h"
#include "model/plik.h"

namespace planora {
namespace {

constexpr const char* kBladWyswietlania = "Błąd podczas wyświetlania osnowy!";
constexpr const char* kBladZaznaczania = "Blad podczas zaznaczania.";
constexpr int kMaksPrefiksu = 7;

struct TKlasaOsnowy {
  int Warstwa;
  std::int64_t Wysokosc, Promien;
};
// Indexed by class minus one: the layer 2-5, the label height and the mark radius.
constexpr std::array<TKlasaOsnowy, 4> kKlasy = {{
    {2, 500000, 300000},
    {3, 500000, 250000},
    {4, 350000, 150000},
    {5, 250000, 75000},
}};

template <class T>
T Czytaj(const char* p) {
  T v;
  // memcpy reads from any offset, so the unaligned fields at 14 and 22 pose no problem.
  std::memcpy(&v, p, sizeof v);  // records are little-endian, as is every target
  return v;
}

template <class T>
void Wpisz(char* p, T v) {
  std::memcpy(p, &v, sizeof v);
}

bool WarstwaKlasy(const std::string& nazwa) {
  // Exactly six characters, a digit 1-4 followed by "Klasa"; "5Klasa" and "1Klasa2" do not count.
  return nazwa.size() == 6 && nazwa[0] >= '1' && nazwa[0] <= '4' && nazwa.compare(1, 5, "Klasa") == 0;
}

// The number part of an identifier: an optional sign and decimal digits, in range.
std::optional<std::int32_t> Calkowita(std::string_view t) {
  // from_chars rejects a leading "+", so it is dropped here, and "+-5" is refused so that one sign
  // cannot follow another; text beyond the int32 range fails through ec.
  if (!t.empty() && t.front() == '+') {
    t.remove_prefix(1);
    if (!t.empty() && t.front() == '-') return std::nullopt;
  }
  if (t.empty()) return std::nullopt;
  std::int32_t v = 0;
  const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
  return v;
}

}  // namespace

TWynikOsnowy WczytajOsnowe(TDokument& d, const QString& plik) {
  // Only a regular file: a device or a pipe could be read for ever.
  QFile f;
  QByteArray dane;
  // readAll runs only once the file is open, and a read error is reported like a missing file.
  if (!JestPlikiem(plik) || !OtworzDoOdczytu(f, plik) || (dane = f.readAll(), f.error() != QFileDevice::NoError)) {
    Komunikat(QString::fromUtf8(kBladWyswietlania));
    return TWynikOsnowy::BladOdczytu;
  }
  return WczytajOsnowe(d, dane);
}

TWynikOsnowy WczytajOsnowe(TDokument& d, const QByteArray& dane) {
  // A trailing partial record is ignored but marks the file as damaged; 65 bytes give two records
  // and the message.
  bool uszkodzony = dane.size() % DlugoscRekorduOsnowy != 0;
  const qsizetype n = dane.size() / DlugoscRekorduOsnowy;
  for (qsizetype i = 0; i < n; ++i) {
    const char* r = dane.constData() + i * DlugoscRekorduOsnowy;
    const std::int16_t klasa = Czytaj<std::int16_t>(r + 12);
    if (klasa < 1 || klasa > 4) continue;  // no layer or sizes of its own
    const TKlasaOsnowy& k = kKlasy[static_cast<std::size_t>(klasa - 1)];
    // A drawing lacking the class's layer skips the record without counting it as damage.
    if (k.Warstwa >= static_cast<int>(d.TWar.size())) continue;
    const WorldCoord x = Czytaj<std::int64_t>(r + 14), y = Czytaj<std::int64_t>(r + 22);
    if (!GeometriaDopuszczalna(x) || !GeometriaDopuszczalna(y)) {
      uszkodzony = true;
      continue;
    }
    // The length byte is capped at 7 so the prefix never reaches the number at byte 8; prefix "AB"
    // with number 17 gives "AB-17".
    const int dlugosc = std::min(static_cast<int>(static_cast<unsigned char>(r[0])), kMaksPrefiksu);
    auto* p = new TPunkt;
    p->Numer.assign(r + 1, static_cast<std::size_t>(dlugosc));
    p->Numer += '-';
    p->Numer += std::to_string(Czytaj<std::int32_t>(r + 8));
    p->Warstwa = static_cast<std::uint16_t>(k.Warstwa);
    p->Kolor = KolorJakWarstwa;
    p->X = x;
    p->Y = y;
    p->Wielkosc = k.Promien;
    p->OpisWysokosc = k.Wysokosc;
    p->OpisX = x + k.Promien;
    p->OpisY = y + k.Promien;
    p->Czcionka = d.BiezacaCzcionka;
    p->AtrybutCzcionki = d.BiezacyAtrybutCzcionki;
    p->Justowanie = d.BiezaceJustowanie;
    p->OpisSzerokosc = SzerokoscTekstu(p->Numer, d.BiezacaCzcionka, p->OpisWysokosc);
    p->Wspolczynnik = 10000;
    // A point whose mark or label would reach beyond what a document holds is damage.
    if (!ElementDopuszczalny(d, p)) {
      // The point was never added to the document, so it is released here.
      ZwolnijRekord(p);
      uszkodzony = true;
      continue;
    }
    UstalZakres(p);
    d.DodajElement(p, 0);
  }
  // The message is shown once, however many records were damaged.
  if (!uszkodzony) return TWynikOsnowy::Wczytano;
  Komunikat(QString::fromUtf8(kBladWyswietlania));
  return TWynikOsnowy::Uszkodzony;
}

TWynikZaznaczenia ZapiszZaznaczenieOsnowy(const TDokument& d, const TListaElementow& elementy, const QString& plik) {
  QByteArray dane;
  for (const TElement* e : elementy) {
    if (e->Typ != rePunkt || e->Warstwa >= d.TWar.size() || !WarstwaKlasy(d.TWar[e->Warstwa].Nazwa)) continue;
    const std::string& numer = static_cast<const TPunkt*>(e)->Numer;
    // The split is at the first "-": "AB-12" gives "AB" and 12, a number without "-" is read whole
    // with an empty prefix, and "AB-1-2" fails because "1-2" is not an integer.
    const std::size_t myslnik = numer.find('-');
    const std::string_view prefiks =
        myslnik == std::string::npos ? std::string_view() : std::string_view(numer).substr(0, myslnik);
    const auto liczba =
        Calkowita(myslnik == std::string::npos ? std::string_view(numer) : std::string_view(numer).substr(myslnik + 1));
    if (!liczba) {
      // An old selection file is removed before returning, so none is left behind.
      UsunPlik(plik);
      Komunikat(QString::fromUtf8(kBladZaznaczania));
      return TWynikZaznaczenia::ZlyNumer;
    }
    // Zeroed, so the class, X and Y bytes of each written record stay zero.
    char r[DlugoscRekorduOsnowy] = {};
    const std::size_t dl = std::min<std::size_t>(prefiks.size(), kMaksPrefiksu);
    r[0] = static_cast<char>(dl);
    std::memcpy(r + 1, prefiks.data(), dl);
    Wpisz<std::int32_t>(r + 8, *liczba);
    dane.append(r, DlugoscRekorduOsnowy);
  }
  TZapisPliku f(plik);
  if (!f.Otworz() || f.Plik().write(dane) != dane.size() || !f.Zatwierdz()) {
    f.Porzuc();
    // A stale selection must not pass for this one.
    UsunPlik(plik);
    Komunikat(QString::fromUtf8(kBladZaznaczania));
    return TWynikZaznaczenia::BladZapisu;
  }
  return TWynikZaznaczenia::Zapisano;
}

bool TPodgladOsnowy::SaNoweDane(const QString& plik) const {
  const QFileInfo info(plik);
  // An unset time means nothing was loaded yet, so any existing file counts; otherwise only a
  // strictly later time does.
  return info.isFile() && (!czas_.isValid() || info.lastModified() > czas_);
}

bool TPodgladOsnowy::OdswiezDane(TDokument& d, const QString& plik) {
  if (!SaNoweDane(plik)) return false;
  const QFileInfo info(plik);
  // The time is taken before reading, so a change made during the load is picked up next time; a
  // damaged file is not retried until it changes again.
  const QDateTime czas = info.lastModified();
  for (int w = 2; w <= 5; ++w)
    if (w < static_cast<int>(d.TWar.size())) d.UsunElementyWarstwy(w, 0);
  WczytajOsnowe(d, info.filePath());
  czas_ = czas;
  return true;
}

bool TPodgladOsnowy::UstawOdniesienie(TDokument& d, const QString& sciezka) {
  if (sciezka.isEmpty()) return false;
  if (numerOdniesienia_ != 0) {
    // The same path is never attached twice this way, even after the user detached it.
    if (sciezka == sciezkaOdniesienia_) return false;
    // The one attached this way goes (unless the user detached it already).
    for (std::size_t i = 0; i < d.PlikiOdniesienia.size(); ++i)
      if (d.PlikiOdniesienia[i].Numer == numerOdniesienia_) {
        OdlaczPlik(d, i);
        break;
      }
  }
  const std::size_t i = DolaczPlik(d, sciezka);
  // The number is kept rather than the index i, because later attach and detach calls can shift
  // positions in the list.
  numerOdniesienia_ = d.PlikiOdniesienia[i].Numer;
  sciezkaOdniesienia_ = sciezka;
  return true;
}

QString TPodgladOsnowy::OdniesienieZRejestru() {
  const QSettings s(QStringLiteral("Kartum"), QStringLiteral("Bank"));
  return s.value(QStringLiteral("PlikOdniesienia")).toString();
}

}  // namespace planora

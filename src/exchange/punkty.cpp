#include "exchange/punkty.h"

#include <cstring>

#include <QFile>

#include "exchange/tokeny.h"
#include "exchange/zapis.h"
#include "model/cp1250.h"
#include "model/granice.h"
#include "model/plik.h"
#include "model/wejwyj.h"

namespace planora {
namespace {

// Calls f(line, number) for every line of the data (ends CR LF, LF or CR;
// no empty line after a final line end) until f returns false.
template <typename F>
void ZaLiniach(std::string_view dane, F&& f) {
  std::size_t nr = 0;
  while (!dane.empty()) {
    const void* lf = std::memchr(dane.data(), '\n', dane.size());
    const std::size_t k = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - dane.data()) : dane.size();
    std::string_view l = dane.substr(0, k);
    dane.remove_prefix(lf ? k + 1 : k);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    // Lone CRs inside end lines too (files with CR-only line ends).
    for (;;) {
      const void* cr = l.empty() ? nullptr : std::memchr(l.data(), '\r', l.size());
      if (!cr) break;
      const std::size_t c = static_cast<std::size_t>(static_cast<const char*>(cr) - l.data());
      if (!f(l.substr(0, c), ++nr)) return;
      l.remove_prefix(c + 1);
    }
    if (!f(l, ++nr)) return;
  }
}

bool Separator(char c) { return c == ' ' || c == '\t'; }

// The first three tokens of a line in one pass.
void TrzyTokeny(std::string_view l, std::string_view (&t)[3]) {
  std::size_t i = 0;
  for (std::string_view& tok : t) {
    while (i < l.size() && Separator(l[i])) ++i;
    const std::size_t p = i;
    while (i < l.size() && !Separator(l[i])) ++i;
    tok = l.substr(p, i - p);
  }
}

struct TLiniaPunktu {
  std::string_view Numer;
  std::int64_t X = 0, Y = 0;
};

// 0: the line is skipped; 1: a point; -1: an error in the line.
int CzytajLinie(std::string_view l, bool pomijajZero, TLiniaPunktu& p) {
  std::string_view t[3];
  TrzyTokeny(l, t);
  if (t[0].empty() || (pomijajZero && t[0] == "0")) return 0;
  const auto x = CzytajStaloprzecinkowa(t[1]), y = CzytajStaloprzecinkowa(t[2]);
  if (!x || !y) return -1;
  p.Numer = t[0];
  p.X = *x;
  p.Y = *y;
  return 1;
}

// The point of a line with everything but the label width and extent.
void WypelnijPunkt(const TDokument& dok, const TUstawieniaImportu& u, const TLiniaPunktu& l, TPunkt& p) {
  p.Warstwa = static_cast<std::uint16_t>(dok.AktywnaWarstwa);
  p.Kolor = dok.BiezacyKolor;
  p.Numer.assign(l.Numer);
  p.Czcionka = dok.BiezacaCzcionka;
  p.AtrybutCzcionki = dok.BiezacyAtrybutCzcionki;
  p.Justowanie = dok.BiezaceJustowanie;
  p.X = l.X;
  p.Y = l.Y;
  p.Wielkosc = u.Promien;
  p.OpisX = l.X + u.DX;
  p.OpisY = l.Y + u.DY;
  p.Wspolczynnik = 10000;
  p.OpisWysokosc = u.Wysokosc;
}

// Whether the point of a line can be saved. The label width is not measured
// here: a label that could be too wide (a glyph taken as at most eight
// heights wide) is refused.
bool PunktZapisywalny(const TDokument& dok, const TUstawieniaImportu& u, const TLiniaPunktu& l, TPunkt& p) {
  WypelnijPunkt(dok, u, l, p);
  p.OpisSzerokosc = 0;
  const long double h = static_cast<long double>(u.Wysokosc < 0 ? -u.Wysokosc : u.Wysokosc);
  if (h * 8 * static_cast<long double>(l.Numer.size()) > static_cast<long double>(MaksWartoscGeometrii)) return false;
  return ElementDopuszczalny(dok, &p);
}

}  // namespace

QString TWynikImportu::Komunikat() const {
  switch (Stan) {
    case NieMoznaOtworzyc: return QStringLiteral("Nie można otworzyć pliku!");
    case BladWPliku: return QStringLiteral("Błąd w pliku! Linia: ") + QString::number(Linia);
    case Zaimportowano: break;
  }
  return QStringLiteral("Punkty zostały zaimportowane!");
}

TWynikImportu ImportujPunkty(TDokument& dok, const QString& plik, const TUstawieniaImportu& u) {
  TWynikImportu w;
  // Only a regular file: a device or a pipe could be read for ever.
  QFile f;
  if (!JestPlikiem(plik) || !OtworzDoOdczytu(f, plik)) {
    w.Stan = TWynikImportu::NieMoznaOtworzyc;
    return w;
  }
  // Both passes read one copy: a file changed or cut short meanwhile (a
  // mapping would fault on a truncated file) cannot make them differ.
  const QByteArray kopia = f.readAll();
  if (f.error() != QFileDevice::NoError) {
    w.Stan = TWynikImportu::NieMoznaOtworzyc;
    return w;
  }
  return ImportujPunkty(dok, std::string_view(kopia.constData(), static_cast<std::size_t>(kopia.size())), u);
}

TWynikImportu ImportujPunkty(TDokument& dok, std::string_view dane, const TUstawieniaImportu& u) {
  TWynikImportu w;
  if (dane.starts_with("\xEF\xBB\xBF")) dane.remove_prefix(3);  // a UTF-8 mark is no part of the first number

  // Check pass.
  TPunkt proba;
  ZaLiniach(dane, [&](std::string_view l, std::size_t nr) {
    TLiniaPunktu p;
    const int r = CzytajLinie(l, u.PomijajZero, p);
    if (r == 0) return true;
    if (r < 0 || !PunktZapisywalny(dok, u, p, proba)) {
      w.Stan = TWynikImportu::BladWPliku;
      w.Linia = nr;
      return false;
    }
    return true;
  });
  if (w.Stan != TWynikImportu::Zaimportowano) return w;

  // Add pass.
  w.BylCos = dok.JestCosNaRysunku();
  ZaLiniach(dane, [&](std::string_view l, std::size_t) {
    TLiniaPunktu p;
    if (CzytajLinie(l, u.PomijajZero, p) <= 0) return true;
    auto* e = new TPunkt;
    WypelnijPunkt(dok, u, p, *e);
    e->OpisSzerokosc = SzerokoscTekstu(e->Numer, dok.BiezacaCzcionka, e->OpisWysokosc);
    UstalZakres(e);
    dok.DodajElement(e);
    ++w.Dodano;
    return true;
  });
  return w;
}

std::string LiczbaPunktu(WorldCoord v) { return NaMetry(v).toStdString(); }

std::string LiniaEksportu(const TPunkt& p) {
  return p.Numer + "  " + LiczbaPunktu(p.X) + "  " + LiczbaPunktu(p.Y);
}

std::string LiniaPobrania(const std::string& numer1250, WorldCoord x, WorldCoord y) {
  return numer1250 + " " + LiczbaPunktu(x) + " " + LiczbaPunktu(y);
}

bool ZapiszLinie(const QString& plik, const std::vector<std::string>& linie) {
  TZapisTekstu z(plik);
  if (!z.Otworz()) return false;
  for (const std::string& l : linie) {
    z.Linia(l);
    z.Zrzuc();
  }
  return z.Zatwierdz();
}

}  // namespace planora

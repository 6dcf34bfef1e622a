/*
 * Reads and writes a text exchange format built of sections. Each section starts with a separator
 * line ("****" or "**") followed by a header of layer name and code: code 23 holds segment and
 * circle records, and code 121 holds texts. Export writes a 23 section for each layer from 1, then
 * a 121 section for each layer. Import reads the device twice through TLinieEwmapy: the first pass
 * creates the layers named by headers, then, after a seek to the start, the second pass parses the
 * records into the document. UtworzWarstwy copies per-layer template files named by PlikiWarstwy.
 */
#include "exchange/ewmapa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unordered_map>

#include "exchange/linie.h"
#include "exchange/tokeny.h"
#include "exchange/zapis.h"
#include "model/cp1250.h"
#include "model/dane.h"
#include "model/granice.h"
#include "model/plik.h"

namespace planora {
namespace {

bool Separator(const std::string& l) { return l == "****" || l == "**"; }

bool PustaLinia(const std::string& l) { return l.find_first_not_of(" \t") == std::string::npos; }

// The lines of the file; blank lines after the last line of content are not
// part of it (held back until a line of content follows them).
class TLinieEwmapy {
 public:
  explicit TLinieEwmapy(QIODevice& we) : linie_(we) {}
  TCzytnikLinii::TWynik Nastepna(std::string& linia) {
    // Pending blank lines are handed out one at a time before the held content line.
    if (puste_ > 0) {
      --puste_;
      linia.clear();
      return TCzytnikLinii::TWynik::Linia;
    }
    if (czeka_) {
      czeka_ = false;
      linia.swap(czekajaca_);
      return TCzytnikLinii::TWynik::Linia;
    }
    // Blank lines are only counted here; if the input ends before more content, they are dropped
    // along with the end result.
    for (;;) {
      const TCzytnikLinii::TWynik w = linie_.Nastepna(linia);
      if (w != TCzytnikLinii::TWynik::Linia) return w;
      if (!PustaLinia(linia)) break;
      ++puste_;
    }
    if (puste_ == 0) return TCzytnikLinii::TWynik::Linia;
    // Blank lines inside the file come first, as blank lines.
    czekajaca_.swap(linia);
    czeka_ = true;
    --puste_;
    linia.clear();
    return TCzytnikLinii::TWynik::Linia;
  }

 private:
  TCzytnikLinii linie_;
  // Blank lines already read but not yet returned.
  std::uint64_t puste_ = 0;
  // The content line that ended a run of blanks; it is returned once the blanks are out.
  std::string czekajaca_;
  bool czeka_ = false;
};

}  // namespace

std::string TEWmapa::NazwaEwmapy(const std::string& nazwa) {
  std::string n;
  // Spaces are removed and the result is cut to 10 bytes: "Drogi gm 12" becomes "Drogigm12".
  for (char c : nazwa)
    if (c != ' ') n += c;
  if (n.size() > 10) n.resize(10);
  return n;
}

std::pair<std::string, std::string> TEWmapa::PlikiWarstwy(const std::string& nazwa) {
  static const std::string kLiniowa = "--------.--l", kTekstowa = "--------.--t";
  const std::size_t n = nazwa.size();
  // The name fills the pattern from the left, with a dot after the eighth character, and the
  // pattern's remaining characters follow: "ABC" gives "ABC-----.--l" and "ABC-----.--t".
  std::string rdzen = n <= 8 ? nazwa : nazwa.substr(0, 8) + "." + nazwa.substr(8);
  auto reszta = [n](const std::string& wzor) { return n < wzor.size() ? wzor.substr(n) : std::string(); };
  return {rdzen + reszta(kLiniowa), rdzen + reszta(kTekstowa)};
}

std::int64_t TEWmapa::WysokoscNaPapierze(std::int64_t wysokosc) const {
  // world units / scale * 1000 gives 0.1 um on paper, i.e. millimetres * 10000.
  return Zaokraglij(static_cast<long double>(wysokosc) * 1000.0L / Skala);
}

void TEWmapa::Odcinki(const TElement* e) {
  std::string& s = wy_->Bufor();
  switch (e->Typ) {
    case reLinia: case rePolilinia: case reWielokat: case reProstokat: {
      const auto* l = static_cast<const TLinia*>(e);
      for (const TWierzcholek* w = l->Wierzcholki; w && w->Nast; w = w->Nast) {
        // Each segment is one record of type 20 holding both end points, so a line of n vertices
        // yields n - 1 records.
        s += "0   20  ";
        DopiszMetry(s, w->X);
        s += ' ';
        DopiszMetry(s, w->Y);
        s += ' ';
        DopiszMetry(s, w->Nast->X);
        s += ' ';
        DopiszMetry(s, w->Nast->Y);
        s += "  ";
        DopiszCalkowita(s, l->TypLinii);
        s += "   0.00   _\r\n";
      }
      break;
    }
    case reOkrag: case reOkragB: {
      const auto* o = static_cast<const TOkrag*>(e);
      s += "0   22  ";
      DopiszMetry(s, o->X);
      s += ' ';
      DopiszMetry(s, o->Y);
      s += ' ';
      DopiszMetry(s, o->R);
      s += ' ';
      DopiszCalkowita(s, o->TypLinii);
      s += "  0.0000 _\r\n";
      break;
    }
    case rePunkt: {
      const auto* p = static_cast<const TPunkt*>(e);
      // A survey point goes out as a type-22 circle of radius Wielkosc with linetype 1, so import
      // brings it back as a circle.
      s += "0   22  ";
      DopiszMetry(s, p->X);
      s += ' ';
      DopiszMetry(s, p->Y);
      s += ' ';
      DopiszMetry(s, p->Wielkosc);
      s += " 1  0.0000 _\r\n";
      break;
    }
    case reSymbol:
      for (const TElement* d = static_cast<const TSymbol*>(e)->Elementy; d; d = d->Nast) Odcinki(d);
      break;
    default: break;  // texts go to the texts part; arcs are not exported
  }
  // The buffer is flushed for each element, including each part of a symbol.
  wy_->Zrzuc();
}

void TEWmapa::Opisy(const TElement* e) {
  auto rekord = [this](WorldCoord x, WorldCoord y, std::int64_t h, int j, const std::string& tekst) {
    std::string& s = wy_->Bufor();
    s += "0   ";
    DopiszMetry(s, x);
    s += ' ';
    DopiszMetry(s, y);
    s += ' ';
    // Heights are written in paper units; the angle is always written as 0.0000, and the text goes
    // between quotes as it is.
    DopiszMetry(s, WysokoscNaPapierze(h));
    s += " 0.0000 ";
    DopiszCalkowita(s, j);
    s += " \"";
    s += tekst;
    s += "\"  _\r\n";
  };
  switch (e->Typ) {
    case rePunkt: {
      const auto* p = static_cast<const TPunkt*>(e);
      rekord(p->OpisX, p->OpisY, p->OpisWysokosc, p->Justowanie, p->Numer);
      break;
    }
    case reTekst: {
      const auto* t = static_cast<const TTekst*>(e);
      rekord(t->X, t->Y, t->Wysokosc, t->Justowanie, t->Tekst);
      break;
    }
    case reSymbol:
      for (const TElement* d = static_cast<const TSymbol*>(e)->Elementy; d; d = d->Nast) Opisy(d);
      break;
    default: break;
  }
  wy_->Zrzuc();
}

bool TEWmapa::Eksportuj(const QString& plik) {
  // A non-positive scale is refused, since WysokoscNaPapierze divides by it.
  if (Skala <= 0) return false;
  std::vector<std::string> nazwy(dok_.TWar.size());
  // Layer 0 is never exported; the names are derived once and reused by both parts.
  for (std::size_t i = 1; i < dok_.TWar.size(); ++i) nazwy[i] = NazwaEwmapy(dok_.TWar[i].Nazwa);
  TZapisTekstu wy(plik);
  if (!wy.Otworz()) return false;
  wy_ = &wy;
  wy.Linia("****");
  for (std::size_t i = 1; i < dok_.TWar.size(); ++i) {
    wy.Linia(nazwy[i] + "  23");
    // Elements come from the layer's own NastNaWar chain, not from the category lists.
    for (const TElement* e = dok_.TWar[i].Pierwszy; e; e = e->NastNaWar) Odcinki(e);
    wy.Linia("**");
  }
  // All segment sections come first, then all text sections; each ends with "**", and the last one
  // is what import reads as the end of the file.
  for (std::size_t i = 1; i < dok_.TWar.size(); ++i) {
    wy.Linia(nazwy[i] + "  121");
    for (const TElement* e = dok_.TWar[i].Pierwszy; e; e = e->NastNaWar) Opisy(e);
    wy.Linia("**");
  }
  wy_ = nullptr;
  return wy.Zatwierdz();
}

void TEWmapa::UtworzWarstwy(const QString& katalog) {
  const QString szablony =
      KatalogSzablonow.isEmpty() ? PlikDanych(QStringLiteral("EWWarstwy")) : KatalogSzablonow;
  const QString liniowa = szablony + QStringLiteral("/LINIOWA-.--l");
  const QString tekstowa = szablony + QStringLiteral("/TEKSTOWA.--t");
  const QDir cel(katalog);
  for (std::size_t i = 1; i < dok_.TWar.size(); ++i) {
    const auto [l, t] = PlikiWarstwy(NazwaEwmapy(dok_.TWar[i].Nazwa));
    // A name holding a path separator would put the file outside the folder.
    if (l.find_first_of("/\\") != std::string::npos) continue;
    QFile::copy(liniowa, cel.filePath(Z1250(l)));  // an existing file is not overwritten
    QFile::copy(tekstowa, cel.filePath(Z1250(t)));
  }
}

bool TEWmapa::Importuj(const QString& plik) {
  // The flag is set before the checks and cleared only when the device-based import starts, so
  // only failures before reading begins leave nieczytelny_ set.
  nieczytelny_ = true;
  zaimportowane_ = 0;
  // Only a regular file: a device or a pipe could be read for ever.
  if (!JestPlikiem(plik)) return false;
  QFile f;
  if (!OtworzDoOdczytu(f, plik)) return false;
  return Importuj(f);
}

bool TEWmapa::Importuj(QIODevice& we) {
  nieczytelny_ = false;
  zaimportowane_ = 0;
  if (Skala <= 0) return false;
  // Layer lookup by name as ZnajdzWarstwe answers it (the first layer from 1
  // with the name), kept in step with the layers the import adds.
  std::unordered_map<std::string, int> warstwy;
  // The map is filled from the highest index down, so a lower index overwrites a higher one:
  // layers 2 and 5 both named A map to 2.
  for (std::size_t i = dok_.TWar.size(); i-- > 1;) warstwy[dok_.TWar[i].Nazwa] = static_cast<int>(i);
  auto dodajWarstwe = [&](const std::string& nazwa) {
    // An element keeps its layer in 16 bits: no layer is made beyond that.
    if (dok_.TWar.size() > static_cast<std::size_t>(MaksIndeksWarstwy)) return -1;
    const int w = dok_.DodajWarstwe(nazwa, std::string());
    // emplace keeps any entry already present.
    warstwy.emplace(nazwa, w);
    return w;
  };
  auto znajdz = [&](const std::string& nazwa) {
    const auto it = warstwy.find(nazwa);
    return it == warstwy.end() ? -1 : it->second;
  };
  std::string l, naglowek;

  // Pass 1: the layers named by the section headers. Any fault ends it silently.
  {
    TLinieEwmapy linie(we);
    while (linie.Nastepna(l) == TCzytnikLinii::TWynik::Linia) {
      // This pass only looks at header lines that follow a separator; all record lines are
      // skipped.
      if (!Separator(l)) continue;
      if (linie.Nastepna(naglowek) != TCzytnikLinii::TWynik::Linia) break;
      const std::string nazwa(Token(naglowek, 1));
      // A layer that cannot be added ends this pass; pass 2 then fails on that header.
      if (!nazwa.empty() && znajdz(nazwa) < 0 && dodajWarstwe(nazwa) < 0) break;
    }
  }
  // A device that cannot seek back fails the import, with the layers from pass 1 already added.
  if (!we.seek(0)) return false;

  // Pass 2: the elements.
  TLinieEwmapy linie(we);
  int sekcja = 0;
  int warstwa = -1;
  bool bylaSekcja = false;
  for (;;) {
    const TCzytnikLinii::TWynik wynik = linie.Nastepna(l);
    if (wynik == TCzytnikLinii::TWynik::Blad) return false;
    if (wynik == TCzytnikLinii::TWynik::Koniec) break;
    if (Separator(l)) {
      const TCzytnikLinii::TWynik n = linie.Nastepna(naglowek);
      if (n == TCzytnikLinii::TWynik::Blad) return false;
      if (n == TCzytnikLinii::TWynik::Koniec) break;  // the closing separator
      // Tokens count from 1: token 1 is the layer name and token 2 is the section code, which must
      // be 23 or 121.
      const auto kod = CzytajCalkowita(Token(naglowek, 2));
      if (!kod || (*kod != 23 && *kod != 121)) return false;
      const std::string nazwa(Token(naglowek, 1));
      warstwa = znajdz(nazwa);
      if (warstwa < 0) warstwa = dodajWarstwe(nazwa);
      if (warstwa < 0 || warstwa > MaksIndeksWarstwy) return false;
      sekcja = static_cast<int>(*kod);
      bylaSekcja = true;
      continue;
    }
    // Records before the first header are ignored.
    if (sekcja == 0) continue;  // before the first section header
    if (!Rekord(l, sekcja, warstwa)) return false;
  }
  // A file in which no section is recognised (binary data, another format) is no exchange file.
  return bylaSekcja;
}

bool TEWmapa::Rekord(const std::string& l, int sekcja, int warstwa) {
  if (sekcja == 23) {
    // Token 2 is the record type; types other than 20 and 22 are accepted and ignored.
    const auto rekord = CzytajCalkowita(Token(l, 2));
    if (!rekord) return false;
    if (*rekord == 20) {
      const auto x1 = CzytajStaloprzecinkowa(Token(l, 3)), y1 = CzytajStaloprzecinkowa(Token(l, 4));
      const auto x2 = CzytajStaloprzecinkowa(Token(l, 5)), y2 = CzytajStaloprzecinkowa(Token(l, 6));
      const auto typ = CzytajCalkowita(Token(l, 7));
      // The linetype must fit the 16-bit field it is stored in.
      if (!x1 || !y1 || !x2 || !y2 || !typ || *typ < 0 || *typ > 0xFFFF) return false;
      TLinia* lin = dok_.NowaLinia(warstwa, *x1, *y1, *x2, *y2);
      if (!lin) return false;
      lin->TypLinii = static_cast<std::uint16_t>(*typ);
      lin->Grubosc = 0;
      ++zaimportowane_;
    } else if (*rekord == 22) {
      const auto x = CzytajStaloprzecinkowa(Token(l, 3)), y = CzytajStaloprzecinkowa(Token(l, 4));
      const auto r = CzytajStaloprzecinkowa(Token(l, 5));
      const auto typ = CzytajCalkowita(Token(l, 6));
      if (!x || !y || !r || !typ || *typ < 0 || *typ > 0xFFFF) return false;
      TOkrag* o = dok_.NowyOkrag(warstwa, *x, *y, *r);
      if (!o) return false;
      o->TypLinii = static_cast<std::uint16_t>(*typ);
      ++zaimportowane_;
    }
    return true;
  }
  // Section 121: a text.
  const auto x = CzytajStaloprzecinkowa(Token(l, 2)), y = CzytajStaloprzecinkowa(Token(l, 3));
  const auto h = CzytajStaloprzecinkowa(Token(l, 4)), kat = CzytajStaloprzecinkowa(Token(l, 5));
  const auto j = CzytajCalkowita(Token(l, 6));
  const std::string_view t7 = Token(l, 7);
  // Tokens 2..7 are x, y, paper height, angle, justification 1..9 and the text.
  if (!x || !y || !h || !kat || !j || *j < 1 || *j > 9 || t7.empty()) return false;
  std::string tekst;
  const std::size_t poczatek = static_cast<std::size_t>(t7.data() - l.data());
  const std::size_t cudzyslow = l.rfind('"');
  // A quoted text runs from the quote that opens token 7 to the last quote on the line, so "Ul.
  // Polna" keeps its space; otherwise token 7 loses its first and last characters.
  if (t7.front() == '"' && cudzyslow != std::string::npos && cudzyslow > poczatek)
    tekst = l.substr(poczatek + 1, cudzyslow - poczatek - 1);  // whole text, spaces included
  else if (t7.size() >= 2)
    tekst = std::string(t7.substr(1, t7.size() - 2));
  // A height, or the width that follows from it, that a document cannot hold refuses the record.
  const std::int64_t wysokosc = Zaokraglij(static_cast<long double>(*h) * Skala / 1000.0L);
  TTekst* t = dok_.NowyTekst(tekst, warstwa, *x, *y, wysokosc);
  if (!t) return false;
  // Angle and justification are set between PrzedZmiana and PoZmianie, and the extent is
  // recomputed after both are set.
  dok_.PrzedZmiana(t);
  t->Kat = *kat;
  t->Justowanie = static_cast<std::uint8_t>(*j);
  UstalZakres(t);
  dok_.PoZmianie(t);
  ++zaimportowane_;
  return true;
}

}  // namespace planora

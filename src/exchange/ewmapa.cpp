#include "exchange/ewmapa.h"

#include <QDir>
#include <QFile>

#include "exchange/tokeny.h"
#include "exchange/zapis.h"
#include "model/cp1250.h"
#include "model/dane.h"
#include "model/plik.h"

namespace planora {
namespace {

bool Separator(const std::string& l) { return l == "****" || l == "**"; }

bool PustaLinia(const std::string& l) { return l.find_first_not_of(" \t") == std::string::npos; }

// The file's lines without their CR LF / LF ends; no empty line after a final line end.
std::vector<std::string> Linie(const QByteArray& tresc) {
  std::vector<std::string> w;
  qsizetype p = 0;
  while (p < tresc.size()) {
    qsizetype k = tresc.indexOf('\n', p);
    if (k < 0) k = tresc.size();
    qsizetype e = k;
    if (e > p && tresc[e - 1] == '\r') --e;
    w.emplace_back(tresc.constData() + p, static_cast<std::size_t>(e - p));
    p = k + 1;
  }
  return w;
}

}  // namespace

std::string TEWmapa::NazwaEwmapy(const std::string& nazwa) {
  std::string n;
  for (char c : nazwa)
    if (c != ' ') n += c;
  if (n.size() > 10) n.resize(10);
  return n;
}

std::pair<std::string, std::string> TEWmapa::PlikiWarstwy(const std::string& nazwa) {
  static const std::string kLiniowa = "--------.--l", kTekstowa = "--------.--t";
  const std::size_t n = nazwa.size();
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
  if (Skala <= 0) return false;
  std::vector<std::string> nazwy(dok_.TWar.size());
  for (std::size_t i = 1; i < dok_.TWar.size(); ++i) nazwy[i] = NazwaEwmapy(dok_.TWar[i].Nazwa);
  TZapisTekstu wy(plik);
  if (!wy.Otworz()) return false;
  wy_ = &wy;
  wy.Linia("****");
  for (std::size_t i = 1; i < dok_.TWar.size(); ++i) {
    wy.Linia(nazwy[i] + "  23");
    for (const TElement* e = dok_.TWar[i].Pierwszy; e; e = e->NastNaWar) Odcinki(e);
    wy.Linia("**");
  }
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
  if (Skala <= 0) return false;
  QFile f;
  if (!OtworzDoOdczytu(f, plik)) return false;
  const QByteArray tresc = f.readAll();
  if (f.error() != QFileDevice::NoError) return false;
  std::vector<std::string> linie = Linie(tresc);
  // Blank lines after the last line of content are not part of the file.
  while (!linie.empty() && PustaLinia(linie.back())) linie.pop_back();
  const std::size_t n = linie.size();

  // Pass 1: the layers named by the section headers.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (!Separator(linie[i])) continue;
    ++i;
    const std::string nazwa(Token(linie[i], 1));
    if (!nazwa.empty() && dok_.ZnajdzWarstwe(nazwa) < 0) dok_.DodajWarstwe(nazwa, std::string());
  }

  // Pass 2: the elements.
  int sekcja = 0;
  int warstwa = -1;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& l = linie[i];
    if (Separator(l)) {
      if (i + 1 == n) break;  // the closing separator
      const std::string& naglowek = linie[++i];
      const auto kod = CzytajCalkowita(Token(naglowek, 2));
      if (!kod || (*kod != 23 && *kod != 121)) return false;
      const std::string nazwa(Token(naglowek, 1));
      warstwa = dok_.ZnajdzWarstwe(nazwa);
      if (warstwa < 0) warstwa = dok_.DodajWarstwe(nazwa, std::string());
      sekcja = static_cast<int>(*kod);
      continue;
    }
    if (sekcja == 0) continue;  // before the first section header
    if (sekcja == 23) {
      const auto rekord = CzytajCalkowita(Token(l, 2));
      if (!rekord) return false;
      if (*rekord == 20) {
        const auto x1 = CzytajStaloprzecinkowa(Token(l, 3)), y1 = CzytajStaloprzecinkowa(Token(l, 4));
        const auto x2 = CzytajStaloprzecinkowa(Token(l, 5)), y2 = CzytajStaloprzecinkowa(Token(l, 6));
        const auto typ = CzytajCalkowita(Token(l, 7));
        if (!x1 || !y1 || !x2 || !y2 || !typ || *typ < 0 || *typ > 0xFFFF) return false;
        TLinia* lin = dok_.NowaLinia(warstwa, *x1, *y1, *x2, *y2);
        lin->TypLinii = static_cast<std::uint16_t>(*typ);
        lin->Grubosc = 0;
      } else if (*rekord == 22) {
        const auto x = CzytajStaloprzecinkowa(Token(l, 3)), y = CzytajStaloprzecinkowa(Token(l, 4));
        const auto r = CzytajStaloprzecinkowa(Token(l, 5));
        const auto typ = CzytajCalkowita(Token(l, 6));
        if (!x || !y || !r || !typ || *typ < 0 || *typ > 0xFFFF) return false;
        TOkrag* o = dok_.NowyOkrag(warstwa, *x, *y, *r);
        o->TypLinii = static_cast<std::uint16_t>(*typ);
      }
      continue;
    }
    // Section 121: a text.
    const auto x = CzytajStaloprzecinkowa(Token(l, 2)), y = CzytajStaloprzecinkowa(Token(l, 3));
    const auto h = CzytajStaloprzecinkowa(Token(l, 4)), kat = CzytajStaloprzecinkowa(Token(l, 5));
    const auto j = CzytajCalkowita(Token(l, 6));
    const std::string_view t7 = Token(l, 7);
    if (!x || !y || !h || !kat || !j || *j < 1 || *j > 9 || t7.empty()) return false;
    std::string tekst;
    const std::size_t poczatek = static_cast<std::size_t>(t7.data() - l.data());
    const std::size_t cudzyslow = l.rfind('"');
    if (t7.front() == '"' && cudzyslow != std::string::npos && cudzyslow > poczatek)
      tekst = l.substr(poczatek + 1, cudzyslow - poczatek - 1);  // whole text, spaces included
    else if (t7.size() >= 2)
      tekst = std::string(t7.substr(1, t7.size() - 2));
    const std::int64_t wysokosc = Zaokraglij(static_cast<long double>(*h) * Skala / 1000.0L);
    TTekst* t = dok_.NowyTekst(tekst, warstwa, *x, *y, wysokosc);
    dok_.PrzedZmiana(t);
    t->Kat = *kat;
    t->Justowanie = static_cast<std::uint8_t>(*j);
    UstalZakres(t);
    dok_.PoZmianie(t);
  }
  return true;
}

}  // namespace planora

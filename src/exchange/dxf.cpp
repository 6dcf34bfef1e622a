/*
 * Writes the drawing as an ASCII DXF file: a header copied line by line from a data file, then a
 * LAYER table, then an ENTITIES section, then EOF. Eksportuj points wy_ at a TZapisTekstu for one
 * export, and the writers Kod, Wartosc, Liczba and Metry each append one CRLF-terminated line
 * through it. Colours become indices into a 256-entry palette built once in the constructor, and
 * the nearest index of each distinct colour is cached in pamiec_.
 */
#include "exchange/dxf.h"

#include <QFile>

#include "exchange/zapis.h"
#include "model/dane.h"
#include "model/plik.h"

namespace planora {
namespace {

// Hue components in eighths for a hue of g * 15 degrees at full saturation and value.
std::array<int, 3> Barwa(int g) {
  const int h = g * 15;
  const int seg = h / 60;
  const int t = (h % 60) / 15;  // quarters of a segment
  // Each 60-degree segment ramps one component in steps of 2 eighths: g = 5 gives h = 75, seg 1
  // and t 1, hence {6, 8, 0}.
  const int rosnie = 2 * t, maleje = 8 - 2 * t;
  switch (seg) {
    case 0: return {8, rosnie, 0};
    case 1: return {maleje, 8, 0};
    case 2: return {0, 8, rosnie};
    case 3: return {0, maleje, 8};
    case 4: return {rosnie, 0, 8};
    default: return {8, 0, maleje};
  }
}

std::array<TKolorRGB, 256> ZbudujPalete() {
  // Index 0 stays (0, 0, 0), so pure black matches it before any other entry.
  std::array<TKolorRGB, 256> p{};
  static constexpr TKolorRGB kPodstawowe[9] = {{255, 0, 0},   {255, 255, 0},   {0, 255, 0},
                                               {0, 255, 255}, {0, 0, 255},     {255, 0, 255},
                                               {255, 255, 255}, {128, 128, 128}, {192, 192, 192}};
  for (int i = 0; i < 9; ++i) p[i + 1] = kPodstawowe[i];
  static constexpr int kJasnosc[5] = {100, 65, 50, 30, 15};  // percent
  // Codes 10..249 come in rows of ten for each hue g = 0..23: an even k keeps the hue, an odd k
  // moves each component halfway to 8 for a paler tint, and k / 2 picks the brightness.
  for (int i = 10; i <= 249; ++i) {
    const int g = i / 10 - 1, k = i % 10;
    std::array<int, 3> c = Barwa(g);  // eighths
    if (k % 2) for (int& v : c) v = 4 + v / 2;
    // 255 * (f / 100) * (c / 8), rounded half to even; the quotient is a
    // multiple of 1/800, exact enough in long double for the ties to be exact.
    auto kanal = [&](int v) {
      return static_cast<std::uint8_t>(
          Zaokraglij(static_cast<long double>(255 * kJasnosc[k / 2] * v) / 800.0L));
    };
    // Example i = 21: Barwa(1) is {8, 2, 0}, which is paled to {8, 5, 4}; at 100 percent the
    // channels are 255, 159.375 -> 159 and 127.5 -> 128.
    p[i] = {kanal(c[0]), kanal(c[1]), kanal(c[2])};
  }
  static constexpr std::uint8_t kSzarosci[6] = {84, 118, 152, 187, 221, 255};
  for (int i = 0; i < 6; ++i) p[250 + i] = {kSzarosci[i], kSzarosci[i], kSzarosci[i]};
  return p;
}

// Groups 72 and 73 of a justification code 1..9 (other codes as 1).
int Poziomo(int j) { return (j >= 1 && j <= 9) ? (j - 1) % 3 : 0; }
// Code 5 gives 72 = 1 and 73 = 2; codes 7..9 give 73 = 3.
int Pionowo(int j) { return (j >= 1 && j <= 9) ? (j - 1) / 3 + 1 : 1; }
// True for the left column (codes 1, 4, 7) and for codes outside 1..9.
bool JustowanieZKotwica(int j) { return Poziomo(j) == 0; }

}  // namespace

TDxf::TDxf(const TDokument& dok) : PlikNaglowka(PlikDanych(QStringLiteral("Naglowek"))), dok_(dok),
                                   paleta_(ZbudujPalete()) {}

TDxf::~TDxf() = default;

std::uint8_t TDxf::IndeksKoloru(std::uint32_t kolor) const {
  // The low byte is red, as in 0x00BBGGRR.
  const int r = kolor & 0xFF, g = (kolor >> 8) & 0xFF, b = (kolor >> 16) & 0xFF;
  int najlepszy = 0;
  int odl = -1;
  for (int i = 0; i < 256; ++i) {
    const int dr = r - paleta_[i].R, dg = g - paleta_[i].G, db = b - paleta_[i].B;
    const int d = dr * dr + dg * dg + db * db;
    // Uses the squared RGB distance; the strict < keeps the lowest index on ties.
    if (odl < 0 || d < odl) {
      odl = d;
      najlepszy = i;
    }
  }
  return static_cast<std::uint8_t>(najlepszy);
}

// Each distinct colour is searched only once per TDxf; later calls are answered from the map.
std::uint8_t TDxf::IndeksPamiec(std::uint32_t kolor) {
  auto it = pamiec_.find(kolor);
  if (it != pamiec_.end()) return it->second;
  const std::uint8_t i = IndeksKoloru(kolor);
  pamiec_.emplace(kolor, i);
  return i;
}

void TDxf::Kod(int kod) {
  std::string& s = wy_->Bufor();
  DopiszCalkowita(s, kod);
  s.append("\r\n", 2);
}
void TDxf::Wartosc(std::string_view v) { wy_->Linia(v); }
void TDxf::Liczba(std::int64_t v) {
  std::string& s = wy_->Bufor();
  DopiszCalkowita(s, v);
  s.append("\r\n", 2);
}
void TDxf::Metry(WorldCoord v) {
  std::string& s = wy_->Bufor();
  DopiszMetry(s, v);
  s.append("\r\n", 2);
}

void TDxf::Warstwa(const TElement* e) {
  Kod(8);
  // An element whose layer index lies outside the table is written on layer 0.
  Wartosc(e->Warstwa < dok_.TWar.size() ? std::string_view(dok_.TWar[e->Warstwa].Nazwa) : std::string_view("0"));
}

void TDxf::KolorElementu(const TElement* e) {
  // With no group 62 written, the entity takes its layer's colour.
  if (e->Kolor == KolorJakWarstwa) return;
  Kod(62);
  Liczba(IndeksPamiec(e->Kolor));
}

bool TDxf::Eksportuj(const QString& plik) {
  TZapisTekstu wy(plik);
  if (!wy.Otworz()) return false;
  // wy_ is valid only while this call runs; every writer below depends on it, and it is cleared
  // before returning.
  wy_ = &wy;
  const bool naglowek = PiszNaglowek();
  if (naglowek) {
    PiszTabele();
    PiszEncje();
    Kod(0);
    Wartosc("EOF");
  }
  wy_ = nullptr;
  // Without a header nothing else was written, and the partial output is discarded instead of
  // committed.
  if (!naglowek) {
    wy.Porzuc();
    return false;
  }
  return wy.Zatwierdz();
}

bool TDxf::PiszNaglowek() {
  QFile f;
  if (!OtworzDoOdczytu(f, PlikNaglowka)) return false;
  const QByteArray tresc = f.readAll();
  if (f.error() != QFileDevice::NoError) return false;
  qsizetype p = 0;
  while (p < tresc.size()) {
    qsizetype k = tresc.indexOf('\n', p);
    if (k < 0) k = tresc.size();
    qsizetype e = k;
    // A CR before the LF is dropped so that Linia can add its own line end; a final line without
    // LF is still copied, and a trailing LF adds no empty line.
    if (e > p && tresc[e - 1] == '\r') --e;
    wy_->Linia(std::string_view(tresc.constData() + p, static_cast<std::size_t>(e - p)));
    p = k + 1;
  }
  return true;
}

void TDxf::PiszTabele() {
  for (const char* s : {"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "70", "10"}) Wartosc(s);
  // Layers are written in TWarKolejnosc order from position 1; entries naming no existing layer
  // are skipped.
  for (std::size_t i = 1; i < dok_.TWarKolejnosc.size(); ++i) {
    const std::int32_t w = dok_.TWarKolejnosc[i];
    if (w < 0 || w >= static_cast<std::int32_t>(dok_.TWar.size())) continue;
    const TWarstwa& war = dok_.TWar[w];
    Kod(0);
    Wartosc("LAYER");
    Kod(2);
    Wartosc(war.Nazwa);
    Kod(70);
    Liczba(0);
    Kod(62);
    // A negative colour marks a hidden layer as off.
    Liczba(war.Widoczna ? static_cast<std::int64_t>(IndeksPamiec(war.Kolor)) : -1);
    Kod(6);
    Liczba(war.TypLinii);
  }
  for (const char* s : {"0", "ENDTAB", "0", "ENDSEC"}) Wartosc(s);
}

void TDxf::PiszEncje() {
  Kod(0);
  Wartosc("SECTION");
  Kod(2);
  Wartosc("ENTITIES");
  // Entities go by category: circles, linear elements, texts, survey points, symbols. Arcs are not
  // written, and Zrzuc after each element flushes the buffer.
  for (const TElement* e = dok_.Okregi.Pierwszy; e; e = e->Nast) {
    PiszOkrag(static_cast<const TOkrag*>(e));
    wy_->Zrzuc();
  }
  for (const TElement* e = dok_.Linie.Pierwszy; e; e = e->Nast) {
    if (e->Typ == reLinia)
      PiszLinie(static_cast<const TLinia*>(e));
    else if (e->Typ == rePolilinia || e->Typ == reWielokat || e->Typ == reProstokat)
      PiszPolilinie(static_cast<const TLinia*>(e));
    wy_->Zrzuc();
  }
  for (const TElement* e = dok_.Teksty.Pierwszy; e; e = e->Nast) {
    PiszTekst(static_cast<const TTekst*>(e));
    wy_->Zrzuc();
  }
  for (const TElement* e = dok_.Punkty.Pierwszy; e; e = e->Nast) {
    PiszPunkt(static_cast<const TPunkt*>(e));
    wy_->Zrzuc();
  }
  for (const TElement* e = dok_.Symbole.Pierwszy; e; e = e->Nast) {
    PiszSymbol(static_cast<const TSymbol*>(e));
    wy_->Zrzuc();
  }
  Kod(0);
  Wartosc("ENDSEC");
}

void TDxf::PiszOkrag(const TOkrag* o) {
  Kod(0);
  Wartosc("CIRCLE");
  Warstwa(o);
  Kod(6);
  Liczba(o->TypLinii);
  KolorElementu(o);
  Kod(10);
  Metry(o->Y);
  Kod(20);
  Metry(o->X);
  Kod(40);
  Metry(o->R);
}

void TDxf::PiszLinie(const TLinia* l) {
  if (!l->Wierzcholki) return;  // a line without vertices has nothing to write
  Kod(0);
  Wartosc("LINE");
  Warstwa(l);
  Kod(6);
  Liczba(l->TypLinii);
  KolorElementu(l);
  // Only the first and last vertices are written; any vertices between them are dropped.
  Kod(10);
  Metry(l->Wierzcholki->Y);
  Kod(20);
  Metry(l->Wierzcholki->X);
  Kod(11);
  Metry(l->OstatniWierzcholek->Y);
  Kod(21);
  Metry(l->OstatniWierzcholek->X);
}

void TDxf::PiszPolilinie(const TLinia* l) {
  if (!l->Wierzcholki) return;
  const bool zamknieta = l->Typ == reWielokat || l->Typ == reProstokat;
  // A closed figure repeats its first vertex at the end; that copy is dropped.
  const TWierzcholek* koniec = nullptr;
  // A single-vertex figure keeps its vertex, because koniec equal to the first vertex would write
  // nothing. Example: a rectangle stored as five vertices, the last equal to the first, is written
  // with 90 = 4 and 70 = 1.
  if (zamknieta && l->OstatniWierzcholek != l->Wierzcholki && l->OstatniWierzcholek->X == l->Wierzcholki->X &&
      l->OstatniWierzcholek->Y == l->Wierzcholki->Y)
    koniec = l->OstatniWierzcholek;
  std::int64_t n = 0;
  // Counting uses the same stopping rule as the write loop below, so group 90 matches the vertices
  // actually written.
  for (const TWierzcholek* w = l->Wierzcholki; w != koniec; w = w->Nast) ++n;
  Kod(0);
  Wartosc("LWPOLYLINE");
  Warstwa(l);
  Kod(6);
  Liczba(l->TypLinii);
  if (zamknieta) {
    Kod(70);
    Liczba(1);
  }
  Kod(90);
  Liczba(n);
  KolorElementu(l);
  for (const TWierzcholek* w = l->Wierzcholki; w != koniec; w = w->Nast) {
    Kod(10);
    Metry(w->Y);
    Kod(20);
    Metry(w->X);
  }
}

// Groups 10/20 (first alignment point) and 11/21 (the anchor). Written for
// every justification: readers place a text whose group 72 or 73 is not zero
// at its second alignment point, so left-justified texts need it too.
void TDxf::PunktyTekstu(WorldCoord x10, WorldCoord y10, WorldCoord x, WorldCoord y) {
  Kod(10);
  Metry(y10);
  Kod(20);
  Metry(x10);
  Kod(11);
  Metry(y);
  Kod(21);
  Metry(x);
}

void TDxf::PiszTekst(const TTekst* t) {
  Kod(0);
  Wartosc("TEXT");
  Warstwa(t);
  Kod(72);
  Liczba(Poziomo(t->Justowanie));
  Kod(73);
  Liczba(Pionowo(t->Justowanie));
  // Left-column codes use the anchor as the first alignment point; all other codes use the
  // extent's minimum corner.
  PunktyTekstu(JustowanieZKotwica(t->Justowanie) ? t->X : t->XMin,
               JustowanieZKotwica(t->Justowanie) ? t->Y : t->YMin, t->X, t->Y);
  Kod(40);
  Metry(t->Wysokosc);
  KolorElementu(t);
  Kod(1);
  Wartosc(t->Tekst);
}

void TDxf::PiszPunkt(const TPunkt* p) {
  // A survey point becomes two entities: its number as TEXT at the label position, then a CIRCLE
  // of radius Wielkosc with linetype 0.
  Kod(0);
  Wartosc("TEXT");
  Warstwa(p);
  Kod(72);
  Liczba(Poziomo(p->Justowanie));
  Kod(73);
  Liczba(Pionowo(p->Justowanie));
  PunktyTekstu(JustowanieZKotwica(p->Justowanie) ? p->OpisX : p->OpisXMin,
               JustowanieZKotwica(p->Justowanie) ? p->OpisY : p->OpisYMin, p->OpisX, p->OpisY);
  Kod(40);
  Metry(p->OpisWysokosc);
  KolorElementu(p);
  Kod(1);
  Wartosc(p->Numer);
  Kod(0);
  Wartosc("CIRCLE");
  Warstwa(p);
  Kod(6);
  Liczba(0);
  Kod(10);
  Metry(p->Y);
  Kod(20);
  Metry(p->X);
  Kod(40);
  Metry(p->Wielkosc);
  KolorElementu(p);
}

void TDxf::PiszSymbol(const TSymbol* s) {
  // Parts are written as top-level entities with no block, and nested symbols are flattened the
  // same way.
  for (const TElement* e = s->Elementy; e; e = e->Nast) {
    switch (e->Typ) {
      case reLinia: PiszLinie(static_cast<const TLinia*>(e)); break;
      case rePolilinia: case reWielokat: case reProstokat: PiszPolilinie(static_cast<const TLinia*>(e)); break;
      case rePunkt: PiszPunkt(static_cast<const TPunkt*>(e)); break;
      case reTekst: PiszTekst(static_cast<const TTekst*>(e)); break;
      case reOkrag: PiszOkrag(static_cast<const TOkrag*>(e)); break;
      case reSymbol: PiszSymbol(static_cast<const TSymbol*>(e)); break;
      default: break;  // circle variant 9, arcs
    }
  }
}

}  // namespace planora

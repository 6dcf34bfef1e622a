/*
 * Converts a document to JSON text and back. DokumentDoJson writes the layers, their order, the
 * caller's font list, the elements of the six lists, the option block field by field and the
 * reference files. JsonDoDokumentu checks the parsed JSON against that schema and fills a
 * TDokument: layers first, then options merged into the existing block, then elements, then
 * reference paths. Any schema problem is thrown as a TBlad carrying a dotted path such as
 * "Elementy[2].X", and only JsonDoDokumentu catches it, turning it into a false result and a
 * message.
 */
#include "cli/dokument_json.h"

#include <limits>

#include "model/cp1250.h"
#include "model/wejwyj.h"

namespace planora::cli {
namespace {

// ---------- document -> JSON ----------

std::string N(const std::string& s1250) { return JsonNapis(Z1250(s1250)); }

// Extents and Rozmiar are written for reading only. Import reads no such keys; each builder
// recomputes them with UstalZakres.
void Zakres(TObiektJson& o, const TElement* e) {
  o.Pole("XMin", e->XMin).Pole("YMin", e->YMin).Pole("XMax", e->XMax).Pole("YMax", e->YMax).Pole("Rozmiar", e->Rozmiar);
}

// Every element gets the common fields first. A type with no case here yields only those fields.
// Symbols recurse into their children.
std::string ElementDoJson(const TElement* e) {
  TObiektJson o;
  o.Pole("Typ", e->Typ).Pole("Warstwa", e->Warstwa).Pole("Kolor", e->Kolor).Pole("Zaznaczony", e->Zaznaczony);
  switch (e->Typ) {
    case rePunkt: {
      const auto* p = static_cast<const TPunkt*>(e);
      o.Pole("Numer", N(p->Numer)).Pole("Czcionka", N(p->Czcionka));
      o.Pole("AtrybutCzcionki", p->AtrybutCzcionki).Pole("Justowanie", p->Justowanie);
      o.Pole("X", p->X).Pole("Y", p->Y).Pole("Wielkosc", p->Wielkosc).Pole("OpisX", p->OpisX).Pole("OpisY", p->OpisY);
      o.Pole("Wspolczynnik", p->Wspolczynnik).Pole("OpisWysokosc", p->OpisWysokosc);
      o.Pole("OpisSzerokosc", p->OpisSzerokosc);
      Zakres(o, e);
      o.Pole("OpisXMin", p->OpisXMin).Pole("OpisYMin", p->OpisYMin);
      o.Pole("OpisXMax", p->OpisXMax).Pole("OpisYMax", p->OpisYMax);
      break;
    }
    // These four kinds share the TLinia record. Vertices come from its linked list as nested
    // pairs, for example [[0, 0], [100, 50]].
    case reLinia: case rePolilinia: case reWielokat: case reProstokat: {
      const auto* l = static_cast<const TLinia*>(e);
      o.Pole("TypLinii", l->TypLinii).Pole("Grubosc", l->Grubosc);
      std::string w = "[";
      for (const TWierzcholek* v = l->Wierzcholki; v; v = v->Nast) {
        if (v != l->Wierzcholki) w += ", ";
        w += "[" + JsonLiczba(v->X) + ", " + JsonLiczba(v->Y) + "]";
      }
      o.Pole("Wierzcholki", w + "]");
      Zakres(o, e);
      break;
    }
    case reTekst: {
      const auto* t = static_cast<const TTekst*>(e);
      o.Pole("Tekst", N(t->Tekst)).Pole("Czcionka", N(t->Czcionka));
      o.Pole("AtrybutCzcionki", t->AtrybutCzcionki).Pole("Justowanie", t->Justowanie);
      o.Pole("X", t->X).Pole("Y", t->Y).Pole("Wysokosc", t->Wysokosc).Pole("Szerokosc", t->Szerokosc);
      o.Pole("Kat", t->Kat);
      Zakres(o, e);
      break;
    }
    case reOkrag: case reOkragB: {
      const auto* c = static_cast<const TOkrag*>(e);
      o.Pole("X", c->X).Pole("Y", c->Y).Pole("R", c->R).Pole("R2", c->R2).Pole("Rezerwa", c->Rezerwa);
      // Grubosc is written as int32, and import reads an int32 and casts it back to uint32, so the
      // stored bits survive the round trip.
      o.Pole("TypLinii", c->TypLinii).Pole("Grubosc", static_cast<std::int32_t>(c->Grubosc));
      Zakres(o, e);
      break;
    }
    case reLuk: {
      const auto* l = static_cast<const TLuk*>(e);
      o.Pole("X", l->X).Pole("Y", l->Y).Pole("R", l->R);
      // Angles are the only real-valued fields; they go through double.
      o.Pole("KatPoczatkowy", JsonRzeczywista(static_cast<double>(l->KatPoczatkowy)));
      o.Pole("KatKoncowy", JsonRzeczywista(static_cast<double>(l->KatKoncowy)));
      o.Pole("TypLinii", l->TypLinii).Pole("Grubosc", static_cast<std::int32_t>(l->Grubosc));
      Zakres(o, e);
      break;
    }
    case reSymbol: {
      const auto* s = static_cast<const TSymbol*>(e);
      o.Pole("Nazwa", N(s->Nazwa)).Pole("X", s->X).Pole("Y", s->Y).Pole("Rezerwa", s->Rezerwa);
      std::string d = "[";
      // Children are written recursively in list order, and export has no depth limit.
      for (const TElement* c = s->Elementy; c; c = c->Nast) {
        if (c != s->Elementy) d += ", ";
        d += ElementDoJson(c);
      }
      o.Pole("Elementy", d + "]");
      Zakres(o, e);
      break;
    }
    default: break;
  }
  return o.Tekst();
}

// An array with one item per line.
void Tablica(std::string& out, const char* klucz, const std::vector<std::string>& pozycje, bool ostatni = false) {
  // Writes "  \"key\": [" with each item on its own line, indented four spaces. An empty list
  // gives "[]". With ostatni the trailing comma is left off, so it fits the last member of the
  // object.
  out += "  \"";
  out += klucz;
  out += "\": [";
  for (std::size_t i = 0; i < pozycje.size(); ++i) {
    out += i ? ",\n    " : "\n    ";
    out += pozycje[i];
  }
  out += pozycje.empty() ? "]" : "\n  ]";
  out += ostatni ? "\n" : ",\n";
}

// Reads Szerokosc bytes at Przesuniecie, least significant first, and sign-extends signed fields.
// Example: width 2 with bytes FE FF gives u = 0xFFFE; bit 15 is set, so the higher bits are filled
// and the result is -2.
std::int64_t PoleBloku(const TOpcje::Blok& b, const TPoleOpcji& p) {
  std::uint64_t u = 0;
  for (std::size_t i = 0; i < p.Szerokosc; ++i) u |= static_cast<std::uint64_t>(b[p.Przesuniecie + i]) << (8 * i);
  // A width of 8 needs no extension, and it is excluded because a shift by 64 bits would be
  // undefined.
  if (p.ZeZnakiem && p.Szerokosc < 8 && (u >> (8 * p.Szerokosc - 1)) & 1) u |= ~std::uint64_t{0} << (8 * p.Szerokosc);
  return static_cast<std::int64_t>(u);
}

// ---------- JSON -> document ----------

struct TBlad {
  // The only exception type of the import. It is thrown by Rzuc and carries the complete message.
  QString Tekst;
};

// Joins a path with a key. An empty path gives the bare key: "" and "TWar" give "TWar",
// "Elementy[3]" and "X" give "Elementy[3].X".
std::string Sciezka(const std::string& gdzie, const char* klucz) {
  return gdzie.empty() ? std::string(klucz) : gdzie + "." + klucz;
}

// The message is the path, ": " and the description. The function never returns, so callers need
// no value after it.
[[noreturn]] void Rzuc(const std::string& gdzie, const QString& co) {
  throw TBlad{QString::fromUtf8(gdzie.data(), static_cast<qsizetype>(gdzie.size())) + QStringLiteral(": ") + co};
}

// A missing key yields domyslna without a range check. A present key must be an integer within
// min..max. Example: 300 against 0..255 throws "path: 300 is outside 0..255".
std::int64_t Liczba(const TJson& o, const std::string& gdzie, const char* klucz, std::int64_t min, std::int64_t max,
                    std::int64_t domyslna = 0) {
  const TJson* v = o.Pole(klucz);
  if (!v) return domyslna;
  const auto c = v->Calkowita();
  if (!c) Rzuc(Sciezka(gdzie, klucz), QStringLiteral("expected an integer"));
  if (*c < min || *c > max)
    Rzuc(Sciezka(gdzie, klucz), QStringLiteral("%1 is outside %2..%3").arg(*c).arg(min).arg(max));
  return *c;
}

// The accepted range is the full range of T, so the cast never changes the value. For example,
// uint8_t accepts 0..255.
template <typename T>
T Pole(const TJson& o, const std::string& gdzie, const char* klucz) {
  return static_cast<T>(Liczba(o, gdzie, klucz, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// Coordinates and sizes are limited to ±MaksWartoscGeometrii.
std::int64_t Geometria(const TJson& o, const std::string& gdzie, const char* klucz) {
  return Liczba(o, gdzie, klucz, -MaksWartoscGeometrii, MaksWartoscGeometrii);
}

// A missing string is empty. A present string must convert strictly to Windows-1250, and any
// character without an encoding is an error rather than a substitute.
std::string Napis(const TJson& o, const std::string& gdzie, const char* klucz) {
  const TJson* v = o.Pole(klucz);
  if (!v) return {};
  if (!v->JestTekstem()) Rzuc(Sciezka(gdzie, klucz), QStringLiteral("expected a string"));
  const auto s = Do1250Scisle(v->Napis());
  if (!s) Rzuc(Sciezka(gdzie, klucz), QStringLiteral("a character has no Windows-1250 encoding"));
  return *s;
}

// Returns its argument so callers can check and dereference in one expression.
const TJson* Obiekt(const TJson& v, const std::string& gdzie) {
  if (!v.JestObiektem()) Rzuc(gdzie, QStringLiteral("expected an object"));
  return &v;
}

// Returns null for a missing key, which callers treat as "not given". A key that is present but
// not an array throws.
const TJson* TablicaPola(const TJson& o, const std::string& gdzie, const char* klucz) {
  const TJson* v = o.Pole(klucz);
  if (v && !v->JestTablica()) Rzuc(Sciezka(gdzie, klucz), QStringLiteral("expected an array"));
  return v;
}

// Fields shared by every element kind; each missing field becomes 0.
void Prefiks(const TJson& o, const std::string& g, TElement* e) {
  e->Warstwa = Pole<std::uint16_t>(o, g, "Warstwa");
  e->Kolor = Pole<std::uint32_t>(o, g, "Kolor");
  e->Zaznaczony = Pole<std::uint8_t>(o, g, "Zaznaczony");
}

// glebokosc counts the symbols enclosing this element, starting at 0 for top-level entries. Each
// branch holds its new record in a unique_ptr with ZwolnijRekord, so a throw from any later field
// frees it. release() hands the record to the caller only once every field has been read.
TElement* ElementZJson(const TJson& v, const std::string& g, int glebokosc) {
  const TJson& o = *Obiekt(v, g);
  const auto typ = Pole<std::uint16_t>(o, g, "Typ");
  switch (typ) {
    case rePunkt: {
      auto* p = new TPunkt;
      std::unique_ptr<TElement, void (*)(TElement*)> r(p, ZwolnijRekord);
      Prefiks(o, g, p);
      p->Numer = Napis(o, g, "Numer");
      p->Czcionka = Napis(o, g, "Czcionka");
      p->AtrybutCzcionki = Pole<std::uint8_t>(o, g, "AtrybutCzcionki");
      p->Justowanie = Pole<std::uint8_t>(o, g, "Justowanie");
      p->X = Geometria(o, g, "X");
      p->Y = Geometria(o, g, "Y");
      p->Wielkosc = Geometria(o, g, "Wielkosc");
      p->OpisX = Geometria(o, g, "OpisX");
      p->OpisY = Geometria(o, g, "OpisY");
      p->Wspolczynnik = Pole<std::int64_t>(o, g, "Wspolczynnik");
      p->OpisWysokosc = Geometria(o, g, "OpisWysokosc");
      p->OpisSzerokosc = Geometria(o, g, "OpisSzerokosc");
      // The extents are derived from the fields just read, never taken from the JSON.
      UstalZakres(p);
      return r.release();
    }
    case reLinia: case rePolilinia: case reWielokat: case reProstokat: {
      auto* l = new TLinia(typ);
      std::unique_ptr<TElement, void (*)(TElement*)> r(l, ZwolnijRekord);
      Prefiks(o, g, l);
      l->TypLinii = Pole<std::uint16_t>(o, g, "TypLinii");
      l->Grubosc = Pole<std::int32_t>(o, g, "Grubosc");
      const TJson* w = TablicaPola(o, g, "Wierzcholki");
      // A linear element needs at least one vertex; a missing array counts as empty.
      if (!w || w->Elementy.empty()) Rzuc(g + ".Wierzcholki", QStringLiteral("a linear element needs a vertex"));
      for (std::size_t i = 0; i < w->Elementy.size(); ++i) {
        const TJson& xy = w->Elementy[i];
        const std::string gw = g + ".Wierzcholki[" + std::to_string(i) + "]";
        if (!xy.JestTablica() || xy.Elementy.size() != 2) Rzuc(gw, QStringLiteral("expected [X, Y]"));
        std::int64_t k[2];
        for (int j = 0; j < 2; ++j) {
          const auto c = xy.Elementy[static_cast<std::size_t>(j)].Calkowita();
          // Each coordinate must be an integer that GeometriaDopuszczalna accepts; a non-integer
          // fails the same way.
          if (!c || !GeometriaDopuszczalna(*c)) Rzuc(gw, QStringLiteral("coordinates must be integers in range"));
          k[j] = *c;
        }
        // Vertices are appended in array order.
        DodajWierzcholek(l, k[0], k[1]);
      }
      UstalZakres(l);
      return r.release();
    }
    case reTekst: {
      auto* t = new TTekst;
      std::unique_ptr<TElement, void (*)(TElement*)> r(t, ZwolnijRekord);
      Prefiks(o, g, t);
      t->UstawTekst(Napis(o, g, "Tekst"));
      t->Czcionka = Napis(o, g, "Czcionka");
      t->AtrybutCzcionki = Pole<std::uint8_t>(o, g, "AtrybutCzcionki");
      t->Justowanie = Pole<std::uint8_t>(o, g, "Justowanie");
      t->X = Geometria(o, g, "X");
      t->Y = Geometria(o, g, "Y");
      t->Wysokosc = Geometria(o, g, "Wysokosc");
      t->Szerokosc = Geometria(o, g, "Szerokosc");
      t->Kat = Pole<std::int64_t>(o, g, "Kat");
      UstalZakres(t);
      return r.release();
    }
    case reOkrag: case reOkragB: {
      auto* c = new TOkrag(typ);
      std::unique_ptr<TElement, void (*)(TElement*)> r(c, ZwolnijRekord);
      Prefiks(o, g, c);
      c->X = Geometria(o, g, "X");
      c->Y = Geometria(o, g, "Y");
      c->R = Geometria(o, g, "R");
      c->R2 = Pole<std::int64_t>(o, g, "R2");
      c->Rezerwa = Pole<std::int64_t>(o, g, "Rezerwa");
      c->TypLinii = Pole<std::uint16_t>(o, g, "TypLinii");
      c->Grubosc = static_cast<std::uint32_t>(Pole<std::int32_t>(o, g, "Grubosc"));
      UstalZakres(c);
      return r.release();
    }
    case reLuk: {
      auto* l = new TLuk;
      std::unique_ptr<TElement, void (*)(TElement*)> r(l, ZwolnijRekord);
      Prefiks(o, g, l);
      l->X = Geometria(o, g, "X");
      l->Y = Geometria(o, g, "Y");
      l->R = Geometria(o, g, "R");
      // One loop reads both angles: the fourth character is 'P' only in "KatPoczatkowy", which
      // picks the target field. A missing angle is 0, and a present one must be finite.
      for (const char* k : {"KatPoczatkowy", "KatKoncowy"}) {
        const TJson* v = o.Pole(k);
        double a = 0;
        if (v) {
          const auto d = v->Rzeczywista();
          if (!d) Rzuc(g + "." + k, QStringLiteral("expected a finite number"));
          a = *d;
        }
        (k[3] == 'P' ? l->KatPoczatkowy : l->KatKoncowy) = a;
      }
      l->TypLinii = Pole<std::uint16_t>(o, g, "TypLinii");
      l->Grubosc = static_cast<std::uint32_t>(Pole<std::int32_t>(o, g, "Grubosc"));
      UstalZakres(l);
      return r.release();
    }
    case reSymbol: {
      // Checked before allocating. A symbol at depth MaksZagniezdzenieSymboli or deeper is
      // rejected, and its children are read at glebokosc + 1.
      if (glebokosc >= MaksZagniezdzenieSymboli) Rzuc(g, QStringLiteral("symbols nested too deep"));
      auto* s = new TSymbol;
      std::unique_ptr<TElement, void (*)(TElement*)> r(s, ZwolnijRekord);
      Prefiks(o, g, s);
      s->Nazwa = Napis(o, g, "Nazwa");
      s->X = Geometria(o, g, "X");
      s->Y = Geometria(o, g, "Y");
      s->Rezerwa = Pole<std::int64_t>(o, g, "Rezerwa");
      // A missing Elementy array leaves the symbol empty. Children are read and added in array
      // order.
      if (const TJson* d = TablicaPola(o, g, "Elementy"))
        for (std::size_t i = 0; i < d->Elementy.size(); ++i)
          DodajDoSymbolu(s, ElementZJson(d->Elementy[i], g + ".Elementy[" + std::to_string(i) + "]", glebokosc + 1));
      UstalZakres(s);
      return r.release();
    }
    default:
      // Any other Typ throws, including a missing one, which reads as 0, when 0 has no case above.
      Rzuc(g + ".Typ", QStringLiteral("%1 is not an element kind with a record").arg(typ));
  }
}

// A given TWar replaces the whole table, needs at least two entries and resets the order to
// identity. A given TWarKolejnosc must be a permutation of the current table's indices, or of the
// default table's when TWar is absent. Example with 3 layers: [2, 0, 1] is accepted, [0, 0, 1]
// fails on the repeated 0, and [0, 1] fails on its length.
void Warstwy(const TJson& json, TDokument& dok) {
  const TJson* war = TablicaPola(json, "", "TWar");
  const TJson* kol = TablicaPola(json, "", "TWarKolejnosc");
  if (war) {
    if (war->Elementy.size() < 2) Rzuc("TWar", QStringLiteral("a drawing needs at least two layers"));
    dok.TWar.clear();
    for (std::size_t i = 0; i < war->Elementy.size(); ++i) {
      const std::string g = "TWar[" + std::to_string(i) + "]";
      const TJson& o = *Obiekt(war->Elementy[i], g);
      TWarstwa w;
      w.Nazwa = Napis(o, g, "Nazwa");
      w.Opis = Napis(o, g, "Opis");
      w.Widoczna = Pole<std::uint8_t>(o, g, "Widoczna");
      w.Zablokowana = Pole<std::uint8_t>(o, g, "Zablokowana");
      w.WarstwaKartum = Pole<std::uint8_t>(o, g, "WarstwaKartum");
      w.Flaga2 = Pole<std::uint8_t>(o, g, "Flaga2");
      w.TypLinii = Pole<std::uint32_t>(o, g, "TypLinii");
      w.Kolor = Pole<std::uint32_t>(o, g, "Kolor");
      dok.TWar.push_back(std::move(w));
    }
    dok.TWarKolejnosc.clear();
    for (std::size_t i = 0; i < dok.TWar.size(); ++i) dok.TWarKolejnosc.push_back(static_cast<std::int32_t>(i));
  }
  if (kol) {
    const std::size_t n = dok.TWar.size();
    std::vector<bool> jest(n, false);
    std::vector<std::int32_t> k;
    for (const TJson& v : kol->Elementy) {
      const auto c = v.Calkowita();
      // The cast to unsigned comes after the negative check, so the comparison with n is exact.
      if (!c || *c < 0 || static_cast<std::uint64_t>(*c) >= n || jest[static_cast<std::size_t>(*c)])
        Rzuc("TWarKolejnosc", QStringLiteral("must list every layer index once"));
      jest[static_cast<std::size_t>(*c)] = true;
      k.push_back(static_cast<std::int32_t>(*c));
    }
    if (k.size() != n) Rzuc("TWarKolejnosc", QStringLiteral("must list every layer index once"));
    dok.TWarKolejnosc = std::move(k);
  }
}

// Starts from the document's current block, so missing fields keep their values. Each field's
// range follows from its width and sign: unsigned 1 byte gives 0..255, signed 2 bytes gives
// -32768..32767, and unsigned 8 bytes is capped at the int64 maximum.
void Opcje(const TJson& json, TDokument& dok) {
  const TJson* op = json.Pole("Opcje");
  if (!op) return;
  // Called only to reject a non-object. The pointer it returns is not needed.
  Obiekt(*op, "Opcje");
  TOpcje::Blok b = dok.Opcje.DoBloku();
  for (const TPoleOpcji& p : PolaBlokuOpcji()) {
    const int bity = static_cast<int>(8 * p.Szerokosc);
    std::int64_t min = 0, max = 0;
    if (p.ZeZnakiem) {
      min = bity == 64 ? std::numeric_limits<std::int64_t>::min() : -(std::int64_t{1} << (bity - 1));
      max = bity == 64 ? std::numeric_limits<std::int64_t>::max() : (std::int64_t{1} << (bity - 1)) - 1;
    } else {
      max = bity >= 63 ? std::numeric_limits<std::int64_t>::max() : (std::int64_t{1} << bity) - 1;
    }
    // The default is the field's current value, so a missing key leaves it unchanged.
    const std::int64_t v = Liczba(*op, "Opcje", p.Nazwa, min, max, PoleBloku(b, p));
    const auto u = static_cast<std::uint64_t>(v);
    // Written back least significant byte first, mirroring PoleBloku.
    for (std::size_t i = 0; i < p.Szerokosc; ++i) b[p.Przesuniecie + i] = static_cast<std::uint8_t>(u >> (8 * i));
  }
  dok.Opcje.ZBloku(b);
}

}  // namespace

// wersja and czcionki come from the caller and are written as given. The elements follow list
// order: points, lines, texts, circles, arcs, symbols.
std::string DokumentDoJson(const TDokument& dok, const std::vector<std::string>& czcionki, std::int32_t wersja) {
  std::string out = "{\n  \"Wersja\": " + JsonLiczba(wersja) + ",\n";
  std::vector<std::string> p;
  for (const TWarstwa& w : dok.TWar) {
    TObiektJson o;
    o.Pole("Nazwa", N(w.Nazwa)).Pole("Opis", N(w.Opis)).Pole("Widoczna", w.Widoczna);
    o.Pole("Zablokowana", w.Zablokowana).Pole("WarstwaKartum", w.WarstwaKartum).Pole("Flaga2", w.Flaga2);
    o.Pole("TypLinii", w.TypLinii).Pole("Kolor", w.Kolor);
    p.push_back(o.Tekst());
  }
  Tablica(out, "TWar", p);
  out += "  \"TWarKolejnosc\": [";
  for (std::size_t i = 0; i < dok.TWarKolejnosc.size(); ++i) out += (i ? ", " : "") + JsonLiczba(dok.TWarKolejnosc[i]);
  out += "],\n  \"Czcionki\": [";
  for (std::size_t i = 0; i < czcionki.size(); ++i) out += (i ? ", " : "") + N(czcionki[i]);
  out += "],\n";
  p.clear();
  for (const TLista* l : {&dok.Punkty, &dok.Linie, &dok.Teksty, &dok.Okregi, &dok.Luki, &dok.Symbole})
    for (const TElement* e = l->Pierwszy; e; e = e->Nast) p.push_back(ElementDoJson(e));
  Tablica(out, "Elementy", p);
  const TOpcje::Blok b = dok.Opcje.DoBloku();
  out += "  \"Opcje\": {";
  bool pierwszy = true;
  for (const TPoleOpcji& pole : PolaBlokuOpcji()) {
    out += pierwszy ? "\n    \"" : ",\n    \"";
    pierwszy = false;
    out += pole.Nazwa;
    out += "\": " + JsonLiczba(PoleBloku(b, pole));
  }
  out += "\n  },\n";
  p.clear();
  // Reference paths skip the Windows-1250 conversion used for names. Import stores them as read
  // once they pass the encodability check.
  for (const TPlikOdniesienia& r : dok.PlikiOdniesienia) p.push_back(JsonNapis(r.Sciezka));
  Tablica(out, "PlikiOdniesienia", p, true);
  out += "}\n";
  return out;
}

// Layers are read before elements because each element's Warstwa is checked against the final
// table size. On an error blad gets the message and the result is false.
bool JsonDoDokumentu(const TJson& json, TDokument& dok, QString& blad) {
  try {
    Obiekt(json, "the document");
    Warstwy(json, dok);
    Opcje(json, dok);
    if (const TJson* el = TablicaPola(json, "", "Elementy")) {
      for (std::size_t i = 0; i < el->Elementy.size(); ++i) {
        const std::string g = "Elementy[" + std::to_string(i) + "]";
        TElement* e = ElementZJson(el->Elementy[i], g, 0);
        // The document does not own the record yet, so it is freed here before throwing.
        if (e->Warstwa >= dok.TWar.size()) {
          ZwolnijRekord(e);
          Rzuc(g + ".Warstwa", QStringLiteral("there is no layer %1").arg(e->Warstwa));
        }
        dok.DodajElement(e, 0);
      }
    }
    if (const TJson* r = TablicaPola(json, "", "PlikiOdniesienia")) {
      for (std::size_t i = 0; i < r->Elementy.size(); ++i) {
        const TJson& v = r->Elementy[i];
        if (!v.JestTekstem()) Rzuc("PlikiOdniesienia[" + std::to_string(i) + "]", QStringLiteral("expected a string"));
        if (!Do1250Scisle(v.Napis()))
          Rzuc("PlikiOdniesienia[" + std::to_string(i) + "]",
               QStringLiteral("a character has no Windows-1250 encoding"));
        TPlikOdniesienia p;
        // Each reference file gets the next value of LicznikOdniesien, so numbering continues from
        // the document's counter.
        p.Numer = ++dok.LicznikOdniesien;
        p.Sciezka = v.Napis();
        // A new reference file takes its visibility from the first layer.
        p.Widoczny = dok.TWar[0].Widoczna;
        dok.PlikiOdniesienia.push_back(p);
      }
    }
  } catch (const TBlad& b) {
    blad = b.Tekst;
    return false;
  }
  return true;
}

}  // namespace planora::cli

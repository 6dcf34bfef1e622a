// "build": the JSON read as a stream, each element linked into the document
// as soon as it is read. One element object at a time is held, as the first
// value of each member it names; its fields are checked in a fixed order
// once the object is closed, so the first problem reported does not depend
// on the order of the members.
#include <array>
#include <limits>
#include <memory>
#include <unordered_map>

#include "cli/dokument_json.h"
#include "model/cp1250.h"
#include "model/wejwyj.h"

namespace planora::cli {

// Reads field `p` of the options block as little-endian bytes, sign-extended when the field is
// signed. Here it supplies the value an absent "Opcje" member keeps.
std::int64_t PoleBloku(const TOpcje::Blok& b, const TPoleOpcji& p);

namespace {

// A schema error on its way out. It is caught by CzytajJson as BladSchematu, and also per child in
// CzytajDzieci so that the rest of a children array can still be skipped past.
struct TBlad {
  QString Tekst;
};

// Joins the path and the problem with ": ". For example, ("TWar[2]", "expected a string") gives
// "TWar[2]: expected a string".
[[noreturn]] void Rzuc(const std::string& gdzie, const QString& co) {
  throw TBlad{QString::fromUtf8(gdzie.data(), static_cast<qsizetype>(gdzie.size())) + QStringLiteral(": ") + co};
}

// The path of a member. ("TWar[0]", "Nazwa") gives "TWar[0].Nazwa", and an empty `gdzie` gives
// just the key, as in "TWar".
std::string Sciezka(const std::string& gdzie, const char* klucz) {
  return gdzie.empty() ? std::string(klucz) : gdzie + "." + klucz;
}

const QString kBrak1250 = QStringLiteral("a character has no Windows-1250 encoding");

// (300, 0, 255) gives "300 is outside 0..255".
QString PozaZakresem(std::int64_t v, std::int64_t min, std::int64_t max) {
  return QStringLiteral("%1 is outside %2..%3").arg(v).arg(min).arg(max);
}

// Where an item sits ("Elementy[3].Elementy[0]"), spelled out only for a message.
struct TGdzie {
  // The enclosing item, or null at the top. Parents are locals of the recursive readers, so a
  // TGdzie must not outlive the call that made it.
  const TGdzie* Rodzic;
  const char* Klucz;
  std::size_t Indeks;
  // Built by walking up through the parents. The top item {null, "Elementy", 3} with a child
  // {&top, "Elementy", 0} gives "Elementy[3].Elementy[0]".
  std::string Tekst() const {
    std::string s = Rodzic ? Rodzic->Tekst() + "." : std::string();
    return s + Klucz + "[" + std::to_string(Indeks) + "]";
  }
  std::string Pole(const char* klucz) const { return Tekst() + "." + klucz; }
};

// ---------- small parts, read as trees ----------

std::int64_t Liczba(const TJson& o, const std::string& gdzie, const char* klucz, std::int64_t min, std::int64_t max,
                    std::int64_t domyslna = 0) {
  // An absent member yields `domyslna`. A present one must be an integer within min..max, or the
  // member path is thrown with the problem.
  const TJson* v = o.Pole(klucz);
  if (!v) return domyslna;
  const auto c = v->Calkowita();
  if (!c) Rzuc(Sciezka(gdzie, klucz), QStringLiteral("expected an integer"));
  if (*c < min || *c > max) Rzuc(Sciezka(gdzie, klucz), PozaZakresem(*c, min, max));
  return *c;
}

// The range is T's own, so any value that passes fits T and the cast cannot truncate. For
// std::uint8_t, 256 fails with "256 is outside 0..255".
template <typename T>
T Pole(const TJson& o, const std::string& gdzie, const char* klucz) {
  return static_cast<T>(Liczba(o, gdzie, klucz, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// An absent member gives an empty string. A present one must be a JSON string, and it is converted
// from UTF-8 to Windows-1250, failing on any character the code page lacks.
std::string Napis(const TJson& o, const std::string& gdzie, const char* klucz) {
  const TJson* v = o.Pole(klucz);
  if (!v) return {};
  if (!v->JestTekstem()) Rzuc(Sciezka(gdzie, klucz), QStringLiteral("expected a string"));
  std::string s;
  if (!Utf8Do1250(v->S, s)) Rzuc(Sciezka(gdzie, klucz), kBrak1250);
  return s;
}

// Replaces the whole layer table and needs at least two entries. Members missing from an entry
// become 0 or empty. A failure part way leaves the table cleared and partly refilled.
void Warstwy(const TJson& war, TDokument& dok) {
  if (!war.JestTablica()) Rzuc("TWar", QStringLiteral("expected an array"));
  if (war.Elementy.size() < 2) Rzuc("TWar", QStringLiteral("a drawing needs at least two layers"));
  dok.TWar.clear();
  for (std::size_t i = 0; i < war.Elementy.size(); ++i) {
    const std::string g = "TWar[" + std::to_string(i) + "]";
    const TJson& o = war.Elementy[i];
    if (!o.JestObiektem()) Rzuc(g, QStringLiteral("expected an object"));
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
  // The order is reset to identity (three layers give [0, 1, 2]). This is why an explicit
  // TWarKolejnosc is applied only after the table is final.
  dok.TWarKolejnosc.clear();
  for (std::size_t i = 0; i < dok.TWar.size(); ++i) dok.TWarKolejnosc.push_back(static_cast<std::int32_t>(i));
}

// The list must be a permutation of 0..n-1. With n = 3, [2, 0, 1] is taken. [0, 0, 1] fails on the
// second 0, and [0, 1] fails on the count after the loop. The document's order changes only on
// success.
void Kolejnosc(const TJson& kol, TDokument& dok) {
  if (!kol.JestTablica()) Rzuc("TWarKolejnosc", QStringLiteral("expected an array"));
  const std::size_t n = dok.TWar.size();
  std::vector<bool> jest(n, false);
  std::vector<std::int32_t> k;
  for (const TJson& v : kol.Elementy) {
    const auto c = v.Calkowita();
    if (!c || *c < 0 || static_cast<std::uint64_t>(*c) >= n || jest[static_cast<std::size_t>(*c)])
      Rzuc("TWarKolejnosc", QStringLiteral("must list every layer index once"));
    jest[static_cast<std::size_t>(*c)] = true;
    k.push_back(static_cast<std::int32_t>(*c));
  }
  if (k.size() != n) Rzuc("TWarKolejnosc", QStringLiteral("must list every layer index once"));
  dok.TWarKolejnosc = std::move(k);
}

// Starts from the current block, so each absent member keeps its present value. Members not named
// by PolaBlokuOpcji are never looked up.
void Opcje(const TJson& op, TDokument& dok) {
  if (!op.JestObiektem()) Rzuc("Opcje", QStringLiteral("expected an object"));
  TOpcje::Blok b = dok.Opcje.DoBloku();
  for (const TPoleOpcji& p : PolaBlokuOpcji()) {
    const int bity = static_cast<int>(8 * p.Szerokosc);
    std::int64_t min = 0, max = 0;
    if (p.ZeZnakiem) {
      // A signed field of width w bytes takes -2^(8w-1)..2^(8w-1)-1. For example, a 2-byte field
      // takes -32768..32767.
      min = bity == 64 ? std::numeric_limits<std::int64_t>::min() : -(std::int64_t{1} << (bity - 1));
      max = bity == 64 ? std::numeric_limits<std::int64_t>::max() : (std::int64_t{1} << (bity - 1)) - 1;
    } else {
      // An unsigned 8-byte field is capped at the int64 maximum, since every value passes through
      // std::int64_t.
      max = bity >= 63 ? std::numeric_limits<std::int64_t>::max() : (std::int64_t{1} << bity) - 1;
    }
    const std::int64_t v = Liczba(op, "Opcje", p.Nazwa, min, max, PoleBloku(b, p));
    const auto u = static_cast<std::uint64_t>(v);
    // Stores the value back little-endian, the inverse of PoleBloku. A 2-byte field holding -2
    // becomes the bytes FE FF.
    for (std::size_t i = 0; i < p.Szerokosc; ++i) b[p.Przesuniecie + i] = static_cast<std::uint8_t>(u >> (8 * i));
  }
  dok.Opcje.ZBloku(b);
}

// Each path must be a string with a Windows-1250 encoding. `s` serves only that check, while the
// stored path comes from v.Napis(). Every file takes the next reference number and layer 0's
// visibility, which is why this runs after the layer table is final.
void Odniesienia(const TJson& r, TDokument& dok) {
  if (!r.JestTablica()) Rzuc("PlikiOdniesienia", QStringLiteral("expected an array"));
  std::string s;
  for (std::size_t i = 0; i < r.Elementy.size(); ++i) {
    const TJson& v = r.Elementy[i];
    const std::string g = "PlikiOdniesienia[" + std::to_string(i) + "]";
    if (!v.JestTekstem()) Rzuc(g, QStringLiteral("expected a string"));
    if (!Utf8Do1250(v.S, s)) Rzuc(g, kBrak1250);
    TPlikOdniesienia p;
    p.Numer = ++dok.LicznikOdniesien;
    p.Sciezka = v.Napis();
    p.Widoczny = dok.TWar[0].Widoczna;
    dok.PlikiOdniesienia.push_back(p);
  }
}

// ---------- elements, read as a stream ----------

enum KPole : std::uint8_t {
  // Index for index, these match kNazwyPol, and kPol is both the count and the "unknown name"
  // result. A new field must be added to both at the same position.
  kTyp, kWarstwa, kKolor, kZaznaczony, kNumer, kCzcionka, kAtrybutCzcionki, kJustowanie, kX, kY, kWielkosc,
  kOpisX, kOpisY, kWspolczynnik, kOpisWysokosc, kOpisSzerokosc, kTypLinii, kGrubosc, kTekst, kWysokosc,
  kSzerokosc, kKat, kR, kR2, kRezerwa, kKatPoczatkowy, kKatKoncowy, kNazwa, kWierzcholki, kElementy, kPol
};
constexpr std::array<const char*, kPol> kNazwyPol = {
    "Typ", "Warstwa", "Kolor", "Zaznaczony", "Numer", "Czcionka", "AtrybutCzcionki", "Justowanie", "X", "Y",
    "Wielkosc", "OpisX", "OpisY", "Wspolczynnik", "OpisWysokosc", "OpisSzerokosc", "TypLinii", "Grubosc", "Tekst",
    "Wysokosc", "Szerokosc", "Kat", "R", "R2", "Rezerwa", "KatPoczatkowy", "KatKoncowy", "Nazwa", "Wierzcholki",
    "Elementy"};

// The field a member name stands for; kPol for names an element does not use.
KPole PoleElementu(std::string_view klucz) {
  // Built once, on the first call. Its keys view the string literals of kNazwyPol, so they stay
  // valid for the program's lifetime.
  static const auto mapa = [] {
    std::unordered_map<std::string_view, KPole> m;
    for (std::size_t i = 0; i < kPol; ++i) m.emplace(kNazwyPol[i], static_cast<KPole>(i));
    return m;
  }();
  const auto it = mapa.find(klucz);
  return it == mapa.end() ? kPol : it->second;
}

// One member's first value. A number keeps its raw token, parsed only when the field is checked.
// Any array other than the two read in place is only marked Tablica, and true, false, null and
// objects are marked Inna. The conversion failure is recorded rather than thrown, so that it is
// reported in the fixed check order.
struct TWartosc {
  enum Rodzaj : std::uint8_t { Brak, Liczba, Napis, Tablica, Inna };
  Rodzaj R = Brak;
  bool Bez1250 = false;  // a string with a character outside the code page
  std::string S;         // number token, or the string in Windows-1250
};

// One element object: the first value of each field it names.
struct TObiektElementu {
  // Indexed by KPole. R stays Brak for every field the object does not name.
  std::array<TWartosc, kPol> Pola;
  // "Wierzcholki" as an array: its item count, the good vertices before the
  // first bad item, and that item with what was wrong with it.
  std::size_t LiczbaWierzcholkow = 0;
  // The vertices before the first bad item, in order. A bad item stops collection, but later items
  // are still counted.
  std::vector<std::array<std::int64_t, 2>> Wierzcholki;
  // The index of the first bad vertex item, or -1 if every item was good.
  std::int64_t ZlyWierzcholek = -1;
  bool ZlaPara = false;  // not [X, Y] (else a coordinate out of range)
  // "Elementy" as an array: the children built so far, or the first one's problem.
  std::vector<TRekord> Dzieci;
  // Holds the first failing child's error. It is thrown only if the element turns out to be a
  // symbol; otherwise the children are dropped.
  std::optional<TBlad> BladDziecka;

  // Only R is reset in each value. S and Bez1250 are set anew whenever R is set, and ZlaPara is
  // set together with ZlyWierzcholek, so stale contents are never read.
  void Wyczysc() {
    for (TWartosc& v : Pola) v.R = TWartosc::Brak;
    LiczbaWierzcholkow = 0;
    Wierzcholki.clear();
    ZlyWierzcholek = -1;
    Dzieci.clear();
    BladDziecka.reset();
  }
};

// Recursive descent over element objects. Each level of symbol nesting has its own
// TObiektElementu, so a child's members never overwrite those its parent has collected.
class TCzytnikElementow {
 public:
  explicit TCzytnikElementow(TCzytnikJson& c) : c_(c) {}

  // The element at the reader (depth `json` in the text, `symbol` symbols
  // deep), built. The whole value is read before a TBlad is thrown.
  TRekord Czytaj(const TGdzie& g, int json, int symbol) {
    // The bad value is skipped before the throw, which leaves the reader after it. This lets
    // CzytajDzieci catch the error and carry on through the array.
    if (c_.Nastepny() != '{') {
      c_.Pomin(json);
      Rzuc(g.Tekst(), QStringLiteral("expected an object"));
    }
    // `json` counts text nesting and is checked against the reader's limit. `symbol` counts only
    // symbol levels and is checked in Zbuduj.
    if (json > TCzytnikJson::MaksGlebokosc) c_.Blad("nesting too deep");
    while (poziomy_.size() <= static_cast<std::size_t>(symbol)) poziomy_.push_back(std::make_unique<TObiektElementu>());
    // Held through unique_ptr, so this reference stays valid when a deeper child grows poziomy_
    // and the vector reallocates.
    TObiektElementu& o = *poziomy_[static_cast<std::size_t>(symbol)];
    o.Wyczysc();
    if (c_.OtworzObiekt()) {
      do {
        c_.Klucz(klucz_);
        const KPole k = PoleElementu(klucz_);
        // Names an element does not use are skipped, and so are repeats of a member. Only the
        // first value of each member counts.
        if (k == kPol || o.Pola[k].R != TWartosc::Brak) {
          c_.Pomin(json + 1);
          continue;
        }
        CzytajPole(o, k, g, json + 1, symbol);
      } while (c_.DalejWObiekcie());
    }
    // Checked only after the whole object is read, so the first error does not depend on member
    // order.
    return Zbuduj(o, g, symbol);
  }

 private:
  // Dispatches on the first character of the value.
  void CzytajPole(TObiektElementu& o, KPole k, const TGdzie& g, int json, int symbol) {
    TWartosc& v = o.Pola[k];
    const int z = c_.Nastepny();
    if (z == '"') {
      v.R = TWartosc::Napis;
      c_.Napis(utf8_);
      v.Bez1250 = !Utf8Do1250(utf8_, v.S);
    } else if (z == '-' || (z >= '0' && z <= '9')) {
      v.R = TWartosc::Liczba;
      c_.Liczba(v.S);
    } else if (z == '[' && json <= TCzytnikJson::MaksGlebokosc && (k == kWierzcholki || k == kElementy)) {
      v.R = TWartosc::Tablica;
      if (k == kWierzcholki) CzytajWierzcholki(o, json);
      else CzytajDzieci(o, g, json, symbol);
    } else {
      v.R = z == '[' ? TWartosc::Tablica : TWartosc::Inna;
      c_.Pomin(json);
    }
  }

  // A vertex is good when it is an array of exactly two numbers, each an accepted integer within
  // the geometry range.
  void CzytajWierzcholki(TObiektElementu& o, int json) {
    if (!c_.OtworzTablice()) return;
    do {
      const auto i = static_cast<std::int64_t>(o.LiczbaWierzcholkow++);
      // After the first bad item, or for an item that is not an array or lies too deep, the item
      // is skipped but still counted.
      if (o.ZlyWierzcholek >= 0 || c_.Nastepny() != '[' || json + 1 > TCzytnikJson::MaksGlebokosc) {
        if (o.ZlyWierzcholek < 0) {
          o.ZlyWierzcholek = i;
          o.ZlaPara = true;
        }
        c_.Pomin(json + 1);
        continue;
      }
      std::array<std::int64_t, 2> xy{};
      std::size_t n = 0;
      bool dobre = true;
      if (c_.OtworzTablice()) {
        do {
          const int z = c_.Nastepny();
          // Only the first two items are parsed. Further items just raise n, so [1, 2, 3] ends
          // with n = 3 and is reported as "expected [X, Y]".
          if (n < 2 && (z == '-' || (z >= '0' && z <= '9'))) {
            c_.Liczba(token_);
            const auto v = CalkowitaZTekstu(token_);
            if (v && GeometriaDopuszczalna(*v)) xy[n] = *v;
            else dobre = false;
          } else {
            if (n < 2) dobre = false;
            c_.Pomin(json + 2);
          }
          ++n;
        } while (c_.DalejWTablicy());
      }
      if (n != 2 || !dobre) {
        o.ZlyWierzcholek = i;
        // With exactly two numbers but one of them not accepted, ZlaPara is false, so the range
        // message is given instead.
        o.ZlaPara = n != 2;
      } else {
        o.Wierzcholki.push_back(xy);
      }
    } while (c_.DalejWTablicy());
  }

  // Children are built with their own paths ("...Elementy[j]"). After the first failure, the
  // remaining items are skipped without being built.
  void CzytajDzieci(TObiektElementu& o, const TGdzie& g, int json, int symbol) {
    if (!c_.OtworzTablice()) return;
    std::size_t j = 0;
    do {
      if (o.BladDziecka) {
        c_.Pomin(json + 1);
        continue;
      }
      const TGdzie gd{&g, "Elementy", j++};
      try {
        TRekord d = Czytaj(gd, json + 1, symbol + 1);
        o.Dzieci.push_back(std::move(d));
      } catch (TBlad& b) {
        o.BladDziecka = std::move(b);
      }
    } while (c_.DalejWTablicy());
  }

  // ----- checking the fields and making the record -----

  static std::int64_t Liczba(const TObiektElementu& o, const TGdzie& g, KPole k, std::int64_t min, std::int64_t max) {
    const TWartosc& v = o.Pola[k];
    if (v.R == TWartosc::Brak) return 0;
    const auto c = v.R == TWartosc::Liczba ? CalkowitaZTekstu(v.S) : std::nullopt;
    if (!c) Rzuc(g.Pole(kNazwyPol[k]), QStringLiteral("expected an integer"));
    if (*c < min || *c > max) Rzuc(g.Pole(kNazwyPol[k]), PozaZakresem(*c, min, max));
    return *c;
  }
  template <typename T>
  static T Pole(const TObiektElementu& o, const TGdzie& g, KPole k) {
    return static_cast<T>(Liczba(o, g, k, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  }
  // Coordinates and sizes are limited to -MaksWartoscGeometrii..MaksWartoscGeometrii.
  static std::int64_t Geometria(const TObiektElementu& o, const TGdzie& g, KPole k) {
    return Liczba(o, g, k, -MaksWartoscGeometrii, MaksWartoscGeometrii);
  }
  static std::string Napis(const TObiektElementu& o, const TGdzie& g, KPole k) {
    const TWartosc& v = o.Pola[k];
    if (v.R == TWartosc::Brak) return {};
    if (v.R != TWartosc::Napis) Rzuc(g.Pole(kNazwyPol[k]), QStringLiteral("expected a string"));
    if (v.Bez1250) Rzuc(g.Pole(kNazwyPol[k]), kBrak1250);
    return v.S;
  }
  // Only checks the kind. An absent array is allowed here, and each caller decides what absence
  // means.
  static void Tablica(const TObiektElementu& o, const TGdzie& g, KPole k) {
    const TWartosc& v = o.Pola[k];
    if (v.R != TWartosc::Brak && v.R != TWartosc::Tablica) Rzuc(g.Pole(kNazwyPol[k]), QStringLiteral("expected an array"));
  }
  // The common members are checked first, in this order, after Typ.
  static void Prefiks(const TObiektElementu& o, const TGdzie& g, TElement* e) {
    e->Warstwa = Pole<std::uint16_t>(o, g, kWarstwa);
    e->Kolor = Pole<std::uint32_t>(o, g, kKolor);
    e->Zaznaczony = Pole<std::uint8_t>(o, g, kZaznaczony);
  }

  // Each record is owned by a TRekord as soon as it is made, so a throw from any later check frees
  // it. The lines of each case fix the order in which problems are found.
  static TRekord Zbuduj(TObiektElementu& o, const TGdzie& g, int symbol) {
    const auto typ = Pole<std::uint16_t>(o, g, kTyp);
    switch (typ) {
      case rePunkt: {
        auto* p = new TPunkt;
        TRekord r(p);
        Prefiks(o, g, p);
        p->Numer = Napis(o, g, kNumer);
        p->Czcionka = Napis(o, g, kCzcionka);
        p->AtrybutCzcionki = Pole<std::uint8_t>(o, g, kAtrybutCzcionki);
        p->Justowanie = Pole<std::uint8_t>(o, g, kJustowanie);
        p->X = Geometria(o, g, kX);
        p->Y = Geometria(o, g, kY);
        p->Wielkosc = Geometria(o, g, kWielkosc);
        p->OpisX = Geometria(o, g, kOpisX);
        p->OpisY = Geometria(o, g, kOpisY);
        p->Wspolczynnik = Pole<std::int64_t>(o, g, kWspolczynnik);
        p->OpisWysokosc = Geometria(o, g, kOpisWysokosc);
        p->OpisSzerokosc = Geometria(o, g, kOpisSzerokosc);
        // The extent is recomputed here, and the extent members written by dump have no KPole, so
        // they are skipped on reading.
        UstalZakres(p);
        return r;
      }
      case reLinia: case rePolilinia: case reWielokat: case reProstokat: {
        auto* l = new TLinia(typ);
        TRekord r(l);
        Prefiks(o, g, l);
        l->TypLinii = Pole<std::uint16_t>(o, g, kTypLinii);
        l->Grubosc = Pole<std::int32_t>(o, g, kGrubosc);
        Tablica(o, g, kWierzcholki);
        // An absent or empty array leaves the count at 0.
        if (o.LiczbaWierzcholkow == 0) Rzuc(g.Pole("Wierzcholki"), QStringLiteral("a linear element needs a vertex"));
        for (const auto& xy : o.Wierzcholki) DodajWierzcholek(l, xy[0], xy[1]);
        if (o.ZlyWierzcholek >= 0)
          Rzuc(g.Tekst() + ".Wierzcholki[" + std::to_string(o.ZlyWierzcholek) + "]",
               o.ZlaPara ? QStringLiteral("expected [X, Y]") : QStringLiteral("coordinates must be integers in range"));
        UstalZakres(l);
        return r;
      }
      case reTekst: {
        auto* t = new TTekst;
        TRekord r(t);
        Prefiks(o, g, t);
        t->UstawTekst(Napis(o, g, kTekst));
        t->Czcionka = Napis(o, g, kCzcionka);
        t->AtrybutCzcionki = Pole<std::uint8_t>(o, g, kAtrybutCzcionki);
        t->Justowanie = Pole<std::uint8_t>(o, g, kJustowanie);
        t->X = Geometria(o, g, kX);
        t->Y = Geometria(o, g, kY);
        t->Wysokosc = Geometria(o, g, kWysokosc);
        t->Szerokosc = Geometria(o, g, kSzerokosc);
        t->Kat = Pole<std::int64_t>(o, g, kKat);
        UstalZakres(t);
        return r;
      }
      case reOkrag: case reOkragB: {
        auto* c = new TOkrag(typ);
        TRekord r(c);
        Prefiks(o, g, c);
        c->X = Geometria(o, g, kX);
        c->Y = Geometria(o, g, kY);
        c->R = Geometria(o, g, kR);
        c->R2 = Pole<std::int64_t>(o, g, kR2);
        c->Rezerwa = Pole<std::int64_t>(o, g, kRezerwa);
        c->TypLinii = Pole<std::uint16_t>(o, g, kTypLinii);
        // Read as std::int32_t and stored unsigned, mirroring the writer's cast, so a thickness
        // that dump prints as a negative integer reads back to the same bits.
        c->Grubosc = static_cast<std::uint32_t>(Pole<std::int32_t>(o, g, kGrubosc));
        UstalZakres(c);
        return r;
      }
      case reLuk: {
        auto* l = new TLuk;
        TRekord r(l);
        Prefiks(o, g, l);
        l->X = Geometria(o, g, kX);
        l->Y = Geometria(o, g, kY);
        l->R = Geometria(o, g, kR);
        // The angles accept any finite number the reader takes. An absent angle is 0.
        for (const KPole k : {kKatPoczatkowy, kKatKoncowy}) {
          const TWartosc& v = o.Pola[k];
          double a = 0;
          if (v.R != TWartosc::Brak) {
            const auto d = v.R == TWartosc::Liczba ? RzeczywistaZTekstu(v.S) : std::nullopt;
            if (!d) Rzuc(g.Pole(kNazwyPol[k]), QStringLiteral("expected a finite number"));
            a = *d;
          }
          (k == kKatPoczatkowy ? l->KatPoczatkowy : l->KatKoncowy) = a;
        }
        l->TypLinii = Pole<std::uint16_t>(o, g, kTypLinii);
        l->Grubosc = static_cast<std::uint32_t>(Pole<std::int32_t>(o, g, kGrubosc));
        UstalZakres(l);
        return r;
      }
      case reSymbol: {
        // Top-level elements are at symbol depth 0, and each symbol's children are one deeper.
        if (symbol >= MaksZagniezdzenieSymboli) Rzuc(g.Tekst(), QStringLiteral("symbols nested too deep"));
        auto* s = new TSymbol;
        TRekord r(s);
        Prefiks(o, g, s);
        s->Nazwa = Napis(o, g, kNazwa);
        s->X = Geometria(o, g, kX);
        s->Y = Geometria(o, g, kY);
        s->Rezerwa = Pole<std::int64_t>(o, g, kRezerwa);
        Tablica(o, g, kElementy);
        // A child's error is raised only here, after the symbol's own fields pass their checks.
        if (o.BladDziecka) throw *o.BladDziecka;
        // Ownership moves child by child into the symbol. The released handles left behind are
        // then dropped.
        for (TRekord& d : o.Dzieci) DodajDoSymbolu(s, d.release());
        o.Dzieci.clear();
        UstalZakres(s);
        return r;
      }
      default:
        Rzuc(g.Pole("Typ"), QStringLiteral("%1 is not an element kind with a record").arg(typ));
    }
  }

  TCzytnikJson& c_;
  // One entry per symbol depth, grown on demand and reused for every element at that depth.
  std::vector<std::unique_ptr<TObiektElementu>> poziomy_;  // one per symbol depth, reused
  // Scratch buffers reused across all elements.
  std::string klucz_, utf8_, token_;
};

// The whole document: the small parts as trees, the elements as a stream.
class TCzytnikDokumentu {
 public:
  // Reads the top-level members in any order. A repeated name for a known part is skipped.
  TCzytnikDokumentu(TCzytnikJson& c, TDokument& dok) : c_(c), dok_(dok), elementy_(c) {}

  void Czytaj() {
    // The value is skipped and the end of input checked before the schema error. A syntax error
    // anywhere in the text therefore takes precedence.
    if (c_.Nastepny() != '{') {
      c_.Pomin(0);
      c_.Koniec();
      Rzuc("the document", QStringLiteral("expected an object"));
    }
    std::string klucz;
    if (c_.OtworzObiekt()) {
      do {
        c_.Klucz(klucz);
        if (klucz == "TWar" && !warstwy_) {
          TJson v;
          // The small parts are read whole as trees at depth 1.
          c_.Wartosc(v, 1);
          Warstwy(v, dok_);
          warstwy_ = true;
          // Elements read before TWar are checked against the new table, in their original order.
          for (auto& [i, e] : czekajace_) Polacz(i, std::move(e));
          czekajace_.clear();
        } else if (klucz == "TWarKolejnosc" && !kolejnosc_) {
          // Kept unapplied until the end, because a TWar arriving later would reset the layer
          // order.
          kolejnosc_ = std::make_unique<TJson>();
          c_.Wartosc(*kolejnosc_, 1);
        } else if (klucz == "Opcje" && !opcje_) {
          TJson v;
          c_.Wartosc(v, 1);
          Opcje(v, dok_);
          opcje_ = true;
        } else if (klucz == "PlikiOdniesienia" && !odniesienia_) {
          // Kept until the end, because each reference file copies layer 0's visibility from the
          // final table.
          odniesienia_ = std::make_unique<TJson>();
          c_.Wartosc(*odniesienia_, 1);
        } else if (klucz == "Elementy" && !elementyWidziane_) {
          elementyWidziane_ = true;
          Elementy();
        } else {
          c_.Pomin(1);
        }
      } while (c_.DalejWObiekcie());
    }
    c_.Koniec();
    // Without "TWar" the default layers stay: what waited for a table is linked now.
    for (auto& [i, e] : czekajace_) Polacz(i, std::move(e));
    czekajace_.clear();
    // Applied last, so a later TWar cannot undo it.
    if (kolejnosc_) Kolejnosc(*kolejnosc_, dok_);
    if (odniesienia_) Odniesienia(*odniesienia_, dok_);
  }

 private:
  void Elementy() {
    if (c_.Nastepny() != '[') {
      c_.Pomin(1);
      Rzuc("Elementy", QStringLiteral("expected an array"));
    }
    if (!c_.OtworzTablice()) return;
    std::size_t i = 0;
    do {
      const TGdzie g{nullptr, "Elementy", i};
      // The document object is depth 1 and its Elementy array is depth 2, so each item is read at
      // depth 2.
      TRekord e = elementy_.Czytaj(g, 2, 0);
      // Until the layer table is known, elements wait for it.
      if (warstwy_) Polacz(i, std::move(e));
      else czekajace_.emplace_back(i, std::move(e));
      ++i;
    } while (c_.DalejWTablicy());
  }

  // The error names the element by its index in the input array, even when it is linked late.
  void Polacz(std::size_t i, TRekord e) {
    if (e->Warstwa >= dok_.TWar.size())
      Rzuc(TGdzie{nullptr, "Elementy", i}.Pole("Warstwa"), QStringLiteral("there is no layer %1").arg(e->Warstwa));
    dok_.DodajElement(e.release(), 0);
  }

  TCzytnikJson& c_;
  TDokument& dok_;
  TCzytnikElementow elementy_;
  bool warstwy_ = false, opcje_ = false, elementyWidziane_ = false;
  std::unique_ptr<TJson> kolejnosc_, odniesienia_;  // applied once the layer table is final
  // Elements that are waiting, each with its input index for the error message.
  std::vector<std::pair<std::size_t, TRekord>> czekajace_;
};

}  // namespace

// A source that failed to read is reported as BladOdczytu whatever exception followed. On any
// failure, `dok` keeps the elements and parts already linked.
TWynikJson CzytajJson(TZrodloJson& zrodlo, TDokument& dok, QString& blad) {
  try {
    TCzytnikJson c(zrodlo);
    TCzytnikDokumentu(c, dok).Czytaj();
  } catch (const TBladSkladni& b) {
    if (zrodlo.Blad) return TWynikJson::BladOdczytu;
    blad = QString::fromStdString(b.Opis);
    return TWynikJson::BladSkladni;
  } catch (const TBlad& b) {
    if (zrodlo.Blad) return TWynikJson::BladOdczytu;
    blad = b.Tekst;
    return TWynikJson::BladSchematu;
  }
  return zrodlo.Blad ? TWynikJson::BladOdczytu : TWynikJson::Ok;
}

}  // namespace planora::cli

// "dump": the document written element by element into a fixed buffer.
#include "cli/dokument_json.h"

#include "model/cp1250.h"

namespace planora::cli {

// Assembles the field little-endian and sign-extends a signed field narrower than 8 bytes. The
// 2-byte signed bytes FE FF give 0xFFFE, whose top bit is set, so the result is -2.
std::int64_t PoleBloku(const TOpcje::Blok& b, const TPoleOpcji& p) {
  std::uint64_t u = 0;
  for (std::size_t i = 0; i < p.Szerokosc; ++i) u |= static_cast<std::uint64_t>(b[p.Przesuniecie + i]) << (8 * i);
  if (p.ZeZnakiem && p.Szerokosc < 8 && (u >> (8 * p.Szerokosc - 1)) & 1) u |= ~std::uint64_t{0} << (8 * p.Szerokosc);
  return static_cast<std::int64_t>(u);
}

namespace {

// A one-line object written member by member: {"a": 1, "b": "x"}.
class TObiekt {
 public:
  // The braces follow the object's lifetime. The closing brace is written when the TObiekt leaves
  // scope, after every member the caller added.
  explicit TObiekt(TWyjscieJson& w) : w_(w) { w_.Znak('{'); }
  ~TObiekt() { w_.Znak('}'); }
  // Starts a member; its value is written by the caller.
  TWyjscieJson& Klucz(std::string_view k) {
    // Every member but the first is preceded by ", ".
    if (!pierwszy_) w_.Tekst(", ");
    pierwszy_ = false;
    w_.Znak('"');
    w_.Tekst(k);
    w_.Tekst("\": ");
    return w_;
  }
  TObiekt& Pole(std::string_view k, std::int64_t v) {
    Klucz(k).Liczba(v);
    return *this;
  }
  // The string is kept in Windows-1250 and converted as it is written.
  TObiekt& Napis(std::string_view k, const std::string& s1250) {
    Klucz(k).Napis1250(s1250);
    return *this;
  }

 private:
  TWyjscieJson& w_;
  bool pierwszy_ = true;
};

// The extent computed on reading. Dump writes it, but none of these names are element fields on
// input, so build skips them.
void Zakres(TObiekt& o, const TElement* e) {
  o.Pole("XMin", e->XMin).Pole("YMin", e->YMin).Pole("XMax", e->XMax).Pole("YMax", e->YMax).Pole("Rozmiar", e->Rozmiar);
}

// The four common members come first, then the fields of the element's kind. Symbols recurse
// through their children. Other kinds get only the common members.
void Element(TWyjscieJson& w, const TElement* e) {
  TObiekt o(w);
  o.Pole("Typ", e->Typ).Pole("Warstwa", e->Warstwa).Pole("Kolor", e->Kolor).Pole("Zaznaczony", e->Zaznaczony);
  switch (e->Typ) {
    case rePunkt: {
      const auto* p = static_cast<const TPunkt*>(e);
      o.Napis("Numer", p->Numer).Napis("Czcionka", p->Czcionka);
      o.Pole("AtrybutCzcionki", p->AtrybutCzcionki).Pole("Justowanie", p->Justowanie);
      o.Pole("X", p->X).Pole("Y", p->Y).Pole("Wielkosc", p->Wielkosc).Pole("OpisX", p->OpisX).Pole("OpisY", p->OpisY);
      o.Pole("Wspolczynnik", p->Wspolczynnik).Pole("OpisWysokosc", p->OpisWysokosc);
      o.Pole("OpisSzerokosc", p->OpisSzerokosc);
      Zakres(o, e);
      o.Pole("OpisXMin", p->OpisXMin).Pole("OpisYMin", p->OpisYMin);
      o.Pole("OpisXMax", p->OpisXMax).Pole("OpisYMax", p->OpisYMax);
      break;
    }
    case reLinia: case rePolilinia: case reWielokat: case reProstokat: {
      const auto* l = static_cast<const TLinia*>(e);
      o.Pole("TypLinii", l->TypLinii).Pole("Grubosc", l->Grubosc);
      // Klucz returns the writer, and the vertex list is written directly into it as [[X, Y],
      // ...].
      o.Klucz("Wierzcholki").Znak('[');
      for (const TWierzcholek* v = l->Wierzcholki; v; v = v->Nast) {
        if (v != l->Wierzcholki) w.Tekst(", ");
        w.Znak('[');
        w.Liczba(v->X);
        w.Tekst(", ");
        w.Liczba(v->Y);
        w.Znak(']');
      }
      w.Znak(']');
      Zakres(o, e);
      break;
    }
    case reTekst: {
      const auto* t = static_cast<const TTekst*>(e);
      o.Napis("Tekst", t->Tekst).Napis("Czcionka", t->Czcionka);
      o.Pole("AtrybutCzcionki", t->AtrybutCzcionki).Pole("Justowanie", t->Justowanie);
      o.Pole("X", t->X).Pole("Y", t->Y).Pole("Wysokosc", t->Wysokosc).Pole("Szerokosc", t->Szerokosc);
      o.Pole("Kat", t->Kat);
      Zakres(o, e);
      break;
    }
    case reOkrag: case reOkragB: {
      const auto* c = static_cast<const TOkrag*>(e);
      o.Pole("X", c->X).Pole("Y", c->Y).Pole("R", c->R).Pole("R2", c->R2).Pole("Rezerwa", c->Rezerwa);
      // Written as std::int32_t, so it reads back through the reader's Pole<std::int32_t> to the
      // same bits.
      o.Pole("TypLinii", c->TypLinii).Pole("Grubosc", static_cast<std::int32_t>(c->Grubosc));
      Zakres(o, e);
      break;
    }
    case reLuk: {
      const auto* l = static_cast<const TLuk*>(e);
      o.Pole("X", l->X).Pole("Y", l->Y).Pole("R", l->R);
      // The angles are the only non-integer numbers in the output.
      o.Klucz("KatPoczatkowy").Rzeczywista(static_cast<double>(l->KatPoczatkowy));
      o.Klucz("KatKoncowy").Rzeczywista(static_cast<double>(l->KatKoncowy));
      o.Pole("TypLinii", l->TypLinii).Pole("Grubosc", static_cast<std::int32_t>(l->Grubosc));
      Zakres(o, e);
      break;
    }
    case reSymbol: {
      const auto* s = static_cast<const TSymbol*>(e);
      o.Napis("Nazwa", s->Nazwa).Pole("X", s->X).Pole("Y", s->Y).Pole("Rezerwa", s->Rezerwa);
      o.Klucz("Elementy").Znak('[');
      // Children are written inline, separated by ", ", in list order.
      for (const TElement* c = s->Elementy; c; c = c->Nast) {
        if (c != s->Elementy) w.Tekst(", ");
        Element(w, c);
      }
      w.Znak(']');
      Zakres(o, e);
      break;
    }
    default: break;
  }
}

// An array with one item per line; `pozycja` writes item i.
template <typename F>
void Tablica(TWyjscieJson& w, std::string_view klucz, std::size_t n, F&& pozycja, bool ostatni = false) {
  w.Tekst("  \"");
  w.Tekst(klucz);
  w.Tekst("\": [");
  for (std::size_t i = 0; i < n; ++i) {
    w.Tekst(i ? ",\n    " : "\n    ");
    pozycja(i);
  }
  w.Tekst(n ? "\n  ]" : "]");
  // Only the last member of the document omits the trailing comma.
  w.Tekst(ostatni ? "\n" : ",\n");
}

}  // namespace

bool ZapiszJson(const TDokument& dok, const std::vector<std::string>& czcionki, std::int32_t wersja, std::FILE* cel) {
  // Made before the first byte goes out: the paths in the code page (they
  // were read from it, so nothing is lost) and the options block.
  std::vector<std::string> sciezki;
  // The paths and the options block are prepared before any output, so nothing is allocated once
  // writing starts.
  sciezki.reserve(dok.PlikiOdniesienia.size());
  for (const TPlikOdniesienia& r : dok.PlikiOdniesienia) sciezki.push_back(Do1250(r.Sciezka));
  const TOpcje::Blok blok = dok.Opcje.DoBloku();
  TWyjscieJson w(cel);

  w.Tekst("{\n  \"Wersja\": ");
  w.Liczba(wersja);
  w.Tekst(",\n");
  Tablica(w, "TWar", dok.TWar.size(), [&](std::size_t i) {
    const TWarstwa& l = dok.TWar[i];
    TObiekt o(w);
    o.Napis("Nazwa", l.Nazwa).Napis("Opis", l.Opis).Pole("Widoczna", l.Widoczna);
    o.Pole("Zablokowana", l.Zablokowana).Pole("WarstwaKartum", l.WarstwaKartum).Pole("Flaga2", l.Flaga2);
    o.Pole("TypLinii", l.TypLinii).Pole("Kolor", l.Kolor);
  });
  w.Tekst("  \"TWarKolejnosc\": [");
  for (std::size_t i = 0; i < dok.TWarKolejnosc.size(); ++i) {
    if (i) w.Tekst(", ");
    w.Liczba(dok.TWarKolejnosc[i]);
  }
  w.Tekst("],\n  \"Czcionki\": [");
  for (std::size_t i = 0; i < czcionki.size(); ++i) {
    if (i) w.Tekst(", ");
    w.Napis1250(czcionki[i]);
  }
  w.Tekst("],\n");

  w.Tekst("  \"Elementy\": [");
  bool pierwszy = true;
  // The lists are walked in a fixed order: points, linear, texts, circles, arcs, symbols.
  for (const TLista* l : {&dok.Punkty, &dok.Linie, &dok.Teksty, &dok.Okregi, &dok.Luki, &dok.Symbole}) {
    // Walking stops at the first write error. The result reports it at the end.
    for (const TElement* e = l->Pierwszy; e && !w.Blad(); e = e->Nast) {
      w.Tekst(pierwszy ? "\n    " : ",\n    ");
      pierwszy = false;
      Element(w, e);
    }
  }
  // An empty element list is written as "[]".
  w.Tekst(pierwszy ? "],\n" : "\n  ],\n");

  w.Tekst("  \"Opcje\": {");
  pierwszy = true;
  // Every field of the block is written, even those equal to a default.
  for (const TPoleOpcji& pole : PolaBlokuOpcji()) {
    w.Tekst(pierwszy ? "\n    \"" : ",\n    \"");
    pierwszy = false;
    w.Tekst(pole.Nazwa);
    w.Tekst("\": ");
    w.Liczba(PoleBloku(blok, pole));
  }
  w.Tekst("\n  },\n");
  Tablica(w, "PlikiOdniesienia", sciezki.size(), [&](std::size_t i) { w.Napis1250(sciezki[i]); }, true);
  w.Tekst("}\n");
  // Buffered output is written out before the error state is read, so a failure during the final
  // write is counted too.
  w.Oproznij();
  return !w.Blad();
}

}  // namespace planora::cli

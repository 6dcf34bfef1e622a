/*
 * Encodes single elements. Every record begins with a prefix of type, layer, colour and selected
 * flag, followed by the fields of its family; a symbol continues with a counted list of typed
 * child records. CzytajRekord reads the type, checks that it belongs to the family the section
 * expects, reads the fields in the same order as ZapiszRekord, and rejects values beyond the
 * limits. Ownership stays in TRekord, so a throw frees the partly read element.
 * TCzytnik::Dociagnij refills the file reader's buffer.
 */
#include "model/wejwyj_rekordy.h"

#include "model/wejwyj.h"

namespace planora::pliki {
namespace {

// Written for a font missing from the write table.
constexpr std::uint16_t kBrakCzcionki = 0xFFFF;

std::uint16_t IndeksCzcionki(const TKontekstZapisu& k, const std::string& nazwa) {
  auto it = k.Indeksy.find(nazwa);
  return it == k.Indeksy.end() ? kBrakCzcionki : it->second;
}

// The reader consumes the type itself and then the other three fields through CzytajPrefiks, so
// the order must match.
void ZapiszPrefiks(TZapis& z, const TElement* e) {
  z.U16(e->Typ);
  z.U16(e->Warstwa);
  z.U32(e->Kolor);
  z.U8(e->Zaznaczony);
}

// The count and the writing loop use the same filter, including k.Luki, so the count matches the
// records that follow. Each child is preceded by its type word.
void ZapiszPotomkow(TZapis& z, const TElement* pierwszy, const TKontekstZapisu& k) {
  std::uint32_t n = 0;
  for (const TElement* d = pierwszy; d; d = d->Nast)
    if (PotomekZapisywany(d, k.Luki)) ++n;
  z.U32(n);
  for (const TElement* d = pierwszy; d; d = d->Nast) {
    if (!PotomekZapisywany(d, k.Luki)) continue;
    z.U16(d->Typ);
    ZapiszRekord(z, d, k);
  }
}

// A record whose stored values the limits refuse is damage.
TRekord Sprawdzony(TRekord r) {
  if (!RekordDopuszczalny(r.get())) throw TBladOdczytu{};
  return r;
}

// An index outside the table yields the substitute font when that is allowed (libraries) and
// counts as damage otherwise (documents).
std::string Czcionka(TCzytnik& c, const TKontekstOdczytu& k) {
  const std::uint16_t i = c.U16();
  if (k.Czcionki && i < k.Czcionki->size()) return (*k.Czcionki)[i];
  if (k.CzcionkaZastepcza) return "Courier New";
  throw TBladOdczytu{};
}

void CzytajPrefiks(TCzytnik& c, TElement* e) {
  e->Warstwa = c.U16();
  e->Kolor = c.U32();
  e->Zaznaczony = c.U8();
}

}  // namespace

// Ensures at least n unread bytes are buffered, or marks the reader exhausted and throws. Unread
// bytes are moved to the front and the buffer grows to max(256 KiB, n). With 10 bytes buffered and
// 16 needed, the 10 bytes move to the front and the rest of the buffer is filled from the file.
void TCzytnik::Dociagnij(std::size_t n) {
  if (n > Pozostalo()) {
    wyczerpany_ = true;
    throw TBladOdczytu{};
  }
  // Only a reader with a source gets here: in memory everything is buffered.
  constexpr std::size_t kBufor = 256 * 1024;
  const std::size_t jest = static_cast<std::size_t>(k_ - p_);
  const std::size_t potrzeba = std::max(kBufor, n);
  if (bufor_.size() < potrzeba) {
    std::vector<std::uint8_t> nowy(potrzeba);
    if (jest) std::memcpy(nowy.data(), p_, jest);
    bufor_.swap(nowy);
  } else if (jest) {
    std::memmove(bufor_.data(), p_, jest);
  }
  // The fill stops at the buffer's free room or at the file's unread bytes, whichever is smaller.
  const std::size_t koniec = jest + static_cast<std::size_t>(std::min<std::uint64_t>(bufor_.size() - jest, nieprzeczytane_));
  std::size_t ma = jest;
  while (ma < koniec) {
    const std::int64_t r = zrodlo_->Czytaj(bufor_.data() + ma, static_cast<std::int64_t>(koniec - ma));
    if (r <= 0) {
      // The file ended early or could not be read: damage like a short file.
      p_ = k_ = nullptr;
      nieprzeczytane_ = 0;
      wyczerpany_ = true;
      throw TBladOdczytu{};
    }
    ma += static_cast<std::size_t>(r);
    nieprzeczytane_ -= static_cast<std::uint64_t>(r);
  }
  p_ = bufor_.data();
  k_ = p_ + ma;
}

// Maps subtypes to the family whose layout they share; 0 means a type that has no record.
std::uint16_t Rodzina(std::uint16_t typ) {
  switch (typ) {
    case reLinia: case rePolilinia: case reWielokat: case reProstokat: return reLinia;
    case reOkrag: case reOkragB: return reOkrag;
    case rePunkt: case reTekst: case reLuk: case reSymbol: return typ;
    default: return 0;
  }
}

bool PotomekZapisywany(const TElement* e, bool luki) {
  if (e->Warstwa == 0 || Rodzina(e->Typ) == 0) return false;
  return e->Typ != reLuk || luki;
}

// A type of no family writes only its prefix.
void ZapiszRekord(TZapis& z, const TElement* e, const TKontekstZapisu& k) {
  ZapiszPrefiks(z, e);
  switch (Rodzina(e->Typ)) {
    case rePunkt: {
      const auto* p = static_cast<const TPunkt*>(e);
      z.Tekst(p->Numer);
      z.U16(IndeksCzcionki(k, p->Czcionka));
      z.U8(p->AtrybutCzcionki);
      z.U8(p->Justowanie);
      // The eight values must stay in the order CzytajRekord reads them.
      for (std::int64_t v : {p->X, p->Y, p->Wielkosc, p->OpisX, p->OpisY, p->Wspolczynnik, p->OpisWysokosc,
                             p->OpisSzerokosc})
        z.I64(v);
      break;
    }
    case reLinia: {
      const auto* l = static_cast<const TLinia*>(e);
      z.U16(l->TypLinii);
      z.I32(l->Grubosc);
      std::uint32_t n = 0;
      for (const TWierzcholek* w = l->Wierzcholki; w; w = w->Nast) ++n;
      z.U32(n);
      for (const TWierzcholek* w = l->Wierzcholki; w; w = w->Nast) {
        z.I64(w->X);
        z.I64(w->Y);
      }
      break;
    }
    case reTekst: {
      const auto* t = static_cast<const TTekst*>(e);
      z.Tekst(t->Tekst);
      z.U16(IndeksCzcionki(k, t->Czcionka));
      z.U8(t->AtrybutCzcionki);
      z.U8(t->Justowanie);
      for (std::int64_t v : {t->X, t->Y, t->Wysokosc, t->Szerokosc, t->Kat}) z.I64(v);
      break;
    }
    case reOkrag: {
      const auto* o = static_cast<const TOkrag*>(e);
      for (std::int64_t v : {o->X, o->Y, o->R, o->R2, o->Rezerwa}) z.I64(v);
      z.U16(o->TypLinii);
      // Stored as a signed 32-bit word and read back as unsigned.
      z.I32(static_cast<std::int32_t>(o->Grubosc));
      break;
    }
    case reLuk: {
      const auto* l = static_cast<const TLuk*>(e);
      for (std::int64_t v : {l->X, l->Y, l->R}) z.I64(v);
      z.F64(static_cast<double>(l->KatPoczatkowy));
      z.F64(static_cast<double>(l->KatKoncowy));
      z.U16(l->TypLinii);
      z.I32(static_cast<std::int32_t>(l->Grubosc));
      break;
    }
    case reSymbol: {
      const auto* s = static_cast<const TSymbol*>(e);
      z.Tekst(s->Nazwa);
      for (std::int64_t v : {s->X, s->Y, s->Rezerwa}) z.I64(v);
      ZapiszPotomkow(z, s->Elementy, k);
      break;
    }
    default: break;
  }
}

// The section fixes the family. In the line section a polygon type passes because its family is
// reLinia, while a circle type throws.
TRekord CzytajRekord(TCzytnik& c, std::uint16_t rodzaj, const TKontekstOdczytu& k, int glebokosc) {
  const std::uint16_t typ = c.U16();
  const std::uint16_t rodzina = Rodzina(rodzaj);
  if (rodzina == 0 || Rodzina(typ) != rodzina) throw TBladOdczytu{};
  switch (rodzina) {
    case rePunkt: {
      auto* p = new TPunkt;
      TRekord r(p);
      CzytajPrefiks(c, p);
      c.Tekst(p->Numer);
      p->Czcionka = Czcionka(c, k);
      p->AtrybutCzcionki = c.U8();
      p->Justowanie = c.U8();
      p->X = c.I64();
      p->Y = c.I64();
      p->Wielkosc = c.I64();
      p->OpisX = c.I64();
      p->OpisY = c.I64();
      p->Wspolczynnik = c.I64();
      p->OpisWysokosc = c.I64();
      p->OpisSzerokosc = c.I64();
      return Sprawdzony(std::move(r));
    }
    case reLinia: {
      auto* l = new TLinia(typ);
      TRekord r(l);
      CzytajPrefiks(c, l);
      l->TypLinii = c.U16();
      l->Grubosc = c.I32();
      const std::uint32_t n = c.U32();
      // A line with no vertices is damage. Each vertex takes two 8-byte words, so n·16 bytes must
      // remain.
      if (n == 0) throw TBladOdczytu{};
      c.Licznik(n, 16);
      // Linked directly: the extent computed afterwards sets Rozmiar.
      for (std::uint32_t i = 0; i < n; ++i) {
        auto* w = new TWierzcholek;
        w->Poprz = l->OstatniWierzcholek;
        if (l->OstatniWierzcholek) l->OstatniWierzcholek->Nast = w; else l->Wierzcholki = w;
        l->OstatniWierzcholek = w;
        w->X = c.I64();
        w->Y = c.I64();
      }
      return Sprawdzony(std::move(r));
    }
    case reTekst: {
      auto* t = new TTekst;
      TRekord r(t);
      CzytajPrefiks(c, t);
      t->UstawTekst(c.Tekst());
      t->Czcionka = Czcionka(c, k);
      t->AtrybutCzcionki = c.U8();
      t->Justowanie = c.U8();
      t->X = c.I64();
      t->Y = c.I64();
      t->Wysokosc = c.I64();
      t->Szerokosc = c.I64();
      t->Kat = c.I64();
      return Sprawdzony(std::move(r));
    }
    case reOkrag: {
      auto* o = new TOkrag(typ);
      TRekord r(o);
      CzytajPrefiks(c, o);
      o->X = c.I64();
      o->Y = c.I64();
      o->R = c.I64();
      o->R2 = c.I64();
      o->Rezerwa = c.I64();
      o->TypLinii = c.U16();
      o->Grubosc = static_cast<std::uint32_t>(c.I32());
      return Sprawdzony(std::move(r));
    }
    case reLuk: {
      auto* l = new TLuk;
      TRekord r(l);
      CzytajPrefiks(c, l);
      l->X = c.I64();
      l->Y = c.I64();
      l->R = c.I64();
      l->KatPoczatkowy = c.F64();
      l->KatKoncowy = c.F64();
      l->TypLinii = c.U16();
      l->Grubosc = static_cast<std::uint32_t>(c.I32());
      return Sprawdzony(std::move(r));
    }
    case reSymbol: {
      // Nesting deeper than MaksZagniezdzenieSymboli is refused before anything is allocated.
      if (glebokosc >= MaksZagniezdzenieSymboli) throw TBladOdczytu{};
      auto* s = new TSymbol;
      TRekord r(s);
      CzytajPrefiks(c, s);
      s->Nazwa = c.Tekst();
      s->X = c.I64();
      s->Y = c.I64();
      s->Rezerwa = c.I64();
      const std::uint32_t n = c.U32();
      // Children are read one level deeper and appended to this symbol.
      CzytajPotomkow(c, n, k, glebokosc + 1, [&](TElement* d) { DodajDoSymbolu(s, d); });
      return Sprawdzony(std::move(r));
    }
    default: throw TBladOdczytu{};
  }
}

}  // namespace planora::pliki

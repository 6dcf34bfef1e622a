/*
 * Reads, changes and matches the attributes of elements already in a document. ZmienTresc does the
 * per-kind work in two modes: a dry run that only reports whether anything differs, and a run that
 * applies the changes. ZmienAtrybuty uses the dry run to decide whether to open an undo change at
 * all. For points and texts it applies changes to a copy and keeps the copy only when
 * RekordDopuszczalny accepts it. SpelniaKryteria and ZaznaczPoAtrybutach match criteria without
 * changing content, and InformacjaOElemencie only formats fields.
 */
#include "edit/atrybuty.h"

#include <cmath>

#include "edit/modyfikacja.h"
#include "edit/pomiar.h"
#include "model/cp1250.h"
#include "model/granice.h"

namespace planora {
namespace {

// Relies on reLinia through reProstokat being one contiguous range; InformacjaOElemencie indexes
// its four names the same way.
bool Liniowy(std::uint16_t typ) { return typ >= reLinia && typ <= reProstokat; }

// World units to metres, using JednostekNaMetr.
QString Metry(long double v) { return LiczbaOgolna(v / JednostekNaMetr); }

// Sets a field when it differs (only with wykonaj) and tells whether it differs.
template <class T, class U>
bool Ustaw(T& pole, const U& wartosc, bool wykonaj) {
  // The value is cast before comparing, so equality is judged in the field's own type.
  const T v = static_cast<T>(wartosc);
  if (pole == v) return false;
  // In the dry run the field is left alone, but the difference is still reported.
  if (wykonaj) pole = v;
  return true;
}

// Point and text: number or text, justification, font, height; their width
// and extent follow a change.
template <class T>
bool Opis(T* e, std::string& tekst, std::int64_t& wysokosc, const TAtrybuty& a, bool wykonaj) {
  bool z = false;
  if (a.Tekst) {
    std::string t = *a.Tekst;
    // Only a text's text is cut to MaksDlugoscTekstu, and before comparing. A typed text longer
    // than that limit, whose first MaksDlugoscTekstu bytes equal the stored text, counts as no
    // change. A point's number is not cut here.
    if (e->Typ == reTekst && t.size() > MaksDlugoscTekstu) t.resize(MaksDlugoscTekstu);
    z |= Ustaw(tekst, t, wykonaj);
  }
  if (a.Justowanie) z |= Ustaw(e->Justowanie, *a.Justowanie, wykonaj);
  if (a.Czcionka) z |= Ustaw(e->Czcionka, *a.Czcionka, wykonaj);
  // The height is rounded before comparing, so a typed value that rounds to the stored one is no
  // change.
  if (a.Wysokosc) z |= Ustaw(wysokosc, Zaokraglij(*a.Wysokosc), wykonaj);
  return z;
}

// The content changes of ZmienAtrybuty (everything but the layer); without
// wykonaj it only tells whether there would be any.
bool ZmienTresc(TElement* e, const TAtrybuty& a, bool wykonaj) {
  bool z = false;
  if (a.Kolor) z |= Ustaw(e->Kolor, *a.Kolor, wykonaj);
  if (Liniowy(e->Typ)) {
    auto* l = static_cast<TLinia*>(e);
    if (a.TypLinii) z |= Ustaw(l->TypLinii, *a.TypLinii, wykonaj);
    if (a.Grubosc) z |= Ustaw(l->Grubosc, *a.Grubosc, wykonaj);
  } else if (JestOkregiem(e->Typ)) {
    auto* o = static_cast<TOkrag*>(e);
    if (a.TypLinii) z |= Ustaw(o->TypLinii, *a.TypLinii, wykonaj);
    if (a.Grubosc) z |= Ustaw(o->Grubosc, *a.Grubosc, wykonaj);
  } else if (e->Typ == rePunkt) {
    auto* p = static_cast<TPunkt*>(e);
    const bool opis = Opis(p, p->Numer, p->OpisWysokosc, a, wykonaj);
    // The label width is recomputed only when the label itself changed, and only in the applying
    // run.
    if (opis && wykonaj) p->OpisSzerokosc = SzerokoscTekstu(p->Numer, p->Czcionka, p->OpisWysokosc);
    z |= opis;
    if (a.Rozmiar) z |= Ustaw(p->Wielkosc, Zaokraglij(*a.Rozmiar), wykonaj);
    // z here also counts a colour change, so any applied change to a point refreshes its extent.
    if (z && wykonaj) UstalZakres(p);
  } else if (e->Typ == reTekst) {
    auto* t = static_cast<TTekst*>(e);
    const bool opis = Opis(t, t->Tekst, t->Wysokosc, a, wykonaj);
    if (opis && wykonaj) {
      t->Szerokosc = SzerokoscTekstu(t->Tekst, t->Czcionka, t->Wysokosc);
      UstalZakres(t);
    }
    z |= opis;
  }
  return z;
}

}  // namespace

// !(x > 0) also refuses NaN. Assuming rounding to nearest: 0.00004 m is 0.4 units, which rounds to
// 0 and is refused; 0.0001 m is 1 unit and is accepted, unrounded.
std::optional<long double> DodatnieJednostki(std::optional<double> metry) {
  if (!metry || !(*metry > 0)) return std::nullopt;
  const long double j = static_cast<long double>(*metry) * JednostekNaMetr;
  if (!WartoscDopuszczalna(j) || Zaokraglij(j) <= 0) return std::nullopt;
  return j;
}

bool RownaWartosc(std::int64_t zapisana, long double jednostki) {
  // The typed decimal reaches here through a double: within its relative
  // precision of the whole number it names, it is that number.
  const long double r = std::nearbyint(jednostki);
  // The tolerance is 2^-50 relative. 0.0003 m arrives as about 2.9999999999999997 units, within
  // 3·2^-50 of 3, so it counts as 3. 2.50004 m is 25000.4 units, 0.4 off, so it matches nothing.
  if (std::fabs(jednostki - r) > std::fabs(jednostki) * 0x1p-50L) return false;
  return r == static_cast<long double>(zapisana);
}

// Null gives an empty list. A layer index beyond the table shows a blank name instead of reading
// outside TWar.
QStringList InformacjaOElemencie(const TDokument& dok, const TElement* e) {
  QStringList w;
  if (!e) return w;
  const QString warstwa =
      QStringLiteral("Warstwa:    ") + (e->Warstwa < dok.TWar.size() ? Z1250(dok.TWar[e->Warstwa].Nazwa) : QString());
  const QString kolor = QString::number(e->Kolor);
  auto xy = [&w](WorldCoord x, WorldCoord y) {
    w << QStringLiteral("x:          ") + Metry(x) << QStringLiteral("y:          ") + Metry(y);
  };
  switch (e->Typ) {
    case reLinia:
    case rePolilinia:
    case reWielokat:
    case reProstokat: {
      const auto* l = static_cast<const TLinia*>(e);
      static const char* const nazwy[] = {"LINIA", "POLILINIA", "WIELOKĄT", "PROSTOKĄT"};
      w << QStringLiteral("Typ obiektu: ") + QString::fromUtf8(nazwy[e->Typ - reLinia]) << warstwa
        << QStringLiteral("Kolor:    ") + kolor << QStringLiteral("Typ linii:") + QString::number(l->TypLinii)
        << QStringLiteral("Grubość:  ") + QString::number(l->Grubosc) << QStringLiteral("Punkty:");
      // Vertices are a singly linked list; each one becomes a line with its x and y in metres.
      for (const TWierzcholek* v = l->Wierzcholki; v; v = v->Nast) w << Metry(v->X) + QStringLiteral("    ") + Metry(v->Y);
      break;
    }
    case rePunkt: {
      const auto* p = static_cast<const TPunkt*>(e);
      w << QStringLiteral("Typ obiektu: PUNKT") << warstwa << QStringLiteral("Kolor:      ") + kolor
        << QStringLiteral("Tekst:      ") + Z1250(p->Numer) << QStringLiteral("Font:       ") + Z1250(p->Czcionka)
        << QStringLiteral("Justyfikac: ") + QString::number(p->Justowanie);
      xy(p->X, p->Y);
      w << QStringLiteral("r:          ") + Metry(p->Wielkosc) << QStringLiteral("x numeru:   ") + Metry(p->OpisX)
        << QStringLiteral("y numeru:   ") + Metry(p->OpisY) << QStringLiteral("Wys. tekstu:") + Metry(p->OpisWysokosc);
      break;
    }
    case reTekst: {
      const auto* t = static_cast<const TTekst*>(e);
      w << QStringLiteral("Typ obiektu: TEKST") << warstwa << QStringLiteral("Kolor:      ") + kolor
        << QStringLiteral("Tekst:      ") + Z1250(t->Tekst) << QStringLiteral("Font:       ") + Z1250(t->Czcionka)
        << QStringLiteral("Justyfikac: ") + QString::number(t->Justowanie);
      xy(t->X, t->Y);
      w << QStringLiteral("Wys. tekstu:") + Metry(t->Wysokosc);
      break;
    }
    case reOkrag:
    case reOkragB: {
      const auto* o = static_cast<const TOkrag*>(e);
      w << QStringLiteral("Typ obiektu: OKRĄG") << warstwa << QStringLiteral("Kolor:      ") + kolor;
      xy(o->X, o->Y);
      w << QStringLiteral("r:          ") + Metry(o->R) << QStringLiteral("Typ linii:  ") + QString::number(o->TypLinii)
        << QStringLiteral("Grubość:    ") + QString::number(o->Grubosc);
      break;
    }
    case reLuk: {
      const auto* l = static_cast<const TLuk*>(e);
      w << QStringLiteral("Typ obiektu: ŁUK") << warstwa << QStringLiteral("Kolor:      ") + kolor;
      xy(l->X, l->Y);
      w << QStringLiteral("r:          ") + Metry(l->R) << QStringLiteral("Azymut pocz:") + LiczbaOgolna(l->KatPoczatkowy)
        << QStringLiteral("Azymut konc:") + LiczbaOgolna(l->KatKoncowy)
        << QStringLiteral("Typ linii:  ") + QString::number(l->TypLinii)
        << QStringLiteral("Grubość:    ") + QString::number(l->Grubosc);
      break;
    }
    case reSymbol: {
      const auto* s = static_cast<const TSymbol*>(e);
      w << QStringLiteral("Typ obiektu: SYMBOL") << warstwa << QStringLiteral("Kolor:      ") + kolor;
      xy(s->X, s->Y);
      w << QStringLiteral("Nazwa:      ") + Z1250(s->Nazwa);
      break;
    }
    // Other kinds get no lines at all, not even the layer line.
    default: break;
  }
  return w;
}

// Returns whether anything changed. When a label is refused, odrzucony is set but a valid layer
// change still applies.
bool ZmienAtrybuty(TDokument& dok, TElement* e, const TAtrybuty& a, bool* odrzucony) {
  if (odrzucony) *odrzucony = false;
  // Reference-file content (layer 0) is shown, never changed.
  if (!e || e->Warstwa == 0) return false;
  bool z = false;
  // The dry run first, so PrzedZmiana and PoZmianie run only when content really changes.
  if (ZmienTresc(e, a, false)) {
    if (e->Typ == rePunkt || e->Typ == reTekst) {
      // A label width follows the text and height: made on a copy, checked,
      // then taken whole.
      TRekord nowy(KopiujDokladnie(e));
      ZmienTresc(nowy.get(), a, true);
      if (RekordDopuszczalny(nowy.get())) {
        dok.PrzedZmiana(e);
        // Only after the check passes is the content swapped in, between PrzedZmiana and
        // PoZmianie.
        ZamienTresc(e, nowy.get());
        dok.PoZmianie(e);
        z = true;
      } else if (odrzucony) {
        *odrzucony = true;
      }
    } else {
      dok.PrzedZmiana(e);
      ZmienTresc(e, a, true);
      dok.PoZmianie(e);
      z = true;
    }
  }
  // Layer 0 is never a target, and indices outside TWar are ignored.
  if (a.Warstwa && *a.Warstwa >= 1 && *a.Warstwa < static_cast<int>(dok.TWar.size()))
    z = dok.PrzeniesNaWarstwe(e, *a.Warstwa) || z;
  return z;
}

// Returns how many changed. Refused elements are counted only when odrzucone is given, and an
// element can be both changed (by its layer) and refused.
std::size_t ZmienAtrybutyZbioru(TDokument& dok, const TListaElementow& zbior, const TAtrybuty& a,
                                std::size_t* odrzucone) {
  std::size_t n = 0;
  for (TElement* e : zbior) {
    bool odrzucony = false;
    if (ZmienAtrybuty(dok, e, a, &odrzucony)) ++n;
    if (odrzucony && odrzucone) ++*odrzucone;
  }
  return n;
}

bool SpelniaKryteria(const TDokument& dok, const TElement* e, const TAtrybuty& k) {
  if (k.Kolor && e->Kolor != *k.Kolor) return false;
  if (k.Warstwa && e->Warstwa != *k.Warstwa) return false;
  const bool liniowy = Liniowy(e->Typ);
  // Only linear elements can meet line type and width. A circle fails these criteria even though
  // ZmienTresc can set them on circles.
  if (k.TypLinii && !(liniowy && static_cast<const TLinia*>(e)->TypLinii == *k.TypLinii)) return false;
  if (k.Grubosc && !(liniowy && static_cast<const TLinia*>(e)->Grubosc == *k.Grubosc)) return false;
  const bool punkt = e->Typ == rePunkt, tekst = e->Typ == reTekst;
  // Kinds other than points and texts pass when none of the text-related criteria is given.
  if (!punkt && !tekst) return !(k.Tekst || k.Justowanie || k.Czcionka || k.Wysokosc || k.Rozmiar);
  const auto* p = static_cast<const TPunkt*>(e);
  // Both casts are made, but each test reads only the one matching the kind.
  const auto* t = static_cast<const TTekst*>(e);
  if (k.Tekst && (punkt ? p->Numer : t->Tekst) != *k.Tekst) return false;
  if (k.Justowanie && (punkt ? p->Justowanie : t->Justowanie) != *k.Justowanie) return false;
  if (k.Czcionka && (punkt ? p->Czcionka : t->Czcionka) != *k.Czcionka) return false;
  if (k.Wysokosc && !RownaWartosc(punkt ? p->OpisWysokosc : t->Wysokosc, *k.Wysokosc)) return false;
  // Only points have a mark radius, so a text fails a Rozmiar criterion.
  if (k.Rozmiar && !(punkt && RownaWartosc(p->Wielkosc, *k.Rozmiar))) return false;
  return true;
}

std::size_t ZaznaczPoAtrybutach(TDokument& dok, const TAtrybuty& k) {
  // The old selection is cleared first, so the result is only the elements matched now.
  WyczyscZaznaczenie(dok);
  for (TLista* l : {&dok.Linie, &dok.Teksty, &dok.Punkty, &dok.Okregi, &dok.Symbole}) {
    for (TElement* e = l->Pierwszy; e; e = e->Nast) {
      if (!dok.WarstwaWidoczna(e->Warstwa)) continue;
      const bool tak = SpelniaKryteria(dok, e, k);
      // The flag is written for every visited element of a visible layer, cleared where it does
      // not match.
      e->Zaznaczony = tak ? 1 : 0;
      if (tak) dok.Zaznaczenie.push_back(e);
    }
  }
  return dok.Zaznaczenie.size();
}

TListaElementow ElementyOznaczone(const TDokument& dok) {
  TListaElementow w;
  // Unlike ZaznaczPoAtrybutach, arcs are included here.
  for (const TLista* l : {&dok.Linie, &dok.Teksty, &dok.Punkty, &dok.Okregi, &dok.Luki, &dok.Symbole})
    for (TElement* e = l->Pierwszy; e; e = e->Nast)
      if (e->Zaznaczony) w.push_back(e);
  return w;
}

}  // namespace planora

/*
 * Builds a text snapshot of a document's whole state for tests that compare states, and checks the
 * spatial index against plain list walks. Odcisk writes the saved bytes as hex, then each of the
 * six kind lists through Rekord. While doing so it records each element's "list.position" label in
 * a map, which the layer-chain and selection lines then use to name elements. Broken back links
 * and tails are marked inline and the output goes on. SprawdzIndeks queries the index with the
 * whole plane and four boxes across the drawing extent, and returns an empty string on agreement
 * or a text for the first mismatch.
 */
#include "support/odcisk.h"

#include <sstream>
#include <unordered_map>

#include "model/wejwyj.h"

namespace planora::test {
namespace {

// Writes the fields shared by every kind, then, after ':', the fields of its kind. Any Typ not
// named by a case falls to the default branch and is read as a TLinia.
void Rekord(std::ostringstream& o, const TElement* e) {
  o << e->Typ << ',' << e->Warstwa << ',' << e->Kolor << ',' << int(e->Zaznaczony) << ',' << e->Zrodlo << ','
    << e->XMin << ',' << e->YMin << ',' << e->XMax << ',' << e->YMax << ',' << e->Rozmiar << ':';
  switch (e->Typ) {
    case rePunkt: {
      const auto* p = static_cast<const TPunkt*>(e);
      o << p->Numer << '|' << p->Czcionka << '|' << int(p->AtrybutCzcionki) << ',' << int(p->Justowanie) << ','
        << p->X << ',' << p->Y << ',' << p->Wielkosc << ',' << p->OpisX << ',' << p->OpisY << ','
        << p->Wspolczynnik << ',' << p->OpisWysokosc << ',' << p->OpisSzerokosc << ',' << p->OpisXMin << ','
        << p->OpisYMin << ',' << p->OpisXMax << ',' << p->OpisYMax;
      break;
    }
    case reTekst: {
      const auto* t = static_cast<const TTekst*>(e);
      o << t->Tekst << '|' << t->Czcionka << '|' << int(t->AtrybutCzcionki) << ',' << int(t->Justowanie) << ','
        << t->X << ',' << t->Y << ',' << t->Wysokosc << ',' << t->Szerokosc << ',' << t->Kat;
      break;
    }
    case reOkrag: case reOkragB: {
      const auto* c = static_cast<const TOkrag*>(e);
      o << c->X << ',' << c->Y << ',' << c->R << ',' << c->R2 << ',' << c->Rezerwa << ',' << c->TypLinii << ','
        << c->Grubosc;
      break;
    }
    case reLuk: {
      const auto* l = static_cast<const TLuk*>(e);
      o << l->X << ',' << l->Y << ',' << l->R << ',' << static_cast<double>(l->KatPoczatkowy) << ','
        << static_cast<double>(l->KatKoncowy) << ',' << l->TypLinii << ',' << l->Grubosc;
      break;
    }
    case reSymbol: {
      const auto* s = static_cast<const TSymbol*>(e);
      o << s->Nazwa << '|' << s->X << ',' << s->Y << ',' << s->Rezerwa << '{';
      // Children follow their own Nast chain, each record closed by ';' and the whole set wrapped
      // in braces, so nesting stays visible in the text.
      for (const TElement* d = s->Elementy; d; d = d->Nast) {
        Rekord(o, d);
        o << ';';
      }
      o << '}';
      break;
    }
    default: {
      const auto* l = static_cast<const TLinia*>(e);
      o << l->TypLinii << ',' << l->Grubosc << '[';
      // Vertices are written in chain order as "X Y;", so reordering a vertex changes the
      // snapshot.
      for (const TWierzcholek* w = l->Wierzcholki; w; w = w->Nast) o << w->X << ' ' << w->Y << ';';
      o << ']';
      break;
    }
  }
}

// Index 0 to 5 selects Linie, Punkty, Teksty, Okregi, Luki, Symbole; there is no range check, and
// callers pass only 0 to 5.
const TLista* Listy(const TDokument& d, int i) {
  const TLista* l[] = {&d.Linie, &d.Punkty, &d.Teksty, &d.Okregi, &d.Luki, &d.Symbole};
  return l[i];
}

}  // namespace

std::string Odcisk(const TDokument& d) {
  std::ostringstream o;
  TWejWyj ww;
  const QByteArray bajty = ww.DokumentDoBajtow(d);
  // Size plus full hex of the saved bytes, so any difference in the written form shows up even
  // when the fields below agree.
  o << "plik " << bajty.size() << ' ' << bajty.toHex().toStdString() << '\n';
  // Maps each element to "list.position"; for example, the third element of Punkty is named "1.2".
  std::unordered_map<const TElement*, std::string> gdzie;
  for (int i = 0; i < 6; ++i) {
    const TLista* l = Listy(d, i);
    o << "lista " << i << " (" << l->Liczba << ")\n";
    int n = 0;
    const TElement* poprz = nullptr;
    // poprz trails e by one step, so each element's Poprz can be compared with the element
    // actually before it; n is its position in the list.
    for (const TElement* e = l->Pierwszy; e; poprz = e, e = e->Nast, ++n) {
      if (e->Poprz != poprz) o << "  ZLE OGNIWO\n";
      gdzie[e] = std::to_string(i) + "." + std::to_string(n);
      o << "  ";
      Rekord(o, e);
      o << '\n';
    }
    // After the walk poprz is the last element, or null for an empty list, and Ostatni must equal
    // it.
    if (l->Ostatni != poprz) o << "  ZLY OGON\n";
  }
  for (std::size_t w = 0; w < d.TWar.size(); ++w) {
    const TWarstwa& war = d.TWar[w];
    o << "warstwa " << w << ' ' << war.Id << ' ' << war.Nazwa << '|' << war.Opis << '|' << int(war.Widoczna)
      << int(war.Zablokowana) << int(war.WarstwaKartum) << int(war.Flaga2) << int(war.Rezerwa) << ','
      << war.TypLinii << ',' << war.Kolor << ':';
    const TElement* poprz = nullptr;
    // Layer chains use the NastNaWar links, which are separate from the kind list's Nast links.
    for (const TElement* e = war.Pierwszy; e; poprz = e, e = e->NastNaWar) {
      // Flags a wrong back link, or an element in this chain whose Warstwa names another layer.
      if (e->PoprzNaWar != poprz || e->Warstwa != w) o << " ZLE";
      auto it = gdzie.find(e);
      // "?" marks an element reached from a layer chain but not from any kind list.
      o << ' ' << (it == gdzie.end() ? std::string("?") : it->second);
    }
    if (war.Ostatni != poprz) o << " ZLY OGON";
    o << '\n';
  }
  o << "kolejnosc";
  for (auto k : d.TWarKolejnosc) o << ' ' << k;
  o << "\nopcje";
  for (auto b : d.Opcje.DoBloku()) o << ' ' << int(b);
  o << "\nodniesienia " << d.LicznikOdniesien;
  for (const TPlikOdniesienia& p : d.PlikiOdniesienia)
    o << ' ' << p.Numer << '=' << p.Sciezka.toStdString() << int(p.Widoczny) << int(p.Odczytany);
  o << "\nzaznaczenie";
  // The selection is written in its stored order, each entry named by its list position.
  for (const TElement* e : d.Zaznaczenie) {
    auto it = gdzie.find(e);
    o << ' ' << (it == gdzie.end() ? std::string("?") : it->second);
  }
  o << '\n';
  return o.str();
}

std::string SprawdzIndeks(const TDokument& d) {
  // 2^61 on each side gives a box around the whole plane.
  const WorldCoord m = std::int64_t{1} << 61;
  std::vector<TProstokat> boxy = {{-m, -m, m, m}};
  const TProstokat z = d.UstalZakresRysunku();
  // Quarter steps of the extent. With X from 0 to 400, sx is 100 and the X ranges are 0–150,
  // 100–250, 200–350 and 300–450, each overlapping the next. The Y ranges only touch at their
  // edges.
  const WorldCoord sx = (z.XMax - z.XMin) / 4, sy = (z.YMax - z.YMin) / 4;
  for (int i = 0; i < 4; ++i)
    boxy.push_back({z.XMin + i * sx, z.YMin + i * sy, z.XMin + (i + 1) * sx + sx / 2, z.YMin + (i + 1) * sy});
  for (int i = 0; i < 6; ++i) {
    const TLista* l = Listy(d, i);
    for (const TProstokat& b : boxy) {
      std::vector<TElement*> z;
      // A false answer means no index is built, and the check passes with an empty result.
      if (!d.ZapytajIndeks(*l, b, z)) return {};  // no index: nothing to compare
      std::vector<TElement*> spodziewane;
      for (TElement* e = l->Pierwszy; e; e = e->Nast) {
        // Closed-interval overlap test, so a box that only touches an element's edge still counts
        // it.
        const bool przecina = e->XMin <= b.XMax && e->XMax >= b.XMin && e->YMin <= b.YMax && e->YMax >= b.YMin;
        if (przecina) spodziewane.push_back(e);
      }
      // The index may also give elements it always returns; keep the meeting ones.
      std::vector<TElement*> dane;
      for (TElement* e : z)
        if (e->XMin <= b.XMax && e->XMax >= b.XMin && e->YMin <= b.YMax && e->YMax >= b.YMin) dane.push_back(e);
      // Vector equality also compares order, so the index must give the meeting elements in list
      // order.
      if (dane != spodziewane)
        return "indeks listy " + std::to_string(i) + ": " + std::to_string(dane.size()) + " zamiast " +
               std::to_string(spodziewane.size());
    }
  }
  // The repaint's view: every element with its layer, keys in chain order.
  std::vector<TKandydatIndeksu> k;
  if (!d.ZapytajIndeks(boxy[0], false, k)) return "brak indeksu warstw";
  // The whole-plane layer query must give exactly as many entries as the document has elements.
  if (k.size() != d.LiczbaElementow())
    return "indeks warstw: " + std::to_string(k.size()) + " zamiast " + std::to_string(d.LiczbaElementow());
  std::unordered_map<const TElement*, std::uint64_t> klucz;
  for (const TKandydatIndeksu& c : k) {
    if (c.Warstwa != c.E->Warstwa) return "indeks warstw: warstwa " + std::to_string(c.Warstwa);
    klucz[c.E] = c.Klucz;
  }
  for (std::size_t w = 0; w < d.TWar.size(); ++w)
    for (const TElement* e = d.TWar[w].Pierwszy; e && e->NastNaWar; e = e->NastNaWar)
      if (!(klucz.at(e) < klucz.at(e->NastNaWar))) return "indeks warstw: kolejność w warstwie " + std::to_string(w);
  return {};
}

}  // namespace planora::test

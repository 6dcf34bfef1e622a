// A zoomed repaint through the spatial index paints the very picture of the
// walk of every layer chain.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "model/dziennik.h"
#include "view/malarz.h"

namespace planora {
namespace {

constexpr WorldCoord M = 10000;

struct TProg {
  explicit TProg(std::size_t n) { TDokument::ProgIndeksu = n; }
  ~TProg() { TDokument::ProgIndeksu = 20000; }
};

// Every kind, sizes from under a pixel to hundreds of metres, labels drawn as
// text and as lines, around the origin (whole metres truncate towards zero),
// on layers linked in mixed order, some hidden, a layer listed twice in the
// order, reference content on layer 0.
class TRysunek {
 public:
  explicit TRysunek(std::uint64_t ziarno) : los_(ziarno) {
    for (int i = 0; i < 4; ++i) d.DodajWarstwe(std::string(1, static_cast<char>('A' + i)), {});
    d.TWar[4].Widoczna = 0;
    d.TWar[1].Kolor = 0x0000FF;
    d.TWarKolejnosc = {0, 5, 1, 3, 2, 6, 7, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 3};
    d.Opcje.PunktyKluczowe = 1;
    Dodaj(2500);
  }

  void Dodaj(int n) {
    for (int i = 0; i < n; ++i) {
      TElement* e = Element();
      if (i % 40 == 0) e->Warstwa = 0;
      d.DodajElement(e, i % 40 == 0 ? 1 : 0);
    }
  }

  // Deletes every k-th element of the kind lists, moves some others on the
  // plane and some to the end of another layer's chain.
  void Zmien(int k) {
    std::vector<TElement*> v;
    for (TLista* l : {&d.Linie, &d.Punkty, &d.Teksty, &d.Okregi, &d.Luki, &d.Symbole})
      for (TElement* e = l->Pierwszy; e; e = e->Nast) v.push_back(e);
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (i % k == 0) {
        d.UsunElement(v[i]);
      } else if (i % k == 1 && v[i]->Typ == reOkrag) {
        d.PrzedZmiana(v[i]);
        static_cast<TOkrag*>(v[i])->X += 37 * M;
        UstalZakres(v[i]);
        d.PoZmianie(v[i]);
      } else if (i % k == 2 && v[i]->Warstwa != 0) {
        d.PrzeniesNaWarstwe(v[i], 1 + static_cast<int>(i / k % 20));
      }
    }
  }

  TDokument d;

 private:
  WorldCoord Wsp() { return std::uniform_int_distribution<WorldCoord>(-400 * M, 400 * M)(los_); }
  std::int64_t Rozmiar() {
    const int w = std::uniform_int_distribution<int>(0, 6)(los_);
    return std::uniform_int_distribution<std::int64_t>(1, 30 * static_cast<std::int64_t>(std::pow(4, w)) * 100)(los_);
  }
  TElement* Element() {
    const int warstwa = std::uniform_int_distribution<int>(1, 20)(los_);
    const WorldCoord x = Wsp(), y = Wsp();
    TElement* e = nullptr;
    switch (std::uniform_int_distribution<int>(0, 7)(los_)) {
      case 0: case 1: {
        auto* l = new TLinia(static_cast<std::uint16_t>(1 + los_() % 4));
        const int n = static_cast<int>(los_() % 5);  // 0: one vertex only
        DodajWierzcholek(l, x, y);
        for (int k = 0; k < n; ++k) DodajWierzcholek(l, x + Rozmiar() - Rozmiar(), y + Rozmiar() - Rozmiar());
        l->Grubosc = static_cast<std::int32_t>(los_() % 3);
        l->TypLinii = static_cast<std::uint16_t>(los_() % 3);
        e = l;
        break;
      }
      case 2: {
        auto* p = new TPunkt;
        p->Numer = std::to_string(los_() % 100000);
        p->Czcionka = "Courier New";
        p->Justowanie = static_cast<std::uint8_t>(1 + los_() % 9);
        p->X = x;
        p->Y = y;
        p->Wielkosc = Rozmiar() / 10;
        p->OpisX = x + 2 * M;
        p->OpisY = y + 2 * M;
        p->OpisWysokosc = Rozmiar() / 4;
        p->OpisSzerokosc = 3 * p->OpisWysokosc;
        e = p;
        break;
      }
      case 3: {
        auto* t = new TTekst;
        t->UstawTekst("Dz " + std::to_string(los_() % 1000));
        t->Czcionka = "Courier New";
        t->Justowanie = static_cast<std::uint8_t>(1 + los_() % 9);
        t->X = x;
        t->Y = y;
        t->Wysokosc = Rozmiar() / 4;
        t->Szerokosc = 4 * t->Wysokosc;
        e = t;
        break;
      }
      case 4: case 5: {
        auto* o = new TOkrag(los_() % 2 ? reOkrag : reOkragB);
        o->X = x;
        o->Y = y;
        o->R = o->R2 = Rozmiar() / 3;
        e = o;
        break;
      }
      case 6: {
        auto* a = new TLuk;
        a->X = x;
        a->Y = y;
        a->R = Rozmiar() / 3 + 1;
        a->KatPoczatkowy = 0.001L * static_cast<long double>(los_() % 6283);
        a->KatKoncowy = 0.001L * static_cast<long double>(los_() % 6283);
        e = a;
        break;
      }
      default: {
        auto* s = new TSymbol;
        s->X = x;
        s->Y = y;
        for (int k = static_cast<int>(los_() % 3); k > 0; --k) {
          auto* l = new TLinia(reLinia);
          l->Warstwa = static_cast<std::uint16_t>(warstwa);
          DodajWierzcholek(l, x, y);
          DodajWierzcholek(l, x + Rozmiar(), y - Rozmiar());
          UstalZakres(l);
          DodajDoSymbolu(s, l);
        }
        e = s;
        break;
      }
    }
    e->Warstwa = static_cast<std::uint16_t>(warstwa);
    e->Kolor = los_() % 3 ? KolorJakWarstwa : static_cast<std::uint32_t>(los_() & 0xFFFFFF);
    e->Zaznaczony = los_() % 17 == 0;
    UstalZakres(e);
    return e;
  }

  std::mt19937_64 los_;
};

QImage Obraz(const TDokument& d, const TWidok& v, TIndeksOkna indeks) {
  QImage obraz(v.W, v.H, QImage::Format_RGB32);
  TMalarz m(d, v, obraz);
  m.IndeksOkna = indeks;
  m.Przerysuj();
  return obraz;
}

// Windows from the whole drawing down to a few metres, over the middle, the
// edges and past the drawing.
std::vector<TWidok> Widoki(const TDokument& d) {
  TWidok calosc;
  calosc.DopasujRozmiar(320, 200);
  calosc.Calosc(d.UstalZakresRysunku());
  std::vector<TWidok> w{calosc};
  for (std::int64_t dzielnik : {3, 10, 40, 300}) {
    for (auto [cx, cy] : {std::pair{0.5, 0.5}, {0.0, 0.0}, {0.93, 0.1}, {1.2, -0.3}}) {
      TWidok v = calosc;
      v.Skala = std::max<std::int64_t>(1, calosc.Skala / dzielnik);
      v.PoczatekX = calosc.PoczatekX + static_cast<WorldCoord>(cx * calosc.H * calosc.Skala);
      v.PoczatekY = calosc.PoczatekY + static_cast<WorldCoord>(cy * calosc.W * calosc.Skala);
      w.push_back(v);
    }
  }
  return w;
}

TEST(OknoIndeksu, ObrazJakPrzejscieWarstw) {
  TProg prog(0);
  for (std::uint64_t ziarno : {1u, 2u}) {
    TRysunek r(ziarno);
    r.d.Dziennik().Wlacz(true);
    int zIndeksu = 0;
    auto porownaj = [&](const std::string& etap) {
      for (const TWidok& v : Widoki(r.d)) {
        const QImage przejscie = Obraz(r.d, v, TIndeksOkna::Nigdy);
        const QImage indeks = Obraz(r.d, v, TIndeksOkna::Buduj);
        ASSERT_EQ(przejscie, indeks) << "seed " << ziarno << " stage " << etap << " scale " << v.Skala << " at "
                                     << v.PoczatekX << ", " << v.PoczatekY;
        std::vector<TKandydatIndeksu> k;
        zIndeksu += r.d.ZapytajIndeks(v.Okno(), false, k);
      }
    };
    for (int etap = 0; etap < 3; ++etap) {
      porownaj(std::to_string(etap));
      // The index stays current through deletions, moves, layer changes and
      // new elements, and through their undo and redo.
      {
        TKrok krok(r.d, QStringLiteral("Zmiany"));
        r.Zmien(5 + etap);
        r.Dodaj(400);
      }
      if (etap == 1) {
        r.d.Dziennik().Cofnij();
        porownaj("undone");
        r.d.Dziennik().Ponow();
      }
    }
    porownaj("last");
    EXPECT_EQ(r.d.Dziennik().ZmianyPozaKrokiem(), 0u);
    EXPECT_GT(zIndeksu, 30);
  }
}

// Elements just outside the window but in its whole metre are drawn by the
// walk; their vertex crosses reach into the picture.
TEST(OknoIndeksu, ElementyTuzZaKrawedziaWTymSamymMetrze) {
  TProg prog(0);
  TDokument d;
  d.Opcje.PunktyKluczowe = 1;
  TWidok v;
  v.W = 320;
  v.H = 200;
  v.Skala = 10;
  v.PoczatekX = 123453000;
  v.PoczatekY = 456782000;
  const WorldCoord xg = v.PoczatekX + 2000, yp = v.PoczatekY + 3200;
  auto linia = [&](WorldCoord x1, WorldCoord y1, WorldCoord x2, WorldCoord y2) {
    auto* l = new TLinia(reLinia);
    l->Warstwa = 1;
    DodajWierzcholek(l, x1, y1);
    DodajWierzcholek(l, x2, y2);
    UstalZakres(l);
    d.DodajElement(l);
  };
  for (WorldCoord k = 1; k < 300; k += 2) {
    const WorldCoord y = v.PoczatekY + 97 * k % 3200, x = v.PoczatekX + 61 * k % 2000;
    linia(v.PoczatekX - k, y, v.PoczatekX - k - 25, y + 25);  // below
    linia(xg + k, y, xg + k + 25, y - 25);                    // above
    linia(x, v.PoczatekY - k, x + 25, v.PoczatekY - k - 25);  // left
    linia(x, yp + k, x - 25, yp + k + 25);                    // right
  }
  // Far away: the window is a small part of the drawing.
  linia(0, 0, 1, 1);
  linia(900000000, 900000000, 900000001, 900000001);
  const QImage przejscie = Obraz(d, v, TIndeksOkna::Nigdy);
  int naKrawedzi = 0;
  for (int c = 0; c < v.W; ++c) naKrawedzi += (przejscie.pixel(c, v.H - 1) != 0xFFFFFFFFu) + (przejscie.pixel(c, 0) != 0xFFFFFFFFu);
  ASSERT_GT(naKrawedzi, 20);
  EXPECT_EQ(Obraz(d, v, TIndeksOkna::Buduj), przejscie);
  std::vector<TKandydatIndeksu> k;
  EXPECT_TRUE(d.ZapytajIndeks(v.Okno(), false, k));
}

TEST(OknoIndeksu, MalyRysunekIJednorazowyObrazObywajaSieBezIndeksu) {
  TRysunek r(3);
  TWidok v = Widoki(r.d)[5];
  std::vector<TKandydatIndeksu> k;
  Obraz(r.d, v, TIndeksOkna::Buduj);  // below the threshold: walked
  EXPECT_FALSE(r.d.ZapytajIndeks(v.Okno(), false, k));
  TProg prog(0);
  Obraz(r.d, v, TIndeksOkna::Gotowy);  // a one-off picture builds nothing
  EXPECT_FALSE(r.d.ZapytajIndeks(v.Okno(), false, k));
  Obraz(r.d, v, TIndeksOkna::Buduj);
  EXPECT_TRUE(r.d.ZapytajIndeks(v.Okno(), false, k));
}

}  // namespace
}  // namespace planora

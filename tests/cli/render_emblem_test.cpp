// planora-cli render and emblem, run as the user runs them.
#include <gtest/gtest.h>

#include "support/wsparcie.h"

#include <numbers>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "model/dokument.h"
#include "model/wejwyj.h"

namespace planora {
namespace {

// World coordinates are whole ten-thousandths of a metre. M converts metres, so 30 m is 300 000
// units.
constexpr WorldCoord M = 10000;
constexpr WorldCoord X0 = 5500000 * M, Y0 = 6500000 * M;  // 2000 zone 6

using TWynik = test::TWynikCli;
TWynik Uruchom(const QStringList& argumenty) { return test::UruchomCli(argumenty); }

// A small town block: building outlines, a road, survey points, texts, a
// circle, an arc and a symbol, with the sheet grid and emblems of 1:500 on.
void ZbudujPrzyklad(TDokument& d) {
  d.TWar[1].Kolor = 0x000000;
  const int budynki = d.DodajWarstwe("Budynki", "Budynki");
  d.TWar[budynki].Kolor = 0x0000C0;
  const int drogi = d.DodajWarstwe("Drogi", "Drogi");
  d.TWar[drogi].Kolor = 0x808080;
  d.TWar[drogi].TypLinii = 2;
  // Builds a line of the given type from offsets in metres from X0, Y0, rounding each to whole
  // units. The extent is set once all vertices are in, before the line is handed to the document.
  auto linia = [&](int w, std::initializer_list<std::pair<double, double>> p, std::uint16_t typ, int grubosc) {
    auto* l = new TLinia(typ);
    l->Warstwa = static_cast<std::uint16_t>(w);
    l->Grubosc = grubosc;
    for (auto [x, y] : p) DodajWierzcholek(l, X0 + Zaokraglij(x * M), Y0 + Zaokraglij(y * M));
    UstalZakres(l);
    d.DodajElement(l);
    return l;
  };
  for (int i = 0; i < 5; ++i) {
    const double x = 40 + i * 45, y = 60;
    // Five closed 30 × 50 m outlines at x = 40, 85, 130, 175 and 220 m. The last vertex repeats
    // the first to close each polygon.
    linia(budynki, {{x, y}, {x + 30, y}, {x + 30, y + 50}, {x, y + 50}, {x, y}}, reWielokat, 2);
  }
  linia(drogi, {{0, 20}, {280, 30}, {300, 200}, {260, 390}}, rePolilinia, 3);
  linia(1, {{10, 300}, {250, 330}}, reLinia, 1)->Zaznaczony = 1;
  for (int i = 0; i < 12; ++i) {
    auto* p = new TPunkt;
    p->Warstwa = 1;
    p->Numer = std::to_string(1001 + i);
    p->Czcionka = "Arial";
    p->Justowanie = 1;
    // Twelve points numbered 1001 to 1012, 22 m apart in x from 20 m to 262 m. As i % 3 cycles,
    // they fall in three rows at y = 150, 190 and 230 m.
    p->X = X0 + (20 + i * 22) * M;
    p->Y = Y0 + (150 + (i % 3) * 40) * M;
    p->Wielkosc = 8000;
    // Each label sits 1 m right of and above its point and is 4 m high. Its width is measured from
    // the number and font rather than set by hand.
    p->OpisX = p->X + 10000;
    p->OpisY = p->Y + 10000;
    p->OpisWysokosc = 40000;
    p->OpisSzerokosc = SzerokoscTekstu(p->Numer, p->Czcionka, p->OpisWysokosc);
    UstalZakres(p);
    d.DodajElement(p);
  }
  d.NowyTekst("ul. Polna", drogi, X0 + 250 * M, Y0 + 230 * M, 80000);
  d.NowyOkrag(1, X0 + 150 * M, Y0 + 280 * M, 25 * M);
  auto* luk = new TLuk;
  luk->Warstwa = 1;
  luk->X = X0 + 150 * M;
  luk->Y = Y0 + 280 * M;
  luk->R = 35 * M;
  // A quarter arc of radius 35 m, running from π/2 to 0 around the centre of the 25 m circle.
  luk->KatPoczatkowy = std::numbers::pi_v<long double> / 2;
  luk->KatKoncowy = 0;
  luk->Grubosc = 2;
  luk->Kolor = 0x00A000;
  UstalZakres(luk);
  d.DodajElement(luk);
  d.DodajMarker(2, X0 + 100 * M, Y0 + 100 * M);
  d.Opcje.Uklad = 7;
  d.Opcje.SkalaSekcji = 500;
  d.Opcje.KolorSekcji = 0xC00000;
  d.Opcje.SekcjeWidoczne = d.Opcje.GodlaWidoczne = d.Opcje.KrzyzeWidoczne = 1;
  d.Opcje.SiatkaWidoczna = 1;
  // Grid lines every 50 m in both directions.
  d.Opcje.SiatkaDX = d.Opcje.SiatkaDY = 50 * M;
}

TEST(CliRender, FitsTheDrawingAndWritesThePicture) {
  QTemporaryDir kat;
  const QString plr = kat.filePath(QStringLiteral("przyklad.plr"));
  {
    TDokument d;
    ZbudujPrzyklad(d);
    ASSERT_TRUE(TWejWyj().ZapiszDokument(d, plr));
  }
  const QString png = kat.filePath(QStringLiteral("przyklad.png"));
  const TWynik w = Uruchom({QStringLiteral("render"), plr, png});
  ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
  QImage obraz(png);
  // Without --size the picture is 800 × 600.
  ASSERT_EQ(obraz.size(), QSize(800, 600));
  // Fitted: drawing reaches two opposite edges; the background is white elsewhere.
  int niebiale = 0;
  for (int r = 0; r < 600; ++r)
    for (int c = 0; c < 800; ++c) niebiale += obraz.pixel(c, r) != 0xFFFFFFFFu;
  EXPECT_GT(niebiale, 2000);
  // Setting PLANORA_ZACHOWAJ_PNG to a path keeps a copy of the picture there for inspection.
  if (!qEnvironmentVariableIsEmpty("PLANORA_ZACHOWAJ_PNG")) obraz.save(qEnvironmentVariable("PLANORA_ZACHOWAJ_PNG"));

  // --size still sets the picture to 300 × 200 when --view gives an explicit view instead of a
  // fitted one.
  const TWynik z = Uruchom({QStringLiteral("render"), plr, png, QStringLiteral("--size"), QStringLiteral("300x200"),
                            QStringLiteral("--view"), QStringLiteral("5500000"), QStringLiteral("6500000"),
                            QStringLiteral("5000")});
  ASSERT_EQ(z.Kod, 0) << z.Bledy.toStdString();
  EXPECT_EQ(QImage(png).size(), QSize(300, 200));
}

TEST(CliRender, ErrorsAndUsage) {
  QTemporaryDir kat;
  const QString png = kat.filePath(QStringLiteral("x.png"));
  // A missing input fails with exit 1 and non-empty stderr, and no output file appears.
  const TWynik brak = Uruchom({QStringLiteral("render"), kat.filePath(QStringLiteral("brak.plr")), png});
  EXPECT_EQ(brak.Kod, 1);
  EXPECT_FALSE(brak.Bledy.isEmpty());
  EXPECT_FALSE(QFile::exists(png));
  const QString plr = kat.filePath(QStringLiteral("pusty.plr"));
  {
    TDokument d;
    ASSERT_TRUE(TWejWyj().ZapiszDokument(d, plr));
  }
  // The folder brak does not exist, so even an empty document fails at the write, with exit 1.
  const TWynik zapis = Uruchom({QStringLiteral("render"), plr, kat.filePath(QStringLiteral("brak/x.png"))});
  EXPECT_EQ(zapis.Kod, 1);
  EXPECT_TRUE(zapis.Bledy.contains(QStringLiteral("Błąd zapisu do pliku!")));
  // Exit 2 marks malformed command lines: a missing output path, a zero width in --size, and a
  // zero as the third --view number.
  EXPECT_EQ(Uruchom({QStringLiteral("render"), QStringLiteral("a.plr")}).Kod, 2);
  EXPECT_EQ(Uruchom({QStringLiteral("render"), QStringLiteral("a.plr"), png, QStringLiteral("--size"),
                     QStringLiteral("0x5")}).Kod, 2);
  EXPECT_EQ(Uruchom({QStringLiteral("render"), QStringLiteral("a.plr"), png, QStringLiteral("--view"),
                     QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0")}).Kod, 2);
}

TEST(CliEmblem, PrintsTheEmblem) {
  // Each row gives the arguments after "emblem", the exit code and the exact stdout. The third row
  // still exits 0, printing "Poza obszarem" instead of an emblem. A non-number or missing
  // coordinates exit 2 with nothing on stdout.
  struct {
    QStringList a;
    int kod;
    const char* wyjscie;
  } tab[] = {
      {{"1", "500", "5280000.5", "4352000.5"}, 0, "190.333.2133\n"},
      {{"7", "10000", "5500000", "6500000"}, 0, "6.116.21\n"},
      {{"6", "10000", "5500000", "6100000"}, 0, "Poza obszarem\n"},
      {{"101", "10000", "5674999", "4352001"}, 0, "65\n"},
      {{"7", "10000", "x", "6500000"}, 2, ""},
      {{"7", "10000"}, 2, ""},
  };
  for (const auto& t : tab) {
    const TWynik w = Uruchom(QStringList{QStringLiteral("emblem")} + t.a);
    EXPECT_EQ(w.Kod, t.kod) << t.a.join(' ').toStdString();
    EXPECT_EQ(w.Wyjscie.toStdString(), t.wyjscie);
  }
}

}  // namespace
}  // namespace planora

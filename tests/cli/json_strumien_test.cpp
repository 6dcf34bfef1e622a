// The JSON of dump and build read and written as a stream: the same document
// whatever the pieces the text arrives in, whatever the order of the members,
// and the same first problem reported.
#include <gtest/gtest.h>

#include <cstdio>

#include "cli/dokument_json.h"
#include "cli/json_wsparcie.h"
#include "model/pliki_wsparcie.h"
#include "model/wejwyj.h"

namespace planora::cli {
namespace {

// Returns the JSON that dump would write for d. ZapiszJson writes into an anonymous temporary
// file, and the text is read back from it.
std::string DoJson(const TDokument& d) {
  TWejWyj ww;
  ww.DokumentDoBajtow(d);  // the font table as a save makes it
  std::FILE* f = std::tmpfile();
  EXPECT_TRUE(ZapiszJson(d, ww.Czcionki, 1, f));
  // After writing, the position is at the end, so ftell gives the length; rewind is needed before
  // fread.
  std::string s(static_cast<std::size_t>(std::ftell(f)), '\0');
  std::rewind(f);
  EXPECT_EQ(std::fread(s.data(), 1, s.size(), f), s.size());
  std::fclose(f);
  return s;
}

using TOdczyt = test::TOdczytJson;

// With the default piece size the whole text is delivered in one piece.
TOdczyt Czytaj(std::string_view json, std::size_t porcja = SIZE_MAX) { return test::CzytajJsonWPamieci(json, porcja); }

// Like the dump test's drawing, but the point name adds a quote, a backslash, a newline and a tab,
// all of which need JSON escapes.
void Rysunek(TDokument& d) {
  test::WypelnijRysunek(d);
  d.DodajElement(test::Luk(1, 10, 20, 3000, 0.1, 1.0 / 3));
  d.DodajElement(test::Punkt(1, 1, 1, "\"\\\n\t\x81\x9F\xFF"));  // escapes and the bytes the code page leaves undefined
  d.PlikiOdniesienia.push_back({1, QStringLiteral("C:\\mapy\\tło.plr")});
}

// For every piece size, including 1, the parse must yield the bytes the model saves for the
// original document. Pieces that small cut escapes, multi-byte UTF-8 and numbers in the middle.
TEST(JsonStrumien, KazdyPodzialTekstuDajeTenSamDokument) {
  TDokument d;
  Rysunek(d);
  // Comparing with the model's own save, not with a second JSON read, checks the write → read
  // round trip too.
  const QByteArray oryginal = TWejWyj().DokumentDoBajtow(d);
  const std::string json = DoJson(d);
  for (std::size_t porcja : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, std::size_t{64},
                             std::size_t{4096}, SIZE_MAX}) {
    const TOdczyt o = Czytaj(json, porcja);
    ASSERT_EQ(o.Wynik, TWynikJson::Ok) << porcja << ": " << o.Blad.toStdString();
    EXPECT_EQ(o.Bajty, oryginal) << porcja;
  }
}

// Member order, and repeats after the first occurrence, must not change the built file.
TEST(JsonStrumien, KolejnoscIPowtorzeniaCzlonowNieZmieniajaDokumentu) {
  const std::string wzor = R"({"TWar": [{"Nazwa": "O"}, {"Nazwa": "D"}, {"Nazwa": "W", "Kolor": 255}],
    "TWarKolejnosc": [0, 2, 1], "Opcje": {"Uklad": 9},
    "Elementy": [{"Typ": 6, "Warstwa": 2, "Numer": "1"}, {"Typ": 8, "Warstwa": 1, "R": 5}],
    "PlikiOdniesienia": ["a.plr"]})";
  // The reference reading; each variant must give its exact bytes.
  const TOdczyt w = Czytaj(wzor);
  ASSERT_EQ(w.Wynik, TWynikJson::Ok) << w.Blad.toStdString();
  const char* odmiany[] = {
      // elements before the layer table they use, everything else reversed
      R"({"PlikiOdniesienia": ["a.plr"], "Elementy": [{"Warstwa": 2, "Numer": "1", "Typ": 6},
        {"R": 5, "Typ": 8, "Warstwa": 1}], "Opcje": {"Uklad": 9}, "TWarKolejnosc": [0, 2, 1],
        "TWar": [{"Nazwa": "O"}, {"Nazwa": "D"}, {"Kolor": 255, "Nazwa": "W"}]})",
      // the first of repeated members counts; the later ones are only read over
      R"({"TWar": [{"Nazwa": "O"}, {"Nazwa": "D"}, {"Nazwa": "W", "Kolor": 255}], "TWar": 1,
        "TWarKolejnosc": [0, 2, 1], "TWarKolejnosc": "x", "Opcje": {"Uklad": 9}, "Opcje": [],
        "Elementy": [{"Typ": 6, "Typ": 99, "Warstwa": 2, "Numer": "1", "Numer": 5, "Wersja": {"a": [1, {}]}},
                     {"Typ": 8, "Warstwa": 1, "R": 5, "R": "5", "XMin": 17}],
        "Elementy": [{"Typ": 1}], "PlikiOdniesienia": ["a.plr"], "PlikiOdniesienia": 7, "Wersja": 3})",
  };
  for (const char* o : odmiany) {
    // Five-byte pieces also cut through member names and boundaries.
    const TOdczyt r = Czytaj(o, 5);
    ASSERT_EQ(r.Wynik, TWynikJson::Ok) << r.Blad.toStdString();
    EXPECT_EQ(r.Bajty, w.Bajty) << o;
  }
}

// The reported problem must not depend on how the text is split. Syntax problems name the line,
// counted from 1. Schema problems name a path such as Elementy[0].Elementy[1].Numer.
TEST(JsonStrumien, PierwszyProblemJestZglaszanyNiezaleznieOdPodzialu) {
  // Each case gives the expected kind of result and the exact message; "" means no problem.
  // Vertices are checked in order, so the first bad one is named whichever way it is bad.
  // 1152921504606846977 (2^60+1) is out of the coordinate range. Without a TWar member, layer 16
  // is accepted and 17 is not. The layer check waits for the table but still names the element
  // that failed.
  struct {
    const char* Json;
    TWynikJson Wynik;
    const char* Blad;
  } przypadki[] = {
      {"{\"Elementy\": [}", TWynikJson::BladSkladni, "line 1: unexpected character"},
      {"{\n\"a\": 1,\n\"b\": tru}", TWynikJson::BladSkladni, "line 3: unexpected character"},
      {"{\"a\": \"x\ny\"}", TWynikJson::BladSkladni, "line 2: control character in a string"},
      {"{\"a\": \"\\ud800x\"}", TWynikJson::BladSkladni, "line 1: unpaired surrogate in a \\u escape"},
      {"{\"a\": -}", TWynikJson::BladSkladni, "line 1: bad number"},
      {"{\"a\": 1} x", TWynikJson::BladSkladni, "line 1: unexpected text after the JSON value"},
      {"{\"a\": 1", TWynikJson::BladSkladni, "line 1: expected ',' or '}'"},
      {"[1]", TWynikJson::BladSchematu, "the document: expected an object"},
      {R"({"Elementy": {}})", TWynikJson::BladSchematu, "Elementy: expected an array"},
      {R"({"Elementy": [1]})", TWynikJson::BladSchematu, "Elementy[0]: expected an object"},
      {R"({"Elementy": [{"Typ": 8, "Warstwa": 1, "Kolor": 1.5}]})", TWynikJson::BladSchematu,
       "Elementy[0].Kolor: expected an integer"},
      {R"({"Elementy": [{"Typ": 8, "Warstwa": 1, "Kolor": -1}]})", TWynikJson::BladSchematu,
       "Elementy[0].Kolor: -1 is outside 0..4294967295"},
      {R"({"Elementy": [{"Typ": 7, "Warstwa": 1, "Tekst": "Ω"}]})", TWynikJson::BladSchematu,
       "Elementy[0].Tekst: a character has no Windows-1250 encoding"},
      {R"({"Elementy": [{"Typ": 7, "Warstwa": 1, "Tekst": "\ufeffa"}]})", TWynikJson::BladSchematu,
       "Elementy[0].Tekst: a character has no Windows-1250 encoding"},
      {R"({"Elementy": [{"Typ": 11}]})", TWynikJson::BladSchematu,
       "Elementy[0].Typ: 11 is not an element kind with a record"},
      {R"({"Elementy": [{"Typ": 1, "Warstwa": 1}]})", TWynikJson::BladSchematu,
       "Elementy[0].Wierzcholki: a linear element needs a vertex"},
      {R"({"Elementy": [{"Typ": 2, "Wierzcholki": [[0, 0], [1], [2.5, 0]]}]})", TWynikJson::BladSchematu,
       "Elementy[0].Wierzcholki[1]: expected [X, Y]"},
      {R"({"Elementy": [{"Typ": 2, "Wierzcholki": [[0, 0], [2.5, 0], [1]]}]})", TWynikJson::BladSchematu,
       "Elementy[0].Wierzcholki[1]: coordinates must be integers in range"},
      {R"({"Elementy": [{"Typ": 2, "Wierzcholki": [[0, 1152921504606846977]]}]})", TWynikJson::BladSchematu,
       "Elementy[0].Wierzcholki[0]: coordinates must be integers in range"},
      {R"({"Elementy": [{"Typ": 10, "KatKoncowy": 1e999}]})", TWynikJson::BladSchematu,
       "Elementy[0].KatKoncowy: expected a finite number"},
      // a child's problem with its path; the symbol's own fields come first
      {R"({"Elementy": [{"Typ": 13, "Warstwa": 1, "Elementy": [{"Typ": 8}, {"Typ": 6, "Numer": 5}, {"Typ": 0}]}]})",
       TWynikJson::BladSchematu, "Elementy[0].Elementy[1].Numer: expected a string"},
      {R"({"Elementy": [{"Typ": 13, "Elementy": [{"Typ": 6, "Numer": 5}], "X": "a"}]})", TWynikJson::BladSchematu,
       "Elementy[0].X: expected an integer"},
      // children of an element that is not a symbol are not looked at
      {R"({"Elementy": [{"Typ": 8, "Warstwa": 1, "Elementy": [{"Typ": 99}, 1]}]})", TWynikJson::Ok, ""},
      // the layer must be in the table, whenever the table comes
      {R"({"TWar": [{}, {}, {}, {}], "Elementy": [{"Typ": 8, "Warstwa": 3}, {"Typ": 8, "Warstwa": 99}]})",
       TWynikJson::BladSchematu, "Elementy[1].Warstwa: there is no layer 99"},
      {R"({"Elementy": [{"Typ": 8, "Warstwa": 3}, {"Typ": 8, "Warstwa": 4}], "TWar": [{}, {}, {}, {}]})",
       TWynikJson::BladSchematu, "Elementy[1].Warstwa: there is no layer 4"},
      {R"({"Elementy": [{"Typ": 8, "Warstwa": 16}, {"Typ": 8, "Warstwa": 17}]})", TWynikJson::BladSchematu,
       "Elementy[1].Warstwa: there is no layer 17"},
      {R"({"TWarKolejnosc": [0, 1]})", TWynikJson::BladSchematu, "TWarKolejnosc: must list every layer index once"},
      {R"({"PlikiOdniesienia": [1]})", TWynikJson::BladSchematu, "PlikiOdniesienia[0]: expected a string"},
  };
  // Each case runs under three splittings, and both the kind and the exact text must match every
  // time.
  for (const auto& p : przypadki) {
    for (std::size_t porcja : {std::size_t{1}, std::size_t{3}, SIZE_MAX}) {
      const TOdczyt o = Czytaj(p.Json, porcja);
      EXPECT_EQ(o.Wynik, p.Wynik) << p.Json << " / " << porcja << ": " << o.Blad.toStdString();
      EXPECT_EQ(o.Blad.toStdString(), p.Blad) << p.Json << " / " << porcja;
    }
  }
}

// Two depth limits. 70 nested symbols fail with a schema path.
TEST(JsonStrumien, ZbytGlebokieZagniezdzenieJestBledem) {
  std::string json = R"({"Elementy": [)";
  std::string koniec = "]}";
  for (int i = 0; i < 70; ++i) {
    json += R"({"Typ": 13, "Warstwa": 1, "Elementy": [)";
    koniec = "]}" + koniec;
  }
  // Only the first nine characters are compared, so the depth at which the path stops is left
  // open.
  EXPECT_EQ(Czytaj(json + koniec).Blad.toStdString().substr(0, 9), "Elementy[");
  const std::string tablice(100000, '[');
  // 100000 unclosed brackets hit the depth limit first, so the message is about nesting, not about
  // the missing end of input.
  EXPECT_EQ(Czytaj("{\"a\": " + tablice).Blad.toStdString(), "line 1: nesting too deep");
}

}  // namespace
}  // namespace planora::cli

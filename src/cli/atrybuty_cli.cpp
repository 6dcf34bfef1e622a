/*
 * Reads attribute criteria from the command line one option at a time into TOpcjeAtrybutow and
 * resolves a layer name to its index. CzytajOpcjeAtrybutu returns whether it recognised the
 * option; errors go into blad instead. So a caller loops over the arguments, hands the others on
 * when it gets false, and after every true must check blad. The two texts give the syntax and help
 * for these options.
 */
#include "cli/atrybuty_cli.h"

#include <QRegularExpression>

#include "cli/polecenia.h"
#include "model/cp1250.h"
#include "model/liczby.h"

namespace planora::cli {

const char* const kSkladniaAtrybutow =
    "[--kolor 0xRRGGBB|jak-warstwa] [--warstwa NAME] [--typ-linii N] [--grubosc N] [--tekst T] "
    "[--justowanie N] [--czcionka NAME] [--wysokosc M] [--rozmiar M]";

const char* const kOpisAtrybutow =
    "\n      Attributes: --kolor a colour written red first (0xFF0000 is red) or jak-warstwa (by layer;\n"
    "      white is by layer too); --warstwa a layer name; --typ-linii 0 (by layer) to 5; --grubosc 0 to 20 (pixels);\n"
    "      --tekst the text of a text or the number of a point; --justowanie 1 to 9; --czcionka a font name;\n"
    "      --wysokosc the height of texts and point labels and --rozmiar the mark radius of points, both\n"
    "      positive metres (a criterion matches only the stored value it names exactly: 2.5 matches\n"
    "      25000 units, 2.50004 matches nothing).";

namespace {

// Parses an integer within the inclusive range od to doMaks; text that is not a number, or a value
// outside the range, gives nullopt.
std::optional<int> Calkowita(const QString& t, int od, int doMaks) {
  bool ok = false;
  const int v = t.toInt(&ok);
  if (!ok || v < od || v > doMaks) return std::nullopt;
  return v;
}

}  // namespace

bool CzytajOpcjeAtrybutu(const QStringList& a, int& i, TOpcjeAtrybutow& o, QString& blad) {
  static const QStringList opcje = {QStringLiteral("--kolor"),   QStringLiteral("--warstwa"),
                                    QStringLiteral("--typ-linii"), QStringLiteral("--grubosc"),
                                    QStringLiteral("--tekst"),   QStringLiteral("--justowanie"),
                                    QStringLiteral("--czcionka"), QStringLiteral("--wysokosc"),
                                    QStringLiteral("--rozmiar")};
  const QString nazwa = a[i];
  // false means this is not an attribute option: i is unchanged and the caller handles the
  // argument.
  if (!opcje.contains(nazwa)) return false;
  // A missing value still returns true, with blad set, so that the caller stops.
  if (i + 1 >= a.size()) {
    blad = nazwa + QStringLiteral(" needs a value");
    return true;
  }
  // i moves onto the value, and the caller's own loop increment then passes over it.
  const QString v = a[++i];
  TAtrybuty& t = o.Atrybuty;
  if (nazwa == QLatin1String("--kolor")) {
    if (v == QLatin1String("jak-warstwa")) {
      t.Kolor = KolorJakWarstwa;
    } else {
      const auto m = QRegularExpression(QStringLiteral("^0[xX]([0-9A-Fa-f]{6})$")).match(v);
      if (!m.hasMatch()) {
        blad = QStringLiteral("--kolor must be 0xRRGGBB or jak-warstwa");
        return true;
      }
      const std::uint32_t rgb = m.captured(1).toUInt(nullptr, 16);
      // Swaps the red and blue bytes, so the stored colour has red lowest: 0xFF8000 becomes
      // 0x0080FF.
      t.Kolor = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
    }
  } else if (nazwa == QLatin1String("--warstwa")) {
    o.Warstwa = v;
  } else if (nazwa == QLatin1String("--typ-linii")) {
    const auto n = Calkowita(v, 0, 5);
    // An invalid value sets blad and leaves the attribute unchanged; true is still returned.
    if (!n) blad = QStringLiteral("--typ-linii must be 0 to 5");
    else t.TypLinii = static_cast<std::uint16_t>(*n);
  } else if (nazwa == QLatin1String("--grubosc")) {
    const auto n = Calkowita(v, 0, 20);
    if (!n) blad = QStringLiteral("--grubosc must be 0 to 20");
    else t.Grubosc = *n;
  } else if (nazwa == QLatin1String("--tekst")) {
    t.Tekst = Do1250(v);
  } else if (nazwa == QLatin1String("--justowanie")) {
    const auto n = Calkowita(v, 1, 9);
    if (!n) blad = QStringLiteral("--justowanie must be 1 to 9");
    else t.Justowanie = static_cast<std::uint8_t>(*n);
  } else if (nazwa == QLatin1String("--czcionka")) {
    t.Czcionka = Do1250(v);
  } else {
    // The only options left here are --wysokosc and --rozmiar, and both share this metre parsing.
    const auto m = DodatnieJednostki(CzytajLiczbe(v));
    if (!m) blad = nazwa + QStringLiteral(" must be a positive number of metres");
    else (nazwa == QLatin1String("--wysokosc") ? t.Wysokosc : t.Rozmiar) = *m;
  }
  return true;
}

bool UstalWarstwe(const TDokument& dok, TOpcjeAtrybutow& o) {
  // Without --warstwa the criterion keeps its layer unchanged.
  if (!o.Warstwa) return true;
  const int w = dok.ZnajdzWarstwe(Do1250(*o.Warstwa));
  // Both an unknown name and layer 0 are rejected, with the message reported through Blad.
  if (w < 1) {
    Blad(QStringLiteral("Nie ma warstwy „%1”.").arg(*o.Warstwa));
    return false;
  }
  o.Atrybuty.Warstwa = w;
  return true;
}

}  // namespace planora::cli

// planora-cli print DOC.plr OUT.pdf --area ...: the area printed at 1:N or
// fitted to the page, into a PDF file, by the editor's print job.
#include <array>
#include <optional>

#include <QPrinter>
#include <QRegularExpression>

#include "cli/polecenia.h"
#include "cli/wspolne.h"
#include "edit/modyfikacja.h"
#include "print/drukuj.h"

namespace planora::cli {
namespace {

// Used by BladUzycia to find this subcommand's syntax.
constexpr const char* kNazwa = "print";
// Bounds of --dpi, both inclusive.
constexpr int kMinDpi = 72, kMaksDpi = 4800;

// Matches the paper name without regard to case, so "a3" gives A3; any other name gives nullopt.
std::optional<QPageSize::PageSizeId> Papier(const QString& nazwa) {
  static const std::pair<const char*, QPageSize::PageSizeId> kPapiery[] = {
      {"A4", QPageSize::A4}, {"A3", QPageSize::A3}, {"A2", QPageSize::A2}, {"A1", QPageSize::A1}, {"A0", QPageSize::A0}};
  for (const auto& [n, id] : kPapiery)
    if (nazwa.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return id;
  return std::nullopt;
}

// The pattern admits only an optional sign and 1 to 10 digits, so "1.0", " 5" and "1e3" fail.
// toInt then rejects what passes but does not fit an int, such as "9999999999".
std::optional<int> Calkowita(const QString& tekst) {
  if (!QRegularExpression(QStringLiteral("^[+-]?\\d{1,10}$")).match(tekst).hasMatch()) return std::nullopt;
  bool ok = false;
  const int v = tekst.toInt(&ok);
  return ok ? std::optional<int>(v) : std::nullopt;
}

// Reads the options in any order, checks their combination and the margins against the paper, and
// opens DOC. It then sets the area as a rectangular fence and hands the document and a
// PDF-configured printer to the print job.
int Wykonaj(const QStringList& a) {
  QStringList poz;
  std::optional<std::array<WorldCoord, 4>> obszar;
  std::optional<int> mianownik;
  bool doKartki = false, poziomo = false;
  QPageSize::PageSizeId papier = QPageSize::A4;
  double marginesy = 0;
  int dpi = 600;
  for (int i = 0; i < a.size(); ++i) {
    const QString& o = a[i];
    // True when at least ile more arguments follow position i.
    auto wartosc = [&](int ile) { return i + ile < a.size(); };
    if (o == QLatin1String("--area")) {
      if (!wartosc(4)) return BladUzycia(kNazwa, QStringLiteral("--area needs XMIN YMIN XMAX YMAX"));
      std::array<WorldCoord, 4> v{};
      for (int k = 0; k < 4; ++k) {
        const auto m = CzytajMetry(a[i + 1 + k]);
        if (!m) return BladUzycia(kNazwa, QStringLiteral("--area: XMIN YMIN XMAX YMAX are metres"));
        v[k] = *m;
      }
      obszar = v;
      // Skips the four corners; the loop's ++i moves past the last one.
      i += 4;
    } else if (o == QLatin1String("--scale")) {
      if (!wartosc(1)) return BladUzycia(kNazwa, QStringLiteral("--scale needs the denominator N"));
      // Only the form of N is checked here; its value is left to the print job.
      mianownik = Calkowita(a[++i]);
      if (!mianownik) return BladUzycia(kNazwa, QStringLiteral("--scale: N is a whole number"));
    } else if (o == QLatin1String("--fit")) {
      doKartki = true;
    } else if (o == QLatin1String("--paper")) {
      if (!wartosc(1)) return BladUzycia(kNazwa, QStringLiteral("--paper needs A4, A3, A2, A1 or A0"));
      const auto p = Papier(a[++i]);
      if (!p) return BladUzycia(kNazwa, QStringLiteral("--paper must be A4, A3, A2, A1 or A0"));
      papier = *p;
    } else if (o == QLatin1String("--landscape")) {
      poziomo = true;
    } else if (o == QLatin1String("--margins")) {
      if (!wartosc(1)) return BladUzycia(kNazwa, QStringLiteral("--margins needs millimetres"));
      const auto m = CzytajLiczbe(a[++i]);
      if (!m || *m < 0) return BladUzycia(kNazwa, QStringLiteral("--margins: millimetres, 0 or more"));
      marginesy = *m;
    } else if (o == QLatin1String("--dpi")) {
      if (!wartosc(1)) return BladUzycia(kNazwa, QStringLiteral("--dpi needs a resolution"));
      const auto d = Calkowita(a[++i]);
      if (!d || *d < kMinDpi || *d > kMaksDpi)
        return BladUzycia(kNazwa, QStringLiteral("--dpi: %1 to %2 dots per inch").arg(kMinDpi).arg(kMaksDpi));
      dpi = *d;
    } else if (o.startsWith(QLatin1String("--"))) {
      return BladUzycia(kNazwa, QStringLiteral("unknown option ") + o);
    } else {
      poz.append(o);
    }
  }
  if (poz.size() != 2) return BladUzycia(kNazwa, QStringLiteral("expected DOC.plr OUT.pdf"));
  if (const int kod = WyjscieNieJestWejsciem(kNazwa, poz[1], {poz[0]})) return kod;
  if (!obszar) return BladUzycia(kNazwa, QStringLiteral("--area XMIN YMIN XMAX YMAX is required"));
  // Equal means both options or neither was given, and exactly one is required.
  if (doKartki == mianownik.has_value()) return BladUzycia(kNazwa, QStringLiteral("give either --scale N or --fit"));
  const QSizeF kartka = QPageSize(papier).size(QPageSize::Millimeter);
  // Twice the margin must stay below the paper's shorter side, whatever the orientation. On A4,
  // 210 by 297 mm, --margins 105 is refused and 104.9 accepted.
  if (2 * marginesy >= std::min(kartka.width(), kartka.height()))
    return BladUzycia(kNazwa, QStringLiteral("--margins leave no printable area on the paper"));

  TDokument dok;
  // A DOC that cannot be read ends here with its own code, before any output exists.
  if (const int kod = OtworzDokumentCli(dok, poz[0]); kod != 0) return kod;
  const auto& v = *obszar;
  // The print job takes its area from this rectangular fence.
  UstawOgrodzenieProst(dok, v[0], v[1], v[2], v[3]);

  QPrinter drukarka(QPrinter::HighResolution);
  // The printer gets the paper, orientation, margins and resolution read above.
  UstawDrukarkePdf(drukarka, papier, poziomo, marginesy, dpi);
  TDrukuj druk;
  druk.DoKartki = doKartki;
  // With --fit, Mianownik keeps the value TDrukuj starts with.
  if (mianownik) druk.Mianownik = *mianownik;
  // Exit 1 on any refusal or write failure of the print.
  return DrukujDoPdf(druk, dok, drukarka, poz[1]) ? 0 : 1;
}

// Registers print at static initialization.
const TRejestracja rejestracja{
    {kNazwa,
     "print DOC.plr OUT.pdf --area XMIN YMIN XMAX YMAX (--scale N | --fit) [--paper A4|A3|A2|A1|A0] [--landscape] "
     "[--margins MM] [--dpi N]",
     "Prints the area of the document between the corners XMIN YMIN and XMAX YMAX (metres, X north, Y east)\n"
     "      into a PDF page as the editor's \"Drukuj\" does with a rectangular fence: at 1:N (--scale) or\n"
     "      fitted to the page (--fit), the area's south-west corner on the printable area's bottom-left\n"
     "      corner, everything beyond the area blank; rasters, the sheet grid and the visible layers as the\n"
     "      document's options say. The page is A4 portrait unless --paper/--landscape say otherwise; the\n"
     "      printable area is the page less --margins millimetres on every side (default 0); --dpi is the\n"
     "      printer resolution (default 600). Exit 1 with the system's message when the print is refused\n"
     "      (a denominator of 0 or below, a flat area with --fit, a scale the resolution cannot carry) or\n"
     "      with \"Błąd zapisu do pliku!\" when OUT cannot be written (OUT is then left as it was).",
     Wykonaj}};

}  // namespace
}  // namespace planora::cli

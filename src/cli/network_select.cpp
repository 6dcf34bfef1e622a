// planora-cli network-select: "Zaznacz zawartość ogrodzenia" of the
// control-network preview over a rectangular fence.
#include "cli/polecenia.h"
#include "cli/wspolne.h"
#include "edit/modyfikacja.h"
#include "edit/ogrodzenie.h"
#include "model/liczby.h"
#include "survey/osnowa.h"

namespace planora::cli {
namespace {

// Used by BladUzycia to find this subcommand's syntax.
constexpr const char* kNazwa = "network-select";

// Reads options and positional names in any order, opens DOC and sets the fence and active layer
// in it. It then collects the fence content and writes the selection file.
int Wykonaj(const QStringList& argumenty) {
  QStringList poz;
  std::optional<WorldCoord> rog[4];
  bool prostokat = false, tylkoAktywna = false;
  // Defaults: mode inside, layer 1.
  int tryb = toWewnatrz, warstwa = 1;
  for (int i = 0; i < argumenty.size(); ++i) {
    const QString& a = argumenty[i];
    if (a == QLatin1String("--rect")) {
      // Four values must follow --rect.
      if (i + 4 >= argumenty.size()) return BladUzycia(kNazwa, QStringLiteral("--rect needs XMIN YMIN XMAX YMAX"));
      // Each corner advances i before it is read, so a bad value is named exactly, as
      // argumenty[i].
      for (auto& r : rog)
        if (!(r = CzytajMetry(argumenty[++i])))
          return BladUzycia(kNazwa, QStringLiteral("not a number of metres: ") + argumenty[i]);
      // Records that --rect was given; it is required once parsing ends.
      prostokat = true;
    } else if (a == QLatin1String("--mode") || a == QLatin1String("--layer")) {
      bool ok = false;
      // One read serves both options. A missing value leaves ok false and v 0, which each branch
      // rejects.
      const int v = i + 1 < argumenty.size() ? argumenty[++i].toInt(&ok) : 0;
      if (a == QLatin1String("--mode")) {
        if (!ok || v < toWewnatrz || v > toNaZewPrzecinanie) return BladUzycia(kNazwa, QStringLiteral("--mode needs 0-3"));
        tryb = v;
      } else {
        // Only the lower bound can be checked here; the upper one needs the document's layer
        // count.
        if (!ok || v < 0) return BladUzycia(kNazwa, QStringLiteral("--layer needs a layer number"));
        warstwa = v;
      }
    } else if (a == QLatin1String("--active-only")) {
      tylkoAktywna = true;
    } else if (a.startsWith(QLatin1String("--"))) {
      return BladUzycia(kNazwa, QStringLiteral("unknown option ") + a);
    } else {
      poz.append(a);
    }
  }
  if (poz.size() != 2) return BladUzycia(kNazwa, QStringLiteral("expected DOC.plr OUT"));
  if (!prostokat) return BladUzycia(kNazwa, QStringLiteral("--rect is required"));
  if (const int kod = WyjscieNieJestWejsciem(kNazwa, poz[1], {poz[0]})) return kod;
  TDokument dokument;
  if (const int kod = OtworzDokumentCli(dokument, poz[0])) return kod;
  // With six layers, valid numbers are 0 to 5; --layer 6 is a usage error, exit 2, after DOC has
  // been read.
  if (warstwa >= static_cast<int>(dokument.TWar.size()))
    return BladUzycia(kNazwa, QStringLiteral("--layer: the document has no layer %1").arg(warstwa));
  // Set before the fence query, which restricts itself to this layer when --active-only is given.
  dokument.AktywnaWarstwa = warstwa;
  // Places the fence in the document before ElementyOgrodzenia dereferences dokument.Ogrodzenie.
  UstawOgrodzenieProst(dokument, *rog[0], *rog[1], *rog[2], *rog[3]);
  TListaElementow elementy;
  ElementyOgrodzenia(dokument, *dokument.Ogrodzenie, tryb, tylkoAktywna, elementy);
  // Its message goes to stderr through the default channel.
  return ZapiszZaznaczenieOsnowy(dokument, elementy, poz[1]) == TWynikZaznaczenia::Zapisano ? 0 : 1;
}

const TRejestracja rejestracja(
    {kNazwa, "network-select DOC.plr OUT --rect XMIN YMIN XMAX YMAX [--mode M] [--active-only] [--layer N]",
     "Writes what \"Zaznacz zawartość ogrodzenia\" of the \"/OSNOWY\" preview writes to \"~ZaznOsn\", for a "
     "rectangular fence from XMIN YMIN to XMAX YMAX (metres, X north): one 30-byte record (prefix, number) for each "
     "point on a layer named 1Klasa ... 4Klasa that the fence takes in mode M (0 inside, 1 inside and crossing, 2 "
     "outside, 3 outside and crossing; default 0), on visible unlocked layers, with --active-only on the active "
     "layer N only (default 1). OUT is replaced whole. Exit 1 with \"Blad podczas zaznaczania.\" when a point's "
     "number part is not an integer or OUT cannot be written (no OUT is left then), and when DOC cannot be read.",
     Wykonaj});

}  // namespace
}  // namespace planora::cli

/*
 * Converts coordinates between the program's system codes with PROJ. A code is mapped to five
 * parameters (ParametryUkladu), the parameters to a projection string, datum and form (Definicja),
 * and two definitions to one pipeline string (PotokProj). A thread-local TPamiecPotokow owns the
 * PROJ context and caches pipelines by parameters without the correction model, and resolved pairs
 * by parameters and by codes. KonwertujUklad, XyConv and TKonwerter all fetch a resolved TPara
 * from that store and hand it to the anonymous Konwertuj, which maps units and axis order into and
 * out of PROJ.
 */
#include "geodesy/konwersja.h"

#include <proj.h>

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace planora {
namespace {

// Datum of a definition; PotokProj adds the Helmert steps only when the source and target datums
// differ.
enum class TDatum { Krasowski, Etrs };
// Form of the coordinates: plane X/Y, geographic in seconds of arc, or geocentric; it decides how
// Konwertuj packs PROJ input and output and which steps PotokProj adds.
enum class TPostac { Plaska, Geograficzna, Geocentryczna };

// Result of Definicja; Proj stays empty for geographic and geocentric forms.
struct TDefinicja {
  TPostac Postac = TPostac::Plaska;
  TDatum Datum = TDatum::Etrs;
  std::string Proj;  // projection of a plane system, easting/northing order
};

// EPSG:1644, Pulkovo 1942(58) to ETRS89 (1), position vector.
constexpr const char* kHelmert =
    "+proj=helmert +x=33.4 +y=-146.6 +z=-76.3 +rx=-0.359 +ry=-0.053 +rz=0.844 +s=-0.84 "
    "+convention=position_vector";

// Multiplying seconds of arc by this gives radians: 3600 seconds times it gives pi/180.
constexpr long double kSekundyNaRad = std::numbers::pi_v<long double> / (180.0L * 3600.0L);

// False easting and northing go through std::to_string, so a negative northing such as -5300000
// keeps its sign in the string.
std::string Tmerc(const char* lon0, const char* k, long long x0, long long y0, const char* elipsoida) {
  return std::string("+proj=tmerc +lat_0=0 +lon_0=") + lon0 + " +k=" + k + " +x_0=" + std::to_string(x0) +
         " +y_0=" + std::to_string(y0) + " +ellps=" + elipsoida;
}

// Builds the definition from Rodzaj and, per kind, the zone or strip; a zone, width or meridian
// outside the accepted set gives nullopt, which BladUkladu and Rozwiaz turn into a refusal.
std::optional<TDefinicja> Definicja(const TParametryUkladu& p) {
  TDefinicja d;
  const std::string m = std::to_string(p.Poludnik);
  switch (p.Rodzaj) {
    case 1: {  // 1965, every correction model as the mathematical zones
      d.Datum = TDatum::Krasowski;
      switch (p.Strefa) {
        case 1: d.Proj = "+proj=sterea +lat_0=50.625 +lon_0=21.0833333333333 +k=0.9998 +x_0=4637000 +y_0=5467000"; break;
        case 2: d.Proj = "+proj=sterea +lat_0=53.0019444444444 +lon_0=21.5027777777778 +k=0.9998 +x_0=4603000 +y_0=5806000"; break;
        case 3: d.Proj = "+proj=sterea +lat_0=53.5833333333333 +lon_0=17.0083333333333 +k=0.9998 +x_0=3501000 +y_0=5999000"; break;
        case 4: d.Proj = "+proj=sterea +lat_0=51.6708333333333 +lon_0=16.6722222222222 +k=0.9998 +x_0=3703000 +y_0=5627000"; break;
        case 5: d.Proj = "+proj=tmerc +lat_0=0 +lon_0=18.9583333333333 +k=0.999983 +x_0=237000 +y_0=-4700000"; break;
        default: return std::nullopt;
      }
      // The Krasovsky ellipsoid is appended once for all five 1965 zones.
      d.Proj += " +ellps=krass";
      return d;
    }
    case 4:  // 2000
      // Only 3-degree strips at 15, 18, 21 and 24 are accepted; Poludnik 18 gives false easting 18
      // / 3 * 1000000 + 500000 = 6500000.
      if (p.Szerokosc != 3 || p.Poludnik < 15 || p.Poludnik > 24 || p.Poludnik % 3) return std::nullopt;
      d.Proj = Tmerc(m.c_str(), "0.999923", p.Poludnik / 3 * 1000000LL + 500000, 0, "GRS80");
      return d;
    case 3:  // 1992
      d.Proj = Tmerc("19", "0.9993", 500000, -5300000, "GRS80");
      return d;
    case 2:  // 1942 strips
      d.Datum = TDatum::Krasowski;
      if (p.Szerokosc == 3 && p.Poludnik >= 15 && p.Poludnik <= 24 && p.Poludnik % 3 == 0) {
        d.Proj = Tmerc(m.c_str(), "1", p.Poludnik / 3 * 1000000LL + 500000, 0, "krass");
        return d;
      }
      if (p.Szerokosc == 6 && (p.Poludnik == 15 || p.Poludnik == 21 || p.Poludnik == 27)) {
        // Poludnik 21 gives (21 + 3) / 6 = 4, so false easting 4500000.
        d.Proj = Tmerc(m.c_str(), "1", (p.Poludnik + 3) / 6 * 1000000LL + 500000, 0, "krass");
        return d;
      }
      return std::nullopt;
    case 9:  // UTM
      if (p.Szerokosc != 6 || !(p.Poludnik == 15 || p.Poludnik == 21 || p.Poludnik == 27)) return std::nullopt;
      // Poludnik 21 gives zone (21 + 183) / 6 = 34.
      d.Proj = "+proj=utm +zone=" + std::to_string((p.Poludnik + 183) / 6) + " +ellps=GRS80";
      return d;
    case 10:  // GUGIK80
      d.Datum = TDatum::Krasowski;
      d.Proj = "+proj=sterea +lat_0=52.1666666666667 +lon_0=19.1666666666667 +k=0.999714 +x_0=500000 +y_0=500000 +ellps=krass";
      return d;
    // Geographic and geocentric forms keep the ETRS datum and have no projection string.
    case 6:
      d.Postac = TPostac::Geograficzna;
      return d;
    case 8:
      d.Postac = TPostac::Geocentryczna;
      return d;
    default:  // 5, 7, 11, 12 (42_83): no definition
      return std::nullopt;
  }
}

// The correction model does not change the definition, so pairs that differ
// only in it share one pipeline.
TParametryUkladu BezKorekty(TParametryUkladu p) {
  p.Korekta = 0;
  return p;
}

using TKlucz = std::pair<std::array<std::int32_t, 5>, std::array<std::int32_t, 5>>;
// Lays the five fields out as an array so a pair of them can order the std::map keys.
std::array<std::int32_t, 5> Tablica(const TParametryUkladu& p) {
  return {p.Rodzaj, p.Strefa, p.Korekta, p.Szerokosc, p.Poludnik};
}

// One static instance, so the reference returned stays valid for every caller.
const QString& BladZasiegu() {
  static const QString t = QStringLiteral("Współrzędne poza zasięgiem układu.");
  return t;
}

// PROJ marks a failed transformation with non-finite coordinates, so all three are tested.
bool Skonczone(const PJ_COORD& c) { return std::isfinite(c.xyz.x) && std::isfinite(c.xyz.y) && std::isfinite(c.xyz.z); }

}  // namespace

// A pair of systems resolved once: their forms and the pipeline between them.
struct TKonwerter::TPara {
  QString Blad;                  // why the pair is refused; empty when it converts
  bool Tozsame = false;          // the same system: coordinates pass unchanged
  TPostac Z = TPostac::Plaska, Na = TPostac::Plaska;
  PJ* Pj = nullptr;              // owned by the thread's store; null when it could not be made
};

namespace {

// One PROJ context per thread, the pipelines created in it and the pairs of
// system codes resolved so far.
class TPamiecPotokow {
 public:
  // Logging is switched off so points outside a projection's domain print nothing.
  TPamiecPotokow() : ctx_(proj_context_create()) { proj_log_level(ctx_, PJ_LOG_NONE); }
  // Pipelines are destroyed before the context they were created in.
  ~TPamiecPotokow() {
    for (auto& [k, pj] : potoki_)
      if (pj) proj_destroy(pj);
    proj_context_destroy(ctx_);
  }
  TPamiecPotokow(const TPamiecPotokow&) = delete;
  TPamiecPotokow& operator=(const TPamiecPotokow&) = delete;

  // Keyed without the correction model; a proj_create that fails is stored as null, is not
  // retried, and Konwertuj then reports the range message.
  PJ* Potok(const TParametryUkladu& z, const TParametryUkladu& na) {
    const TKlucz k{Tablica(BezKorekty(z)), Tablica(BezKorekty(na))};
    auto it = potoki_.find(k);
    if (it != potoki_.end()) return it->second;
    PJ* pj = proj_create(ctx_, PotokProj(z, na).c_str());
    potoki_.emplace(k, pj);
    return pj;
  }
  std::size_t Liczba() const { return potoki_.size(); }

  // The pair of parameter sets, resolved on first use.
  const TKonwerter::TPara& Para(const TParametryUkladu& z, const TParametryUkladu& na) {
    const TKlucz k{Tablica(z), Tablica(na)};
    auto it = pary_.find(k);
    // Rozwiaz runs only on the first use of a key; std::map does not move elements on later
    // insertions, so the returned reference, and the pointer TKonwerter keeps, remain valid while
    // the store lives.
    if (it == pary_.end()) it = pary_.emplace(k, Rozwiaz(z, na)).first;
    return it->second;
  }
  // The pair of system codes (with the correction model), resolved on first use.
  const TKonwerter::TPara& Para(std::int32_t z, std::int32_t na, std::int32_t korekta) {
    // Repeated conversions of the same code pair skip the map lookup.
    if (ostatnia_ && ostatniKlucz_ == std::array<std::int32_t, 3>{z, na, korekta}) return *ostatnia_;
    const std::array<std::int32_t, 3> k{z, na, korekta};
    auto it = paryKodow_.find(k);
    if (it == paryKodow_.end()) {
      TKonwerter::TPara p;
      // The source is checked before the target, so the source's message wins when both are
      // refused.
      for (std::int32_t kod : {z, na}) {
        p.Blad = BladUkladu(kod);
        if (!p.Blad.isEmpty()) break;
      }
      // An empty message means ParametryUkladu gave parameters for both codes; BladUkladu checked
      // them with correction 0, which Definicja ignores.
      if (p.Blad.isEmpty()) p = Para(*ParametryUkladu(z, korekta), *ParametryUkladu(na, korekta));
      it = paryKodow_.emplace(k, p).first;
    }
    ostatniKlucz_ = k;
    ostatnia_ = &it->second;
    return it->second;
  }

 private:
  TKonwerter::TPara Rozwiaz(const TParametryUkladu& z, const TParametryUkladu& na) {
    TKonwerter::TPara p;
    const auto dz = Definicja(z);
    const auto dn = Definicja(na);
    if (!dz || !dn) {
      p.Blad = QStringLiteral("Układ nie jest obsługiwany.");
      return p;
    }
    p.Z = dz->Postac;
    p.Na = dn->Postac;
    // Systems that differ only in the correction model count as the same, so no pipeline is made.
    p.Tozsame = BezKorekty(z) == BezKorekty(na);
    if (!p.Tozsame) p.Pj = Potok(z, na);
    return p;
  }

  PJ_CONTEXT* ctx_;
  std::map<TKlucz, PJ*> potoki_;
  std::map<TKlucz, TKonwerter::TPara> pary_;
  std::map<std::array<std::int32_t, 3>, TKonwerter::TPara> paryKodow_;
  std::array<std::int32_t, 3> ostatniKlucz_{};
  const TKonwerter::TPara* ostatnia_ = nullptr;
};

TPamiecPotokow& Pamiec() {
  // Each thread gets its own context, pipelines and pairs, so no PROJ object is used from two
  // threads.
  thread_local TPamiecPotokow p;
  return p;
}

// One point through a resolved pair.
bool Konwertuj(const TKonwerter::TPara& p, long double c1, long double c2, long double c3, long double& r1,
               long double& r2, long double& r3, long double& obrot, bool zObrotem, QString* blad) {
  // Results start at 0, so a refused or failed point leaves zeros.
  r1 = r2 = r3 = obrot = 0;
  if (!p.Blad.isEmpty()) {
    if (blad) *blad = p.Blad;
    return false;
  }
  if (p.Tozsame) {
    r1 = c1;
    r2 = c2;
    // A plane target gets height 0 even when the systems are the same.
    r3 = p.Na == TPostac::Plaska ? 0 : c3;
    return true;
  }
  if (!p.Pj) {
    if (blad) *blad = BladZasiegu();
    return false;
  }
  auto wejscie = [&](long double a, long double b, long double c) {
    switch (p.Z) {
      // Plane input goes to PROJ as easting, northing.
      case TPostac::Plaska: return proj_coord(static_cast<double>(b), static_cast<double>(a), 0, 0);
      case TPostac::Geograficzna:
        // Geographic input is B, L in seconds; PROJ takes longitude first, in radians.
        return proj_coord(static_cast<double>(b * kSekundyNaRad), static_cast<double>(a * kSekundyNaRad),
                          static_cast<double>(c), 0);
      default: return proj_coord(static_cast<double>(a), static_cast<double>(b), static_cast<double>(c), 0);
    }
  };
  const PJ_COORD w = proj_trans(p.Pj, PJ_FWD, wejscie(c1, c2, c3));
  if (!Skonczone(w)) {
    if (blad) *blad = BladZasiegu();
    return false;
  }
  switch (p.Na) {
    // Easting and northing are swapped back so r1 is the northing X.
    case TPostac::Plaska: r1 = w.xyz.y; r2 = w.xyz.x; r3 = 0; break;
    case TPostac::Geograficzna:
      r1 = w.xyz.y / kSekundyNaRad; r2 = w.xyz.x / kSekundyNaRad; r3 = w.xyz.z; break;
    case TPostac::Geocentryczna: r1 = w.xyz.x; r2 = w.xyz.y; r3 = w.xyz.z; break;
  }
  if (zObrotem && p.Z == TPostac::Plaska && p.Na == TPostac::Plaska) {
    // Images of a 1 m step north along source X.
    const PJ_COORD s = proj_trans(p.Pj, PJ_FWD, wejscie(c1 - 0.5L, c2, 0));
    const PJ_COORD n = proj_trans(p.Pj, PJ_FWD, wejscie(c1 + 0.5L, c2, 0));
    // atan2(easting change, northing change) is the azimuth of source north in the target grid; if
    // either image fails, obrot stays 0.
    if (Skonczone(s) && Skonczone(n)) obrot = std::atan2(n.xyz.x - s.xyz.x, n.xyz.y - s.xyz.y);
  }
  return true;
}

}  // namespace

std::size_t UtworzonePotoki() { return Pamiec().Liczba(); }

std::optional<TParametryUkladu> ParametryUkladu(std::int32_t kod, std::int32_t korekta) {
  // Codes 101-105 give the same parameters as 1-5.
  if (kod >= 1 && kod <= 5) return TParametryUkladu{1, kod, korekta, 0, 0};
  if (kod >= 101 && kod <= 105) return TParametryUkladu{1, kod - 100, korekta, 0, 0};
  // Code 8 gives meridian 15 + 2 * 3 = 21.
  if (kod >= 6 && kod <= 9) return TParametryUkladu{4, 0, 0, 3, 15 + (kod - 6) * 3};
  if (kod == 10) return TParametryUkladu{3, 0, 0, 3, 0};
  if (kod >= 11 && kod <= 14) return TParametryUkladu{2, 0, 0, 3, 15 + (kod - 11) * 3};
  // Code 16 gives meridian 15 + 1 * 6 = 21.
  if (kod >= 15 && kod <= 17) return TParametryUkladu{2, 0, 0, 6, 15 + (kod - 15) * 6};
  if (kod >= 18 && kod <= 20) return TParametryUkladu{9, 0, 0, 6, 15 + (kod - 18) * 6};
  if (kod == 21) return TParametryUkladu{10, 0, 0, 0, 0};
  if (kod == 22) return TParametryUkladu{12, 0, 0, 0, 0};
  if (kod == 23) return TParametryUkladu{5, 0, 0, 0, 0};
  if (kod == 24) return TParametryUkladu{7, 0, 0, 0, 0};
  if (kod == 25) return TParametryUkladu{6, 0, 0, 0, 0};
  if (kod == 26) return TParametryUkladu{8, 0, 0, 0, 0};
  // Every code above 200 maps to kind 11, which has no definition.
  if (kod > 200) return TParametryUkladu{11, 0, 0, 0, 0};
  return std::nullopt;
}

// Checked with correction 0, which does not change the definition.
QString BladUkladu(std::int32_t kod) {
  const auto p = ParametryUkladu(kod, 0);
  if (p && Definicja(*p)) return {};
  if (kod == 22) return QStringLiteral("Układ 42_83 nie jest obsługiwany.");
  return QStringLiteral("Układ %1 nie jest obsługiwany.").arg(kod);
}

std::string PotokProj(const TParametryUkladu& z, const TParametryUkladu& na) {
  const auto dz = Definicja(z);
  const auto dn = Definicja(na);
  // Identical systems get no pipeline; Rozwiaz does not ask for one in that case.
  if (!dz || !dn || BezKorekty(z) == BezKorekty(na)) return {};
  std::string s = "+proj=pipeline";
  switch (dz->Postac) {
    // The inverse projection yields longitude and latitude in radians on the source ellipsoid; a
    // geographic source is already in that form.
    case TPostac::Plaska: s += " +step +inv " + dz->Proj; break;
    case TPostac::Geocentryczna: s += " +step +inv +proj=cart +ellps=GRS80"; break;
    case TPostac::Geograficzna: break;
  }
  if (dz->Datum != dn->Datum) {
    // A plane point keeps height 0 on whichever ellipsoid it is on.
    const bool wysokosc = dz->Postac == TPostac::Plaska;
    // push saves the plane point's height 0 before the cartesian and Helmert steps, and pop
    // restores it after them.
    if (wysokosc) s += " +step +proj=push +v_3";
    // Krasovsky to GRS80 runs the Helmert forward; the opposite direction runs it inverted.
    if (dz->Datum == TDatum::Krasowski)
      s += std::string(" +step +proj=cart +ellps=krass +step ") + kHelmert + " +step +inv +proj=cart +ellps=GRS80";
    else
      s += std::string(" +step +proj=cart +ellps=GRS80 +step +inv ") + kHelmert + " +step +inv +proj=cart +ellps=krass";
    if (wysokosc) s += " +step +proj=pop +v_3";
  }
  switch (dn->Postac) {
    case TPostac::Plaska: s += " +step " + dn->Proj; break;
    case TPostac::Geocentryczna: s += " +step +proj=cart +ellps=GRS80"; break;
    case TPostac::Geograficzna: break;
  }
  return s;
}

bool XyConv(long double c1, long double c2, long double c3, long double& r1, long double& r2, long double& r3,
            long double& r4, long double& obrot, const TParametryUkladu& z, const TParametryUkladu& na,
            QString* blad) {
  // The fourth result is always 0 and the rotation is always computed.
  r4 = 0;
  return Konwertuj(Pamiec().Para(z, na), c1, c2, c3, r1, r2, r3, obrot, true, blad);
}

// The pair is resolved once here, so Blad is known before any point is converted.
TKonwerter::TKonwerter(std::int32_t z, std::int32_t na, std::int32_t korekta) : para_(&Pamiec().Para(z, na, korekta)) {}

const QString& TKonwerter::Blad() const { return para_->Blad; }

bool TKonwerter::Konwertuj(long double c1, long double c2, long double c3, TWynikKonwersji& w, TObrot obrot,
                           QString* blad) const {
  return planora::Konwertuj(*para_, c1, c2, c3, w.R1, w.R2, w.R3, w.Obrot, obrot == TObrot::Licz, blad);
}

std::optional<TWynikKonwersji> KonwertujUklad(std::int32_t z, std::int32_t na, std::int32_t korekta, long double c1,
                                              long double c2, long double c3, QString* blad, TObrot obrot) {
  TWynikKonwersji w;
  if (!Konwertuj(Pamiec().Para(z, na, korekta), c1, c2, c3, w.R1, w.R2, w.R3, w.Obrot, obrot == TObrot::Licz, blad))
    return std::nullopt;
  return w;
}

}  // namespace planora

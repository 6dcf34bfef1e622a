// Helpers of the Kartum reader tests: files in a temporary folder, element summaries.
#pragma once
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "model/dokument.h"

namespace planora::test {

// Writes lines with CR LF ends, in Windows-1250.
inline void ZapiszPlik(const QString& sciezka, const std::vector<std::string>& wiersze) {
  // Each string's bytes go out unchanged, and CR LF follows every line, including the last, so the
  // file always ends with a line break. If the file cannot be opened, ASSERT_TRUE leaves the
  // function at once and nothing is written.
  QFile f(sciezka);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  for (const auto& w : wiersze) {
    f.write(w.data(), static_cast<qint64>(w.size()));
    f.write("\r\n");
  }
}

// The result starts with the fields every element has: type, layer, colour, source and bounding
// box. Point or line fields are then added by type, so two drawings can be compared as lists of
// strings. Any other element type gets only the shared part.
inline std::string OpisElementu(const TElement* e) {
  std::string s = std::to_string(e->Typ) + " w" + std::to_string(e->Warstwa) + " k" + std::to_string(e->Kolor) +
                  " z" + std::to_string(e->Zrodlo) + " [" + std::to_string(e->XMin) + " " + std::to_string(e->YMin) +
                  " " + std::to_string(e->XMax) + " " + std::to_string(e->YMax) + "]";
  // The Typ tag picks the downcast, and static_cast assumes that Typ matches the element's real
  // class.
  if (e->Typ == rePunkt) {
    const auto* p = static_cast<const TPunkt*>(e);
    s += " " + p->Numer + " " + std::to_string(p->X) + " " + std::to_string(p->Y) + " r" + std::to_string(p->Wielkosc) +
         " o" + std::to_string(p->OpisX) + "," + std::to_string(p->OpisY) + " h" + std::to_string(p->OpisWysokosc) +
         " s" + std::to_string(p->OpisSzerokosc) + " f" + std::to_string(p->Wspolczynnik) + " j" +
         std::to_string(p->Justowanie) + " " + p->Czcionka;
  } else if (JestLiniowy(e->Typ)) {
    const auto* l = static_cast<const TLinia*>(e);
    s += " t" + std::to_string(l->TypLinii) + " g" + std::to_string(l->Grubosc);
    // The Nast chain is followed until null, so vertices appear in chain order, and a line with no
    // vertices adds nothing after its thickness.
    for (const TWierzcholek* w = l->Wierzcholki; w; w = w->Nast) s += " " + std::to_string(w->X) + "," + std::to_string(w->Y);
  }
  return s;
}

// Every point and line in list order.
inline std::vector<std::string> OpisRysunku(const TDokument& d) {
  std::vector<std::string> w;
  // Only the point list and then the line list are read; elements kept in other lists, such as
  // Okregi, never appear in the summary.
  for (const TElement* e = d.Punkty.Pierwszy; e; e = e->Nast) w.push_back(OpisElementu(e));
  for (const TElement* e = d.Linie.Pierwszy; e; e = e->Nast) w.push_back(OpisElementu(e));
  return w;
}

inline std::vector<const TLinia*> LinieNaWarstwie(const TDokument& d, int warstwa) {
  std::vector<const TLinia*> w;
  // The walk follows the layer's own NastNaWar chain, not the global list. TWar is indexed without
  // a bounds check, so warstwa must be below the document's layer count.
  for (const TElement* e = d.TWar[warstwa].Pierwszy; e; e = e->NastNaWar)
    if (JestLiniowy(e->Typ)) w.push_back(static_cast<const TLinia*>(e));
  return w;
}

// The same walk as LinieNaWarstwie, keeping points only, in the layer chain's order.
inline std::vector<const TPunkt*> PunktyNaWarstwie(const TDokument& d, int warstwa) {
  std::vector<const TPunkt*> w;
  for (const TElement* e = d.TWar[warstwa].Pierwszy; e; e = e->NastNaWar)
    if (e->Typ == rePunkt) w.push_back(static_cast<const TPunkt*>(e));
  return w;
}

}  // namespace planora::test

/*
 * Builds and edits the layer table TWar together with TWarKolejnosc, a list of layer indices
 * giving their display order. Default layers come from one of two constant templates, chosen by
 * TrybOsnowy. Removing or inserting a layer shifts the indices after it, so element layer numbers,
 * the spatial index, the order list and the active layer are renumbered together. Each free
 * function at the end creates a named TKrok before its change and marks the document changed.
 */
#include "model/warstwy.h"

#include <atomic>

#include "model/cp1250.h"
#include "model/dokument.h"
#include "model/dziennik.h"
#include "model/indeks.h"

namespace planora {
namespace {

// One template row: V, L, K and F2 go into Widoczna, Zablokowana, WarstwaKartum and Flaga2, and T
// goes into TypLinii.
struct TWzorWarstwy {
  const char* Nazwa;
  const char* Opis;
  std::uint8_t V, L, K, F2;
  std::uint32_t T, Kolor;
};

constexpr TWzorWarstwy kNormalne[] = {
    {"Odniesienie", "Pliki odniesienia", 1, 1, 0, 0, 1, 0},
    {"Domyślna", "Warstwa domyślnie aktywna", 1, 0, 0, 0, 1, 0},
    {"xy.sta", "Plik kartumu: xy.sta", 1, 0, 1, 1, 1, 0},
    {"xy.osn", "Plik kartumu: xy.osn", 1, 0, 1, 0, 1, 0},
    {"Kierunki", "Plik kartumu: kierunki", 1, 0, 1, 0, 2, 0xFF0000},
    {"Katy", "Plik kartumu: katy", 1, 0, 1, 0, 2, 0xFF0000},
    {"Dlugosci", "Plik kartumu: dlugosci", 1, 0, 1, 0, 1, 0},
    {"Dlugosci.b", "Plik kartumu: dlugosci.b", 1, 0, 1, 0, 1, 0},
    {"KierunkiDlug", "Plik kartumu: długości z Kierunki", 1, 0, 1, 0, 1, 0},
    {"Dlugosci.gps", "Plik kartumu: Dlugosci.gps", 1, 0, 1, 0, 1, 0x808080},
    {"ObsBiegKier", "Plik kartumu: kierunki z ObsBieg", 1, 0, 1, 0, 2, 0xFF0000},
    {"ObsBiegDlug", "Plik kartumu: długości z ObsBieg", 1, 0, 1, 0, 1, 0},
    {"XYH.mas", "Plik kartumu: XYH.mas", 1, 0, 1, 1, 1, 0},
    {"BLH(XYZ)", "Pliki: XYZ.grs, BLH.grs, XYZ.kra, BLH.kra", 1, 0, 1, 1, 1, 0},
    {"BLH(XYZ, BL).ref", "Pliki: BLH.ref, XYZ.ref, BL.ref", 1, 0, 1, 1, 1, 0x0000FF},
    {"dxdydz.obs", "Pliki: dxdydz.obs i dxdydz_q.obs", 1, 0, 1, 1, 1, 0x808080},
    {"Azymuty", "Pliki: azymuty", 1, 0, 1, 1, 1, 0x00FFFF},
};
// Display order of the kNormalne rows: Dlugosci and Dlugosci.b (rows 6 and 7) come before Kierunki
// and Katy (rows 4 and 5), and the rest keep table order.
constexpr std::int32_t kKolejnoscNormalna[] = {0, 1, 2, 3, 6, 7, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16};

constexpr TWzorWarstwy kOsnowy[] = {
    {"Sekcje", "Podział sekcyjny", 1, 1, 0, 0, 1, 0},
    {"Domyślna", "Warstwa domyślnie aktywna", 1, 0, 0, 0, 1, 0},
    {"1Klasa", "Osnowa pozioma 1 Klasy", 1, 0, 1, 1, 1, 0x0000FF},
    {"2Klasa", "Osnowa pozioma 2 Klasy", 1, 0, 1, 1, 1, 0x0000FF},
    {"3Klasa", "Osnowa pozioma 3 Klasy", 1, 0, 1, 1, 1, 0xFF0000},
    {"4Klasa", "Osnowa pomiarowa pozioma", 1, 0, 1, 1, 1, 0x008000},
};

// Template strings are UTF-8 in the source, while layer names and descriptions are stored in
// Windows-1250.
std::string Z8(const char* utf8) { return Do1250(QString::fromUtf8(utf8)); }

}  // namespace

// Discards every row, including its chain pointers, without touching the elements themselves;
// NowyRysunek saves the layer-0 chain around this call.
void TDokument::UtworzWarstwyDomyslne() {
  TWar.clear();
  TWarKolejnosc.clear();
  auto dodaj = [&](const auto& tabela) {
    for (const TWzorWarstwy& w : tabela) {
      TWarstwa r;
      r.Nazwa = Z8(w.Nazwa);
      r.Opis = Z8(w.Opis);
      r.Widoczna = w.V; r.Zablokowana = w.L; r.WarstwaKartum = w.K; r.Flaga2 = w.F2;
      r.TypLinii = w.T; r.Kolor = w.Kolor;
      TWar.push_back(std::move(r));
    }
  };
  if (TrybOsnowy) {
    dodaj(kOsnowy);
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(std::size(kOsnowy)); ++i) TWarKolejnosc.push_back(i);
  } else {
    dodaj(kNormalne);
    TWarKolejnosc.assign(std::begin(kKolejnoscNormalna), std::end(kKolejnoscNormalna));
  }
}

int TDokument::DodajWarstwe(const std::string& nazwa, const std::string& opis) {
  TWarstwa w;
  w.Nazwa = nazwa;
  w.Opis = opis;
  TWar.push_back(std::move(w));
  // The new layer is appended, so its index is the last one, and it also goes last in the display
  // order.
  const int indeks = static_cast<int>(TWar.size()) - 1;
  TWarKolejnosc.push_back(indeks);
  Zmieniony = true;
  if (dziennik_->Zapisuj()) dziennik_->DodanoWarstwe();
  return indeks;
}

int TDokument::ZnajdzWarstwe(const std::string& nazwa) const {
  // The search starts at 1, so layer 0 is never found by name; the result is -1 when no name
  // matches.
  for (std::size_t i = 1; i < TWar.size(); ++i)
    if (TWar[i].Nazwa == nazwa) return static_cast<int>(i);
  return -1;
}

int TDokument::PozycjaWKolejnosci(int warstwa) const {
  for (std::size_t i = 0; i < TWarKolejnosc.size(); ++i)
    if (TWarKolejnosc[i] == warstwa) return static_cast<int>(i);
  return -1;
}

void TDokument::UsunWarstwe(int a) {
  const int n = static_cast<int>(TWar.size());
  if (a < 0 || a >= n) return;
  UsunElementyWarstwy(a, 0);
  // The journal entry is made while the layer still has its index and display position, which
  // UsunPustaWarstwe then removes.
  if (dziennik_->Zapisuj()) dziennik_->UsunietoWarstwe(a, PozycjaWKolejnosci(a), TWar[a]);
  UsunPustaWarstwe(a);
  Zmieniony = true;
}

TWarstwa TDokument::UsunPustaWarstwe(int a) {
  const int n = static_cast<int>(TWar.size());
  const int p = PozycjaWKolejnosci(a);
  // Example: with order {0,1,3,2}, removing layer 2 erases position 3, then 3 becomes 2, giving
  // {0,1,2}.
  if (p >= 0) TWarKolejnosc.erase(TWarKolejnosc.begin() + p);
  for (auto& k : TWarKolejnosc)
    if (k > a) --k;
  TWarstwa wiersz = std::move(TWar[a]);
  // Each row after a moves down one place, and every element on it gets its new layer number.
  for (int i = a; i <= n - 2; ++i) {
    TWar[i] = std::move(TWar[i + 1]);
    for (TElement* e = TWar[i].Pierwszy; e; e = e->NastNaWar) e->Warstwa = static_cast<std::uint16_t>(i);
  }
  TWar.pop_back();
  // The index keeps each element's layer.
  if (indeks_) indeks_->PrzesunWarstwy(a + 1, -1);
  // The active layer keeps pointing at the same layer; if it went, "Domyślna".
  if (AktywnaWarstwa == a) AktywnaWarstwa = 1;
  else if (AktywnaWarstwa > a) --AktywnaWarstwa;
  if (AktywnaWarstwa >= static_cast<int>(TWar.size())) AktywnaWarstwa = 1;
  // The returned row carries no chain, so the caller gets back none of the elements it had.
  wiersz.Pierwszy = wiersz.Ostatni = nullptr;
  return wiersz;
}

void TDokument::WstawWarstwe(int a, const TWarstwa& wiersz, int pozycja) {
  // Reverses UsunPustaWarstwe: the row gets an empty chain, later rows and the index are
  // renumbered up, and the layer goes in at display position pozycja. An out-of-range pozycja
  // leaves it out of the order.
  TWar.insert(TWar.begin() + a, wiersz);
  TWar[a].Pierwszy = TWar[a].Ostatni = nullptr;
  for (std::size_t i = a + 1; i < TWar.size(); ++i)
    for (TElement* e = TWar[i].Pierwszy; e; e = e->NastNaWar) e->Warstwa = static_cast<std::uint16_t>(i);
  if (indeks_) indeks_->PrzesunWarstwy(a, 1);
  for (auto& k : TWarKolejnosc)
    if (k >= a) ++k;
  if (pozycja >= 0 && pozycja <= static_cast<int>(TWarKolejnosc.size()))
    TWarKolejnosc.insert(TWarKolejnosc.begin() + pozycja, a);
  // An active layer equal to a also moves up, because the layer it named now sits at a + 1.
  if (AktywnaWarstwa >= a) ++AktywnaWarstwa;
}

void TDokument::NowyRysunek() {
  // A new drawing has no history; emptying it is not recorded.
  const bool zapis = dziennik_->Wlaczony();
  dziennik_->Wlacz(false);
  // Emptying is quicker without keeping the index; the next query rebuilds it.
  indeks_.reset();
  // Starts at 1, so the elements of layer 0 stay.
  for (int i = 1; i < static_cast<int>(TWar.size()); ++i) UsunElementyWarstwy(i, 0);
  while (!PlikiOdniesienia.empty()) OdlaczPlik(PlikiOdniesienia.size() - 1);
  // Layer chains are rebuilt empty: only layer 0 may still hold elements
  // (the document's own layer-0 content), and it keeps its chain.
  TElement* pierwszy0 = TWar.empty() ? nullptr : TWar[0].Pierwszy;
  TElement* ostatni0 = TWar.empty() ? nullptr : TWar[0].Ostatni;
  UtworzWarstwyDomyslne();
  TWar[0].Pierwszy = pierwszy0;
  TWar[0].Ostatni = ostatni0;
  zasieg_.reset();
  for (const TElement* e = pierwszy0; e; e = e->NastNaWar) Poszerz(e);
  Zaznaczenie.clear();
  ZwolnijWierzcholki(Ogrodzenie);
  OgrodzeniePokazane = false;
  // Layer 1 is "Domyślna" in both templates.
  AktywnaWarstwa = 1;
  RozmiarWlasny = 0;
  Zmieniony = false;
  dziennik_->Wlacz(zapis);
}

}  // namespace planora

namespace planora {

// Ids are process-wide and start at 1; the atomic counter gives distinct values even to concurrent
// calls.
std::uint64_t NoweIdWarstwy() {
  static std::atomic<std::uint64_t> licznik{0};
  return ++licznik;
}

namespace {
bool JestWarstwa(const TDokument& dok, int w) { return w >= 0 && w < static_cast<int>(dok.TWar.size()); }
}  // namespace

void PrzelaczWidocznosc(TDokument& dok, int w) {
  if (!JestWarstwa(dok, w)) return;
  TKrok krok(dok, QStringLiteral("Widoczność warstwy"));
  dok.TWar[w].Widoczna = dok.TWar[w].Widoczna ? 0 : 1;
  dok.Zmieniony = true;
}

void PrzelaczBlokade(TDokument& dok, int w) {
  if (!JestWarstwa(dok, w)) return;
  TKrok krok(dok, QStringLiteral("Blokada warstwy"));
  dok.TWar[w].Zablokowana = dok.TWar[w].Zablokowana ? 0 : 1;
  dok.Zmieniony = true;
}

void PrzelaczWidocznoscKartum(TDokument& dok) {
  TKrok krok(dok, QStringLiteral("Widoczność warstw Kartum"));
  for (TWarstwa& w : dok.TWar)
    if (w.WarstwaKartum) w.Widoczna = w.Widoczna ? 0 : 1;
  dok.Zmieniony = true;
}

void UstawWidocznoscWszystkich(TDokument& dok, bool widoczne) {
  TKrok krok(dok, QStringLiteral("Widoczność warstw"));
  // Starts at 1, so the visibility of layer 0 is left as it is.
  for (std::size_t i = 1; i < dok.TWar.size(); ++i) dok.TWar[i].Widoczna = widoczne ? 1 : 0;
  dok.Zmieniony = true;
}

bool PrzeniesWKolejnosci(TDokument& dok, int z, int cel) {
  auto& k = dok.TWarKolejnosc;
  const int n = static_cast<int>(k.size());
  // Position 0 is fixed. Moving 1 to 3 in {0,1,2,3} erases it first and then inserts it at 3,
  // giving {0,2,3,1}.
  if (z < 1 || cel < 1 || z >= n || cel >= n || z == cel) return false;
  TKrok krok(dok, QStringLiteral("Kolejność warstw"));
  const std::int32_t w = k[z];
  k.erase(k.begin() + z);
  k.insert(k.begin() + cel, w);
  dok.Zmieniony = true;
  return true;
}

void UstawAtrybutyWarstwy(TDokument& dok, int warstwa, const TAtrybutyWarstwy& a) {
  if (!JestWarstwa(dok, warstwa)) return;
  TKrok krok(dok, QStringLiteral("Właściwości warstwy"));
  TWarstwa& w = dok.TWar[warstwa];
  w.Nazwa = a.Nazwa;
  w.Opis = a.Opis;
  w.Widoczna = a.Widoczna ? 1 : 0;
  w.Zablokowana = a.Zablokowana ? 1 : 0;
  w.TypLinii = a.TypLinii;
  w.Kolor = a.Kolor;
  dok.Zmieniony = true;
}

// The Id moves with its row when indices shift, so this finds the same layer after renumbering;
// the result is -1 when no row has it.
int WarstwaOId(const TDokument& dok, std::uint64_t id) {
  for (std::size_t i = 0; i < dok.TWar.size(); ++i)
    if (dok.TWar[i].Id == id) return static_cast<int>(i);
  return -1;
}

}  // namespace planora

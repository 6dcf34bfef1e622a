/*
 * Writes and reads drawing documents and symbol libraries in one field-by-field layout. Writing
 * collects the fonts of the written elements into Czcionki and then emits, in order, the
 * signature, the version, the layer table and its order, the fonts, the sections of points, lines,
 * texts, circles, arcs and symbols, a reserved word, the options block and the reference paths.
 * CzytajZawartosc reads the same order for both the file reader and the memory reader. Any damage
 * raises TBladOdczytu, which is turned into BladOdczytu. Layer-0 content is never written.
 */
#include "model/wejwyj.h"

#include "model/dziennik.h"

#include <QFile>

#include "model/cp1250.h"
#include "model/komunikaty.h"
#include "model/odniesienia.h"
#include "model/plik.h"
#include "model/wejwyj_rekordy.h"

namespace planora {

using pliki::TBladOdczytu;
using pliki::TCzytnik;
using pliki::TKontekstOdczytu;
using pliki::TKontekstZapisu;
using pliki::TZapis;

namespace {

const QString kZlaSygnatura = QStringLiteral("Błąd podczas odczytu pliku!");
const QString kNowszaWersja = QStringLiteral("Plik stworzony w nowszej wersji programu. Wykonaj aktualizację!");

// Whether an arc is written inside this chain of children (any depth).
bool LukWPotomkach(const TElement* d) {
  // Layer-0 children are skipped because they are never written; nested symbols are searched
  // recursively.
  for (; d; d = d->Nast) {
    if (d->Warstwa == 0) continue;
    if (d->Typ == reLuk) return true;
    if (d->Typ == reSymbol && LukWPotomkach(static_cast<const TSymbol*>(d)->Elementy)) return true;
  }
  return false;
}

// Decides the version word: true when a top-level arc or an arc inside a symbol on a non-zero
// layer will be written.
bool SaLukiDoZapisu(const TDokument& dok) {
  for (const TElement* e = dok.Luki.Pierwszy; e; e = e->Nast)
    if (e->Warstwa != 0) return true;
  for (const TElement* e = dok.Symbole.Pierwszy; e; e = e->Nast)
    if (e->Warstwa != 0 && LukWPotomkach(static_cast<const TSymbol*>(e)->Elementy)) return true;
  return false;
}

// Font names of the points and texts written inside symbols, depth-first in chain order.
template <typename F>
void CzcionkiPotomkow(const TElement* d, F& dodaj) {
  for (; d; d = d->Nast) {
    if (d->Warstwa == 0) continue;
    if (d->Typ == rePunkt) dodaj(static_cast<const TPunkt*>(d)->Czcionka);
    else if (d->Typ == reTekst) dodaj(static_cast<const TTekst*>(d)->Czcionka);
    else if (d->Typ == reSymbol) CzcionkiPotomkow(static_cast<const TSymbol*>(d)->Elementy, dodaj);
  }
}

// Two passes with the same filter, because the count precedes the records. For a list of three
// with one layer-0 element it writes 2, then two records.
void ZapiszSekcje(TZapis& z, const TLista& l, const TKontekstZapisu& k) {
  std::uint32_t n = 0;
  for (const TElement* e = l.Pierwszy; e; e = e->Nast)
    if (e->Warstwa != 0) ++n;
  z.U32(n);
  for (const TElement* e = l.Pierwszy; e; e = e->Nast)
    if (e->Warstwa != 0) pliki::ZapiszRekord(z, e, k);
}

// The data is written and then committed with Zatwierdz; a short write returns false before the
// commit.
bool ZapiszPlik(const QString& sciezka, const std::string& dane) {
  TZapisPliku f(sciezka);
  if (!f.Otworz()) return false;
  if (f.Plik().write(dane.data(), static_cast<qint64>(dane.size())) != static_cast<qint64>(dane.size())) return false;
  return f.Zatwierdz();
}

// A file read through the reader's buffer, never whole in memory.
class TZrodloPliku : public pliki::TZrodloDanych {
 public:
  // Only a regular file: a device or a pipe could be read for ever.
  bool Otworz(const QString& sciezka) {
    return JestPlikiem(sciezka) && OtworzDoOdczytu(f_, sciezka, QIODevice::ReadOnly | QIODevice::Unbuffered);
  }
  // A negative size from QFile becomes 0.
  std::uint64_t Rozmiar() const { return static_cast<std::uint64_t>(std::max<qint64>(f_.size(), 0)); }
  std::int64_t Czytaj(std::uint8_t* cel, std::int64_t n) override {
    return f_.read(reinterpret_cast<char*>(cel), n);
  }

 private:
  QFile f_;
};

// Reads the layer table and order; the order must be a permutation of the layers.
void CzytajWarstwy(TCzytnik& c, std::vector<TWarstwa>& war, std::vector<std::int32_t>& kol) {
  const std::uint32_t n = c.U32();
  // Each layer needs at least kMinWarstwa bytes plus 4 for its order entry, so the count must fit
  // that many bytes.
  c.Licznik(n, pliki::kMinWarstwa + 4);
  war.resize(n);
  for (TWarstwa& w : war) {
    w.Nazwa = c.Tekst();
    w.Opis = c.Tekst();
    w.Widoczna = c.U8();
    w.Zablokowana = c.U8();
    w.WarstwaKartum = c.U8();
    w.Flaga2 = c.U8();
    w.TypLinii = c.U32();
    w.Kolor = c.U32();
  }
  kol.resize(n);
  // Marks the indices already seen, so an out-of-range or repeated entry throws. For n = 3, the
  // order {2, 0, 2} fails at the third entry.
  std::vector<bool> jest(n, false);
  for (std::int32_t& k : kol) {
    k = c.I32();
    if (k < 0 || static_cast<std::uint32_t>(k) >= n || jest[static_cast<std::size_t>(k)]) throw TBladOdczytu{};
    jest[static_cast<std::size_t>(k)] = true;
  }
}

}  // namespace

TWejWyj& WejWyj() {
  static TWejWyj ww;
  return ww;
}

// Sizes the starting buffer from the element counts: 100 points and 50 lines give 4096 + 64·150 =
// 13696 bytes.
QByteArray TWejWyj::DokumentDoBajtow(const TDokument& dok) {
  TZapis z;
  z.Dane.resize(4096 + 64 * (dok.Punkty.Liczba + dok.Linie.Liczba + dok.Teksty.Liczba + dok.Okregi.Liczba));
  Zapisz(dok, z);
  const std::string& b = z.Gotowe();
  return QByteArray(b.data(), static_cast<qsizetype>(b.size()));
}

// Fonts must be gathered before anything is written, because the font table precedes the records
// that use its indices through k.Indeksy.
void TWejWyj::Zapisz(const TDokument& dok, TZapis& z) {
  TKontekstZapisu k;
  Czcionki.clear();
  auto dodaj = [&](const std::string& nazwa) {
    // emplace fails on a name already present, so each name is stored once and its index is its
    // position of first appearance.
    if (k.Indeksy.emplace(nazwa, static_cast<std::uint16_t>(Czcionki.size())).second) Czcionki.push_back(nazwa);
  };
  // Only the fonts of what is written: layer-0 content adds no names, so a
  // file read back and saved again is the same file.
  for (const TElement* e = dok.Punkty.Pierwszy; e; e = e->Nast)
    if (e->Warstwa != 0) dodaj(static_cast<const TPunkt*>(e)->Czcionka);
  for (const TElement* e = dok.Teksty.Pierwszy; e; e = e->Nast)
    if (e->Warstwa != 0) dodaj(static_cast<const TTekst*>(e)->Czcionka);
  for (const TElement* e = dok.Symbole.Pierwszy; e; e = e->Nast)
    if (e->Warstwa != 0) CzcionkiPotomkow(static_cast<const TSymbol*>(e)->Elementy, dodaj);
  k.Luki = SaLukiDoZapisu(dok);

  z.U32(SygnaturaDokumentu1);
  z.U32(SygnaturaDokumentu2);
  // 2 is written only when arcs follow, so a drawing without arcs stays readable as version 1.
  z.I32(k.Luki ? 2 : 1);
  const std::size_t n = dok.TWar.size();
  z.U32(static_cast<std::uint32_t>(n));
  for (const TWarstwa& w : dok.TWar) {
    z.Tekst(w.Nazwa);
    z.Tekst(w.Opis);
    z.U8(w.Widoczna);
    z.U8(w.Zablokowana);
    z.U8(w.WarstwaKartum);
    z.U8(w.Flaga2);
    z.U32(w.TypLinii);
    z.U32(w.Kolor);
  }
  for (std::size_t i = 0; i < n; ++i)
    z.I32(i < dok.TWarKolejnosc.size() ? dok.TWarKolejnosc[i] : static_cast<std::int32_t>(i));
  z.U32(static_cast<std::uint32_t>(Czcionki.size()));
  for (const std::string& c : Czcionki) z.Tekst(c);

  ZapiszSekcje(z, dok.Punkty, k);
  ZapiszSekcje(z, dok.Linie, k);
  ZapiszSekcje(z, dok.Teksty, k);
  ZapiszSekcje(z, dok.Okregi, k);
  // Without arcs the arc section is still present as a count of 0, which keeps the layout fixed.
  if (k.Luki) ZapiszSekcje(z, dok.Luki, k); else z.U32(0);
  ZapiszSekcje(z, dok.Symbole, k);
  // Reserved word, read back and ignored.
  z.U32(0);

  const TOpcje::Blok blok = dok.Opcje.DoBloku();
  z.Bajty(blok.data(), blok.size());
  z.U32(static_cast<std::uint32_t>(dok.PlikiOdniesienia.size()));
  // Paths are stored in Windows-1250.
  for (const TPlikOdniesienia& p : dok.PlikiOdniesienia) z.Tekst(Do1250(p.Sciezka));
}

bool TWejWyj::ZapiszDokument(TDokument& dok, const QString& sciezka) {
  // The last guard of the limits every producer keeps: an unreadable file is never written.
  if (!DokumentDopuszczalny(dok)) return false;
  // Written as it is made, through a buffer of fixed size: a large drawing
  // needs no second copy of itself in memory.
  TZapisPliku f(sciezka);
  if (!f.Otworz()) return false;
  TZapis z;
  z.Cel = &f.Plik();
  z.Dane.resize(1 << 20);
  Zapisz(dok, z);
  // Flushes what is left in the buffer to the file; Blad reports a failed write.
  z.Oproznij();
  if (z.Blad) return false;
  // After the flush the position equals the written size.
  const qint64 rozmiar = f.Plik().pos();
  if (!f.Zatwierdz()) return false;
  // Cleared only after a successful commit, so a failed save leaves the drawing marked as
  // modified.
  dok.Zmieniony = false;
  dok.RozmiarWlasny = static_cast<std::uint64_t>(rozmiar);
  return true;
}

TWynikOdczytu TWejWyj::CzytajDokument(TDokument& dok, const QString& sciezka, bool dolaczOdniesienia) {
  // The drawing is emptied before the open is tried, so a file that cannot be opened still leaves
  // it empty outside reference mode.
  if (!TrybOdniesienia) dok.NowyRysunek();
  TZrodloPliku plik;
  if (!plik.Otworz(sciezka)) return TWynikOdczytu::BladOdczytu;
  TCzytnik c(plik, plik.Rozmiar());
  return CzytajZawartosc(dok, c, dolaczOdniesienia);
}

TWynikOdczytu TWejWyj::CzytajDokumentZDanych(TDokument& dok, std::span<const std::uint8_t> dane,
                                             bool dolaczOdniesienia) {
  if (!TrybOdniesienia) dok.NowyRysunek();
  TCzytnik c(dane);
  return CzytajZawartosc(dok, c, dolaczOdniesienia);
}

TWynikOdczytu TWejWyj::CzytajZawartosc(TDokument& dok, TCzytnik& c, bool dolaczOdniesienia) {
  // Copied first, because DolaczPlik is handed this same object for the nested reads.
  const bool odn = TrybOdniesienia;
  const std::uint32_t numer = NumerOdniesienia;
  // The 8-byte check comes first, so these two reads, which are outside the try, cannot throw.
  if (c.Pozostalo() < 8 || c.U32() != SygnaturaDokumentu1 || c.U32() != SygnaturaDokumentu2) {
    Komunikat(kZlaSygnatura);
    return TWynikOdczytu::ZlaSygnatura;
  }
  try {
    const std::int32_t wersja = c.I32();
    WersjaOdczytana = wersja;
    // Returns before anything is taken over, so the drawing stays as it was when the read began.
    if (wersja > NajnowszaWersja) {
      Komunikat(kNowszaWersja);
      return TWynikOdczytu::NowszaWersja;
    }
    std::vector<TWarstwa> war;
    std::vector<std::int32_t> kol;
    CzytajWarstwy(c, war, kol);
    // The drawing needs layer 0 and the active layer 1.
    if (!odn && war.size() < 2) throw TBladOdczytu{};

    const std::uint32_t f = c.U32();
    c.Licznik(f, 4);
    Czcionki.clear();
    Czcionki.reserve(f);
    for (std::uint32_t i = 0; i < f; ++i) Czcionki.push_back(c.Tekst());

    // The file's layer 0 normally carries no elements, so the document's existing layer-0 chain is
    // restored after the table is replaced. war has at least two entries here, so index 0 exists.
    if (!odn) {
      // The document's own layer-0 content keeps its chain.
      TElement* pierwszy0 = dok.TWar.empty() ? nullptr : dok.TWar[0].Pierwszy;
      TElement* ostatni0 = dok.TWar.empty() ? nullptr : dok.TWar[0].Ostatni;
      dok.TWar = std::move(war);
      dok.TWarKolejnosc = std::move(kol);
      dok.TWar[0].Pierwszy = pierwszy0;
      dok.TWar[0].Ostatni = ostatni0;
    }
    // In reference mode the file's own table is used only to check and resolve layer indices.
    const std::vector<TWarstwa>& tabela = odn ? war : dok.TWar;

    TKontekstOdczytu k;
    k.Czcionki = &Czcionki;
    k.Luki = wersja >= 2;
    auto polacz = [&](TRekord e) {
      if (e->Warstwa >= tabela.size()) throw TBladOdczytu{};
      if (!odn) {
        dok.DodajElement(e.release(), 0);
        return;
      }
      const TWarstwa& w = tabela[e->Warstwa];
      // In reference mode the element moves to layer 0 and loses its own layer. Layer-dependent
      // colour and line type 0 are therefore resolved from the file's layer first.
      if (e->Kolor == KolorJakWarstwa) e->Kolor = w.Kolor;
      if (JestLiniowy(e->Typ)) {
        auto* l = static_cast<TLinia*>(e.get());
        if (l->TypLinii == 0) l->TypLinii = static_cast<std::uint16_t>(w.TypLinii);
      }
      e->Warstwa = 0;
      dok.DodajElement(e.release(), numer);
    };
    // Each count is checked against the smallest record of its kind. UstalZakres sets the record's
    // extent before the record joins the drawing.
    auto sekcja = [&](std::uint16_t rodzaj, std::size_t minRozmiar) {
      const std::uint32_t n = c.U32();
      c.Licznik(n, minRozmiar);
      for (std::uint32_t i = 0; i < n; ++i) {
        TRekord e = pliki::CzytajRekord(c, rodzaj, k);
        UstalZakres(e.get());
        polacz(std::move(e));
      }
    };
    sekcja(rePunkt, pliki::kMinPunkt);
    sekcja(reLinia, pliki::kMinLinia);
    sekcja(reTekst, pliki::kMinTekst);
    sekcja(reOkrag, pliki::kMinOkrag);
    // A version-1 file still holds the arc count word, which is skipped.
    if (k.Luki) sekcja(reLuk, pliki::kMinLuk); else c.U32();
    sekcja(reSymbol, pliki::kMinSymbol);
    c.U32();  // reserved

    if (!odn) {
      TOpcje::Blok blok;
      c.Bajty(blok.data(), blok.size());
      dok.Opcje.ZBloku(blok);
      dok.RozmiarWlasny = c.Rozmiar();
      const std::uint32_t r = c.U32();
      c.Licznik(r, 4);
      // Past the bound on reference content the rest are listed, not read, with one message.
      bool ponadLimit = false;
      for (std::uint32_t i = 0; i < r; ++i) {
        const QString sciezka = Z1250(c.Tekst());
        // Once DolaczPlik reports that the bound is exceeded, the remaining paths are only listed.
        if (dolaczOdniesienia && !ponadLimit) {
          DolaczPlik(dok, *this, sciezka, &ponadLimit);
        } else {
          TPlikOdniesienia p;
          p.Numer = ++dok.LicznikOdniesien;
          p.Sciezka = sciezka;
          // A listed reference takes the visibility of layer 0.
          p.Widoczny = dok.TWar[0].Widoczna;
          dok.PlikiOdniesienia.push_back(p);
        }
      }
      if (ponadLimit) Komunikat(kPonadLimitOdniesien);
      // Attaching references changed the drawing; the freshly read file still counts as
      // unmodified.
      dok.Zmieniony = false;
      WersjaOdczytana = wersja;  // the reference reads above set their own
    }
  } catch (const TBladOdczytu&) {
    // Elements read before the damage stay in dok; OtworzDokument empties the drawing on this
    // result.
    return TWynikOdczytu::BladOdczytu;
  }
  return TWynikOdczytu::Ok;
}

// Font indices come from Czcionki as the last document read or write left it. A font missing from
// it is written with the missing-font index, which the library reader replaces with a substitute.
QByteArray TWejWyj::BibliotekaDoBajtow(const std::vector<TSymbolWzorzec>& biblioteka) {
  TKontekstZapisu k;  // arcs are never written to a library
  for (std::size_t i = 0; i < Czcionki.size(); ++i) k.Indeksy.emplace(Czcionki[i], static_cast<std::uint16_t>(i));
  TZapis z;
  // Placeholder count, patched below with the number of entries that were written successfully.
  z.U32(0);  // entry count, set below
  std::uint32_t n = 0;
  for (const TSymbolWzorzec& w : biblioteka) {
    try {
      // Each entry is built in its own buffer, so an entry that fails adds no bytes to z.
      TZapis wpis;
      wpis.Tekst(w.Nazwa);
      wpis.Tekst(w.Opis);
      for (std::int64_t v : {w.XMin, w.YMin, w.XMax, w.YMax, w.Rozmiar}) wpis.I64(v);
      std::uint32_t m = 0;
      for (const TElement* d = w.Elementy; d; d = d->Nast)
        if (pliki::PotomekZapisywany(d, false)) ++m;
      wpis.U32(m);
      for (const TElement* d = w.Elementy; d; d = d->Nast) {
        if (!pliki::PotomekZapisywany(d, false)) continue;
        wpis.U16(d->Typ);
        pliki::ZapiszRekord(wpis, d, k);
      }
      const std::string& w1 = wpis.Gotowe();
      z.Bajty(w1.data(), w1.size());
      ++n;
    } catch (const std::exception&) {
      Komunikat(QStringLiteral("Błąd zapisu!"));
    }
  }
  std::string& b = z.Gotowe();
  // Little-endian patch: n = 258 becomes the bytes 02 01 00 00.
  for (std::size_t i = 0; i < 4; ++i) b[i] = static_cast<char>(n >> (8 * i));
  return QByteArray(b.data(), static_cast<qsizetype>(b.size()));
}

bool TWejWyj::ZapiszBiblioteke(const std::vector<TSymbolWzorzec>& biblioteka, const QString& sciezka) {
  const QByteArray b = BibliotekaDoBajtow(biblioteka);
  if (ZapiszPlik(sciezka, std::string(b.constData(), static_cast<std::size_t>(b.size())))) return true;
  Komunikat(QStringLiteral("Błąd zapisu!"));
  return false;
}

bool TWejWyj::CzytajBiblioteke(std::vector<TSymbolWzorzec>& biblioteka, const QString& sciezka) {
  TZrodloPliku plik;
  if (!plik.Otworz(sciezka)) {
    Komunikat(QStringLiteral("Błąd odczytu!"));
    return false;
  }
  TCzytnik c(plik, plik.Rozmiar());
  return CzytajBiblioteke(biblioteka, c);
}

bool TWejWyj::CzytajBibliotekeZDanych(std::vector<TSymbolWzorzec>& biblioteka, std::span<const std::uint8_t> dane) {
  TCzytnik c(dane);
  return CzytajBiblioteke(biblioteka, c);
}

bool TWejWyj::CzytajBiblioteke(std::vector<TSymbolWzorzec>& biblioteka, TCzytnik& c) {
  // Fewer than 4 bytes cannot hold the entry count.
  if (c.Pozostalo() < 4) {
    Komunikat(QStringLiteral("Błąd odczytu!"));
    return false;
  }
  const std::uint32_t e = c.U32();
  TKontekstOdczytu k;
  k.Czcionki = &Czcionki;
  // An unknown font index takes a substitute instead of failing the entry.
  k.CzcionkaZastepcza = true;
  bool ok = true;
  for (std::uint32_t i = 0; i < e; ++i) {
    // The entry is appended before it is read, so a failed entry remains in the vector with
    // whatever was read.
    biblioteka.emplace_back();
    TSymbolWzorzec& w = biblioteka.back();
    try {
      w.Nazwa = c.Tekst();
      w.Opis = c.Tekst();
      w.XMin = c.I64();
      w.YMin = c.I64();
      w.XMax = c.I64();
      w.YMax = c.I64();
      w.Rozmiar = c.I64();
      const std::uint32_t m = c.U32();
      // Children start at depth 0 and are appended to the pattern one by one.
      pliki::CzytajPotomkow(c, m, k, 0, [&](TElement* d) { DodajDoWzorca(&w, d); });
    } catch (const TBladOdczytu&) {
      Komunikat(QStringLiteral("Błąd odczytu!"));
      ok = false;
      // Every later entry would fail the same way at the end of the data.
      if (c.Wyczerpany()) break;
    }
  }
  return ok;
}

// The drawing is emptied here and again inside CzytajDokument; both happen while history is off.
bool OtworzDokument(TDokument& dok, TWejWyj& ww, const QString& sciezka) {
  // An opened drawing starts without history; reading it is not recorded.
  const bool zapis = dok.Dziennik().Wlaczony();
  dok.Dziennik().Wlacz(false);
  dok.NowyRysunek();
  const TWynikOdczytu w = ww.CzytajDokument(dok, sciezka);
  // A file of a newer version counts as success, and the drawing is left empty.
  const bool ok = w == TWynikOdczytu::Ok || w == TWynikOdczytu::NowszaWersja;
  if (!ok) {
    Komunikat(QStringLiteral("Błąd odczytu pliku!"));
    dok.NowyRysunek();
  }
  // Restores whatever recording state the caller had, not simply on.
  dok.Dziennik().Wlacz(zapis);
  return ok;
}

bool OtworzDokument(TDokument& dok, const QString& sciezka) { return OtworzDokument(dok, WejWyj(), sciezka); }

}  // namespace planora

#include "model/dziennik.h"

#include <unordered_set>
#include <vector>

#include <QUndoStack>

#include "model/dokument.h"

namespace planora {

// The state a step keeps whole before and after: small, and changed by many
// operations that need not report it. (The active layer is not part of it:
// choosing a layer is no change to the drawing, and undo leaves it alone.)
struct TStanMaly {
  std::vector<TWarstwa> Warstwy;  // rows without their chains
  std::vector<std::int32_t> Kolejnosc;
  TOpcje::Blok Opcje{};  // what the document stores of them
  std::vector<TPlikOdniesienia> Odniesienia;
  std::uint32_t LicznikOdniesien = 0;
  TListaElementow Zaznaczenie;

  static TStanMaly Z(const TDokument& d) {
    TStanMaly s;
    s.Warstwy = d.TWar;
    for (TWarstwa& w : s.Warstwy) w.Pierwszy = w.Ostatni = nullptr;
    s.Kolejnosc = d.TWarKolejnosc;
    s.Opcje = d.Opcje.DoBloku();
    s.Odniesienia = d.PlikiOdniesienia;
    s.LicznikOdniesien = d.LicznikOdniesien;
    s.Zaznaczenie = d.Zaznaczenie;
    return s;
  }
  bool Rowny(const TStanMaly& o) const {
    if (Warstwy.size() != o.Warstwy.size() || Kolejnosc != o.Kolejnosc ||
        Opcje != o.Opcje || LicznikOdniesien != o.LicznikOdniesien ||
        Zaznaczenie != o.Zaznaczenie || Odniesienia.size() != o.Odniesienia.size())
      return false;
    for (std::size_t i = 0; i < Warstwy.size(); ++i) {
      const TWarstwa &a = Warstwy[i], &b = o.Warstwy[i];
      if (a.Id != b.Id || a.Nazwa != b.Nazwa || a.Opis != b.Opis || a.Widoczna != b.Widoczna ||
          a.Zablokowana != b.Zablokowana || a.WarstwaKartum != b.WarstwaKartum || a.Flaga2 != b.Flaga2 ||
          a.Rezerwa != b.Rezerwa || a.TypLinii != b.TypLinii || a.Kolor != b.Kolor)
        return false;
    }
    for (std::size_t i = 0; i < Odniesienia.size(); ++i) {
      const TPlikOdniesienia &a = Odniesienia[i], &b = o.Odniesienia[i];
      if (a.Numer != b.Numer || a.Sciezka != b.Sciezka || a.Widoczny != b.Widoczny || a.Odczytany != b.Odczytany)
        return false;
    }
    return true;
  }
  // zaznaczenie: the step changed the selection (else later choices stay).
  void Przywroc(TDokument& d, bool zaznaczenie) const {
    for (std::size_t i = 0; i < Warstwy.size() && i < d.TWar.size(); ++i) {
      TElement* p = d.TWar[i].Pierwszy;
      TElement* o = d.TWar[i].Ostatni;
      d.TWar[i] = Warstwy[i];
      d.TWar[i].Pierwszy = p;
      d.TWar[i].Ostatni = o;
    }
    d.TWarKolejnosc = Kolejnosc;
    d.Opcje.ZBloku(Opcje);
    d.PlikiOdniesienia = Odniesienia;
    d.LicznikOdniesien = LicznikOdniesien;
    if (!zaznaczenie) return;
    for (TElement* e : d.Zaznaczenie) e->Zaznaczony = 0;
    d.Zaznaczenie = Zaznaczenie;
    for (TElement* e : d.Zaznaczenie) e->Zaznaczony = 1;
  }
  std::size_t Bajty() const {
    std::size_t n = sizeof(*this) + Warstwy.capacity() * sizeof(TWarstwa) +
                    Kolejnosc.capacity() * sizeof(std::int32_t) + Zaznaczenie.capacity() * sizeof(TElement*);
    for (const TWarstwa& w : Warstwy) n += w.Nazwa.capacity() + w.Opis.capacity();
    return n;
  }
};

namespace {

enum TRodzajWpisu : std::uint8_t {
  rwDodanie,
  rwUsuniecie,
  rwZmiana,
  rwDodanieWarstwy,
  rwUsuniecieWarstwy,
  rwWarstwaElementu,
};

// One thing a step did. E is the record; A and B its predecessors in the kind
// list and the layer chain (linking), or A the other version of its content
// (change), or A and B its predecessors in the old and the new layer chain
// (layer change: Warstwa the old layer, Pozycja the new, N the old chain key
// in the spatial index); for layer rows N indexes the step's saved rows.
struct TWpis {
  TElement* E;
  TElement* A;
  TElement* B;
  std::uint64_t N;
  TRodzajWpisu R;
  bool MaNumer;
  bool Odlaczony;  // the record is out of the lists now, owned by this entry
  std::int32_t Warstwa = 0, Pozycja = 0;
};

}  // namespace

class TKrokDziennika : public QUndoCommand {
 public:
  TKrokDziennika(TDokument& dok, const QString& nazwa) : QUndoCommand(nazwa), dok_(dok), przed_(TStanMaly::Z(dok)) {}
  ~TKrokDziennika() override {
    for (TWpis& w : wpisy_) {
      if (w.R == rwZmiana) ZwolnijRekord(w.A);
      else if ((w.R == rwDodanie || w.R == rwUsuniecie) && w.Odlaczony) ZwolnijRekord(w.E);
    }
  }

  // Called once the operations are done; false when the step changed nothing.
  bool Zamknij() {
    po_ = TStanMaly::Z(dok_);
    zmienione_ = {};
    return !wpisy_.empty() || !przed_.Rowny(po_);
  }

  void undo() override {
    for (auto it = wpisy_.rbegin(); it != wpisy_.rend(); ++it) {
      TWpis& w = *it;
      switch (w.R) {
        case rwDodanie: dok_.Odczep(w.E); w.Odlaczony = true; break;
        case rwUsuniecie: dok_.Przylacz(w.E, w.A, w.B, w.MaNumer, w.N); w.Odlaczony = false; break;
        case rwZmiana: Zamien(w); break;
        case rwDodanieWarstwy: wiersze_[w.N] = dok_.UsunPustaWarstwe(w.Warstwa); break;
        case rwUsuniecieWarstwy: dok_.WstawWarstwe(w.Warstwa, wiersze_[w.N], w.Pozycja); break;
        case rwWarstwaElementu: dok_.PrzeniesWLancuchach(w.E, w.Warstwa, w.A, w.N, true); break;
      }
    }
    przed_.Przywroc(dok_, przed_.Zaznaczenie != po_.Zaznaczenie);
  }

  void redo() override {
    if (pierwszy_) {  // the operations themselves did it
      pierwszy_ = false;
      return;
    }
    for (TWpis& w : wpisy_) {
      switch (w.R) {
        case rwDodanie: dok_.Przylacz(w.E, w.A, w.B, w.MaNumer, w.N); w.Odlaczony = false; break;
        case rwUsuniecie: dok_.Odczep(w.E); w.Odlaczony = true; break;
        case rwZmiana: Zamien(w); break;
        case rwDodanieWarstwy: dok_.WstawWarstwe(w.Warstwa, wiersze_[w.N], w.Pozycja); break;
        case rwUsuniecieWarstwy: wiersze_[w.N] = dok_.UsunPustaWarstwe(w.Warstwa); break;
        case rwWarstwaElementu: dok_.PrzeniesWLancuchach(w.E, w.Pozycja, w.B, 0, true); break;
      }
    }
    po_.Przywroc(dok_, przed_.Zaznaczenie != po_.Zaznaczenie);
  }

  void Dodaj(TWpis w) { wpisy_.push_back(w); }
  void Zmieniono(TElement* e) {
    if (!zmienione_.insert(e).second) return;  // the first copy is the one before the step
    wpisy_.push_back({e, KopiujDokladnie(e), nullptr, 0, rwZmiana, false, false});
  }
  void Warstwa(TRodzajWpisu r, int warstwa, int pozycja, const TWarstwa& wiersz) {
    TWarstwa w = wiersz;
    w.Pierwszy = w.Ostatni = nullptr;
    wiersze_.push_back(std::move(w));
    TWpis wp{nullptr, nullptr, nullptr, wiersze_.size() - 1, r, false, false};
    wp.Warstwa = warstwa;
    wp.Pozycja = pozycja;
    wpisy_.push_back(wp);
  }

  std::size_t Bajty() const {
    std::size_t n = sizeof(*this) + wpisy_.capacity() * sizeof(TWpis) + przed_.Bajty() + po_.Bajty();
    for (const TWpis& w : wpisy_)
      if (w.R == rwZmiana) n += RozmiarRekordu(w.A);
    return n;
  }

 private:
  void Zamien(const TWpis& w) {
    dok_.PrzedZmianaBezZapisu(w.E);
    ZamienTresc(w.E, w.A);
    dok_.PoZmianieBezZapisu(w.E);
  }
  static std::size_t RozmiarRekordu(const TElement* e) {
    switch (e->Typ) {
      case rePunkt: return sizeof(TPunkt);
      case reTekst: return sizeof(TTekst);
      case reOkrag: case reOkragB: return sizeof(TOkrag);
      case reLuk: return sizeof(TLuk);
      case reSymbol: return sizeof(TSymbol);
      default: {
        std::size_t n = sizeof(TLinia);
        for (const TWierzcholek* v = static_cast<const TLinia*>(e)->Wierzcholki; v; v = v->Nast)
          n += sizeof(TWierzcholek);
        return n;
      }
    }
  }

  TDokument& dok_;
  std::vector<TWpis> wpisy_;
  std::vector<TWarstwa> wiersze_;
  std::unordered_set<const TElement*> zmienione_;
  TStanMaly przed_, po_;
  bool pierwszy_ = true;
};

// ------------------------------------------------------------------ TDziennik

TDziennik::TDziennik(TDokument& dok) : dok_(dok), stos_(std::make_unique<QUndoStack>()) {
  stos_->setUndoLimit(MaksKrokow);
}

TDziennik::~TDziennik() {
  // Steps free the records they keep aside; the document still exists here.
  stos_.reset();
}

void TDziennik::Wlacz(bool wlaczony) {
  wlaczony_ = wlaczony;
  if (!wlaczony) Wyczysc();
}

bool TDziennik::MoznaCofnac() const { return stos_->canUndo(); }
bool TDziennik::MoznaPonowic() const { return stos_->canRedo(); }
QString TDziennik::NazwaCofnij() const { return stos_->undoText(); }
QString TDziennik::NazwaPonow() const { return stos_->redoText(); }
bool TDziennik::Czysty() const { return stos_->isClean(); }
int TDziennik::LiczbaKrokow() const { return stos_->count(); }

void TDziennik::Cofnij() {
  if (biezacy_ || !stos_->canUndo()) return;
  stos_->undo();
  // Tools holding records check them again.
  ++dok_.LicznikUsuniec;
  dok_.Zmieniony = !stos_->isClean();
}

void TDziennik::Ponow() {
  if (biezacy_ || !stos_->canRedo()) return;
  stos_->redo();
  ++dok_.LicznikUsuniec;
  dok_.Zmieniony = !stos_->isClean();
}

void TDziennik::Wyczysc() {
  if (biezacy_) return;
  stos_->clear();
}

void TDziennik::UstawCzysty() { stos_->setClean(); }

std::size_t TDziennik::Bajty() const {
  std::size_t n = 0;
  for (int i = 0; i < stos_->count(); ++i)
    if (const auto* k = dynamic_cast<const TKrokDziennika*>(stos_->command(i))) n += k->Bajty();
  return n;
}

bool TDziennik::Zapisuj() {
  if (!wlaczony_) return false;
  if (biezacy_) return true;
  // Outside any step: the history can no longer be replayed exactly, and the
  // saved state can no longer be reached by undo.
  ++pozaKrokiem_;
  stos_->clear();
  stos_->resetClean();
  return false;
}

void TDziennik::Dodano(TElement* e, TElement* poprz, TElement* poprzNaWar, bool maNumer, std::uint64_t numer) {
  biezacy_->Dodaj({e, poprz, poprzNaWar, numer, rwDodanie, maNumer, false});
}

void TDziennik::Usunieto(TElement* e, TElement* poprz, TElement* poprzNaWar, bool maNumer, std::uint64_t numer) {
  biezacy_->Dodaj({e, poprz, poprzNaWar, numer, rwUsuniecie, maNumer, true});
}

void TDziennik::Zmieniono(TElement* e) { biezacy_->Zmieniono(e); }

void TDziennik::PrzeniesionoNaWarstwe(TElement* e, int stara, TElement* poprzStara, TElement* poprzNowa,
                                      std::uint64_t klucz) {
  TWpis w{e, poprzStara, poprzNowa, klucz, rwWarstwaElementu, false, false};
  w.Warstwa = stara;
  w.Pozycja = e->Warstwa;
  biezacy_->Dodaj(w);
}

void TDziennik::DodanoWarstwe() {
  const int w = static_cast<int>(dok_.TWar.size()) - 1;
  biezacy_->Warstwa(rwDodanieWarstwy, w, dok_.PozycjaWKolejnosci(w), dok_.TWar[w]);
}

void TDziennik::UsunietoWarstwe(int warstwa, int pozycja, const TWarstwa& wiersz) {
  biezacy_->Warstwa(rwUsuniecieWarstwy, warstwa, pozycja, wiersz);
}

void TDziennik::Otworz(const QString& nazwa) {
  if (!wlaczony_) return;
  if (glebokosc_++ == 0) biezacy_ = new TKrokDziennika(dok_, nazwa);
}

void TDziennik::Zamknij() {
  if (!wlaczony_ || glebokosc_ == 0 || --glebokosc_ > 0) return;
  TKrokDziennika* k = biezacy_;
  biezacy_ = nullptr;
  if (!k->Zamknij()) {
    delete k;
    return;
  }
  stos_->push(k);  // the operations are done: its first redo does nothing
}

TKrok::TKrok(TDokument& dok, const QString& nazwa) : dziennik_(dok.Dziennik()) { dziennik_.Otworz(nazwa); }
TKrok::~TKrok() { dziennik_.Zamknij(); }

}  // namespace planora

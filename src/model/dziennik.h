// The undo journal of a document. Every user action that changes what
// "Zapisz" would write runs inside one step (a TKrok in scope); the
// document's own operations record into the open step what they do:
//   - DodajElement / UsunElement: the record linked or unlinked and where it
//     stood in its kind list and layer chain (an unlinked record is kept
//     aside by the step, not copied, and freed when the step is dropped);
//   - PrzedZmiana(e) before a linked record changes: one copy of its content,
//     exchanged with the live record on undo and redo;
//   - PrzeniesNaWarstwe: the old layer and the place in its chain;
//   - DodajWarstwe / UsunWarstwe: the layer row;
// and the step keeps the small state before and after it: layer attributes
// and order, the options, the reference-file list and the selection. Undo replays a step backwards, redo forwards, so the lists,
// chains, extents, flags and spatial index come back exactly.
//
// A new operation joins the journal by construction: it changes the drawing
// only through those operations, and its command opens a step:
//
//   TKrok krok(dok, QStringLiteral("Usuń zawartość ogrodzenia"));
//   UsunZawartoscOgrodzenia(dok, opcje);
//
// Steps nest (an inner TKrok joins the outer one); a step that changed
// nothing leaves no trace. A change made outside any step while recording is
// on drops the history (undo could no longer be exact).
#pragma once
#include <cstdint>
#include <memory>

#include <QString>

class QUndoStack;

namespace planora {

class TDokument;
struct TElement;
struct TWarstwa;
class TKrokDziennika;

class TDziennik {
 public:
  static constexpr int MaksKrokow = 100;

  explicit TDziennik(TDokument& dok);
  ~TDziennik();
  TDziennik(const TDziennik&) = delete;
  TDziennik& operator=(const TDziennik&) = delete;

  // Recording is off until switched on (the editor's document, tests); a
  // document read or built by a tool needs none.
  void Wlacz(bool wlaczony);
  bool Wlaczony() const { return wlaczony_; }

  bool MoznaCofnac() const;
  bool MoznaPonowic() const;
  QString NazwaCofnij() const;
  QString NazwaPonow() const;
  void Cofnij();
  void Ponow();
  // No history ("Nowy", "Otwórz"); the state now is the clean one.
  void Wyczysc();
  // The state now is the one saved.
  void UstawCzysty();
  bool Czysty() const;
  int LiczbaKrokow() const;
  // Bytes the journal holds beyond the records themselves (entries, copies of
  // changed records, small states).
  std::size_t Bajty() const;
  // Changes seen outside any step while recording (each dropped the history).
  std::uint64_t ZmianyPozaKrokiem() const { return pozaKrokiem_; }
  // Signals for the commands "Cofnij" and "Ponów" (canUndoChanged ...).
  QUndoStack& Stos() { return *stos_; }

  // --- Recording (the document's operations call these) ---
  // True while a step is open and recording is on.
  bool Nagrywa() const { return biezacy_ != nullptr; }
  // Called by an operation that changes the drawing: false when it must not
  // record (recording off, or no step open: the history is dropped then).
  bool Zapisuj();
  void Dodano(TElement* e, TElement* poprz, TElement* poprzNaWar, bool maNumer, std::uint64_t numer);
  void Usunieto(TElement* e, TElement* poprz, TElement* poprzNaWar, bool maNumer, std::uint64_t numer);
  void Zmieniono(TElement* e);
  // The element left layer `stara` (after poprzStara in its chain, with the
  // chain key klucz in the spatial index) for the end of its present layer's
  // chain (after poprzNowa).
  void PrzeniesionoNaWarstwe(TElement* e, int stara, TElement* poprzStara, TElement* poprzNowa,
                             std::uint64_t klucz);
  void DodanoWarstwe();
  void UsunietoWarstwe(int warstwa, int pozycja, const TWarstwa& wiersz);

 private:
  friend class TKrok;
  void Otworz(const QString& nazwa);
  void Zamknij();

  TDokument& dok_;
  std::unique_ptr<QUndoStack> stos_;
  TKrokDziennika* biezacy_ = nullptr;
  int glebokosc_ = 0;
  bool wlaczony_ = false;
  std::uint64_t pozaKrokiem_ = 0;
};

// One user action: what the document's operations do while it is in scope
// is one undo step named nazwa.
class TKrok {
 public:
  TKrok(TDokument& dok, const QString& nazwa);
  ~TKrok();
  TKrok(const TKrok&) = delete;
  TKrok& operator=(const TKrok&) = delete;

 private:
  TDziennik& dziennik_;
};

}  // namespace planora

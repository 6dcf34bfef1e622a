// The observation files of a Kartum object as the point data viewer shows
// and edits them: nine files in a fixed tab order, the whole-word match of a
// point number, the filtered view's line map and the write-back that keeps
// every line the user did not touch byte for byte.
#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QString>

namespace planora {

// One tab of the viewer: its caption and the file's name in the object folder.
struct TZakladkaObserwacji {
  const char* Podpis;
  const char* Plik;
};
constexpr int LiczbaPlikowObserwacji = 9;
inline constexpr std::array<TZakladkaObserwacji, LiczbaPlikowObserwacji> ZakladkiObserwacji = {{
    {"xy.sta", "xy.sta"},
    {"xy.osn", "xy.osn"},
    {"dlugosci", "dlugosci"},
    {"katy", "katy"},
    {"kierunki", "kierunki"},
    {"azymuty", "azymuty"},
    {"wsg.osn", "wsg.osn"},
    {"ortog", "ortog"},
    {"obsbieg", "obsbieg"},
}};

// The line mentions the number as a whole word: an occurrence bounded on
// both sides by a space, a tab, "|" or the line's ends. Case-sensitive; an
// empty number matches nothing. Both in Windows-1250.
bool WierszZawieraPunkt(std::string_view wiersz, std::string_view numer);

// The line map of the filtered view: for each line shown, its 0-based index in the file.
using TKrNr = std::vector<int>;

// One observation file in memory: the bytes as read and where each line and
// its end lie in them. Lines end with CR LF, LF or CR; each keeps its own end.
class TPlikObserwacji {
 public:
  // Reads the file (its name matched without regard to case when the exact
  // one does not exist); a missing or unreadable file leaves it empty and
  // gives false. The path is remembered for the write-back.
  bool Wczytaj(const QString& sciezka);
  void Wyczysc();

  int Liczba() const { return static_cast<int>(wiersze_.size()); }
  // Line i (0-based) decoded.
  QString Wiersz(int i) const;
  // Line i as stored (Windows-1250; a character without a code there shows as "?").
  std::string_view Bajty(int i) const;

  // The lines that mention the number, in file order.
  TKrNr Filtruj(std::string_view numer1250) const;
  // The given lines decoded and joined with "\n" (the filtered view).
  QString Tekst(const TKrNr& wiersze) const;
  // The whole file joined with "\n" (the editing view).
  QString Tekst() const;

  // Replaces the content by an editor's text (lines split at "\n"). Lines
  // equal to lines of the old content, matched in order, keep their bytes
  // and their ends; new lines are encoded to Windows-1250 and end with CR LF.
  void UstawTekst(const QString& tekst);

  // The bytes a write-back puts in the file; nullopt when a line holds a
  // character that Windows-1250 cannot encode.
  std::optional<QByteArray> Dane() const;
  // Writes the content over the file it was read from, whole or not at all
  // (temporary file and rename); false on any failure, the file untouched.
  bool Zapisz() const;
  const QString& Sciezka() const { return sciezka_; }

 private:
  struct TWiersz {
    qsizetype Poczatek = 0;
    qsizetype Dlugosc = 0;
    qint8 Koniec = 0;   // bytes of the line end: 2 CR LF, 1 LF or CR, 0 none (last line)
    int Obcy = -1;      // index into obce_ when the line holds characters Windows-1250 lacks
  };
  void Indeksuj();

  QByteArray dane_;
  std::vector<TWiersz> wiersze_;
  std::vector<QString> obce_;
  QString sciezka_;
};

// "Edycja <--> Wybrane" from the filtered view to editing: the caret line c
// and the top visible line t of the filtered view (1-based) give the caret
// line and the top line in the whole file, so that the chosen line stays
// where it was on the screen. The top line is at least 1.
struct TPolozenieWPliku {
  int Kursor = 1;
  int Gora = 1;
};
TPolozenieWPliku PolozenieWPliku(const TKrNr& mapa, int kursor, int gora);

}  // namespace planora

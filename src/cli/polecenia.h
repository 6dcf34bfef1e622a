// Subcommands of planora-cli. Each takes its arguments (without the program
// and subcommand names) and returns the exit code: 0 success, 1 a failure the
// user caused (its message printed on stderr), 2 a usage error.
#pragma once
#include <QStringList>
#include <functional>

namespace planora::cli {

struct TPolecenie {
  const char* Nazwa;
  const char* Skladnia;  // usage line shown by --help
  const char* Opis;
  std::function<int(const QStringList&)> Wykonaj;
};

// Registers a subcommand; each subcommand's file registers itself with a
// static TRejestracja, so adding one needs no edit elsewhere.
void Zarejestruj(TPolecenie p);
struct TRejestracja {
  explicit TRejestracja(TPolecenie p) { Zarejestruj(std::move(p)); }
};

int Uruchom(const QStringList& argumenty);

// Usage error: prints the message and the subcommand's syntax, returns 2.
int BladUzycia(const QString& polecenie, const QString& tekst);
// User-caused failure: prints the message on stderr, returns 1.
int Blad(const QString& tekst);
void Wypisz(const QString& tekst);  // one line on stdout

}  // namespace planora::cli

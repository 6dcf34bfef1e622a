/*
 * Keeps the table of subcommands and runs the one named by the second argument. Each subcommand's
 * file adds itself at start-up through a static TRejestracja, which lands in Zarejestruj. Uruchom
 * then looks the name up, hands it the remaining arguments and passes its exit code through
 * WyjscieZapisane. A stdout write that did not fully reach its target therefore still ends in exit
 * 1. The shared helpers print results on stdout, input failures on stderr with 1, and usage errors
 * with the syntax and 2.
 */
#include "cli/polecenia.h"

#include <cstdio>
#include <map>
#include <string>

namespace planora::cli {
namespace {

// A function-local static is built on first use, so registrations made by static initializers in
// other files find the map ready whatever order the files are initialized in.
std::map<std::string, TPolecenie>& Rejestr() {
  static std::map<std::string, TPolecenie> r;
  return r;
}

void Pomoc(std::FILE* cel) {
  std::fprintf(cel,
               "planora-cli: the Planora core for batch work.\n\n"
               "Usage: planora-cli SUBCOMMAND [ARGS...]\n\n"
               "Subcommands:\n");
  // std::map keeps its keys sorted, so the help lists the subcommands in alphabetical order of
  // name.
  for (const auto& [nazwa, p] : Rejestr()) std::fprintf(cel, "  %s\n      %s\n", p.Skladnia, p.Opis);
  std::fprintf(cel,
               "\nExit codes: 0 success; 1 a failure caused by the input (the program's own\n"
               "message is printed on stderr), or \"Błąd zapisu do pliku!\" when standard output\n"
               "could not be written in full (a full disk, a closed pipe); 2 a usage error.\n"
               "Outputs replace their file only once complete and synced to disk; an output that\n"
               "is the same file as an input (however spelled) is refused with exit 2. Running out\n"
               "of memory ends any subcommand with \"Za mało pamięci.\" and exit 1, nothing written.\n"
               "File names are taken as bytes: names that are not UTF-8 work unchanged.\n");
}

// What was printed on stdout must have reached it: a failed write is reported
// and fails the command instead of passing for a complete output.
int WyjscieZapisane(int kod) {
  // fflush pushes out what is still buffered, and ferror also catches a write that failed earlier,
  // for example on a closed pipe.
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return kod;
  Blad(QStringLiteral("Błąd zapisu do pliku!"));
  return 1;
}

}  // namespace

// emplace leaves an existing entry in place, so a second registration under a name already taken
// is ignored.
void Zarejestruj(TPolecenie p) { Rejestr().emplace(p.Nazwa, std::move(p)); }

void Wypisz(const QString& tekst) {
  const QByteArray b = tekst.toUtf8();
  // The byte count comes from the QByteArray itself, so the whole UTF-8 text is written even if it
  // contains a NUL.
  std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stdout);
  std::fputc('\n', stdout);
}

int Blad(const QString& tekst) {
  const QByteArray b = tekst.toUtf8();
  std::fprintf(stderr, "%s\n", b.constData());
  return 1;
}

int BladUzycia(const QString& polecenie, const QString& tekst) {
  const QByteArray b = tekst.toUtf8();
  std::fprintf(stderr, "planora-cli: %s\n", b.constData());
  // A name with no entry prints only the message, without a usage line.
  auto it = Rejestr().find(polecenie.toStdString());
  if (it != Rejestr().end()) std::fprintf(stderr, "usage: planora-cli %s\n", it->second.Skladnia);
  return 2;
}

int Uruchom(const QStringList& a) {
  // Without a subcommand, help goes to stderr as a usage error (exit 2). An explicit request sends
  // it to stdout, where it must be written in full for exit 0.
  if (a.size() < 2 || a[1] == QLatin1String("--help") || a[1] == QLatin1String("-h") ||
      a[1] == QLatin1String("help")) {
    Pomoc(a.size() < 2 ? stderr : stdout);
    return a.size() < 2 ? 2 : WyjscieZapisane(0);
  }
  auto it = Rejestr().find(a[1].toStdString());
  if (it == Rejestr().end()) {
    std::fprintf(stderr, "planora-cli: unknown subcommand '%s' (see --help)\n", a[1].toUtf8().constData());
    return 2;
  }
  // Drops the program and subcommand names, as each Wykonaj expects.
  QStringList reszta = a.mid(2);
  // --help anywhere among the arguments shows this subcommand's syntax and description instead of
  // running it.
  if (reszta.contains(QStringLiteral("--help"))) {
    std::printf("usage: planora-cli %s\n  %s\n", it->second.Skladnia, it->second.Opis);
    return WyjscieZapisane(0);
  }
  // Even a successful subcommand exits 1 if what it printed on stdout could not be written.
  return WyjscieZapisane(it->second.Wykonaj(reszta));
}

}  // namespace planora::cli

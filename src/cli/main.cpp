// planora-cli: the core for batch work and for tests.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

#include "cli/polecenia.h"
#include "model/plik.h"

namespace {

// The tool's stderr carries only its own messages: Qt's diagnostics
// (for example about XDG_RUNTIME_DIR) are dropped unless they are fatal.
void TylkoKrytyczne(QtMsgType typ, const QMessageLogContext&, const QString& tekst) {
  if (typ == QtCriticalMsg || typ == QtFatalMsg) std::fprintf(stderr, "%s\n", tekst.toUtf8().constData());
}

// Printed without allocating anything: memory is what ran out.
void ZaMaloPamieci() { std::fputs("Za mało pamięci.\n", stderr); }

// Memory that runs out where an exception may not pass (inside a noexcept
// function) still ends with the message and exit code 1, not a signal.
// Temporary output files are left to the system then, targets untouched.
[[noreturn]] void Zakoncz() {
  if (const std::exception_ptr w = std::current_exception()) {
    try {
      std::rethrow_exception(w);
    } catch (const std::bad_alloc&) {
      ZaMaloPamieci();
      std::_Exit(1);
    } catch (...) {
    }
  }
  std::abort();
}

// Qt's start-up cannot recover from running out of memory (the font library
// crashes while a half-made application is torn down): room for it is
// checked first.
bool JestMiejsceNaStart() {
  constexpr std::size_t kZapas = std::size_t{32} << 20;
  void* p = std::malloc(kZapas);
  if (!p) return false;
  static_cast<volatile char*>(p)[kZapas - 1] = 0;
  std::free(p);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::set_terminate(Zakoncz);
  if (!JestMiejsceNaStart()) {
    ZaMaloPamieci();
    return 1;
  }
  try {
    qInstallMessageHandler(TylkoKrytyczne);
    // Text measurement needs Qt's font machinery but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The arguments as given: a file name that is not UTF-8 stays the same bytes.
#ifdef Q_OS_WIN
    const QStringList argumenty = app.arguments();
#else
    QStringList argumenty;
    for (int i = 0; i < argc; ++i) argumenty.append(planora::NazwaZBajtow(QByteArray(argv[i])));
#endif
    return planora::cli::Uruchom(argumenty);
  } catch (const std::bad_alloc&) {
    ZaMaloPamieci();
    return 1;
  }
}

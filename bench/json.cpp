// "dump" and "build" of planora-cli on a large document, measured as whole
// processes: wall time, JSON MB/s and peak memory (the child's maximum
// resident set), each against opening the same document. The opening is run
// as a child too (this program with --otworz), so every figure is a process
// of its own. The figures at 10,000,000 elements are in the README.
//
//   bench_json [--elementow N] [benchmark flags]   N defaults to 1,000,000
//   bench_json --generuj N OUT.plr                 writes the test document only
//   bench_json --otworz DOC.plr                    opens a document as the tool does
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

#include "model/wejwyj.h"
#include "rysunek.h"

extern char** environ;

namespace planora {
namespace {

struct TPomiar {
  bool Ok = false;
  double Sekundy = 0;
  double Procesor = 0;  // user + system seconds of the child: the figure a busy machine does not move
  double SzczytMB = 0;  // peak resident set of the child
};

// Runs a program with stdout sent to `wyjscie` (or /dev/null) and measures it.
TPomiar Uruchom(const std::vector<std::string>& argumenty, const std::string& wyjscie = "/dev/null") {
  std::vector<char*> argv;
  for (const std::string& a : argumenty) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t akcje;
  posix_spawn_file_actions_init(&akcje);
  posix_spawn_file_actions_addopen(&akcje, 1, wyjscie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  TPomiar p;
  const auto t0 = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &akcje, nullptr, argv.data(), environ) != 0) return p;
  int status = 0;
  struct rusage ru {};
  wait4(pid, &status, 0, &ru);
  p.Sekundy = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  posix_spawn_file_actions_destroy(&akcje);
  p.Ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  p.SzczytMB = static_cast<double>(ru.ru_maxrss) / 1024.0;
  p.Procesor = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
               static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
  return p;
}

struct TDane {
  QTemporaryDir kat;
  std::string plr, json, wynik, cli, ja;
  double jsonMB = 0;
  TPomiar otwarcie;
};

std::int64_t elementow = 1000000;
TDane* dane = nullptr;

std::string Sciezka(const QString& s) { return s.toStdString(); }

void Generuj(std::int64_t n, const QString& sciezka) {
  TDokument dok;
  bench::WypelnijLosowo(dok, n);
  TWejWyj ww;
  if (!ww.ZapiszDokument(dok, sciezka)) {
    std::fprintf(stderr, "cannot write %s\n", sciezka.toLocal8Bit().constData());
    std::exit(1);
  }
}

TDane& Dane() {
  if (dane) return *dane;
  dane = new TDane;
  TDane& d = *dane;
  d.plr = Sciezka(d.kat.filePath(QStringLiteral("duzy.plr")));
  d.json = Sciezka(d.kat.filePath(QStringLiteral("duzy.json")));
  d.wynik = Sciezka(d.kat.filePath(QStringLiteral("zbudowany.plr")));
  d.cli = Sciezka(QCoreApplication::applicationDirPath() + QStringLiteral("/planora-cli"));
  d.ja = Sciezka(QCoreApplication::applicationFilePath());
  // The generator runs as a child so that its memory is gone before any measurement.
  if (!Uruchom({d.ja, "--generuj", std::to_string(elementow), d.plr}).Ok) std::abort();
  if (!Uruchom({d.cli, "dump", d.plr}, d.json).Ok) std::abort();
  d.jsonMB = static_cast<double>(QFileInfo(QString::fromStdString(d.json)).size()) / 1e6;
  return d;
}

void Wyniki(benchmark::State& st, const std::vector<TPomiar>& p, double mb) {
  double czas = 0, procesor = 0, szczyt = 0;
  for (const TPomiar& x : p) {
    czas += x.Sekundy;
    procesor += x.Procesor;
    szczyt = std::max(szczyt, x.SzczytMB);
  }
  czas /= static_cast<double>(p.size());
  procesor /= static_cast<double>(p.size());
  st.counters["s"] = czas;
  st.counters["cpu_s"] = procesor;
  st.counters["szczyt_MB"] = szczyt;
  st.counters["elementow"] = static_cast<double>(elementow);
  if (mb > 0) {
    st.counters["json_MB"] = mb;
    st.counters["json_MBps"] = mb / czas;
    st.counters["json_MBps_cpu"] = mb / procesor;
  }
  if (dane->otwarcie.SzczytMB > 0) st.counters["do_otwarcia"] = szczyt / dane->otwarcie.SzczytMB;
}

void Mierz(benchmark::State& st, const std::vector<std::string>& argumenty, const std::string& wyjscie, double mb,
           bool toOtwarcie) {
  std::vector<TPomiar> p;
  for (auto _ : st) {
    const TPomiar x = Uruchom(argumenty, wyjscie);
    if (!x.Ok) st.SkipWithError("the command failed");
    st.SetIterationTime(x.Sekundy);
    p.push_back(x);
  }
  if (toOtwarcie) {
    dane->otwarcie = p.front();
    for (const TPomiar& x : p) dane->otwarcie.SzczytMB = std::max(dane->otwarcie.SzczytMB, x.SzczytMB);
  }
  Wyniki(st, p, mb);
}

// Opening alone: the yardstick of the memory goal.
void BM_Otwarcie(benchmark::State& st) {
  TDane& d = Dane();
  Mierz(st, {d.ja, "--otworz", d.plr}, "/dev/null", 0, true);
}
BENCHMARK(BM_Otwarcie)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

void BM_Dump(benchmark::State& st) {
  TDane& d = Dane();
  Mierz(st, {d.cli, "dump", d.plr}, d.json, d.jsonMB, false);
}
BENCHMARK(BM_Dump)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

void BM_Build(benchmark::State& st) {
  TDane& d = Dane();
  Mierz(st, {d.cli, "build", d.json, d.wynik}, "/dev/null", d.jsonMB, false);
}
BENCHMARK(BM_Build)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
}  // namespace planora

int main(int argc, char** argv) {
  using namespace planora;
  if (argc == 4 && std::strcmp(argv[1], "--generuj") == 0) {
    QCoreApplication app(argc, argv);
    Generuj(std::atoll(argv[2]), QString::fromLocal8Bit(argv[3]));
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "--otworz") == 0) {
    // As planora-cli opens a document: a GUI application for text measurement.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TDokument dok;
    TWejWyj ww;
    return ww.CzytajDokument(dok, QString::fromLocal8Bit(argv[2]), false) == TWynikOdczytu::Ok ? 0 : 1;
  }
  std::vector<char*> reszta;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--elementow") == 0 && i + 1 < argc) {
      elementow = std::atoll(argv[++i]);
      continue;
    }
    reszta.push_back(argv[i]);
  }
  int n = static_cast<int>(reszta.size());
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&n, reszta.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete dane;
  return 0;
}

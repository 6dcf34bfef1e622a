// Measuring helpers shared by the benchmark programs.
#pragma once
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QGuiApplication>
#include <ctime>

// Processor time (user + system, seconds) of the child processes waited for
// so far: a peer program's cost without the wall time it waits on the disk.
inline double CzasProcesoraDzieci() {
  rusage r{};
  getrusage(RUSAGE_CHILDREN, &r);
  return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
         static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// Processor time of this thread (the kernel's part included): on a shared
// machine it does not count the time others hold the processor.
inline double CzasProcesora() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The main() of a benchmark program whose drawings measure text: fonts need a
// GUI application (offscreen unless a platform is set).
inline int BenchmarkiZCzcionkami(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

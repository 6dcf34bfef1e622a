// Measuring helpers shared by the benchmark programs.
#pragma once
#include <sys/resource.h>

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

#pragma once

#include <benchmark/benchmark.h>

#include <sys/types.h>

#include <ctime>
#include <functional>
#include <map>
#include <string>

namespace kobalune {

// What a benchmark found out, by name.
using Figures = std::map<std::string, double>;

// Measures in a process of its own, since the game runs only once in each, and reports the figures as counters.
// A fault or a crash fails the benchmark.
void MeasureApart(benchmark::State& state, const std::function<Figures()>& measure);

// Registers a benchmark that measures once, apart. The braces that follow give its figures.
#define KOBALUNE_MEASURE(name)                                               \
  Figures Measure##name();                                                   \
  void name(benchmark::State& state) { MeasureApart(state, Measure##name); } \
  BENCHMARK(name)->Iterations(1)->Unit(benchmark::kSecond);                  \
  Figures Measure##name()

double Milliseconds(clockid_t clock);

// Processor time, which other programs hardly disturb: that of this thread, unless another clock is named.
template <class Work>
double MillisecondsFor(Work work, clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
  const double start = Milliseconds(clock);
  work();
  return Milliseconds(clock) - start;
}

// Of this process, or of another.
double ResidentMegabytes();
double ResidentMegabytesOf(pid_t pid);

// The highest resident size of this process since it began or since the last reset, as the kernel keeps it: every
// moment counts, however short, and reading it costs nothing in between.
double PeakResidentMegabytes();
// Starts the highest afresh from the resident size of this moment.
void ResetPeakResident();

// Whole frames of the world as it is, against nothing but the calls to SDL for the same quads.
Figures CompareDrawing();

}  // namespace kobalune

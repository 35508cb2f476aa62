// Every benchmark times its subject and its yardstick in the same run, and reports their ratio
// beside the bound that it should stay under.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <limits>

namespace treasury::bench {

template <class Work>
double seconds_of(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Both return the seconds that they took for `items` items. They take turns, and the best round
/// of each counts, so that a busy moment of the machine spoils neither.
template <class Subject, class Yardstick>
void report_ratio(benchmark::State& state, double bound, double items, Subject&& subject,
                  Yardstick&& yardstick) {
  double subject_seconds = std::numeric_limits<double>::max();
  double yardstick_seconds = subject_seconds;
  for (auto round : state) {
    yardstick_seconds = std::min(yardstick_seconds, yardstick());
    const double seconds = subject();
    state.SetIterationTime(seconds);
    subject_seconds = std::min(subject_seconds, seconds);
  }
  state.counters["ratio"] = subject_seconds / yardstick_seconds;
  state.counters["bound"] = bound;
  state.counters["us_each"] = subject_seconds / items * 1e6;
}

/// The bytes that the process has allocated and not freed.
std::size_t heap_in_use();

/// How many times the process has called `operator new`.
std::size_t allocation_count();

}  // namespace treasury::bench

#define RATIO_BENCHMARK(function) \
  BENCHMARK(function)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond)

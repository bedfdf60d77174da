/*
 * Measures the crowd in two ways: CrowdStep times single steps of the simulation and counts their
 * allocations, and CrowdDrawing compares the drawing of the same scene. The counter is fed by the
 * replaced global operators, so it sees the allocations of the whole program.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>

#include "bench/crowd.h"
#include "bench/measure.h"
#include "engine/content/assets.h"
#include "platform/system/machine.h"
#include "play/simulation.h"

namespace {

std::atomic<int64_t> allocations = 0;

}  // namespace

// Counting allocations means replacing the global allocator, which can only stand on the C one.
[[gnu::noinline]] void* operator new(size_t bytes) {
  ++allocations;
  // malloc may give null for zero bytes, which the next line would take for a lack of memory.
  void* memory = std::malloc(std::max<size_t>(bytes, 1));  // NOLINT(cppcoreguidelines-no-malloc)
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);  // NOLINT(cppcoreguidelines-no-malloc)
}
[[gnu::noinline]] void operator delete(void* memory, size_t /*bytes*/) noexcept {
  std::free(memory);  // NOLINT(cppcoreguidelines-no-malloc)
}

namespace kobalune {
namespace {

void StartCrowd(Simulation& simulation) {
  Assets::AddFolder(Machine::ProgramFolder() / "fixtures");
  Object::Create("Crowd")->Add<Crowd>();
  simulation.Wait(1);
}

void CrowdStep(benchmark::State& state) {
  Simulation simulation;
  StartCrowd(simulation);
  int64_t made = 0;
  for ([[maybe_unused]] auto each : state) {
    // Only the difference across the step counts, which leaves out the setup and the benchmark's
    // own work.
    const int64_t before = allocations;
    simulation.Step();
    made += allocations - before;
  }
  // The sum over all steps: 100 steps of 3 allocations give 300.
  state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(CrowdStep)->Unit(benchmark::kMillisecond);

KOBALUNE_MEASURE(CrowdDrawing) {
  Simulation simulation;
  StartCrowd(simulation);
  return CompareDrawing();
}

}  // namespace
}  // namespace kobalune

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "platform/save/save_folder.h"

namespace kobalune {
namespace {

constexpr int kStoredKeys = 5000;

// One flush with the given number of changed keys, spread over the whole table.
void Flush(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("kobalune-bench-" + std::to_string(getpid()));
  {
    SaveFolder file(folder);
    Store store(file);
    for (int key = 0; key < kStoredKeys; ++key) store.SetInt("KEY_" + std::to_string(key), 0);
    store.Flush();
    int round = 0;
    for ([[maybe_unused]] auto each : state) {
      ++round;
      for (int64_t i = 0; i < state.range(0); ++i) store.SetInt("KEY_" + std::to_string(i * 241 % kStoredKeys), round);
      store.Flush();
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(Flush)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kobalune

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <ctime>

#include "bench/crowd.h"
#include "engine/content/assets.h"
#include "platform/graphics/painter.h"
#include "platform/system/machine.h"
#include "play/simulation.h"

namespace {

std::atomic<int64_t> allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(size_t bytes) {
  ++allocations;
  void* memory = std::malloc(std::max<size_t>(bytes, 1));
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t /*bytes*/) noexcept { std::free(memory); }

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
    const int64_t before = allocations;
    simulation.Step();
    made += allocations - before;
  }
  state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(CrowdStep)->Unit(benchmark::kMillisecond);

// The processor time of all threads, since a driver without a graphics card draws on threads of its own.
// Reading a pixel back waits until the drawing is really done.
template <class Draw>
double MillisecondsToDraw(SDL_Renderer* renderer, Draw draw) {
  const std::clock_t start = std::clock();
  draw();
  const SDL_Rect corner{0, 0, 1, 1};
  uint32_t pixel = 0;
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// The crowd's finished quads, so that drawing them is nothing but the calls to SDL.
QuadBatch BareQuads(PictureCache& pictures) {
  DrawList list;
  list.Gather();
  const DrawPass& pass = list.Passes().front();
  const Box stage{{}, Screen::Size()};
  QuadBatch quads(pictures);
  quads.Begin(ViewOf(pass, stage), stage);
  for (const DrawItem* item : pass.items) quads.Add(*item);
  return quads;
}

// Whole frames take turns with bare ones, so that both meet the same load on the machine.
void CrowdDrawing(benchmark::State& state) {
  Simulation simulation;
  StartCrowd(simulation);
  const HiddenWindow window(Screen::Size());
  SDL_Renderer* renderer = window.Renderer();
  Painter painter(renderer);
  painter.Capture();
  const QuadBatch quads = BareQuads(painter.Pictures());

  double whole = 0;
  double bare = 0;
  for ([[maybe_unused]] auto each : state) {
    whole += MillisecondsToDraw(renderer, [&] { painter.Paint(Haste::Live); });
    bare += MillisecondsToDraw(renderer, [&] {
      SDL_RenderClear(renderer);
      quads.Draw(renderer);
    });
  }
  state.counters["whole_ms"] = {whole, benchmark::Counter::kAvgIterations};
  state.counters["bare_ms"] = {bare, benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = whole / bare;
}
BENCHMARK(CrowdDrawing)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kobalune

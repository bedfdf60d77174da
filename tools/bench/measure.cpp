#include "bench/measure.h"

#include <unistd.h>

#include <fstream>

#include "engine/engine.h"
#include "platform/graphics/painter.h"
#include "play/own_process.h"
#include "support/temp_folder.h"

namespace kobalune {
namespace {

// The time of all threads, since a driver without a graphics card draws on threads of its own.
// Reading a pixel back waits until the drawing is really done.
template <class Draw>
double MillisecondsToDraw(SDL_Renderer* renderer, Draw draw) {
  const auto draw_and_wait = [&] {
    draw();
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  };
  return MillisecondsFor(draw_and_wait, CLOCK_PROCESS_CPUTIME_ID);
}

// The finished quads of each pass.
std::vector<QuadBatch> BareQuads(PictureCache& pictures) {
  DrawList list;
  list.Gather();
  const Box stage{{}, Screen::Size()};
  std::vector<QuadBatch> passes;
  for (const DrawPass& pass : list.Passes()) {
    QuadBatch& quads = passes.emplace_back(pictures);
    quads.Begin(ViewOf(pass, stage), stage);
    for (const DrawItem* item : pass.items) quads.Add(*item);
  }
  return passes;
}

}  // namespace

void MeasureApart(benchmark::State& state, const std::function<Figures()>& measure) {
  const TempFolder folder;
  // A failure is reported rather than left to end the process at once, so that the programs that a measurement has
  // started are stopped on the way out.
  const auto write_figures = [&] {
    try {
      const Figures figures = measure();
      std::ofstream file(folder.path / "figures");
      for (const auto& [name, value] : figures) file << name << ' ' << value << '\n';
    } catch (const std::exception& error) {
      ReportFault(error.what());
    }
    return FaultCount() == 0;
  };
  for ([[maybe_unused]] auto each : state) {
    if (!RunInOwnProcess(write_figures)) state.SkipWithError("the run failed");
  }
  std::ifstream file(folder.path / "figures");
  for (std::string name; file >> name;) file >> state.counters[name].value;
}

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
}

double ResidentMegabytes() { return ResidentMegabytesOf(getpid()); }

// None when the process is gone.
double ResidentMegabytesOf(pid_t pid) {
  double pages = 0;
  double resident = 0;
  std::ifstream("/proc/" + std::to_string(pid) + "/statm") >> pages >> resident;
  return resident * getpagesize() / (1024 * 1024);
}

double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string field; status >> field;) {
    if (field == "VmHWM:") {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1024;
    }
  }
  throw Fault("the process's highest resident size cannot be read");
}

void ResetPeakResident() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << 5 << std::flush;
  if (!clear) throw Fault("the process's highest resident size cannot be reset");
}

// The two take turns, so that both meet the same load on the machine. The game's frame is painted whole each time,
// as a frame in which everything moved would be, since the bare loop draws all of its quads.
Figures CompareDrawing() {
  constexpr int kFrames = 100;
  const HiddenWindow window(Screen::Size());
  SDL_Renderer* renderer = window.Renderer();
  Painter painter(renderer);
  painter.Capture();
  const std::vector<QuadBatch> passes = BareQuads(painter.Pictures());

  double whole = 0;
  double bare = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    whole += MillisecondsToDraw(renderer, [&] {
      painter.RepaintAll();
      painter.Paint(Haste::Live);
    });
    bare += MillisecondsToDraw(renderer, [&] {
      SDL_RenderClear(renderer);
      for (const QuadBatch& quads : passes) quads.Draw(renderer);
    });
  }
  return {{"whole_ms", whole / kFrames}, {"bare_ms", bare / kFrames}, {"ratio", whole / bare}};
}

}  // namespace kobalune

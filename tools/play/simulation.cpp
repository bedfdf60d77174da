#include "play/simulation.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/system/time.h"
#include "platform/graphics/offscreen.h"
#include "platform/graphics/stage.h"
#include "platform/graphics/typesetter.h"
#include "platform/save/save_folder.h"
#include "platform/system/machine.h"
#include "platform/system/screen_picture.h"

namespace kobalune {
namespace {

// Filling pixels is the graphics card's work, and a machine without one spends most of a frame on it. So live frames
// fill every pixel only five times a second, which is enough for whatever stays on screen for a moment.
constexpr int kFramesPerWholeFrame = 16;

int64_t StartOf(const std::string& clock) {
  const std::optional<int64_t> ticks = ParseLocalTime(clock);
  if (!ticks) throw std::invalid_argument("a time is written like 2026-01-01T10:00:00, not " + clock);
  return *ticks;
}

// Where bars stand beside a screen wider than 3:4, the game has the part between them.
Vec2 StageSize(Vec2 size, bool side_bars) { return side_bars ? StageOf(size).Size() : size; }

Addresses AddressesInContent() {
  Machine::LocateContent();
  return Addresses::Read();
}

}  // namespace

SimulatedHost::SimulatedHost(const SimulationOptions& options)
    : locale(options.locale),
      folder(options.data_dir),
      screen(std::make_unique<Offscreen>(options.size, options.check_repaints)) {}

SimulatedHost::~SimulatedHost() = default;

std::string SimulatedHost::Version() const { return Machine::GameVersion(); }
std::string SimulatedHost::SecureRandomBytes(size_t count) { return Machine::SecureRandomBytes(count); }
Image SimulatedHost::Capture() { return screen->Capture(); }
int SimulatedHost::ShowFrame(bool whole) { return screen->Show(whole); }
void SimulatedHost::Resize(Vec2 size) { screen->Resize(size); }

bool SimulatedHost::CaptureScreen(const std::string& file) {
  return SaveScreenPicture(Capture(), file, [this](const std::string& message) { messages.push_back(message); });
}

Simulation::Simulation(const SimulationOptions& options)
    : save(options.data_dir.empty() ? nullptr : std::make_unique<SaveFolder>(options.data_dir)),
      live(options.live),
      side_bars(options.side_bars),
      window_size(options.size),
      clock(StartOf(options.clock)),
      store(save ? Store(*save) : Store()),
      host(options),
      backend(AddressesInContent()),
      world({clock, store, options.speaker != nullptr ? *options.speaker : speaker, host, backend}, options.seed,
            StageSize(options.size, options.side_bars)) {
  UseRealFonts();
  for (const auto& [key, value] : options.settings) store.Set(key, value);
}

int Simulation::FramesIn(double seconds) { return static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)); }

void Simulation::Step(int frames) {
  for (; frames > 0; --frames) {
    clock.ticks += Clock::kTicksPerSecond / Time::kFramesPerSecond;
    world.Step();
    if (live) lost_pictures = host.ShowFrame(world.frame % kFramesPerWholeFrame == 0);
    AfterFrame();
  }
}

void Simulation::Shot(const std::string& file) {
  if (!host.CaptureScreen(file)) throw std::runtime_error(file + " cannot be written");
}

void Simulation::Wait(double seconds) { Step(FramesIn(seconds)); }

// As the window's loop does, the world takes the stage's size before its next step.
void Simulation::Resize(Vec2 size) {
  window_size = size;
  world.screen_size = StageSize(size, side_bars);
  host.Resize(size);
}

}  // namespace kobalune

#pragma once

#include <memory>
#include <string>

#include "engine/system/store.h"
#include "engine/world.h"
#include "platform/audio/silent_speaker.h"
#include "platform/graphics/image.h"
#include "platform/network/http_backend.h"
#include "platform/system/clocks.h"

namespace kobalune {

class Offscreen;

struct SimulationOptions {
  // Without a folder the save lives only in memory.
  std::string data_dir;
  uint64_t seed = 1;
  std::string clock = "2026-01-01T10:00:00";
  Vec2 size{750, 1334};
  std::string locale = "en_US";
  // Stored before the first frame.
  StoredValues settings;
  // Takes the place of the silent speaker.
  Speaker* speaker = nullptr;
  // Whether a screen wider than 3:4 gets bars, as a window does.
  bool side_bars = true;
  // Whether every frame is drawn as a window draws it, rather than only when a picture is asked for.
  bool live = false;
  // Every how many live frames that fill the whole screen one is also painted afresh and compared with the one
  // painted in part, or 0 for none. A difference is a fault.
  int check_repaints = 0;
};

// The host of a game that has no window. It draws when asked for a picture, or for a live frame.
class SimulatedHost final : public Host {
 public:
  explicit SimulatedHost(const SimulationOptions& options);
  ~SimulatedHost() override;

  std::string Version() const override;
  bool IsInEEA() const override { return in_eea; }
  std::string Locale() const override { return locale; }
  std::string DataFolder() const override { return folder; }
  void Minimize() override { ++times_minimized; }
  bool CaptureScreen(const std::string& file) override;
  void OpenInBrowser(const std::string& address) override { opened_addresses.push_back(address); }
  void Share(const std::string& message, const std::string& picture) override { shares.emplace_back(message, picture); }
  std::string SecureRandomBytes(size_t count) override;

  Image Capture();
  // Tells how many pictures that the frame before showed the frame had to leave out.
  int ShowFrame(bool whole);
  void Resize(Vec2 size);

  int times_minimized = 0;
  // A test may place the player inside the European Economic Area.
  bool in_eea = false;
  std::vector<std::string> opened_addresses;
  // Each a message and a picture's file.
  std::vector<std::pair<std::string, std::string>> shares;
  // What a window would have shown the player in a box of its own.
  std::vector<std::string> messages;

 private:
  std::string locale;
  std::string folder;
  std::unique_ptr<Offscreen> screen;
};

// An empty world with the real content, on a simulated clock.
class Simulation {
 public:
  explicit Simulation(const SimulationOptions& options = {});
  virtual ~Simulation() = default;

  // Steps the world; the wall clock moves along.
  void Step(int frames = 1);
  void Wait(double seconds);

  // Steps until `done()` holds, and tells whether it did in time.
  template <class Done>
  [[nodiscard]] bool WaitUntil(Done done, double seconds) {
    for (int left = FramesIn(seconds); !done(); --left) {
      if (left <= 0) return false;
      Step();
    }
    return true;
  }

  // Writes a PNG of the screen, or throws.
  void Shot(const std::string& file);
  // Gives the screen a new size in pixels, as a player who drags the window's edge does, from the next frame on.
  void Resize(Vec2 size);

  // How many pictures that the live frame before showed the last one had to leave out; none without live frames.
  int LostPictures() const { return lost_pictures; }

 protected:
  // Runs after each frame.
  virtual void AfterFrame() {}

 private:
  static int FramesIn(double seconds);

  std::unique_ptr<SaveFile> save;
  bool live;
  bool side_bars;
  int lost_pictures = 0;

 public:
  // With its side bars, if it has any. Only `Resize` changes it.
  Vec2 window_size;
  SimulatedClock clock;
  Store store;
  SilentSpeaker speaker;
  SimulatedHost host;
  HttpBackend backend;
  World world;
};

}  // namespace kobalune

/*
 * Stands in for a real speaker: Start counts the sound, and a looped one also gets a voice that
 * lists it for as long as it exists.
 */
#include "platform/audio/silent_speaker.h"

namespace kobalune {
namespace {

class SilentLoop final : public Voice {
 public:
  SilentLoop(std::multiset<std::string>& all, const std::string& sound) : loops(all), entry(all.insert(sound)) {}
  // Erases its own entry alone; erasing by name would drop every loop of that sound.
  ~SilentLoop() override { loops.erase(entry); }

  bool IsLive() const override { return true; }
  void SetPaused(bool /*paused*/) override {}
  void SetGain(float /*gain*/) override {}
  void SetPitch(float /*pitch*/) override {}

 private:
  std::multiset<std::string>& loops;
  std::multiset<std::string>::iterator entry;
};

}  // namespace

std::unique_ptr<Voice> SilentSpeaker::Start(const std::string& sound, bool loop, float /*gain*/, float /*pitch*/) {
  ++starts[sound];
  return loop ? std::make_unique<SilentLoop>(loops, sound) : nullptr;
}

}  // namespace kobalune

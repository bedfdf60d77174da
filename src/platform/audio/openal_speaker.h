#pragma once

#include <AL/alc.h>

#include <map>
#include <set>
#include <vector>

#include "engine/audio/speaker.h"

namespace kobalune {

// Real sound. Music is streamed from its file; effects are decoded once and kept. It must outlive its voices.
class OpenAlSpeaker final : public Speaker {
 public:
  static constexpr int kLoopbackRate = 44100;

  // The machine's own speaker; without one, a silent speaker and a warning.
  static std::unique_ptr<Speaker> OpenOrSilent();
  // A speaker that plays only into `Listen`.
  static std::unique_ptr<OpenAlSpeaker> OpenLoopback();

  OpenAlSpeaker(const OpenAlSpeaker&) = delete;
  OpenAlSpeaker& operator=(const OpenAlSpeaker&) = delete;
  ~OpenAlSpeaker() override;

  std::unique_ptr<Voice> Start(const std::string& sound, bool loop, float gain, float pitch) override;
  void Update() override;
  void SetSuspended(bool suspended) override;

  // The next samples of the loopback device, in mono.
  std::vector<float> Listen(int frames);

 private:
  class SourceVoice;
  class StreamVoice;

  OpenAlSpeaker(ALCdevice* opened, ALCcontext* made) : device(opened), context(made) {}
  static std::unique_ptr<OpenAlSpeaker> OpenOn(ALCdevice* device, const int* attributes);
  std::unique_ptr<SourceVoice> Load(const std::string& sound, bool loop);
  unsigned BufferOf(const std::string& sound);

  ALCdevice* device;
  ALCcontext* context;
  std::map<std::string, unsigned> effects;
  std::set<StreamVoice*> streams;
  std::set<std::string> unplayable;
};

}  // namespace kobalune

#pragma once

#include <map>
#include <set>

#include "engine/audio/speaker.h"

namespace kobalune {

// Makes no sound, but keeps count. A sound that does not loop is over at once.
class SilentSpeaker final : public Speaker {
 public:
  std::unique_ptr<Voice> Start(const std::string& sound, bool loop, float gain, float pitch) override;

  int TimesStarted(const std::string& sound) const { return starts.contains(sound) ? starts.at(sound) : 0; }
  bool IsLooping(const std::string& sound) const { return loops.contains(sound); }

 private:
  std::map<std::string, int> starts;
  std::multiset<std::string> loops;
};

}  // namespace kobalune

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/speaker.h"
#include "engine/objects/component.h"

namespace kobalune {

// Plays one sound that can be stopped and paused, and any number of one-shots over it. It falls silent with its object.
class AudioSource final : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnDisable() override { Stop(); }

  // Plays `clip` from its start.
  void Play();
  void PlayOneShot(const std::string& sound, float volume_factor = 1);
  void Stop();
  void Pause() { SetPaused(true); }
  void Resume() { SetPaused(false); }
  bool IsPlaying() const;

  float Volume() const { return volume; }
  void SetVolume(float new_volume);
  void SetPitch(float new_pitch);
  void SetMuted(bool mute);

  // A name such as "Sound/se_Coin". Both hold from the next `Play`.
  std::string clip;
  bool loop = false;

 private:
  struct Playing {
    std::unique_ptr<Voice> voice;
    float factor = 1;
    bool one_shot = false;
  };

  void Start(const std::string& sound, float factor, bool one_shot);
  void SetPaused(bool pause);
  void Retune();

  std::vector<Playing> voices;
  float volume = 1;
  float pitch = 1;
  bool muted = false;
  bool paused = false;
};

}  // namespace kobalune

#pragma once

#include <memory>
#include <string>

namespace kobalune {

// One sound as it plays. Destroying it ends the sound.
class Voice {
 public:
  virtual ~Voice() = default;

  // True until the sound has ended, also while it is paused.
  virtual bool IsLive() const = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual void SetGain(float gain) = 0;
  virtual void SetPitch(float pitch) = 0;
};

// Where sound goes.
class Speaker {
 public:
  virtual ~Speaker() = default;

  // Starts a sound such as "Sound/se_Coin". One that cannot be played gives no voice.
  virtual std::unique_ptr<Voice> Start(const std::string& sound, bool loop, float gain, float pitch) = 0;
  // Called once a frame, to keep streamed music fed.
  virtual void Update() {}
  // Silences everything while the game is in the background.
  virtual void SetSuspended(bool /*suspended*/) {}
};

}  // namespace kobalune

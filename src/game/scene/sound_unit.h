#pragma once

#include "game/scene/sound.h"

namespace kobalune {

// The voice of one thing in the world. It plays once, loops, or repeats on a timer, and follows one of the two volumes.
class SoundUnit : public Component {
 public:
  enum class Mode { OneShot, Loop, Timer, Random };

  void Declare(Fields& fields) override;
  // An authored unit sets itself up; one added at run time can still be given its settings until then.
  void OnStart() override { Init(); }
  void Update() override;

  // Only the first call sets the source up.
  Ref<SoundUnit> Init();
  // Silent until asked.
  Ref<SoundUnit> Init(Sound::Type type);
  // Loops; repeats every `every` seconds; repeats after random waits.
  Ref<SoundUnit> Init(Sound::Type type, std::string sound);
  Ref<SoundUnit> Init(Sound::Type type, std::string sound, float every);
  Ref<SoundUnit> Init(Sound::Type type, std::string sound, float min_timer, float max_timer);

  void Play(SeType type, bool loop) { Play(Sound::GetSe(type), loop); }
  void Play(BgmType type, bool loop) { Play(Sound::GetBgm(type), loop); }
  void Play();
  // Over whatever it is playing.
  void PlaySe(SeType type);
  void Stop();
  bool IsPlay();

  Sound::Type audio_type = Sound::Type::SE;
  bool auto_start = false;
  std::string clip;
  // In night mode this takes the place of `clip` in the evening and at night.
  bool night_mode = false;
  std::string night_clip;
  // Falls silent while a screen is open.
  bool field = false;
  Mode mode = Mode::Loop;
  float timer = 0;
  float timer_max = 0;

 private:
  Ref<SoundUnit> Init(Sound::Type type, std::string sound, Mode repeat);
  Ref<AudioSource> Source();
  void Play(std::string sound, bool loop);
  void Begin();
  void FollowVolume(float music, float effects);
  void SetTimer();

  Ref<AudioSource> audiosource;
  // The shared player exists and the unit is set up.
  bool running = false;
  float timeout = 0;
  float counter = 0;
  bool field_open = false;
};

}  // namespace kobalune

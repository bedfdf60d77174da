/*
 * Gives an object its own audio source that follows a shared volume. The Init overloads store
 * their settings and end in the plain Init, which prepares the source once. Begin then starts the
 * unit, at once if the shared player exists and otherwise when it is created. From there Update
 * runs the timers and the muting.
 */
#include "game/scene/sound_unit.h"

#include "game/scene/date_manager.h"
#include "game/ui/ui.h"

namespace kobalune {

KOBALUNE_COMPONENT(SoundUnit);

void SoundUnit::Declare(Fields& fields) {
  fields("audio_type", audio_type);
  fields("auto_start", auto_start);
  fields("clip", clip);
  fields("night_mode", night_mode);
  fields("night_clip", night_clip);
  fields("field", field);
  fields("mode", mode);
  fields("timer", timer);
  fields("timer_max", timer_max);
}

Ref<SoundUnit> SoundUnit::Init() {
  // The source doubles as the mark of a finished setup. Settings given later still change the
  // fields, but not the loop flag or clip already handed to the source.
  if (audiosource) return this;
  audiosource = Owner()->Get<AudioSource>();
  if (!audiosource) audiosource = Owner()->Add<AudioSource>();
  audiosource->loop = mode == Mode::Loop;
  audiosource->clip = clip;
  if (Sound::SetVolumeChangeEvent({this, &SoundUnit::FollowVolume})) {
    Begin();
  } else {
    Sound::SetNotificationInitEvent({this, &SoundUnit::Begin});
  }
  return this;
}

Ref<SoundUnit> SoundUnit::Init(Sound::Type type) { return Init(type, "", Mode::OneShot); }
Ref<SoundUnit> SoundUnit::Init(Sound::Type type, std::string sound) { return Init(type, std::move(sound), Mode::Loop); }

Ref<SoundUnit> SoundUnit::Init(Sound::Type type, std::string sound, float every) {
  timer = every;
  return Init(type, std::move(sound), Mode::Timer);
}

Ref<SoundUnit> SoundUnit::Init(Sound::Type type, std::string sound, float min_timer, float max_timer) {
  timer = min_timer;
  timer_max = max_timer;
  return Init(type, std::move(sound), Mode::Random);
}

Ref<SoundUnit> SoundUnit::Init(Sound::Type type, std::string sound, Mode repeat) {
  audio_type = type;
  // An empty sound means that the unit waits for a Play call.
  auto_start = !sound.empty();
  clip = std::move(sound);
  mode = repeat;
  return Init();
}

Ref<AudioSource> SoundUnit::Source() { return Init()->audiosource; }

void SoundUnit::Begin() {
  running = true;
  FollowVolume(Sound::GetBgmVolume(), Sound::GetSeVolume());
  // The timed modes do not sound here; their first play comes after the first wait.
  if (auto_start && (mode == Mode::OneShot || mode == Mode::Loop)) audiosource->Play();
  field_open = static_cast<bool>(UI::GetField());
  SetTimer();
}

void SoundUnit::FollowVolume(float music, float effects) {
  audiosource->SetVolume(audio_type == Sound::Type::SE ? effects : music);
}

void SoundUnit::SetTimer() {
  counter = 0;
  // Random mode draws a new wait each time, so with 2 and 5 the gaps vary within that range.
  timeout = mode == Mode::Random ? Random::Range(timer, timer_max) : timer;
}

void SoundUnit::Update() {
  if (!running) return;
  if (mode == Mode::Timer || mode == Mode::Random) {
    counter += Time::kDelta;
    if (counter >= timeout) {
      Play();
      // The counter restarts from 0, so time past the limit is not carried into the next wait.
      SetTimer();
    }
  }
  // Acts only when the screen opens or closes, not on each update.
  if (field && field_open != static_cast<bool>(UI::GetField())) {
    field_open = !field_open;
    audiosource->SetMuted(field_open);
  }
}

void SoundUnit::Play(std::string sound, bool loop) {
  // Init makes this work before OnStart has run. A request made before the shared player exists is
  // dropped, not queued.
  if (!Init()->running) return;
  audiosource->loop = loop;
  audiosource->clip = std::move(sound);
  Play();
}

void SoundUnit::Play() {
  if (!Init()->running) return;
  if (night_mode) {
    const TimeZone zone = DateManager::GetTimeZone();
    // The choice is made when a play starts, so a sound that is already looping keeps its clip
    // when the time zone changes.
    audiosource->clip = zone == TimeZone::Morning || zone == TimeZone::Daytime ? clip : night_clip;
  }
  if (!audiosource->clip.empty()) audiosource->Play();
}

void SoundUnit::PlaySe(SeType type) {
  if (Init()->running) audiosource->PlayOneShot(Sound::GetSe(type));
}

void SoundUnit::Stop() { Source()->Stop(); }
bool SoundUnit::IsPlay() { return Source()->IsPlaying(); }

}  // namespace kobalune

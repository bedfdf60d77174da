/*
 * Plays sounds through the platform's speaker and holds on to the voices it has started, so that
 * later changes of volume, pitch, mute or pause reach them. Play replaces the main sound,
 * PlayOneShot adds another beside it, and both go through Start.
 */
#include "engine/audio/audio_source.h"

#include "engine/content/fields.h"
#include "engine/system/platform.h"

namespace kobalune {

KOBALUNE_COMPONENT(AudioSource);

void AudioSource::Declare(Fields& fields) {
  fields("clip", clip);
  fields("loop", loop);
  fields("volume", volume);
  fields("pitch", pitch);
}

void AudioSource::Play() {
  // One-shots are spared and sound on over the new start.
  std::erase_if(voices, [](const Playing& playing) { return !playing.one_shot; });
  SetPaused(false);
  Start(clip, 1, false);
}

void AudioSource::PlayOneShot(const std::string& sound, float volume_factor) { Start(sound, volume_factor, true); }

void AudioSource::Start(const std::string& sound, float factor, bool one_shot) {
  // Voices that have ended are cleared out here, which keeps the list from growing with every
  // one-shot.
  std::erase_if(voices, [](const Playing& playing) { return !playing.voice->IsLive(); });
  if (sound.empty() || !IsAwake()) return;
  // A muted source still starts its sound, at gain 0, so it can be heard partway through once
  // unmuted.
  auto voice = GetPlatform().speaker.Start(sound, loop && !one_shot, muted ? 0 : volume * factor, pitch);
  if (voice) voices.push_back({std::move(voice), factor, one_shot});
}

void AudioSource::Stop() {
  voices.clear();
  // PlayOneShot leaves this flag alone, so if it stayed set, a one-shot started after Stop would
  // not count as playing.
  paused = false;
}

void AudioSource::SetPaused(bool pause) {
  paused = pause;
  for (const Playing& playing : voices) playing.voice->SetPaused(pause);
}

bool AudioSource::IsPlaying() const {
  return !paused && std::any_of(voices.begin(), voices.end(), [](const Playing& one) { return one.voice->IsLive(); });
}

void AudioSource::SetVolume(float new_volume) {
  volume = std::clamp(new_volume, 0.0F, 1.0F);
  Retune();
}

void AudioSource::SetPitch(float new_pitch) {
  pitch = new_pitch;
  Retune();
}

void AudioSource::SetMuted(bool mute) {
  muted = mute;
  Retune();
}

void AudioSource::Retune() {
  for (const Playing& playing : voices) {
    // The factor is kept apart from the volume so that the gain can be worked out afresh: a factor
    // of 0.4 at volume 0.5 gives 0.2.
    playing.voice->SetGain(muted ? 0 : volume * playing.factor);
    playing.voice->SetPitch(pitch);
  }
}

}  // namespace kobalune

/*
 * Runs music and effects through two sources of one shared player, which Init loads once. The
 * music calls reach straight through `instance`, so Init has to come before them, while PlaySe and
 * the looped effects do nothing without it. Fading is only a state that FadeOutBgm sets and Update
 * carries out. Listeners are held outside the player and can therefore register before it exists.
 */
#include "game/scene/sound.h"

#include <fmt/core.h>

#include "game/data/data.h"
#include "game/data/utils.h"

namespace kobalune {
namespace {

// The volume that fading music loses a second, and the share of it that is left behind a screen.
constexpr float kFadeRate = 0.15F;
constexpr float kSmallDivisor = 3;

Event<float, float> volume_changed;
Event<> created;

Ref<AudioSource> Music() { return Sound::instance->audio_source[Sound::Type::BGM]; }
Ref<AudioSource> Effects() { return Sound::instance->audio_source[Sound::Type::SE]; }

// Builds the enumerator's name: family "Store" with number 2 gives "Store_2". A name that BgmType
// lacks throws.
BgmType NumberedTrack(std::string_view family, int number) {
  const std::string name = fmt::format("{}_{}", family, number);
  const std::optional<BgmType> track = EnumFromName<BgmType>(name);
  if (!track) throw Fault("there is no music " + name);
  return *track;
}

void SetMusicLevel(float volume, Sound::BgmState state) {
  // With the saved volume at 0, both the level and the state stay as they are.
  if (volume == 0) return;
  Music()->SetVolume(volume);
  Sound::instance->state = state;
}

// The list is taken by value because the routine goes on after its caller has returned, and a
// reference could dangle by then.
Routine PlayInTurn(float time, List<SeType> types) {
  for (const SeType type : types) {
    Sound::PlaySe(type);
    co_await WaitSeconds{time};
  }
}

}  // namespace

KOBALUNE_COMPONENT(Sound);

void Sound::Declare(Fields& fields) { fields("audio_source", audio_source); }

void Sound::Init() {
  if (instance) return;
  instance = Utils::Load<Sound>("Prefab/Data/Sound", nullptr);
  instance->Owner()->KeepAcrossScenes();
  Music()->SetVolume(Data::instance->bgm_volume);
  Effects()->SetVolume(Data::instance->se_volume);
  // Called after both volumes are set, so that listeners who read them get the saved levels. The
  // list is then cleared, as the player is created only once.
  created();
  created.Clear();
}

void Sound::Update() {
  if (state != BgmState::FadeOut) return;
  // From 0.6 the music takes 0.6 / 0.15 = 4 seconds to fade out.
  const float volume = GetBgmVolume() - kFadeRate * Time::kDelta;
  // At the end the saved volume is restored before the stop, since PlayBgm does not set it and the
  // next track would start silent.
  Music()->SetVolume(volume > 0 ? volume : Data::instance->bgm_volume);
  if (volume <= 0) StopBgm();
}

std::string Sound::GetSe(SeType type) { return "Sound/se_" + Lowercase(EnumName(type)); }
std::string Sound::GetBgm(BgmType type) { return "Sound/bgm_" + Lowercase(EnumName(type)); }

void Sound::PlaySe(SeType type) {
  if (instance) Effects()->PlayOneShot(GetSe(type), Data::instance->se_volume);
}

void Sound::PlaySe(float time, List<SeType> types) {
  if (instance) instance->StartRoutine(PlayInTurn(time, std::move(types)));
}

void Sound::PlayLoopSe(SeType type) {
  if (!instance) return;
  Effects()->clip = GetSe(type);
  Effects()->Play();
}

void Sound::StopLoopSe(Type channel) {
  if (!instance) return;
  instance->audio_source[channel]->Stop();
  instance->audio_source[channel]->clip.clear();
}

void Sound::PlayBgm(BgmType type, bool loop) {
  const Ref<AudioSource> music = Music();
  music->loop = loop;
  if (music->clip != GetBgm(type)) {
    music->Stop();
    music->clip = GetBgm(type);
    music->Play();
  }
  // This also ends a fade in progress, because Update acts only in the FadeOut state.
  instance->state = BgmState::Play;
}

void Sound::PlayBgm(FieldType screen, bool loop) { PlayBgm(NumberedTrack("Field", ToInt(screen)), loop); }
void Sound::PlayBgm(int area, bool loop) { PlayBgm(NumberedTrack("Store", area), loop); }

void Sound::PlayBgm(int area, int villa, bool loop) {
  PlayBgm(area == Area::NONE ? NumberedTrack("Villa", villa) : NumberedTrack("Store", area), loop);
}

// Goes through the effects source at the music's volume, so the current track and its clip are
// left alone.
void Sound::PlayOneShotBgm(BgmType type) { Effects()->PlayOneShot(GetBgm(type), Data::instance->bgm_volume); }

// A stopped track is forgotten, so that asking for it again starts it.
void Sound::StopBgm() {
  StopLoopSe(Type::BGM);
  instance->state = BgmState::Stop;
}

void Sound::PauseBgm() {
  // Unlike StopBgm this keeps the clip, so that UnPauseBgm has something to resume.
  Music()->Pause();
  instance->state = BgmState::Stop;
}

void Sound::UnPauseBgm() {
  Music()->Resume();
  instance->state = BgmState::Play;
}

bool Sound::IsPlayBgm() { return Music()->IsPlaying(); }
void Sound::FadeOutBgm() { instance->state = BgmState::FadeOut; }
// A saved volume of 0.6 becomes 0.2. The saved value itself does not change, so SetBgmNormal can
// return to it.
void Sound::SetBgmSmall() { SetMusicLevel(Data::instance->bgm_volume / kSmallDivisor, BgmState::Small); }
void Sound::SetBgmNormal() { SetMusicLevel(Data::instance->bgm_volume, BgmState::Play); }
void Sound::SetBgmPitch(float speed) { Music()->SetPitch(speed); }

float Sound::GetBgmVolume() { return Music()->Volume(); }
float Sound::GetSeVolume() { return Effects()->Volume(); }

void Sound::SetBgmVolume(float volume) {
  Music()->SetVolume(volume);
  volume_changed(GetBgmVolume(), GetSeVolume());
  Data::instance->SetBgmVolume(volume);
}

void Sound::SetSeVolume(float volume) {
  Effects()->SetVolume(volume);
  volume_changed(GetBgmVolume(), GetSeVolume());
  Data::instance->SetSeVolume(volume);
}

void Sound::SetNotificationInitEvent(Callback<> listener) { created.Add(std::move(listener)); }

bool Sound::SetVolumeChangeEvent(VolumeListener listener) {
  // The listener is added in either case. A caller that gets false can wait for the player through
  // SetNotificationInitEvent.
  volume_changed.Add(std::move(listener));
  return static_cast<bool>(instance);
}

void Sound::ResetSetting() {
  created.Clear();
  // Nothing else here empties this list, which is a global and outlasts a scene.
  volume_changed.Clear();
}

}  // namespace kobalune

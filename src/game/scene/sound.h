#pragma once

#include "engine/engine.h"
#include "game/scene/bgm_type.h"
#include "game/scene/field_type.h"
#include "game/scene/se_type.h"

namespace kobalune {

// The one player of music and effects. It follows the two saved volumes and outlives the scenes.
class Sound : public Component {
 public:
  enum class Type { BGM, SE, MAX };
  enum class BgmState { Stop, Play, FadeOut, Small };
  using BgmType = kobalune::BgmType;
  using SeType = kobalune::SeType;
  // Hears the volumes of the music and of the effects.
  using VolumeListener = Callback<float, float>;

  static inline Ref<Sound> instance;

  // Only the first call acts. Until then, effects are silent.
  static void Init();

  // The names by which an `AudioSource` knows them.
  static std::string GetSe(SeType type);
  static std::string GetBgm(BgmType type);

  static void PlaySe(SeType type);
  // One after another, `time` seconds apart.
  static void PlaySe(float time, List<SeType> types);
  static void PlayLoopSe(SeType type);
  static void StopLoopSe(Type channel = Type::SE);

  // A track that is already on goes on undisturbed.
  static void PlayBgm(BgmType type, bool loop);
  static void PlayBgm(FieldType screen, bool loop);
  static void PlayBgm(int area, bool loop);
  // The villa's track for area -1, else the area's.
  static void PlayBgm(int area, int villa, bool loop);
  static void PlayOneShotBgm(BgmType type);
  static void StopBgm();
  static void PauseBgm();
  static void UnPauseBgm();
  static bool IsPlayBgm();
  static void FadeOutBgm();
  static void SetBgmSmall();
  static void SetBgmNormal();
  static void SetBgmPitch(float speed);

  static float GetBgmVolume();
  static float GetSeVolume();
  // These also save the volume.
  static void SetBgmVolume(float volume);
  static void SetSeVolume(float volume);
  static void SetBgmMute() { SetBgmVolume(0); }
  static void SetSeMute() { SetSeVolume(0); }

  // Runs once, when the player is created.
  static void SetNotificationInitEvent(Callback<> listener);
  // Tells whether the player exists already.
  static bool SetVolumeChangeEvent(VolumeListener listener);
  // Drops all listeners, ahead of a change of scene.
  static void ResetSetting();

  void Declare(Fields& fields) override;
  void Update() override;

  BgmState state = BgmState::Stop;
  EnumArray<Type, Ref<AudioSource>> audio_source;
};

}  // namespace kobalune

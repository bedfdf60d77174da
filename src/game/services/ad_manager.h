#pragma once

#include "engine/engine.h"

namespace kobalune {

// Keeps one rewarded video ready, and pauses the game while it plays.
class AdManager : public Component {
 public:
  enum class eState { NONE, LOADING, LOAD_COMPLETED, PLAYING };

  // The name by which the host's messages find it.
  static constexpr std::string_view kObjectName = "AdManager";
  static inline Ref<AdManager> instance;

  // Creates it the first time; it outlives the scenes.
  static Ref<AdManager> Init();
  // Asks for a video unless one has been asked for; false when none can be had now.
  static bool LoadVideo();
  static bool IsVideoLoadCompleted() { return instance && instance->state == eState::LOAD_COMPLETED; }
  static void PlayVideo(Callback<> completed, Callback<> failed);

  void OnMessage(Message& message) override;

 private:
  void VideoLoaded();
  void VideoFailedToLoad();
  void VideoPlayed() { EndVideo(completed_call); }
  void VideoFailedToPlay() { EndVideo(failed_call); }
  // The user has answered the consent form, which changes nothing here.
  void ConsentChanged();
  // The game shows no banner, so the height that the host gives it does not matter.
  void IgnoreBannerHeight() {}
  void EndVideo(const Callback<>& call);

  eState state = eState::NONE;
  Callback<> completed_call;
  Callback<> failed_call;
};

}  // namespace kobalune

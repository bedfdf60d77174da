/*
 * Takes one video from request to end, moved on by the game's calls and the host's messages, with
 * `state` recording how far it is. `Init` must run before `PlayVideo`, which uses `instance`
 * without a check.
 */
#include "game/services/ad_manager.h"

#include "game/data/utils.h"
#include "game/scene/manager.h"
#include "game/services/web_mediator.h"

namespace kobalune {

Ref<AdManager> AdManager::Init() {
  if (!instance) {
    instance = Object::Create(std::string(kObjectName))->Add<AdManager>();
    instance->Owner()->KeepAcrossScenes();
  }
  return instance;
}

bool AdManager::LoadVideo() {
  if (!instance || instance->state == eState::PLAYING) return false;
  if (instance->state == eState::NONE) {
    instance->state = eState::LOADING;
    WebMediator::LoadVideo();
  }
  // Also true while the video is still loading, so `IsVideoLoadCompleted` tells whether it can
  // play.
  return true;
}

void AdManager::PlayVideo(Callback<> completed, Callback<> failed) {
  Manager::Pause();
  instance->state = eState::PLAYING;
  instance->completed_call = std::move(completed);
  instance->failed_call = std::move(failed);
  WebMediator::PlayVideo();
}

void AdManager::OnMessage(Message& message) {
  message.Handle("videoAdLoaded", this, &AdManager::VideoLoaded);
  message.Handle("videoAdFailedToLoad", this, &AdManager::VideoFailedToLoad);
  message.Handle("videoAdPlayed", this, &AdManager::VideoPlayed);
  message.Handle("videoAdFailedToPlay", this, &AdManager::VideoFailedToPlay);
  message.Handle("changedConsentState", this, &AdManager::ConsentChanged);
  message.Handle("bannerAdSizeHeight", this, &AdManager::IgnoreBannerHeight);
}

void AdManager::VideoLoaded() {
  if (state == eState::LOADING) state = eState::LOAD_COMPLETED;
}

void AdManager::VideoFailedToLoad() {
  if (state == eState::LOADING) state = eState::NONE;
}

void AdManager::ConsentChanged() { Utils::Log("changedConsentState"); }

void AdManager::EndVideo(const Callback<>& call) {
  // Reset first, so that the callback may already ask for the next video with `LoadVideo`, which
  // refuses while PLAYING. The game resumes only once the callback has returned.
  state = eState::NONE;
  call();
  Manager::Resume();
}

}  // namespace kobalune

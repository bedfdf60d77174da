#include "game/services/web_mediator.h"

#include "game/data/utils.h"
#include "game/services/ad_manager.h"

namespace kobalune {
namespace {

constexpr float kVideoLength = 0.1F;

void Answer(std::string_view message) {
  if (const Ref<Object> listener = Object::FindNamed(AdManager::kObjectName)) listener->Send({message});
}

Routine ShowVideo() {
  co_await WaitSeconds{kVideoLength};
  Answer("videoAdPlayed");
}

}  // namespace

void WebMediator::Install() {
  if (instance) return;
  instance = Object::Create("WebMediator")->Add<WebMediator>();
  instance->Owner()->KeepAcrossScenes();
}

void WebMediator::SetConsentForm() { Utils::Log("SetContentForm..."); }

void WebMediator::LoadVideo() { Answer("videoAdLoaded"); }
void WebMediator::PlayVideo() { instance->StartRoutine(ShowVideo()); }

}  // namespace kobalune

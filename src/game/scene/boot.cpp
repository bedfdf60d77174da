/*
 * Brings the services up in order of need, then picks the first scene from the saved data. The
 * save is loaded first because the title's language and the choice in LoadGame both come from it.
 * A player who has not yet had the opening stays here and is offered the dogs; the others go on to
 * the wagon or the villa.
 */
#include "game/scene/boot.h"

#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/scene/loading.h"
#include "game/scene/sound.h"
#include "game/scene/touch_manager.h"
#include "game/services/ad_manager.h"
#include "game/services/backend_manager.h"
#include "game/services/web_mediator.h"
#include "game/staff/select_dog.h"

namespace kobalune {
namespace {

// How long the title stays, in seconds; less when the help pages are waiting.
constexpr float kTitleTime = 1;
constexpr float kTitleTimeBeforeHelp = 0.5F;

}  // namespace

KOBALUNE_COMPONENT(Boot);

void Boot::InitExteriorObj() { WebMediator::Install(); }

void Boot::OnCreate() {
  Loading::Init(Loading::Scene::Startup, -1);
  Data* data = Data::Init();
  data->LoadData();
  data->SetRestrict();
  const Ref<BackendManager> backend = BackendManager::Init();
  if (!BackendManager::IsCustomeIDCreated()) {
    backend->grant_check = true;
    backend->Login();
  }
  SpriteCommon::Init();
  title = Owner()->Get<SpriteRenderer>("title");
  // Needs both the loaded data, for the language, and SpriteCommon.
  title->sprite = SpriteCommon::GetTitle(data->lang);
  AdManager::Init();
  Sound::Init();
  Sound::SetBgmSmall();
  Sound::PlayBgm(BgmType::Field_9, true);
  PrefabData::Init();
  InitExteriorObj();
  LoadGame();
}

void Boot::LoadGame() {
  const Data& data = *Data::instance;
  if (data.opening == 0) {
    StartRoutine(OfferDogs());
  } else if (data.help_anim == 1) {
    // The help pages take the countryside, whatever main_area was saved.
    Loading::Next(Loading::Scene::Wagon, Area::COUNTRYSIDE, kTitleTimeBeforeHelp);
    Loading::SetTrigger();
  } else if (data.main_place == Place::VILLA_AREA) {
    Loading::Next(Loading::Scene::Villa, -1, kTitleTime);
  } else {
    Loading::Next(Loading::Scene::Wagon, data.main_area, kTitleTime);
  }
}

Routine Boot::OfferDogs() {
  co_await WaitSeconds{kTitleTime};
  tm = Owner()->Get<TouchManager>();
  // tm is filled in before SelectDog receives this Boot, so it can be reached from there.
  tm->SetMode(TouchManager::SubMode);
  Utils::Load<SelectDog>("Prefab/UI/SelectDog", Owner())->Init(*this);
  title->Owner()->SetActive(false);
}

}  // namespace kobalune

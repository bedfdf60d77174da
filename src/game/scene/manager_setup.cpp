/*
 * Brings a play scene up in one pass: saved data first, then services and territories, then
 * furniture and figures, and last music and the arrival show. Init runs the steps and the others
 * are its stages. They share area, data and tm, so a step may only use what an earlier one has
 * set.
 */
#include "game/scene/manager.h"

#include <fmt/format.h>
#include "game/data/data.h"
#include "game/data/price.h"
#include "game/data/utils.h"
#include "game/kitchen/crepe_manager.h"
#include "game/scene/boot.h"
#include "game/scene/camera_object.h"
#include "game/scene/date_manager.h"
#include "game/scene/fix_ui.h"
#include "game/scene/loading.h"
#include "game/scene/sound.h"
#include "game/scene/touch_manager.h"
#include "game/services/ad_manager.h"
#include "game/services/backend_manager.h"
#include "game/staff/customer_manager.h"
#include "game/staff/parttime_manager.h"
#include "game/staff/services.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"

namespace kobalune {

// Everything else relies on this order when it binds to a new scene.
void Manager::Init() {
  // Set first, because the static operations do nothing or return null without an instance.
  instance = this;
  // Asked before Data::Init, so that the save is loaded once and not again with each scene.
  const bool loaded = Data::IsInitialized();
  data = Data::Init();
  if (!loaded) data->LoadData();
  data->SetRestrict();
  // CreateDog uses main_id as an index into the workers, so -1 must not remain.
  if (data->main_id == -1) data->main_id = 0;

  BindServices();
  SetTerritory();
  sort_elapsed_time = SortingLimit;
  Populate();

  Sound::PlayBgm(area, villa, true);
  Sound::SetBgmNormal();
  // Has to follow Populate, since the wagon's show hides furniture and dogs that must exist by
  // then.
  if (scene_type == SceneType::Store && (first_time || data->store_data[area].first_appearance == 1)) {
    area == Area::SPA ? AppearanceWagonSpa() : AppearanceWagon();
  }
  BackendManager::Init()->SetGrantPopUpAnim();
  data->main_camera_size = Camera::Main()->size;
  Utils::Log(fmt::format("camera size:{}", data->main_camera_size));
  running = true;
  // Cleared last, because both CatchUp and the arrival show above read it.
  first_time = false;
}

void Manager::BindServices() {
  Tutorial::Init(this);
  Sound::Init();
  AdManager::Init();
  tm = Owner()->Get<TouchManager>();
  SetStore();
  Boot::InitExteriorObj();
  AdManager::LoadVideo();
  CustomerManager::Init(this);
  ParttimeManager::Init(this);
  Owner()->Get<FixUI>()->Init();
  Price::Init();
  CameraObject::Init();
  DateManager::Init(this);
  // Only a store has a record to hand over; at the villa SetStore has already set area to
  // Area::NONE, which is no index.
  CrepeManager::Init(scene_type == SceneType::Store ? &data->store_data[area] : nullptr);
  Services::Init(this);
  UI::Init(this);
  data->CreateScrollData();
}

// From here on the saved place is this scene.
void Manager::SetStore() {
  const bool at_villa = scene_type == SceneType::Villa;
  if (at_villa) area = Area::NONE;
  data->SetMainPlace(at_villa ? Place::VILLA_AREA : Place::WORK_AREA);
  data->SetMainArea(area);
  Data::Save();
  Loading::Init(at_villa ? Loading::Scene::Villa : Loading::Scene::Wagon, area);
}

void Manager::Populate() {
  const bool at_wagon = scene_type == SceneType::Store;
  SetFixedFurniture();
  RestoreLayout();
  RestoreDogs();
  // Customers and staff are restored after the replay, so they appear in the state it left behind.
  if (Tutorial::IsAchieved(MissionCategory::Lifework, 2)) CatchUp();
  if (at_wagon) {
    CustomerManager::RestoreCustomerFromList();
    ParttimeManager::RestoreWorkerFromState();
  }
  // The replay sets this flag, and it stays up until customers and staff are back.
  restart = false;
}

}  // namespace kobalune

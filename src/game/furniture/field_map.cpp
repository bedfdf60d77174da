/*
 * Shows a marker for each place and turns a tap on one into travel, an offer to buy or a list of
 * missing missions. Post gives every marker its look from the saved data, and Update later opens
 * padlocks as unlocks arrive. Taps come in through kHandlers, which look up the open map, and
 * ChangeMap picks the answer. Buying runs from AreaPrompt to FixNextArea, and both buying and
 * travelling end in SetLoading, which saves and leaves the scene.
 */
#include "game/furniture/field_map.h"

#include "game/data/data.h"
#include "game/data/price.h"
#include "game/data/sprite_common.h"
#include "game/furniture/area_prompt.h"
#include "game/scene/button_object.h"
#include "game/scene/loading.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/scene/touch_manager.h"
#include "game/ui/button_handlers.h"
#include "game/ui/lock.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"
#include "game/ui/ui_mission.h"

namespace kobalune {
namespace {

// The loops that start here and run up to Area::MAX rely on this value lying just below the first
// area. Arrays by area have no slot for it, so the villa is tested for before they are indexed.
constexpr int kVilla = Area::NONE;
constexpr Vec2 kPadlockPos{0.04F, 0.05F};
constexpr int kPadlockOrder = 100;
constexpr EnumArray<Area, Vec2> kDogIconPos = {
    {{{0.08F, 0.15F}, {0.25F, 0.13F}, {0.19F, 0}, {-0.18F, 0.1F}, {0.04F, 0.12F}}}};
constexpr Vec2 kDogIconAtVilla{0.22F, 0.1F};

bool PushedMapMarker(Ref<ButtonObject> button) {
  button->Convex();
  if (FieldMap::Current()) FieldMap::Current()->ChangeMap(button->id);
  return true;
}

// Taking the method as a template argument yields a plain function for the table. A tap with no
// map open is still counted as handled.
template <void (FieldMap::*kAnswer)()>
bool AnswerPrompt(Ref<ButtonObject> button) {
  button->Convex();
  if (const Ref<FieldMap> map = FieldMap::Current()) (*map.*kAnswer)();
  return true;
}

const ButtonHandlers kHandlers = {
    {ButtonType::MapCountry, PushedMapMarker},
    {ButtonType::MapTown, PushedMapMarker},
    {ButtonType::MapSeaside, PushedMapMarker},
    {ButtonType::MapSpa, PushedMapMarker},
    {ButtonType::MapMountain, PushedMapMarker},
    {ButtonType::MapVilla, PushedMapMarker},
    {ButtonType::FixNextArea, AnswerPrompt<&FieldMap::FixNextArea>},
    {ButtonType::CancelNextArea, AnswerPrompt<&FieldMap::CancelNextArea>},
};

}  // namespace

KOBALUNE_COMPONENT(FieldMap);

Ref<FieldMap> FieldMap::Current() { return UI::GetField().As<FieldMap>(); }

void FieldMap::Init(Ref<Manager> host) {
  SetProperty(host);
  OpenFrame();
  SetTerritory();
  SetCancelTouchEvent({this, [] { UI::CancelControllerButton(ControllerType::Map); }});
  state = State::Open;
  Sound::PlayBgm(FieldType::Map, true);
}

void FieldMap::Post() {
  for (int place = kVilla; place < Area::MAX; ++place) SetUpMarker(place);
  const int here = m->scene_type == SceneType::Villa ? kVilla : area;
  // The dog icon is looked up under the countryside, wherever the player is, and then moved to the
  // present place.
  const Ref<Object> dog = PlaceObject(Area::COUNTRYSIDE)->Child("dog");
  dog->SetParent(PlaceObject(here));
  dog->position = here == kVilla ? kDogIconAtVilla : kDogIconPos[here];
}

Ref<Object> FieldMap::PlaceObject(int place) const {
  return GetTerritory(TerritoryType::FieldOutside)->Owner()->Child("Bg")->Child(AreaPrompt::PlaceName(place));
}

Ref<ButtonObject> FieldMap::Marker(int place) const { return PlaceObject(place)->Get<ButtonObject>("marker"); }

bool FieldMap::IsOwned(int place) const {
  return place == kVilla ? data->villa_data.reg != 0 : Data::IsAreaRegON(place);
}

void FieldMap::SetUpMarker(int place) {
  const Ref<ButtonObject> marker = Marker(place);
  marker->Init();
  marker->AddCancel({this, &FieldMap::SetDefaultAnimation});
  if (IsOwned(place)) return;
  // An area whose missions are met keeps its padlock while its unlock is still queued, so that
  // Update has one to open. The villa waits for no missions.
  const bool held_shut =
      place != kVilla && (!Tutorial::IsAreaAchievement(place).empty() || UI::IsPendingUnlock(LockType::Area, place));
  DimMarker(place, held_shut);
  if (!held_shut) return;
  lock_area[place] = Lock::Create(marker->Owner(), kPadlockPos, LockType::Area);
  lock_area[place]->FieldMask(kPadlockOrder);
}

// The two looks of a place that is not bought yet: dimmed under a padlock, or for sale.
void FieldMap::DimMarker(int place, bool dimmed) {
  const Ref<ButtonObject> marker = Marker(place);
  // A dimmed marker carries no lock sprite of its own, because the padlock object is laid over it.
  marker->SetMarkSprite(dimmed ? Sprite() : SpriteCommon::GetLockIcon());
  marker->Owner()->Get<SpriteRenderer>("contents/inner")->color.a = dimmed ? 0.5F : 1;
  dimmed ? marker->SetButtonColor({1, 1, 1, 0.6F}) : marker->DefaultButtonColor();
}

void FieldMap::Update() {
  FieldUpdate();
  // Unlocks stay in the queue until the map is running, so none is taken while it is still
  // opening.
  if (state != State::Running) return;
  for (int place = 0; place < Area::MAX; ++place) {
    if (UIBottomContents::TakePendingUnlock(LockType::Area, place)) OpenArea(place);
  }
}

// An unlock can be queued twice, or after the area was bought.
void FieldMap::OpenArea(int place) {
  if (!lock_area[place]) return;
  std::exchange(lock_area[place], {})->Unlock();
  DimMarker(place, false);
}

void FieldMap::SetDefaultAnimation() {
  for (int place = kVilla; place < Area::MAX; ++place) Marker(place)->SetAnimation("MapMarker", 1, 0);
}

void FieldMap::ChangeMap(int place) {
  SetDefaultAnimation();
  if (IsOwned(place)) {
    // No further tap may start a second journey while this one loads.
    tm->SetMode(TouchManager::Ignore);
    return SetLoading(place);
  }
  const List<MissionSet> missing = place == kVilla ? List<MissionSet>() : Tutorial::IsAreaAchievement(place);
  if (missing.empty()) {
    UIMission::Close();
    area_prompt = AreaPrompt::Create(this, place);
    return;
  }
  // Relies on SetUpMarker, which gave a padlock to every area not owned whose missions were
  // missing.
  lock_area[place]->Deny();
  UIMission::Condition(m, missing, Owner());
  UIMission::SetAreaPosition(place);
}

void FieldMap::FixNextArea() {
  // Copied out of the prompt because the callback runs later, when the prompt may be gone.
  const int place = area_prompt->place;
  const int price = Price::BuyNextArea(place);
  UI::DisableUIBottomContents();
  UI::SetUITouchEnabled(false);
  area_prompt->Confirm({this, [this, place](Ref<Speech> /*line*/) { SetLoading(place); }});
  place == kVilla ? OpenVilla() : data->SetStoreReg(place, 1);
  data->AddCoins(-price);
  UI::DelCoinUI(price);
  // The place and the payment are saved together now, not only after the prompt's last line, so
  // quitting in between loses neither.
  Data::Save();
}

// The dogs of the spare room move in.
void FieldMap::OpenVilla() {
  data->OpenVilla();
  for (int id = 0; id < Data::WORKER_MAX; ++id) {
    // Only dogs already gained and without a place move: one at level 3 with Place::NONE goes, one
    // at level 0 or at work elsewhere is passed over.
    if (data->worker[id].level <= 0 || data->worker[id].place != Place::NONE) continue;
    data->SetWorkPlace(id, Place::VILLA_AREA);
    data->AddVillaVisitList(id);
  }
}

// Clears the member before destroying the prompt, so no one finds it half gone. Close calls this
// with or without a prompt.
void FieldMap::CancelNextArea() { DestroyOwner(std::exchange(area_prompt, {})); }

bool FieldMap::CloseInnerPanel() {
  if (!area_prompt) return false;
  // A confirmed prompt stays, since its callback still has to start the journey. The request
  // counts as handled all the same, and the map is not closed under it.
  if (!area_prompt->confirmed) CancelNextArea();
  return true;
}

void FieldMap::SetLoading(int place) {
  Data::Save();
  Sound::SetBgmNormal();
  Sound::PlayBgm(BgmType::Loading, false);
  UI::Finished();
  Sound::ResetSetting();
  Loading::Next(place == kVilla ? Loading::Scene::Villa : Loading::Scene::Wagon, place, -1);
}

void FieldMap::Close(bool immediate) {
  CancelNextArea();
  // Stops taps on the markers while the map closes.
  for (int place = kVilla; place < Area::MAX; ++place) Marker(place)->SetEnabled(false);
  Sound::PlayBgm(m->area, m->villa, true);
  Field::Close(immediate);
}

}  // namespace kobalune

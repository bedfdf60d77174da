/*
 * Runs the screen on which one of the staff takes over as main dog. InitOver puts the present main
 * dog on the stand and the other hired dogs outside it. EnterStand and LeaveStand keep `current`,
 * and with it the OK button, in step with who stands there. Accepting leads through SetNewMainDog
 * to SwapMainDog, which exchanges the two dogs in the stored data and saves; Reload loads the
 * scene anew two seconds later.
 */
#include "game/staff/field_main_change.h"

#include "game/characters/character_in_crowd.h"
#include "game/characters/character_main_change.h"
#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/scene/button_object.h"
#include "game/scene/loading.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/scene/touch_manager.h"
#include "game/staff/field_jobs.h"
#include "game/staff/field_jobs_plus.h"
#include "game/staff/parttime_manager.h"
#include "game/ui/button_handlers.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr float kDimmed = 0.4F;
constexpr float kSpeechSeconds = 2;
constexpr int kWayOff = 1;  // the id of the nodes that lead off the stand
constexpr Vec2 kHaloPos{0, 0.26F};

// The old main dog takes whatever place the new one leaves.
void SwapMainDog(int successor) {
  Data& data = *Data::instance;
  const int retiring = data.main_id;
  // Only the staff carry baskets: what the new main dog has picked goes into the fridge of the wagon it worked at.
  const int worked_at = ParttimeManager::GetWorkerArea(successor);
  // A successor that works in no area falls back on the main area; if that is negative too,
  // nothing is handed over.
  const int fridge_area = worked_at >= 0 ? worked_at : data.main_area;
  if (fridge_area >= 0) ParttimeManager::HarvestPassRefrigerator(fridge_area, successor);
  data.SetMainCharaId(successor);
  Array<List<int>, Area::MAX> lists;
  for (int area = 0; area < Area::MAX; ++area) {
    lists[area] = data.store_data[area].visit_parttimer;
    // Only the id changes, not its position: with main dog 0 and successor 4, {2, 4} becomes {2,
    // 0}. For a successor from no area, the lists stay as they are.
    std::replace(lists[area].begin(), lists[area].end(), successor, retiring);
  }
  data.SaveParttimer(lists);
  ParttimeManager::ComparisonVisitAndKitchen();
  data.RemoveVillaVisitList(successor);
  for (const int id : {retiring, successor}) {
    data.SetState(id, StaffState::NONE);
    data.SetWorkPlace(id, Place::WORK_AREA);
  }
  // Comes after the loop, which would otherwise overwrite the place that Park sets.
  if (!data.IsStayWorkArea(retiring)) FieldJobs::Park(retiring);
  data.SetWorkMainChange(retiring);
  Data::Save();
}

template <bool Accepted>
bool Answer(Ref<ButtonObject> button) {
  const Ref<FieldJobs> office = FieldJobs::Current();
  // Without an open main change screen the tap counts as not handled.
  if (!office || !office->main_change) return false;
  button->Convex();
  Accepted ? office->main_change->SetNewMainDog() : office->CancelPrompt();
  return true;
}

const ButtonHandlers kHandlers = {{ButtonType::MainChangeOK, Answer<true>},
                                  {ButtonType::MainChangeClose, Answer<false>}};

}  // namespace

KOBALUNE_COMPONENT(FieldMainChange);

Ref<Territory> FieldMainChange::GetDefaultTerritory() { return GetTerritory(TerritoryType::Anonymous); }

void FieldMainChange::InitOver(Ref<Field> office) {
  // Set before anything else, because the frame getters go straight through `jobs`.
  jobs = office;
  SetProperty(office->m);
  SetTerritory();
  ok_button = Owner()->Get<ButtonObject>("Background/Bg/ok_button");
  close_button = Owner()->Get<ButtonObject>("Background/Bg/close_button");
  ok_button->Init();
  close_button->Init();

  const Ref<CharacterMainChange> owner = CharacterMainChange::CreateDog(this, data->main_id);
  main_dog = owner;
  owner->SetTerritory(GetDefaultTerritory());
  owner->SetFixedPos();
  owner->SetDesignedSpeech(SpeechPattern::OWNER, kSpeechSeconds);
  SetCurrent(owner);
  Sound::PlaySe(SeType::Dog);

  for (int id = 0; id < Data::WORKER_MAX; ++id) {
    // A level of 0 marks a dog that has not been hired.
    if (data->worker[id].level <= 0 || id == data->main_id) continue;
    const Ref<Character> dog = CharacterMainChange::CreateDog(this, id);
    dog->SetTerritory(GetTerritory(TerritoryType::FieldOutside));
    // Placed before it joins `dogs`, so it is compared with the dogs already standing there and
    // not with itself.
    dog->SetPosition(FieldJobsPlus::OpenPlace(*dog, dogs));
    dog->SetGraphics();
    dogs.push_back(dog);
  }
  SpreadOut(dogs, GetTerritory(TerritoryType::FieldOutside)->OutlineTerritory());
}

void FieldMainChange::Update() {
  FieldUpdate();
  SetPositionZ(CharacterMainChange::kDepth);
}

// OK needs a dog other than the main one; an empty stand disables it as well. SetNewMainDog relies
// on this when it uses `current`.
void FieldMainChange::SetCurrent(Ref<CharacterMainChange> dog) {
  current = dog;
  dog && !dog->IsMainDog() ? ButtonEnabled(ok_button) : ButtonDisabled(ok_button, kDimmed, false);
}

void FieldMainChange::LeaveStand(Ref<CharacterMainChange> dog) {
  // A dog that EnterStand has already replaced may report later, and must not clear the place of
  // its successor.
  if (IsCurrent(dog)) SetCurrent({});
}

void FieldMainChange::EnterStand(Ref<CharacterMainChange> dog) {
  if (current) {
    Utils::Log(fmt::format("character::{}", current->id));
    current->target.RouteClear();
    current->ReleaseNode();
    current->SetTerritory(GetTerritory(TerritoryType::FieldOutside));
    current->SetPurposePos(Purpose::AnonymousConnectExit, kWayOff);
    current->SetPurpose(Purpose::AnonymousExit, kWayOff, true);
  }
  SetCurrent(dog);
  dog->SetPurpose(Purpose::AnonymousEnter, -1, true);
}

void FieldMainChange::SetNewMainDog() {
  // Never set back, as the reload puts an end to this screen.
  changing = true;
  UI::DisableUIBottomContents();
  tm->SetMode(TouchManager::Ignore);
  for (const Ref<ButtonObject>& button : {ok_button, close_button}) ButtonDisabled(button, kDimmed, false);

  // The scene behind runs on until the reload, and must put neither dog to work.
  m->RemoveCharacter(current->id);
  // Still the old main dog: SwapMainDog overwrites `main_id` on the next line.
  data->SetPreparing(data->main_id, true);
  SwapMainDog(current->id);

  current->SetFixedPos();
  current->SetDesignedSpeech(SpeechPattern::OWNER, kSpeechSeconds);
  const Ref<Object> halo = Utils::Load("Prefab/Common/halo", current->Owner());
  halo->position = kHaloPos;
  for (const Ref<Renderer>& ray : halo->Gather<Renderer>()) GetDefaultTerritory()->AddBg(ray);
  Sound::PlaySe(SeType::Mission_Pickup);
  StartRoutine(Reload());
}

Routine FieldMainChange::Reload() {
  co_await WaitSeconds{1};
  Sound::PlaySe(SeType::Dog);
  co_await WaitSeconds{1};
  // The mark on the old main dog has to last through both waits, while the old scene is still
  // running.
  for (int id = 0; id < Data::WORKER_MAX; ++id) data->SetPreparing(id, false);
  Data::Save();
  Sound::SetBgmNormal();
  Sound::PlayBgm(BgmType::Loading, false);
  UI::Finished();
  Sound::ResetSetting();
  const bool at_villa = data->main_place == Place::VILLA_AREA;
  Loading::Next(at_villa ? Loading::Scene::Villa : Loading::Scene::Wagon, data->main_area, -1);
}

}  // namespace kobalune

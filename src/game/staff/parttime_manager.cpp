/*
 * Drives the staff from the frame update. Each pass over the open areas gives a dog a counted
 * turn, an errand for its figure, or both, depending on whether its area is shown and whether an
 * open screen drives it. The saved state is the link between the two: turns change it,
 * `changePurpose` translates it into an errand, and `SetParttimerPurpose` hands that to the
 * figure. After a scene is loaded, `RestoreWorkerFromState` goes the same way at one stroke and
 * puts the figures where their states say.
 */
#include "game/staff/parttime_manager.h"

#include "game/characters/character.h"
#include "game/data/utils.h"
#include "game/kitchen/crepe_manager.h"
#include "game/kitchen/drink_manager.h"
#include "game/scene/field.h"
#include "game/scene/specific_id.h"
#include "game/staff/roster.h"
#include "game/ui/common.h"
#include "game/ui/ui.h"

namespace kobalune {

KOBALUNE_COMPONENT(ParttimeManager);

using namespace roster;

namespace {

using PM = ParttimeManager;

bool IsSceneOfType(SceneType type) { return Manager::instance && Manager::instance->scene_type == type; }

// Where a dog without work belongs in the loaded scene.
Purpose Home() { return IsSceneOfType(SceneType::Villa) ? Purpose::Villa : Purpose::Wagon; }

Ref<Character> SceneFigure(int id) { return Manager::instance->_getCharacter(CharacterType::Dog, id); }

// An open screen drives its own dogs, but leaves the decisions of its cooks to their turns.
bool IsDrivenByScreen(int id) {
  if (!PM::IsStayField(id)) return false;
  // Of the dogs in an open screen, only a cook in state `COOKING` that is not carrying something
  // still takes turns here. `KitchenOf` is tested first, so the figure is read only for a dog that
  // has one in the kitchen screen.
  return !KitchenOf(id) || Dog(id).state != StaffState::COOKING || Figure(id)->state == CharacterState::Carry;
}

// Away from the shown area there is only the counted turn. In it, the current dog is left to its
// errand and gets a new one only when it has none.
void SetParttimerBehavior(int area, int id) {
  if (!IsShown(area)) return PM::SetParttimerAction(area, id);
  if (Manager::IsCurrent(area, id)) {
    const Ref<Character> dog = SceneFigure(id);
    if (dog->GetPurpose() == Purpose::None) PM::SetParttimerPurpose(area, dog);
    return;
  }
  if (Dog(id).place == Place::VILLA_AREA) PM::UpdataParameterVilla(id);
  if (IsDrivenByScreen(id)) return;
  PM::SetParttimerAction(area, id);
  // Comes after the turn, since the turn may have changed the state that the errand is derived
  // from.
  PM::SetWorkerPurpose(area, id);
}

void RestoreAway(Character& dog, Purpose way_out, ItemType tool) {
  dog.SetPurposePos(way_out);
  dog.AddItem(tool);
  dog.SetEnabled(false);
}

void RestoreCook(int area, Character& dog) {
  // The plates were emptied before the restore, so cooks claim them anew in the order of the staff
  // list. One that finds no free plate falls back to `NONE`.
  const int kitchen = PM::TakeKitchen(area, dog.id);
  PM::SetState(dog.id, kitchen != -1 ? StaffState::COOKING : StaffState::NONE);
  if (kitchen == -1) return;
  dog.SetPurposePos(Purpose::Wagon);
  dog.SetPurposePos(PM::GetPurposeFromKitchenId(kitchen));
  dog.SetStateStay(Pose::Stay_1, area == Area::HARBOR || area == Area::MOUNTAINOUS ? Dir::Down : Dir::Left, 1);
  dog.SetState(CharacterState::Cooking);
  dog.AddItem(ItemType::CookingBeater);
}

// Sleep, flyers, harvest and cooking survive the restore; any other state is reset to `NONE`, so a
// dog saved as `EATING` starts over as free.
void RestoreWorker(int area, Character& dog) {
  const StaffState state = dog.Record().state;
  if (state == StaffState::SLEEPY || state == StaffState::SLEEPING) {
    // When the sleep errand is refused, the dog lies down where it stands.
    if (!dog.SetPurpose(Purpose::Sleep)) dog.NextBehavior(Purpose::Sleep, Pose::Sleep_1, dog.dir);
  } else if (Common::IsFlyer(state)) {
    // A dog that was still on its way is stored as having arrived, to match the hidden figure at
    // the end of the way.
    PM::SetState(dog.id, StaffState::FLYER);
    RestoreAway(dog, Purpose::Flyers, ItemType::Flyers);
  } else if (Common::IsHarvest(state)) {
    RestoreAway(dog, PM::changePurpose(area, state, dog.id), ItemType::Basket);
  } else if (Common::IsCooking(state)) {
    RestoreCook(area, dog);
  } else {
    PM::SetState(dog.id, StaffState::NONE);
  }
  dog.SetGraphics();
}

}  // namespace

Ref<ParttimeManager> ParttimeManager::Init(Ref<Manager> /*m*/) {
  if (!instance) {
    instance = Utils::Load<ParttimeManager>("Prefab/Data/ParttimeManager", nullptr);
    instance->Owner()->KeepAcrossScenes();
  }
  // Runs on every call, not just the first: the scheduler outlives the scene, while the callback
  // is registered again each time.
  Manager::AddResumeCallback({instance, &ParttimeManager::ResumeNotify});
  ComparisonVisitAndKitchen();
  return instance;
}

void ParttimeManager::ResumeNotify(int pause_seconds) {
  if (Data::instance->main_place == Place::WORK_AREA) CrepeManager::UpdataBakingTime(pause_seconds);
}

void ParttimeManager::Update() {
  // Returning before the timers are touched makes them stand still while the clock is stopped, so
  // that time does not count towards a payout.
  if (!IsClockRunning()) return;
  if (IsSceneSettled()) {
    CrepeMonitoring();
    if (IsDue(update_count, 1)) CheckParttimerReg();
  }
  if (!IsDue(stock_count, STOCK_TIME)) return;
  for (int area = 0; area < Area::MAX; ++area) {
    // The main area is left out because sales at the shown wagon go straight to the coins.
    if (area != Data::instance->main_area) GetStockSales(area);
  }
}

void ParttimeManager::CrepeMonitoring() {
  for (int area = 0; area < Area::MAX; ++area) {
    if (!IsWorking(area)) continue;
    CrepeManager::Monitoring(Wagon(area));
    DrinkManager::Monitoring(Wagon(area));
  }
}

void ParttimeManager::CheckParttimerReg() {
  for (int area = 0; area < Area::MAX; ++area) {
    if (!IsWorking(area)) continue;
    // Loops over a copy, so a turn that changes the staff list cannot upset the loop.
    for (const int id : Wagon(area).visit_parttimer.Copy()) {
      if (!Dog(id).preparing) SetParttimerBehavior(area, id);
    }
  }
}

void ParttimeManager::RestoreWorkerFromState() {
  if (Data::instance->main_place != Place::WORK_AREA) return;
  const int area = Data::instance->main_area;
  // Has to come before the loop: plates still held from the saved state would look taken to the
  // cooks that claim them there.
  RemoveKitchenAllWorker(area);
  for (const int id : Wagon(area).visit_parttimer) RestoreWorker(area, *SceneFigure(id));
}

void ParttimeManager::SetState(int worker_id, StaffState state) {
  // The call is silently dropped for the main dog, so code that needs the resulting state has to
  // read it back from the record, as `jobs::GoFarming` does.
  if (worker_id != Data::instance->main_id) Data::instance->SetState(worker_id, state);
}

void ParttimeManager::SetAllWorkerStateNone(int area) {
  for (const int id : Wagon(area).visit_parttimer) SetState(id, StaffState::NONE);
}

// Mostly a plain translation, but `WAIT_CATERING` also changes the state, so asking for the errand
// is not free of effects. A cook that holds no plate gets `None`.
Purpose ParttimeManager::changePurpose(int area, StaffState state, int worker_id) {
  if (Common::IsHarvest(state)) return ForFood(Purpose::HarvestStrawberry, Common::HarvestFood(state));
  using enum StaffState;
  switch (state) {
    case NONE:
      return Dog(worker_id).place == Place::WORK_AREA ? Purpose::Wagon : Purpose::None;
    case SLEEPING:
    case SLEEPY:
      return Purpose::Sleep;
    case SHOWER:
    case FILTHY:
      return Purpose::Shower;
    case HUNGRY:
      return Home();
    case EATING:
    case CREPE_EATING:
      return Purpose::Lunch;
    case WAIT_CATERING:
      if (Manager::IsCurrent(area, worker_id)) return Purpose::None;
      // A dog that is not the current one does not wait for its meal: it is stored as eating at
      // once and sent to lunch.
      SetState(worker_id, EATING);
      return Purpose::Lunch;
    case GO_COOKING:
    case COOKING:
      return GetPurposePlateFromWorkerID(area, worker_id);
    case GO_FLYER:
    case FLYER:
      return Purpose::Flyers;
    case TRASH:
      return Purpose::Trash;
    case GO_VILLA:
      return Purpose::Villa;
    default:
      return Purpose::None;
  }
}

void ParttimeManager::SetParttimerPurpose(int area, Ref<Character> character) {
  const Purpose purpose = changePurpose(area, character->Record().state, character->id);
  // A hidden dog is in state `None`, which is where the ways to the street and the fields end.
  const CharacterState doing = Character::PurposeToState(purpose);
  // Without this, a dog already at its work would be sent off anew on each pass. `Stay` is exempt,
  // so a standing dog is still given its errand.
  if (doing != CharacterState::Stay && doing == character->state) return;
  if (character->SetPurpose(purpose)) {
    const bool goes_out = purpose == Purpose::Flyers || Target::IsHarvest(purpose);
    if (goes_out && character->m->scene_type == SceneType::Store) character->SetGoOutSpeech();
  } else if (purpose == Purpose::Shower && Data::instance->main_area == Area::SPA) {
    // In the spa, a refused shower is tried once more with a specific id.
    character->SetPurpose(purpose, SpecificID::ID_0);
  } else if (purpose == Purpose::Sleep && character->GetPurpose() != Purpose::Sleep) {
    // A dog that finds no place to sleep goes home, unless sleep is already its purpose.
    character->SetPurpose(Home());
  }
}

void ParttimeManager::SetWorkerPurpose(int area, int worker_id) {
  if (IsStayField(worker_id) || !IsStayScene(worker_id)) return;
  if (const Ref<Character> dog = SceneFigure(worker_id)) SetParttimerPurpose(area, dog);
}

void ParttimeManager::EndWork(int area, int worker_id) {
  if (Dog(worker_id).place != Place::WORK_AREA) return;
  // Stored first, so that the errand at the end is derived from `NONE` and leads back to the
  // wagon. An area of -1 means that no staff list holds the dog, and so no plate is looked for.
  SetState(worker_id, StaffState::NONE);
  if (area != -1) RemoveKitchenParttimer(area, worker_id);
  if (const Ref<Character> dog = Figure(worker_id)) SetParttimerPurpose(area, dog);
}

bool ParttimeManager::IsStayScene(int worker_id) {
  const Place place = Dog(worker_id).place;
  // Any place other than the work area counts as the villa.
  return place != Place::NONE && IsSceneOfType(place == Place::WORK_AREA ? SceneType::Store : SceneType::Villa);
}

bool ParttimeManager::IsStayField(int worker_id) {
  const Ref<Field> screen = UI::GetField();
  // The `Jobs` screen does not count even when it shows the dog, so the dog goes on working behind
  // it.
  return screen && screen->type != FieldType::Jobs && screen->_getCharacter(CharacterType::Dog, worker_id);
}

int ParttimeManager::GetAllWorkerCount() {
  int count = 0;
  for (int id = 0; id < Data::WORKER_MAX; ++id) {
    // A level above 0 marks a dog as hired; the main dog is not counted.
    if (Dog(id).level > 0 && id != Data::instance->main_id) ++count;
  }
  return count;
}

int ParttimeManager::GetWorkerArea(int worker_id) {
  for (int area = 0; area < Area::MAX; ++area) {
    if (Wagon(area).visit_parttimer.Contains(worker_id)) return area;
  }
  return -1;
}

bool ParttimeManager::IsOnlyFlyers(int worker_id) { return IsOnly(worker_id, SkillType::FLYERS); }

bool ParttimeManager::IsOnlyHarvest(int worker_id) { return IsOnly(worker_id, SkillType::HARVEST); }

}  // namespace kobalune

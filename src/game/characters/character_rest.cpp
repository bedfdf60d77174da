/*
 * Runs the meals, showers and naps with which a dog recovers its needs. The handlers run once a
 * frame: they raise a need or count time, and when it is full or the time is up they drop the
 * props, get the dog up and send it back to work. A shower has two timed phases, washing and then
 * shaking off, told apart by water_fall. In the spa area the shower place can hand the dog on to a
 * free hot spring seat instead.
 */
#include "game/characters/arrival_events.h"
#include "game/characters/character_steps.h"
#include "game/characters/purpose_table.h"
#include "game/data/data.h"
#include "game/furniture/furniture.h"
#include "game/kitchen/field_cooking.h"
#include "game/minigames/puzzle_manager.h"
#include "game/scene/route_node.h"
#include "game/scene/sound_unit.h"
#include "game/scene/specific_id.h"
#include "game/scene/territory.h"
#include "game/staff/parttime_manager.h"
#include "game/staff/services.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr float kCrepeSnackTime = 10;
constexpr float kShakeOffTime = 1;
constexpr int kTastyOdds = 60;
constexpr int kSnoreOdds = 200;

// The three lessons about a dog's needs, which count only in this order.
enum class Lesson { Lunch, Shower, Sleep };

// The lesson's enum value is its mission number, so Shower (1) counts only once mission 0 is
// achieved and Sleep (2) only once mission 1 is, while Lunch (0) has no condition. Data is saved
// only when SetMissionAchievement returns true.
void Learn(Lesson lesson) {
  Data& data = *Data::instance;
  const int item = ToInt(lesson);
  if (item > 0 && data.MissionAchievement(MissionCategory::Lifework, item - 1) != Data::YES) return;
  if (data.SetMissionAchievement(MissionCategory::Lifework, item)) Data::Save();
}

bool IsFull(const Character& dog, WorkerStatus need) { return dog.Record().status[need] >= Data::GetStatusMax(dog.id); }

void BackToWork(Character& dog) {
  if (steps::GetUp(dog)) dog.ResetParttimerAction(dog.id);
}

void WrapUpInSpring(Character& dog) {
  if (steps::IsIn(dog, TerritoryType::Spa)) dog.AddItem(ItemType::Onsen);
}

void EatCrepe(Character& dog) {
  // The eating time is kept in the dog's record, by reference, and goes back to 0 after 10 seconds
  // so that the next crepe starts afresh.
  float& seconds = dog.Record().current_count;
  seconds += Time::kDelta;
  if (seconds < kCrepeSnackTime) return;
  seconds = 0;
  dog.ReleaseItem();
  // Dropping all props took the spring's one too, so a dog in the spa gets it back here.
  WrapUpInSpring(dog);
  if (!steps::GetUp(dog)) return;
  if (steps::SceneOf(dog) == SceneType::Store) return dog.ResetParttimerAction(dog.id);
  if (const Ref<FieldCooking> kitchen = dog.m.As<FieldCooking>()) kitchen->EndCrepeEating(&dog);
}

void EatLunchBox(Character& dog) {
  dog.RecoveryStatus(WorkerStatus::HUNGER);
  // A dog that still has a balloon is left alone; otherwise the odds are one in 60 on each frame.
  if (!dog.speech && steps::OneIn(kTastyOdds)) dog.SetTastySpeech();
  if (!IsFull(dog, WorkerStatus::HUNGER)) return;
  dog.ReleaseItem(ItemType::Catering);
  WrapUpInSpring(dog);
  BackToWork(dog);
  Learn(Lesson::Lunch);
}

// The spa's own shower place is the way into the hot spring.
bool IsAtSpringEntrance(const Character& dog) {
  return Data::instance->main_area == Area::SPA && dog.node && dog.node->units.front().id == SpecificID::ID_0;
}

// Moves the dog from the shower place straight into a free seat. False means that there was none
// and the dog was left as it is, so the caller goes on with an ordinary shower.
bool GetEmptySpa(Character& dog) {
  const Ref<Furniture> seat = steps::FreeSpaSeat(dog.territory);
  if (!seat) return false;
  dog.FinishFurnitureEvent();
  dog.SetMaterial(MaterialType::Character);
  dog.ReleaseItem();
  dog.RemoveSpeech();
  const Vec2 pos = dog.m->PositionOf(seat->Owner());
  steps::DropOnFurniture(dog, seat, Purpose::Shower, dog.m->GetTerritory(TerritoryType::ShopSpa), pos);
  dog.AddItem(ItemType::Onsen);
  return true;
}

SeType ShowerSe(Character& dog) {
  using enum SeType;
  constexpr Array<SeType, kFurnitureMax[FurnitureType::Shower]> kByPiece = {
      Shower, Bath, Bath, Bath, Bath, Bath, Bath, Shower, Shower, Shower, Shower, Shower, Bath};
  // Away from furniture the index is -1, which is outside the table, so the bath sound plays;
  // piece 0 gives Shower and piece 1 gives Bath.
  const int piece = dog.IsFurnitureEvent() ? dog.furniture_spot->furniture->id : -1;
  return kByPiece.HasIndex(piece) ? kByPiece[piece] : Bath;
}

void StartShakeOff(Character& dog) {
  if (dog.sound) {
    dog.sound->Stop();
    dog.sound->PlaySe(SeType::Shake);
  }
  dog.SetPose(Pose::ShakeOff_1);
  dog.SetGraphics();
  dog.SetExpireTime(kShakeOffTime);
  const bool indoors = steps::IsIn(dog, TerritoryType::Wagon) || steps::IsIn(dog, TerritoryType::Shop);
  dog.SetMaterial(dog.IsNeedToNoLighting() && indoors ? MaterialType::BlurNoLighting : MaterialType::Blur);
  dog.AddItem(ItemType::Splashes);
  // Makes OnShower take the leaving branch once the one-second expiry has passed, and tells
  // EndShakeOff that there is something to undo.
  dog.water_fall = true;
}

void LeaveShower(Character& dog) {
  dog.ReleaseItem(ItemType::Dust);
  if (steps::GetUp(dog)) {
    if (steps::IsIn(dog, TerritoryType::ShopSpa)) {
      dog.ReleaseItem(ItemType::Onsen);
      dog.SetTerritory(dog.m->GetTerritory(TerritoryType::Shop));
      dog.SetPurposePos(Purpose::Shower, SpecificID::ID_0);
    }
    dog.ResetParttimerAction(dog.id);
  }
  Learn(Lesson::Shower);
}

}  // namespace

void events::EventSetBed(Character& dog) { ParttimeManager::SetState(dog.id, StaffState::SLEEPING); }

void events::EventSetShower(Character& dog) {
  if (!IsAtSpringEntrance(dog)) ParttimeManager::SetState(dog.id, StaffState::SHOWER);
}

namespace steps {

void OnCatering(Character& dog) {
  if (!dog.IsTimePassed()) return;
  if (Data::instance->main_area == Area::SPA) dog.m->GetTerritory(TerritoryType::Outside)->SlideDoor(false);
  dog.SetThanksSpeech();
  Services::CateringReceipt();
  dog.ReleaseNode();
  dog.ReleaseItem();
  // This state makes OnLunch choose the lunch box over the crepe.
  ParttimeManager::SetState(dog.id, StaffState::EATING);
  dog.SetPurposeAnywhere(Purpose::Lunch);
}

void OnLunch(Character& dog) { dog.Record().state == StaffState::CREPE_EATING ? EatCrepe(dog) : EatLunchBox(dog); }

void OnSleep(Character& dog) {
  // Puzzle mode pauses the recovery, yet a dog that is already rested still gets up.
  if (!PuzzleManager::IsPuzzleMode()) dog.RecoveryStatus(WorkerStatus::SLEEPLINESS);
  if (IsFull(dog, WorkerStatus::SLEEPLINESS)) {
    BackToWork(dog);
    Learn(Lesson::Sleep);
  } else if (OneIn(kSnoreOdds)) {
    dog.SetZZZSpeech();
  }
}

void StartShower(Character& figure, Purpose purpose, Pose pose, Dir dir) {
  figure.ReleaseItem(ItemType::Dust);
  if (IsAtSpringEntrance(figure) && GetEmptySpa(figure)) return;
  figure.SetStateStay(pose, dir, PurposeUnit::Of(purpose).DrawStay());
  figure.SetState(CharacterState::Shower);
  SetPositionNode(figure, purpose);
  if (figure.sound) figure.sound->Play(ShowerSe(figure), true);
}

void OnShower(Character& dog) {
  dog.RecoveryStatus(WorkerStatus::CLEANLINESS);
  if (dog.IsTimePassed()) dog.water_fall ? LeaveShower(dog) : StartShakeOff(dog);
}

void EndShakeOff(Character& figure) {
  // The flag is cleared as it is tested, so a second call does nothing.
  if (!std::exchange(figure.water_fall, false)) return;
  figure.SetMaterial(MaterialType::Character);
  figure.ReleaseItem(ItemType::Splashes);
}

}  // namespace steps

}  // namespace kobalune

/*
 * Starts and ends the errands of staff dogs, largely through functions that the purpose table
 * holds as callbacks: a Prepare function puts a tool in the dog's hands, and an Event function
 * acts on arrival. Many events branch on the scene the dog stands in. At the wagon, a dog arriving
 * for work has its state recorded, and a second figure with the same id is added when the matching
 * field is open. Back from work, EventSetWagon unloads it and ComeHome turns its state into lunch,
 * sleep or a new job. That state in Record() links the steps, so it must be set before whatever
 * reads it.
 */
#include <fmt/format.h>

#include "game/characters/arrival_events.h"
#include "game/characters/character_steps.h"
#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/furniture/field_storage.h"
#include "game/kitchen/field_cooking.h"
#include "game/kitchen/field_flyer.h"
#include "game/kitchen/field_harvest.h"
#include "game/scene/route_node.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/staff/parttime_manager.h"
#include "game/staff/roster.h"
#include "game/staff/services.h"
#include "game/ui/common.h"
#include "game/ui/field_tutorial.h"
#include "game/ui/fridge_balloon.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

using PM = ParttimeManager;

// The tolerance that OnCooking hands to IsOffNode before it sends a cook to its plate again.
constexpr float kPlateSlack = 0.05F;

int MainArea() { return Data::instance->main_area; }
// The wagon is the Store scene and the screen is the Field scene. A dog in the villa fails both
// tests, so an event that checks only these two does nothing there.
bool IsAtWagon(const Character& dog) { return steps::SceneOf(dog) == SceneType::Store; }
bool IsOnScreen(const Character& dog) { return steps::SceneOf(dog) == SceneType::Field; }

// Whatever the dog held is released first, so the new tool never joins an old one.
void HoldOnly(Character& dog, ItemType tool) {
  dog.ReleaseItem();
  dog.AddItem(tool);
}

// The basket is a reference into the dog's record, not a copy, so the balloon is made from it
// before the harvest is passed on. Passing it on happens even when the dog carries no food.
void UnloadBasket(Character& dog) {
  const auto& basket = dog.Record().harvest;
  if (roster::CarriesFood(dog.id)) {
    FridgeBalloon::Create(dog.Owner(), roster::kFridgeBalloonPos, basket.items)
        ->SetOrderInLayer(dog.m->last_order_in_layer + 1);
    Sound::PlaySe(SeType::Swing);
  }
  PM::HarvestPassRefrigerator(MainArea(), dog.id);
}

// If the request is refused, the state stays HUNGRY and no telephone appears, so the next ComeHome
// asks again.
void OrderLunch(Character& dog) {
  if (!Services::RequestCatering(&dog)) return;
  dog.AddItem(ItemType::Telephone);
  PM::SetState(dog.id, StaffState::WAIT_CATERING);
}

// What a dog does once it is home, at the wagon or the villa. Tells whether it asked for a job.
bool ComeHome(Character& dog) {
  // The record is a live reference, and both OrderLunch and ResetParttimerAction can change its
  // state. Whether the dog is free is therefore settled before either runs, and the result tells
  // how the dog arrived, not how it left.
  const WorkerData& record = dog.Record();
  const bool is_free = record.state == StaffState::NONE && !record.preparing;
  if (record.state == StaffState::HUNGRY) OrderLunch(dog);
  if (record.state == StaffState::SLEEPY) dog.SetPurposeAnywhere(Purpose::Sleep);
  if (is_free) dog.ResetParttimerAction(dog.id);
  return is_free;
}

// The state goes back to NONE first, so that a need from the villa does not outlast the figure.
// The dog must come off the `dogs` list as well as out of the manager's characters.
void LeaveVilla(Character& dog) {
  Data::instance->SetState(dog.id, StaffState::NONE);
  dog.m->dogs.Remove(&dog);
  dog.m->RemoveCharacter(Ref<Character>(&dog));
}

// A dog idling where it covers a cook at its plate, or is covered by it.
bool IdlesAgainst(const Character& figure, const Character& cook) {
  // A figure that holds a node or a furniture spot is left alone, as is one with a purpose. The
  // address comparison keeps the cook from pushing itself aside.
  const bool idles = figure.state == CharacterState::Stay && figure.GetPurpose() == Purpose::None;
  return &figure != &cook && idles && !figure.node && !figure.furniture_spot && figure.IsEnabled() &&
         Character::Apart(figure.Position(), cook.Position()) < 1;
}

// Nothing keeps an idler from the ground before a plate, so the cook who comes to the plate has the idler move over
// and stand beside it.
void MakeRoomAtPlate(const Character& cook) {
  // The territory is followed without a test, so the caller has to check it first, as OnCooking
  // does.
  for (const Ref<Character>& figure : cook.territory->characters) {
    if (IdlesAgainst(*figure, cook)) figure->StandBeside(cook.Position());
  }
}

}  // namespace

// The old state is cleared before the manager chooses an action, and the purpose is set after that
// choice. EventSetWagon relies on this: a state that is still NONE afterwards means that no job
// was found.
void Character::ResetParttimerAction(int chara_id) {
  PM::SetState(chara_id, StaffState::NONE);
  PM::SetParttimerAction(MainArea(), chara_id);
  PM::SetWorkerPurpose(MainArea(), chara_id);
}

void Character::EatCrepeWorker() {
  constexpr Vec2 kBesidePlate{0.02F, 0};
  constexpr Vec2 kBelowPlate{0, -0.01F};
  // Set before the Lunch purpose, because PrepareLunch reads this state to hand out a crepe
  // instead of a catering meal.
  Record().state = StaffState::CREPE_EATING;
  SetState(State::Lunch);
  if (IsAtWagon(*this)) PM::RemoveKitchenParttimer(MainArea(), id);
  if (SetPurpose(Purpose::Lunch)) return;
  // Reached when SetPurpose fails, so the dog eats almost where it stands. From (1.00, 0.50) the
  // temporary node is at (1.02, 0.50) at the wagon and at (1.00, 0.49) elsewhere.
  SetTemporaryNode(Purpose::Lunch, Position() + (IsAtWagon(*this) ? kBesidePlate : kBelowPlate));
}

// Making room happens on every call, while the cooking itself advances only when a full second has
// gathered in the record's counter.
void steps::OnCooking(Character& dog) {
  if (IsAtWagon(dog) && dog.territory) MakeRoomAtPlate(dog);
  float& seconds = dog.Record().current_count;
  seconds += Time::kDelta;
  if (seconds < 1) return;
  PM::CharaStateCooking(MainArea(), dog.id);
  // The overshoot is dropped rather than carried over: with steps of 0.03 the counter reaches 1.02
  // on the 34th call and starts again from 0.
  seconds = 0;
  // A cook with nothing left to do leaves through its kitchen if it has one, and otherwise goes
  // straight to asking for a new job.
  if (PM::IsWorkeStatusEmpty(dog.id)) {
    const Ref<FieldCooking> kitchen = roster::KitchenOf(dog.id);
    return kitchen ? kitchen->RemoveKitchen(&dog) : dog.ResetParttimerAction(dog.id);
  }
  if (dog.state == CharacterState::Cooking && IsOffNode(dog, kPlateSlack)) {
    dog._setPurpose(PM::GetPurposePlateFromWorkerID(MainArea(), dog.id), -1, dog.node);
  }
}

namespace events {

// Serves both the Cooking and the Plate rows. The beater is given only while no kitchen is open
// and the dog is not staying in a field.
void PrepareSetKitchen(Character& dog) {
  if (!FieldCooking::Current() && !PM::IsStayField(dog.id)) HoldOnly(dog, ItemType::CookingBeater);
}

void PrepareSetFlyers(Character& dog) {
  if (IsAtWagon(dog)) HoldOnly(dog, ItemType::Flyers);
}

void PrepareSetHarvest(Character& dog) {
  if (IsAtWagon(dog)) HoldOnly(dog, ItemType::Basket);
}

void PrepareSetVilla(Character& dog) { dog.ReleaseItem(); }

void PrepareLunch(Character& dog) {
  dog.AddItemWithMask(dog.Record().state == StaffState::CREPE_EATING ? ItemType::Crepe : ItemType::Catering);
}

void EventSetWagon(Character& dog) {
  // The figure is removed here, so nothing after this may use the dog.
  if (steps::SceneOf(dog) == SceneType::Villa) return LeaveVilla(dog);
  if (!IsAtWagon(dog)) return;
  // The item in hand is the sign that the dog comes back from work, so it is tested before it is
  // released.
  if (dog.HasItem(ItemType::Flyers) || dog.HasItem(ItemType::Basket)) dog.SetCameBackSpeech();
  dog.ReleaseItem();
  if (!dog.IsMainDog()) UnloadBasket(dog);
  // ComeHome has to be called first, since it is what asks for the job. The state is then read
  // again: NONE after asking means none was given, and an empty fridge may be the reason.
  if (ComeHome(dog) && dog.Record().state == StaffState::NONE && PM::IsFreeBecauseFoodEmpty(MainArea(), dog.id)) {
    roster::ShowEmptyFridge(dog);
  }
}

void EventSetVilla(Character& dog) {
  if (IsAtWagon(dog)) {
    dog.ReleaseItem(ItemType::Wine);
    Data::instance->SetState(dog.id, StaffState::NONE);
    dog.SetEnabled(false);
  } else if (steps::SceneOf(dog) == SceneType::Villa) {
    // Washing comes first. ComeHome would do nothing for a FILTHY dog, as it handles only HUNGRY,
    // SLEEPY and NONE.
    dog.Record().state == StaffState::FILTHY ? dog.SetPurpose(Purpose::Shower) : ComeHome(dog);
  }
}

void EventSetKitchen(Character& dog) {
  const Ref<FieldCooking> kitchen = FieldCooking::Current();
  if (IsAtWagon(dog)) {
    PM::SetState(dog.id, StaffState::COOKING);
    // Without an open kitchen the dog stays visible at the wagon and only its state says that it
    // cooks. Otherwise this figure is disabled in favour of the one added below.
    if (!kitchen) return;
    dog.SetEnabled(false);
    Manager::AddCharacter(CharacterType::Dog, dog.id, Purpose::Cooking);
  } else if (IsOnScreen(dog)) {
    dog.ReleaseItem();
    if (kitchen) return kitchen->ArriveAtCooking(&dog);
    if (const Ref<Field> screen = UI::GetField()) {
      Utils::Log(fmt::format("not Cooking Field: {} {}", EnumName(screen->type), dog.Owner()->name));
    }
  }
}

void EventSetPlate(Character& dog) {
  const Ref<FieldCooking> kitchen = FieldCooking::Current();
  // Read once, before any branch changes it. On screen, a gift state goes to the kitchen,
  // CREPE_EATING is left as it is so that the meal is not overwritten, and other states become
  // COOKING.
  const StaffState state = dog.Record().state;
  if (IsAtWagon(dog) && kitchen) {
    kitchen->_addCharacter(CharacterType::Dog, dog.id, Purpose::Cooking);
  } else if (IsOnScreen(dog) && (state == StaffState::GIFT_CREPE || state == StaffState::GIFT_DRINK)) {
    if (kitchen) kitchen->ArriveAtPlate(&dog);
  } else if (IsAtWagon(dog) || (IsOnScreen(dog) && state != StaffState::CREPE_EATING)) {
    PM::SetState(dog.id, StaffState::COOKING);
  }
}

void EventSetTrash(Character& dog) {
  if (const Ref<FieldCooking> kitchen = FieldCooking::Current()) kitchen->ArriveTrash(&dog);
}

void EventSetFlyers(Character& dog) {
  const Ref<FieldFlyer> street = UI::GetField().As<FieldFlyer>();
  if (IsOnScreen(dog) && street) street->ArriveAtFlyers(&dog);
  if (!IsAtWagon(dog)) return;
  // The dog may have lost the flyer job on its way here, in which case it turns back to the wagon
  // instead of disappearing into the street.
  if (!Common::IsFlyer(dog.Record().state)) {
    dog.SetPurpose(Purpose::Wagon);
    return;
  }
  dog.SetEnabled(false);
  PM::SetState(dog.id, StaffState::FLYER);
  if (street) Manager::AddCharacter(CharacterType::Dog, dog.id, Purpose::Flyers);
}

void EventSetFlyerPoint(Character& dog) {
  // The type is tested first, so the record is read only for a dog.
  if (dog.type != CharacterType::Dog || dog.Record().state != StaffState::STAY_FLYER) return;
  dog.SetDir(Dir::Down);
  dog.SetPose(Pose::Stay_1);
  dog.SetGraphics();
}

void EventSetHarvest(Character& dog, FoodType food) {
  if (!IsAtWagon(dog) && !IsOnScreen(dog)) return;
  PM::SetState(dog.id, roster::ForFood(StaffState::FARM_STRAWBERRY, food));
  const Ref<FieldHarvest> farm = UI::GetField().As<FieldHarvest>();
  if (IsOnScreen(dog)) {
    if (farm) farm->GoOtherFarm(&dog);
    return;
  }
  dog.SetEnabled(false);
  // A figure appears only on the farm for this food: a dog sent for grapes while the banana farm
  // is open is recorded and hidden, but not added there.
  if (farm && Common::FieldToFoodType(farm->type) == food) {
    Manager::AddCharacter(CharacterType::Dog, dog.id, roster::ForFood(Purpose::HarvestStrawberry, food));
  }
}

void EventSetExitHarvest(Character& dog) {
  if (const Ref<FieldHarvest> farm = UI::GetField().As<FieldHarvest>()) farm->ArrivedExitHarvest(&dog);
}

void EventChase(Character& dog) { dog.event_chase(); }

// The cast gives null when the dog's manager is not a storage field, and the arrival then has no
// effect.
void EventStorage(Character& dog) {
  if (const Ref<FieldStorage> yard = dog.m.As<FieldStorage>()) yard->IntoTheStorage();
}

void EventTutorialFinished(Character& dog) {
  if (const Ref<FieldTutorial> farewell = dog.m.As<FieldTutorial>()) farewell->ArrivalPoint();
}

void EventSetPuzzleWagon(Character& dog) {
  dog.SetStateStay(Pose::Stay_1, Dir::Left, -1);
  dog.FieldCookingMask();
}

}  // namespace events

}  // namespace kobalune

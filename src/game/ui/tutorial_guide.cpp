/*
 * Works out what the player has to do next in a lesson and shows it with a finger, a balloon and a
 * wall. Each lesson reads the open screen, the bar and the saved data afresh instead of counting
 * steps, so leaving a screen leads back to the matching step. The finger stays until it is moved
 * or removed, but LateUpdate takes the hint and clears it. A hint must therefore be set again in
 * each frame, before LateUpdate, or its balloon goes.
 */
#include "game/ui/tutorial_guide.h"
#include "game/ui/help_text.h"
#include "game/ui/help_wall.h"

#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/furniture/field_dressup.h"
#include "game/furniture/field_dressup_dog.h"
#include "game/furniture/furniture.h"
#include "game/kitchen/crepe.h"
#include "game/kitchen/field_cooking.h"
#include "game/kitchen/field_flyer.h"
#include "game/kitchen/field_harvest.h"
#include "game/kitchen/fridge.h"
#include "game/kitchen/harvest.h"
#include "game/kitchen/trash.h"
#include "game/kitchen/ui_bottom_harvest.h"
#include "game/scene/button_object.h"
#include "game/staff/services.h"
#include "game/ui/busy_mark.h"
#include "game/ui/finger.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"

namespace kobalune {
namespace {

// Where the fingertip goes on a figure, which stands on its origin, and on a button's face.
constexpr Vec2 kOnFigure{0.02F, 0.09F};
constexpr Vec2 kOnButton{0.03F, -0.02F};
constexpr Vec2 kOnCrop{0, 0.08F};
constexpr Vec2 kTrashBusyPos{0, 0.12F};

// The heights of the balloons: over the mission note with either bar, and under a screen.
constexpr float kLowBalloon = -0.88F;
constexpr float kBarBalloon = -0.6F;
constexpr float kScreenBalloon = -0.97F;

float BalloonHeight() {
  if (UI::GetField()) return kScreenBalloon;
  return UI::CurrentUIBottomContents() == BottomType::MainStatus ? kBarBalloon : kLowBalloon;
}

StoreData& Wagon() { return Data::instance->store_data[Data::instance->main_area]; }

// The first dish of the fridge that holds something, or -1.
int FirstFilledDish() {
  // The result serves as a position in the saved dishes and in the strip's dishes alike, so a
  // dish's index has to match its place in the list.
  for (const FridgeData::Dishes& dish : Wagon().fridge.dishes) {
    if (dish.count > 0) return dish.index;
  }
  return -1;
}

// The counter at which somebody waits, or else the first.
int BusyCounter() {
  for (int counter = 0; counter < StoreData::PLATE_MAX; ++counter) {
    if (Wagon().plates[counter].wait_chara >= 0) return counter;
  }
  // Zero keeps the result usable as an index into the kitchen's customers.
  return 0;
}

}  // namespace

void TutorialGuide::Teach(MissionSet lesson) {
  // Indexed by the item of a Lifework lesson, which must be 0 to 2: item 1 gives the shower and
  // item 2 the bed, while item 0 goes to lunch and does not read its entry.
  constexpr Array<FurnitureType, 3> kRests = {FurnitureType::None, FurnitureType::Shower, FurnitureType::Bed};
  // PointAtWork and TeachHarvest use the bar without a check, so nothing is taught before there is
  // one.
  if (!UI::GetUIBottomContents()) return;
  if (lesson.category_id == MissionCategory::AttractCustomers) return TeachFlyer();
  if (lesson.category_id == MissionCategory::Lifework) {
    return lesson.item_id == 0 ? TeachLunch() : TeachRest(kRests[lesson.item_id]);
  }
  if (lesson == MissionSet{MissionCategory::MakeCrepe, 0}) return TeachHarvest();

  // The plates are not saved, so a later lesson may have to start again from the field.
  if (FieldCooking::Current()) SetKitchenLocked(true);
  // A finished crepe counts even with an empty fridge. If the last fruit went onto it,
  // FirstFilledDish gives -1, and without this test the player would be sent back to the field
  // instead of to the customer.
  const bool topped = Wagon().plates[0].cook_crepe.state == CrepeState::COMPLETE;
  topped || FirstFilledDish() >= 0 ? TeachKitchen() : TeachHarvest();
}

void TutorialGuide::TeachFlyer() {
  const Ref<FieldFlyer> street = UI::GetField().As<FieldFlyer>();
  if (!street) return UI::GetField() ? RemoveFinger() : PointAtWork(WorkType::Flyer, HelpId::TUTORIAL_FLYER_BUTTON_TAP);
  hint = HelpId::TUTORIAL_FLYER_CUSTOMER_TAP;
  // The finger hangs on the figure and moves with it. Once that passer leaves the window or
  // becomes a receiver, the next match in the list gets the finger.
  const Box window = street->GetMaskRect();
  for (const FieldFlyer::PasserInfo& passer : street->passers) {
    if (!passer.character || passer.IsReceiver()) continue;
    const Ref<Object> figure = passer.character->Owner();
    if (window.Contains(figure->ToWorld(kOnFigure))) return PointAt(figure, kOnFigure);
  }
  RemoveFinger();
}

void TutorialGuide::TeachHarvest() {
  if (UI::IsOpenField(FieldType::HarvestStrawberry)) {
    const List<Ref<Harvest>>& crops = UI::GetField().As<FieldHarvest>()->harvests;
    hint = HelpId::TUTORIAL_STRAWBERRY_TAP;
    // The stroke runs from the first crop to the third, so the field needs at least three.
    return DragOnto(crops[0]->Owner(), kOnCrop, crops[2]->Owner()->ToWorld(kOnCrop));
  }
  const Ref<UIBottomHarvest> fields = UI::GetUIBottomContents()->ui_harvest;
  if (!fields) return PointAtWork(WorkType::Harvest, HelpId::TUTORIAL_FARM_BUTTON_TAP);
  hint = HelpId::TUTORIAL_STRAWBERRY_BUTTON_TAP;
  PointAt(fields->GetButton(FoodType::STRAWBERRY)->Owner(), kOnButton);
}

// Follows the crepe of the first plate from the batter to the customer.
void TutorialGuide::TeachKitchen() {
  const Ref<FieldCooking> kitchen = FieldCooking::Current();
  if (!kitchen) return PointAtWork(WorkType::Cooking, HelpId::TUTORIAL_COOK_BUTTON_TAP);
  const Ref<Object> crepe = kitchen->GetCrepes()[0]->Owner();
  // No hint is set yet, so the balloon goes along with the finger while the kitchen is not running
  // or the crepe is being dragged.
  if (kitchen->state != Field::State::Running || kitchen->GetCrepes()[0]->dragging) return RemoveFinger();

  switch (Wagon().plates[0].cook_crepe.state) {
    case CrepeState::NONE:
      hint = HelpId::TUTORIAL_PLATE_TAP;
      return PointAt(crepe);
    case CrepeState::BAKED: {
      hint = HelpId::TUTORIAL_STRAWBERRY_DRAG;
      // Teach comes here only with a complete crepe or a filled dish, and a baked crepe is not
      // complete, so this is not -1.
      const int dish = FirstFilledDish();
      if (Wagon().fridge.dishes[dish].operate || !UI::GetFridge()) return RemoveFinger();
      return DragOnto(UI::GetFridge()->dishes[dish].root, {}, crepe->WorldPosition());
    }
    case CrepeState::COMPLETE:
      hint = HelpId::TUTORIAL_CREPE_DRAG;
      return DragOnto(crepe, {}, kitchen->GetCustomers()[BusyCounter()]->Owner()->WorldPosition());
    case CrepeState::BURNT:
      return DragOnto(crepe, {}, kitchen->GetTrash()->Owner()->ToWorld(kTrashBusyPos));
    default:
      hint = HelpId::TUTORIAL_WAIT_BARN;
      return RemoveFinger();
  }
}

void TutorialGuide::TeachLunch() {
  const Ref<Character> dog = UI::MainDog();
  if (Services::CanRequestCatering(dog) && !dog->IsStatusRecoverState())
    return PointAtWork(WorkType::Catering, HelpId::TUTORIAL_BIKE_BUTTON_TAP);
  hint = dog->state == CharacterState::Lunch ? HelpId::TUTORIAL_EATING : HelpId::TUTORIAL_WAIT_BIKE;
  RemoveFinger();
}

void TutorialGuide::TeachRest(FurnitureType furniture) {
  const Ref<Character> dog = UI::MainDog();
  const Ref<Furniture> piece = UI::instance->m->RequiredFurniture(furniture);
  if (UI::GetField() || !piece) return RemoveFinger();
  const bool bed = furniture == FurnitureType::Bed;
  if (dog->IsStatusRecoverState()) {
    hint = bed ? HelpId::TUTORIAL_SLEEPING : HelpId::TUTORIAL_SHOWER;
    return RemoveFinger();
  }
  // On another errand, such as lunch, the dog would only hop off again.
  const Target& errand = dog->target;
  if (errand.purpose != Purpose::None && !piece->SpotExist(errand.purpose, errand.id)) return RemoveFinger();
  // Set before the test for Carry, so that in that state the balloon stays and only the finger
  // goes.
  hint = bed ? HelpId::TUTORIAL_SLEEP_DRUG : HelpId::TUTORIAL_SHOWER_DRUG;
  if (dog->state == CharacterState::Carry) return RemoveFinger();
  DragOnto(dog->Owner(), kOnFigure, piece->Owner()->WorldPosition() + kOnFigure);
}

void TutorialGuide::PointAtMainDog() {
  hint = HelpId::TUTORIAL_MAIN_TAP;
  PointAt(UI::MainDog()->Owner(), kOnFigure);
}

void TutorialGuide::TeachDressing() {
  const Ref<FieldDressup> browser = UI::GetField().As<FieldDressup>();
  const Ref<FieldDressupDog> room = browser && browser->state == Field::State::Running ? browser->dressup : nullptr;
  if (Data::instance->dress_up != 0 || !room || room->dogs.empty()) return RemoveFinger();
  DragOnto(room->dogs.front()->Owner(), kOnFigure, room->Owner()->Child("DressUp/spot")->ToWorld(kOnFigure));
}

void TutorialGuide::PointAtWork(WorkType work, HelpId explanation) {
  const Ref<ButtonObject> button = UI::GetUIBottomContents()->GetWorkButton(work);
  // Without a screen the dog is pointed at, with its own hint in place of the explanation.
  if (!button) return UI::GetField() ? RemoveFinger() : PointAtMainDog();
  hint = explanation;
  PointAt(button->Owner(), kOnButton);
}

void TutorialGuide::PointAt(Ref<Object> object, Vec2 offset) {
  // A finger with a drag target does not count as a match, so it is made anew and stops dragging.
  // The offset is not compared: a new offset does not move a still finger on the same object.
  if (finger && finger->Owner()->Parent() == object && !finger->target) return;
  RemoveFinger();
  finger = Finger::Create(object, offset);
}

void TutorialGuide::DragOnto(Ref<Object> object, Vec2 offset, Vec2 world_target) {
  if (!finger || finger->Owner()->Parent() != object) PointAt(object, offset);
  // The finger is a child of the object, so the target is turned into the object's space, again at
  // each call, since either of them may move.
  finger->Drag(object->ToLocal(world_target));
}

void TutorialGuide::RemoveFinger() { DestroyOwner(std::exchange(finger, {})); }

// A balloon and its wall last only as long as they are asked for in every frame.
void TutorialGuide::LateUpdate() {
  const HelpId asked = std::exchange(hint, HelpId::None);
  const HelpId shown = Data::instance->lang == Language::Ja ? asked : HelpId::None;
  // Only a changed text replaces the balloon. From TUTORIAL_PLATE_TAP to TUTORIAL_WAIT_BARN, this
  // line destroys the old one and the next makes the new one in the same frame.
  if (help_info && help_info->scene_type != shown) DestroyOwner(std::exchange(help_info, {}));
  if (!help_info && shown != HelpId::None) help_info = HelpText::Create(shown, 0);
  if (help_info) help_info->SetPosition({0, BalloonHeight()});

  const bool walled = HelpWall::HasHoles(shown) && UI::CurrentUIBottomContents() == BottomType::MainStatus;
  if (wall && (!walled || wall->scene_type != shown)) HelpWall::RemoveWall();
  if (walled && !HelpWall::IsWallDisplay()) wall = HelpWall::Create(shown);
}

// Has no effect without an open kitchen, so the lock must be repeated once one opens, as Teach
// does. Teach only locks; the release needs a call with false.
void TutorialGuide::SetKitchenLocked(bool locked) {
  const Ref<FieldCooking> kitchen = FieldCooking::Current();
  if (!kitchen) return;
  const auto lock_trash = [&](Ref<Food> food) { locked ? food->DisableTrash() : food->SetTrash(kitchen->GetTrash()); };
  const List<Ref<Crepe>>& crepes = kitchen->GetCrepes();
  for (const Ref<Crepe>& crepe : crepes) {
    lock_trash(crepe);
    if (crepe != crepes[0]) crepe->SetTouchEnabled(!locked);
  }
  for (const Fridge::Dishes& dish : UI::GetFridge()->dishes) {
    if (dish.food) lock_trash(dish.food);
  }

  // The mark leaves the trash while the first crepe is burnt, since the lesson then drags it
  // there.
  const bool burnt = Wagon().plates[0].cook_crepe.state == CrepeState::BURNT;
  ShowBusy(busy_marks[0], locked && !burnt, kitchen->GetTrash()->Owner(), kTrashBusyPos);
  // Slot 0 belongs to the trash and slots 1 and 2 to the plates of the same number, so there may
  // be no more than three crepes.
  for (int plate = 1; plate < crepes.Count(); ++plate) ShowBusy(busy_marks[plate], locked, crepes[plate]->Owner(), {});
}

}  // namespace kobalune

/*
 * Plays the stand through a Player's taps and drags, and fills in the saves that such play starts
 * from. Steps that depend on the game's progress wait for a condition under a time limit and throw
 * a Fault when it runs out. No state is kept between steps: the open screen, the kitchen and the
 * wagon's record are looked up through the game's globals on each call. The kitchen steps
 * therefore need OpenKitchen first, and HandOutFlyer and PickCrop need their own screens open. The
 * save helpers touch only the map they are given.
 */
#include "support/stand.h"

#include <fmt/core.h>

#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/kitchen/crepe.h"
#include "game/kitchen/drop_area.h"
#include "game/kitchen/field_cooking.h"
#include "game/kitchen/field_flyer.h"
#include "game/kitchen/field_harvest.h"
#include "game/kitchen/fridge.h"
#include "game/kitchen/harvest.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

template <class Done>
void Await(Player& player, std::string_view what, double seconds, Done done) {
  if (!player.WaitUntil(done, seconds)) throw Fault(fmt::format("waited in vain for {}", what));
}

void PressWhenShown(Player& player, std::string_view button) {
  Await(player, button, 5, [&] { return player.FindButton(button).has_value(); });
  player.Wait(0.5);  // The bar may still be sliding.
  player.TapButton(button);
}

// A tap that lands on another dog leaves the bar down, so the loop looks for the main dog again,
// up to five times. If the bar is still not up after that, the wait in PressWhenShown throws.
void PressWorkButton(Player& player, std::string_view button) {
  // Another dog may step in front of it just as the finger comes down.
  for (int tries = 0; tries < 5 && UI::CurrentUIBottomContents() != BottomType::MainStatus; ++tries) {
    const Ref<Object> dog = Manager::instance->main_dog->Owner();
    Await(player, "the main dog", 20, [&] { return player.Reach(dog).has_value(); });
    player.Tap(dog);
    player.Wait(1);
  }
  PressWhenShown(player, button);
}

template <class Screen>
Ref<Screen> AwaitScreen(Player& player) {
  // The cast is tested before the state is read, because the field may be missing or of another
  // type while the screen opens.
  const auto screen = [] { return UI::GetField().As<Screen>(); };
  Await(player, "the screen to open", 3, [&] { return screen() && screen()->state == Field::State::Running; });
  return screen();
}

void SetCustomer(StoredValues& save, int slot, CustomerState state, int area = Area::COUNTRYSIDE) {
  // Slots take Rabbit and the two types after it in turn, so slot 4 gets Rabbit + 1.
  save[fmt::format("CUSTOMER_TYPE_{}_{}", area, slot)] = ToInt(CharacterType::Rabbit) + slot % 3;
  save[fmt::format("CUSTOMER_STATE_{}_{}", area, slot)] = ToInt(state);
  save[fmt::format("CUSTOMER_CLOTHES_HEAD_{}_{}", area, slot)] = -1;
}

}  // namespace

// The reference follows main_area at the moment of the call, so fetch it again after a change of
// area.
StoreData& Wagon() { return Data::instance->store_data[Data::instance->main_area]; }

Ref<FieldCooking> OpenKitchen(Player& player) {
  PressWorkButton(player, "Kitchen");
  return AwaitScreen<FieldCooking>(player);
}

Ref<FieldFlyer> OpenStreet(Player& player) {
  PressWorkButton(player, "Flyer");
  return AwaitScreen<FieldFlyer>(player);
}

Ref<FieldHarvest> OpenField(Player& player, std::string_view button) {
  // With the harvest bar already up, the field's button is there and the main dog need not be
  // tapped.
  if (!player.FindButton(button)) PressWorkButton(player, "Harvest");
  PressWhenShown(player, button);
  return AwaitScreen<FieldHarvest>(player);
}

void CloseScreen(Player& player) {
  player.Back();
  Await(player, "the screen to close", 3, [] { return !Field::instance; });
}

void OpenMissionsAtTheirEnd(Player& player) {
  player.TapButton("OpenMission");
  player.Wait(0.5);
  // The finger travels 700 up the screen each time. The number of flicks is fixed, and nothing
  // here checks that the end was reached.
  for (int flick = 0; flick < 8; ++flick) player.Drag(Vec2(590, 1050), Vec2(590, 350));
  player.Wait(0.5);
}

void HandOutFlyer(Player& player) {
  const Ref<FieldFlyer> street = UI::GetField().As<FieldFlyer>();
  Ref<Object> figure;
  // The search and the tap follow each other with no wait between, so the figure is still where it
  // was found to be reachable. If several passers-by fit, the last in the list is taken.
  Await(player, "a passer-by", 20, [&] {
    for (const FieldFlyer::PasserInfo& passer : street->passers) {
      const bool well_in_view = std::abs(passer.character->Position().x) < 0.8F;
      if (!passer.IsReceiver() && well_in_view && player.Reach(passer.character->Owner()))
        figure = passer.character->Owner();
    }
    return static_cast<bool>(figure);
  });
  player.Tap(figure);
}

void PickCrop(Player& player) {
  const List<Ref<Harvest>>& spots = UI::GetField().As<FieldHarvest>()->harvests;
  const auto ripe = [&spots] {
    return std::find_if(spots.begin(), spots.end(),
                        [](Ref<Harvest> spot) { return spot->state == Harvest::eState::RIPE; });
  };
  Await(player, "a ripe spot", 6, [&] { return ripe() != spots.end(); });
  // Searched afresh for the tap, since the wait yields only that some spot is ripe and not which.
  player.Tap((*ripe())->Owner());
}

void Bake(Player& player, int plate) {
  player.Tap(FieldCooking::Current()->GetCrepes()[plate]->Owner());
  Await(player, "the crepe to bake", 6,
        [plate] { return Wagon().plates[plate].cook_crepe.state == CrepeState::BAKED; });
}

void Top(Player& player, int plate, int dish) {
  player.Drag(Fridge::instance->dishes[dish].food->Owner(),
              player.PointOver(FieldCooking::Current()->GetCrepes()[plate]->Owner()));
}

int WaitForCustomer(Player& player, int counter) {
  // The counter's slot is read again at every check, as it changes when a customer is assigned. A
  // customer who is assigned but still walking up does not count until the state is CrepeBuy.
  Await(player, "a customer", 60, [counter] {
    const FieldCooking::CustomerInfo* customer =
        FieldCooking::Current()->SearchCustomer(Wagon().plates[counter].wait_chara);
    return customer != nullptr && customer->guest->state == CharacterState::CrepeBuy;
  });
  return Wagon().plates[counter].wait_chara;
}

void Sell(Player& player, int plate, int counter) {
  const Ref<FieldCooking> kitchen = FieldCooking::Current();
  player.Drag(kitchen->GetCrepes()[plate]->Owner(), player.PointOver(kitchen->GetCustomers()[counter]->Owner()));
}

void StockFridge(StoredValues& save, int dish, FoodType food, int count) {
  save[fmt::format("WAGON_FRIDGE_TYPE_0_{}", dish)] = ToInt(food);
  save[fmt::format("WAGON_FRIDGE_STOCK_0_{}", dish)] = count;
}

void PutAtCounter(StoredValues& save, int counter) {
  // Relies on the WAIT_PURCHASE states being consecutive: counter 2 gets WAIT_PURCHASE_1 + 2.
  SetCustomer(save, counter, static_cast<CustomerState>(ToInt(CustomerState::WAIT_PURCHASE_1) + counter));
  save[fmt::format("PLATE_WAIT_CHARA_0_{}", counter)] = counter;
}

void PutInQueue(StoredValues& save, int count, int area) {
  // Starting at ORDER_MAX keeps the queue from overwriting customers put at the counters in the
  // same area.
  for (int i = 0; i < count; ++i) SetCustomer(save, StoreData::ORDER_MAX + i, CustomerState::WAIT_PROCESSION, area);
}

void UnlockDispenser(StoredValues& save, int dispenser) {
  constexpr int kPlentyOfBones = 999;
  save[fmt::format("DRINK_BONE_COUNT_0_{}", dispenser)] = kPlentyOfBones;
}

void HireFor(StoredValues& save, int id, SkillType job, StaffState state) {
  save[fmt::format("WORKER_LEVEL_{}", id)] = 3;
  save[fmt::format("WORKER_PLACE_{}", id)] = ToInt(Place::WORK_AREA);
  save[fmt::format("WORKER_ORDER_{}", id)] = id;
  save[fmt::format("WORKER_STATE_{}", id)] = ToInt(state);
  // Dog 3 takes staff place 2, so dogs with different ids never share a place. Dog 0 would get
  // place -1, hence ids from 1 up.
  save[fmt::format("WAGON_PARTTIMER_0_{}", id - 1)] = id;
  for (const SkillType skill : EnumValues<SkillType>()) {
    save[fmt::format("WORKER_WORKING_{}_{}", id, ToInt(skill))] =
        ToInt(skill == job ? Working::SELECTED : Working::UN_SELECTED);
  }
}

}  // namespace kobalune

/*
 * Ties each work button to one function for the push and one for its cancelling, gathered in
 * kHandlers. The pushes for cooking, flyers, harvest and lunch first check that the work is
 * neither busy nor locked, then change the screen or place an order, and return false when
 * refused. Their cancels close a screen only if it is still their own, because another may have
 * taken its place.
 */
#include "game/characters/character.h"
#include "game/kitchen/crepe.h"
#include "game/kitchen/drink.h"
#include "game/kitchen/field_cooking.h"
#include "game/kitchen/fridge.h"
#include "game/kitchen/trash.h"
#include "game/kitchen/ui_bottom_harvest.h"
#include "game/scene/button_object.h"
#include "game/scene/territory_wagon.h"
#include "game/staff/item_type.h"
#include "game/staff/services.h"
#include "game/ui/button_handlers.h"
#include "game/ui/common.h"
#include "game/ui/main_dog_panel.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"
#include "game/ui/ui_mission.h"

namespace kobalune {
namespace {

Ref<MainDogPanel> Panel() { return UI::GetUIBottomContents()->status.As<MainDogPanel>(); }

// Unlike a main button, a work button works as soon as its mission is done.
bool IsLocked(Ref<ButtonObject> button, WorkType work) {
  const MissionSet missing = Tutorial::IsWorkAchievement(work);
  if (!missing) return false;
  UI::GetUIBottomContents()->Deny(button->type);
  UIMission::Condition(button, missing);
  return true;
}

// The office, the villa, a rest and a lunch that has come all put a busy mark on the button.
bool MayWork(Ref<ButtonObject> button, WorkType work) {
  // Busy is asked first, so a busy button is refused without the mission notice that IsLocked
  // brings up.
  if (Panel()->IsBusy(work) || IsLocked(button, work)) return false;
  Panel()->VibrateEmptyNeeds();
  return true;
}

bool PushedCooking(Ref<ButtonObject> button) {
  if (!MayWork(button, WorkType::Cooking)) return false;
  UI::CloseField(true);
  const Ref<FieldCooking> kitchen = UI::OpenField(FieldType::Cooking).As<FieldCooking>();
  const Ref<Fridge> fridge = UI::CreateFridge(kitchen->Owner());
  fridge->Init(UI::instance->m, Fridge::Mode::Cooking);
  // Gives a product the trash and the customers of this kitchen. Crepes and drinks both get them,
  // but only crepes become targets of the fridge.
  const auto connect = [&](Ref<FoodProduct> product) {
    product->SetTrash(kitchen->GetTrash());
    product->SetCustomers(kitchen->GetCustomers());
  };
  for (const Ref<Crepe>& crepe : kitchen->GetCrepes()) {
    fridge->SetTargetRect(crepe, kitchen->GetTrash());
    connect(crepe);
  }
  for (const Ref<Drink>& drink : kitchen->GetDrink()) connect(drink);
  UI::ShowMainDog(false);
  return true;
}

// The wagon's own plates then show what was done in the kitchen.
void CancelCooking(Ref<ButtonObject> /*button*/, Ref<ButtonObject> /*replacement*/) {
  if (UI::IsOpenField(FieldType::Cooking)) UI::CloseWorkScreen();
  const auto wagon = UI::instance->m->GetTerritory(TerritoryType::Wagon).As<TerritoryWagon>();
  // Runs whether or not the screen was closed here, so the three plates are synced even when
  // another screen has taken over.
  for (int plate = 0; plate < 3; ++plate) wagon->CrepeSync(plate);
}

bool PushedFlyer(Ref<ButtonObject> button) {
  if (!MayWork(button, WorkType::Flyer)) return false;
  UI::RemoveFridge();
  UI::CloseField(true);
  UI::OpenField(FieldType::Flyers);
  UI::ShowMainDog(false);
  return true;
}

void CancelFlyer(Ref<ButtonObject> /*button*/, Ref<ButtonObject> /*replacement*/) {
  if (UI::IsOpenField(FieldType::Flyers)) UI::CloseWorkScreen();
}

bool PushedHarvest(Ref<ButtonObject> button) {
  if (!MayWork(button, WorkType::Harvest)) return false;
  if (!UI::MainDog()->IsEnabled()) UI::MainDog()->SetEnabled(true);
  UI::CloseWorkScreen();
  UI::GetUIBottomContents()->CreateUIHarvest();
  return true;
}

void CancelHarvest(Ref<ButtonObject> /*button*/, Ref<ButtonObject> /*replacement*/) {
  UI::GetUIBottomContents()->RemoveUIHarvest();
  if (UI::GetField() && Common::IsHarvestField(UI::GetField()->type)) UI::CloseWorkScreen();
}

// Fixing the food as a template argument gives each food its own function with the signature the
// table expects.
template <FoodType Food>
bool PushedHarvestFood(Ref<ButtonObject> /*button*/) {
  return UI::GetUIBottomContents()->ui_harvest->PushedHarvest(Food);
}

// From one field to another, the next screen has replaced this one already.
void CancelHarvestDetails(Ref<ButtonObject> /*button*/, Ref<ButtonObject> replacement) {
  // Going from strawberry to banana returns here, since closing the field now would close the
  // banana screen; any other change, or none, brings the dog back.
  if (replacement && replacement->group == ButtonGroup::Harvest) return;
  UI::ShowMainDog(true);
  UI::CloseField(false);
}

bool PushedLunch(Ref<ButtonObject> button) {
  const Ref<Character> dog = UI::MainDog();
  // Asks for the lock first, unlike MayWork, so a locked button gives its mission notice even
  // while busy.
  if (IsLocked(button, WorkType::Catering) || Panel()->IsBusy(WorkType::Catering)) return false;
  // The telephone comes only after an accepted request, so a refusal gives the dog no item to
  // release.
  if (!Services::RequestCatering(dog)) return false;
  dog->AddItem(ItemType::Telephone);
  dog->SetGraphics();
  return true;
}

// Once the courier has come, the button will not stay up.
void CancelLunch(Ref<ButtonObject> button, Ref<ButtonObject> /*replacement*/) {
  const Ref<Character> dog = UI::MainDog();
  // CancelCatering is tried only while IsMainCatering holds; if it fails, the button is kept down,
  // but the telephone goes either way.
  if (Services::IsMainCatering() && !Services::CancelCatering(dog)) button->SetKeepDepression();
  dog->ReleaseItem(ItemType::Telephone);
  dog->SetGraphics();
}

const ButtonHandlers kHandlers = {
    {ButtonType::Kitchen, PushedCooking, CancelCooking},
    {ButtonType::Flyer, PushedFlyer, CancelFlyer},
    {ButtonType::Harvest, PushedHarvest, CancelHarvest},
    {ButtonType::Lunch, PushedLunch, CancelLunch},
    {ButtonType::HarvestStrawberry, PushedHarvestFood<FoodType::STRAWBERRY>, CancelHarvestDetails},
    {ButtonType::HarvestBanana, PushedHarvestFood<FoodType::BANANA>, CancelHarvestDetails},
    {ButtonType::HarvestGrape, PushedHarvestFood<FoodType::GRAPE>, CancelHarvestDetails},
    {ButtonType::HarvestFish, PushedHarvestFood<FoodType::FISH>, CancelHarvestDetails},
    {ButtonType::HarvestMushroom, PushedHarvestFood<FoodType::MUSHROOM>, CancelHarvestDetails},
};

}  // namespace

}  // namespace kobalune

/*
 * Passes the dragging and dropping of food, crepes and drinks on to the fridge, the trash and the
 * customers. While something is carried, the calls tell the fridge whether food is over it and
 * light or clear the trash's outline. The calls that begin with Fix settle the drop. Without a
 * fridge or a kitchen, the part that needs it is skipped.
 */
#include "game/kitchen/field_cooking.h"
#include "game/kitchen/fridge.h"
#include "game/kitchen/trash.h"
#include "game/scene/sound.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

// The outline shows that a drop would go into the trash.
void HighlightTrash(bool lit) {
  const Ref<FieldCooking> kitchen = FieldCooking::Current();
  if (!kitchen) return;
  lit ? kitchen->GetTrash()->SetOutline() : kitchen->GetTrash()->ClearOutline();
}

}  // namespace

void UI::FoodCarry(Ref<Food> food) {
  if (GetFridge()) GetFridge()->CarryFood(food);
}

void UI::FoodFitInFridge(Ref<Food> food) {
  if (GetFridge()) GetFridge()->EnterFood(food);
  HighlightTrash(false);
}

// Food over the trash is no longer over the fridge, so the fridge is told to let go of it before
// the outline lights up.
void UI::FoodFitInTrash(Ref<Food> food) {
  if (GetFridge()) GetFridge()->LeaveFood(food);
  HighlightTrash(true);
}

void UI::FoodOutOfArea(Ref<Food> food) {
  if (GetFridge()) GetFridge()->LeaveFood(food);
  HighlightTrash(false);
}

void UI::FixFoodFitInFridge(Ref<Food> food) {
  if (GetFridge()) GetFridge()->FixFood(food);
}

void UI::FixFoodFitInTrash(Ref<Food> food) {
  if (GetFridge()) GetFridge()->FixLeaveFood(food);
  HighlightTrash(false);
  Sound::PlaySe(SeType::Trash);
}

void UI::FixFoodFitInPlate(Ref<Food> food) {
  if (GetFridge()) GetFridge()->FixLeaveFood(food);
}

void UI::CrepeFitInTrash() { HighlightTrash(true); }

void UI::CrepeOutOfArea() { HighlightTrash(false); }

void UI::FixCrepeFitInTrash() {
  HighlightTrash(false);
  if (const Ref<FieldCooking> kitchen = FieldCooking::Current()) kitchen->GetTrash()->Swallow();
}

// Answers false when there is no kitchen, just as when the kitchen does not take the crepe.
bool UI::FixCrepeFitInCustomers(Ref<Crepe> crepe, int counter) {
  const Ref<FieldCooking> kitchen = FieldCooking::Current();
  return kitchen && kitchen->FixCrepeForCustomers(crepe, counter);
}

bool UI::FixDrinkFitInCustomers(Ref<Drink> drink, int counter) {
  const Ref<FieldCooking> kitchen = FieldCooking::Current();
  return kitchen && kitchen->FixDrinkForCustomers(drink, counter);
}

}  // namespace kobalune

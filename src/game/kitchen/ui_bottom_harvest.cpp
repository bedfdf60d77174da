/*
 * Prepares the harvest buttons and decides what a press on one does. Init records the foods whose
 * area is not open yet, and PushedHarvest consults that list, so Init has to come first.
 */
#include "game/kitchen/ui_bottom_harvest.h"

#include "game/data/data.h"
#include "game/data/sprite_common.h"
#include "game/kitchen/field_harvest.h"
#include "game/scene/button_object.h"
#include "game/ui/common.h"
#include "game/ui/ui.h"
#include "game/ui/ui_mission.h"

namespace kobalune {
namespace {

constexpr Vec2 kLockPos{0.04F, 0.06F};

}  // namespace

KOBALUNE_COMPONENT(UIBottomHarvest);

void UIBottomHarvest::Declare(Fields& fields) { fields("buttons", buttons); }

void UIBottomHarvest::Init(Ref<Manager> manager) {
  for (const Ref<ButtonObject>& button : buttons) button->Init();
  // The field the main dog is already harvesting has its button shown pressed; with NONE, no
  // button is.
  const FoodType current = Common::HarvestFood(manager->data->worker[manager->data->main_id].state);
  if (current != FoodType::NONE) buttons[current]->Depression();

  for (int area = 0; area < Area::MAX; ++area) {
    const FoodType food = Data::FoodByArea(area);
    if (!Data::IsAreaRegON(area)) {
      lock_foods.push_back(food);
      buttons[food]->SetMarkSprite(SpriteCommon::GetLockIcon());
      buttons[food]->SetFace("biscuit");
    } else if (UI::IsPendingUnlock(LockType::Harvest, area)) {
      // This area is already open, so its food stays out of lock_foods and the button works
      // despite the padlock.
      lock_icon_list.push_back(Lock::Create(buttons[food]->Owner(), kLockPos, LockType::Harvest));
    }
  }
}

bool UIBottomHarvest::PushedHarvest(FoodType food) {
  if (lock_foods.Contains(food)) {
    // The first of these missions opens the second area.
    UIMission::Condition(buttons[food], {MissionCategory::Store, FieldHarvest::FoodToArea(food) - 1});
    return false;
  }
  // Relies on the harvest fields following HarvestStrawberry in the same order as FoodType.
  UI::OpenFieldHarvest(static_cast<FieldType>(ToInt(FieldType::HarvestStrawberry) + ToInt(food)));
  return true;
}

}  // namespace kobalune

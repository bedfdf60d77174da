/*
 * Passes taps on the shop's buttons to the open shop. Every handler gets it from ShopOf, which
 * raises the button first, and does nothing more when there is none. Only the clothes floor
 * depends on a mission.
 */
#include "game/kitchen/field_shop.h"
#include "game/scene/button_object.h"
#include "game/ui/button_handlers.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"
#include "game/ui/ui_mission.h"

namespace kobalune {
namespace {

// The open shop, once the button has come up again.
Ref<FieldShop> ShopOf(Ref<ButtonObject> button) {
  button->Convex();
  // Null when the open screen is not a shop, so callers must check it.
  return UI::GetField().As<FieldShop>();
}

bool PushedShopArrow(Ref<ButtonObject> button) {
  const Ref<FieldShop> shop = ShopOf(button);
  return shop && shop->StartMoveFloor();
}

bool PushedShopFurniture(Ref<ButtonObject> button) {
  const Ref<FieldShop> shop = ShopOf(button);
  return shop && shop->ChangeTo(ShopType::Furniture);
}

bool PushedShopClothes(Ref<ButtonObject> button) {
  const Ref<FieldShop> shop = ShopOf(button);
  if (!shop) return false;
  // An empty set means that nothing is missing and the floor may open; otherwise the shop shows
  // its refusal and the mission's condition appears over it.
  const MissionSet missing = Tutorial::IsShop2FAchievement();
  if (!missing) return shop->ChangeTo(ShopType::Clothes);
  shop->DenyClothesButton();
  UIMission::Condition(shop->m, {missing}, shop->Owner());
  UIMission::SetShopPosition();
  return false;
}

template <void (FieldShop::*kAction)()>
bool Forward(Ref<ButtonObject> button) {
  // Returns true even without a shop, unlike the handlers above.
  if (const Ref<FieldShop> shop = ShopOf(button)) (*shop.*kAction)();
  return true;
}

const ButtonHandlers kHandlers = {
    {ButtonType::ShopArrow, PushedShopArrow},
    {ButtonType::ShopFurniture, PushedShopFurniture},
    {ButtonType::ShopClothes, PushedShopClothes},
    {ButtonType::ShopReplacementVidoe, Forward<&FieldShop::ShowReplacementVideo>},
    {ButtonType::CloseDeliveryVideo, Forward<&FieldShop::CloseDeliveryVideo>},
};

}  // namespace
}  // namespace kobalune

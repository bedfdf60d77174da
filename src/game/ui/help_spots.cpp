/*
 * Turns a list of spots into "?" buttons. SetHelpButton finds the object for each spot, passes
 * over those with nothing to explain just now, and has HelpButton create the rest. Standing spots
 * do this in OnStart; the others wait for HelpManager::OpenHelpMode.
 */
#include "game/ui/help_spots.h"
#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/kitchen/field_shop.h"
#include "game/scene/button_object.h"
#include "game/staff/services.h"

#include "game/ui/help_button.h"
#include "game/ui/help_manager.h"

namespace kobalune {
namespace {

// The courier is in no template: it comes and goes.
Ref<Object> AnchorOf(const HelpSpots::Spot& spot, Ref<Object> root) {
  // The two courier spots ignore `on`. Without a courier they get null, which IsThereToExplain
  // turns down.
  if (spot.id != HelpId::HELP_FURNITURE_CAT && spot.id != HelpId::HELP_CLOTHES_CAT) return spot.on ? spot.on : root;
  const Ref<Character> courier = Services::DeliveryDriver();
  return courier ? courier->Owner() : nullptr;
}

bool IsThereToExplain(const HelpSpots::Spot& spot) {
  if (!spot.on || !spot.on->IsActive()) return false;
  switch (spot.id) {
    // This case and the next are opposites, so only one of the two stock spots passes on a given
    // floor.
    case HelpId::HELP_SHOP_STOCK_FURNITURE:
      return spot.on->GetAbove<FieldShop>()->Floor() == ShopType::Furniture;
    case HelpId::HELP_SHOP_STOCK_CLOTHES:
      return spot.on->GetAbove<FieldShop>()->Floor() != ShopType::Furniture;
    case HelpId::HELP_SETTING_ID:
      return Data::GetCustomID().has_value();
    default:
      const Ref<ButtonObject> button = spot.on->Get<ButtonObject>();
      // A button faded to alpha 0 counts as hidden, though its object is still active.
      return !button || !button->sr || button->sr->color.a > 0;
  }
}

}  // namespace

KOBALUNE_COMPONENT(HelpSpots);

void HelpSpots::Spot::Declare(Fields& fields) {
  fields("id", id);
  fields("on", on);
  fields("pos", pos);
}

void HelpSpots::Declare(Fields& fields) {
  fields("spot", spots);
  fields("balloon", balloon);
  fields("covers", covers);
  fields("standing", standing);
  fields("touch_layer", touch_layer);
}

void HelpSpots::OnStart() {
  if (standing && HelpManager::IsOffered()) SetHelpButton();
}

void HelpSpots::SetHelpButton() {
  // A copy, because the anchor found now is written into it; the stored spot must stay open to a
  // different courier next time.
  for (Spot spot : spots) {
    spot.on = AnchorOf(spot, Owner());
    if (IsThereToExplain(spot)) HelpButton::Create(this, spot);
  }
}

}  // namespace kobalune

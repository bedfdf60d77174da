// What the code expects of every kitchen, flyer street and harvest field.
#include <fmt/format.h>

#include "check/checks.h"
#include "game/kitchen/crepe.h"
#include "game/kitchen/drink.h"
#include "game/kitchen/drop_area.h"
#include "game/kitchen/field_cooking.h"
#include "game/kitchen/field_flyer.h"
#include "game/kitchen/field_harvest.h"
#include "game/kitchen/harvest.h"
#include "game/scene/route_node.h"
#include "game/scene/territory.h"
#include "game/scene/touch_event.h"

namespace kobalune {
namespace {

constexpr float kLeastTouchWidth = 0.15F;

// Reports a broken rule and returns, so callers go on and one screen can yield several reports.
void Require(bool holds, Ref<Object> where, std::string_view rule) {
  if (!holds) CheckRun::Fail(fmt::format("{}: {}", where->Path(), rule));
}

// Looks for the errands only beneath the object of the single territory of this type, so a node
// elsewhere on the screen doesn't count. An empty list of errands checks just that the territory
// exists once.
void RequireNodes(Ref<Object> screen, TerritoryType type, std::initializer_list<Purpose> errands) {
  auto territories = screen->Gather<Territory>();
  territories.RemoveIf([type](Ref<Territory> territory) { return territory->type != type; });
  Require(territories.Count() == 1, screen, fmt::format("needs one territory {}", EnumName(type)));
  // With none there is no ground to search. With two or more the count is reported and the first
  // is still searched.
  if (territories.empty()) return;
  const Ref<Object> ground = territories.front()->Owner();
  const auto nodes = ground->Gather<RouteNode>();
  for (const Purpose errand : errands) {
    const auto serves = [errand](Ref<RouteNode> node) { return node->Contains(errand, -1); };
    Require(std::any_of(nodes.begin(), nodes.end(), serves), ground,
            fmt::format("needs a node for {}", EnumName(errand)));
  }
}

void CheckKitchen(Ref<Object> screen) {
  using enum Purpose;
  RequireNodes(screen, TerritoryType::WagonCooking, {Cooking, Trash, Plate_1, Plate_2, Plate_3});
  RequireNodes(screen, TerritoryType::FieldOutside, {CustomerEnter, CrepeBuy_1, CrepeBuy_2, CrepeBuy_3});
  // Plate_1 to Plate_3 name both errands and territory types; the bare names above are errands, so
  // the types here keep their prefix.
  for (const TerritoryType type :
       {TerritoryType::Frame, TerritoryType::Plate_1, TerritoryType::Plate_2, TerritoryType::Plate_3}) {
    RequireNodes(screen, type, {});
  }
  for (const Ref<FoodProduct>& item : screen->Gather<FoodProduct>()) {
    for (const Ref<DropArea>& area : screen->Gather<DropArea>()) {
      // Each product is compared with each drop area on the screen, at the place where the
      // template puts it. An item inside two areas is reported twice.
      Require(!area->Holds(item->Owner()->WorldPosition()), item->Owner(), "rests on a drop area");
    }
  }
}

void CheckStreet(Ref<Object> screen) {
  using enum Purpose;
  RequireNodes(screen, TerritoryType::FieldOutside, {Flyers, FlyerPoint, FlyerGate_1, FlyerGate_2});
  RequireNodes(screen, TerritoryType::Flyer, {AnonymousEnter});
  RequireNodes(screen, TerritoryType::Customer, {});
}

void CheckField(Ref<Object> screen) {
  using enum Purpose;
  RequireNodes(
      screen, TerritoryType::FieldOutside,
      {AnonymousEnter, ExitHarvest, HarvestStrawberry, HarvestBanana, HarvestGrape, HarvestFish, HarvestMushroom});
  // Not null here, since CheckScreen takes this branch only after finding the component.
  const auto& areas = screen->Get<FieldHarvest>()->harvest_areas;
  for (const Ref<Harvest>& spot : screen->Gather<Harvest>()) {
    const auto holds_it = [spot](const FieldHarvest::HarvestArea& area) { return area.harvest.Contains(spot); };
    // A spot in no area counts 0 and one shared by two areas counts 2, and both fail.
    Require(std::count_if(areas.begin(), areas.end(), holds_it) == 1, spot->Owner(), "must be listed in one area");
    Require(!spot->Owner()->Gather<TouchEvent>().empty(), spot->Owner(), "needs a touch area");
  }
}

void CheckScreen(Ref<Object> screen) {
  if (screen->Get<FieldCooking>()) {
    CheckKitchen(screen);
  } else if (screen->Get<FieldFlyer>()) {
    CheckStreet(screen);
  } else if (screen->Get<FieldHarvest>()) {
    CheckField(screen);
  } else {
    // Screens of another kind skip the carry and touch rules below as well.
    return;
  }
  RequireNodes(screen, TerritoryType::Carry, {});
  for (const Ref<TouchEvent>& touch : screen->Gather<TouchEvent>()) {
    Require(touch->GetColliderSize().x >= kLeastTouchWidth, touch->Owner(), "is too narrow for a finger");
  }
}

void CheckStand(CheckRun& /*run*/) {
  for (const Template& screen : Template::All()) {
    // Picks screens by the start of their path, so a new field must be stored under this prefix to
    // be checked.
    if (!screen.Path().starts_with("Prefab/Field/Field")) continue;
    CheckRun::Try(screen.Path(), [&screen] { CheckScreen(screen.BuildDormant()); });
  }
}

const Check kStand("stand", CheckStand);

}  // namespace
}  // namespace kobalune

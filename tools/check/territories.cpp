// The rules that every scene and screen with territories must keep; see docs/places.md.
#include <fmt/format.h>

#include <set>

#include "check/checks.h"
#include "engine/content/assets.h"
#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/furniture/furniture.h"
#include "game/scene/manager.h"
#include "game/scene/queue_line.h"
#include "game/scene/route_gateway.h"
#include "game/scene/route_node.h"
#include "game/scene/territory.h"
#include "game/scene/territory_rect.h"

namespace kobalune {
namespace {

using Territories = List<Ref<Territory>>;

// A held node is not found by searches, and whoever goes to one of these never gives it back.
constexpr Purpose kSharedErrands[] = {Purpose::Wagon,          Purpose::Villa,
                                      Purpose::Flyers,         Purpose::HarvestStrawberry,
                                      Purpose::HarvestBanana,  Purpose::HarvestGrape,
                                      Purpose::HarvestFish,    Purpose::HarvestMushroom,
                                      Purpose::CrepeWait,      Purpose::CustomerEnter,
                                      Purpose::Cooking,        Purpose::CateringArrive,
                                      Purpose::DeliveryArrive, Purpose::CateringDeliveryStart};

// Errands that every wagon and villa scene must serve with at least one node.
constexpr Purpose kPlaceErrands[] = {Purpose::Wagon,          Purpose::Villa,           Purpose::Catering,
                                     Purpose::CateringArrive, Purpose::CateringBikeOff, Purpose::CateringDeliveryStart};

// Errands asked only of scenes of type Store, on top of the ones above.
constexpr Purpose kStandErrands[] = {Purpose::Plate_1,           Purpose::Plate_2,        Purpose::Plate_3,
                                     Purpose::CrepeBuy_1,        Purpose::CrepeBuy_2,     Purpose::CrepeBuy_3,
                                     Purpose::CrepeWait,         Purpose::CustomerEnter,  Purpose::Flyers,
                                     Purpose::HarvestStrawberry, Purpose::HarvestBanana,  Purpose::HarvestGrape,
                                     Purpose::HarvestFish,       Purpose::HarvestMushroom};

constexpr TerritoryType kPlaceTerritories[] = {TerritoryType::Delivery,       TerritoryType::Carry,
                                               TerritoryType::LightLower,     TerritoryType::LightUpper,
                                               TerritoryType::MakeoverCarry,  TerritoryType::MakeoverSpot,
                                               TerritoryType::MakeoverBottom, TerritoryType::MakeoverWait};

// A waiting customer who stands nearer than this share of the clearance to an eating spot stands on it.
constexpr float kOffAnEater = 0.5F;
// The ground that a figure's feet cover, as the region of the figure's template gives it.
constexpr Vec2 kFeet{0.12F, 0.06F};

void Require(bool holds, Ref<Object> where, std::string_view rule) {
  if (!holds) CheckRun::Fail(fmt::format("{}: {}", where->Path(), rule));
}

void Require(bool holds, Ref<Component> where, std::string_view rule) { Require(holds, where->Owner(), rule); }

// Sorts a copy, so the manager's own list keeps its order, and gathers the territories when that
// list is empty. The sort is stable: territories with an equal sort_id keep the order they were
// listed in, and the place of each in the result serves as its id.
Territories InDrawOrder(const Manager& m) {
  Territories all = m.territories.empty() ? m.Owner()->Gather<Territory>() : m.territories;
  std::stable_sort(all.begin(), all.end(), [](Ref<Territory> a, Ref<Territory> b) { return a->sort_id < b->sort_id; });
  return all;
}

void CheckShapes(const Territories& all) {
  for (int place = 0; place < all.Count(); ++place) {
    const Ref<Territory> territory = all[place];
    // With sort ids 5, 10 and 10 the places are 0, 1 and 2, whatever the gaps. An id of -1 is
    // accepted at any place.
    Require(territory->id == -1 || territory->id == place, territory, fmt::format("its id must be {}", place));
    auto outlines = territory->Owner()->Gather<TerritoryRect>();
    outlines.RemoveIf([](Ref<TerritoryRect> rect) { return rect->available != TerritoryRect::Available::Outline; });
    Require(outlines.Count() == 1, territory, "needs exactly one outline");
    for (const Ref<Territory>& line : territory->bottom_line_territories) {
      Require(all.IndexOf(line) > place, territory, "must be drawn before its bottom lines");
    }
  }
}

// Announcements would run round a ring for ever.
void CheckPassages(const Manager& m, const Territories& all) {
  // Finds rings by merging groups. With territories 0, 1 and 2, the groups start as 0, 1, 2; a
  // passage 0-1 makes them 0, 0, 2, and a passage 1-2 makes them 0, 0, 0. A passage 0-2 then joins
  // two members of one group, which is a ring.
  List<int> group;  // territories that are joined so far share a number
  for (int place = 0; place < all.Count(); ++place) group.push_back(place);
  std::set<std::pair<int, int>> joined;
  for (const Ref<RouteGateway>& near : m.Owner()->Gather<RouteGateway>()) {
    const Ref<RouteGateway> far = near->connect_gateway;
    // A passage that leads nowhere fails here too; the null test must come first, as the rest
    // reads through far.
    const bool mutual = far && far->connect_gateway == near && far->relay_node == near->relay_node;
    Require(mutual, near, "both ends of a passage must name each other, and the same relay");
    if (!mutual) continue;
    const int from = all.IndexOf(near->territory);
    const int to = all.IndexOf(far->territory);
    // Each passage turns up once from either end. The pair is ordered, so 2-5 and 5-2 are the same
    // entry, and the second end isn't mistaken for a ring.
    if (!joined.insert(std::minmax(from, to)).second) continue;
    Require(group[from] != group[to], near, "closes a ring of territories");
    // The copies matter, as std::replace takes references. With groups 0, 1, 1 and a passage from
    // 0 to 1, a reference to group[to] would read 0 once the second entry is overwritten, and the
    // third would keep its 1.
    std::replace(group.begin(), group.end(), int{group[to]}, int{group[from]});
  }
}

List<Ref<RouteNode>> NodesFor(Ref<Object> root, Purpose purpose, int id = -1) {
  auto nodes = root->Gather<RouteNode>();
  nodes.RemoveIf([=](Ref<RouteNode> node) { return !node->Contains(purpose, id); });
  return nodes;
}

void CheckNetwork(Ref<Manager> m) {
  const Territories all = InDrawOrder(*m);
  CheckShapes(all);
  CheckPassages(*m, all);
  // A node that serves several errands must be Unlimited as soon as one of them is shared.
  for (const Purpose errand : kSharedErrands) {
    for (const Ref<RouteNode>& node : NodesFor(m->Owner(), errand)) {
      Require(node->occupied == RouteNode::Occupied::Unlimited, node, "must be Unlimited");
    }
  }
}

void RequireErrands(Ref<Manager> m, std::span<const Purpose> errands) {
  for (const Purpose errand : errands) {
    Require(!NodesFor(m->Owner(), errand).empty(), m, fmt::format("needs a node for {}", EnumName(errand)));
  }
}

// Which territory holds the place of each dog while furniture is moved: the main dog, then the staff.
void CheckMakeoverStands(Ref<Manager> m) {
  // Id 0 is the main dog and 1 to 4 are the staff. In a SPA all five belong to MakeoverWait.
  // Elsewhere 3 is Outside, and 4 is too in areas up to TOWN; beyond those it goes back to
  // MakeoverWait.
  for (int id = 0; id <= 4; ++id) {
    const bool outside = m->area != Area::SPA && (id == 3 || (id == 4 && m->area <= Area::TOWN));
    const Ref<Territory> holder = m->GetTerritory(outside ? TerritoryType::Outside : TerritoryType::MakeoverWait);
    Require(!NodesFor(holder->Owner(), Purpose::Makeover, id).empty(), holder,
            fmt::format("needs Makeover node {}", id));
  }
}

void CheckDefaultFurniture(Ref<Manager> m) {
  Require(static_cast<bool>(m->required_bed), m, "has no bed");
  for (const Ref<Territory>& territory : m->territories) {
    for (const Ref<Furniture>& piece : territory->furnitures) {
      if (piece->unique_id == -1) continue;
      // Tests the piece at the corner where it already stands, both against the territory and
      // against the furniture in it.
      const bool fits = territory->IsAvailable(piece, piece->GetCorner()) && !territory->OverlapFurniture(piece);
      Require(fits, piece, fmt::format("does not fit into {}", territory->Owner()->name));
    }
  }
}

// Customers eat side by side, and none may hide the one beside it.
void CheckEatingSpots(Ref<Manager> m) {
  const auto spots = NodesFor(m->Owner(), Purpose::CrepeEating);
  for (const Ref<RouteNode>& one : spots) {
    for (const Ref<RouteNode>& other : spots) {
      const float apart = Character::Apart(m->PositionOf(one->Owner()), m->PositionOf(other->Owner()));
      // Comparing addresses skips a spot paired with itself and one of the two orders of each
      // pair, so two spots that are too close are reported once.
      Require(&*one >= &*other || apart >= 1, one,
              fmt::format("an eater here covers one at {}", other->Owner()->Path()));
    }
  }
}

// A line has a spot for each customer of the longest queue, and a figure's feet fit on the open ground of the line's
// territory at each spot, off its furniture and its eating spots.
void CheckQueueLine(Ref<Manager> m) {
  const auto lines = m->Owner()->Gather<QueueLine>();
  if (lines.empty()) return;
  const List<Ref<Object>>& spots = lines[0]->Owner()->Children();
  Require(spots.Count() >= StoreData::WAITING_MAX, lines[0],
          fmt::format("needs a spot for each of {} waiting customers", StoreData::WAITING_MAX));
  const Ref<Territory> ground = lines[0]->Owner()->Parent()->Get<Territory>();
  const auto eaters = NodesFor(m->Owner(), Purpose::CrepeEating);
  for (const Ref<Object>& spot : spots) {
    const Vec2 pos = m->PositionOf(spot);
    const Corner feet(pos, kFeet);
    // A hole that lets characters in counts as open ground.
    const bool in_a_hole = std::ranges::any_of(ground->territory_outside, [&](const Ref<TerritoryRect>& hole) {
      return !hole->allow_character && hole->Overlap(feet);
    });
    // All corners of the feet must lie inside, so a spot close to the edge of the ground can fail
    // even if its centre is inside.
    const bool on_ground =
        std::ranges::all_of(feet.GetVertex(), [&](Vec2 v) { return ground->outline->OverlapPoint(v); });
    Require(on_ground && !in_a_hole, spot, "must lie on open ground");
    Require(!ground->OverlapFurniture(feet), spot, "must lie off the furniture");
    for (const Ref<RouteNode>& eater : eaters) {
      // Looser than the rule between eaters: 0.6 passes here, while two eaters need at least 1.
      Require(Character::Apart(pos, m->PositionOf(eater->Owner())) >= kOffAnEater, spot,
              fmt::format("stands on the eating spot {}", eater->Owner()->Path()));
    }
  }
}

void CheckPlace(Ref<Manager> m) {
  for (const TerritoryType type : kPlaceTerritories) {
    Require(static_cast<bool>(m->GetTerritory(type)), m, fmt::format("needs a {} territory", EnumName(type)));
  }
  RequireErrands(m, kPlaceErrands);
  const auto hatches = NodesFor(m->Owner(), Purpose::Catering);
  // The count is tested first, so hatches[0] isn't read when there is no node.
  Require(hatches.Count() == 1 && hatches[0]->occupied == RouteNode::Occupied::Limited, m,
          "needs exactly one Catering node, and a Limited one");
  CheckDefaultFurniture(m);
  // The rules below hold for stores only, so other places end here.
  if (m->scene_type != SceneType::Store) return;
  CheckEatingSpots(m);
  CheckQueueLine(m);
  RequireErrands(m, kStandErrands);
  CheckMakeoverStands(m);
}

void CheckRoots(const List<Ref<Object>>& roots) {
  for (const Ref<Object>& root : roots) {
    // Checks all managers beneath a root before the root is destroyed, as they go with it.
    for (const Ref<Manager>& m : root->Gather<Manager>()) CheckNetwork(m);
    root->DestroyNow();
  }
}

void CheckTerritories(CheckRun& /*run*/) {
  for (const std::string& scene : Assets::Names("scenes", ".xml")) {
    CheckRun::Try(scene, [&] { CheckRoots(Scenes::BuildDormant(scene)); });
  }
  for (const Template& screen : Template::All()) {
    CheckRun::Try(screen.Path(), [&] { CheckRoots({screen.BuildDormant()}); });
  }
}

// Unlike the check above, this one loads each scene for real, since CheckPlace works on
// Manager::instance. A scene is unloaded again before the next one is loaded, so no two places are
// loaded together.
void CheckPlaces(CheckRun& run) {
  for (const std::string& scene : Assets::Names("scenes", ".xml")) {
    if (!scene.starts_with("wagon") && !scene.starts_with("villa")) continue;
    Scenes::Load(scene);
    run.Step();
    CheckRun::Try(scene, [] { CheckPlace(Manager::instance); });
    Scenes::Unload(scene);
    run.Step();
  }
}

// Separate names let --only run the rules on dormant scenes and templates without loading the
// places, or the other way round.
const Check kTerritories("territories", CheckTerritories);
const Check kPlaces("places", CheckPlaces);

}  // namespace
}  // namespace kobalune

#include <limits>
#include <set>

#include "game/characters/character.h"
#include "game/scene/route_node.h"
#include "game/scene/territory.h"
#include "support/place.h"

namespace kobalune {
namespace {

struct PlaceCase {
  std::string scene;
  StoredValues save;  // what it takes to be there, with everything open
  double longest_walk_seconds;
};

const PlaceCase kPlaces[] = {
    {"wagon_0", {}, 60},
    {"wagon_1", {{"MAIN_AREA", 1}, {"WAGON_REG_1", 1}, {"MISSION_ACHIEVEMENT_7_0", 1}}, 60},
    {"wagon_2", {{"MAIN_AREA", 2}, {"WAGON_REG_2", 1}, {"MISSION_ACHIEVEMENT_7_1", 1}}, 60},
    {"wagon_3", {{"MAIN_AREA", 3}, {"WAGON_REG_3", 1}, {"OPEN_ONSEN", 1}, {"MISSION_ACHIEVEMENT_7_2", 1}}, 60},
    {"wagon_4", {{"MAIN_AREA", 4}, {"WAGON_REG_4", 1}, {"OPEN_SKY_TERRACE", 1}, {"MISSION_ACHIEVEMENT_7_3", 1}}, 60},
    {"villa", {{"MAIN_PLACE", 1}, {"VILLA_REG", 1}, {"VILLA_UNLOCK_SPACE", 8}}, 60},
};

// Walks one errand like any figure, and then leaves instead of acting on it.
class Walker : public Character {
 public:
  // Others give up some errands when the way is long.
  void Update() override {
    if (target.expire > 0) target.expire = std::numeric_limits<int>::max();
    Character::Update();
  }

  void NextBehavior(Purpose purpose, Pose /*pose*/, Dir /*facing*/) override {
    EXPECT_EQ(purpose, errand);
    EXPECT_TRUE(node) << Describe() << " gave up";
    ReleaseNode();
    m->RemoveCharacter(this);
  }

  std::string Describe() const {
    return fmt::format("{} from {} ({:.2f}, {:.2f}), now in {} at ({:.2f}, {:.2f})", EnumName(errand), origin, start.x,
                       start.y, territory->Owner()->name, Position().x, Position().y);
  }

  Purpose errand = Purpose::None;
  std::string origin;
  Vec2 start;
};

// What figures walk to in this scene. They are put on numbered nodes and into the bath hall, not sent there.
std::set<Purpose> ErrandsOf(const Manager& m) {
  std::set<Purpose> errands;
  for (const Ref<Territory>& territory : m.territories) {
    if (territory->gateways.empty()) continue;
    for (const Ref<RouteNode>& node : territory->nodes) {
      for (const RouteNode::Unit& unit : node->units) {
        if (unit.id == -1) errands.insert(unit.purpose);
      }
    }
  }
  return errands;
}

// Customers are neither on the couriers' road nor in the wagon.
bool IsEverSent(TerritoryType from, Purpose errand) {
  return errand != Purpose::CrepeEating || (from != TerritoryType::Delivery && from != TerritoryType::Wagon);
}

Ref<Walker> SendFrom(Ref<Territory> territory, Purpose errand) {
  constexpr int kIdleDog = 9;
  const Ref<Walker> walker = Character::Create<Walker>(territory->m, CharacterType::Dog, kIdleDog);
  walker->SetTerritory(territory);
  walker->SetGraphics();
  EXPECT_TRUE(walker->GetSafetyPointLimited(territory->OutlineTerritory(), 200, walker->start));
  walker->SetPosition(walker->start);
  walker->errand = errand;
  walker->origin = territory->Owner()->name;
  EXPECT_TRUE(walker->SetPurpose(errand)) << walker->Describe();
  return walker;
}

class Routes : public Playthrough, public testing::WithParamInterface<PlaceCase> {};

TEST_P(Routes, LeadFromEveryTerritoryToEveryErrand) {
  options.settings = GetParam().save;
  options.settings.merge(TutorialDoneSave());
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    ASSERT_EQ(player.Scene(), GetParam().scene);
    for (const Ref<Territory>& territory : Manager::instance->territories) {
      if (territory->gateways.empty()) continue;
      // All set out together, so they also have to get past each other.
      List<Ref<Walker>> walkers;
      for (const Purpose errand : ErrandsOf(*Manager::instance)) {
        if (IsEverSent(territory->type, errand)) walkers.push_back(SendFrom(territory, errand));
      }
      const auto all_arrived = [&walkers] {
        walkers.RemoveIf([](Ref<Walker> walker) { return !walker; });
        return walkers.empty();
      };
      if (player.WaitUntil(all_arrived, GetParam().longest_walk_seconds)) continue;
      for (const Ref<Walker>& walker : walkers) ADD_FAILURE() << walker->Describe() << " never arrived";
      return;
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Places, Routes, testing::ValuesIn(kPlaces),
                         [](const auto& place) { return place.param.scene; });

}  // namespace
}  // namespace kobalune

/*
 * Checks how territories find routes and how a manager numbers what is drawn in them. The tests
 * build territories, nodes and passages by hand; SetTerritory then collects them and spreads
 * purposes over the passages, so it has to come after the nodes and gateways are in place.
 * SetOrderInLayer afterwards hands out drawing numbers from 10 upwards. Two tables at the end
 * cover the time of day and the direction of a character.
 */
#include "game/scene/territory.h"

#include "game/data/data.h"
#include "game/scene/date_manager.h"
#include "game/scene/entity.h"
#include "game/scene/light_object.h"
#include "game/scene/manager.h"
#include "game/scene/route_gateway.h"
#include "game/scene/route_node.h"
#include "support/world_test.h"

namespace kobalune {
namespace {

// A manager that sets nothing else up.
class BareManager : public Manager {
  void OnCreate() override {}
  void Update() override {}
};

class Post : public SortObject {
 public:
  // Gives back the next free number, which goes to whatever is drawn next. A post uses up one.
  int SetOrderInLayer(int order_in_layer) override { return (order = order_in_layer) + 1; }
  int order = -1;
};

class Territories : public WorldTest {
 protected:
  Territories() { m->data = Data::Init(); }

  Ref<Territory> Add(TerritoryType type, float y = 0) {
    const Ref<Territory> territory = Template::Find("Prefab/Territory/Layer").Instantiate<Territory>(m->Owner());
    // The type has to be set before SetTerritory runs, since it decides which purposes may pass
    // through a gateway.
    territory->type = type;
    territory->Owner()->position.y = y;
    return territory;
  }

  template <class T>
  static Ref<T> Put(Ref<Territory> territory, Vec2 pos) {
    const Ref<Object> object = Object::Create("point", territory->Owner());
    object->position = pos;
    return object->Add<T>();
  }

  static Ref<RouteNode> Node(Ref<Territory> territory, Purpose purpose, float x, int id = -1) {
    const Ref<RouteNode> node = Put<RouteNode>(territory, {x, 0});
    node->AddPurpose(purpose, id, {}, {});
    return node;
  }

  // Gives the passage's end in `from`.
  static Ref<RouteGateway> Join(Ref<Territory> from, Ref<Territory> to) {
    const Ref<RouteGateway> near = Put<RouteGateway>(from, {});
    const Ref<RouteGateway> far = Put<RouteGateway>(to, {});
    // Both ends know their territory and each other, so a passage can be followed from either
    // side.
    near->territory = from;
    near->connect_gateway = far;
    far->territory = to;
    far->connect_gateway = near;
    return near;
  }

  Ref<Manager> m = Object::Create("Manager")->Add<BareManager>();
};

TEST_F(Territories, ASearchTakesTheNearestNodeOfExactlyThatId) {
  const auto room = Add(TerritoryType::Normal);
  const auto numbered = Node(room, Purpose::Shower, 0.01F, 0);
  Node(room, Purpose::Shower, 0.5F);
  // This node wins although the next one, at 0.126, is slightly nearer: in hundredths both are
  // 0.13, and a tie goes to the one added first.
  const auto earlier = Node(room, Purpose::Shower, 0.128F);
  Node(room, Purpose::Shower, 0.126F);
  m->SetTerritory();

  // An id of -1 finds only nodes that carry -1 themselves. The numbered node is far nearer, at
  // 0.01, and is still passed over.
  EXPECT_EQ(room->GetRoute(Purpose::Shower, -1, {}), earlier);
  EXPECT_EQ(room->GetRoute(Purpose::Shower, 0, {}), numbered);
  EXPECT_FALSE(room->GetRoute(Purpose::Shower, 1, {}));
}

TEST_F(Territories, PurposesSpreadOverPassagesButEatersKeepOutOfTheWagon) {
  const auto street = Add(TerritoryType::Flyer);
  const auto square = Add(TerritoryType::Outside);
  const auto wagon = Add(TerritoryType::Wagon);
  const auto to_square = Join(street, square);
  const auto door = Join(square, wagon);
  const auto back_door = Join(square, wagon);
  Node(wagon, Purpose::Sleep, 0);
  Node(wagon, Purpose::CrepeEating, 0);
  m->SetTerritory();

  // The bed is two passages away, and the search gives only the first gateway on the way. The
  // fourth argument names a gateway to leave out, so the street has no route left, while the
  // square still has its back door.
  EXPECT_EQ(street->GetRoute(Purpose::Sleep, -1, {}), to_square);
  EXPECT_FALSE(street->GetRoute(Purpose::Sleep, -1, {}, to_square));
  EXPECT_EQ(square->GetRoute(Purpose::Sleep, -1, {}, door), back_door);
  // A purpose does not spread back the way it came: the square's end of this passage leads to the
  // street, where nobody can sleep.
  EXPECT_FALSE(to_square->connect_gateway->Contains(Purpose::Sleep, -1));
  EXPECT_FALSE(square->GetRoute(Purpose::CrepeEating, -1, {}));
}

TEST_F(Territories, WhatStandsBelowABottomLineIsDrawnAfterItsTerritory) {
  const auto street = Add(TerritoryType::Outside);
  const auto wagon = Add(TerritoryType::Wagon, 0.5F);
  street->bottom_line_territories = {wagon};
  m->SetTerritory();
  const auto post = [](Ref<Territory> territory, float y) {
    const Ref<Post> added = Put<Post>(territory, {0, y});
    territory->AddSortObject(added);
    return added;
  };
  const auto in_front = post(street, 0.49F);
  // Exactly on the line does not count as below it, so this post is still drawn before the wagon.
  const auto on_line = post(street, 0.5F);
  const auto inside = post(wagon, 3);
  const auto behind = post(street, 1);
  // A destroyed post uses up no number. At y = 2 it would have come first and moved all others on
  // by one.
  post(street, 2)->Owner()->DestroyNow();
  m->SetOrderInLayer();

  EXPECT_THAT((std::vector{behind->order, on_line->order, inside->order, in_front->order, m->last_order_in_layer}),
              testing::ElementsAre(10, 11, 12, 13, 14));
}

TEST_F(Territories, ALightAddedLaterIsNumberedWithTheScene) {
  const auto lights = Add(TerritoryType::LightUpper);
  m->SetTerritory();
  m->SetOrderInLayer();
  const auto light = Template::Find("Prefab/Place/Glow").Instantiate<LightObject>(m->Owner());
  light->Init(m);
  // A number that the next numbering has to replace, which shows that the late light is included.
  light->renderer->order = 900;
  lights->AddLightObject({light});
  // Numbering starts again at 10 rather than going on from the previous call.
  m->SetOrderInLayer();

  EXPECT_EQ(light->renderer->order, 10);
  EXPECT_EQ(m->last_order_in_layer, 11);
}

TEST(DayCycle, RepeatsEveryHalfHourWithTwoSecondsOfTwilight) {
  // Morning and evening last for the first two seconds of minutes 0 and 16. Minute 46 is evening
  // again, since 46 - 30 = 16.
  const std::tuple<int, int, TimeZone> cases[] = {
      {0, 1, TimeZone::Morning}, {0, 2, TimeZone::Daytime}, {15, 59, TimeZone::Daytime}, {16, 1, TimeZone::Evening},
      {16, 2, TimeZone::Night},  {29, 59, TimeZone::Night}, {30, 0, TimeZone::Morning},  {46, 0, TimeZone::Evening}};
  for (const auto& [minute, second, zone] : cases)
    EXPECT_EQ(DateManager::ZoneAt(minute, second), zone) << minute << ":" << second;
}

TEST(Facing, DiagonalsGoToUpThenLeftThenDown) {
  // Up takes both of its diagonals, 45 and 135, and right takes neither. Right also covers the
  // angles just below 360, so the circle closes without a gap.
  const std::pair<float, Dir> cases[] = {{0, Dir::Right},  {45, Dir::Up},    {135, Dir::Up},
                                         {225, Dir::Left}, {315, Dir::Down}, {359, Dir::Right}};
  for (const auto& [angle, facing] : cases) EXPECT_EQ(Entity::GetDir(angle), facing) << angle;
}

}  // namespace
}  // namespace kobalune

/*
 * Tries out furniture in every model and direction that has data: dogs use the beds, chairs and
 * showers, a small piece fits on the tables, and lights change with the hour. Furnish sets pieces
 * straight into a territory, while the table test goes through the makeover screen first, to see
 * that the placing outlasts a restart.
 */
#include "game/data/data.h"
#include "game/furniture/furniture.h"
#include "game/scene/light_object.h"
#include "game/scene/territory.h"
#include "support/furnishing.h"

namespace kobalune {
namespace {

using enum FurnitureType;

// Added to a table's position, this gives the point where a small piece is dropped to land on its
// top.
constexpr Vec2 kTableTop{0, 0.11F};

// Builds the piece on the first free ground of the territory; none if there is no room for it.
Ref<Furniture> Furnish(FurnitureType type, int id, Dir dir, TerritoryType where) {
  constexpr float kStep = 0.02F;
  const Ref<Territory> territory = Manager::instance->GetTerritory(where);
  const Ref<Furniture> piece = Furniture::Create(Manager::instance, type, id, dir, {}, territory->id);
  for (Vec2 pos(-0.8F, -1.3F); pos.y < 1; pos.y += kStep) {
    for (pos.x = -0.8F; pos.x < 0.8F; pos.x += kStep) {
      piece->Owner()->position = pos;
      // The position is set before the checks, since they judge the piece where it stands. The
      // scan runs row by row from the lowest, so the lowest free row wins, and in it the leftmost
      // place.
      if (territory->IsAvailable(piece, piece->GetCorner()) && !territory->OverlapFurniture(piece)) return piece;
    }
  }
  // A piece that found no room must not stay behind at the last place tried.
  piece->Destroy();
  return {};
}

// Drops the main dog on the piece, sees it used, and has the dog off it again.
void Use(Player& player, Ref<Furniture> piece) {
  const Ref<Character> dog = Manager::instance->main_dog;
  // A bed or a shower is for a dog in need of it, so the matching status is lowered first; a chair
  // takes any dog.
  if (piece->type != Chair) {
    Data::instance->AddCharacterStatus(0, piece->type == Bed ? WorkerStatus::SLEEPLINESS : WorkerStatus::CLEANLINESS,
                                       -100);
  }
  CarryDogTo(player, piece->Owner()->position);
  ASSERT_SOON(player, dog->furniture_spot && dog->furniture_spot->furniture == piece, 2);
  EXPECT_EQ(dog->pose, piece->type == Bed ? Pose::Sleep_1 : piece->type == Chair ? Pose::Sitting_1 : Pose::Shower_1);
  // In a shower the dog faces down, whichever way the shower itself is turned.
  EXPECT_EQ(dog->dir, piece->type == Shower ? Dir::Down : piece->dir);
  // Sleep and washing end by themselves and free the spot. A sitting dog stays until it is carried
  // off, so for a chair only the last check sees the spot open.
  if (piece->type != Chair) {
    ASSERT_SOON(player, piece->IsOpenSpot(), 20);
  }
  player.Wait(0.5);
  CarryDogTo(player, {-0.7F, 0.7F});
  ASSERT_TRUE(piece->IsOpenSpot());
}

class OnSale : public Playthrough {
 protected:
  OnSale() { options.settings = ShopperSave(0); }
};

class EveryRestingPlace : public OnSale, public testing::WithParamInterface<FurnitureType> {};

TEST_P(EveryRestingPlace, FitsIntoTheFirstWagonFacingEachWayAndServesADog) {
  Play([type = GetParam()](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    // The bed and shower that the wagon comes with would take up ground that the larger pieces
    // need.
    Manager::instance->required_bed->Destroy();
    Manager::instance->required_shower->Destroy();
    for (int id = 0; id < Furniture::MAX[type]; ++id) {
      for (const Dir dir : EnumValues<Dir>()) {
        if (!Furniture::ExistDirData(type, id, dir)) continue;
        SCOPED_TRACE(fmt::format("{} facing {}", id, EnumName(dir)));
        const Ref<Furniture> piece = Furnish(type, id, dir, TerritoryType::Wagon);
        ASSERT_TRUE(piece);
        // A fatal failure inside Use ends only Use; without this the loop would go on with a dog
        // still on the piece.
        ASSERT_NO_FATAL_FAILURE(Use(player, piece));
        // Frees the ground for the next direction, which is tried in the same small wagon.
        piece->Destroy();
      }
    }
  });
}

INSTANTIATE_TEST_SUITE_P(OnSale, EveryRestingPlace, testing::Values(Bed, Chair, Shower),
                         [](const auto& kind) { return std::string(EnumName(kind.param)); });

TEST_F(OnSale, ASmallPieceStandsOnEveryTableAlsoAfterARestart) {
  options.settings[StockKey(Table, 0)] = options.settings[StockKey(Accessory, 0)] = 1;
  const auto set_down = [](Player& player, FurnitureType type, int id, Vec2 point) {
    Choose(player, type, id);
    Press(player, "SetFurniture");
    DragHeldTo(player, point);
    Press(player, "MakeoverSet");
    Press(player, "MakeoverFinished");
  };
  Play([&](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    // The table goes first, as the plant needs its top to stand on.
    set_down(player, Table, 0, kOpenGround);
    set_down(player, Accessory, 0, kOpenGround + kTableTop);
  });
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<Furniture> plant = Placed(Accessory, 0);
    ASSERT_TRUE(plant && plant->stay_spot);
    EXPECT_GT(plant->renderers.back()->order, Placed(Table, 0)->renderers.back()->order);
    for (int id = 0; id < Furniture::MAX[Table]; ++id) {
      for (const Dir dir : EnumValues<Dir>()) {
        // Each table is made at the very point where the saved one stands, so the plant, which
        // never moves, is measured against every model in turn.
        const Ref<Furniture> table = Furniture::Create(Manager::instance, Table, id, dir, kOpenGround, 0);
        EXPECT_TRUE(plant->GetFitInSpot(table)) << id << " facing " << EnumName(dir);
        table->Destroy();
      }
    }
  });
}

TEST_F(OnSale, ThePumpkinGlowsAtNightAndCandlesFlicker) {
  options.clock = "2026-01-01T10:14:50";
  options.settings["RUNNING_TIME"] = 300;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<Furniture> pumpkin = Furnish(Accessory, 7, Dir::Down, TerritoryType::Outside);
    const Ref<Object> flame = Furnish(Light, 4, Dir::Down, TerritoryType::Outside)->Owner()->Find("part_0/flame_0");
    const Ref<SpriteRenderer> grin = pumpkin->Owner()->Get<SpriteRenderer>("part_0/grin");
    // Both the grin and the light around the pumpkin have to be on; either alone is not enough.
    const auto glows = [&] { return grin->color.a == 1 && pumpkin->lights[0]->renderer->color.a > 0.2F; };
    EXPECT_EQ(grin->color.a, 0);
    ASSERT_SOON(player, flame->scale.y > 1.1F, 2);
    ASSERT_SOON(player, flame->scale.y < 0.9F, 2);
    ASSERT_SOON(player, glows(), 90);
    // Being away for 14 * 60 = 840 passes the night, so the grin is seen to go out as well as to
    // light up.
    player.Away(14 * 60);
    ASSERT_SOON(player, grin->color.a == 0, 30);
  });
}

}  // namespace
}  // namespace kobalune

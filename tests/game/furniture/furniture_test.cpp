/*
 * Checks how furniture is placed, used and removed on a small floor. Pieces are created on the
 * room's manager; their spots then serve as routes of the territory and can hold a character or,
 * on a table, another piece. A piece is moved by switching select mode on, giving it a position,
 * letting steps pass and switching select mode off, which settles where it ends up.
 */
#include "game/furniture/furniture.h"

#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/furniture/furniture_parts.h"
#include "game/scene/manager.h"
#include "game/scene/route_node.h"
#include "game/scene/territory.h"
#include "support/world_test.h"

namespace kobalune {
namespace {

// A floor of 2 by 2 around the origin, without the rest of the game.
class Room : public Manager {
 public:
  void OnCreate() override {}
  void Update() override {}
  void OnAppQuit() override {}
};

class FurnitureTest : public WorldTest {
 protected:
  // `room` is already set here, since member initialisers run before this body. The floor has to
  // exist before SetTerritory, which collects the manager's territories; the tests rely on it
  // being territories[0].
  FurnitureTest() {
    Data::Init()->LoadData();
    room->data = Data::instance;
    Template::Find("Prefab/Samples/Room").Instantiate(room->Owner());
    room->SetTerritory();
  }

  Ref<Furniture> Place(FurnitureType type, int id, Vec2 pos, Dir dir = Dir::Down) {
    return Furniture::Create(room, type, id, dir, pos, 0);
  }

  // Carries a piece so that it would be set down at `pos`.
  void Carry(Ref<Furniture> piece, Vec2 pos) {
    // A held piece hovers 0.05 above the place where it would stand, so the offset is added here.
    // The steps let the new position take effect before the region is checked.
    piece->Owner()->position = pos + Vec2(0, 0.05F);
    Step(2);
    piece->CheckSafeRegion();
  }

  const Ref<Room> room = Object::Create("room")->Add<Room>();
};

TEST_F(FurnitureTest, ASleeperIsDrawnBetweenTheBedAndItsQuiltOnEitherSide) {
  const Ref<Character> dog = Character::Create(room, CharacterType::Dog, 0);
  for (const auto& [dir, side] : {std::pair(Dir::Left, -1.0F), std::pair(Dir::Right, 1.0F)}) {
    const Ref<Furniture> bed = Place(FurnitureType::Bed, 1, {0, 0.5F}, dir);
    // A bed has no spot for showering, so nothing is taken and the request to sleep that follows
    // still finds the bed free.
    EXPECT_FALSE(bed->SetCharacter(dog, Purpose::Shower));
    const Ref<FurnitureSpot> spot = bed->SetCharacter(dog, Purpose::Sleep);
    ASSERT_TRUE(spot);
    EXPECT_FALSE(bed->SetCharacter(Character::Create(room, CharacterType::Dog, 1), Purpose::Sleep));
    EXPECT_FALSE(bed->IsOpenSpot());

    dog->Owner()->position = spot->node->CharacterPos(Purpose::Sleep);
    EXPECT_GT(dog->Owner()->position.x * side, 0);
    EXPECT_EQ(spot->node->CharacterDir(Purpose::Sleep, dog), dir);
    // The smaller sort target is drawn in front. The dog therefore lies over the bed, which is
    // target 0, and under the quilt, which is target 1.
    EXPECT_LT(dog->SortTarget(), bed->sort_targets[0]->SortTarget());
    EXPECT_GT(dog->SortTarget(), bed->sort_targets[1]->SortTarget());

    // The release also has to clear the dog's sort offset, or the dog would go on being drawn as
    // if it lay in bed. The next round puts the same dog into another bed.
    bed->ReleaseSpotAll();
    EXPECT_TRUE(bed->IsFreeSpot());
    EXPECT_EQ(dog->sort_offset, 0);
  }
}

TEST_F(FurnitureTest, DestroyingAPieceWithdrawsItsRoutesAndHandsOnItsRole) {
  const Ref<Furniture> first = Place(FurnitureType::Bed, 1, {-0.5F, 0});
  const Ref<Furniture> second = Place(FurnitureType::Bed, 2, {0.5F, 0});
  const Ref<Territory> floor = room->territories[0];
  first->Destroy();
  // The role of the required bed passes to the remaining one, and a search from the very place of
  // the destroyed bed leads to the other bed's node.
  EXPECT_EQ(room->required_bed, second);
  EXPECT_EQ(floor->GetRoute(Purpose::Sleep, -1, {-0.5F, 0}), second->spots[0]->node);
  second->Destroy();
  Step();
  // Numbering after the last bed has gone runs over a floor whose pieces have all left it.
  room->SetOrderInLayer();
  EXPECT_FALSE(floor->GetRoute(Purpose::Sleep, -1, {}));
}

TEST_F(FurnitureTest, AHeldPieceFitsOnFreeFloorAndOnSpots) {
  const Ref<Furniture> table = Place(FurnitureType::Table, 0, {0, 0});
  const Ref<Furniture> lamp = Place(FurnitureType::Light, 0, {0.5F, 0.5F});
  ASSERT_TRUE(Data::instance->RegisterFurnitureLayoutData(table));
  lamp->SetSelectMode(true);
  // The floor ends at x = 1. The lamp fits at 0.96 but not at 0.97, so it needs between 0.03 and
  // 0.04 to its side. Next to the table it fits at -0.15 and collides at -0.14, while the last
  // place lies on the table's own spot.
  const std::pair<Vec2, bool> places[] = {
      {{0.96F, 0}, true}, {{0.97F, 0}, false}, {{-0.15F, 0}, true}, {{-0.14F, 0}, false}, {{0.03F, 0.11F}, true}};
  for (const auto& [pos, fits] : places) {
    Carry(lamp, pos);
    EXPECT_EQ(lamp->IsAvailableSetting(), fits) << pos.x << ", " << pos.y;
  }

  // The first round sets down the carried lamp. The second picks it up and puts it back without
  // moving it, which must end on the same spot with the same reference.
  for (int time = 0; time < 2; ++time) {
    if (time > 0) lamp->SetSelectMode(true);
    lamp->SetSelectMode(false);
    EXPECT_EQ(lamp->reference_unique_id, table->unique_id);
    EXPECT_NEAR(lamp->Owner()->position.y, 0.11F, 1e-4);
    EXPECT_LT(lamp->sort_targets[0]->SortTarget(), table->sort_targets[0]->SortTarget());
    EXPECT_FALSE(table->IsOpenSpot());
  }
  lamp->Destroy();
  EXPECT_TRUE(table->IsOpenSpot());
}

TEST_F(FurnitureTest, APieceThatNothingTakesReturnsToItsTerritory) {
  const Ref<Furniture> chair = Place(FurnitureType::Chair, 2, {0, 0});
  chair->SetSelectMode(true);
  // This place is far outside the floor and no spot is near it, so leaving select mode has to fall
  // back on the territory.
  Carry(chair, {5, 5});
  chair->SetSelectMode(false);
  EXPECT_EQ(chair->territory, room->territories[0]);
}

TEST_F(FurnitureTest, LookingForASpotPassesOverThoseWithoutABox) {
  const Ref<Furniture> bed = Place(FurnitureType::Bed, 1, {0, 0});
  EXPECT_FALSE(Place(FurnitureType::Light, 0, {0, 0})->GetFitInSpot(bed));
}

}  // namespace
}  // namespace kobalune

/*
 * Drives the makeover mode, in which furniture is taken from storage, moved, rotated, set or put
 * back, and the wagon is painted. Pieces are chosen from a list and then held until a button sets
 * them, puts them back or ends the mode. The tests compare the held piece, the placed furniture
 * and the stored counts, since a piece must be in exactly one of these places. Stock has to be in
 * options.settings before Play.
 */
#include <set>

#include "engine/art/palette.h"
#include "game/characters/character.h"
#include "game/data/furniture_data.h"
#include "game/furniture/paint_palettes.h"
#include "game/scene/territory.h"
#include "game/ui/lock.h"
#include "game/ui/select.h"
#include "support/furnishing.h"
#include "support/playthrough.h"

namespace kobalune {
namespace {

using enum FurnitureType;

class Makeover : public Playthrough {
 protected:
  Makeover() { options.settings = ShopperSave(0); }

  // Puts one of each piece into storage, and marks all areas and all missions of the Store
  // category as reached. Call it before Play.
  void StoreOneOfEverything() {
    options.settings["FURNITURE_STOCK_LEVEL"] = 5;
    for (const FurnitureType type : EnumValues<FurnitureType>()) {
      for (int id = 0; id < kFurnitureMax[type]; ++id) options.settings[StockKey(type, id)] = 1;
    }
    for (int area = 0; area < Area::MAX; ++area) options.settings[fmt::format("WAGON_REG_{}", area)] = 1;
    for (int item = 0; item < MissionData::ItemMax[MissionCategory::Store]; ++item) {
      options.settings[fmt::format("MISSION_ACHIEVEMENT_{}_{}", ToInt(MissionCategory::Store), item)] = 1;
    }
  }
};

// A piece that is held or placed is not counted here.
int Stored(FurnitureType type, int id) { return Data::instance->furniture_stock.units[type].counts[id]; }

// Leaves the piece held, so the caller still has to set it, put it back or finish.
void TakeFromStorage(Player& player, FurnitureType type, int id) {
  Choose(player, type, id);
  Press(player, "SetFurniture");
}

void LeaveToTheWagon(Player& player) {
  Press(player, "MakeoverFinished");
  Press(player, "ButtonFurniture");
}

TEST_F(Makeover, TheLastBedStaysUntilAnotherStands) {
  // A second bed waits in storage. The one standing in the wagon has id 1.
  options.settings[StockKey(Bed, 2)] = 1;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<Manager> m = Manager::instance;
    const Vec2 home = m->required_bed->Owner()->position;
    Browse(player, Bed);
    Press(player, "RunMakeover");
    player.Tap(m->required_bed->Owner());
    Press(player, "MakeoverRotate");
    // Refused while this is the only bed: it stays in hand and the stored count stays 0.
    Press(player, "MakeoverPutBack");
    EXPECT_EQ(HeldPiece(), m->required_bed);
    EXPECT_EQ(Stored(Bed, 1), 0);
    DragHeldTo(player, kOpenGround);
    // Finishing without setting drops the move, so the bed returns to its old position and
    // territory.
    Press(player, "MakeoverFinished");
    EXPECT_EQ(m->required_bed->Owner()->position, home);
    EXPECT_EQ(m->required_bed->territory->type, TerritoryType::Wagon);

    TakeFromStorage(player, Bed, 2);
    DragHeldTo(player, kOpenGround);
    Press(player, "MakeoverSet");
    player.Tap(m->required_bed->Owner());
    // With bed 2 standing, bed 1 may go into storage, and required_bed passes to bed 2.
    Press(player, "MakeoverPutBack");
    EXPECT_EQ(m->required_bed->id, 2);
    EXPECT_EQ(Stored(Bed, 1), 1);
  });
}

TEST_F(Makeover, AShowerFromStorageGoesBackAtTheSpa) {
  StoreOneOfEverything();
  options.settings["MAIN_AREA"] = ToInt(Area::SPA);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<Manager> m = Manager::instance;
    for (const char* way_out : {"MakeoverPutBack", "MakeoverFinished"}) {
      TakeFromStorage(player, Shower, 2);
      Press(player, "MakeoverRotate");
      // Holding a shower must not make it the place's required one.
      EXPECT_FALSE(m->required_shower);
      const Ref<Furniture> held = HeldPiece();
      Press(player, way_out);
      // The piece taken from storage is destroyed on either way out, so this Ref turns false, and
      // the count is back at 1.
      EXPECT_FALSE(held) << way_out;
      EXPECT_EQ(Stored(Shower, 2), 1);
      // Putting back leaves the makeover mode running, while finishing ends it. This brings both
      // rounds to the same state.
      if (FurnitureController::IsMakeover()) Press(player, "MakeoverFinished");
    }
  });
}

// The set button of a piece that may not stand where it is held looks like every disabled button, not a paler live one.
TEST_F(Makeover, TheSetButtonOfAPieceThatMayNotStandThereTurnsBiscuit) {
  options.settings[StockKey(Chair, 4)] = 1;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    TakeFromStorage(player, Chair, 4);
    const Ref<Object> set = FurnitureController::instance->Owner()->Child("panel/icon_set");
    // On the face, clear of the tick in its middle.
    const auto face = [&] { return ShownAt(player, player.PointOver(set) - Vec2(100, 0)); };
    // The bed already occupies this spot, so the chair may not be set here.
    DragHeldTo(player, Manager::instance->required_bed->Owner()->position);
    // Lets the button finish changing before its color is read from the screen.
    player.Wait(0.5);
    EXPECT_TRUE(LooksLike(face(), *FindPaletteColor("biscuit")));
    EXPECT_FALSE(player.Reach(set));
    DragHeldTo(player, kOpenGround);
    player.Wait(0.5);
    EXPECT_TRUE(LooksLike(face(), *FindPaletteColor("mint")));
    Press(player, "MakeoverSet");
  });
}

TEST_F(Makeover, AnArrowStepsOnceOrRepeatsWhileHeld) {
  options.settings[StockKey(Chair, 4)] = 1;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    TakeFromStorage(player, Chair, 4);
    Press(player, "MoveMakeoverController");
    const Vec2 arrow = player.FindButton("MakeoverMove", "left")->point;
    const Vec2 elsewhere = player.FindButton("MakeoverReset")->point;
    // Presses at one point, slides onto the arrow, holds, slides to another point and lets go. A
    // step to the left lowers x by 0.01, so a shift from 0.50 to 0.48 gives 2. Rounding removes
    // the float error.
    const auto steps_of = [&](Vec2 from, double seconds, Vec2 to) {
      const float start = HeldPiece()->Owner()->position.x;
      player.Down(from);
      player.Move(arrow);
      player.Wait(seconds);
      player.Move(to);
      player.Up();
      return RoundToInt((start - HeldPiece()->Owner()->position.x) * 100);
    };
    // A short press makes one step, and a longer hold starts repeating. Sliding off before letting
    // go makes none.
    EXPECT_EQ(steps_of(arrow, 0.25, arrow), 1);
    EXPECT_EQ(steps_of(arrow, 0.45, arrow), 2);
    EXPECT_EQ(steps_of(arrow, 0.1, elsewhere), 0);
    EXPECT_EQ(steps_of(elsewhere, 1, arrow), 0) << "a finger that slid onto it";
  });
}

TEST_F(Makeover, ASmallPieceStaysOnItsTable) {
  StoreOneOfEverything();
  constexpr int kCandle = 4;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    TakeFromStorage(player, Table, 0);
    DragHeldTo(player, kOpenGround);
    Press(player, "MakeoverSet");
    Press(player, "MakeoverFinished");
    const Ref<Furniture> table = Placed(Table, 0);
    TakeFromStorage(player, Light, kCandle);
    // Aims at the table's first spot, so the candle is set on the table and not on the ground.
    DragHeldTo(player, Manager::instance->PositionOf(table->spots[0]->region->Owner()));
    Press(player, "MakeoverSet");
    EXPECT_FALSE(player.Reach(table->Owner())) << "a laden table cannot be lifted";
    player.Tap(Placed(Light, kCandle)->Owner());
    Press(player, "MakeoverReset");
    // Reset must leave the candle in its place on the table, with the spot still taken.
    EXPECT_FALSE(table->IsOpenSpot());
  });
  // A second play builds the place from what the first one saved, so the link between candle and
  // table must have been stored too.
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    EXPECT_EQ(Placed(Light, kCandle)->stay_spot->furniture, Placed(Table, 0));
  });
}

TEST_F(Makeover, AtNightTheNetOnAPiecesSpotIsFaintButLessSoThanOnTheGround) {
  StoreOneOfEverything();
  options.clock = "2026-01-01T10:20:00";
  options.settings["RUNNING_TIME"] = 1000;
  options.settings[fmt::format("MISSION_ACHIEVEMENT_{}_2", ToInt(MissionCategory::Lifework))] = 1;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    // The table has to stand first, because the net then covers both the ground and a spot on a
    // piece.
    TakeFromStorage(player, Table, 0);
    DragHeldTo(player, kOpenGround);
    Press(player, "MakeoverSet");
    Press(player, "MakeoverFinished");
    TakeFromStorage(player, Light, 4);
    // Collects the different opacities of the net's threads: 0.25 on the ground and 0.4 on the
    // table's spot.
    std::set<float> alphas;
    for (const Ref<SpriteRenderer>& thread : Manager::instance->Owner()->Child("net")->Gather<SpriteRenderer>()) {
      alphas.insert(thread->color.a);
    }
    EXPECT_TRUE(alphas.contains(0.25F) && alphas.contains(0.4F)) << testing::PrintToString(alphas);
  });
}

TEST_F(Makeover, ASelectionGoesWhenItsRowIsRecycled) {
  StoreOneOfEverything();
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    // A reference, so the assignment changes the live list. Nine equal entries make it long enough
    // to scroll the chosen row out of the window, and this must happen before Choose opens the
    // list.
    ScrollData& list = Data::instance->furniture_scroll_data[Chair];
    list = ScrollData::OfFurniture(List<DimensionsMeta>(9, {4, 4, 1}));
    Choose(player, Chair, 4);
    EXPECT_TRUE(player.FindButton("Sales"));
    for (int pull = 0; pull < 4; ++pull) ScrollDown(player);
    // The buttons and the selection mark must go with the row, or they would act on a piece that
    // is no longer shown.
    EXPECT_FALSE(player.FindButton("Sales") || player.FindButton("SetFurniture"));
    EXPECT_TRUE(UI::GetField()->Owner()->Gather<Select>().empty());
  });
}

// The padlocks of the rows below the window lie, unseen, over the bottom bar.
TEST_F(Makeover, APadlockOutOfSightLeavesTheBarItsTaps) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    Browse(player, Tv);
    const Box bar_button = player.FindButton("ButtonJobs")->object->Get<BoxCollider>()->WorldBounds();
    // Stays empty if no padlock overlaps the button, and the test then fails instead of tapping a
    // harmless spot.
    std::optional<Vec2> hidden;
    for (const Ref<Lock>& lock : UI::GetField()->Owner()->Gather<Lock>()) {
      const Box padlock = lock->Owner()->Get<BoxCollider>()->WorldBounds();
      if (!padlock.Overlaps(bar_button)) continue;
      // The point of the button nearest to the padlock's middle lies under the padlock.
      constexpr float kInside = 0.01F;
      // Limits the padlock's middle to the button, a little inside its edge. If the button spans x
      // from 1 to 2 and the middle is at 2.5, the point is at 1.99.
      hidden = Vec2(std::clamp(padlock.Center().x, bar_button.min.x + kInside, bar_button.max.x - kInside),
                    std::clamp(padlock.Center().y, bar_button.min.y + kInside, bar_button.max.y - kInside));
    }
    ASSERT_TRUE(hidden) << "no padlock lies over the staff button";
    const Vec2 from_bottom = UI::GetUICamera()->WorldToScreen(*hidden);
    // WorldToScreen counts y from the bottom and touches count it from the top, so y is turned
    // over: 100 on a screen 1000 high becomes 900.
    player.Tap({from_bottom.x, Screen::Size().y - from_bottom.y});
    ASSERT_SOON(player, UI::IsOpenField(FieldType::Jobs), 2);
  });
}

// A dog is dropped on the piece, or sent to it if it is a seat.
void ExpectUseByDog(Player& player, Ref<Furniture> piece) {
  const Ref<Character> dog = Manager::instance->main_dog;
  const bool seat = piece->type == Chair;
  // Means something only for beds and showers. For a seat the pose is checked instead.
  const CharacterState use = piece->type == Bed ? CharacterState::Sleep : CharacterState::Shower;
  // Raises every need first, so that no other errand draws the dog away, and then lowers the one
  // that this piece serves.
  for (const WorkerStatus need : EnumValues<WorkerStatus>()) Data::instance->AddCharacterStatus(0, need, 100);
  if (!seat) {
    Data::instance->AddCharacterStatus(0, piece->type == Bed ? WorkerStatus::SLEEPLINESS : WorkerStatus::CLEANLINESS,
                                       -100);
  }
  // The dog must be idle and open to touch, or it could not be picked up and carried.
  ASSERT_SOON(player, dog->GetPurpose() == Purpose::None && player.Reach(dog->Owner()), 30);
  CarryDogTo(player, piece->Owner()->position);
  ASSERT_SOON(player, !piece->IsOpenSpot() && (seat ? dog->pose == Pose::Sitting_1 : dog->state == use), 2);
}

TEST_F(Makeover, EveryPieceIsPlacedEveryWayAndUsed) {
  StoreOneOfEverything();
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    for (const FurnitureType type : EnumValues<FurnitureType>()) {
      for (const DimensionsMeta& item : FurnitureData::GetDimensionsList(type)) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(type), item.id));
        TakeFromStorage(player, type, item.id);
        DragHeldTo(player, kOpenGround);
        // A piece that has just been set is the last in the outside territory's list, so this
        // picks up the same one again.
        const auto pick = [&player] {
          player.Tap(Manager::instance->GetTerritory(TerritoryType::Outside)->furnitures.back()->Owner());
        };
        List<Dir> seen;
        // Sets, picks up and rotates until a direction comes round again. A piece with two
        // directions gives first, second, first, and the loop ends with both in seen.
        while (!seen.Contains(HeldPiece()->dir)) {
          seen.push_back(HeldPiece()->dir);
          player.TapButton("MakeoverSet");
          pick();
          player.TapButton("MakeoverRotate");
        }
        for (const Dir dir : EnumValues<Dir>())
          EXPECT_EQ(seen.Contains(dir), Furniture::ExistDirData(type, item.id, dir));

        // Only these types are tried out by the dog. That needs the normal mode, so the makeover
        // is left and entered again, and the piece ends up in hand as before.
        if (type == Bed || type == Shower || type == Chair) {
          const Ref<Furniture> piece = HeldPiece();
          player.TapButton("MakeoverSet");
          LeaveToTheWagon(player);
          ExpectUseByDog(player, piece);
          Browse(player, type);
          Press(player, "RunMakeover");
          pick();
        }
        player.TapButton("MakeoverPutBack");
        // Every piece returns to storage before the next is taken, so kOpenGround is free again
        // and the count is back at 1.
        ASSERT_EQ(Stored(type, item.id), 1);
        Press(player, "MakeoverFinished");
      }
    }
  });
}

TEST_F(Makeover, PaintIsKeptOnlyWhenItIsSet) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    Browse(player, Bed);
    Press(player, "RunMakeover");
    // No button leads to the painting mode yet.
    EXPECT_FALSE(player.FindButton("RunPaint"));
    FurnitureController::instance->Owner()->Child("panel/icon_paint")->SetActive(true);
    Press(player, "RunPaint");

    const auto floor = [] { return Object::FindNamed("Van")->Get<SpriteRenderer>("Wagon/Bg/floor")->color; };
    const PaintPalette& palette = GetPaintPalette(Place::WORK_AREA, 0);
    // Taken once, because the palette moves under the finger. Three pulls to the left from the
    // same point bring the later colors into reach.
    const Vec2 grip = player.FindButton("PaintSelectPalette", "palette_4")->point;
    for (int pull = 0; pull < 3; ++pull) {
      player.Drag(grip, grip - Vec2(300, 0));
      player.Wait(0.5);
    }
    Press(player, "PaintSelectPalette", "palette_9");
    // Only color 9 is confirmed. The next one shows on the floor as a preview but is never set.
    Press(player, "PaintSet");
    Press(player, "PaintSelectPalette", "palette_8");
    EXPECT_EQ(floor(), palette[8]);
    Press(player, "PaintSelectWagon");
    Press(player, "PaintSelectWagon", "wagon_3");
    Press(player, "PaintSelectPalette", "palette_2");
    // Finishing throws away whatever was not set, both the preview on wagon 0 and the color chosen
    // for wagon 3.
    Press(player, "PaintFinished");
    EXPECT_EQ(floor(), palette[9]);
    EXPECT_EQ(Data::instance->store_data[0].color[0], palette[9]);
    EXPECT_NE(Data::instance->store_data[0].color[3], GetPaintPalette(Place::WORK_AREA, 3)[2]);
    // Leaving the painting returns to the makeover mode, not to the wagon.
    EXPECT_TRUE(player.FindButton("MakeoverFinished"));
  });
}

}  // namespace
}  // namespace kobalune

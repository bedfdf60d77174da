/*
 * Plays the villa from a veteran's save: its padlocked spaces, its pool, its visiting dogs and its
 * furniture. The fixture fills options.settings, a test may add to it, and only then does Play
 * start the game, where button presses and carried dogs stand for the player. Checks read the
 * running objects through Manager and Data, and the stored values through GetInt. Two tests set
 * MAIN_PLACE back to 0, to start at a wagon and look at how a dog moves between the two places.
 */
#include "engine/art/palette.h"
#include "game/characters/clothes.h"
#include "game/furniture/villa_manager.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/staff/bone_plus.h"
#include "game/staff/item.h"
#include "game/staff/services.h"
#include "game/ui/ui_mission.h"
#include "support/furnishing.h"
#include "support/staff.h"

namespace kobalune {
namespace {

constexpr int kGuest = 3;
constexpr Vec2 kInPool{-0.1F, -1.1F};
constexpr Vec2 kOnTerrace{0.58F, -0.9F};

// Owns the villa, and has no mission left to interrupt.
class Villa : public Playthrough {
 protected:
  Villa() {
    options.settings = VeteranSave();
    options.settings["VILLA_REG"] = 1;
    options.settings["MAIN_PLACE"] = 1;
  }

  // A visit takes three settings that must agree: Invite(0, 3) writes VILLA_VISIT_0 = 3,
  // WORKER_LEVEL_3 = 1 and WORKER_PLACE_3 = 1. Slots count from 0 while the tests give dogs ids
  // from 1, so the two numbers are easily swapped. Call it before Play, as part of the save.
  void Invite(int slot, int id) {
    options.settings[fmt::format("VILLA_VISIT_{}", slot)] = id;
    options.settings[fmt::format("WORKER_LEVEL_{}", id)] = 1;
    options.settings[fmt::format("WORKER_PLACE_{}", id)] = 1;
  }
};

Ref<Character> MainDog() { return Manager::instance->main_dog; }
bool IsAt(Ref<Character> dog, TerritoryType type) { return dog->territory->type == type; }
bool WearsHat(Ref<Character> dog) { return static_cast<bool>(dog->parts[BodyPart::ClothesHead].clothes); }
// The pool's padlock has a path of its own; another space, such as 4, gives "garbage_4/". The path
// is what tells one LockVillaSpace button from the next.
std::string LockOf(int space) { return space == VillaManager::kPool ? "pool_lock" : fmt::format("garbage_{}/", space); }

TEST_F(Villa, GreyPadlocksOnlyNameTheirPriceAndAllHideUnderScreens) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    for (const auto& [space, label, price] :
         {std::tuple{4, "garbage_4/dust_label", "300"}, {7, "dust_label", "1000"}}) {
      Press(player, "LockVillaSpace", LockOf(space));
      EXPECT_FALSE(player.FindButton("VillaPlusBone"));
      EXPECT_EQ(Manager::instance->Owner()->Child(label)->Get<TextRenderer>("tag/text")->text, price);
    }
    Press(player, "ButtonFurniture");
    // An open screen hides the padlock, and closing the screen must bring it back, which the
    // FindButton below checks.
    EXPECT_FALSE(Manager::instance->Owner()->Child("garbage_0/lock")->IsActive());
    CloseScreen(player);
    EXPECT_TRUE(player.FindButton("LockVillaSpace", LockOf(0)));
    // With their spaces still locked, these spots must turn the dog away: it has to end up more
    // than 0.2 from where it was dropped.
    for (const Vec2 blocked : {Vec2(-0.5F, 0.5F), kOnTerrace, kInPool}) {
      CarryDogTo(player, blocked);
      EXPECT_GT(Distance(MainDog()->Position(), blocked), 0.2F);
    }
  });
}

// A padlock lies on its pile: a dog that stands in front of the pile hides it, and it never covers the dog's face.
TEST_F(Villa, ADogInFrontOfAPadlockedPileHidesThePadlock) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<Object> padlock = Manager::instance->Owner()->Child("garbage_0/lock/face");
    // A figure's face is this far above its feet.
    constexpr float kFaceHeight = 0.18F;
    // With its feet 0.18 below the padlock, the dog has its face right over it.
    const Vec2 face = padlock->WorldPosition() - Vec2(0, kFaceHeight);
    // Beside the padlock mark in the middle of the button.
    const auto shown = [&] { return ShownAt(player, player.PointOver(padlock) + Vec2(-30, 0)); };
    // The same point must show the button's peach before the dog arrives. Without this check, a
    // point that missed the button would let the last check pass for the wrong reason.
    EXPECT_TRUE(LooksLike(shown(), *FindPaletteColor("peach")));
    CarryDogTo(player, Manager::instance->Owner()->ToLocal(face));
    EXPECT_FALSE(LooksLike(shown(), *FindPaletteColor("peach")));
  });
}

TEST_F(Villa, BonesOpenEachSpaceUpToThePool) {
  // One spot inside each space, indexed by the space's number, so the order must follow the order
  // in which the spaces open.
  constexpr Vec2 kSpots[] = {{0.42F, 1.05F},  {0, 1.05F},     {-0.5F, 1}, {-0.5F, 0.5F},
                             {-0.5F, -0.05F}, {0.4F, -0.17F}, kOnTerrace, kInPool};
  // Each space starts two bones short of its price, so it takes two presses to open. Eight spaces
  // at two bones each use up all 16, which is why BONE must be 0 at the end.
  options.settings["BONE"] = 16;
  for (int space = 0; space < VillaManager::kSpaces; ++space) {
    options.settings[fmt::format("VILLA_UNLOCK_BONE_{}", space)] = VillaManager::tGARBAGE_BONE[space] - 2;
  }
  Play([&](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    for (int space = 0; space < VillaManager::kSpaces; ++space) {
      SCOPED_TRACE(space);
      Press(player, "LockVillaSpace", LockOf(space));
      Press(player, "VillaPlusBone");
      // The first bone leaves the space locked. VILLA_UNLOCK_SPACE counts the open spaces and so
      // is also the number of the next one to open: it stays at space here, and goes to space + 1
      // with the second bone.
      EXPECT_EQ(Data::instance->villa_data.unlock_space, space);
      Press(player, "VillaPlusBone");
      EXPECT_EQ(player.GetInt("VILLA_UNLOCK_SPACE"), space + 1);
      // Opening a space sends the game through the loading scene, so the wait for the scene has to
      // be done again before the dog can be carried.
      ASSERT_SOON(player, player.Scene() == "loading", 4);
      ASSERT_TRUE(WaitForWagon(player));
      // While the pool is dry, a dog that drew it walks in from the gate.
      ASSERT_SOON(player, MainDog()->GetPurpose() == Purpose::None, 20);
      CarryDogTo(player, kSpots[space]);
      // The dog stays where it was dropped, so the ground that refused it while locked is now
      // open.
      EXPECT_LT(Distance(MainDog()->Position(), kSpots[space]), 0.03F);
    }
    EXPECT_FALSE(player.FindButton("LockVillaSpace"));
    EXPECT_TRUE(MainDog()->HasItem(ItemType::SwimmingWater));
    EXPECT_EQ(player.GetInt("BONE"), 0);
  });
}

TEST_F(Villa, ASpacesBonePanelHasNoPadlock) {
  options.settings["BONE"] = 5;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    Press(player, "LockVillaSpace", LockOf(0));
    // The panel must be up before its instance is read below.
    ASSERT_TRUE(BonePlus::IsDisplay());
    EXPECT_FALSE(BonePlus::instance->Owner()->Child("level_area/lock")->IsSelfActive());
  });
}

TEST_F(Villa, ASwimmerUndressesGetsCleanAndDozesOffAfloat) {
  // Eight open spaces include the pool.
  options.settings["VILLA_UNLOCK_SPACE"] = 8;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    // A reference into the live record: writing to it changes the dog's need at once, and the
    // later waits read the value as the game raises it.
    auto& needs = MainDog()->Record().status;
    CarryDogTo(player, kOnTerrace);
    // Emptied while the dog is still on the terrace, so the climb past 50 has to come from its
    // time in the pool.
    needs[WorkerStatus::CLEANLINESS] = 0;
    CarryDogTo(player, kInPool);
    EXPECT_FALSE(WearsHat(MainDog()));
    EXPECT_FALSE(MainDog()->HasItem(ItemType::Dust));
    ASSERT_SOON(player, needs[WorkerStatus::CLEANLINESS] > 50, 20);

    needs[WorkerStatus::SLEEPLINESS] = 0;
    // Counted before the need is emptied, so that the difference below holds only the snores of
    // this nap.
    const int snores = player.speaker.TimesStarted(Sound::GetSe(SeType::Snore));
    ASSERT_SOON(player, MainDog()->state == CharacterState::Sleep, 1);
    EXPECT_TRUE(IsAt(MainDog(), TerritoryType::VillaPool));
    // It dozes off once, and does not start over on every frame until its first second of sleep is in.
    player.Wait(1.5);
    EXPECT_EQ(player.speaker.TimesStarted(Sound::GetSe(SeType::Snore)) - snores, 1);
    ASSERT_SOON(player, MainDog()->state != CharacterState::Sleep, 120);

    // Leaving the water must give the hat back and leave no item from the swim in the dog's hands.
    CarryDogTo(player, kOnTerrace);
    EXPECT_TRUE(WearsHat(MainDog()));
    EXPECT_TRUE(MainDog()->items.empty());
  });
}

TEST_F(Villa, BetweenTheRubbishThereIsRoomToEatWashAndSleep) {
  // Slots 0 to 3 get dogs 1 to 4, so kGuest, dog 3, is in slot 2.
  for (int slot = 0; slot < 4; ++slot) Invite(slot, slot + 1);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    // The main dog orders the lunch, but the guest must gain from it too: its motivation goes from
    // 0 to 100 without a tap on the guest.
    Data::instance->worker[kGuest].motivation = 0;
    auto& needs = MainDog()->Record().status;
    needs[WorkerStatus::HUNGER] = 0;
    ASSERT_SOON(player, player.Reach(MainDog()->Owner()), 60);
    player.Tap(MainDog()->Owner());
    player.Wait(1);
    Press(player, "Lunch");
    // Needs run from 0, empty, to 100, full. The wait also lasts until there is no catering driver
    // left, so that the delivery is over before the dog is carried off.
    ASSERT_SOON(player, needs[WorkerStatus::HUNGER] == 100 && !Services::CateringDriver(), 120);
    EXPECT_EQ(Data::instance->worker[kGuest].motivation, 100);

    // Empties one need, waits until the dog can be touched, and drops it on the piece that fills
    // that need. Waiting for the recovery to end as well keeps the dog from being still in the
    // shower when the bed's turn comes.
    const auto rest = [&](WorkerStatus need, Ref<Furniture> piece) {
      needs[need] = 0;
      ASSERT_SOON(player, player.Reach(MainDog()->Owner()), 60);
      CarryDogTo(player, piece->Owner()->position);
      ASSERT_SOON(player, needs[need] > 50 && !MainDog()->IsStatusRecoverState(), 120);
    };
    rest(WorkerStatus::CLEANLINESS, Manager::instance->required_shower);
    rest(WorkerStatus::SLEEPLINESS, Manager::instance->required_bed);
  });
}

TEST_F(Villa, TheDogOnTheRewardNoteHoldsItsGlass) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    OpenMissionsAtTheirEnd(player);
    player.TapPath("category_10/treasure_box_3");
    // Gathers afresh on each call, since the note's items appear some time after the tap. Only
    // once the list is no longer empty may front() be used.
    const auto props = [] { return UIMission::instance->Owner()->Gather<Item>(); };
    ASSERT_SOON(player, !props().empty(), 3);
    const Ref<Item> glass = props().front();
    EXPECT_EQ(glass->type, ItemType::Wine);
    EXPECT_EQ(glass->Owner()->Gather<SpriteRenderer>().front()->sorting_layer, SortingLayer::MissionArea)
        << "drawn with the portrait, not under the note";
  });
}

TEST_F(Villa, ADogGoesOnHolidayAndComesBack) {
  AddStaff(options.settings, 0, {kGuest});
  // Starts at the wagon where the guest works, not at the villa as the fixture would have it.
  options.settings["MAIN_PLACE"] = 0;
  const auto press_plane = [](Player& player) {
    ASSERT_SOON(player, player.Reach(StaffDog(kGuest)->Owner()), 120);
    player.Tap(StaffDog(kGuest)->Owner());
    player.Wait(1);
    Press(player, "AirPlane");
  };
  Play([&](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    press_plane(player);
    EXPECT_TRUE(StaffDog(kGuest)->HasItem(ItemType::Wine));
    // On holiday the dog's figure still exists at the wagon but is disabled. The further 30
    // seconds show that it does not come back by itself.
    ASSERT_SOON(player, !StaffDog(kGuest)->IsEnabled(), 60);
    player.Wait(30);
    EXPECT_FALSE(StaffDog(kGuest)->IsEnabled());
    player.Back();
    player.Wait(1);

    Press(player, "ButtonMap");
    Press(player, "MapVilla");
    ASSERT_SOON(player, player.Scene() == "villa", 10);
    ASSERT_TRUE(WaitForWagon(player));
    press_plane(player);
    // Second thoughts on the way to the gate make no second figure.
    Press(player, "AirPlane");
    player.Wait(20);
    // The second press called the dog back from its way out, and the list must still hold just the
    // one figure. The press after this sends it off again.
    EXPECT_EQ(Manager::instance->dogs.Count(), 1);
    Press(player, "AirPlane");
    // Here the figure itself must go, unlike at the wagon, where it was only disabled. The visit
    // list must be empty as well, or the dog would still count as a guest.
    ASSERT_SOON(player, !StaffDog(kGuest), 60);
    EXPECT_TRUE(Data::instance->villa_data.visit_list.empty());
    player.Back();
    player.Wait(1);

    Press(player, "ButtonMap");
    Press(player, "MapCountry");
    ASSERT_SOON(player, player.Scene() == "wagon_0", 10);
    ASSERT_TRUE(WaitForWagon(player));
    ASSERT_SOON(player, Data::instance->worker[kGuest].state != StaffState::NONE, 30);
    // The key ends in kGuest's number; 0 puts the dog back at the first wagon.
    EXPECT_EQ(player.GetInt("WORKER_PLACE_3"), 0);
  });
}

// Only the wagons count the time played, which some rules of the day wait for.
TEST_F(Villa, PlayTimeStandsStillThere) {
  options.settings["RUNNING_TIME"] = 200;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    player.Wait(30);
    EXPECT_EQ(player.GetInt("RUNNING_TIME"), 200);
  });
}

// The save contradicts itself on purpose: dog 3 is both on the staff of wagon 0 and a guest in
// slot 0. Starting at that wagon must settle it in the wagon's favour, with the place set to 0 and
// the slot to -1, which marks it as free.
TEST_F(Villa, ComingToItsWagonEndsADogsHoliday) {
  AddStaff(options.settings, 0, {kGuest});
  Invite(0, kGuest);
  options.settings["MAIN_PLACE"] = 0;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    EXPECT_EQ(player.GetInt("WORKER_PLACE_3"), 0);
    EXPECT_EQ(player.GetInt("VILLA_VISIT_0"), -1);
  });
}

TEST_F(Villa, EverybodyMakesWayForFurnitureAndComesBack) {
  // Seven open spaces leave the last one locked, so there is still a padlock to vanish during the
  // furnishing and to return after it.
  options.settings["VILLA_UNLOCK_SPACE"] = 7;
  options.settings[StockKey(FurnitureType::Chair, 2)] = 1;
  // Fills slots 0 to 14 with dogs 1 to 15, so that a crowd has to clear the ground.
  for (int slot = 0; slot < 15; ++slot) Invite(slot, slot + 1);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    Choose(player, FurnitureType::Chair, 2);
    Press(player, "SetFurniture");
    player.Wait(1);
    // Padlocks must be out of reach while a piece is held, or a drag could press one.
    EXPECT_FALSE(player.FindButton("LockVillaSpace"));
    DragHeldTo(player, kOnTerrace);
    Press(player, "MakeoverSet");
    ASSERT_TRUE(Placed(FurnitureType::Chair, 2));
    EXPECT_EQ(Placed(FurnitureType::Chair, 2)->territory->type, TerritoryType::VillaHouseFront);
    Press(player, "MakeoverFinished");
    player.Wait(1);
    CloseScreen(player);
    EXPECT_TRUE(player.FindButton("LockVillaSpace"));
    // Held by reference, so that each poll below sees the list as it is at that moment.
    const List<Ref<Character>>& dogs = Manager::instance->dogs;
    const auto is_home = [](Ref<Character> dog) { return IsAt(dog, TerritoryType::VillaHouse); };
    ASSERT_SOON(player, std::all_of(dogs.begin(), dogs.end(), is_home), 60);
  });
}

}  // namespace
}  // namespace kobalune

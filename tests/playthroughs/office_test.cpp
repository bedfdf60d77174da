/*
 * Plays the office screen with simulated touches and checks where the dogs end up, on the screen
 * and in the stored records. A test first fills options.settings, then gives Visit a script that
 * runs once the wagon has loaded and the office is open. Scripts move dogs with Carry, Hire and
 * PutOnStand and read the outcome from Data::instance. Moves between rooms stay provisional until
 * JobsFix is pressed. Confirming a new main dog goes through the loading scene, so a script has to
 * call WaitForReload before it goes on.
 */
#include <limits>

#include "game/scene/custom_text.h"
#include "game/scene/territory.h"
#include "game/staff/field_jobs.h"
#include "game/staff/field_jobs_plus.h"
#include "game/staff/field_main_change.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"
#include "support/furnishing.h"
#include "support/log_capture.h"
#include "support/staff.h"

namespace kobalune {
namespace {

using testing::ElementsAre;

// Where a dog's feet are put, in the office's window.
constexpr Vec2 kRooms[] = {{-0.445F, 0.66F}, {0.445F, 0.66F}, {-0.445F, 0.16F}, {0.445F, 0.16F}, {-0.445F, -0.34F}};
// A dog let down here and confirmed becomes a visitor of the villa.
constexpr Vec2 kSpareRoom{0, -0.86F};
// A dog let down here keeps the job it had.
constexpr Vec2 kStudy{0.4F, -0.38F};
constexpr Vec2 kStand{0, 0.25F};

class Office : public Playthrough {
 protected:
  Office() {
    options.settings = VeteranSave();
    // Enough for the hires of these tests; a test about prices sets its own sum afterwards.
    options.settings["COIN"] = 500'000;
  }

  // Runs one session. A second Visit in the same test starts from what the first one saved, which
  // is how a test proves that a change was stored. If the wagon never comes up, the assertion
  // leaves the lambda and the script does not run.
  void Visit(const std::function<void(Player&)>& script) {
    Play([&](Player& player) {
      ASSERT_TRUE(WaitForWagon(player));
      Press(player, "ButtonJobs");
      script(player);
    });
  }

  // Writes both sides of the stay, the dog's own place and the villa's visitor slot, because
  // ExpectEachDogInOnePlace compares them. The slot is fixed at 0, so a test can send only one dog
  // this way.
  void SendOnHoliday(int id) {
    options.settings["VILLA_REG"] = 1;
    options.settings[fmt::format("WORKER_LEVEL_{}", id)] = 3;
    options.settings[fmt::format("WORKER_PLACE_{}", id)] = ToInt(Place::VILLA_AREA);
    options.settings["VILLA_VISIT_0"] = id;
  }
};

const List<int>& StaffOf(int area) { return Data::instance->store_data[area].visit_parttimer; }
const List<int>& Visitors() { return Data::instance->villa_data.visit_list; }

// Drags a dog until its feet are at the given place of that screen. A failed assertion leaves only
// this function, so the calling script carries on after it.
void Carry(Player& player, Ref<Field> screen, int id, Vec2 to) {
  const Ref<Character> dog = screen->_getCharacter(CharacterType::Dog, id);
  ASSERT_TRUE(dog);
  Vec2 finger;
  // In a crowd the finger may slide onto a neighbour before the drag has begun.
  constexpr Vec2 kPulls[] = {{0, -12}, {12, 0}, {0, 12}, {-12, 0}};
  // Up to 40 tries are made, ten for each direction of pull, until the game itself says that the
  // dog is being carried.
  for (int tries = 0; dog->state != CharacterState::Carry; ++tries) {
    ASSERT_LT(tries, 40);
    // A failed try leaves the finger down, so it has to be lifted before the next press.
    if (tries > 0) {
      player.Up();
      player.Wait(1);
    }
    ASSERT_SOON(player, player.Reach(dog->Owner()), 60);
    player.Down(finger = player.PointOn(dog->Owner()));
    finger += kPulls[tries % 4];
    // The finger does not advance here: it makes one jump of 12 pixels and is held there for four
    // frames.
    for (int frame = 0; frame < 4; ++frame) player.Move(finger);
  }
  // The finger moves by the distance that the feet still have to go, not to the target itself, so
  // it does not matter where on the body it holds the dog. With the feet at pixel (100, 500) and
  // the target at (300, 200), it moves by (200, -300). The lift may have shifted the dog, so this
  // is worked out only now.
  finger += PixelOf(to) - PixelOf(dog->Position());
  for (int frame = 0; frame < 3; ++frame) player.Move(finger);
  player.Up();
  player.Wait(0.3);
}

void Carry(Player& player, int id, Vec2 to) { Carry(player, FieldJobs::Current(), id, to); }

// The caller cannot know beforehand which dog is on offer, so the id is read from the choice
// before it is confirmed. The save must be able to pay, as FixSales is missing otherwise.
int Hire(Player& player) {
  Press(player, "Plus");
  player.TapPath("FieldJobsPlus/Dog_");
  const int id = FieldJobs::Current()->jobs_plus->ChosenId();
  Press(player, "FixSales");
  return id;
}

// Leaves the change unconfirmed: the caller goes on with MainChangeOK or MainChangeClose.
void PutOnStand(Player& player, int id) {
  Press(player, "MainChange");
  Carry(player, FieldJobs::Current()->main_change, id, kStand);
  player.Wait(2);
}

// The office lies over the wagon's scene, so waiting for the wagon alone could succeed before the
// reload has begun. Seeing the loading scene first rules that out.
void WaitForReload(Player& player) {
  ASSERT_SOON(player, player.Scene() == "loading", 5);
  ASSERT_TRUE(WaitForWagon(player));
}

// With a villa, every hired dog is the main dog, on one area's staff or a visitor, and its record agrees.
void ExpectEachDogInOnePlace() {
  const Data& data = *Data::instance;
  for (int id = 0; id < Data::WORKER_MAX; ++id) {
    // Being the main dog counts as a job, so a main dog that is also left on a staff list adds up
    // to 2 and fails.
    auto jobs = id == data.main_id ? 1L : 0L;
    for (int area = 0; area < Area::MAX; ++area) jobs += std::ranges::count(StaffOf(area), id);
    const auto holidays = std::ranges::count(Visitors(), id);
    // A level above 0 marks a hired dog. One that is both on a staff and at the villa gives 1 + 1
    // = 2, a lost one gives 0, and a dog not yet hired must be nowhere.
    EXPECT_EQ(jobs + holidays, data.worker[id].level > 0 ? 1 : 0) << "dog " << id;
    if (jobs + holidays > 0) {
      EXPECT_EQ(data.worker[id].place, jobs > 0 ? Place::WORK_AREA : Place::VILLA_AREA) << "dog " << id;
    }
  }
}

TEST_F(Office, TheFirstHireCostsTwoHundredAndStartsCooking) {
  options.settings["COIN"] = 199;
  // Gives the special part-timers orders from 1 upwards, so that the new dog's order, checked
  // below, comes after theirs.
  for (int order = 1; const int id : Character::SpecialParttimerIdList) {
    options.settings[fmt::format("WORKER_LEVEL_{}", id)] = 1;
    options.settings[fmt::format("WORKER_ORDER_{}", id)] = order++;
  }
  Visit([](Player& player) {
    Press(player, "Plus");
    player.TapPath("FieldJobsPlus/Dog_");
    const Ref<FieldJobsPlus> room = FieldJobs::Current()->jobs_plus;
    const Ref<Object> candidate = room->_getCharacter(CharacterType::Dog, room->ChosenId())->Owner();
    // At 199 coins, one short of the price, the price loses the green of its colour and the
    // purchase cannot be confirmed.
    EXPECT_EQ(candidate->Get<TextRenderer>("price/text")->color.g, 0);
    EXPECT_FALSE(player.FindButton("FixSales"));
    EXPECT_EQ(player.GetInt("NEW_CHARACTER"), 0);
  });
  options.settings["COIN"] = 200;
  // Customers and fruit are laid in, so that the new dog has something to cook and sell.
  PutInQueue(options.settings, 3);
  StockFridge(options.settings, 0, FoodType::STRAWBERRY, 5);
  Visit([](Player& player) {
    const int id = Hire(player);
    EXPECT_EQ(player.GetInt("COIN"), 0);
    EXPECT_EQ(player.GetInt(fmt::format("WORKER_ORDER_{}", id)), 5);
    EXPECT_THAT(StaffOf(0), ElementsAre(id));
    // The hire is on the staff list at once, but its figure must stay away from the wagon while
    // the office is open. Five seconds give it the chance to turn up too early.
    player.Wait(5);
    EXPECT_FALSE(StaffDog(id));
    CloseScreen(player);
    ASSERT_TRUE(StaffDog(id));
    ASSERT_SOON(player, StaffDog(id)->territory->type == TerritoryType::Wagon, 60);
    // The hire took the last coin, so any coin seen now has been earned since.
    ASSERT_SOON(player, Data::instance->coin > 0, 180);
  });
}

TEST_F(Office, MovesCountOnceConfirmedAndADogSentBackKeepsItsJob) {
  AddStaff(options.settings, 0, {1, 2});
  AddStaff(options.settings, 1, {3});
  SendOnHoliday(4);
  Visit([](Player& player) {
    Carry(player, 1, kStudy);
    Carry(player, 3, kRooms[2]);
    Carry(player, 4, kRooms[1]);
    Carry(player, 2, kSpareRoom);
    // Four dogs have been moved, yet the list is as before, because nothing is confirmed.
    EXPECT_THAT(StaffOf(0), ElementsAre(1, 2));
    Press(player, "JobsFix");
    EXPECT_FALSE(StaffDog(2));
    // This move is dropped, as the office closes without JobsFix; the next visit must find dog 1
    // still in area 0.
    Carry(player, 1, kRooms[1]);
    CloseScreen(player);
  });
  Visit([](Player& /*player*/) {
    EXPECT_THAT(StaffOf(0), ElementsAre(1));
    EXPECT_THAT(StaffOf(1), ElementsAre(3, 4));
    EXPECT_THAT(Visitors(), ElementsAre(2));
    ExpectEachDogInOnePlace();
  });
}

TEST_F(Office, AMoveAwaitsConfirmationWhileAnotherIsUndone) {
  AddStaff(options.settings, 0, {1});
  AddStaff(options.settings, 1, {});
  AddStaff(options.settings, 2, {3});
  Visit([](Player& player) {
    Carry(player, 1, kRooms[1]);
    Carry(player, 3, kRooms[0]);
    // Dog 3 is home again, which undoes its own move only. Dog 1's move still waits, so hiring
    // stays hidden and JobsFix still has work to do.
    Carry(player, 3, kRooms[2]);
    EXPECT_FALSE(player.FindButton("Plus"));
    Press(player, "JobsFix");
    EXPECT_TRUE(StaffOf(0).empty());
    EXPECT_THAT(StaffOf(1), ElementsAre(1));
  });
}

TEST_F(Office, ANewHireCanBeLiftedFromItsDoorAndAFullRoomIsRefused) {
  AddStaff(options.settings, 0, {1, 2, 3});
  AddStaff(options.settings, 1, {4, 5, 6, 7});
  options.settings["WAGON_REG_2"] = 1;
  options.settings["VILLA_REG"] = 1;
  Visit([](Player& player) {
    const int id = Hire(player);
    Carry(player, id, kRooms[1]);
    Press(player, "JobsFix");
    // Four dogs fill a room, so the confirmation leaves this list as it was.
    EXPECT_THAT(StaffOf(1), ElementsAre(4, 5, 6, 7));
    Carry(player, id, kRooms[2]);
    Press(player, "JobsFix");
    EXPECT_THAT(StaffOf(2), ElementsAre(id));
    CloseScreen(player);
    EXPECT_FALSE(StaffDog(id));
    ExpectEachDogInOnePlace();
  });
}

// A finger on the middle of each dog lifts that very dog, and lets it down where it was.
void ExpectEachCanBeLifted(Player& player, const List<Ref<Character>>& dogs) {
  for (const Ref<Character>& dog : dogs) {
    SCOPED_TRACE(dog->id);
    const Vec2 grip = PixelOf(dog->Position() + Vec2(0, 0.14F));
    player.Down(grip);
    // Draws the finger away in 20 steps of 3 pixels, 60 in all. Unlike Carry it does not try
    // again, since the first touch has to find the right dog.
    for (int frame = 1; frame <= 20; ++frame) player.Move(grip - Vec2(0, static_cast<float>(frame) * 3));
    EXPECT_EQ(dog->state, CharacterState::Carry);
    // Going back to the grip before letting go keeps the dog in its place, so the next dogs are
    // tested in the same crowd.
    player.Move(grip);
    player.Up();
    player.Wait(0.3);
  }
}

TEST_F(Office, InFullRoomsAFingerOnADogLiftsThatDog) {
  AddStaff(options.settings, 0, {1, 2, 3, 4});
  AddStaff(options.settings, 1, {5, 6, 7, 8});
  AddStaff(options.settings, 2, {9, 10, 11});
  Visit([](Player& player) {
    player.Wait(5);
    ExpectEachCanBeLifted(player, FieldJobs::Current()->dogs);
    ExpectEachDogInOnePlace();
  });
}

// The orders at which an object's drawn parts lie, lowest and highest.
std::pair<int, int> OrdersOf(Ref<Object> object) {
  // The span starts inside out, so the first drawn part sets both ends: orders 5, 9 and 7 give {5,
  // 5}, {5, 9} and {5, 9}. An object with nothing drawn returns it unchanged.
  std::pair<int, int> span{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
  for (const Ref<Renderer>& part : object->Gather<Renderer>()) {
    if (!part->enabled || !part->Owner()->IsActive()) continue;
    span = {std::min(span.first, part->order), std::max(span.second, part->order)};
  }
  return span;
}

// Held, a dog is drawn over the room's badges and the office's frame, which it can be carried under, both in the
// office and on the main dog's stand; put down in the office, it stands behind the badges again.
TEST_F(Office, ACarriedDogIsDrawnOverTheBadgesAndTheFrame) {
  AddStaff(options.settings, 0, {1});
  Visit([](Player& player) {
    player.Wait(3);
    const Ref<Object> badges = FieldJobs::Current()->Owner()->Child("Area_1/Badges");
    const Ref<Object> frame = FieldJobs::Current()->Owner()->Child("Frame");
    // Takes the dog to a point in 20 equal steps, then back to the grip, and measures it while it
    // is still held. The caller has to lift the finger.
    const auto lift = [&](Ref<Field> screen, Vec2 over) {
      const Ref<Character> dog = screen->_getCharacter(CharacterType::Dog, 1);
      const Vec2 grip = player.PointOn(dog->Owner());
      player.Down(grip);
      for (int frame = 1; frame <= 20; ++frame) player.Move(grip + (over - grip) * static_cast<float>(frame) / 20);
      EXPECT_EQ(dog->state, CharacterState::Carry);
      player.Wait(0.1);
      player.Move(grip);
      return OrdersOf(dog->Owner());
    };
    const auto held = lift(FieldJobs::Current(), player.PointOver(badges->Child("plaque")));
    // The dog's lowest part is compared with the highest of the badges, so no part of it may slip
    // beneath them.
    EXPECT_GT(held.first, OrdersOf(badges).second);
    EXPECT_GT(held.first, OrdersOf(frame).second);
    player.Up();
    player.Wait(0.5);
    const Ref<Character> dog = FieldJobs::Current()->_getCharacter(CharacterType::Dog, 1);
    EXPECT_LT(OrdersOf(dog->Owner()).second, OrdersOf(badges).first);

    Press(player, "MainChange");
    player.Wait(1);
    EXPECT_GT(lift(FieldJobs::Current()->main_change, player.PointOver(frame->Child("frame_top"))).first,
              OrdersOf(frame).second);
    player.Up();
  });
}

TEST_F(Office, BeforeTheFullStageAFingerOnADogLiftsThatDog) {
  // Gives each area three dogs of its own: 1 to 3 in area 0, 4 to 6 in area 1, and so on, with no
  // id used twice.
  for (int area = 0; area < Area::MAX; ++area)
    AddStaff(options.settings, area, {3 * area + 1, 3 * area + 2, 3 * area + 3});
  Visit([](Player& player) {
    Press(player, "MainChange");
    player.Wait(5);
    ExpectEachCanBeLifted(player, FieldJobs::Current()->main_change->dogs);
  });
}

TEST_F(Office, WithEveryRoomFullAHireGoesToTheVilla) {
  AddStaff(options.settings, 0, {1, 2, 3, 4});
  options.settings["VILLA_REG"] = 1;
  Visit([](Player& player) {
    const int id = Hire(player);
    // The villa takes the hire at once, with no JobsFix pressed.
    EXPECT_THAT(Visitors(), ElementsAre(id));
    ExpectEachDogInOnePlace();
  });
}

TEST_F(Office, TheDogThatANewcomerPushesOffTheStandIsLogged) {
  AddStaff(options.settings, 0, {1, 2});
  Visit([](Player& player) {
    PutOnStand(player, 1);
    // Capturing starts after dog 1 has taken the stand, so only what its replacement causes is
    // read.
    LogCapture log;
    Carry(player, FieldJobs::Current()->main_change, 2, kStand);
    EXPECT_THAT(log.Take(), testing::HasSubstr("character::1"));
  });
}

TEST_F(Office, AHolidaymakerBecomesTheMainDogAndTheBackKeyCannotInterrupt) {
  AddStaff(options.settings, 0, {1});
  SendOnHoliday(4);
  Visit([](Player& player) {
    PutOnStand(player, 1);
    // Closing without OK must leave the old main dog, 0, in charge and cause no reload.
    Press(player, "MainChangeClose");
    EXPECT_FALSE(FieldJobs::Current()->main_change);
    EXPECT_EQ(player.Scene(), "wagon_0");
    EXPECT_EQ(Data::instance->main_id, 0);

    PutOnStand(player, 4);
    player.TapButton("MainChangeOK");
    player.Wait(0.2);
    // Back keys and taps at the window's edge arrive while the change is under way, and it must
    // still go through.
    for (int press = 0; press < 3; ++press) {
      player.Back();
      player.Tap(Vec2(5, player.window_size.y / 2));
      player.Wait(0.3);
    }
    WaitForReload(player);
    EXPECT_EQ(Manager::instance->main_dog->id, 4);
    // The two dogs swap places: the former main dog gets the newcomer's, here at the villa and
    // below, for dog 4, in area 0.
    EXPECT_THAT(Visitors(), ElementsAre(0));

    Press(player, "ButtonJobs");
    PutOnStand(player, 1);
    Press(player, "MainChangeOK");
    WaitForReload(player);
    EXPECT_THAT(StaffOf(0), ElementsAre(4));
    ExpectEachDogInOnePlace();
  });
}

// Only the staff carry baskets, so a picker who becomes the main dog hands its fruit in to its wagon's fridge.
TEST_F(Office, APickerWhoBecomesTheMainDogEmptiesItsBasket) {
  AddStaff(options.settings, 1, {1});
  // Cooking is left as the dog's only job, so that picking cannot alter the two strawberries
  // counted at the end.
  for (const SkillType job : EnumValues<SkillType>()) {
    options.settings[fmt::format("WORKER_WORKING_1_{}", ToInt(job))] =
        ToInt(job == SkillType::COOKING ? Working::SELECTED : Working::UN_SELECTED);
  }
  options.settings["WORKER_HARVEST_1_0"] = ToInt(FoodType::STRAWBERRY);
  options.settings["WORKER_HARVEST_1_1"] = ToInt(FoodType::STRAWBERRY);
  Visit([](Player& player) {
    PutOnStand(player, 1);
    Press(player, "MainChangeOK");
    WaitForReload(player);
    EXPECT_EQ(Manager::instance->main_dog->id, 1);
    EXPECT_THAT(Data::instance->worker[1].harvest.items, testing::Each(FoodType::NONE));
    EXPECT_EQ(Data::instance->store_data[1].fridge.GetFoodCount()[FoodType::STRAWBERRY], 2);
  });
}

TEST_F(Office, WhateverIsDoneEveryDogEndsUpInOnePlace) {
  AddStaff(options.settings, 0, {1, 2, 3});
  AddStaff(options.settings, 1, {4, 5});
  AddStaff(options.settings, 3, {6});
  SendOnHoliday(7);
  Visit([](Player& player) {
    // A fixed seed repeats the same whims on each run, so a failing move can be found again by its
    // number.
    RandomSource whims(7);
    for (int move = 0; move < 150 && !HasFailure(); ++move) {
      SCOPED_TRACE(move);
      // Fetched anew for each move, because closing the office or changing the main dog replaces
      // the screen.
      const List<Ref<Character>>& figures = FieldJobs::Current()->dogs;
      const Ref<Character> figure = figures[whims.Range(0, figures.Count())];
      if (!player.Reach(figure->Owner())) continue;
      const int id = figure->id;
      // The upper bound is left out, so whims run from 0 to 15: ten for rooms and one for each of
      // the other actions.
      const int whim = whims.Range(0, 16);
      if (whim < 10) Carry(player, id, kRooms[whim % Area::MAX]);
      if (whim == 10) Carry(player, id, kSpareRoom);
      if (whim == 11) Carry(player, id, kStudy);
      if (whim == 12 && player.FindButton("Plus") && figures.Count() < 10) Hire(player);
      if (whim == 13 && player.FindButton("MainChange")) {
        PutOnStand(player, id);
        Press(player, "MainChangeOK");
        WaitForReload(player);
      }
      if (whim == 14 && player.FindButton("JobsFix")) Press(player, "JobsFix");
      if (whim == 15) CloseScreen(player);
      // A closed office or a reload leaves the player at the wagon, and the next move needs the
      // office again.
      if (!FieldJobs::Current()) Press(player, "ButtonJobs");
      ExpectEachDogInOnePlace();
    }
  });
  // A new session checks that the stored record agrees as well, not only the one in memory.
  Visit([](Player& /*player*/) { ExpectEachDogInOnePlace(); });
}

// How near the window's bottom the pictures of a bar come, in pixels, leaving out the bar's own face.
float LowestPicture(const UIBottomContents& bar) {
  const Ref<Camera> view = UI::GetUICamera();
  float lowest = std::numeric_limits<float>::max();
  for (const Ref<SpriteRenderer>& picture : bar.Owner()->Gather<SpriteRenderer>()) {
    // Screen heights grow upwards, so the smallest y is the nearest to the bottom. Hidden pictures
    // are passed over.
    if (picture->IsAwake() && picture->Owner()->name != "bg")
      lowest = std::min(lowest, view->WorldToScreen(picture->WorldBounds().min).y);
  }
  return lowest;
}

// On the smallest phone's screen, the bar of a dog tapped in the office ends in its baskets, which stay as clear of
// the window's bottom as the buttons of the bottom bar.
TEST_F(Office, ADogsBarKeepsItsBasketsAsClearOfTheBottomAsTheBottomBarItsButtons) {
  AddStaff(options.settings, 0, {1, 2});
  options.size = {360, 640};
  Visit([](Player& player) {
    // Measured before the tap, since the same bar shows the dog's status afterwards.
    const float buttons = LowestPicture(*UI::GetUIBottomContents());
    player.Tap(FieldJobs::Current()->_getCharacter(CharacterType::Dog, 1)->Owner());
    ASSERT_SOON(player, UI::CurrentUIBottomContents() == BottomType::Status, 2);
    player.Wait(1);
    EXPECT_GE(LowestPicture(*UI::GetUIBottomContents()), buttons);
  });
}

}  // namespace
}  // namespace kobalune

/*
 * Follows a catered lunch from the phone call to the courier's departure, including cancelled
 * orders, a borrowed bike and a customer who falls asleep. OrderLunch brings the main dog to the
 * phone, the tests then wait for a stage of the courier and interfere, and ExpectCourierGone
 * checks that nothing of the visit remains. Hunger is a level that falls as a dog gets hungry, so
 * 0 means starving and eating raises it.
 */
#include "game/furniture/furniture.h"
#include "game/scene/sound.h"
#include "game/staff/parttime_manager.h"
#include "game/staff/services.h"
#include "support/log_capture.h"
#include "support/staff.h"

namespace kobalune {
namespace {

class Lunch : public Playthrough {
 protected:
  Lunch() { options.settings = SeasonedSave(); }
};

Ref<Character> MainDog() { return Manager::instance->main_dog; }

// Ends with the telephone in the dog's hands. A failed assertion ends only this helper, and the
// calling script goes on.
void OrderLunch(Player& player) {
  ASSERT_TRUE(WaitForWagon(player));
  MainDog()->Record().status[WorkerStatus::HUNGER] = 0;
  player.Tap(MainDog()->Owner());
  player.Wait(1);
  player.TapButton("Lunch");
  ASSERT_TRUE(MainDog()->HasItem(ItemType::Telephone));
}

void ExpectCourierGone(Player& player) {
  // The bike and its looping sound are checked only after the driver has gone, since both may last
  // until then.
  ASSERT_SOON(player, !Services::CateringDriver(), 60);
  EXPECT_FALSE(Services::GetCateringBikeFurniture());
  EXPECT_FALSE(player.speaker.IsLooping(Sound::GetSe(SeType::Bike)));
}

TEST_F(Lunch, ComesByBikeIsEatenAndCanBeOrderedAgain) {
  Play([](Player& player) {
    OrderLunch(player);
    ASSERT_SOON(player, Services::CateringDriver()->state == CharacterState::CateringArrive, 20);
    // Once the courier has arrived, the button no longer calls the order off, and the meal must
    // still follow.
    player.TapButton("Lunch");
    ASSERT_SOON(player, MainDog()->state == CharacterState::Lunch, 30);
    EXPECT_TRUE(player.speaker.IsLooping(Sound::GetSe(SeType::Eat)));
    ASSERT_SOON(player, MainDog()->state != CharacterState::Lunch, 6);
    EXPECT_EQ(MainDog()->Record().status[WorkerStatus::HUNGER], 100);
    EXPECT_TRUE(MainDog()->items.empty());
    EXPECT_FALSE(player.speaker.IsLooping(Sound::GetSe(SeType::Eat)));
    ExpectCourierGone(player);
    player.TapButton("Lunch");
    EXPECT_TRUE(Services::IsMainCatering());
  });
}

TEST_F(Lunch, CanBeCalledOffWhileTheCourierRidesOrWalks) {
  // Each stage gets a play of its own, as the order ends with the cancellation.
  for (const Purpose stage : {Purpose::CateringBikeOff, Purpose::CateringArrive}) {
    Play([stage](Player& player) {
      OrderLunch(player);
      ASSERT_SOON(player, Services::CateringDriver()->GetPurpose() == stage, 20);
      player.TapButton("Lunch");
      EXPECT_FALSE(MainDog()->HasItem(ItemType::Telephone));
      ExpectCourierGone(player);
      EXPECT_EQ(MainDog()->Record().status[WorkerStatus::HUNGER], 0);
    });
  }
}

TEST_F(Lunch, TheCourierGetsAwayWhetherItsBikeIsBorrowedOrLost) {
  HireFor(options.settings, 1, SkillType::NONE);
  for (const bool lost : {false, true}) {
    Play([lost](Player& player) {
      OrderLunch(player);
      ASSERT_SOON(player, Services::CateringDriver()->state == CharacterState::CateringArrive, 20);
      const Ref<Character> joyrider = StaffDog(1);
      joyrider->Record().preparing = true;  // keeps the scheduler from calling it back
      joyrider->SetPurpose(Purpose::None, -1, true);
      // Dropped on the parked bike, the dog mounts it and holds it as an item.
      CarryTo(player, joyrider, Services::GetCateringBikeFurniture()->Owner()->position);
      ASSERT_TRUE(joyrider->HasItem(ItemType::CateringBike));
      if (lost) {
        // The bike is let go only after the catering is over, so the courier has to manage without
        // finding it where it was parked. In the other case the dog keeps it, and must still end
        // without a vehicle.
        ASSERT_SOON(player, !Services::CateringCustomer(), 30);
        joyrider->ReleaseItem();
      }
      ExpectCourierGone(player);
      EXPECT_EQ(joyrider->HasVehicleItem(), ItemType::None);
    });
  }
}

TEST_F(Lunch, AStaffDogWhoseOrderIsDroppedPhonesAgain) {
  HireFor(options.settings, 1, SkillType::NONE);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    WorkerData& dog = StaffDog(1)->Record();
    dog.status[WorkerStatus::HUNGER] = 0;
    ASSERT_SOON(player, dog.state == StaffState::WAIT_CATERING, 20);
    Services::ForceCancelCatering();
    // Only a meal raises the level this far, so the dog must have ordered again by itself after
    // the cancellation.
    ASSERT_SOON(player, dog.status[WorkerStatus::HUNGER] == 120, 60);
  });
}

TEST_F(Lunch, TheCourierWaitsForADogWhoHasGoneToBed) {
  Play([](Player& player) {
    OrderLunch(player);
    ASSERT_SOON(player, Services::CateringDriver()->GetPurpose() == Purpose::CateringArrive, 20);
    // A dog with no sleepiness level left falls asleep when it is put on the bed.
    MainDog()->Record().status[WorkerStatus::SLEEPLINESS] = 0;
    CarryDogTo(player, Manager::instance->required_bed->Owner()->position);
    ASSERT_EQ(MainDog()->state, CharacterState::Sleep);
    // Starts before the courier arrives, so that the warning about the busy customer is caught.
    LogCapture log;
    ASSERT_SOON(player, Services::CateringDriver()->state == CharacterState::CateringArrive, 20);
    EXPECT_EQ(MainDog()->state, CharacterState::Sleep);
    EXPECT_THAT(log.Take(), testing::HasSubstr("warning: MainCharacter. busy"));
    // The meal is postponed, not lost: the dog must still be fed after it wakes.
    ASSERT_SOON(player, MainDog()->Record().status[WorkerStatus::HUNGER] == 100, 90);
  });
}

}  // namespace
}  // namespace kobalune

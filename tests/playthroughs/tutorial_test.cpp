/*
 * Plays the tutorial from an empty save to the first sale, and again with restarts, a burnt crepe,
 * a carried dog and random input in between. The lessons stand in order in kLessons; Learn plays
 * on to a given one, and FinishTutorial does the rest. The save carries over from one Play to the
 * next within a test, so a second Play acts as a restart.
 */
#include "game/ui/tutorial.h"
#include "game/data/language.h"
#include "game/ui/finger.h"
#include "game/ui/help_wall.h"
#include "game/ui/ui.h"
#include "game/ui/ui_coin.h"
#include "support/place.h"
#include "support/playthrough.h"
#include "support/pupil.h"
#include "support/stand.h"

namespace kobalune {
namespace {

void ExpectAllLearnt() {
  for (const MissionSet lesson : kLessons) EXPECT_TRUE(Tutorial::IsAchieved(lesson)) << EnumName(lesson.category_id);
}

using TutorialPlay = Playthrough;

TEST_F(TutorialPlay, TheFingerLeadsFromAnEmptySaveThroughTheHelpPages) {
  Play([](Player& player) {
    ASSERT_SOON(player, player.FindPath("Dog_4"), 20);
    player.TapPath("Dog_4");
    ASSERT_SOON(player, player.FindButton("SelectDog"), 2);
    player.TapButton("SelectDog");
    ASSERT_TRUE(Learn(player, kLessons[7]));
    // Goes on until the loading scene shows its Help button; either one without the other is not
    // enough. The limit turns a finger that leads in circles into a failure instead of a hang.
    for (int tries = 0; player.Scene() != "loading" || !player.FindButton("Help"); ++tries) {
      ASSERT_LT(tries, 200) << "the help pages never came";
      FollowTheFinger(player);
    }
    ASSERT_TRUE(FinishTutorial(player));
    ExpectAllLearnt();
    EXPECT_EQ(player.GetInt("COIN"), 10);
    EXPECT_EQ(player.GetInt("TOTAL_CUSTOMER"), 1);
    // The counter on screen is checked as well as the stored coins, since it holds a number of its
    // own.
    EXPECT_EQ(UI::GetUICoin()->GetAbove<UICoin>()->coin, 10);
    EXPECT_FALSE(Finger::instance);
  });
}

TEST_F(TutorialPlay, ResumesAfterARestartAtEveryMission) {
  options.settings = OpenedSave();
  for (const MissionSet lesson : kLessons) {
    // Each lesson has its own Play, so the game restarts after every one and must pick up the next
    // from the save.
    Play([lesson](Player& player) {
      ASSERT_TRUE(Learn(player, lesson)) << EnumName(lesson.category_id) << lesson.item_id;
    });
  }
  Play([](Player& player) {
    ASSERT_TRUE(FinishTutorial(player));
    ExpectAllLearnt();
    EXPECT_EQ(player.GetInt("TOTAL_CUSTOMER"), 1);
  });
}

// After a restart the first crepe is gone, and the next one can burn on the only plate in use.
TEST_F(TutorialPlay, ABurntCrepeDoesNotBlockTheFirstSale) {
  options.settings = OpenedSave();
  Play([](Player& player) { ASSERT_TRUE(Learn(player, kLessons[3])); });
  Play([](Player& player) {
    ASSERT_SOON(player, player.FindButton("CloseMission"), 30);
    player.TapButton("CloseMission");
    player.Wait(1);
    OpenKitchen(player);
    EXPECT_FALSE(player.FindPath("crepe_2"));
    Bake(player, 0);
    // Nobody takes the crepe off the plate, so waiting is enough to burn it.
    ASSERT_SOON(player, Wagon().plates[0].cook_crepe.state == CrepeState::BURNT, 25);
    ASSERT_TRUE(Learn(player, kLessons[4]));
  });
}

// What shows of a figure's body and clothes, in the world: nothing over its head, such as a balloon.
Box DrawnBody(Character& figure) {
  // The box starts inside out, so that the first part sets all four sides: parts from 1 to 3 and
  // from 2 to 5 give 1 to 5. If no part is visible it stays inside out.
  Box drawn{Vec2(1e9F, 1e9F), Vec2(-1e9F, -1e9F)};
  for (const Ref<SpriteRenderer>& part : figure.GetParts(BodyPart::Body)->Parent()->Gather<SpriteRenderer>()) {
    // Parts that are hidden or have no picture would make the box larger than what is seen.
    if (!part->IsAwake() || !part->sprite) continue;
    const Box bounds = part->WorldBounds();
    drawn = {{std::min(drawn.min.x, bounds.min.x), std::min(drawn.min.y, bounds.min.y)},
             {std::max(drawn.max.x, bounds.max.x), std::max(drawn.max.y, bounds.max.y)}};
  }
  return drawn;
}

// In the lessons of the bath and the bed the wall shows the dog through a hole of its own, standing and all the while
// it is carried, when it hangs from its head and swings.
TEST_F(TutorialPlay, TheDogShowsWholeThroughTheWallWhileItIsCarried) {
  options.settings = OpenedSave();
  options.settings["LANG"] = ToInt(Language::Ja);
  Play([](Player& player) {
    for (const int lesson : {5, 6}) {
      SCOPED_TRACE(lesson);
      ASSERT_TRUE(Learn(player, kLessons[lesson]));
      // The wall is not up yet when Learn returns, and expect_whole below uses its instance
      // without a check, so this loop must come first.
      for (int tries = 0; !HelpWall::IsWallDisplay(); ++tries) {
        ASSERT_LT(tries, 50);
        FollowTheFinger(player);
      }
      const Ref<Character> dog = Manager::instance->main_dog;
      const auto expect_whole = [&player, dog](std::string_view how) {
        const Ref<SpriteRenderer> hole = HelpWall::instance->Owner()->Get<SpriteRenderer>("holes/mask_2");
        // Looks at 40 frames in a row, because a swinging dog may fit the hole in one frame and
        // stick out in another. A failed ASSERT leaves only this lambda, not the whole play.
        for (int frame = 0; frame < 40; ++frame) {
          player.Step();
          ASSERT_TRUE(hole->WorldBounds().Contains(DrawnBody(*dog))) << how << " " << frame;
        }
      };
      expect_whole("standing");
      PickUp(player, dog);
      ASSERT_EQ(dog->state, CharacterState::Carry);
      expect_whole("carried");
      // Puts the dog down and gives it a second, so that the next lesson does not begin with it in
      // hand.
      player.Up();
      player.Wait(1);
    }
  });
}

class TutorialMonkey : public Playthrough, public testing::WithParamInterface<int> {};

TEST_P(TutorialMonkey, NeverLeavesThePlayerUnableToFinish) {
  const int learnt = GetParam();
  options.settings = OpenedSave();
  // Each starting point gets its own random input, the same in every run.
  options.seed = static_cast<uint64_t>(learnt) + 1;
  Play([learnt](Player& player) {
    // 0 means that no lesson has been learnt, and 3 plays through kLessons[2].
    ASSERT_TRUE(learnt == 0 ? WaitForWagon(player) : Learn(player, kLessons[learnt - 1]));
    player.Monkey(300);
    EXPECT_TRUE(Learn(player, kLessons[7]));
    EXPECT_TRUE(FinishTutorial(player));
  });
}

// Range leaves out its end, so the furthest start still has the last lesson to learn.
INSTANTIATE_TEST_SUITE_P(FromEachLesson, TutorialMonkey, testing::Range(0, kLessons.Count()));

}  // namespace

}  // namespace kobalune

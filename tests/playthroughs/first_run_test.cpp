/*
 * Plays the choice of the first dog, from the selection room through the opening to the wagon.
 * Choose waits for the room, taps a candidate and confirms, and the tests then compare the stored
 * keys with the loaded data. Tests with two Play calls rely on the save of the first being there
 * for the second, so the order of those calls matters.
 */
#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/staff/select_dog.h"
#include "support/place.h"

namespace kobalune {
namespace {

using FirstRun = Playthrough;

void TapDog(Player& player, int id) { player.Tap(SelectDog::instance->dogs[id]->Owner()); }
bool CanConfirm(const Player& player) { return player.FindButton("SelectDog").has_value(); }

void Choose(Player& player, int id) {
  ASSERT_SOON(player, SelectDog::instance, 2);
  TapDog(player, id);
  player.TapButton("SelectDog");
}

TEST_F(FirstRun, LeadsFromTheTitleToTheWagonAndIsNotRepeated) {
  Play([](Player& player) {
    Choose(player, 4);
    ASSERT_SOON(player, player.Scene() == "wagon_0", 12);
    const std::pair<const char*, int> stored[] = {
        {"MAIN_ID", 4}, {"WORKER_CLOTHES_HEAD_4", 0}, {"OPENING", 1}, {"WORKER_LEVEL_10", 1}, {"WORKER_LEVEL_13", 1}};
    for (const auto& [key, value] : stored) EXPECT_EQ(player.GetInt(key), value) << key;
    EXPECT_EQ(Data::instance->worker[4].order, 0);
    EXPECT_EQ(Data::instance->worker[13].order, 4);

    EXPECT_TRUE(Manager::IsWagonAppearance());
    ASSERT_TRUE(WaitForWagon(player));
    EXPECT_FALSE(player.Touchables().empty());
  });
  Play([](Player& player) {
    // Waiting for either outcome lets a repeated selection fail at the next check instead of
    // running into the time limit.
    ASSERT_SOON(player, player.Scene() == "wagon_0" || SelectDog::IsSelecting(), 4);
    EXPECT_EQ(player.Scene(), "wagon_0");
    EXPECT_EQ(Manager::instance->main_dog->id, 4);
  });
}

TEST_F(FirstRun, AChoiceCanBeMovedAndUndone) {
  Play([](Player& player) {
    ASSERT_SOON(player, SelectDog::instance, 2);
    EXPECT_FALSE(CanConfirm(player));
    const std::function<void()> ways_to_undo[] = {
        [&] { TapDog(player, 5); },
        [&] { player.Tap(Vec2(20, 20)); },
        [&] { player.Back(); },
    };
    // Each round moves the choice from 3 to 5 before undoing it. Tapping 5 again clears the choice
    // only if it really moved: were 3 still chosen, that tap would select 5 and the confirm button
    // would stay.
    for (const auto& undo : ways_to_undo) {
      TapDog(player, 3);
      TapDog(player, 5);
      EXPECT_TRUE(CanConfirm(player));
      undo();
      EXPECT_FALSE(CanConfirm(player));
    }
    // While a dog is chosen, Back only drops the choice; with none chosen, the next Back minimizes
    // the game.
    EXPECT_EQ(player.host.times_minimized, 0);
    player.Back();
    EXPECT_EQ(player.host.times_minimized, 1);
  });
}

TEST_F(FirstRun, LeavingDuringTheOpeningHiresNobody) {
  Play([](Player& player) {
    Choose(player, 2);
    // The head key is written before the opening ends, so stopping here leaves a half-made hire in
    // the save. The next start must offer the choice again and read -1 for dog 2's keys.
    ASSERT_SOON(player, player.GetInt("WORKER_CLOTHES_HEAD_2") == 0, 3);
  });
  Play([](Player& player) {
    Choose(player, 6);
    EXPECT_EQ(player.GetInt("WORKER_LEVEL_2"), -1);
    EXPECT_EQ(player.GetInt("WORKER_CLOTHES_HEAD_2"), -1);
    EXPECT_EQ(Data::instance->worker[6].order, 0);
  });
}

TEST_F(FirstRun, ACarriedCandidateStaysInTheRoomAndCanStillBeChosen) {
  options.size = {1080, 2400};
  Play([](Player& player) {
    ASSERT_SOON(player, SelectDog::instance, 2);
    const Ref<Character> dog = SelectDog::instance->dogs[1];
    player.Drag(dog->Owner(), {540, 100});
    player.Wait(0.5);
    EXPECT_LT(dog->Position().y, 0.1F);
    Choose(player, 1);
    EXPECT_EQ(player.GetInt("MAIN_ID"), 1);
  });
}

TEST_F(FirstRun, CandidatesStrollButDoNotStandInEachOthersWay) {
  Play([](Player& player) {
    ASSERT_SOON(player, SelectDog::instance, 2);
    const List<Ref<Character>>& dogs = SelectDog::instance->dogs;
    const Vec2 first_place = dogs[0]->Position();
    int hidden = 0;
    for (int second = 0; second < 120; ++second) {
      player.Wait(1);
      for (int a = 0; a < dogs.Count(); ++a) {
        for (int b = 0; b < a; ++b) {
          const bool stand = dogs[a]->state == CharacterState::Stay && dogs[b]->state == CharacterState::Stay;
          // This counts sightings, not pairs: a single pair standing closer than 0.2 for three of
          // the 120 looks already breaks the limit below.
          if (stand && Distance(dogs[a]->Position(), dogs[b]->Position()) < 0.2F) ++hidden;
        }
      }
    }
    EXPECT_LT(hidden, 3);
    // Without this, dogs that never left their starting places could pass as well.
    EXPECT_NE(dogs[0]->Position(), first_place);
  });
}

}  // namespace
}  // namespace kobalune

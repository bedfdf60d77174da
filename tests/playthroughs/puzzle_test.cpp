/*
 * Plays the puzzle game through touches and checks its board, clock, customers and pay. A test
 * waits for the wagon, enters the game with EnterGame and calls Start, after which the manager's
 * game_mode tells when to go on. The bot takes its moves from the board's own FindMove, while the
 * scripted tests lay out a known board and clear its runs directly. The last tests go in and out
 * of both minigames and check what the player comes back to.
 */
#include <set>

#include "game/data/data.h"
#include "game/minigames/field_puzzle.h"
#include "game/minigames/puzzle_clock.h"
#include "game/minigames/puzzle_score.h"
#include "support/effort.h"
#include "support/games.h"
#include "support/staff.h"

namespace kobalune {
namespace {

using Mode = PuzzleManager::eMode;

// Looks the manager up at each call, as the scene is loaded again after a game. It needs the
// puzzle scene to be open.
PuzzleManager& Puzzle() { return *PuzzleManager::puzzle_instance; }

class PuzzlePlay : public Playthrough {
 protected:
  PuzzlePlay() { options.settings = GamesOpenSave(); }

  static void Start(Player& player) {
    player.TapButton("PuzzleStart");
    ASSERT_SOON(player, Puzzle().game_mode == Mode::PLAY, 3);
  }

  // Finds a board that is short of something, or that stays unsettled for good.
  static void ExpectTheBoardToSettle(Player& player) {
    // The clock may run out while pieces fall; a finished game is accepted and its board left
    // unchecked.
    ASSERT_SOON(player, Puzzle().board->IsSettled() || Puzzle().game_mode != Mode::PLAY, 10);
    if (Puzzle().game_mode != Mode::PLAY) return;
    const List<Ref<Panel>> pieces = Puzzle().board->Owner()->Gather<Panel>();
    EXPECT_EQ(pieces.Count(), PuzzleBoard::MAX_PANEL);
    for (const Ref<Panel>& piece : pieces) {
      EXPECT_TRUE(piece->IsAwake());
      EXPECT_EQ(piece->Owner()->position, PuzzleBoard::PositionOf(piece->number));
    }
    // A board at rest may hold no run, since a run should have been cleared before it settled.
    EXPECT_FALSE(Puzzle().board->Resting().HasRun());
    // Whether a move is left is worked out before the step, because the step lets the game react.
    // A stuck board must have left PLAY one step later.
    const bool stuck = !Puzzle().board->Resting().FindMove();
    player.Step();
    EXPECT_TRUE(!stuck || Puzzle().game_mode != Mode::PLAY);
  }

  static void PauseAndResume(Player& player) {
    player.Back();
    player.Wait(0.5);
    // The game may have ended instead of pausing, and then there is nothing to resume.
    if (Puzzle().game_mode == Mode::PAUSE) player.TapButton("PuzzleRestart");
    ASSERT_SOON(player, Puzzle().game_mode != Mode::PAUSE, 3.1);
  }

  // Mostly good exchanges, but also wrong ones, hasty ones among falling pieces, and pauses.
  static void MakeAMove(Player& player, RandomSource& whims) {
    // Of 100 rolls, 0 to 3 pause, 4 to 29 drag a random piece, 30 to 54 make a good move and wait
    // for the board, and the rest make a good move and hurry on after at most 29 steps. Without a
    // good move, rolls from 4 up all drag at random.
    const int roll = whims.Range(0, 100);
    const auto move = Puzzle().board->Resting().FindMove();
    // Leaves out the last row, so that the cell above is still on the board: with 36 cells in rows
    // of six, the cell is at most 29 and its upper neighbour at most 35.
    const int cell = whims.Range(0, PuzzleBoard::MAX_PANEL - PuzzleGrid::kSide);
    if (roll < 4) return PauseAndResume(player);
    if (roll < 30 || !move)
      return DragPiece(player, cell, cell + (roll % 2 == 0 ? PuzzleGrid::kUp : PuzzleGrid::kAcross));
    DragPiece(player, move->first, move->second);
    if (roll < 55) return ExpectTheBoardToSettle(player);
    player.Step(whims.Range(0, 30));
  }

  // The purse pays what the score shows, once.
  static void Collect(Player& player) {
    ASSERT_SOON(player, player.FindButton("PuzzleCoinBag"), 3);
    // Worked out before the tap, as the purse changes the coins.
    const int expected = Data::instance->coin + Puzzle().scoring->score;
    player.TapButton("PuzzleCoinBag");
    // The back key straight after the tap must not pay a second time, which is checked at once and
    // again after the scene has reloaded.
    player.Back();
    EXPECT_EQ(Data::instance->coin, expected);
    ASSERT_TRUE(WaitForScene(player, "puzzle", 8));
    EXPECT_EQ(Data::instance->coin, expected);
  }
};

// KOBALUNE_GAMES sets how many games the bot plays.
TEST_F(PuzzlePlay, ABotPlaysWholeGames) {
  const int games = Effort("KOBALUNE_GAMES", 3);
  Play([games](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    ASSERT_TRUE(EnterGame(player, "OpenPuzzle", "puzzle"));
    for (int seed = 1; seed <= games && !HasFailure(); ++seed) {
      SCOPED_TRACE(seed);
      // Both the game's chance and the bot's are seeded, so the number in the trace is enough to
      // replay a failing game.
      Random::Seed(static_cast<uint64_t>(seed));
      RandomSource whims(static_cast<uint64_t>(seed));
      Start(player);
      // The bot is quick enough to earn time without end, so it tires.
      for (int moves = 0; moves < 150 && Puzzle().game_mode != Mode::END; ++moves) MakeAMove(player, whims);
      ASSERT_SOON(player, Puzzle().game_mode == Mode::END, 40);
      EXPECT_GT(Puzzle().scoring->score, 0);
      Collect(player);
      // One game is played per seed, starting at 1, so the count equals the seed.
      EXPECT_EQ(player.GetInt("PUZZLE_PLAY_COUNT"), seed);
      EXPECT_EQ(player.GetInt("INTERSTITIAL_COUNT"), -1) << "the game shows no adverts between games";
    }
  });
}

TEST_F(PuzzlePlay, AnUntouchedGameLastsThirtySecondsAndPaysNothing) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    ASSERT_TRUE(EnterGame(player, "OpenPuzzle", "puzzle"));
    Start(player);
    player.Wait(10);
    player.Away(500);
    ASSERT_EQ(Puzzle().game_mode, Mode::PAUSE);
    // Time away and on pause must not count. The clock has run for 10 seconds so far; 19.9 more
    // make 29.9, still in play, and the last 0.2 bring it to 30.1, past the end.
    player.Wait(20);
    player.TapButton("PuzzleRestart");
    player.Back();
    ASSERT_SOON(player, Puzzle().game_mode == Mode::PLAY, 3.1);
    player.Wait(19.9);
    EXPECT_EQ(Puzzle().game_mode, Mode::PLAY);
    player.Wait(0.2);
    ASSERT_EQ(Puzzle().game_mode, Mode::END);
    // A back key right at the end is ignored; only after two seconds does it leave the result.
    player.Back();
    EXPECT_EQ(player.Scene(), "puzzle");
    player.Wait(2);
    player.Back();
    ASSERT_TRUE(WaitForScene(player, "puzzle"));
    EXPECT_EQ(Data::instance->coin, 0);
  });
}

// Two runs of strawberries: the first two customers get a crepe each and make room for two more.
void ServeTheFirstTwo(Player& player) {
  // A copy of the list, so that the first two can still be followed after the game has taken them
  // off its own.
  const List<Ref<CharacterPuzzle>> customers = Puzzle().fp->customer_list;
  for (const Ref<CharacterPuzzle>& customer : customers) customer->request_food = PanelType::STRAWBERRY;
  // Both runs end at cell 14.
  Lay("120345 340512 000123 123450 345012 501234");
  // The zeros fill the first three cells of the third row and the first three of the third column.
  // They cross at 2 * 6 + 2 = 14, so five pieces make two runs.
  Puzzle().board->RemoveAllRuns();
  player.Wait(0.8);
  for (const int served : {0, 1}) {
    EXPECT_EQ(customers[served]->mode, CharacterPuzzle::eMode::OUT);
    // A served customer hurries off.
    EXPECT_EQ(customers[served]->pose, Pose::Run_1);
  }
  ASSERT_SOON(player, !customers[0] && !customers[1], 20);
  EXPECT_EQ(Puzzle().fp->customer_list.Count(), FieldPuzzle::CUSTOMER_MAX);
}

TEST_F(PuzzlePlay, TwoRunsOfOneKindServeTwoCustomersAndAStuckBoardIsShuffled) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    ASSERT_TRUE(EnterGame(player, "OpenPuzzle", "puzzle"));
    Start(player);
    // Later rounds serve customers who moved up or came in, not just the ones present at the
    // start.
    for (int round = 0; round < 3; ++round) ServeTheFirstTwo(player);

    // No exchange on this board makes a run, so a single step must set off the shuffle.
    Lay("012345 234501 450123 012345 234501 450123");
    player.Step();
    ASSERT_EQ(Puzzle().game_mode, Mode::SHUFFLE);
    ASSERT_SOON(player, Puzzle().game_mode == Mode::PLAY, 2.1);
    player.Back();
    player.Wait(1);
    EXPECT_EQ(Puzzle().game_mode, Mode::PAUSE);
    player.TapButton("PuzzleRestart");
    ASSERT_SOON(player, Puzzle().game_mode == Mode::PLAY, 3.1);
    player.TapButton("PuzzlePause");
    EXPECT_EQ(Puzzle().game_mode, Mode::PAUSE);
    EXPECT_TRUE(player.FindButton("PuzzleRestart"));
  });
}

// A run that no customer asked for earns time, which the clock's bar flashes in cyan over its green.
TEST_F(PuzzlePlay, ARunThatNobodyWantedFlashesItsExtraTimeInCyan) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    ASSERT_TRUE(EnterGame(player, "OpenPuzzle", "puzzle"));
    Start(player);
    for (const Ref<CharacterPuzzle>& customer : Puzzle().fp->customer_list)
      customer->request_food = PanelType::STRAWBERRY;
    // A run of the kind 1 in the third row.
    Lay("012345 234501 111023 012345 234501 450123");
    // The customers all want strawberries, kind 0 in these layouts, so this run serves nobody and
    // goes to the clock.
    Puzzle().board->RemoveAllRuns();
    const Ref<SpriteRenderer> flash = Puzzle().clock->gauge_plus;
    ASSERT_SOON(player, flash->enabled, 2);
    player.Step(2);
    // The colour expected has 0 red, 196 green and 255 blue, so its strong blue tells it from the
    // green bar.
    const Color seen = ShownAt(player, player.PointOver(flash->Owner()) + Vec2(20, 0));
    EXPECT_TRUE(LooksLike(seen, Color::Hex(0x00C4FF))) << seen.r << " " << seen.g << " " << seen.b;
  });
}

TEST_F(PuzzlePlay, AtTheSpaOnlyTheFourCommonKindsComeToTheCart) {
  options.settings = VeteranSave();
  options.settings.merge(StoredValues{{"WAGON_REG_3", 1}, {"MAIN_AREA", Area::SPA}});
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    ASSERT_TRUE(EnterGame(player, "OpenPuzzle", "puzzle"));
    Start(player);
    std::set<CharacterType> kinds;
    // The first round notes the whole queue and each later one two newcomers, 14 more in all.
    // Those who arrive in the last round are not noted.
    for (int round = 0; round < 8; ++round) {
      for (const Ref<CharacterPuzzle>& customer : Puzzle().fp->customer_list) kinds.insert(customer->type);
      ServeTheFirstTwo(player);
    }
    using enum CharacterType;
    EXPECT_THAT(kinds, testing::Each(testing::AnyOf(Rabbit, Frog, Pig, Sheep)));
  });
}

// Into each game and out again, once by its button and once by the back key.
void VisitBothGames(Player& player, std::string_view home) {
  for (const auto& [button, scene] : {std::pair{"OpenPuzzle", "puzzle"}, {"OpenDig", "dig"}}) {
    ASSERT_TRUE(WaitForWagon(player));
    ASSERT_TRUE(EnterGame(player, button, scene));
    // The scene is a plain character pointer, so it is compared as a string_view to compare the
    // text and not the addresses.
    scene == std::string_view("dig") ? player.Back() : player.TapButton("PuzzleFinish");
    ASSERT_TRUE(WaitForScene(player, home));
  }
}

TEST_F(PuzzlePlay, BothGamesLeadBackToTheVilla) {
  // Begins at the villa, so a game that always led back to the wagon would fail.
  options.settings.merge(StoredValues{{"VILLA_REG", 1}, {"MAIN_PLACE", 1}, {"MAIN_AREA", -1}});
  Play([](Player& player) { VisitBothGames(player, "villa"); });
}

TEST_F(PuzzlePlay, TheStaffWorkAgainAfterBothGames) {
  options.settings = SeasonedSave();
  options.settings.merge(GamesOpenSave());
  AddStaff(options.settings, 0, {1, 2, 3});
  Play([](Player& player) {
    VisitBothGames(player, "wagon_0");
    // Read after both games, so only money earned since the return can end the wait.
    const int coins = Data::instance->coin;
    ASSERT_SOON(player, Data::instance->coin > coins, 400);
  });
}

}  // namespace
}  // namespace kobalune

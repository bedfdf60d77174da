/*
 * Checks the helpers for rounding, weighted choice, time limits and rectangles, mostly at ties and
 * at the ends of their ranges.
 */
#include "game/data/utils.h"

#include "support/world_test.h"

namespace kobalune {
namespace {

using Helpers = WorldTest;

// Ties go to the even hundredth: 12.5 to 12, 37.5 to 38. As a float, 2.675F times 100 is exactly
// 267.5 and gives 2.68; in double precision it stays just below and would give 2.67.
TEST_F(Helpers, RoundToHundredthsInSinglePrecision) {
  for (const auto& [value, rounded] : {std::pair{0.125F, 0.12F},
                                       {0.375F, 0.38F},
                                       {-0.125F, -0.12F},
                                       {0.135F, 0.14F},
                                       {1.005F, 1.0F},
                                       {2.675F, 2.68F}}) {
    EXPECT_EQ(Utils::Ceil3rd(value), rounded) << value;
  }
}

TEST_F(Helpers, WeightedChoiceNeverTakesAZeroWeight) {
  Array<int, 3> taken;
  // Weights 1 and 3 give index 2 three quarters of 4000 draws, so 3000. If all weights are zero
  // there is nothing to choose, and the result is -1.
  for (int draw = 0; draw < 4000; ++draw) ++taken[Utils::GetRandomIndex(std::array{1, 0, 3})];
  EXPECT_EQ(taken[1], 0);
  EXPECT_NEAR(taken[2], 3000, 100);
  EXPECT_EQ(Utils::GetRandomIndex(std::array{0, 0}), -1);
}

TEST_F(Helpers, ATimeLimitSurvivesAnyStoredMoment) {
  const int64_t now = Clock::Now();
  // 59.9 of 60 seconds have passed, and the remaining 0.1 is rounded up to 1. A moment in the
  // future is not cut to the limit: 60 + 5 = 65.
  EXPECT_EQ(Utils::ReminderTime(now - 599 * Clock::kTicksPerSecond / 10, 60), 1);
  EXPECT_EQ(Utils::ReminderTime(now + 5 * Clock::kTicksPerSecond, 60), 65);
  EXPECT_EQ(Utils::ReminderTime(INT64_MIN, 60), 0);
  EXPECT_GT(Utils::ReminderTime(INT64_MAX, 60), 60);
}

TEST_F(Helpers, ARectangleBringsPointsOntoItsOutline) {
  Corner rectangle;
  rectangle.Set(0, 2, 1, 0);
  // The rectangle spans 0 to 2 by 0 to 1. An inner point goes to its closest side; (1, 0.5) is
  // equally far from top and bottom, and the top wins.
  for (const auto& [point, nearest] :
       {std::pair{Vec2(-1, 0.5F), Vec2(0, 0.5F)}, {{3, 2}, {2, 1}}, {{0.2F, 0.5F}, {0, 0.5F}}, {{1, 0.5F}, {1, 1}}}) {
    EXPECT_EQ(rectangle.Nearest(point), nearest);
  }
  const Corner neighbour({3, 0.5F}, {2, 1});
  EXPECT_FALSE(rectangle.Overlap(neighbour));
  EXPECT_TRUE(rectangle.FitIn(neighbour, 0));
}

}  // namespace
}  // namespace kobalune

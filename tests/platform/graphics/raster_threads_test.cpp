#include "platform/graphics/raster_threads.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <chrono>
#include <thread>

namespace kobalune {
namespace {

using namespace std::chrono_literals;

// A drawing of `side` pixels a side, which holds more than the threads may keep ahead of the frames.
RasterThreads::Job Square(float side) {
  const std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}"><rect width="{0}" height="{0}"/></svg>)",
      side);
  return {.plan = DrawingPlan{svg, {side, side}, 0, {1, 1}, std::nullopt}};
}

bool WaitFor(const std::function<bool()>& condition) {
  for (const auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until;) {
    if (condition()) return true;
    std::this_thread::sleep_for(1ms);
  }
  return false;
}

// While a thread draws a large drawing, the other leaves the next large one alone and draws the small one that was
// asked for after it, which so comes first; the second large one waits too while the first one's pixels, beyond the
// bound of what the threads may keep, wait to be taken, and then until they have been placed.
TEST(RasterThreads, DrawOneLargeDrawingAtATime) {
  constexpr float kLarge = 1024;
  constexpr float kSmall = 16;
  RasterThreads threads;
  threads.Add(Square(kLarge), false);
  ASSERT_TRUE(WaitFor([&] { return threads.Waiting() == 0; }));
  threads.Add(Square(kLarge), false);
  threads.Add(Square(kSmall), false);
  std::vector<int> widths;
  const auto take = [&] {
    if (std::optional<RasterThreads::Done> done = threads.TakeDone()) {
      widths.push_back(done->raster.image.Width());
      EXPECT_EQ(done->large, widths.back() > kLarge);
    }
  };
  ASSERT_TRUE(WaitFor([&] {
    take();
    return widths.size() == 2;
  }));
  EXPECT_LT(widths.front(), kLarge);
  EXPECT_GT(widths.back(), kLarge);
  // Time enough to draw the second, were it not held back.
  std::this_thread::sleep_for(100ms);
  take();
  EXPECT_EQ(widths.size(), 2);
  EXPECT_EQ(threads.Waiting(), 1);

  threads.Placed();
  ASSERT_TRUE(WaitFor([&] {
    take();
    return widths.size() == 3;
  }));
  EXPECT_GT(widths.back(), kLarge);
  EXPECT_EQ(threads.Waiting(), 0);
}

}  // namespace
}  // namespace kobalune

#include "platform/graphics/damage.h"

#include "platform/graphics/front_copy.h"

#include <gtest/gtest.h>

namespace kobalune {
namespace {

constexpr SDL_Rect kOutput{0, 0, 750, 1334};

Mark At(uint64_t key, int x, int y) { return {key, {x, y, 20, 20}}; }

// The pixels that the damage holds, each counted once.
int PixelsOf(std::vector<SDL_Rect> rects) {
  int pixels = 0;
  for (int y = 0; y < kOutput.h; ++y) {
    for (int x = 0; x < kOutput.w; ++x) {
      const SDL_Point point{x, y};
      pixels += std::any_of(rects.begin(), rects.end(),
                            [&](const SDL_Rect& rect) { return SDL_PointInRect(&point, &rect) == SDL_TRUE; })
                    ? 1
                    : 0;
    }
  }
  return pixels;
}

bool Holds(const std::vector<SDL_Rect>& rects, const SDL_Rect& box) {
  return std::any_of(rects.begin(), rects.end(), [&](const SDL_Rect& rect) {
    SDL_Rect both{};
    return SDL_IntersectRect(&rect, &box, &both) == SDL_TRUE && both.w == box.w && both.h == box.h;
  });
}

// Far apart, so that no two of them are merged.
const std::vector<Mark> kFrame = {At(1, 0, 0), At(2, 100, 100), At(3, 200, 200), At(4, 300, 300), At(5, 400, 400)};

TEST(Changes, AreTheBoxesOfWhatCameWentOrMovedInTheOrder) {
  const struct {
    const char* what;
    std::vector<Mark> now;
    std::vector<SDL_Rect> damaged;
  } cases[] = {
      {"nothing", kFrame, {}},
      {"one moved",
       {At(1, 0, 0), At(2, 100, 100), At(3, 210, 200), At(4, 300, 300), At(5, 400, 400)},
       {{200, 200, 30, 20}}},
      {"one came in the middle",
       {At(1, 0, 0), At(2, 100, 100), At(9, 600, 600), At(3, 200, 200), At(4, 300, 300), At(5, 400, 400)},
       {{600, 600, 20, 20}}},
      {"one went", {At(1, 0, 0), At(3, 200, 200), At(4, 300, 300), At(5, 400, 400)}, {{100, 100, 20, 20}}},
      {"one was drawn later",
       {At(1, 0, 0), At(3, 200, 200), At(4, 300, 300), At(2, 100, 100), At(5, 400, 400)},
       {{100, 100, 20, 20}}},
      {"one was drawn first",
       {At(3, 200, 200), At(1, 0, 0), At(2, 100, 100), At(4, 300, 300), At(5, 400, 400)},
       {{200, 200, 20, 20}}},
  };
  for (const auto& each : cases) {
    Damage damage;
    damage.output = kOutput;
    ChangeFinder().Find(kFrame, each.now, damage);
    const std::vector<SDL_Rect> damaged = damage.Take(std::nullopt);
    int expected = 0;
    for (const SDL_Rect& box : each.damaged) {
      EXPECT_TRUE(Holds(damaged, box)) << each.what;
      expected += box.w * box.h;
    }
    EXPECT_EQ(PixelsOf(damaged), expected) << each.what;
  }
}

// A mark that is drawn twice is matched in order, and the second time counts when one of them goes.
TEST(Changes, TellApartTheSameThingDrawnTwice) {
  Damage damage;
  damage.output = kOutput;
  const std::vector<Mark> twice = {At(1, 0, 0), At(7, 300, 300), At(2, 100, 100), At(7, 300, 300)};
  const std::vector<Mark> once = {At(1, 0, 0), At(7, 300, 300), At(2, 100, 100)};
  ChangeFinder changes;
  changes.Find(twice, once, damage);
  EXPECT_EQ(PixelsOf(damage.Take(std::nullopt)), 400);
  changes.Find(twice, twice, damage);
  EXPECT_TRUE(damage.IsEmpty());
}

// Two rectangles become one only where that paints no more than a few thousand pixels more than painting each of them:
// each is one more time that the driver is given all that reaches into it.
TEST(Damage, MergesWhatPaintsNoMoreAsOneAndStaysWithinTheOutputAndAFewRectangles) {
  Damage damage;
  damage.output = kOutput;
  damage.Add({740, -10, 40, 40});
  EXPECT_TRUE(Holds(damage.Take(std::nullopt), {740, 0, 10, 30}));

  // Parts copied to the window may waste far more pixels, as each copy waits for the display.
  Damage copied(FrontCopy::kCopySlack);
  copied.output = kOutput;
  const struct {
    const char* what;
    SDL_Rect second;
    size_t rects;
    size_t copies;
  } cases[] = {
      {"overlapping by half", {100, 110, 20, 20}, 1, 1},       {"side by side", {120, 100, 20, 20}, 1, 1},
      {"overlapping at a corner", {110, 110, 20, 20}, 1, 1},   {"a little apart on a row", {150, 100, 20, 20}, 1, 1},
      {"a little apart on a slant", {140, 140, 20, 20}, 1, 1}, {"far apart on a row", {400, 100, 20, 20}, 2, 1},
      {"a hundred rows apart", {100, 220, 300, 20}, 2, 1},     {"far apart", {500, 500, 20, 20}, 2, 2},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    for (auto [merging, expected] : {std::pair(&damage, test.rects), std::pair(&copied, test.copies)}) {
      merging->Add({100, 100, 20, 20});
      merging->Add(test.second);
      const std::vector<SDL_Rect> rects = merging->Take(std::nullopt);
      EXPECT_EQ(rects.size(), expected);
      EXPECT_TRUE(Holds(rects, {100, 100, 20, 20}));
      EXPECT_TRUE(Holds(rects, test.second));
    }
  }

  // Squares of 100 pixels 50 apart, each of which would paint 5000 more pixels with its neighbour.
  const auto square = [](int at) { return SDL_Rect{at % 5 * 150, at / 5 * 150, 100, 100}; };
  for (int at = 0; at < 40; ++at) damage.Add(square(at));
  const std::vector<SDL_Rect> many = damage.Take(std::nullopt);
  EXPECT_EQ(many.size(), Damage::kMostRects);
  for (int at = 0; at < 40; ++at) EXPECT_TRUE(Holds(many, square(at))) << at;
}

// Damage outside a clip waits for a frame that paints there.
TEST(Damage, KeepsWhatAClipLeftOut) {
  Damage damage;
  damage.output = kOutput;
  damage.Add({0, 0, 20, 20});
  damage.Add({400, 400, 20, 20});
  const std::vector<SDL_Rect> within = damage.Take(SDL_Rect{0, 0, 410, 410});
  EXPECT_EQ(PixelsOf(within), 400 + 100);
  const std::vector<SDL_Rect> rest = damage.Take(std::nullopt);
  ASSERT_EQ(rest.size(), 1U);
  EXPECT_TRUE(Holds(rest, {400, 400, 20, 20}));
}

}  // namespace
}  // namespace kobalune

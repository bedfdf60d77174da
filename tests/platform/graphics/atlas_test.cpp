#include "platform/graphics/atlas.h"

#include <gtest/gtest.h>

namespace kobalune {
namespace {

constexpr int kSide = 64;
constexpr size_t kPageBytes = 4 * kSide * kSide;

// Four pages of four strips, all on screen, against a budget of two. The first shows three strips, the others one,
// the last of them drawn many times, which counts once: the pages hold far more than the frame shows. None of them may
// go, for the frame shows a picture on each; instead, two of those that show the least are closed, which would bring
// the pages within the budget, and each goes as soon as a frame does without it.
TEST(Atlas, KeepsEveryPageThatTheFrameShowsAndClosesThoseThatShowLittleOfWhatTheyHold) {
  const HiddenWindow window({kSide, kSide});
  Atlas atlas(window.Renderer(), kSide, 2 * kPageBytes);
  const Image strip(kSide, kSide / 4);
  std::vector<Atlas::Slot> slots(16);
  for (Atlas::Slot& slot : slots) slot = atlas.Add(strip);
  ASSERT_EQ(atlas.HeldBytes(), 4 * kPageBytes);

  const auto show = [&](std::initializer_list<int> shown) {
    for (const int slot : shown) {
      if (!slots[slot].page->closed) atlas.Show(slots[slot]);
    }
    for (int times = 0; times < 100; ++times) atlas.Show(slots[12]);
  };
  show({0, 1, 2, 4, 8});
  EXPECT_FALSE(atlas.EndFrame());
  EXPECT_EQ(atlas.HeldBytes(), 4 * kPageBytes);
  std::vector<int> closed;
  for (const int first : {0, 4, 8, 12}) {
    EXPECT_TRUE(slots[first].page->texture) << first;
    if (slots[first].page->closed) closed.push_back(first);
  }
  ASSERT_EQ(closed.size(), 2);
  EXPECT_NE(closed[0], 0);

  show({0, 1, 2, 4, 8});
  EXPECT_TRUE(atlas.EndFrame());
  EXPECT_EQ(atlas.HeldBytes(), 2 * kPageBytes);
  for (const int first : {0, 4, 8, 12}) {
    EXPECT_EQ(!slots[first].page->texture, std::ranges::find(closed, first) != closed.end()) << first;
  }
}

}  // namespace
}  // namespace kobalune

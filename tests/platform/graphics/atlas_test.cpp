#include "platform/graphics/atlas.h"

#include <gtest/gtest.h>

namespace kobalune {
namespace {

// Four pages of four strips, all on screen. The first two show three strips each, the others one that is drawn many
// times, which counts once: so the pages hold twice what the frame shows, too much, and one of the least shown goes.
TEST(Atlas, DropsAPageOnScreenThatShowsTheLeastOnceMostOfWhatThePagesHoldIsUnseen) {
  constexpr int kSide = 64;
  constexpr size_t kPageBytes = 4 * kSide * kSide;
  const HiddenWindow window({kSide, kSide});
  Atlas atlas(window.Renderer(), kSide, 2 * kPageBytes);
  const Image strip(kSide, kSide / 4);
  std::vector<Atlas::Slot> slots(16);
  for (Atlas::Slot& slot : slots) slot = atlas.Add(strip);
  ASSERT_EQ(atlas.HeldBytes(), 4 * kPageBytes);

  for (const int shown : {0, 1, 2, 4, 5, 6}) atlas.Use(slots[shown]);
  for (int times = 0; times < 100; ++times) {
    atlas.Use(slots[8]);
    atlas.Use(slots[12]);
  }
  EXPECT_TRUE(atlas.EndFrame());
  EXPECT_EQ(atlas.HeldBytes(), 3 * kPageBytes);
  EXPECT_TRUE(slots[0].page->texture && slots[4].page->texture);
  EXPECT_NE(!slots[8].page->texture, !slots[12].page->texture);
}

}  // namespace
}  // namespace kobalune

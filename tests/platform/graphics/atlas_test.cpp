#include "platform/graphics/atlas.h"

#include <gtest/gtest.h>

#include "platform/graphics/renderer_kind.h"
#include "support/heap.h"

namespace kobalune {
namespace {

constexpr int kSide = 64;
constexpr size_t kPageBytes = 4 * kSide * kSide;

uint32_t ColorOf(int strip) { return 0xff000000 | (static_cast<uint32_t>(strip) * 0x0f0f0f); }

// A strip of one colour, a quarter of a page high.
Image Strip(uint32_t color, int side = kSide) {
  Image strip(side, side / 4);
  std::ranges::fill(strip.Pixels(), color);
  return strip;
}

std::vector<uint32_t> PixelsOf(SDL_Renderer* renderer, const Atlas::Slot& slot) {
  std::vector<uint32_t> pixels(static_cast<size_t>(slot.area.w) * slot.area.h);
  SDL_SetRenderTarget(renderer, slot.page->texture.get());
  SDL_RenderReadPixels(renderer, &slot.area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 4 * slot.area.w);
  SDL_SetRenderTarget(renderer, nullptr);
  return pixels;
}

// Fills four pages with four strips each, and shows three strips of the first and one of each of the others, the last
// many times, which counts once.
std::vector<Atlas::Slot> ShowFourPages(Atlas& atlas, int side) {
  std::vector<Atlas::Slot> slots(16);
  for (int strip = 0; strip < 16; ++strip) slots[strip] = atlas.Add(Strip(ColorOf(strip), side));
  for (const int slot : {0, 1, 2, 4, 8}) atlas.Show(slots[slot]);
  for (int times = 0; times < 100; ++times) atlas.Show(slots[12]);
  return slots;
}

// Four pages of four strips, all on screen, against a budget of two. The first shows three strips, the others one,
// the last of them drawn many times, which counts once: the pages hold far more than the frame shows. None of them may
// simply go, for the frame shows a picture on each; instead, two of those that show the least are closed, which
// brings the pages within the budget. The strips that the frame showed from them are moved onto a page of their own,
// pixels and all, and the closed pages go at once.
TEST(Atlas, MovesWhatTheFrameShowsOffThePagesThatItClosesAndLetsThemGo) {
  const HiddenWindow window({kSide, kSide});
  Atlas atlas(window.Renderer(), kSide, 2 * kPageBytes);
  std::vector<Atlas::Slot> slots = ShowFourPages(atlas, kSide);
  ASSERT_EQ(atlas.HeldBytes(), 4 * kPageBytes);
  EXPECT_FALSE(atlas.EndFrame());
  EXPECT_EQ(atlas.HeldBytes(), 4 * kPageBytes);
  ASSERT_TRUE(atlas.IsClosing());
  EXPECT_FALSE(slots[0].page->closed);

  std::vector<int> moved;
  for (int slot = 0; slot < 16; ++slot) {
    if (!atlas.MustMove(slots[slot])) continue;
    slots[slot] = atlas.Move(slots[slot]);
    EXPECT_FALSE(slots[slot].page->closed);
    moved.push_back(slot);
  }
  EXPECT_EQ(moved.size(), 2);
  EXPECT_TRUE(atlas.DropClosed());
  EXPECT_FALSE(atlas.IsClosing());
  EXPECT_EQ(atlas.HeldBytes(), 3 * kPageBytes);
  for (const int slot : moved) {
    const Image strip = Strip(ColorOf(slot));
    EXPECT_EQ(PixelsOf(window.Renderer(), slots[slot]), std::vector(strip.Pixels().begin(), strip.Pixels().end()))
        << slot;
  }
}

// A picture copied into its slot a band at a time keeps its page while the pages hold too much, as one on screen does,
// where a page that a frame only needs may go: had it gone before the picture was whole, the picture would have been
// drawn again, to be lost again. Once whole and no longer needed, it may go.
TEST(Atlas, KeepsThePageOfAPictureOnItsWayUntilItIsWhole) {
  const HiddenWindow window({kSide, kSide});
  Atlas atlas(window.Renderer(), kSide, kPageBytes);
  const Atlas::Slot shown = atlas.Add(Strip(ColorOf(1)));
  const Atlas::Slot arriving = atlas.Reserve(2 * kSide, kSide);
  atlas.Show(shown);
  atlas.Fill(arriving);
  atlas.EndFrame();
  EXPECT_TRUE(arriving.page->texture);
  atlas.Show(shown);
  atlas.EndFrame();
  EXPECT_FALSE(arriving.page->texture);
  EXPECT_TRUE(shown.page->texture);
}

// Reading a closed page makes it the renderer's target for a moment, and the renderer's framebuffer for that size
// kept the last page read, and so its pixels, long after the page had gone. Pages large enough to stand out of
// whatever else the driver allocates meanwhile: the two closed pages give back all that they held.
TEST(Atlas, ClosedPagesGiveBackAllTheirMemory) {
  constexpr int kLargeSide = 1024;
  constexpr size_t kLargePageBytes = size_t{4} * kLargeSide * kLargeSide;
  const HiddenWindow window({kSide, kSide});
  if (!DrawsOnTheProcessor(window.Renderer())) GTEST_SKIP() << "the driver keeps its textures elsewhere";
  if (!kHeapIsCounted) GTEST_SKIP() << "the allocator keeps freed memory back";
  Atlas atlas(window.Renderer(), kLargeSide, 2 * kLargePageBytes);
  std::vector<Atlas::Slot> slots = ShowFourPages(atlas, kLargeSide);
  atlas.EndFrame();
  for (Atlas::Slot& slot : slots) {
    if (atlas.MustMove(slot)) slot = atlas.Move(slot);
  }
  const size_t before = HeapInUse();
  ASSERT_TRUE(atlas.DropClosed());
  // The driver lets go of the last target it drew on at its next drawing.
  SDL_RenderClear(window.Renderer());
  SDL_RenderFlush(window.Renderer());
  EXPECT_GE(before - std::min(before, HeapInUse()), 2 * kLargePageBytes * 9 / 10);
}

}  // namespace
}  // namespace kobalune

#include "platform/graphics/ink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace kobalune {
namespace {

using Boxes = std::vector<std::array<int, 4>>;

std::array<int, 4> Listed(const SDL_Rect& box) { return {box.x, box.y, box.w, box.h}; }

Boxes Listed(const std::vector<SDL_Rect>& boxes) {
  Boxes listed;
  for (const SDL_Rect& box : boxes) listed.push_back(Listed(box));
  return listed;
}

Image WithDots(int width, int height, std::initializer_list<SDL_Point> dots) {
  Image image(width, height);
  for (const SDL_Point dot : dots) {
    image.Pixels()[static_cast<size_t>(dot.y) * static_cast<size_t>(width) + static_cast<size_t>(dot.x)] = 0x80000000U;
  }
  return image;
}

// A dot by the edge of a cell inks the cell beside it too, as a point sampled there reads the dot; cells inked in
// rows one under the other become one box, and the last cells end with the image.
TEST(Ink, BoxesHoldEveryCellThatASampleOfADotReaches) {
  const struct {
    const char* what;
    Image image;
    Boxes boxes;
  } cases[] = {
      {"in a cell", WithDots(512, 512, {{40, 40}}), {{32, 32, 32, 32}}},
      {"by a cell's right edge", WithDots(512, 512, {{31, 100}}), {{0, 96, 64, 32}}},
      {"by a cell's top edge", WithDots(512, 512, {{100, 64}}), {{96, 32, 32, 64}}},
      {"two apart in a row", WithDots(512, 512, {{10, 10}, {200, 10}}), {{0, 0, 32, 32}, {192, 0, 32, 32}}},
      {"in the last cells", WithDots(300, 300, {{299, 299}}), {{288, 288, 12, 12}}},
      {"nowhere", WithDots(512, 512, {}), {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(Listed(FindInk(test.image)->boxes), test.boxes);
  }
}

TEST(Ink, SmallOrFullPicturesHaveNoBoxes) {
  EXPECT_TRUE(FindInk(WithDots(200, 200, {{10, 10}}))->boxes.empty());
  Image full(512, 512);
  std::ranges::fill(full.Pixels(), 0xFF000000U);
  EXPECT_TRUE(FindInk(full)->boxes.empty());
}

// The bounds reach a pixel past the outermost ink on each side, as a point sampled there reads it, but not past the
// image.
TEST(Ink, BoundsHoldEveryPixelThatASampleOfInkReaches) {
  Image full(20, 10);
  std::ranges::fill(full.Pixels(), 0xFF000000U);
  const struct {
    const char* what;
    Image image;
    std::array<int, 4> bounds;
  } cases[] = {
      {"a dot", WithDots(20, 10, {{5, 4}}), {4, 3, 3, 3}},
      {"dots far apart", WithDots(20, 10, {{15, 2}, {3, 6}, {9, 4}}), {2, 1, 15, 7}},
      {"dots in the corners", WithDots(20, 10, {{0, 0}, {19, 9}}), {0, 0, 20, 10}},
      {"ink everywhere", std::move(full), {0, 0, 20, 10}},
      {"nowhere", WithDots(20, 10, {}), {0, 0, 0, 0}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(Listed(FindInk(test.image)->bounds), test.bounds);
  }
}

Image Opaque(int width, int height, std::initializer_list<std::pair<SDL_Point, uint32_t>> pixels = {}) {
  Image image(width, height);
  std::ranges::fill(image.Pixels(), 0xFF102030U);
  for (const auto& [at, pixel] : pixels) {
    image.Pixels()[static_cast<size_t>(at.y) * static_cast<size_t>(width) + static_cast<size_t>(at.x)] = pixel;
  }
  return image;
}

// A pixel with any alpha at all below full breaks the rectangle, as a clear one does.
TEST(Ink, TheOpaqueRectangleIsTheLargestOfFullyOpaquePixels) {
  const struct {
    const char* what;
    Image image;
    std::array<int, 4> rectangle;
  } cases[] = {
      {"all opaque", Opaque(100, 80), {0, 0, 100, 80}},
      {"a clear pixel near the top", Opaque(100, 80, {{{50, 10}, 0}}), {0, 11, 100, 69}},
      {"a nearly opaque pixel near the left", Opaque(100, 80, {{{10, 40}, 0xFE000000U}}), {11, 0, 89, 80}},
      {"a clear pixel on each edge",
       Opaque(100, 80, {{{30, 0}, 0}, {{30, 79}, 0}, {{0, 50}, 0}, {{99, 50}, 0}}),
       {1, 1, 98, 78}},
      {"too small", Opaque(60, 60), {0, 0, 0, 0}},
  };
  for (const auto& test : cases) {
    const SDL_Rect found = FindOpaque(test.image);
    EXPECT_EQ((std::array{found.x, found.y, found.w, found.h}), test.rectangle) << test.what;
  }
}

}  // namespace
}  // namespace kobalune

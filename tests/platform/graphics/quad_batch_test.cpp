#include "platform/graphics/quad_batch.h"

#include <gtest/gtest.h>

namespace kobalune {
namespace {

constexpr Vec2 kScreen{100, 80};

// A batch begun over the whole of a small hidden window.
class QuadBatchTest : public ::testing::Test {
 protected:
  QuadBatchTest() { quads.Begin({}, Box{{}, kScreen}); }

  const HiddenWindow window{kScreen};
  SDL_Renderer* renderer = window.Renderer();
  PictureCache pictures{renderer};
  QuadBatch quads{pictures};
};

// Plain rectangles in pixels, drawn with each clip; what they cover is counted in screens.
TEST_F(QuadBatchTest, CountsThePixelsThatItsQuadsCoverWithinTheClip) {
  // The whole screen, and a quarter of it that hangs half over the right edge.
  for (const auto& [centre, size] : {std::pair{kScreen / 2, kScreen}, {Vec2(100, 20), kScreen / 2}}) {
    quads.Add({.placement = Affine::Placing(centre, 0, {1, 1}), .size = size});
  }
  // A draw of only what reaches into an area paints within it and the clip both.
  const struct {
    std::optional<SDL_Rect> clip;
    std::optional<SDL_Rect> area;
    double screens = 0;
  } cases[] = {{std::nullopt, std::nullopt, 1.125},
               {SDL_Rect{0, 0, 50, 80}, std::nullopt, 0.5},
               {SDL_Rect{75, 0, 25, 40}, std::nullopt, 0.25},
               {std::nullopt, SDL_Rect{0, 0, 50, 80}, 0.5},
               {SDL_Rect{0, 0, 100, 40}, SDL_Rect{75, 20, 50, 60}, 0.125}};
  for (const auto& [clip, area, screens] : cases) {
    SDL_RenderSetClipRect(renderer, clip ? &*clip : nullptr);
    const double before = QuadBatch::PaintedScreens();
    area ? quads.Draw(renderer, *area) : quads.Draw(renderer);
    EXPECT_DOUBLE_EQ(QuadBatch::PaintedScreens() - before, screens)
        << (clip ? clip->x : -1) << " " << (area ? area->x : -1);
  }
}

// The renderer reads every corner that it is handed, whichever the draw uses, so a draw of what reaches into an area
// hands it only the corners of the quads that it draws there.
TEST_F(QuadBatchTest, ADrawWithinAnAreaHandsOnlyTheCornersOfWhatItDraws) {
  // Ten columns side by side, each a tenth of the screen wide.
  for (int column = 0; column < 10; ++column) {
    quads.Add(
        {.placement = Affine::Placing({5.0F + 10.0F * static_cast<float>(column), 40}, 0, {1, 1}), .size = {10, 80}});
  }
  const long draws = QuadBatch::Draws();
  const long corners = QuadBatch::CornersHanded();
  quads.Draw(renderer, {0, 0, 20, 80});
  EXPECT_EQ(QuadBatch::Draws() - draws, 1) << "two columns apart are one draw";
  EXPECT_EQ(QuadBatch::CornersHanded() - corners, 8);
}

}  // namespace
}  // namespace kobalune

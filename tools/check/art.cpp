// Every sprite can be drawn, and its box cuts nothing off.

#include "check/checks.h"
#include "engine/art/sheet.h"
#include "platform/graphics/raster.h"

namespace kobalune {
namespace {

// A sprite with a longer side than this is scenery, which may run out of its box. In world units.
constexpr float kScenerySide = 1.3F;

// One side of a raster, as the row of pixels that lies just beyond where the game cuts the drawing off.
struct Cut {
  const char* side;
  int x;
  int y;
  int step_x;
  int step_y;
  int length;
};

// A few inked pixels on a cut are a clipped ear or corner. A pattern runs out of its box on purpose, along a whole
// side.
std::string SidesThatCutInk(Sprite sprite) {
  constexpr float kDensity = 3;
  constexpr float kVisibleAlpha = 0.5F;
  const Raster raster = RasterizeDrawing(sprite, {kDensity, kDensity}, 1 / kDensity);
  const int rim = Raster::kClearRim;
  const int width = raster.image.Width() - 2 * rim;
  const int height = raster.image.Height() - 2 * rim;
  const Cut cuts[] = {{" left", rim, rim, 0, 1, height},
                      {" top", rim, rim, 1, 0, width},
                      {" right", rim + width - 1, rim, 0, 1, height},
                      {" bottom", rim, rim + height - 1, 1, 0, width}};
  std::string sides;
  for (const Cut& cut : cuts) {
    int inked = 0;
    for (int i = 0; i < cut.length; ++i) {
      if (raster.image.At(cut.x + i * cut.step_x, cut.y + i * cut.step_y).a > kVisibleAlpha) ++inked;
    }
    if (2 * inked > cut.length) return {};
    if (inked > 0) sides += cut.side;
  }
  return sides;
}

void CheckSprite(const Sheet& sheet, const std::string& id) {
  const Sprite sprite = Sprite::Find(sheet.Name() + "#" + id);
  const std::string sides = SidesThatCutInk(sprite);
  if (sides.empty() || std::max(sprite.Size().x, sprite.Size().y) > kScenerySide) return;
  sheet.Get(id).node->place.Fail(fmt::format("the box of \"{}\" cuts off its drawing at the{}", id, sides));
}

void CheckArt(CheckRun& run) {
  for (const std::string& name : Sheet::AllNames()) {
    run.Try(name, [&] {
      const Sheet& sheet = Sheet::Find(name);
      for (const std::string& id : sheet.SpriteIds()) run.Try(name, [&] { CheckSprite(sheet, id); });
    });
  }
}

const Check kArt("art", CheckArt);

}  // namespace
}  // namespace kobalune

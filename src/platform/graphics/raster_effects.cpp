#include <cairo.h>

#include <algorithm>
#include <numbers>
#include <vector>

#include "platform/graphics/raster.h"

namespace kobalune {
namespace {

// The shape of what is solid in the image, so that shadows and steam get no outline.
Image SolidPart(const Image& image) {
  constexpr int kFaint = 128;
  Image solid(image.Width(), image.Height());
  const std::span<uint32_t> pixels = image.Pixels();
  std::transform(pixels.begin(), pixels.end(), solid.Pixels().begin(), [](uint32_t pixel) {
    return static_cast<uint32_t>(std::max(0, static_cast<int>(pixel >> 24U) - kFaint) * 255 / (255 - kFaint)) << 24U;
  });
  cairo_surface_mark_dirty(solid.Surface());
  return solid;
}

// Stamps the shape behind itself all around two circles; the inner one closes the gaps beside thin parts.
void Outline(const Image& image, Color color, Vec2 reach) {
  constexpr int kStamps = 20;
  const Image solid = SolidPart(image);
  const Image::Pen pen = image.NewPen();
  cairo_set_operator(pen.get(), CAIRO_OPERATOR_DEST_OVER);
  SetPenColor(pen.get(), color);
  for (const double radius : {1.0, 0.5}) {
    for (int stamp = 0; stamp < kStamps; ++stamp) {
      const double angle = 2 * std::numbers::pi * stamp / kStamps;
      cairo_mask_surface(pen.get(), solid.Surface(), std::round(std::cos(angle) * radius * reach.x),
                         std::round(std::sin(angle) * radius * reach.y));
    }
  }
}

void Flatten(const Image& image, Color color) {
  const Image::Pen pen = image.NewPen();
  cairo_set_operator(pen.get(), CAIRO_OPERATOR_IN);
  SetPenColor(pen.get(), color);
  cairo_paint(pen.get());
}

// The smear of a quick shake from side to side: each pixel becomes the mean of those within `reach` in its row.
void Smear(const Image& image, int reach) {
  const int width = image.Width();
  std::vector<uint32_t> sharp;
  for (int y = 0; y < image.Height(); ++y) {
    uint32_t* row = image.Pixels().data() + static_cast<ptrdiff_t>(y) * width;
    sharp.assign(row, row + width);
    std::fill_n(row, width, 0);
    for (const uint32_t shift : {0U, 8U, 16U, 24U}) {
      const auto channel = [&](int x) { return x >= 0 && x < width ? (sharp[x] >> shift) & 0xFFU : 0; };
      uint32_t sum = 0;
      for (int x = -reach; x < width; ++x) {
        sum += channel(x + reach) - channel(x - reach - 1);
        if (x >= 0) row[x] |= sum / (2 * reach + 1) << shift;
      }
    }
  }
  cairo_surface_mark_dirty(image.Surface());
}

}  // namespace

void ApplyEffect(const MaterialLook& look, Raster& raster) {
  const Vec2 reach = raster.pixels_per_unit * look.reach;
  if (look.effect == MaterialEffect::Outline) Outline(raster.image, look.color, reach);
  if (look.effect == MaterialEffect::Silhouette) Flatten(raster.image, look.color);
  if (look.effect == MaterialEffect::Blur) Smear(raster.image, RoundToInt(reach.x));
}

}  // namespace kobalune

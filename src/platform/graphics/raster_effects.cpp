#include <cairo.h>

#include <algorithm>
#include <numbers>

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

// The smear of a quick shake from side to side.
Image Smeared(const Image& image, float reach) {
  constexpr int kCopies = 15;  // Divides 255, so what was opaque stays so.
  Image smeared(image.Width(), image.Height());
  const Image::Pen pen = smeared.NewPen();
  cairo_set_operator(pen.get(), CAIRO_OPERATOR_ADD);
  for (int copy = 0; copy < kCopies; ++copy) {
    cairo_set_source_surface(pen.get(), image.Surface(), std::round(reach * (2.0 * copy / (kCopies - 1) - 1)), 0);
    cairo_paint_with_alpha(pen.get(), 1.0 / kCopies);
  }
  return smeared;
}

}  // namespace

void ApplyEffect(const MaterialLook& look, Raster& raster) {
  const Vec2 reach = raster.pixels_per_unit * look.reach;
  if (look.effect == MaterialEffect::Outline) Outline(raster.image, look.color, reach);
  if (look.effect == MaterialEffect::Silhouette) Flatten(raster.image, look.color);
  if (look.effect == MaterialEffect::Blur) raster.image = Smeared(raster.image, reach.x);
}

}  // namespace kobalune

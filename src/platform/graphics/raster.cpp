/*
 * Lays out the pixel grid for a box with its margin, then draws an SVG document or a set text into
 * it with cairo. The Raster constructor settles density, padding, size and kept part, in that
 * order. Both renderers then draw through NewPen, which maps art units onto that grid. Planning
 * composes the SVG text up front, so rendering needs only the plan.
 */
#include "platform/graphics/raster.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>

#include "engine/art/sprite_source.h"
#include "engine/art/svg_composer.h"
#include "platform/graphics/typesetter.h"

namespace kobalune {
namespace {

// Every graphics card in use takes a texture of 4096 pixels a side.
constexpr float kLongestSide = 4080;

// Adjusts the density so that the box spans a whole number of pixels, at least one: a length of 10
// at 1.26 gives 12.6, rounded to 13, so 1.3. The length must not be zero, as it divides the
// result. The gap between 4080 and 4096 leaves room for rounding and the clear rims.
float WholePixelDensity(float length, float margin, float density) {
  const float allowed = std::min(density, kLongestSide / (length + 2 * margin));
  return std::max(1.0F, std::round(length * allowed)) / length;
}

float Padding(float margin, float density) { return std::ceil(margin * density) + Raster::kClearRim; }

// The whole pixels, out of `whole`, that cover the pixels between `a` and `b`: at least one.
std::pair<int, int> Span(float a, float b, int whole) {
  // Stopping at the last pixel keeps the range from being empty even for a part beyond the edge.
  // Span(3.2, 5.1, 10) gives 3 to 6, the end excluded.
  const int first = std::clamp(static_cast<int>(std::floor(std::min(a, b))), 0, whole - 1);
  return {first, std::clamp(static_cast<int>(std::ceil(std::max(a, b))), first + 1, whole)};
}

}  // namespace

// Each member is computed from those declared before it, so their order in the struct matters.
// Rows count down from the top while a part is measured up from the bottom, hence the subtraction
// from the whole height.
Raster::Raster(Vec2 box_size, float margin, Vec2 density, const std::optional<Box>& part)
    : size(box_size),
      pixels_per_unit(WholePixelDensity(size.x, margin, density.x), WholePixelDensity(size.y, margin, density.y)),
      padding(Padding(margin, pixels_per_unit.x), Padding(margin, pixels_per_unit.y)),
      whole_width(RoundToInt(size.x * pixels_per_unit.x + 2 * padding.x)),
      whole_height(RoundToInt(size.y * pixels_per_unit.y + 2 * padding.y)),
      columns(part ? Span(padding.x + part->min.x * pixels_per_unit.x, padding.x + part->max.x * pixels_per_unit.x,
                          whole_width)
                   : std::pair(0, whole_width)),
      rows(part ? Span(static_cast<float>(whole_height) - padding.y - part->min.y * pixels_per_unit.y,
                       static_cast<float>(whole_height) - padding.y - part->max.y * pixels_per_unit.y, whole_height)
                : std::pair(0, whole_height)),
      image(columns.second - columns.first, rows.second - rows.first) {}

Image::Pen Raster::NewPen() const {
  Image::Pen pen = image.NewPen();
  // Set before the translation and scaling, so it is in pixels. The rim belongs to the whole
  // picture: where a part is cut inside it, ink runs up to the image's edge.
  cairo_rectangle(pen.get(), kClearRim - columns.first, kClearRim - rows.first, whole_width - 2 * kClearRim,
                  whole_height - 2 * kClearRim);
  cairo_clip(pen.get());
  cairo_translate(pen.get(), padding.x - static_cast<float>(columns.first), padding.y - static_cast<float>(rows.first));
  cairo_scale(pen.get(), pixels_per_unit.x, pixels_per_unit.y);
  return pen;
}

DrawingPlan PlanDrawing(Sprite drawing, Vec2 density, float spare, const std::optional<Box>& part) {
  return {ComposeSvg(drawing), *drawing.Source().size, kInkBleed + spare, density, part};
}

Raster RenderDrawing(const DrawingPlan& plan, std::string& problem) {
  Raster raster(plan.box_size, plan.margin, plan.density, plan.part);
  g_autoptr(GError) error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(plan.svg.data()), plan.svg.size(), &error),
      g_object_unref);
  const RsvgRectangle box{0, 0, raster.size.x, raster.size.y};
  // If parsing failed, the handle is null and the error is already set.
  if (handle != nullptr) rsvg_handle_render_document(handle.get(), raster.NewPen().get(), &box, &error);
  if (error != nullptr) problem = fmt::format("this cannot be drawn: {}", error->message);
  return raster;
}

Raster RasterizeDrawing(Sprite drawing, Vec2 density, float spare) {
  std::string problem;
  Raster raster = RenderDrawing(PlanDrawing(drawing, density, spare), problem);
  if (!problem.empty()) drawing.Source().shape.node->place.Fail(problem);
  return raster;
}

Raster RasterizeText(const StyledText& text, Vec2 density, float spare) {
  // Accents and Thai marks reach out of their lines by up to this part of the size.
  constexpr float kOverhang = 0.35F;
  const SetText set(text.words, text.style);
  const Vec2 size = set.Metrics().size;
  // An empty text may have no width, which the density would be divided by.
  Raster raster({std::max(size.x, 1.0F), size.y}, text.style.size * kOverhang + text.style.outline + spare, density);

  const Image::Pen pen = raster.NewPen();
  set.Trace(pen.get());
  cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
  const auto stroke = [&pen](Color color, float width) {
    SetPenColor(pen.get(), color);
    cairo_set_line_width(pen.get(), width);
    cairo_stroke_preserve(pen.get());
  };
  // A stroke is centred on its path, so only half its width shows outside: an outline of 3 needs
  // 6, plus the thickening that the next stroke covers.
  if (text.style.outline > 0) stroke(text.style.outline_color, 2 * text.style.outline + set.Thickening());
  stroke(text.color, set.Thickening());
  // Uses the colour of the last stroke, on the path that each stroke preserved.
  cairo_fill(pen.get());
  return raster;
}

}  // namespace kobalune

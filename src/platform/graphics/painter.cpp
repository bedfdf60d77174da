#include "platform/graphics/painter.h"

#include <cairo.h>

#include <algorithm>

#include "engine/system/input.h"

namespace kobalune {
namespace {

constexpr Color kBlankColor = Color::Hex(0xFFF4DE);
constexpr Color kSideBarColor = Color::Hex(0x5B3A2E);

// Whether the same masks cut both items in the same way.
bool AreMaskedAlike(const DrawPass& pass, const DrawItem& a, const DrawItem& b) {
  if (a.renderer->mask != b.renderer->mask) return false;
  return a.renderer->mask == MaskMode::None ||
         std::all_of(pass.masks.begin(), pass.masks.end(),
                     [&](const DrawMask& mask) { return mask.Reaches(a) == mask.Reaches(b); });
}

}  // namespace

Affine ViewOf(const DrawPass& pass, const Box& stage) {
  const float zoom = stage.Size().y / (2 * pass.half_height);
  return {{zoom, 0}, {0, -zoom}, stage.Center() - pass.center * Vec2(zoom, -zoom)};
}

void Painter::Paint(Haste haste) {
  list.Gather();
  FitToOutput();
  SetColor(kBlankColor);
  SDL_RenderClear(renderer);
  const std::span<const DrawPass> passes = list.Passes();
  if (!passes.empty()) {
    pictures.BeginFrame(static_cast<float>(height) / (2 * passes.front().half_height) * kArtUnit, haste);
    for (const DrawPass& pass : passes) PaintPass(pass);
  }
  PaintSideBars();
}

void Painter::FitToOutput() {
  const Vec2 size = OutputSize(renderer);
  stage = Box::Around(size / 2, {std::min(Screen::Size().x, size.x), size.y});
  if (RoundToInt(size.x) == width && RoundToInt(size.y) == height) return;
  width = RoundToInt(size.x);
  height = RoundToInt(size.y);
  layer.reset();
  stencil.reset();
}

void Painter::PaintPass(const DrawPass& pass) {
  if (pass.background) {
    SetColor(pass.background->WithAlpha(1));
    SDL_RenderClear(renderer);
  }
  const Affine view = ViewOf(pass, stage);
  for (auto next = pass.items.begin(); next != pass.items.end();) {
    const DrawItem& first = **next;
    batch.Begin(view, stage);
    for (; next != pass.items.end() && AreMaskedAlike(pass, first, **next); ++next) batch.Add(**next);
    if (first.renderer->mask == MaskMode::None) {
      batch.Draw(renderer);
    } else {
      PaintMasked(pass, first, view);
    }
  }
}

void Painter::PaintMasked(const DrawPass& pass, const DrawItem& first, const Affine& view) {
  mask_batch.Begin(view, stage);
  for (const DrawMask& mask : pass.masks) {
    if (mask.Reaches(first)) mask_batch.Add(mask.shape);
  }
  const bool inside = first.renderer->mask == MaskMode::Inside;
  const SDL_Rect painted = batch.Bounds();
  const SDL_Rect masked = mask_batch.Bounds();
  SDL_Rect area{};
  if (SDL_IntersectRect(&painted, &masked, &area) == SDL_FALSE) {
    if (!inside) batch.Draw(renderer);
    return;
  }
  if (!inside) area = painted;

  PaintOn(stencil, mask_batch, area);
  PaintOn(layer, batch, area);
  SDL_SetTextureBlendMode(stencil.get(),
                          ScalingBlend(inside ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA));
  SDL_RenderCopy(renderer, stencil.get(), &area, &area);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderCopy(renderer, layer.get(), &area, &area);
}

// Leaves the sheet as the renderer's target, with nothing but the quads in `area`.
void Painter::PaintOn(SdlPtr<SDL_Texture>& sheet, const QuadBatch& quads, const SDL_Rect& area) {
  if (!sheet) {
    sheet = NewTexture(renderer, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_SetTextureScaleMode(sheet.get(), SDL_ScaleModeNearest);
  }
  SDL_SetRenderTarget(renderer, sheet.get());
  SDL_RenderSetClipRect(renderer, &area);
  SetColor({0, 0, 0, 0});
  SDL_RenderFillRect(renderer, &area);
  quads.Draw(renderer);
}

void Painter::PaintSideBars() {
  const auto bar = static_cast<int>(stage.min.x);
  if (bar == 0) return;
  const SDL_Rect bars[] = {{0, 0, bar, height}, {width - bar, 0, bar, height}};
  SetColor(kSideBarColor);
  SDL_RenderFillRects(renderer, bars, 2);
}

void Painter::SetColor(Color color) {
  const SDL_Color bytes = ToSdl(color);
  SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, bytes.a);
}

Image Painter::Capture() {
  Paint(Haste::Still);
  Image image(width, height);
  const std::span<uint32_t> pixels = image.Pixels();
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 4 * width) != 0) {
    ThrowSdlError("the screen cannot be read");
  }
  for (uint32_t& pixel : pixels) pixel |= 0xFF000000U;
  cairo_surface_mark_dirty(image.Surface());
  return image;
}

}  // namespace kobalune

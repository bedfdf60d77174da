#include "platform/graphics/painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <iterator>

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

// Calls `visit` with each run of the pass's items that are masked alike.
template <class Visit>
void ForEachRun(const DrawPass& pass, Visit visit) {
  for (auto first = pass.items.begin(); first != pass.items.end();) {
    auto end = first;
    while (end != pass.items.end() && AreMaskedAlike(pass, **first, **end)) ++end;
    visit(std::span(first, end));
    first = end;
  }
}

// The pixels of a mask that is a plain upright rectangle, which a clip can stand in for, or none for any other shape.
// A pixel is inside when its centre is, as when the rectangle is painted.
std::optional<SDL_Rect> UprightRectangle(const Affine& view, const DrawMask& mask) {
  const Affine to_screen = view * mask.shape.placement;
  if (mask.shape.sprite || to_screen.x_axis.y != 0 || to_screen.y_axis.x != 0) return std::nullopt;
  const Box box = to_screen.Bounds({}, mask.shape.size);
  const auto edge = [](float at) { return static_cast<int>(std::ceil(at - 0.5F)); };
  const SDL_Point corner{edge(box.min.x), edge(box.min.y)};
  return SDL_Rect{corner.x, corner.y, edge(box.max.x) - corner.x, edge(box.max.y) - corner.y};
}

bool IsEmpty(const SDL_Rect& rect) { return rect.w <= 0 || rect.h <= 0; }

bool AreApart(std::span<const SDL_Rect> rects) {
  for (size_t a = 0; a < rects.size(); ++a) {
    for (size_t b = a + 1; b < rects.size(); ++b) {
      if (SDL_HasIntersection(&rects[a], &rects[b]) == SDL_TRUE) return false;
    }
  }
  return true;
}

// The bands of `area` around `hole`, at most four.
void CutOut(const SDL_Rect& area, const SDL_Rect& hole, std::vector<SDL_Rect>& bands) {
  SDL_Rect cut{};
  if (SDL_IntersectRect(&area, &hole, &cut) == SDL_FALSE) return bands.push_back(area);
  const int right = area.x + area.w;
  const int bottom = area.y + area.h;
  const int cut_right = cut.x + cut.w;
  const int cut_bottom = cut.y + cut.h;
  const SDL_Rect around[] = {{area.x, area.y, area.w, cut.y - area.y},
                             {area.x, cut_bottom, area.w, bottom - cut_bottom},
                             {area.x, cut.y, cut.x - area.x, cut.h},
                             {cut_right, cut.y, right - cut_right, cut.h}};
  std::copy_if(std::begin(around), std::end(around), std::back_inserter(bands),
               [](const SDL_Rect& band) { return !IsEmpty(band); });
}

// Turns the rectangles of the masks into the clips that show the same pixels of `area`, if there are such: inside
// rectangles that do not overlap, or outside a single one. Clips draw straight on the screen, which is much cheaper
// than a layer for a driver without a graphics card.
bool ClipLikeMasks(std::vector<SDL_Rect>& rects, bool inside, const SDL_Rect& area) {
  if (!inside) {
    if (rects.size() != 1) return false;
    const SDL_Rect hole = rects.front();
    rects.clear();
    CutOut(area, hole, rects);
    return true;
  }
  if (!AreApart(rects)) return false;
  for (SDL_Rect& rect : rects) {
    const SDL_Rect whole = rect;
    if (SDL_IntersectRect(&whole, &area, &rect) == SDL_FALSE) rect = {};
  }
  std::erase_if(rects, IsEmpty);
  return true;
}

}  // namespace

Affine ViewOf(const DrawPass& pass, const Box& stage) {
  const float zoom = stage.Size().y / (2 * pass.half_height);
  return {{zoom, 0}, {0, -zoom}, stage.Center() - pass.center * Vec2(zoom, -zoom)};
}

// What is drawn ahead waits until the frame is on screen.
bool Painter::Show() {
  Paint(Haste::Live);
  SDL_RenderPresent(renderer);
  pictures.DrawAhead();
  return !pictures.MissedAny();
}

// Every picture is found before anything is drawn: a driver without a graphics card finishes all the drawing queued
// so far before it lets a texture change, and a frame makes its new texts as it finds them.
// Masked runs go on their layers first: on such a driver, each change of target away from the screen copies out all
// that has been painted on it so far. Runs that upright rectangles cut need no layer: clips cut them on the screen.
void Painter::Paint(Haste haste) {
  list.Gather();
  FitToOutput();
  const std::span<const DrawPass> passes = list.Passes();
  if (!passes.empty()) {
    pictures.BeginFrame(static_cast<float>(height) / (2 * passes.front().half_height) * kArtUnit, haste);
  }
  size_t masked_runs = 0;
  for (const DrawPass& pass : passes) {
    ForEachRun(pass, [&](std::span<const DrawItem* const> run) {
      if (run.front()->renderer->mask == MaskMode::None) return;
      if (masked_runs == asides.size()) asides.emplace_back(pictures);
      GatherAside(pass, run, asides[masked_runs++]);
    });
  }
  size_t plain_runs = 0;
  for (const DrawPass& pass : passes) {
    const Affine view = ViewOf(pass, stage);
    ForEachRun(pass, [&](std::span<const DrawItem* const> run) {
      if (run.front()->renderer->mask != MaskMode::None) return;
      if (plain_runs == batches.size()) batches.emplace_back(pictures);
      QuadBatch& quads = batches[plain_runs++];
      quads.Begin(view, stage);
      for (const DrawItem* item : run) quads.Add(*item);
    });
  }

  for (Layer& layer : layers) layer.taken.clear();
  for (size_t aside = 0; aside < masked_runs; ++aside) PaintAside(asides[aside]);
  SDL_SetRenderTarget(renderer, nullptr);
  screen_clip.reset();
  if (SDL_RenderIsClipEnabled(renderer) == SDL_TRUE) SDL_RenderGetClipRect(renderer, &screen_clip.emplace());
  SetColor(kBlankColor);
  SDL_RenderClear(renderer);
  asides_used = 0;
  batches_used = 0;
  for (const DrawPass& pass : passes) PaintPass(pass);
  PaintSideBars();
  if (!passes.empty()) pictures.EndFrame();
}

void Painter::FitToOutput() {
  const Vec2 size = OutputSize(renderer);
  stage = Box::Around(size / 2, {std::min(Screen::Size().x, size.x), size.y});
  if (RoundToInt(size.x) == width && RoundToInt(size.y) == height) return;
  width = RoundToInt(size.x);
  height = RoundToInt(size.y);
  // A driver without a graphics card takes milliseconds to make a sheet, so the stencil and the first layer are made
  // with the output, rather than in the frame that first shows a mask.
  stencil.reset();
  layers.clear();
  if (width == 0 || height == 0) return;
  stencil = NewSheet();
  layers.emplace_back().sheet = NewSheet();
  RehearseMasks();
}

// Such a driver also compiles its code for each way of painting the first time that it is asked for, which takes
// milliseconds. Masks paint in ways that nothing else does, so they are tried out on a pixel of the new sheets.
void Painter::RehearseMasks() {
  constexpr SDL_Rect kPixel{0, 0, 1, 1};
  const SdlPtr<SDL_Texture> sample = NewTexture(renderer, SDL_TEXTUREACCESS_STATIC, 1, 1);
  SDL_Texture* layer = layers.front().sheet.get();
  for (SDL_Texture* sheet : {stencil.get(), layer}) {
    SDL_SetRenderTarget(renderer, sheet);
    SDL_RenderSetClipRect(renderer, &kPixel);
    SetColor({0, 0, 0, 0});
    SDL_RenderFillRect(renderer, &kPixel);
    SDL_RenderCopy(renderer, sample.get(), nullptr, &kPixel);
  }
  for (const SDL_BlendFactor kept : {SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA}) {
    SDL_SetTextureBlendMode(stencil.get(), ScalingBlend(kept));
    SDL_RenderCopy(renderer, stencil.get(), &kPixel, &kPixel);
  }
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderCopy(renderer, layer, &kPixel, &kPixel);
}

SdlPtr<SDL_Texture> Painter::NewSheet() {
  SdlPtr<SDL_Texture> sheet = NewTexture(renderer, SDL_TEXTUREACCESS_TARGET, width, height);
  SDL_SetTextureScaleMode(sheet.get(), SDL_ScaleModeNearest);
  return sheet;
}

// Only the pixels that both the items and the masks reach need a layer. Elsewhere the items show whole outside the
// masks, and not at all inside them.
void Painter::GatherAside(const DrawPass& pass, std::span<const DrawItem* const> run, Aside& aside) {
  const Affine view = ViewOf(pass, stage);
  aside.quads.Begin(view, stage);
  for (const DrawItem* item : run) aside.quads.Add(*item);
  aside.masks.Begin(view, stage);
  aside.clips.clear();
  bool upright = true;
  for (const DrawMask& mask : pass.masks) {
    if (!mask.Reaches(*run.front())) continue;
    aside.masks.Add(mask.shape);
    const std::optional<SDL_Rect> rectangle = UprightRectangle(view, mask);
    upright = upright && rectangle;
    if (rectangle) aside.clips.push_back(*rectangle);
  }
  aside.inside = run.front()->renderer->mask == MaskMode::Inside;
  const SDL_Rect painted = aside.quads.Bounds();
  const SDL_Rect masked = aside.masks.Bounds();
  if (SDL_IntersectRect(&painted, &masked, &aside.area) == SDL_FALSE) {
    aside.shown = aside.inside ? Aside::Shown::Nothing : Aside::Shown::Quads;
    return;
  }
  if (!aside.inside) aside.area = painted;
  // Items that light up what lies behind them would light up the screen rather than the layer.
  const bool clipped = upright && !aside.quads.Reveals() && ClipLikeMasks(aside.clips, aside.inside, aside.area);
  aside.shown = clipped ? Aside::Shown::Clipped : Aside::Shown::Layer;
}

void Painter::PaintAside(Aside& aside) {
  if (aside.shown != Aside::Shown::Layer) return;
  PaintOn(stencil, aside.masks, aside.area);
  aside.layer = &FreeLayer(aside.area);
  PaintOn(*aside.layer, aside.quads, aside.area);
  SDL_SetTextureBlendMode(stencil.get(),
                          ScalingBlend(aside.inside ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA));
  SDL_RenderCopy(renderer, stencil.get(), &aside.area, &aside.area);
}

SdlPtr<SDL_Texture>& Painter::FreeLayer(const SDL_Rect& area) {
  const auto is_free = [&](const Layer& layer) {
    return std::none_of(layer.taken.begin(), layer.taken.end(),
                        [&](const SDL_Rect& taken) { return SDL_HasIntersection(&taken, &area) == SDL_TRUE; });
  };
  const auto found = std::find_if(layers.begin(), layers.end(), is_free);
  Layer& layer = found != layers.end() ? *found : layers.emplace_back();
  layer.taken.push_back(area);
  return layer.sheet;
}

void Painter::PaintPass(const DrawPass& pass) {
  if (pass.background) {
    SetColor(pass.background->WithAlpha(1));
    SDL_RenderClear(renderer);
  }
  ForEachRun(pass, [&](std::span<const DrawItem* const> run) {
    if (run.front()->renderer->mask == MaskMode::None) return batches[batches_used++].Draw(renderer);
    const Aside& aside = asides[asides_used++];
    if (aside.shown == Aside::Shown::Quads) aside.quads.Draw(renderer);
    if (aside.shown == Aside::Shown::Clipped) PaintClipped(aside);
    if (aside.shown == Aside::Shown::Layer) SDL_RenderCopy(renderer, aside.layer->get(), &aside.area, &aside.area);
  });
}

void Painter::PaintClipped(const Aside& aside) {
  for (const SDL_Rect& clip : aside.clips) {
    SDL_Rect shown = clip;
    if (screen_clip && SDL_IntersectRect(&clip, &*screen_clip, &shown) == SDL_FALSE) continue;
    SDL_RenderSetClipRect(renderer, &shown);
    aside.quads.Draw(renderer);
  }
  SDL_RenderSetClipRect(renderer, screen_clip ? &*screen_clip : nullptr);
}

// Leaves the sheet as the renderer's target, with nothing but the quads in `area`.
void Painter::PaintOn(SdlPtr<SDL_Texture>& sheet, const QuadBatch& quads, const SDL_Rect& area) {
  if (!sheet) sheet = NewSheet();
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

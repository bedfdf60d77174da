#include "platform/graphics/painter.h"

#include <cairo.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>

#include <unistd.h>

#include "engine/core/fault.h"
#include "engine/core/log.h"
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

uint64_t KeyOf(const SDL_Rect& rect) {
  const auto bits = [](int value) { return static_cast<uint64_t>(static_cast<uint16_t>(value)); };
  return (bits(rect.x) << 48U) | (bits(rect.y) << 32U) | (bits(rect.w) << 16U) | bits(rect.h);
}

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

Painter::Painter(SDL_Renderer* target) : renderer(target), front(FrontCopy::Find(target)), pictures(target) {
  if (front) Log::Info("the window keeps its frame in its back buffer and shows only what changed");
}

// What is drawn ahead waits until the frame has been handed to the driver. A frame that changed nothing presents
// nothing. In a window that keeps its frame, the driver's threads are handed the rest of the frame at once and draw
// it while the game steps and makes the next frame ready, and the frame goes to the window only then, before the next
// is drawn over it: copying it waits until it is drawn whole. A frame to be checked goes at once, as the check paints
// it afresh.
bool Painter::Show() {
  const bool changed = PaintFrame(Haste::Live);
  if (front) {
    pictures.Driver().HandOverAll();
    if (window_checked) ShowInWindow();
  } else if (changed) {
    SDL_RenderPresent(renderer);
  }
  EndFrame();
  pictures.DrawAhead();
  return !pictures.MissedAny();
}

// A frame painted without being shown is not checked against the window.
bool Painter::Paint(Haste haste) {
  const bool changed = PaintFrame(haste);
  window_checked = false;
  EndFrame();
  return changed;
}

// What the frame did not show may go from the atlas.
void Painter::EndFrame() {
  if (!list.Passes().empty()) pictures.EndFrame();
}

// Every picture is found before anything is drawn: a driver without a graphics card finishes all the drawing queued
// so far before it lets a texture change, and a frame makes its new texts as it finds them.
bool Painter::PaintFrame(Haste haste) {
  list.Gather();
  // A new size draws on the back buffer as it is taken, so what is left of the last frame is shown first.
  if (front && IsResized()) ShowInWindow();
  FitToOutput();
  const std::span<const DrawPass> passes = list.Passes();
  if (!passes.empty()) {
    pictures.BeginFrame(static_cast<float>(height) / (2 * passes.front().half_height) * kArtUnit, haste);
  }
  GatherRuns(passes);
  DropUnusedLayers();
  MarkFrame(passes);
  damage.output = Whole();
  unshown.output = Whole();
  const bool afresh = std::exchange(repaint_all, false);
  if (afresh) {
    damage.Add(Whole());
  } else {
    changes.Find(last_marks, marks, damage);
  }
  std::swap(marks, last_marks);

  const std::optional<SDL_Rect> limit = ClipOfOutput();
  const bool has_pixels = width > 0 && height > 0;
  const bool checked = check_every > 0 && !limit && has_pixels && ++whole_frames % check_every == 0;
  const std::vector<SDL_Rect> parts = has_pixels ? damage.Take(limit) : std::vector<SDL_Rect>();
  if (front) {
    ShowInWindow();
    // The driver may keep the back buffer at the window's old size until it is swapped, and what it then holds is
    // painted anew.
    if (afresh) {
      SDL_RenderPresent(renderer);
      TakeWindowSize();
      swapped = true;
      unshown.Clear();
    }
    PaintInWindow(passes, parts);
    SDL_RenderSetClipRect(renderer, limit ? &*limit : nullptr);
    window_checked = checked;
  } else {
    PaintOnSheet(passes, parts, checked);
  }
  return !parts.empty();
}

// A frame painted afresh to check against paints its layers afresh too.
void Painter::PaintOnSheet(std::span<const DrawPass> passes, std::span<const SDL_Rect> parts, bool checked) {
  if (!parts.empty()) {
    Repaint(passes, frame_sheet.get(), parts);
    CopyToOutput(frame_sheet.get());
  }
  if (!checked) return;
  if (!proof) proof = NewSheet();
  const SDL_Rect whole = Whole();
  RepaintAfresh(passes, proof.get(), whole);
  Compare(ReadSheet(frame_sheet.get()), ReadSheet(proof.get()), ~0U);
}

void Painter::RepaintAfresh(std::span<const DrawPass> passes, SDL_Texture* sheet, const SDL_Rect& whole) {
  trust_kept = false;
  Repaint(passes, sheet, std::span(&whole, 1));
  trust_kept = true;
}

void Painter::RepaintAll() {
  repaint_all = true;
  for (Layer& layer : layers) {
    layer.kept.clear();
    layer.stencil_kept.clear();
  }
}

void Painter::PaintInWindow(std::span<const DrawPass> passes, std::span<const SDL_Rect> parts) {
  if (!parts.empty()) Repaint(passes, nullptr, parts);
  for (const SDL_Rect& part : parts) unshown.Add(part);
}

// After a swap the driver takes the window's new size only once it is drawn on, and then it may lose some of what was
// drawn before, which was seen as a band of the frame left unpainted at the top of the window. So a throwaway clear is
// drawn first, and a pixel read back, which waits until the driver has taken the size.
void Painter::TakeWindowSize() {
  SDL_RenderSetClipRect(renderer, nullptr);
  SetColor(kBlankColor);
  SDL_RenderClear(renderer);
  constexpr SDL_Rect kPixel{0, 0, 1, 1};
  uint32_t pixel = 0;
  SDL_RenderReadPixels(renderer, &kPixel, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

// After a swap the driver takes the window's size when it is next drawn on, and a part that lay outside its back
// buffer would be a fault of the display's. If the window has changed size again meanwhile, the frame waits for the
// next, painted whole. A swap has waited for the display already.
void Painter::ShowInWindow() {
  const bool checked = std::exchange(window_checked, false);
  if (!unshown.IsEmpty()) {
    SDL_RenderFlush(renderer);
    const std::vector<SDL_Rect> parts = unshown.Take(std::nullopt);
    const bool waited = std::exchange(swapped, false);
    if (waited && !front->IsSized(width, height)) return RepaintAll();
    front->Copy(parts, height);
    if (!waited) front->WaitForRefresh();
  }
  if (checked) CheckWindow();
}

// What the window shows once the parts are copied is compared with the frame painted afresh on the back buffer, as a
// driver need not round the edges of quads alike on a sheet and on a window. Where they differ, the window then gets
// the frame painted afresh. The alpha bytes of a window mean nothing. A window that the display does not hold whole
// is not checked. A checked frame fills the whole output, so it leaves it without a clip.
void Painter::CheckWindow() {
  const std::optional<std::vector<uint32_t>> shown = front->Shown(width, height);
  if (!shown) return;
  const SDL_Rect whole = Whole();
  RepaintAfresh(list.Passes(), nullptr, whole);
  SDL_RenderSetClipRect(renderer, nullptr);
  if (!Compare(*shown, ReadSheet(nullptr), 0xFFFFFFU)) front->Copy(std::span(&whole, 1), height);
}

void Painter::GatherRuns(std::span<const DrawPass> passes) {
  asides_gathered = 0;
  for (const DrawPass& pass : passes) {
    ForEachRun(pass, [&](std::span<const DrawItem* const> run) {
      if (run.front()->renderer->mask == MaskMode::None) return;
      if (asides_gathered == asides.size()) asides.emplace_back(pictures);
      GatherAside(pass, run, asides[asides_gathered++]);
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
}

// Numbers all that the frame paints in the order of painting, and notes what of it is fully opaque. A layer's pixels
// are not known to be.
void Painter::NumberFrame(std::span<const DrawPass> passes) {
  covers.Clear();
  background_places.clear();
  size_t place = 1;
  size_t plain = 0;
  size_t masked = 0;
  for (const DrawPass& pass : passes) {
    background_places.push_back(place);
    if (pass.background) {
      covers.Add(place, Whole());
      covers.AddPainted(place, Whole());
    }
    ++place;
    ForEachRun(pass, [&](std::span<const DrawItem* const> run) {
      if (run.front()->renderer->mask != MaskMode::None) {
        Aside& aside = asides[masked++];
        place = aside.quads.Number(place);
        if (aside.shown != Aside::Shown::Nothing) aside.quads.AddPainted(covers);
        if (aside.shown == Aside::Shown::Quads) aside.quads.AddCovers(covers);
        if (aside.shown == Aside::Shown::Clipped && !aside.clips.empty()) aside.quads.AddCovers(covers, aside.clips);
        return;
      }
      QuadBatch& quads = batches[plain++];
      place = quads.Number(place);
      quads.AddPainted(covers);
      quads.AddCovers(covers);
    });
  }
}

// Marks what the frame paints in the order in which it is painted, but not what is hidden under something opaque
// painted later, as its changes cannot be seen. A layer's pixels depend on all that is painted on it, so the layer's
// marks take the place of its first item.
void Painter::MarkFrame(std::span<const DrawPass> passes) {
  constexpr uint64_t kBackground = 1;
  NumberFrame(passes);
  marks.clear();
  size_t plain = 0;
  size_t masked = 0;
  size_t pass_index = 0;
  for (const DrawPass& pass : passes) {
    if (pass.background && !covers.Hides(background_places[pass_index], Whole())) {
      const SDL_Color color = ToSdl(*pass.background);
      marks.push_back({Mix(kBackground, (color.r << 16U) | (color.g << 8U) | color.b), Whole()});
    }
    ++pass_index;
    ForEachRun(pass, [&](std::span<const DrawItem* const> run) {
      if (run.front()->renderer->mask == MaskMode::None) return batches[plain++].Mark(marks, covers);
      const Aside& aside = asides[masked++];
      if (aside.shown == Aside::Shown::Quads) aside.quads.Mark(marks, covers);
      if (aside.shown == Aside::Shown::Clipped) {
        for (const SDL_Rect& clip : aside.clips) aside.quads.Mark(marks, covers, &clip);
      }
      if (aside.shown == Aside::Shown::Layer) MarkLayer(aside);
    });
  }
  MarkSideBars();
}

// Where masks show what lies on a layer, it shows nothing beyond their ink: there it leaves the screen's bytes as they
// were. So each mask gets a mark for what of the layer lies within it, which changes only with what reaches into it,
// and with the layer's place, which changes how the driver rounds all that it draws there.
void Painter::MarkLayer(const Aside& aside) {
  constexpr uint64_t kLayer = 2;
  const uint64_t layer = Mix(Mix(kLayer, KeyOf(SheetPlace(aside))), aside.inside ? 1 : 0);
  const auto mark = [&](const SDL_Rect& box) {
    if (covers.Hides(aside.quads.FirstPlace(), box)) return;
    marks.push_back({Mix(Mix(layer, aside.quads.Key(&box)), aside.masks.Key(&box)), box});
  };
  if (!aside.inside) return mark(aside.area);
  for (const SDL_Rect& mask : aside.masks.Boxes()) {
    SDL_Rect box{};
    if (SDL_IntersectRect(&mask, &aside.area, &box) == SDL_TRUE) mark(box);
  }
}

void Painter::MarkSideBars() {
  constexpr uint64_t kSideBar = 3;
  const auto bar = static_cast<int>(stage.min.x);
  if (bar == 0) return;
  marks.push_back({kSideBar, {0, 0, bar, height}});
  marks.push_back({kSideBar, {width - bar, 0, bar, height}});
}

// Masked runs go on their layers first: on a driver without a graphics card, each change of target copies out all
// that has been painted on the one before. Runs that upright rectangles cut need no layer: clips cut them on the sheet.
// Then each part is cut into pieces, each of which is painted from the last thing that covers it whole.
void Painter::Repaint(std::span<const DrawPass> passes, SDL_Texture* sheet, std::span<const SDL_Rect> parts) {
  PlaceLayers(parts);
  bool on_layers = false;
  for (size_t aside = 0; aside < asides_gathered; ++aside) on_layers = PaintAside(asides[aside]) || on_layers;
  pictures.Driver().PaintsOnLayers(on_layers);
  SDL_SetRenderTarget(renderer, sheet);
  // The first drawing on a window after a swap may be lost as the driver takes the window's new size, so then the
  // first piece is cleared even where a cover paints all of it.
  bool clear = sheet == nullptr && swapped;
  for (const SDL_Rect& part : parts) {
    covers.Cut(part, pieces);
    for (const Covers::Piece& piece : pieces) PaintPiece(passes, piece, std::exchange(clear, false));
  }
  SDL_SetRenderTarget(renderer, nullptr);
}

// A piece that nothing covers whole is cleared first and gets all that reaches into it, in order, but what is
// hidden under something opaque painted later.
void Painter::PaintPiece(std::span<const DrawPass> passes, const Covers::Piece& piece, bool clear) {
  piece_covers.Narrow(covers, piece);
  SDL_RenderSetClipRect(renderer, &piece.rect);
  if (clear || piece.start == 0) {
    SetColor(kBlankColor);
    SDL_RenderFillRect(renderer, &piece.rect);
  }
  asides_used = 0;
  batches_used = 0;
  passes_used = 0;
  for (const DrawPass& pass : passes) PaintPass(pass, piece.rect);
  PaintSideBars();
}

// The sheet replaces the output's pixels rather than being blended over them.
void Painter::CopyToOutput(SDL_Texture* sheet) {
  SDL_SetTextureBlendMode(sheet, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, sheet, nullptr, nullptr);
}

std::optional<SDL_Rect> Painter::ClipOfOutput() const {
  if (SDL_RenderIsClipEnabled(renderer) == SDL_FALSE) return std::nullopt;
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer, &clip);
  return clip;
}

std::vector<uint32_t> Painter::ReadSheet(SDL_Texture* sheet) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  SDL_SetRenderTarget(renderer, sheet);
  const int read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 4 * width);
  SDL_SetRenderTarget(renderer, nullptr);
  if (read != 0) ThrowSdlError("a sheet cannot be read");
  return pixels;
}

bool Painter::Compare(const std::vector<uint32_t>& painted, const std::vector<uint32_t>& afresh, uint32_t compared) {
  SDL_Rect unlike{width, height, 0, 0};
  int count = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
      if (((painted[at] ^ afresh[at]) & compared) == 0) continue;
      ++count;
      const SDL_Rect pixel{x, y, 1, 1};
      SDL_UnionRect(count == 1 ? &pixel : &unlike, &pixel, &unlike);
    }
  }
  if (count == 0) return true;
  ReportFault(fmt::format(
      "drawing: {} pixels of the frame painted where it changed differ from it painted afresh, within {}x{} at {},{}",
      count, unlike.w, unlike.h, unlike.x, unlike.y));
  SaveDiffering(painted, afresh);
  return false;
}

// Beside the log where that is a file, and otherwise with the system's temporary files. A fault that stays would fill
// the disk, so only the first few are saved.
void Painter::SaveDiffering(const std::vector<uint32_t>& painted, const std::vector<uint32_t>& afresh) {
  constexpr int kSaved = 3;
  if (++failed_checks > kSaved) return;
  std::error_code error;
  const std::filesystem::path log = std::filesystem::read_symlink("/proc/self/fd/2", error);
  const std::filesystem::path folder = !error && std::filesystem::is_regular_file(log, error)
                                           ? log.parent_path()
                                           : std::filesystem::temp_directory_path(error);
  const std::string stem = (folder / fmt::format("kobalune-{}-check-{}", getpid(), failed_checks)).string();
  bool saved = true;
  for (const auto& [pixels, name] : {std::pair(&painted, "painted"), std::pair(&afresh, "afresh")}) {
    Image image(width, height);
    std::ranges::transform(*pixels, image.Pixels().begin(), [](uint32_t pixel) { return pixel | 0xFF000000U; });
    cairo_surface_mark_dirty(image.Surface());
    saved = image.SavePng(fmt::format("{}-{}.png", stem, name)) && saved;
  }
  if (saved) {
    Log::Warning(fmt::format("drawing: the frames that differ are saved as {}-painted.png and -afresh.png", stem));
  }
}

bool Painter::IsResized() const {
  const Vec2 size = OutputSize(renderer);
  return RoundToInt(size.x) != width || RoundToInt(size.y) != height;
}

void Painter::FitToOutput() {
  const Vec2 size = OutputSize(renderer);
  stage = Box::Around(size / 2, {std::min(Screen::Size().x, size.x), size.y});
  if (!IsResized()) return;
  width = RoundToInt(size.x);
  height = RoundToInt(size.y);
  DropLayers();
  frame_sheet.reset();
  proof.reset();
  repaint_all = true;
  if (width == 0 || height == 0) return;
  if (!front) frame_sheet = NewSheet();
  RehearseMasks();
}

// A driver without a graphics card keeps each sheet whole in memory, 4 MB at 750x1334 for one as large as the
// window, so layers are made when a frame first paints on them, and go once frames have done without them for a
// couple of seconds.
void Painter::DropLayers() {
  for (Layer& layer : layers) DropSheets(layer);
  layers.clear();
}

void Painter::DropUnusedLayers() {
  ++frame_number;
  const auto unused = [&](const Layer& layer) { return frame_number - layer.used > kFramesKeepingLayers; };
  for (Layer& layer : layers) {
    if (unused(layer)) DropSheets(layer);
  }
  std::erase_if(layers, unused);
}

// A sheet that goes is taken off the renderer's framebuffer for its size, which would otherwise keep its pixels.
void Painter::DropSheets(Layer& layer) {
  DropTarget(renderer, layer.sheet.texture);
  DropTarget(renderer, layer.stencil.texture);
}

// Such a driver also compiles its code for each way of painting the first time that it is asked for, which takes
// milliseconds. Masks paint in ways that nothing else does, so they are tried out on a pixel of small sheets that the
// driver samples as it does those of layers: whether a side is a power of two changes how it samples.
void Painter::RehearseMasks() {
  constexpr SDL_Rect kPixel{0, 0, 1, 1};
  constexpr int kSide = 3;
  const SdlPtr<SDL_Texture> sample = NewTexture(renderer, SDL_TEXTUREACCESS_STATIC, 1, 1);
  const SdlPtr<SDL_Texture> mask_sheet = NewSheet(kSide, kSide);
  const SdlPtr<SDL_Texture> layer_sheet = NewSheet(kSide, kSide);
  SDL_Texture* layer = layer_sheet.get();
  for (SDL_Texture* sheet : {mask_sheet.get(), layer}) {
    SDL_SetRenderTarget(renderer, sheet);
    SDL_RenderSetClipRect(renderer, &kPixel);
    SetColor({0, 0, 0, 0});
    SDL_RenderFillRect(renderer, &kPixel);
    SDL_RenderCopy(renderer, sample.get(), nullptr, &kPixel);
  }
  for (const SDL_BlendFactor kept : {SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA}) {
    SDL_SetTextureBlendMode(mask_sheet.get(), ScalingBlend(kept));
    SDL_RenderCopy(renderer, mask_sheet.get(), &kPixel, &kPixel);
  }
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderCopy(renderer, layer, &kPixel, &kPixel);
}

int Painter::LayerSheets() const {
  int sheets = 0;
  for (const Layer& layer : layers) sheets += (layer.sheet.texture ? 1 : 0) + (layer.stencil.texture ? 1 : 0);
  return sheets;
}

int64_t Painter::LayerPixels() const {
  int64_t pixels = 0;
  for (const Layer& layer : layers) {
    for (const PartSheet* sheet : {&layer.sheet, &layer.stencil}) {
      if (sheet->texture) pixels += static_cast<int64_t>(sheet->size.x) * sheet->size.y;
    }
  }
  return pixels;
}

SdlPtr<SDL_Texture> Painter::NewSheet(int sheet_width, int sheet_height) {
  SdlPtr<SDL_Texture> sheet = NewTexture(renderer, SDL_TEXTUREACCESS_TARGET, sheet_width, sheet_height);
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

// Each run that the parts meet gets its layer before anything is painted.
void Painter::PlaceLayers(std::span<const SDL_Rect> parts) {
  for (Layer& layer : layers) layer.taken.clear();
  for (size_t index = 0; index < asides_gathered; ++index) {
    Aside& aside = asides[index];
    aside.painted.clear();
    if (aside.shown != Aside::Shown::Layer) continue;
    for (const SDL_Rect& part : parts) {
      SDL_Rect met{};
      if (SDL_IntersectRect(&aside.area, &part, &met) == SDL_TRUE) aside.painted.push_back(met);
    }
    if (!aside.painted.empty()) aside.layer = &FreeLayer(aside.painted, SheetPlace(aside));
  }
}

// Masks show a layer only within their bounds, which stay put while what they show moves. So a layer's place follows
// from them alone, as a driver rounds what it draws at another place a little differently, and each pixel that a
// frame keeps is to be as a frame painted afresh paints it. Masks that keep what lies outside them leave the whole
// output.
SDL_Rect Painter::SheetPlace(const Aside& aside) const {
  const SDL_Rect whole = Whole();
  const SDL_Rect masked = aside.masks.Bounds();
  SDL_Rect place = whole;
  if (aside.inside) SDL_IntersectRect(&masked, &whole, &place);
  return place;
}

// Sheets come in sizes of whole sixteenths of each side of the output, so that they hold little more than their place,
// and a layer keeps its sheets while its place changes within their size. No side is a power of two, so that the
// driver samples every sheet in the way that the masks rehearse.
SDL_Point Painter::SheetSize(const SDL_Rect& place) const {
  const auto side = [](int wanted, int output) {
    const int step = (output + kSheetSteps - 1) / kSheetSteps;
    int size = std::min(output, (wanted + step - 1) / step * step);
    while ((size & (size - 1)) == 0) ++size;
    return size;
  };
  return {side(place.w, width), side(place.h, height)};
}

void Painter::Place(PartSheet& sheet, const SDL_Rect& place) {
  const SDL_Point size = SheetSize(place);
  if (size.x != sheet.size.x || size.y != sheet.size.y) DropTarget(renderer, sheet.texture);
  sheet.place = place;
  sheet.size = size;
}

// Only where the parts meet its area is the layer painted again, and only what it does not hold already. The stencil
// gets the masks there first, where it does not hold them either, so that the target changes but twice. Tells whether
// it painted on the layer.
bool Painter::PaintAside(Aside& aside) {
  if (aside.shown != Aside::Shown::Layer || aside.painted.empty()) return false;
  Layer& layer = *aside.layer;
  const uint64_t masks_key = Mix(aside.masks.Key(), aside.inside ? 1 : 0);
  const uint64_t key = Mix(aside.quads.Key(), masks_key);
  repainted.clear();
  for (const SDL_Rect& rect : aside.painted) {
    if (!StillHolds(layer.kept, rect, key)) repainted.push_back(rect);
  }
  if (repainted.empty()) return false;
  for (const SDL_Rect& rect : repainted) {
    if (!StillHolds(layer.stencil_kept, rect, masks_key)) PaintOn(layer.stencil, aside.masks, rect);
  }
  SDL_SetTextureBlendMode(layer.stencil.texture.get(),
                          ScalingBlend(aside.inside ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA));
  for (const SDL_Rect& rect : repainted) {
    PaintOn(layer.sheet, aside.quads, rect);
    const SDL_Rect masks = layer.stencil.Of(rect);
    SDL_RenderCopy(renderer, layer.stencil.texture.get(), &masks, &rect);
  }
  return true;
}

// What is painted over a kept part spoils it.
bool Painter::StillHolds(std::vector<Kept>& kept, const SDL_Rect& rect, uint64_t key) const {
  const bool holds = trust_kept && std::any_of(kept.begin(), kept.end(), [&](const Kept& part) {
                       return part.key == key && IsWithin(rect, part.rect);
                     });
  if (holds) return true;
  std::erase_if(kept, [&](const Kept& part) { return SDL_HasIntersection(&part.rect, &rect) == SDL_TRUE; });
  kept.push_back({rect, key});
  return false;
}

// One of the place, or else one that the frame has not painted on yet, which then forgets what it holds: masks that
// move give their layer a new place in every frame.
Painter::Layer& Painter::FreeLayer(std::span<const SDL_Rect> rects, const SDL_Rect& place) {
  const auto is_free = [&](const Layer& layer) {
    return std::none_of(layer.taken.begin(), layer.taken.end(), [&](const SDL_Rect& taken) {
      return std::any_of(rects.begin(), rects.end(),
                         [&](const SDL_Rect& rect) { return SDL_HasIntersection(&taken, &rect) == SDL_TRUE; });
    });
  };
  auto found = std::find_if(layers.begin(), layers.end(), [&](const Layer& layer) {
    return SDL_RectEquals(&layer.sheet.place, &place) == SDL_TRUE && is_free(layer);
  });
  if (found == layers.end()) {
    found = std::find_if(layers.begin(), layers.end(), [&](const Layer& layer) { return layer.used != frame_number; });
    if (found == layers.end()) found = layers.insert(layers.end(), Layer{});
    found->kept.clear();
    found->stencil_kept.clear();
    Place(found->sheet, place);
    Place(found->stencil, place);
  }
  Layer& layer = *found;
  layer.used = frame_number;
  layer.taken.insert(layer.taken.end(), rects.begin(), rects.end());
  return layer;
}

void Painter::PaintPass(const DrawPass& pass, const SDL_Rect& part) {
  if (pass.background && !piece_covers.Hides(background_places[passes_used], part)) {
    SetColor(pass.background->WithAlpha(1));
    SDL_RenderFillRect(renderer, &part);
  }
  ++passes_used;
  ForEachRun(pass, [&](std::span<const DrawItem* const> run) {
    if (run.front()->renderer->mask == MaskMode::None) {
      return batches[batches_used++].Draw(renderer, part, &piece_covers);
    }
    const Aside& aside = asides[asides_used++];
    if (aside.shown == Aside::Shown::Quads) aside.quads.Draw(renderer, part, &piece_covers);
    if (aside.shown == Aside::Shown::Clipped) PaintClipped(aside, part);
    SDL_Rect copied{};
    // The layer holds all that the parts need of it, and the piece lies within a part.
    if (aside.shown == Aside::Shown::Layer && !aside.painted.empty() &&
        SDL_IntersectRect(&aside.area, &part, &copied) == SDL_TRUE &&
        !piece_covers.Hides(aside.quads.FirstPlace(), copied)) {
      const SDL_Rect from = aside.layer->sheet.Of(copied);
      SDL_RenderCopy(renderer, aside.layer->sheet.texture.get(), &from, &copied);
    }
  });
}

void Painter::PaintClipped(const Aside& aside, const SDL_Rect& part) {
  for (const SDL_Rect& clip : aside.clips) {
    SDL_Rect shown{};
    if (SDL_IntersectRect(&clip, &part, &shown) == SDL_FALSE) continue;
    SDL_RenderSetClipRect(renderer, &shown);
    aside.quads.Draw(renderer, shown, &piece_covers);
  }
  SDL_RenderSetClipRect(renderer, &part);
}

// Leaves the sheet as the renderer's target, with nothing but the quads in `area`. What is drawn on it, and its clip,
// are in the output's pixels.
void Painter::PaintOn(PartSheet& sheet, const QuadBatch& quads, const SDL_Rect& area) {
  if (!sheet.texture) sheet.texture = NewSheet(sheet.size.x, sheet.size.y);
  SDL_SetRenderTarget(renderer, sheet.texture.get());
  const SDL_Rect output{-sheet.place.x, -sheet.place.y, width, height};
  SDL_RenderSetViewport(renderer, &output);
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
  if (width > 0 && height > 0) std::ranges::copy(ReadSheet(frame_sheet.get()), pixels.begin());
  for (uint32_t& pixel : pixels) pixel |= 0xFF000000U;
  cairo_surface_mark_dirty(image.Surface());
  return image;
}

}  // namespace kobalune

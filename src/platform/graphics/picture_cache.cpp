#include "platform/graphics/picture_cache.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/art/sprite_source.h"
#include "engine/core/fault.h"
#include "engine/draw/text_renderer.h"

namespace kobalune {
namespace {

using namespace std::chrono_literals;

constexpr size_t kMegabyte = size_t{1} << 20U;
// A live frame sets texts itself for this long, and copies pictures into textures for this long.
constexpr auto kTypesettingTime = 2ms;
constexpr auto kPlacingTime = 2ms;
// While tiles cover a change of scene, a frame can spare more, and the new scene shows whole the sooner.
constexpr auto kSceneChangePlacingTime = 8ms;
// A large picture is copied into its texture in bands of about this many bytes, so that it spreads over frames.
constexpr int kBandBytes = 256 * 1024;
// The raster threads are given no more sprites to draw ahead than this, so that those that a frame misses come soon.
constexpr size_t kAheadJobs = 2;

// A picture serves densities up to this factor away from its own.
constexpr float kTolerance = 1.15F;

// Drawings of more screen pixels than this are scenery: neither oversampled nor drawn ahead, and in a live frame drawn
// only around the part on screen, in cells of this many screen pixels a side, and at least this many pixels beyond it.
constexpr float kSceneryPixels = 500'000;
constexpr float kSceneryCell = 256;
constexpr float kSceneryReserve = 16;

// What a picture has to hold: a box that only a whole picture holds, and one that every picture holds.
constexpr float kFar = std::numeric_limits<float>::infinity();
constexpr Box kEverywhere{{-kFar, -kFar}, {kFar, kFar}};
constexpr Box kAnywhere{{kFar, kFar}, {-kFar, -kFar}};

// One texel a pixel blurs as a sprite turns or stands between pixels, which shows where the screen's pixels are coarse:
// there up to two are drawn. From the density of a window 750 pixels wide on it hardly shows, while twice as many
// texels each way would hold four times the memory, so pictures are drawn at the screen's density.
float Oversampling(float plain_density) {
  constexpr float kFineDensity = 4;
  return std::clamp(kFineDensity / plain_density, 1.0F, 2.0F);
}

float Pixels(const SpriteSource& source, Vec2 density) {
  return source.size->x * density.x * source.size->y * density.y;
}

bool IsScenery(const SpriteSource& source, Vec2 density) {
  return !source.text && Pixels(source, density) > kSceneryPixels;
}

// 1 for equal densities, and more the further they are apart.
float Mismatch(Vec2 a, Vec2 b) { return std::max({a.x / b.x, b.x / a.x, a.y / b.y, b.y / a.y}); }

// A live frame lets a picture stand in for densities near its own. A still shows only pictures made for the density
// at which it shows them: which others lie in the atlas depends on what earlier frames showed and on which pages have
// gone, and a picture at another density has other pixels along every edge.
bool Serves(const Picture& picture, Vec2 density, Haste haste) {
  return haste == Haste::Still ? picture.density == density : Mismatch(picture.density, density) <= kTolerance;
}

bool Holds(const Picture& picture, const Box& wanted) { return !picture.part || picture.part->Contains(wanted); }

// In art units squared.
float Area(const std::optional<Box>& part, Vec2 size) {
  const Vec2 extent = part ? part->Size() : size;
  return extent.x * extent.y;
}

// A part is drawn anew rather than shown out of a picture that holds more than twice as much.
bool IsWorthCropping(const Picture& picture, const std::optional<Box>& part) {
  return part && Area(picture.part, picture.size) > 2 * Area(part, picture.size);
}

// Of the pictures that serve as well, the one that holds the least, so that the pages of the others may go.
const Picture* Nearest(const std::vector<Picture>& variants, Vec2 density, const MaterialLook* effect,
                       const Box& wanted) {
  const auto serves = [&](const Picture& picture) { return picture.effect == effect && Holds(picture, wanted); };
  const Picture* nearest = nullptr;
  for (const Picture& picture : variants) {
    if (!serves(picture)) continue;
    if (nearest == nullptr || Mismatch(picture.density, density) < Mismatch(nearest->density, density)) {
      nearest = &picture;
    }
  }
  if (nearest == nullptr || Mismatch(nearest->density, density) > kTolerance) return nearest;
  for (const Picture& picture : variants) {
    if (serves(picture) && Mismatch(picture.density, density) <= kTolerance &&
        Area(picture.part, picture.size) < Area(nearest->part, nearest->size)) {
      nearest = &picture;
    }
  }
  return nearest;
}

// The part of scenery to draw so that it holds `wanted`: whole cells of screen pixels, so that small moves of the view
// need nothing new, or none when that is the whole box.
std::optional<Box> Snapped(const Box& wanted, Vec2 size, Vec2 density) {
  if (std::isinf(wanted.min.x) || std::isinf(wanted.max.x)) return std::nullopt;
  const Vec2 cell(kSceneryCell / density.x, kSceneryCell / density.y);
  const Box part{{std::floor(wanted.min.x / cell.x) * cell.x, std::floor(wanted.min.y / cell.y) * cell.y},
                 {std::ceil(wanted.max.x / cell.x) * cell.x, std::ceil(wanted.max.y / cell.y) * cell.y}};
  if (part.Contains(Box{{}, size})) return std::nullopt;
  // Where it reaches an edge of the box, it reaches past any ink there, so that shows whole.
  const Vec2 beyond(2 * kInkBleed, 2 * kInkBleed);
  return part.Within({-beyond, size + beyond});
}

std::optional<Box> PartOf(const RasterThreads::Job& job) {
  const auto* plan = std::get_if<DrawingPlan>(&job.plan);
  return plan != nullptr ? plan->part : std::nullopt;
}

// How far a material's effect reaches out of the picture, in art units.
float Spare(const MaterialLook* effect) { return effect != nullptr ? effect->reach : 0; }

// Reports why a picture could not be made, at its place in the content if it is a drawing.
void Fail(const RasterThreads::Job& job, const std::string& problem) {
  if (std::holds_alternative<DrawingPlan>(job.plan)) job.sprite.Source().shape.node->place.Fail(problem);
  throw Fault(problem);
}

std::string NameOf(const RasterThreads::Job& job) {
  return job.sprite ? job.sprite.Name() : std::get<TextPlan>(job.plan).text.words;
}

size_t Mixed(size_t seed, std::initializer_list<float> values) {
  for (const float value : values) seed = seed * 1'000'003 + std::hash<float>()(value);
  return seed;
}

// Where the raster's pixels lie in their slot.
void Fit(const Raster& raster, Atlas::Slot slot, Picture& picture) {
  picture.slot = std::move(slot);
  const SDL_Rect& area = picture.slot.area;
  const Vec2 texel(1 / static_cast<float>(picture.slot.page->width), 1 / static_cast<float>(picture.slot.page->height));
  picture.size = raster.size;
  picture.pixels_per_unit = raster.pixels_per_unit;
  picture.margin = {(raster.padding.x - 1) / raster.pixels_per_unit.x,
                    (raster.padding.y - 1) / raster.pixels_per_unit.y};
  picture.uv_origin = Vec2(static_cast<float>(area.x - raster.columns.first) + raster.padding.x,
                           static_cast<float>(area.y + raster.whole_height - raster.rows.first) - raster.padding.y) *
                      texel;
  picture.uv_per_unit = raster.pixels_per_unit * texel * Vec2(1, -1);
  picture.ink = raster.ink;
  picture.ink_offset = {area.x, area.y};
  picture.opaque = raster.opaque;
}

// The same pixels in another slot.
void Refit(Picture& picture, Atlas::Slot moved) {
  const Atlas::Page& from = *picture.slot.page;
  const Vec2 scale(static_cast<float>(from.width) / static_cast<float>(moved.page->width),
                   static_cast<float>(from.height) / static_cast<float>(moved.page->height));
  const Vec2 shift(static_cast<float>(moved.area.x - picture.slot.area.x) / static_cast<float>(moved.page->width),
                   static_cast<float>(moved.area.y - picture.slot.area.y) / static_cast<float>(moved.page->height));
  picture.uv_origin = picture.uv_origin * scale + shift;
  picture.uv_per_unit = picture.uv_per_unit * scale;
  picture.ink_offset = {moved.area.x, moved.area.y};
  picture.slot = std::move(moved);
}

}  // namespace

// Pictures and the pages of the driver come and go in blocks of many kilobytes. Left to itself, the allocator raises
// the size from which it maps such blocks apart each time one is freed, and then keeps the freed ones in its heap.
PictureCache::PictureCache(SDL_Renderer* renderer)
    : driver(renderer), sprite_atlas(renderer, 1024, 16 * kMegabyte), text_atlas(renderer, 512, kMegabyte) {
  constexpr int kMappedBlock = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kMappedBlock);
}

void PictureCache::BeginFrame(float density, Haste frame_haste) {
  ++frame;
  lost = 0;
  plain_density = density;
  haste = frame_haste;
  time_spent = {};
  FollowSceneChange();
  missed = 0;
  earlier_wishes.swap(wishes);
  wishes.clear();
  TakeDrawn();
  if (scene_change == SceneChange::Foreseen) KeepForeseen();
}

// What the frame did without goes as soon as it is drawn, rather than staying until the next one: frames may come
// seldom, and the first of a new scene shows none of the old one's pictures. What it used is moved off the pages that
// close, so that the next frame finds it all the same.
void PictureCache::EndFrame() {
  bool dropped = sprite_atlas.EndFrame();
  dropped = text_atlas.EndFrame() || dropped;
  if (sprite_atlas.IsClosing()) {
    for (Variants& variants : sprites) MoveOffClosedPages(sprite_atlas, variants);
  }
  if (text_atlas.IsClosing()) {
    for (auto& entry : texts) MoveOffClosedPages(text_atlas, entry.second.variants);
  }
  dropped = sprite_atlas.DropClosed() || dropped;
  dropped = text_atlas.DropClosed() || dropped;
  if (dropped) ForgetDropped();
}

void PictureCache::MoveOffClosedPages(Atlas& atlas, Variants& variants) {
  for (Picture& picture : variants) {
    if (picture.slot.page && atlas.MustMove(picture.slot)) Refit(picture, atlas.Move(picture.slot));
  }
}

const Picture& PictureCache::Get(const DrawItem& item, Vec2 density, const Box& shown) {
  static const Picture kNotReady;
  const MaterialLook* effect = item.look->effect == MaterialEffect::Plain ? nullptr : item.look;
  Texts::value_type* text = item.sprite ? nullptr : &EntryOf(*item.text);
  Variants& variants = text != nullptr ? text->second.variants : VariantsOf(item.sprite);
  long& last_shown = text != nullptr ? text->second.last_shown : sprite_last_shown[item.sprite.Source().number];

  const Box wanted = Wanted(item, density, effect, shown);
  const Picture* picture = Nearest(variants, density, effect, wanted);
  if (haste == Haste::Live && Nearest(variants, density, effect, kAnywhere) == nullptr) {
    // What first shows up small is mostly about to grow.
    density = {std::max(density.x, plain_density), std::max(density.y, plain_density)};
  }
  if (picture == nullptr ||
      (picture->slot.page && ((!Serves(*picture, density, haste) && IsWorthRefining(variants, density)) ||
                              IsWorthCropping(*picture, Snapped(wanted, picture->size, density))))) {
    const Picture* made = Request(variants, item.sprite, text, density, effect, wanted);
    // A request may have added a picture that cannot be drawn.
    picture = made != nullptr ? made : Nearest(variants, density, effect, wanted);
  }
  if (picture == nullptr) {
    ++missed;
    // Another part of scenery stands in while the part on screen is drawn.
    picture = Nearest(variants, density, effect, kAnywhere);
    if (picture == nullptr) {
      if (last_shown == frame - 1) {
        ++lost;
        ++lost_so_far;
      }
      return kNotReady;
    }
  }
  if (picture->slot.page) {
    (text != nullptr ? text_atlas : sprite_atlas).Show(picture->slot);
    last_shown = frame;
  }
  return *picture;
}

// What a picture must hold: all of the box, but for scenery that a live frame shows plainly, the part on screen.
Box PictureCache::Wanted(const DrawItem& item, Vec2 density, const MaterialLook* effect, const Box& shown) const {
  if (haste == Haste::Still || !item.sprite || item.mode != DrawMode::Simple || effect != nullptr ||
      !IsScenery(item.sprite.Source(), density)) {
    return kEverywhere;
  }
  const Vec2 reserve(kSceneryReserve / density.x, kSceneryReserve / density.y);
  const Vec2 bleed(kInkBleed, kInkBleed);
  return Box{shown.min - reserve, shown.max + reserve}.Within({-bleed, *item.sprite.Source().size + bleed});
}

// The coming scene's drawings go first, whatever their size and however full the atlas is, the largest first so
// that no thread is left with a long one at the end.
void PictureCache::DrawAhead() {
  if (LastForesight().number != foresight) {
    foresight = LastForesight().number;
    scene_change = SceneChange::Foreseen;
    coming.clear();
    std::ranges::copy_if(LastForesight().sprites, std::back_inserter(coming),
                         [](Sprite sprite) { return !sprite.Source().text; });
    std::ranges::sort(coming, {}, [](Sprite sprite) { return sprite.Source().size->x * sprite.Source().size->y; });
  }
  const std::vector<Sprite>& named = NamedSprites();
  ahead.insert(ahead.end(), named.begin() + static_cast<ptrdiff_t>(sprites_seen), named.end());
  sprites_seen = named.size();

  const Vec2 density(plain_density, plain_density);
  for (; !coming.empty() && raster_threads.Waiting() < kAheadJobs; coming.pop_back()) {
    // Once the scene is built, frames ask for the parts of its scenery that they show.
    const bool shown_in_parts = LastForesight().built && IsScenery(coming.back().Source(), density);
    if (VariantsOf(coming.back()).empty() && !shown_in_parts) DrawLater(coming.back(), density, nullptr, false);
  }
  for (; !ahead.empty() && raster_threads.Waiting() < kAheadJobs && !sprite_atlas.IsHalfFull(); ahead.pop_back()) {
    const Sprite sprite = ahead.back();
    if (VariantsOf(sprite).empty() && !sprite.Source().text && !IsScenery(sprite.Source(), density)) {
      DrawLater(sprite, density, nullptr, false);
    }
  }
}

// What is drawn for the scene on its way stays, as if on screen, even while the old scene still fills the atlas. Once
// the scene is built its frames show what it needs, and what they do not show may go: a busy scene may never show
// whole for long, and would otherwise keep all that it started with.
void PictureCache::KeepForeseen() {
  for (const Sprite sprite : LastForesight().sprites) {
    for (const Picture& picture : VariantsOf(sprite)) {
      if (picture.slot.page) sprite_atlas.Keep(picture.slot);
    }
  }
}

// A change of scene lasts from its foresight until the first frame after the scene is built that shows everything.
void PictureCache::FollowSceneChange() {
  if (scene_change == SceneChange::Built && missed == 0) scene_change = SceneChange::None;
  if (scene_change == SceneChange::Foreseen && LastForesight().built) scene_change = SceneChange::Built;
}

PictureCache::Variants& PictureCache::VariantsOf(Sprite sprite) {
  const size_t number = sprite.Source().number;
  if (number >= sprites.size()) {
    sprites.resize(number + 1);
    sprite_last_shown.resize(number + 1, kNeverShown);
  }
  return sprites[number];
}

PictureCache::Variants& PictureCache::VariantsOf(const RasterThreads::Job& job) {
  return job.sprite ? VariantsOf(job.sprite) : texts.at(job.text_key).variants;
}

Atlas& PictureCache::AtlasOf(const RasterThreads::Job& job) { return job.sprite ? sprite_atlas : text_atlas; }

PictureCache::Texts::value_type& PictureCache::EntryOf(const TextRenderer& shown) {
  const TextStyle& style = shown.style;
  const Color ink = shown.color.WithAlpha(1);
  size_t key = std::hash<std::string_view>()(shown.text);
  key = Mixed(key, {style.size, style.width, style.outline, ink.r, ink.g, ink.b});
  for (;; ++key) {
    const auto [place, added] = texts.try_emplace(key);
    StyledText& text = place->second.text;
    if (added) text = {shown.text, style, ink};
    if (added || (text.words == shown.text && text.style == style && text.color == ink)) return *place;
  }
}

// A size that has lasted two frames has come to rest.
bool PictureCache::IsWorthRefining(const Variants& variants, Vec2 density) {
  if (haste == Haste::Still) return true;
  const size_t wish =
      Mixed(std::hash<const void*>()(&variants), {std::round(density.x * 64), std::round(density.y * 64)});
  wishes.insert(wish);
  return earlier_wishes.contains(wish);
}

// A still is made whole at once. A live frame leaves drawings to the raster threads, and sets texts itself while it has
// time, so that a counter shows its new number at once; a screen that opens with many texts leaves the rest to the
// threads too.
const Picture* PictureCache::Request(Variants& variants, Sprite sprite, Texts::value_type* text, Vec2 density,
                                     const MaterialLook* effect, const Box& wanted) {
  const bool drawing = sprite && !sprite.Source().text;
  if (haste == Haste::Still || (!drawing && time_spent < kTypesettingTime)) {
    return &variants.emplace_back(Make(sprite, text != nullptr ? &text->second.text : nullptr, density, effect));
  }
  if (text != nullptr) {
    SetLater(*text, density, effect);
  } else {
    DrawLater(sprite, density, effect, true, drawing ? Snapped(wanted, *sprite.Source().size, density) : std::nullopt);
  }
  return nullptr;
}

void PictureCache::SetLater(Texts::value_type& text, Vec2 density, const MaterialLook* effect) {
  if (std::exchange(text.second.setting, true)) return;
  ++texts_setting;
  const TextPlan plan{text.second.text, FineDensity({}, density), Spare(effect)};
  raster_threads.Add({.text_key = text.first, .density = density, .plan = plan, .effect = effect}, true);
}

// A drawing whose document cannot be made is reported and kept without a slot, as one that cannot be drawn.
void PictureCache::DrawLater(Sprite sprite, Vec2 density, const MaterialLook* effect, bool urgent,
                             const std::optional<Box>& part) {
  if (!drawing_later.insert(sprite.Source().number).second) return;
  const Vec2 fine = FineDensity(sprite, density);
  if (sprite.Source().text) {
    const TextPlan plan{*sprite.Source().text, fine, Spare(effect)};
    return raster_threads.Add({.sprite = sprite, .density = density, .plan = plan, .effect = effect}, urgent);
  }
  bool planned = false;
  Guarded(
      [&] {
        const DrawingPlan plan = PlanDrawing(sprite, fine, Spare(effect), part);
        raster_threads.Add({.sprite = sprite, .density = density, .plan = plan, .effect = effect}, urgent);
        planned = true;
      },
      [&] { return sprite.Name(); });
  if (planned) return;
  drawing_later.erase(sprite.Source().number);
  VariantsOf(sprite).push_back({.density = density, .effect = effect});
}

// What cannot be drawn is reported once and then left out.
Picture PictureCache::Make(Sprite sprite, const StyledText* text, Vec2 density, const MaterialLook* effect) {
  const Clock::time_point start = Clock::now();
  Picture picture;
  picture.density = density;
  picture.effect = effect;
  if (sprite && sprite.Source().text) text = &*sprite.Source().text;
  const Vec2 fine = FineDensity(sprite, density);
  Guarded(
      [&] {
        Raster raster =
            text != nullptr ? RasterizeText(*text, fine, Spare(effect)) : RasterizeDrawing(sprite, fine, Spare(effect));
        if (effect != nullptr) ApplyEffect(*effect, raster);
        raster.ink = FindInk(raster.image);
        raster.opaque = FindOpaque(raster.image);
        Atlas& atlas = sprite ? sprite_atlas : text_atlas;
        Fit(raster, atlas.Add(raster.image), picture);
      },
      [&] { return sprite ? sprite.Name() : text->words; });
  time_spent += Clock::now() - start;
  return picture;
}

// A large drawing is oversampled no further than to the size of scenery, which is drawn at the density it is shown at.
Vec2 PictureCache::FineDensity(Sprite sprite, Vec2 density) const {
  const float oversampling = Oversampling(plain_density);
  if (!sprite || sprite.Source().text) return density * oversampling;
  return density * std::clamp(std::sqrt(kSceneryPixels / Pixels(sprite.Source(), density)), 1.0F, oversampling);
}

// Copying pictures into textures takes time as well, so a frame copies for a while and leaves the rest to the next.
void PictureCache::TakeDrawn() {
  const Clock::time_point start = Clock::now();
  const Clock::duration placing = scene_change == SceneChange::None ? kPlacingTime : kSceneChangePlacingTime;
  while (Clock::now() - start < placing) {
    if (!arriving) {
      std::optional<RasterThreads::Done> done = raster_threads.TakeDone();
      if (!done) return;
      arriving = Arrival{std::move(*done)};
    }
    if (CopyBand(*arriving)) arriving.reset();
  }
}

// Copies the next band of rows, and tells whether the drawing is done with. It shows only once it is whole. One that a
// still has made meanwhile is not kept twice, and one whose page has gone before it was whole is let go. One that
// failed is kept without a slot, and so left out.
bool PictureCache::CopyBand(Arrival& arrival) {
  const RasterThreads::Job& job = arrival.done.job;
  const Image& image = arrival.done.raster.image;
  if (arrival.rows_copied == 0) {
    const std::optional<Box> part = PartOf(job);
    const Picture* nearest = Nearest(VariantsOf(job), job.density, job.effect, part ? *part : kEverywhere);
    if (nearest != nullptr && Mismatch(nearest->density, job.density) < kTolerance &&
        !IsWorthCropping(*nearest, part)) {
      return Settle(arrival, false);
    }
    Guarded(
        [&] {
          if (!arrival.done.problem.empty()) Fail(job, arrival.done.problem);
          arrival.slot = AtlasOf(job).Reserve(image.Width(), image.Height());
        },
        [&] { return NameOf(job); });
    if (!arrival.slot.page) return Settle(arrival, true);
  }
  if (!arrival.slot.page->texture) return Settle(arrival, false);
  const int rows = std::min(image.Height() - arrival.rows_copied, std::max(1, kBandBytes / (4 * image.Width())));
  AtlasOf(job).Copy(arrival.slot, image, arrival.rows_copied, rows);
  AtlasOf(job).Fill(arrival.slot);
  arrival.rows_copied += rows;
  // What is in the texture is not held twice while the rest is copied over the next frames.
  if (rows < image.Height()) image.LetGoOfRowsAbove(arrival.rows_copied);
  return arrival.rows_copied == image.Height() && Settle(arrival, true);
}

// Ends the drawing's wait, and keeps its picture if asked.
bool PictureCache::Settle(const Arrival& arrival, bool keep) {
  const RasterThreads::Job& job = arrival.done.job;
  if (arrival.done.large) raster_threads.Placed();
  if (job.sprite) {
    drawing_later.erase(job.sprite.Source().number);
  } else {
    texts.at(job.text_key).setting = false;
    --texts_setting;
  }
  if (!keep) return true;
  Picture& picture = VariantsOf(job).emplace_back();
  picture.density = job.density;
  picture.effect = job.effect;
  if (!arrival.slot.page) return true;
  Fit(arrival.done.raster, arrival.slot, picture);
  picture.part = PartOf(job);
  return true;
}

void PictureCache::ForgetDropped() {
  const auto dropped = [](const Picture& picture) { return picture.slot.page && !picture.slot.page->texture; };
  for (Variants& variants : sprites) std::erase_if(variants, dropped);
  for (auto& entry : texts) std::erase_if(entry.second.variants, dropped);
  // A text that the frame showed is kept a frame longer, so that the next can tell that it lost it.
  std::erase_if(texts, [&](const auto& entry) {
    return entry.second.variants.empty() && !entry.second.setting && entry.second.last_shown != frame;
  });
}

}  // namespace kobalune

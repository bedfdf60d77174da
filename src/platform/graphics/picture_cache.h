#pragma once

#include <chrono>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/graphics/atlas.h"
#include "platform/graphics/driver_queue.h"
#include "platform/graphics/raster_threads.h"

namespace kobalune {

// A sprite or a text in an atlas, at one density and with one material's effect.
struct Picture {
  // None when it could not be drawn.
  Atlas::Slot slot;
  // The box, and how far around it there may be ink, in art units.
  Vec2 size;
  Vec2 margin;
  // Maps art units from the bottom left of the box to texture coordinates.
  Vec2 uv_origin;
  Vec2 uv_per_unit;
  Vec2 pixels_per_unit;
  // The part of the box that it holds, in art units from the bottom left, or none when it holds all of it.
  std::optional<Box> part;
  // Where it holds ink, in pixels of the image, which lies at `ink_offset` on its page; none to paint it whole.
  std::shared_ptr<const Ink> ink;
  SDL_Point ink_offset{};
  // The largest rectangle of its image's pixels that are all fully opaque, which may be empty.
  SDL_Rect opaque{};

  // What it was made for: screen pixels an art unit, and the material if that has an effect.
  Vec2 density;
  const MaterialLook* effect = nullptr;
};

// How much time a frame may spend on pictures.
enum class Haste {
  // Drawings, and the texts that a frame has no time to set, are made on the raster threads, and a frame shows what is
  // ready: a picture that exists at another density stands in while its size changes, and one that does not exist yet
  // is left out.
  Live,
  // Everything is drawn at its exact density, however long that takes.
  Still,
};

// Turns sprites and texts into pixels on first use, at the density at which they are shown, and keeps them.
class PictureCache {
 public:
  explicit PictureCache(SDL_Renderer* renderer);

  // `density` is the screen pixels of an art unit where nothing is scaled. Takes in what the raster threads have done.
  void BeginFrame(float density, Haste frame_haste);

  // Lets go of pages that the frame did not need, as far as the budget asks.
  void EndFrame();

  // The picture for an item that is shown at `density`, which has no slot while it is not ready. `shown` is the part
  // of the sprite's box on screen, in art units from its bottom left: a live frame draws no more of scenery than that.
  // The reference holds until the next call.
  const Picture& Get(const DrawItem& item, Vec2 density, const Box& shown);

  // Hands the raster threads sprites that content has named but no frame has shown yet: those of the scene on its way
  // first, then the latest named.
  void DrawAhead();

  // Whether the raster threads are still at work on pictures that frames have missed or may soon need.
  bool IsDrawing() const { return !drawing_later.empty() || texts_setting > 0; }
  // How many pictures the frame left out because they were not ready, and whether it left out any.
  int Missed() const { return missed; }
  bool MissedAny() const { return missed > 0; }
  // How many pictures that the frame before showed this one had to leave out, with nothing to stand in for them; and
  // how many all frames of all caches have so far.
  int Lost() const { return lost; }
  static long LostSoFar() { return lost_so_far; }

  size_t HeldBytes() const { return sprite_atlas.HeldBytes() + text_atlas.HeldBytes(); }

  // What the renderer's driver has been asked to draw, which all draws with these pictures note.
  DriverQueue& Driver() { return driver; }

 private:
  using Clock = std::chrono::steady_clock;
  using Variants = std::vector<Picture>;
  static constexpr long kNeverShown = -1;

  // A drawing from the raster threads on its way into the atlas.
  struct Arrival {
    RasterThreads::Done done;
    Atlas::Slot slot;
    int rows_copied = 0;
  };

  struct TextEntry {
    StyledText text;
    Variants variants;
    // Whether the raster threads are setting it, which keeps the entry.
    bool setting = false;
    // The frame that last showed it.
    long last_shown = kNeverShown;
  };
  using Texts = std::unordered_map<size_t, TextEntry>;

  Variants& VariantsOf(Sprite sprite);
  Variants& VariantsOf(const RasterThreads::Job& job);
  Atlas& AtlasOf(const RasterThreads::Job& job);
  Texts::value_type& EntryOf(const TextRenderer& shown);
  bool IsWorthRefining(const Variants& variants, Vec2 density);
  Box Wanted(const DrawItem& item, Vec2 density, const MaterialLook* effect, const Box& shown) const;
  const Picture* Request(Variants& variants, Sprite sprite, Texts::value_type* text, Vec2 density,
                         const MaterialLook* effect, const Box& wanted);
  void SetLater(Texts::value_type& text, Vec2 density, const MaterialLook* effect);
  void DrawLater(Sprite sprite, Vec2 density, const MaterialLook* effect, bool urgent,
                 const std::optional<Box>& part = std::nullopt);
  Picture Make(Sprite sprite, const StyledText* text, Vec2 density, const MaterialLook* effect);
  Vec2 FineDensity(Sprite sprite, Vec2 density) const;
  void TakeDrawn();
  bool CopyBand(Arrival& arrival);
  bool Settle(const Arrival& arrival, bool keep);
  void KeepForeseen();
  void FollowSceneChange();
  static void MoveOffClosedPages(Atlas& atlas, Variants& variants);
  void ForgetDropped();

  DriverQueue driver;
  // Texts have an atlas of their own: counters fill it with pictures that are never shown again.
  Atlas sprite_atlas;
  Atlas text_atlas;
  std::vector<Variants> sprites;
  // By sprite, the frame that last showed it.
  std::vector<long> sprite_last_shown;
  Texts texts;

  float plain_density = 1;
  Haste haste = Haste::Still;
  int missed = 0;
  int lost = 0;
  static inline long lost_so_far = 0;
  long frame = 0;
  Clock::duration time_spent{};
  // The densities that this frame and the one before did without.
  std::unordered_set<size_t> wishes;
  std::unordered_set<size_t> earlier_wishes;

  std::vector<Sprite> ahead;
  size_t sprites_seen = 0;
  // The drawings of the scene on its way that are still to be handed out, and the foresight they come from.
  std::vector<Sprite> coming;
  int foresight = 0;
  enum class SceneChange { None, Foreseen, Built } scene_change = SceneChange::None;

  // The numbers of the sprites on which the raster threads work, which get no second job meanwhile.
  std::unordered_set<size_t> drawing_later;
  // The number of texts that they are setting.
  size_t texts_setting = 0;
  // A drawing that they have finished, on its way into the atlas.
  std::optional<Arrival> arriving;
  RasterThreads raster_threads;
};

}  // namespace kobalune

#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/draw/slicing.h"
#include "platform/graphics/covers.h"
#include "platform/graphics/damage.h"
#include "platform/graphics/ink.h"
#include "platform/graphics/picture_cache.h"

namespace kobalune {

// Turns items into textured quads, and draws each run of them that shares a texture in one call.
class QuadBatch {
 public:
  explicit QuadBatch(PictureCache& cache) : pictures(cache) {}

  // Empties the batch. `world_to_screen` gives pixels; what lies outside `visible_pixels` is left out.
  void Begin(const Affine& world_to_screen, const Box& visible_pixels);
  void Add(const DrawItem& item);
  void Draw(SDL_Renderer* renderer) const;
  // Draws only the quads that reach into `area`, and of those only what `hidden` does not hide. A quad that paints
  // all of its pixels in the area fully opaque replaces what lies under it rather than being blended over it, which
  // gives the same bytes for less work.
  void Draw(SDL_Renderer* renderer, const SDL_Rect& area, const Covers* hidden = nullptr) const;

  // Gives the quads their places in the order of painting, from `first` on, and returns the place after them.
  size_t Number(size_t first) {
    first_place = first;
    return first + boxes.size();
  }
  size_t FirstPlace() const { return first_place; }
  // Adds the parts of the screen that the quads paint fully opaque, within each of the clips if there are any, where
  // they are large enough to hide much.
  void AddCovers(Covers& covers, std::span<const SDL_Rect> clips = {}) const;
  // Adds the pixels that each quad may touch, in their places.
  void AddPainted(Covers& covers) const {
    for (size_t quad = 0; quad < boxes.size(); ++quad) covers.AddPainted(first_place + quad, boxes[quad]);
  }

  // Adds a mark for each quad, in the order of drawing, but none for what `hidden` hides; with a clip, only for what
  // is within it.
  void Mark(std::vector<kobalune::Mark>& marks, const Covers& hidden, const SDL_Rect* clip = nullptr) const;
  // Stands for all that the quads paint, or with `within`, for all that those that reach into it paint.
  uint64_t Key(const SDL_Rect* within = nullptr) const;
  // The pixels that each quad may touch.
  std::span<const SDL_Rect> Boxes() const { return boxes; }

  // The visible pixels that the quads may touch.
  SDL_Rect Bounds() const;
  // The screens of pixels that the quads of all batches have covered so far, each within its draw's clip: the work
  // that a driver without a graphics card does for them.
  static double PaintedScreens() { return painted_screens; }
  // How many times the quads of all batches have been handed to the renderer so far, and with how many corners.
  static long Draws() { return draws; }
  static long CornersHanded() { return corners_handed; }
  // Whether any quad lights up what lies behind it in proportion.
  bool Reveals() const {
    return std::any_of(runs.begin(), runs.end(), [](const Run& run) { return run.reveals; });
  }

 private:
  // The quads from the end of the run before up to `end`, counted in vertices.
  struct Run {
    SDL_Texture* texture;
    // Whose size gives the texture's texels; none for plain colour.
    const Atlas::Page* page;
    bool reveals;
    size_t end;
  };

  // One draw of the quads with the corners in `order`, three a triangle.
  void Hand(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const SDL_Vertex> corners,
            std::span<const int> order) const;
  static std::optional<SDL_Rect> Clip(SDL_Renderer* renderer, const SDL_Rect* area);
  void CountPainted(SDL_Renderer* renderer, size_t quad, const SDL_Rect& clip) const;
  uint64_t KeyOf(const Run& run, size_t quad) const;
  // Quads drawn at once in a partial draw, of one run's texture and blending, and the pixels that each paints there;
  // or quads drawn alone in each of their clips.
  struct Group {
    size_t run = 0;
    enum class Way { Blending, Replacing, Alone } way = Way::Blending;
    std::vector<size_t> quads;
    std::vector<SDL_Rect> shown;
    std::vector<SDL_Rect> clips;
  };

  bool Replaces(size_t quad, const SDL_Rect& area) const;
  void Join(size_t run, size_t quad, const SDL_Rect& shown, Group::Way way) const;
  bool SharesClip(const Group& group) const;
  void DrawGroup(SDL_Renderer* renderer, const Group& group, const SDL_Rect& area) const;
  bool FindInkClips(const Run& run, size_t quad, const SDL_Rect& area) const;
  bool FindBoundsClip(size_t quad, const SDL_Rect& area) const;

  Box ShownPart(const DrawItem& item, const Affine& to_screen) const;
  void AddRectangle(const Affine& to_screen, Vec2 size);
  void Cut(const DrawItem& item, const Picture& picture);
  void AddQuads(const Affine& to_screen, const Picture& picture, SDL_Color color, bool reveals);
  void AddBoxes(const Picture& picture);
  void AddOpaque(const Picture& picture, bool reveals);

  static inline double painted_screens = 0;
  static inline long draws = 0;
  static inline long corners_handed = 0;

  PictureCache& pictures;
  Affine view;
  Box visible;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<Run> runs;
  // The pixels that each quad may touch, and those that it paints fully opaque.
  std::vector<SDL_Rect> boxes;
  std::vector<SDL_Rect> opaque;
  size_t first_place = 0;
  // Where the picture of each quad holds ink, and where its image lies on its page; none to paint the quad whole.
  struct QuadInk {
    std::shared_ptr<const Ink> ink;
    SDL_Point offset;
  };
  std::vector<QuadInk> inks;
  // The stamp of each quad's slot, which stands for the pixels of its picture; 0 for plain colour.
  std::vector<uint64_t> stamps;
  // The parts of `area` in which a quad's ink lies.
  mutable std::vector<SDL_Rect> ink_clips;
  // The groups of a partial draw, of which the first `groups_used` are in use, and the corners of one.
  mutable std::vector<Group> groups;
  mutable size_t groups_used = 0;
  mutable std::vector<SDL_Vertex> chosen;
  std::vector<Slice> columns;
  std::vector<Slice> rows;
};

}  // namespace kobalune

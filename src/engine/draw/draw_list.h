#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/art/text_style.h"
#include "engine/draw/sprite_mask.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/objects/layer.h"

namespace kobalune {

class Camera;
class ParticleSystem;
class TextRenderer;

// One sprite or text as it is to be drawn. A mask's item may be neither: then it is a plain rectangle.
struct DrawItem {
  // From the item's own space to the world, flips included.
  Affine placement;
  Sprite sprite;
  const TextRenderer* text = nullptr;
  DrawMode mode = DrawMode::Simple;
  // In world units; a text's is not known until it has been set.
  Vec2 size;
  Vec2 pivot{0.5F, 0.5F};
  // The tint, ambient light included.
  Color color;
  const MaterialLook* look = nullptr;
  // Where it comes from; none for a mask.
  const Renderer* renderer = nullptr;
  Layer layer = Layer::Default;
};

struct DrawMask {
  DrawItem shape;
  const SpriteMask* source = nullptr;

  bool Reaches(const DrawItem& item) const { return source->Reaches(*item.renderer); }
};

// What one camera sees, from back to front.
struct DrawPass {
  Vec2 center;
  float half_height = 0;
  std::optional<Color> background;
  std::vector<const DrawItem*> items;
  std::vector<DrawMask> masks;
};

// The picture of the world at one moment. It points into the world, so it holds only until the next step.
class DrawList {
 public:
  // Looks at all active objects anew. Equal orders are drawn in the order of the tree.
  void Gather();

  std::span<const DrawPass> Passes() const { return passes; }

 private:
  void GatherTree(const Object& object, const Affine& parent_to_world);
  void GatherRenderer(const Renderer& renderer, const Affine& to_world, Layer layer);
  void GatherParticles(const ParticleSystem& system, const DrawItem& common);
  void SortItems();
  void FillPass(const Camera& camera, DrawPass& pass) const;

  std::vector<DrawItem> items;
  // Each item's depth and its place in `items`, from back to front.
  std::vector<std::pair<int64_t, size_t>> sorted;
  std::vector<const Camera*> cameras;
  std::vector<DrawPass> passes;
};

}  // namespace kobalune

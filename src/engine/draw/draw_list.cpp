/*
 * Walks the object tree into a flat list of items, sorts it once by depth, then gives each usable
 * camera a pass that picks its layers from that shared list. Passes hold pointers into `items`, so
 * the list must be complete before the first pass is filled, and the next Gather makes those
 * pointers stale.
 */
#include "engine/draw/draw_list.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/text_renderer.h"
#include "engine/objects/object.h"

namespace kobalune {
namespace {

// A negative size mirrors the sprite, as a flip does.
void SetShape(DrawItem& item, Sprite sprite, DrawMode mode, Vec2 size, bool flip_x = false, bool flip_y = false) {
  item.sprite = sprite;
  item.mode = mode;
  item.size = {std::abs(size.x), std::abs(size.y)};
  item.pivot = sprite.Pivot();
  // A flip and a negative size cancel out: flip_x with a width of -2 leaves the axis as it was,
  // and the size becomes 2.
  if (flip_x != (size.x < 0)) item.placement.x_axis = -item.placement.x_axis;
  if (flip_y != (size.y < 0)) item.placement.y_axis = -item.placement.y_axis;
}

DrawMask MaskOf(const SpriteMask& mask) {
  // Static because the item keeps only a pointer to its look, and the returned mask outlives this
  // call.
  static const MaterialLook plain;
  DrawItem shape;
  shape.placement = mask.Owner()->LocalToWorld();
  shape.look = &plain;
  const bool sized = mask.size != Vec2();
  SetShape(shape, mask.sprite, sized ? DrawMode::Sliced : DrawMode::Simple, sized ? mask.size : mask.sprite.Size());
  return {shape, &mask};
}

}  // namespace

void DrawList::Gather() {
  items.clear();
  for (const Ref<Object>& root : Object::Roots()) GatherTree(*root, {});
  SortItems();

  cameras.clear();
  Camera::All().ForEach([this](const Camera& camera) {
    if (!camera.IsAwake() || camera.size <= 0) return;
    const auto is_before = [](const Camera* a, const Camera* b) { return a->order < b->order; };
    // upper_bound puts a camera behind those of equal order, so ties keep the roster's order: 0,
    // 5, 0 becomes first 0, second 0, 5.
    cameras.insert(std::upper_bound(cameras.begin(), cameras.end(), &camera, is_before), &camera);
  });
  // Passes that remain from the last call still hold their old contents, so FillPass has to reset
  // every field.
  passes.resize(cameras.size());
  for (size_t i = 0; i < cameras.size(); ++i) FillPass(*cameras[i], passes[i]);
}

void DrawList::GatherTree(const Object& object, const Affine& parent_to_world) {
  // An inactive object hides its whole subtree, while a disabled or fully transparent renderer
  // below hides only itself and its children are still visited.
  if (!object.IsActive()) return;
  const Affine to_world = parent_to_world * object.LocalToParent();
  const Renderer* renderer = object.GetRenderer();
  if (renderer != nullptr && renderer->enabled && renderer->color.a > 0) {
    GatherRenderer(*renderer, to_world, object.layer);
  }
  for (const Ref<Object>& child : object.Children()) GatherTree(*child, to_world);
}

void DrawList::GatherRenderer(const Renderer& renderer, const Affine& to_world, Layer layer) {
  DrawItem item;
  item.placement = to_world;
  item.look = &renderer.material.Look();
  item.color = item.look->lit ? renderer.color * AmbientTint() : renderer.color;
  item.renderer = &renderer;
  item.layer = layer;

  if (renderer.kind == Renderer::Kind::Sprite) {
    const auto& drawn = static_cast<const SpriteRenderer&>(renderer);
    SetShape(item, drawn.sprite, drawn.mode, drawn.Size(), drawn.flip_x, drawn.flip_y);
    if (item.sprite) items.push_back(item);
  } else if (renderer.kind == Renderer::Kind::Text) {
    // The text's colour is that of its letters alone, so it is not used as a tint on the outline.
    item.text = &static_cast<const TextRenderer&>(renderer);
    item.pivot = PivotOf(item.text->style.anchor);
    item.color = (item.look->lit ? AmbientTint() : Color()).WithAlpha(renderer.color.a);
    if (!item.text->text.empty()) items.push_back(item);
  } else {
    GatherParticles(static_cast<const ParticleSystem&>(renderer), item);
  }
}

void DrawList::GatherParticles(const ParticleSystem& system, const DrawItem& common) {
  for (const Particle& particle : system.particles) {
    if (!particle.sprite) continue;
    const Vec2 size = particle.sprite.Size();
    // Fits the longer side to the wanted length: a sprite of 2 by 1 at size 0.5 gets scale 0.25
    // and appears 0.5 by 0.25.
    const float scale = system.SizeOf(particle) / std::max(size.x, size.y);
    DrawItem& item = items.emplace_back(common);
    item.placement = common.placement * Affine::Placing(particle.position, particle.rotation, {scale, scale});
    item.color.a *= system.AlphaOf(particle);
    SetShape(item, particle.sprite, DrawMode::Simple, size);
  }
}

void DrawList::SortItems() {
  constexpr int64_t kOrdersPerLayer = int64_t{1} << 32;
  sorted.clear();
  for (size_t place = 0; place < items.size(); ++place) {
    const Renderer& renderer = *items[place].renderer;
    // Packs layer and order into one key. An order fits in 32 bits, so layers cannot overlap:
    // layer 1 at order -5 gives 4294967291, still above layer 0 at order 100. The place breaks
    // ties, which keeps tree order although std::sort is not stable.
    sorted.emplace_back(static_cast<int64_t>(renderer.sorting_layer) * kOrdersPerLayer + renderer.order, place);
  }
  std::sort(sorted.begin(), sorted.end());
}

void DrawList::FillPass(const Camera& camera, DrawPass& pass) const {
  pass.center = camera.Owner()->WorldPosition();
  pass.half_height = camera.size;
  pass.background = camera.background;
  pass.items.clear();
  for (const auto& entry : sorted) {
    const DrawItem& item = items[entry.second];
    if (camera.layers.Has(item.layer)) pass.items.push_back(&item);
  }
  pass.masks.clear();
  SpriteMask::All().ForEach([&](const SpriteMask& mask) {
    if (mask.IsAwake() && camera.layers.Has(mask.Owner()->layer)) pass.masks.push_back(MaskOf(mask));
  });
}

}  // namespace kobalune

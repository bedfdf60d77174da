#pragma once

#include <string>
#include <string_view>

#include "engine/core/vec.h"

namespace kobalune {

struct SpriteSource;

// A cheap handle to a drawing or to a picture of text; none by default. The same name always gives the same handle.
class Sprite {
 public:
  constexpr Sprite() = default;

  // Takes "sheet#id", "sheet#id.class.class", "text:key" or "text:key@language". An empty name gives none, and an
  // unknown one is a ContentError.
  static Sprite Find(std::string_view name);
  static bool Exists(std::string_view name);

  explicit constexpr operator bool() const { return source != nullptr; }
  constexpr bool operator==(const Sprite&) const = default;

  // Empty for none.
  const std::string& Name() const;
  // In world units; zero for none.
  Vec2 Size() const;
  // The point that lies on the object's position, as a fraction of the size from the bottom left.
  Vec2 Pivot() const;

  // What the sprite is drawn from; a fault for none.
  const SpriteSource& Source() const;

 private:
  explicit constexpr Sprite(const SpriteSource* found) : source(found) {}

  const SpriteSource* source = nullptr;
};

}  // namespace kobalune

#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace kobalune {

// What a material does to a sprite's pixels.
enum class MaterialEffect { Plain, Outline, Silhouette, Blur, Max };

struct MaterialLook {
  std::string name;
  // Whether the ambient light tints it.
  bool lit = false;
  // From 0, which covers what is behind, to 1, which only adds light to it.
  float glow = 0;
  // Its colour brightens what is behind in proportion, as a lamp does, so that dark lines stay dark.
  bool reveals = false;
  MaterialEffect effect = MaterialEffect::Plain;
  // The outline's or the silhouette's.
  Color color;
  // How far the outline or the blur reaches, in art units.
  float reach = 0;
};

// A handle to an entry of tables/materials.xml, compared by identity; "lit" by default.
class Material {
 public:
  constexpr Material() = default;

  // An unknown name is a ContentError.
  static Material Find(std::string_view name);

  constexpr bool operator==(const Material&) const = default;

  const std::string& Name() const { return Look().name; }
  const MaterialLook& Look() const;

 private:
  explicit constexpr Material(size_t place) : number(place) {}

  size_t number = 0;
};

}  // namespace kobalune

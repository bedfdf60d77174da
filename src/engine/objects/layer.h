#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace kobalune {

// An object's layer decides which camera draws it, which touches find it and what it has contacts with.
enum class Layer {
  Default,
  Ignore,
  UI,
  Field,
  MainContents,
  SubContents,
  ScrollContents,
  OccupiedContents,
  Character,
  Furniture,
  FurnitureSpot,
  FieldCharacter,
  FieldFurniture,
  Loading,
  Max,
};

// A set of layers, written "Default, UI" in content files.
class LayerMask {
 public:
  constexpr LayerMask() = default;
  constexpr LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) bits |= Bit(layer);
  }

  static LayerMask Find(std::string_view names);

  constexpr bool operator==(const LayerMask&) const = default;
  constexpr bool Has(Layer layer) const { return (bits & Bit(layer)) != 0; }
  constexpr LayerMask& operator|=(LayerMask other) {
    bits |= other.bits;
    return *this;
  }

 private:
  static constexpr uint32_t Bit(Layer layer) { return 1U << static_cast<uint32_t>(layer); }

  uint32_t bits = 0;
};

}  // namespace kobalune

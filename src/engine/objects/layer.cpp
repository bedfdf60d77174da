/*
 * Builds a mask from comma-separated layer names, parsing each one and adding its bit to the set.
 */
#include "engine/objects/layer.h"

#include "engine/content/parse.h"
#include "engine/core/text.h"

namespace kobalune {

LayerMask LayerMask::Find(std::string_view names) {
  LayerMask mask;
  for (const std::string_view name : Split(names, ',')) {
    Layer layer{};
    Parse(name, layer);
    mask |= {layer};
  }
  return mask;
}

}  // namespace kobalune

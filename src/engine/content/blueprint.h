#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/xml.h"
#include "engine/draw/renderer.h"
#include "engine/objects/layer.h"

namespace kobalune {

// An object as a template or scene describes it, with all includes and overrides worked in.
struct Blueprint {
  // The template at a path such as "Prefab/UI/Button", and the scene of a name, whose children are its top objects.
  static Blueprint OfTemplate(std::string_view path);
  static Blueprint OfScene(std::string_view name);
  // The file of a template's path; empty when it is no such path.
  static std::string FileOf(std::string_view path);

  // What holds for everything below an object too, unless that says otherwise.
  struct Look {
    Look Over(const Look& above) const;

    std::optional<Layer> layer;
    std::optional<Material> material;
    std::optional<MaskMode> mask;
    std::optional<SortingLayer> sorting_layer;
  };

  std::string name;
  std::string tag;
  Vec2 position;
  float z = 0;
  float rotation = 0;
  Vec2 scale{1, 1};
  bool active = true;
  Look look;
  std::vector<XmlNode> components;
  std::vector<Blueprint> children;
};

}  // namespace kobalune

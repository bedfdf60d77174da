#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/xml.h"
#include "engine/core/text.h"

namespace kobalune {

class Sheet;

// An element of a sheet.
struct Shape {
  const Sheet* sheet = nullptr;
  const XmlNode* node = nullptr;
};

// One SVG file of sprites and shapes. It is read once and kept.
class Sheet {
 public:
  // "food/fruit" is art/food/fruit.svg.
  static const Sheet& Find(std::string_view name);
  static bool Exists(std::string_view name);
  static std::vector<std::string> AllNames();

  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  const std::string& Name() const { return name; }
  // The rules of all its <style> elements.
  const std::string& Css() const { return css; }
  // The ids of its sprites, in the order of the file.
  const std::vector<std::string>& SpriteIds() const { return sprite_ids; }

  bool HasSprite(std::string_view id) const;
  // The element with this id; a ContentError when there is none.
  Shape Get(std::string_view id) const;

 private:
  explicit Sheet(std::string_view sheet_name);
  void Index(const XmlNode& node);

  std::string name;
  XmlNode root;
  std::string css;
  NameMap<const XmlNode*> elements;
  std::vector<std::string> sprite_ids;
};

}  // namespace kobalune

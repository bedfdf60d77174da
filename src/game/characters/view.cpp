/*
 * Builds the names by which sprites and clips are looked up.
 */
#include "game/characters/view.h"

#include "game/data/converter.h"

namespace kobalune {

Sprite SpriteInView(const std::string& name, View view) {
  static constexpr EnumArray<View, const char*> kClasses = {{{".down", ".up", ".side"}}};
  return name.empty() ? Sprite() : Sprite::Find(name + kClasses[view]);
}

const std::string& PoseClipName(Pose pose, Dir dir) {
  // Names are built on first use and kept, so the returned reference stays valid; left and right
  // share an entry.
  static EnumArray<Pose, EnumArray<View, std::string>> names;
  std::string& name = names[pose][ViewOf(dir)];
  if (name.empty()) name = Converter::PoseStr(pose) + "_" + Converter::DirSideStr(dir);
  return name;
}

}  // namespace kobalune

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/art/sprite.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"

namespace kobalune {

class Object;

// A load or unload under way. An empty one counts as done.
struct SceneOperation {
  int id = 0;

  explicit operator bool() const { return id != 0; }
  bool IsDone() const;
};

// Scenes lie on top of one another. Loading and unloading happen at the start of the next frame, in the order asked.
class Scenes {
 public:
  static SceneOperation Load(std::string_view name);
  // Nothing happens when no such scene is loaded.
  static SceneOperation Unload(std::string_view name);

  // The loaded scenes' names, oldest first.
  static List<std::string> Loaded();
  // The objects without a parent of a loaded scene.
  static List<Ref<Object>> RootsOf(std::string_view name);

  // Builds a scene's objects without running any callback, for looking at.
  static List<Ref<Object>> BuildDormant(std::string_view name);
  // Reads a scene that is on its way and names the sprites that its objects start with, and those that the game knows
  // it will show besides, so that they can be drawn ahead meanwhile. The game goes on exactly as without.
  static void Foresee(std::string_view name, std::vector<Sprite> besides = {});

 private:
  friend class Object;
  friend class World;

  static int Newest();
  static void CarryOutRequests();
  static void Reset();
};

}  // namespace kobalune

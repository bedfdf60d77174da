/*
 * Queues scene loads and unloads and carries them out in order, building objects from blueprints
 * that are kept by name. A load builds the scene under a temporary root, frees its objects as
 * roots of their own and then wakes them; an unload destroys the roots that bear the scene's id.
 * Foresee goes through the same blueprint ahead of time to collect the sprites to draw early.
 */
#include "engine/objects/scenes.h"

#include <algorithm>

#include "engine/art/sprite_source.h"
#include "engine/content/assembly.h"
#include "engine/content/template.h"
#include "engine/core/fault.h"
#include "engine/core/text.h"

namespace kobalune {
namespace {

struct Scene {
  int id = 0;
  std::string name;
  bool load = true;
};

List<Scene> loaded;
List<Scene> requests;
int last_requested = 0;
int last_done = 0;
std::string foreseen;

const Blueprint& BlueprintOf(std::string_view name) {
  static NameMap<Blueprint> blueprints;
  const auto found = blueprints.find(name);
  return (found != blueprints.end() ? found : blueprints.emplace(name, Blueprint::OfScene(name)).first)->second;
}

// A scene is built under one object, so that its objects can refer to one another, and then set free.
List<Ref<Object>> Release(const Assembly& assembly) {
  // A copy, since SetParent takes each object out of the root's own list.
  List<Ref<Object>> objects = assembly.Root()->Children();
  for (const Ref<Object>& object : objects) object->SetParent(nullptr);
  assembly.Root()->DestroyNow();
  return objects;
}

void NameSprites(const Blueprint& blueprint, bool follow_templates, std::vector<Sprite>& named);

// A template that needs arguments is left alone: only the code that builds it knows them.
void NameSpritesOfTemplate(std::string_view path, std::vector<Sprite>& named) {
  try {
    // Templates named inside a template are not followed, which keeps the search one level deep.
    NameSprites(Blueprint::OfTemplate(path), false, named);
  } catch (const ContentError&) {
  }
}

// The sprites that fields name, of the objects that are active from the start, and those of the templates that fields
// name, which the scene is likely to build as it sets up.
void NameSprites(const Blueprint& blueprint, bool follow_templates, std::vector<Sprite>& named) {
  if (!blueprint.active) return;
  for (const XmlNode& component : blueprint.components) {
    for (const XmlAttribute& attribute : component.attributes) {
      if (Sprite::Exists(attribute.value)) {
        named.push_back(Sprite::Find(attribute.value));
      } else if (follow_templates && Template::Exists(attribute.value)) {
        NameSpritesOfTemplate(attribute.value, named);
      }
    }
  }
  for (const Blueprint& child : blueprint.children) NameSprites(child, follow_templates, named);
}

int IdOf(std::string_view name) {
  for (const Scene& scene : loaded) {
    if (scene.name == name) return scene.id;
  }
  // No object bears -1, so an unknown name gives no roots and unloads nothing.
  return -1;
}

void LoadNow(const Scene& scene) {
  const Blueprint& blueprint = BlueprintOf(scene.name);
  // Listed before building, because new objects take the newest scene's id. Otherwise they would
  // go with the scene below.
  loaded.push_back(scene);
  const Assembly assembly(blueprint, nullptr);
  Release(assembly);
  // Woken only after the release, so that creation callbacks find the objects without the
  // temporary root.
  assembly.Awaken();
  if (scene.name == foreseen) NoteForeseenBuilt();
}

void UnloadNow(std::string_view name) {
  // Objects may make others as they go.
  for (auto objects = Scenes::RootsOf(name); !objects.empty(); objects = Scenes::RootsOf(name)) {
    for (const Ref<Object>& object : objects) {
      if (object) object->DestroyNow();
    }
  }
  // The scene stays listed until its roots are gone, since each round looks up its id by name.
  loaded.RemoveIf([id = IdOf(name)](const Scene& scene) { return scene.id == id; });
}

SceneOperation Request(std::string_view name, bool load) {
  requests.push_back({++last_requested, std::string(name), load});
  return {last_requested};
}

}  // namespace

// Requests are carried out in the order of their ids, so once 3 is done, 1 and 2 are too.
bool SceneOperation::IsDone() const { return id <= last_done; }

SceneOperation Scenes::Load(std::string_view name) { return Request(name, true); }
SceneOperation Scenes::Unload(std::string_view name) { return Request(name, false); }

List<std::string> Scenes::Loaded() {
  List<std::string> names;
  for (const Scene& scene : loaded) names.push_back(scene.name);
  return names;
}

List<Ref<Object>> Scenes::RootsOf(std::string_view name) {
  List<Ref<Object>> objects = Object::Roots();
  objects.RemoveIf([id = IdOf(name)](const Ref<Object>& object) { return object->scene != id; });
  return objects;
}

List<Ref<Object>> Scenes::BuildDormant(std::string_view name) { return Release(Assembly(BlueprintOf(name), nullptr)); }

void Scenes::Foresee(std::string_view name, std::vector<Sprite> besides) {
  foreseen = name;
  std::vector<Sprite> named = std::move(besides);
  NameSprites(BlueprintOf(name), true, named);
  std::ranges::sort(named, {}, [](Sprite sprite) { return sprite.Source().number; });
  named.erase(std::unique(named.begin(), named.end()), named.end());
  kobalune::Foresee(std::move(named));
}

int Scenes::Newest() { return loaded.empty() ? 0 : loaded.back().id; }

void Scenes::CarryOutRequests() {
  // Requests made while these run go into the emptied list and wait for the next call.
  for (const Scene& request : std::exchange(requests, {})) {
    Guarded([&] { request.load ? LoadNow(request) : UnloadNow(request.name); },
            [&] { return "scene " + request.name; });
    // Set even after a fault, so that nobody waits forever for a scene that failed.
    last_done = request.id;
  }
}

void Scenes::Reset() {
  loaded.clear();
  requests.clear();
  // Dropped requests count as done, and the numbering goes on, so old operations cannot match new
  // ones.
  last_done = last_requested;
}

}  // namespace kobalune

/*
 * Keeps the tree of objects: links, lookups, active state, placements and the components each
 * object owns. Objects without a parent stand in one shared list of roots, and Link and Unlink
 * keep that list and the children lists in step with the parent. Whether an object is active in
 * the tree is stored, not computed, so changes go through RefreshActive, which also tells the
 * components. Creation callbacks and destruction are handed to Lifecycle.
 */
#include "engine/objects/object.h"

#include <fmt/core.h>

#include "engine/draw/renderer.h"
#include "engine/objects/lifecycle.h"
#include "engine/objects/scenes.h"

namespace kobalune {
namespace {

List<Ref<Object>> roots;
int64_t last_id = 0;

template <class Test>
Ref<Object> FindActive(const List<Ref<Object>>& objects, Test test) {
  for (const Ref<Object>& object : objects) {
    // An inactive object has nothing active below it, so its whole branch is skipped.
    if (!object->IsActive()) continue;
    if (test(*object)) return object;
    if (const Ref<Object> found = FindActive(object->Children(), test)) return found;
  }
  return nullptr;
}

Ref<Object> FindStep(Object& from, std::string_view step) {
  if (step == ".") return &from;
  if (step == "..") return from.Parent();
  for (const Ref<Object>& child : from.Children()) {
    if (child->name == step) return child;
  }
  return nullptr;
}

}  // namespace

// The tree owns its objects: each is freed after it has been buried.
Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
  auto* object = new Object;
  object->name = std::move(name);
  object->id = ++last_id;
  object->scene = Scenes::Newest();
  object->active_in_tree = !parent || parent->active_in_tree;
  object->Link(parent);
  return object;
}

Object::~Object() = default;

Ref<Object> Object::FindNamed(std::string_view name) {
  return FindActive(roots, [name](const Object& object) { return object.name == name; });
}

Ref<Object> Object::FindTagged(std::string_view tag) {
  return FindActive(roots, [tag](const Object& object) { return object.tag == tag; });
}

const List<Ref<Object>>& Object::Roots() { return roots; }

void Object::Destroy() { Lifecycle::DestroyLater(*this); }
void Object::DestroyNow() { Lifecycle::Destroy(*this); }
// Scene ids start at 1, so no unload picks an object that bears 0.
void Object::KeepAcrossScenes() { scene = 0; }

void Object::Link(Ref<Object> new_parent) {
  parent = new_parent;
  (parent ? parent->children : roots).push_back(this);
}

void Object::Unlink() {
  (parent ? parent->children : roots).Remove(this);
  parent = nullptr;
}

void Object::SetParent(Ref<Object> new_parent) {
  if (new_parent == parent || dying) return;
  for (Ref<Object> above = new_parent; above; above = above->parent) {
    if (above == this) throw Fault(fmt::format("{} cannot be put below itself", Path()));
  }
  // The last step up leaves the scene of the topmost ancestor, so an object cut loose goes with
  // the scene it stood in. This must come before the old parent is let go.
  for (Ref<Object> above = parent; above; above = above->parent) scene = above->scene;
  Unlink();
  Link(new_parent);
  RefreshActive();
}

void Object::SetParentKeepingWorld(Ref<Object> new_parent) {
  if (new_parent == parent) return;
  const Vec3 world(WorldPosition(), WorldZ());
  const Vec2 world_scale = WorldScale();
  SetParent(new_parent);
  SetWorldPosition(world.Xy());
  SetWorldZ(world.z);
  const Vec2 above = parent ? parent->WorldScale() : Vec2(1, 1);
  // With a world scale of 2 under a parent of 4 the local scale becomes 0.5. A zero above cannot
  // be divided out, so the local scale then stays.
  if (above.x != 0 && above.y != 0) scale = {world_scale.x / above.x, world_scale.y / above.y};
}

Ref<Object> Object::Find(std::string_view path) {
  Ref<Object> at = this;
  while (at && !path.empty()) {
    // For "../door" the first step is ".." and "door" remains; that has no slash, so the whole
    // rest is the last step. An empty path gives this object itself.
    const size_t slash = std::min(path.find('/'), path.size());
    at = FindStep(*at, path.substr(0, slash));
    path.remove_prefix(std::min(slash + 1, path.size()));
  }
  return at;
}

Ref<Object> Object::Child(std::string_view path) {
  const Ref<Object> found = Find(path);
  if (!found) throw Fault(fmt::format("{} has no child \"{}\"", Path(), path));
  return found;
}

std::string Object::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Object::SetActive(bool active) {
  self_active = active;
  RefreshActive();
}

void Object::RefreshActive() {
  const auto due = [](const Object& object) {
    return object.self_active && (!object.parent || object.parent->IsActive());
  };
  if (active_in_tree == due(*this)) return;
  // All flags are set before the first callback, so callbacks see the finished state and may alter
  // the tree once the walk is over. Parents come first, as each child reads its parent's flag.
  Walk([&due](Object& object) {
    object.active_in_tree = due(object);
    for (const auto& component : object.components) component->owner_is_active = object.active_in_tree;
  });
  for (const Ref<Component>& component : Gather<Component>()) Lifecycle::Announce(component);
}

Affine Object::LocalToWorld() const { return parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent(); }

Vec2 Object::WorldPosition() const {
  Vec2 point = position;
  // Own rotation and scale do not move the object's origin, so only the ancestors' placements are
  // applied, nearest first.
  for (const Object* above = parent.Get(); above != nullptr; above = above->parent.Get()) {
    point = above->LocalToParent().Point(point);
  }
  return point;
}

void Object::SetWorldPosition(Vec2 world) { position = parent ? parent->ToLocal(world) : world; }
float Object::WorldZ() const { return parent ? parent->WorldZ() + z : z; }
void Object::SetWorldZ(float world_z) { z = parent ? world_z - parent->WorldZ() : world_z; }
Vec2 Object::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

Component& Object::Attach(std::unique_ptr<Component> component) {
  if (auto* drawn = dynamic_cast<Renderer*>(component.get())) {
    // Faults before the object is changed; the rejected component is freed with its pointer.
    if (renderer != nullptr) throw Fault(fmt::format("{} already has a renderer", Path()));
    renderer = drawn;
  }
  component->owning_object = this;
  component->owner_is_active = active_in_tree;
  Lifecycle::Enrol(*component);
  return *components.emplace_back(std::move(component));
}

void Object::Awaken(Component& component) { Lifecycle::Create(&component); }

void Object::Remove(Ref<Component> component) {
  if (!component || component->Owner() != this) return;
  if (component == renderer) renderer = nullptr;
  Lifecycle::Remove(*this, *component);
}

void Object::Send(Message message) {
  // Goes by index, since a handler may add components while the loop runs.
  for (int i = 0; i < components.Count(); ++i) components[i]->OnMessage(message);
  if (!message.handled) throw Fault(fmt::format("no component of {} answers \"{}\"", Path(), message.method));
}

void Destroy(Ref<Object> object) {
  if (object) object->Destroy();
}

void DestroyOwner(Ref<Component> component) {
  if (component) component->Owner()->Destroy();
}

}  // namespace kobalune

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "engine/objects/component.h"
#include "engine/objects/layer.h"

namespace kobalune {

class Renderer;

// A node of the scene tree: a name, a placement, components and ordered children.
class Object final : public Tracked {
 public:
  // An empty object. Without a parent it joins the scene that was loaded last.
  static Ref<Object> Create(std::string name, Ref<Object> parent = {});
  // The first active object with that name or tag, anywhere; none if there is none.
  static Ref<Object> FindNamed(std::string_view name);
  static Ref<Object> FindTagged(std::string_view tag);
  // The objects without a parent.
  static const List<Ref<Object>>& Roots();

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  // Removes the object and all below it at the end of the frame, or at once.
  void Destroy();
  void DestroyNow();
  // Lets an object without a parent outlive its scene.
  void KeepAcrossScenes();

  Ref<Object> Parent() const { return parent; }
  const List<Ref<Object>>& Children() const { return children; }
  // Makes this the last child of `new_parent`, keeping its local placement, or its place in the world.
  void SetParent(Ref<Object> new_parent);
  void SetParentKeepingWorld(Ref<Object> new_parent);
  // The object at a path such as "Frame/mask" or "../door", active or not. `Find` gives none where `Child` faults.
  Ref<Object> Find(std::string_view path);
  Ref<Object> Child(std::string_view path);
  std::string Path() const;
  // Counts up in the order of creation.
  int64_t Id() const { return id; }

  void SetActive(bool active);
  bool IsSelfActive() const { return self_active; }
  // Active itself and in all its ancestors.
  bool IsActive() const { return active_in_tree; }

  Affine LocalToParent() const { return Affine::Placing(position, rotation, scale); }
  Affine LocalToWorld() const;
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 world);
  float WorldZ() const;
  void SetWorldZ(float world_z);
  Vec2 WorldScale() const;
  // A point of this object's own space in the world, and back.
  Vec2 ToWorld(Vec2 local) const { return LocalToWorld().Point(local); }
  Vec2 ToLocal(Vec2 world) const { return LocalToWorld().InversePoint(world); }

  // Adds a component and runs its creation callbacks.
  template <class T>
  Ref<T> Add() {
    auto component = std::make_unique<T>();
    const Ref<T> added = component.get();
    Awaken(Attach(std::move(component)));
    return added;
  }
  // Takes a component off at once.
  void Remove(Ref<Component> component);

  // The first component of that kind or derived from it; none if there is none.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // The same on the object at `path`, which must exist.
  template <class T>
  Ref<T> Get(std::string_view path) {
    return Child(path)->Get<T>();
  }
  // The nearest one on this object or above it.
  template <class T>
  Ref<T> GetAbove() const {
    const Ref<T> own = Get<T>();
    return own || !parent ? own : parent->GetAbove<T>();
  }
  // All on this object and below it, active or not, depth first.
  template <class T>
  List<Ref<T>> Gather() {
    List<Ref<T>> found;
    Walk([&found](Object& object) {
      for (const auto& component : object.components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
      }
    });
    return found;
  }
  // Visits this object and all below it, depth first. `visit` must leave the tree's shape alone.
  template <class Visit>
  void Walk(Visit&& visit) {
    visit(*this);
    for (const Ref<Object>& child : children) child->Walk(visit);
  }

  const List<std::unique_ptr<Component>>& Components() const { return components; }
  // An object has at most one renderer.
  Renderer* GetRenderer() const { return renderer; }

  // Offers the message to each component; one that nobody answers is a fault.
  void Send(Message message);

  std::string name;
  std::string tag;
  Layer layer = Layer::Default;
  // The placement in the parent's space. z only orders touches, lowest first; rotation is in degrees, anticlockwise.
  Vec2 position;
  float z = 0;
  float rotation = 0;
  Vec2 scale{1, 1};

 private:
  friend class Assembly;
  friend class Lifecycle;
  friend class Scenes;

  Object() = default;
  Component& Attach(std::unique_ptr<Component> component);
  static void Awaken(Component& component);
  void Link(Ref<Object> new_parent);
  void Unlink();
  void RefreshActive();

  Ref<Object> parent;
  List<Ref<Object>> children;
  List<std::unique_ptr<Component>> components;
  Renderer* renderer = nullptr;
  int64_t id = 0;
  // The scene that an object without a parent goes with; 0 for none.
  int scene = 0;
  bool self_active = true;
  bool active_in_tree = true;
  bool dying = false;
};

// Destroys an object, or a component's object, at the end of the frame; nothing when it is already gone.
void Destroy(Ref<Object> object);
void DestroyOwner(Ref<Component> component);

}  // namespace kobalune

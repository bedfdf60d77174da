#pragma once

#include <string>
#include <string_view>

#include "engine/objects/object.h"

namespace kobalune {

// An object tree described in a content file, from which copies are made. None by default.
class Template {
 public:
  // "Prefab/UI/Button". An empty path gives none; an unknown one is a ContentError.
  static Template Find(std::string_view path);
  static bool Exists(std::string_view path);
  // All but those whose name starts with "_", which are only ever included.
  static List<Template> All();

  explicit operator bool() const { return entry != nullptr; }
  bool operator==(const Template&) const = default;
  const std::string& Path() const;
  // The name that its copies get: the root's own, or else the end of the path.
  const std::string& Name() const;

  // Builds a copy with its authored local placement, and runs its creation callbacks.
  Ref<Object> Instantiate(Ref<Object> parent = {}) const;
  // The same, giving the root's component of kind T.
  template <class T>
  Ref<T> Instantiate(Ref<Object> parent = {}) const {
    return Instantiate(parent)->template Get<T>();
  }
  // Builds a copy and reads its fields without running any callback, for looking at.
  Ref<Object> BuildDormant() const;
  // Reads its file, and the sheets of art that it names, so that its first copy does not wait for them.
  void ReadAhead() const;

 private:
  struct Entry;
  Entry& Loaded() const;

  Entry* entry = nullptr;
};

}  // namespace kobalune

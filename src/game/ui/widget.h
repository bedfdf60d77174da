#pragma once

#include "engine/engine.h"

namespace kobalune {

// The base of the small shared pieces. Each is the component at the root of its template.
class Widget : public Component {
 public:
  void Remove() { Owner()->Destroy(); }
  void RemoveAfter(float seconds);
  void SetPosition(Vec2 pos) { Owner()->position = pos; }

 protected:
  // A copy of the template at `pos` under `parent`.
  template <class T>
  static Ref<T> Place(Template source, Ref<Object> parent, Vec2 pos) {
    const Ref<Object> object = source.Instantiate(parent);
    object->position = pos;
    return object->Add<T>();
  }
  template <class T>
  static Ref<T> Place(std::string_view path, Ref<Object> parent, Vec2 pos) {
    return Place<T>(Template::Find(path), parent, pos);
  }

  void Play(std::string_view clip);
  // Adds to the draw order of all its parts.
  void Raise(int orders);
  void OnTap(Callback<> action);
  virtual void Timeout() { Remove(); }

 private:
  Routine Expire(float seconds);
};

}  // namespace kobalune

#pragma once

#include "engine/engine.h"

namespace kobalune {

// A component that writes down what the engine tells it, as "name:what".
class Probe final : public Component {
 public:
  struct Entry {
    void Declare(Fields& fields) { fields("amount", amount); }
    int amount = 0;
  };

  static Ref<Probe> Create(std::string name, Ref<Object> parent = {}) {
    return Object::Create(std::move(name), parent)->Add<Probe>();
  }
  // All that was written down since the last call, separated by spaces.
  static std::string TakeDiary();

  void Note(std::string_view what) const;
  void Mark(int number) const { Note(std::to_string(number)); }

  void Declare(Fields& fields) override;
  void OnMessage(Message& message) override { message.Handle("Mark", this, &Probe::Mark); }
  void OnCreate() override;
  void Update() override { on_update(); }
  void LateUpdate() override { on_late_update(); }
  void OnDestroy() override { on_destroy(); }
  void OnContactEnter(Ref<BoxCollider> /*other*/) override { Note("enter"); }
  void OnContactStay(Ref<BoxCollider> /*other*/) override { Note("stay"); }
  void OnContactExit(Ref<BoxCollider> other) override { Note("exit-" + other->Owner()->name); }

  Callback<> on_update;
  Callback<> on_late_update;
  Callback<> on_destroy;

  bool announce = false;
  Ref<Probe> partner;
  // Named only, as code names what it builds.
  Template makes;
  List<Entry> entries;
  EnumArray<MaskMode, int> by_mode;
};

}  // namespace kobalune

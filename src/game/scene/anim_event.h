#pragma once

#include "engine/engine.h"

namespace kobalune {

// Relays the key-frame event "Event" of its object's clips, and may remove its object when the animation has ended.
class AnimEvent : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnMessage(Message& message) override;
  void OnStart() override;
  void Update() override;

  void Event(int index);

  bool auto_destroy = false;

 private:
  bool randam_start = false;
  List<kobalune::Event<>> event_list;
  Ref<ClipPlayer> anim;
};

}  // namespace kobalune

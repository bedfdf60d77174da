#pragma once

#include "engine/engine.h"

namespace kobalune {

// Relays the key-frame event "Event" of its object's clips, and reports when the animation has ended.
class AnimEvent : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnMessage(Message& message) override;
  void OnStart() override;
  void Update() override;

  void Event(int index);
  void SetEventCallback(Callback<> call, int index);
  // Runs in every frame in which the animation is not playing.
  void SetFinishCallback(Callback<> call) { finish_call = std::move(call); }
  void RemoveFinishCallback() { finish_call = {}; }

  bool auto_destroy = false;

 private:
  bool randam_start = false;
  List<kobalune::Event<>> event_list;
  Callback<> finish_call;
  Ref<ClipPlayer> anim;
};

}  // namespace kobalune

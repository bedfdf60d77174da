#pragma once

#include "engine/engine.h"

namespace kobalune {

class TouchEvent;

// Turns the pointer into the events of the `TouchEvent` under it. Its modes decide which layers can be touched.
class TouchManager : public Component {
 public:
  enum class eMode { IGNORE, MAIN, SUB, UI, SCROLL, OCCUPIED, MAX };
  // JUDGE is a finger held on something draggable that has not moved far enough yet.
  enum class eState { NEUTRAL, DOWN, MOVE, JUDGE, DRAG };
  using Modes = List<eMode>;

  // In the world: where the finger went down, and where it was last seen.
  struct ScreenTouch {
    Vec2 start;
    Vec2 current;
  };

  static inline const Modes Ignore{eMode::IGNORE};
  static inline const Modes MainMode{eMode::MAIN, eMode::UI};
  static inline const Modes SubMode{eMode::SUB, eMode::UI};
  static inline const Modes OccupiedMode{eMode::OCCUPIED};

  void Declare(Fields& fields) override;
  void Update() override;

  void SetMode(const Modes& modes) { mode = modes; }
  void SetTargetCamera(Ref<Camera> camera) { target_camera = camera; }
  // The main camera, unless another one has been set.
  Ref<Camera> TargetCamera() const { return target_camera ? target_camera : Camera::Main(); }

  // The front-most object on the live layers under a pixel, whether it has a `TouchEvent` or not, passing over those
  // that a finger there does not reach. The tools that play the game ask it too, so that they list what a tap reaches.
  Ref<Object> GetObject(Vec2 screen_point) const;
  // The object's `TouchEvent`, if it has one.
  static Ref<TouchEvent> EventOf(Ref<Object> object);

  // A tap on nothing at all runs the `ClickUp` of every registered event.
  void RegisterScreenTouchEvent(Ref<TouchEvent> event) { screen_touch_action.push_back(event); }
  void RemoveScreenTouchEvent(Ref<TouchEvent> event) { screen_touch_action.Remove(event); }
  void ExecuteScreenTouchEvent();
  // Runs them only if a screen has added its own to the one that the interface always has, and tells whether it did.
  bool IsExecuteScreenTouchEvent();

  Modes mode = Ignore;
  eState state = eState::NEUTRAL;
  ScreenTouch touch_pos;

 private:
  // What the touch began on.
  struct TouchObjInfo {
    Ref<TouchEvent> evt;
    bool cancelled = false;
    bool use_drag = false;
  };

  Ref<TouchEvent> LookUp();
  void Press();
  void Hold();
  void Release();
  void CancelOnce();
  void EndTouch();

  Ref<Camera> target_camera;
  Ref<Object> obj;
  TouchObjInfo info;
  List<Ref<TouchEvent>> screen_touch_action;
};

}  // namespace kobalune

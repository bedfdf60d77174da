#pragma once

#include "engine/engine.h"

namespace kobalune {

// Fits a scene to the screen: it shrinks objects when the screen is narrower than the one that the game is laid out
// for, and pins objects to the screen's edges.
class FixUI : public Component {
 public:
  // Holds an object at a fraction of the screen, from the bottom left. A negative fraction leaves that axis alone.
  struct FixPos {
    void Declare(Fields& fields);
    bool operator==(const FixPos&) const = default;

    float posx = -1;
    float posy = -1;
    Ref<Object> obj{};
    Ref<Camera> target{};
    float default_z = 0;
  };

  static constexpr Vec2 BaseResultion{750, 1334};
  static inline Ref<FixUI> instance;

  // The scale that the present screen gives to scaled objects.
  static float Scale();
  // Places and scales everything now, without telling the listeners.
  static void Refresh();
  static void AddFixScale(Ref<Object> object);
  static void RemoveFixScale(Ref<Object> object);
  // A new pin is placed at the next adjustment.
  static void AddFixPos(const FixPos& pin);
  static void RemoveFixPos(const FixPos& pin);
  // Listeners hear the new size in pixels.
  static void AddCallbacks(Callback<Vec2> listener);

  void Declare(Fields& fields) override;
  void Update() override { Adjust(); }
  void LateUpdate() override;

  void Init();

 private:
  bool Adjust();

  List<Ref<Object>> FixScaleList;
  List<FixPos> FixPosList;
  // The screen size that was dealt with last.
  Vec2 size;
};

}  // namespace kobalune

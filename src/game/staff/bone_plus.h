#pragma once

#include "engine/engine.h"

namespace kobalune {

class ButtonObject;
class Drink;

// The little panel through which bones are spent, one at a time, on a dog's level or on something that is locked.
class BonePlus : public Component {
 public:
  enum class Mode { RUNK_UP, DRINK, ONSEN, VILLA, SKYTERRACE, MAX };

  static constexpr int ONSEN_NEED_BONE = 300;
  static constexpr int SKY_TERRACE_NEED_BONE = 300;

  static inline Ref<BonePlus> instance;

  // Each closes the panel that is open. The button stays down for as long as its panel shows.
  static void Open(Mode purpose, Ref<ButtonObject> button);
  static void Open(Ref<Drink> dispenser);

  static bool IsDisplay() { return static_cast<bool>(instance); }
  static void DestroyUI();
  // Shows the balance again, which may have changed while the panel was open.
  static void UpdataBoneStock();
  // A tap on the plus button; false when there is no bone to spend.
  static bool PushedPlus(Ref<ButtonObject> button);

  void Update() override;
  void OnDisable() override;

 private:
  struct Progress {
    int paid;
    int price;
  };

  void Init(Mode purpose);
  Progress GetProgress() const;
  void Redraw();
  void Spend();
  // Pays one bone in, and tells whether that was the last.
  bool Feed();
  void Unlock();

  Mode mode = Mode::RUNK_UP;
  int id = -1;  // the dog, or the villa's space
  Ref<Drink> drink;
  Ref<ButtonObject> current_button;
  Ref<ButtonObject> button_bone;
  float hold_time = 0;
  float plus_time = 0;  // since the last bone spent by holding
};

}  // namespace kobalune

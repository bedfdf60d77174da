#pragma once

#include "engine/engine.h"
#include "game/services/review_state.h"

namespace kobalune {

class ButtonObject;
class Manager;

// The dialog that asks, once, whether the player likes the game and would rate it.
class Review : public Component {
 public:
  using State = ReviewState;
  enum class Button { Yes, No, OK, Max };

  static inline Ref<Review> instance;

  // `callback` runs when the dialog has closed.
  static Ref<Review> Create(Ref<Manager> m, Callback<> callback);
  static void Pushed(Button button);

  void Declare(Fields& fields) override;
  void Update() override;

  State state = State::None;

 private:
  void Ask(State question);
  void Close();

  Ref<Manager> m;
  Ref<ClipPlayer> anim;
  Ref<SpriteRenderer> text;
  EnumArray<Button, Ref<ButtonObject>> buttons;
  Callback<> callback;
};

}  // namespace kobalune

#pragma once

#include "engine/engine.h"
#include "game/scene/button_group.h"
#include "game/scene/button_state.h"
#include "game/scene/button_style.h"
#include "game/scene/button_type.h"
#include "game/scene/touch_event.h"

namespace kobalune {

// Every button of the game. It looks pressed under the finger, and hands itself to the interface's dispatcher when the
// finger lifts; its `type` and `id` say what it does.
class ButtonObject : public Component {
 public:
  // How a press shows: by an outline and the clip "PushedButton", or by another face.
  enum class Mode { None = -1, Drop, Button, Max };
  using State = ButtonState;
  using ButtonStyle = kobalune::ButtonStyle;
  using Group = ButtonGroup;
  using Type = ButtonType;

  void Declare(Fields& fields) override;

  // Starts listening to touches and remembers the default colours. Only the first call acts.
  void Init();
  // The same for a paint swatch of that colour, which does not look pressed under the finger.
  void PaletteInit(Color color);

  void Depression();
  void Convex();
  // The finger has left the button.
  void Cancel();
  // Presses the button. It stays down until somebody calls `Convex`.
  void PushedUp();
  // Shows it as its group's current button without running its handler.
  void SetKeepDepression();

  // Switches touches on or off; the look stays.
  void SetEnabled(bool touchable);
  // Gives the face another of the colours of art/ui/buttons.svg.
  void SetFace(std::string colour);
  const std::string& Face() const { return face; }
  void SetButtonColor(Color color) { Tint(sr, color); }
  void SetMarkColor(Color color) { Tint(mark, color); }
  void SetBgColor(Color color) { Tint(bg, color); }
  void DefaultButtonColor() { Tint(sr, sr_color); }
  void DefaultMarkColor() { Tint(mark, mark_color); }
  void DefaultBgColor() { Tint(bg, bg_color); }
  void DefaultFace() { SetFace(default_face); }
  void SetMarkSprite(Sprite sprite) { mark->sprite = sprite; }
  void SetButtonReversedY(bool reversed);
  void SetAnimation(std::string_view clip, float speed, float start) { Animation()->Play(clip, speed, start); }
  void Stop() { Animation()->Stop(); }

  Ref<TouchEvent> GetTouchEvent() const { return Owner()->Get<TouchEvent>(); }
  void AddDown(Callback<> call) { GetTouchEvent()->ClickDown.Add(std::move(call)); }
  void AddMove(Callback<> call) { GetTouchEvent()->ClickMove.Add(std::move(call)); }
  void AddUp(Callback<> call) { GetTouchEvent()->ClickUp.Add(std::move(call)); }
  void AddCancel(Callback<> call) { GetTouchEvent()->ClickCancel.Add(std::move(call)); }

  Mode mode = Mode::Button;
  ButtonStyle style = ButtonStyle::Separate;
  Group group = Group::None;
  Type type = Type::None;
  // The item that the button stands for: a row, an area, a dog.
  int id = -1;
  State state = State::Convex;
  // The face, the pictogram and a background; each may be missing.
  Ref<SpriteRenderer> sr;
  Ref<SpriteRenderer> mark;
  Ref<SpriteRenderer> bg;
  // Takes over when this button is pressed again while it is its group's current one.
  Ref<ButtonObject> default_button;

 private:
  static void Tint(Ref<SpriteRenderer> part, Color color);
  Ref<ClipPlayer> Animation() const { return Owner()->Get<ClipPlayer>(); }
  void ShowState();
  void ShowDrop(bool pressed);
  void ShowFace();
  void Sink(bool pressed);

  std::string face;
  std::string default_face;
  Color sr_color;
  Color mark_color;
  Color bg_color;
  List<Ref<Renderer>> renderers;
  bool bound = false;
  bool sunk = false;
};

}  // namespace kobalune

/*
 * Turns touches into a look and a press. Init hooks Depression, Cancel and PushedUp to the touch
 * events; Depression and Convex redraw through ShowState, where the mode picks an outline with a
 * clip or a swapped face. The state tells how the button stands, while sunk remembers the look
 * last drawn, so that repeated calls do not shift the artwork twice.
 */
#include "game/scene/button_object.h"

#include "game/data/material_data.h"
#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr std::string_view kPushedClip = "PushedButton";
// How far a pressed key gives way.
constexpr float kSinkDepth = 0.01F;
// A swatch's height, as a multiple of its drawing's.
constexpr float kSwatchHeight = 1.6F;
constexpr float kPressedSwatchHeight = 1.7F;

}  // namespace

KOBALUNE_COMPONENT(ButtonObject);

void ButtonObject::Declare(Fields& fields) {
  fields("mode", mode);
  fields("style", style);
  fields("face", face);
  fields("group", group);
  fields("type", type);
  fields("id", id);
  fields("sr", sr);
  fields("mark", mark);
  fields("bg", bg);
  fields("default_button", default_button);
}

void ButtonObject::Init() {
  // A second pass would add the listeners again and could take a temporary tint for the default
  // colour.
  if (std::exchange(bound, true)) return;
  Utils::SetList(Owner(), renderers);
  AddDown({this, &ButtonObject::Depression});
  AddCancel({this, &ButtonObject::Cancel});
  AddUp({this, &ButtonObject::PushedUp});
  if (sr) sr_color = sr->color;
  if (mark) mark_color = mark->color;
  if (bg) bg_color = bg->color;
  // A face set before Init becomes the one that DefaultFace restores.
  default_face = face;
}

void ButtonObject::PaletteInit(Color color) {
  Init();
  sr_color = color;
  DefaultButtonColor();
  // Init has just added this listener. PushedUp stays, so a swatch can still be chosen.
  GetTouchEvent()->ClickDown.Remove({this, &ButtonObject::Depression});
}

void ButtonObject::Depression() {
  if (state != State::Convex) return;
  state = State::Depression;
  ShowState();
}

void ButtonObject::Convex() {
  state = State::Convex;
  ShowState();
}

void ButtonObject::Cancel() {
  // A button that is kept pressed stays down when a finger slides off it.
  if (state == State::Depression) Convex();
}

void ButtonObject::PushedUp() {
  // Set before the dispatcher runs, so that a Convex called from there is not overwritten.
  state = State::KeepDepression;
  UI::PushedButton(this);
}

void ButtonObject::SetKeepDepression() {
  // Draws the pressed look only if the button was released; the state is then raised to the
  // lasting one.
  Depression();
  state = State::KeepDepression;
  UI::SetCurrentButton(group, this);
}

void ButtonObject::SetEnabled(bool touchable) {
  if (const Ref<BoxCollider> collider = Owner()->Get<BoxCollider>()) collider->enabled = touchable;
}

void ButtonObject::SetFace(std::string colour) {
  face = std::move(colour);
  ShowFace();
}

void ButtonObject::SetButtonReversedY(bool reversed) {
  const float size = std::abs(Owner()->scale.x);
  Owner()->scale = {1, reversed ? -size : size};
}

void ButtonObject::Tint(Ref<SpriteRenderer> part, Color color) {
  if (part) part->color = color;
}

void ButtonObject::ShowState() {
  const bool pressed = state != State::Convex;
  if (mode == Mode::Drop) ShowDrop(pressed);
  if (mode == Mode::Button) {
    // The face goes first, because Sink measures the sprite that it has just set for a swatch.
    ShowFace();
    Sink(pressed);
  }
}

void ButtonObject::ShowDrop(bool pressed) {
  for (const Ref<Renderer>& renderer : renderers) {
    if (renderer) MaterialData::SetMaterial(pressed ? MaterialType::UIOutline : MaterialType::UI, renderer);
  }
  const Ref<ClipPlayer> anim = Animation();
  if (!anim || std::exchange(sunk, pressed) == pressed) return;
  const float at_rest = pressed ? 0 : 1;
  // Releasing plays the clip backwards. If it is still running, it turns round where it is: let go
  // at 0.4, it goes back from 0.4 instead of jumping to 1.
  anim->Play(kPushedClip, pressed ? 1 : -1, anim->IsPlaying(kPushedClip) ? anim->NormalizedTime() : at_rest);
}

void ButtonObject::ShowFace() {
  const Sprite plain = SpriteCommon::GetIconButton(state, style);
  // A coloured face is found under the plain sprite's name, a dot and the colour, so each state
  // has its own variant.
  if (sr && plain) sr->sprite = face.empty() ? plain : Sprite::Find(plain.Name() + "." + face);
}

// Goes by the look that is showing, not by the state: a button can be pressed without having looked it.
void ButtonObject::Sink(bool pressed) {
  if (std::exchange(sunk, pressed) == pressed) return;
  const float shift = pressed ? -kSinkDepth : kSinkDepth;
  switch (style) {
    case ButtonStyle::Separate:
    case ButtonStyle::SeparateMini:
      sr->size.y += shift;
      // These two styles shrink the face by 0.01 and also lower the pictogram by as much; the next
      // two only lower the pictogram.
      [[fallthrough]];
    case ButtonStyle::Concate:
    case ButtonStyle::ConcateTerm:
      mark->Owner()->position.y += shift;
      break;
    case ButtonStyle::PaletteNormal:
    case ButtonStyle::PaletteExterior:
    case ButtonStyle::PaletteInterior:
      // Computed afresh from the sprite, not shifted: a drawing 0.5 high shows at 0.8, or 0.85
      // when pressed.
      sr->size.y = sr->sprite.Size().y * (pressed ? kPressedSwatchHeight : kSwatchHeight);
      break;
    default:
      break;
  }
}

}  // namespace kobalune

// The one feel icon that a figure shows of itself.
#include "game/characters/character.h"
#include "game/characters/feels.h"
#include "game/scene/manager.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr Vec2 kFeelPos{0.04F, 0.23F};
// The higher of the two positions, used by AdjustFeelPos while the figure has speech.
constexpr Vec2 kFeelPosWithSpeech{0.04F, 0.32F};
constexpr int kFeelSeconds = 3;
constexpr int kBanSeconds = 2;

bool IsOnScreen(const Character& figure) { return figure.m->scene_type == SceneType::Field; }

// The setters that ask this first leave a matching icon alone, so calling them again does not
// restart its time.
bool Shows(const Character& figure, FeelsType picture) { return figure.feel && figure.feel->type == picture; }

// Replaces the figure's icon; false when it ignores icons.
bool ShowFeel(Character& figure, void (Feels::*preset)(), int seconds) {
  // SetFeel overwrites the pointer without destroying what it held, so the old icon has to go
  // first.
  figure.RemoveFeel();
  // An ignoring figure has no icon now, and the preset below would run on null.
  if (!figure.SetFeel(seconds)) return false;
  (*figure.feel.*preset)();
  IsOnScreen(figure) ? figure.feel->FieldMask() : figure.feel->KeepApart();
  return true;
}

}  // namespace

bool Character::SetFeel(int seconds) {
  if (ignore_feel) {
    RemoveFeel();
    return false;
  }
  feel = Feels::Create(Owner());
  feel->SetOrderInLayer(m->last_order_in_layer + 1);
  feel->SetPosition(kFeelPos);
  feel->SetExpires(static_cast<float>(seconds));
  return true;
}

void Character::RemoveFeel() {
  if (feel) feel->Destroy();
  feel = nullptr;
}

void Character::SetFeeldissatisfied() {
  if (!Shows(*this, FeelsType::Bad)) ShowFeel(*this, &Feels::SetBad, kFeelSeconds);
}

void Character::SetHungry() {
  if (!ShowFeel(*this, &Feels::SetLuch, kFeelSeconds)) return;
  // Must follow ShowFeel, whose KeepApart would otherwise have the last word on the mask.
  if (!IsOnScreen(*this) && UI::GetField()) feel->SetMask(MaskMode::None, MaterialType::Character, Layer::Ignore);
}

void Character::SetImpassable() {
  if (!IsOnScreen(*this) && !Shows(*this, FeelsType::Impassable)) ShowFeel(*this, &Feels::SetImpassable, kFeelSeconds);
}

void Character::SetBan() {
  if (!Shows(*this, FeelsType::X)) ShowFeel(*this, &Feels::SetBan, kBanSeconds);
}

// SetFeel starts an icon at kFeelPos whatever speech holds, so this has to run after either of
// them changes.
void Character::AdjustFeelPos() {
  if (feel) feel->SetPosition(speech ? kFeelPosWithSpeech : kFeelPos);
}

}  // namespace kobalune

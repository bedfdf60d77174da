/*
 * Handles one cell: a tap starts Digging, which closes the cell to touch and starts Uncover, which
 * shows the contents and reports to the manager. A cell stays untouchable until the manager opens
 * it.
 */
#include "game/minigames/dig_panel.h"

#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/minigames/dig_manager.h"
#include "game/scene/sound.h"
#include "game/scene/touch_event.h"
#include "game/ui/finger.h"

namespace kobalune {
namespace {

constexpr int kSoils = 5;
constexpr float kUncoverSeconds = 0.2F;
constexpr Vec2 kFingerPos{-0.03F, -0.04F};

}  // namespace

KOBALUNE_COMPONENT(DigPanel);

Ref<Object> DigPanel::CreateContents(DigType kind, Ref<Object> parent) {
  const Ref<SpriteRenderer> picture = Utils::Load<SpriteRenderer>("Prefab/Dig/BoneContents", parent);
  // The sprite is found by the enumerator's name, so renaming a DigType also means renaming its
  // sprite.
  picture->sprite = Sprite::Find(fmt::format("games/dig#{}", EnumName(kind)));
  return picture->Owner();
}

void DigPanel::Declare(Fields& fields) {
  fields("touch", touch);
  fields("sp", sp);
}

void DigPanel::OnCreate() {
  sp->sprite = SpriteCommon::GetDigPanel(Random::Range(0, kSoils));
  sp->flip_x = Random::Range(0, 2) == 0;
  SetTouchable(false);
  touch->ClickUp.Add({this, [this] {
                        // Only taps by the player are checked here; Finished calls Digging
                        // directly to open cells when no taps are left.
                        if (DigManager::dig_instance->remind_tap > 0) Digging();
                      }});
}

void DigPanel::SetTouchable(bool touchable) { touch->SetEnabled(touchable); }

void DigPanel::SetFinger() {
  SetTouchable(true);
  finger = Finger::Create(Owner(), kFingerPos);
}

void DigPanel::Digging() {
  Sound::PlaySe(SeType::Digging);
  // Set before the wait in Uncover, so the cell cannot be dug twice meanwhile.
  dug = true;
  SetTouchable(false);
  DestroyOwner(finger);
  StartRoutine(Uncover(Utils::Load("Prefab/Dig/hole", Owner())));
}

Routine DigPanel::Uncover(Ref<Object> hole) {
  if (type != DigType::None) {
    co_await WaitSeconds{kUncoverSeconds};
    CreateContents(type, hole);
  }
  // Comes last, so the game moves on only once the find is visible; an empty cell reports without
  // the pause.
  DigManager::dig_instance->Report(*this);
}

}  // namespace kobalune

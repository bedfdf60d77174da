/*
 * Hangs a padlock on an object and, if that object is a button, pales the button until Unlock.
 * Create keeps the button's own face for Unlock to put back; without a button, both skip that
 * part. The remaining methods fit the padlock to where it hangs: its layer, mask and order, and
 * whether it takes touches itself.
 */
#include "game/ui/lock.h"

#include "game/data/prefab_data.h"
#include "game/scene/button_object.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/scene/touch_event.h"
#include "game/ui/common.h"

namespace kobalune {
namespace {

constexpr float kOpenSeconds = 3;
constexpr float kSoundGap = 0.3F;
constexpr Color kPaleMark{1, 1, 1, 0.42F};

}  // namespace

Ref<Lock> Lock::Create(Ref<Object> parent, Vec2 pos, LockType type) {
  const auto lock = Place<Lock>(PrefabData::GetLockIcon(), parent, pos);
  lock->type = type;
  lock->body = lock->Owner()->Get<SpriteRenderer>("body");
  lock->handle = lock->Owner()->Get<SpriteRenderer>("body/handle");
  lock->button = parent->Get<ButtonObject>();
  if (!lock->button) return lock;
  // Has to be read before SetFace, or Unlock would put back "biscuit".
  lock->button_face = lock->button->Face();
  lock->button->SetFace("biscuit");
  lock->button->SetMarkColor(kPaleMark);
  return lock;
}

void Lock::Deny() { Play("LockDeny"); }

void Lock::Unlock() {
  Play("Unlock");
  RemoveAfter(kOpenSeconds);
  Sound::PlaySe(kSoundGap, {SeType::OpenKey, SeType::Unlock});
  // The button gets its looks back at once, while the padlock stays for the 3 seconds of
  // kOpenSeconds.
  if (!button) return;
  button->SetFace(button_face);
  button->DefaultMarkColor();
}

void Lock::FieldMask(int order_in_layer) { Restyle(order_in_layer, Layer::Field, MaskMode::Inside); }

void Lock::FieldMaskVilla(int order_in_layer) { Restyle(order_in_layer, Layer::UI, MaskMode::None); }

void Lock::Restyle(int order_in_layer, Layer layer, MaskMode mask) {
  for (const Ref<Renderer>& part : body->Owner()->Gather<Renderer>()) {
    part->Owner()->layer = layer;
    part->sorting_layer = SortingLayer::Default;
    part->mask = mask;
    // Body and handle share the given order and the other parts go one below: 10 puts those at 9.
    part->order = part == body || part == handle ? order_in_layer : order_in_layer - 1;
  }
}

void Lock::SetTerritory(Ref<Territory> host) {
  territory = host;
  for (const auto& part : {handle, body}) territory->AddBg(part);
}

void Lock::SetTouchEvent(Vec2 size, Callback<> action) {
  Common::AddCollider(Owner(), {}, size);
  Owner()->Add<TouchEvent>();
  OnTap(std::move(action));
}

void Lock::SetTouchEnabled(bool touchable) {
  // A padlock that never went through SetTouchEvent may have no TouchEvent, and then nothing
  // happens.
  if (const Ref<TouchEvent> touch = Owner()->Get<TouchEvent>()) touch->SetEnabled(touchable);
}

}  // namespace kobalune

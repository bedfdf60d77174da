/*
 * Keeps listed objects scaled and pinned to the present screen size. Update and LateUpdate both
 * call Adjust, which does nothing while the recorded size still matches the screen. Only
 * LateUpdate and Refresh record a new size, and only LateUpdate tells the listeners.
 */
#include "game/scene/fix_ui.h"

namespace kobalune {
namespace {

// Shared by all scenes; a listener goes with its owner.
Event<Vec2> size_changed;

void Place(const FixUI::FixPos& pin) {
  const Vec2 point = pin.target->ScreenToWorld(Screen::Size() * Vec2(pin.posx, pin.posy));
  const Vec2 now = pin.obj->WorldPosition();
  pin.obj->SetWorldPosition({pin.posx >= 0 ? point.x : now.x, pin.posy >= 0 ? point.y : now.y});
  // Pins listed when Init runs have their depth read there; one added later uses the default_z
  // that it brings along.
  pin.obj->SetWorldZ(pin.default_z);
}

}  // namespace

KOBALUNE_COMPONENT(FixUI);

void FixUI::FixPos::Declare(Fields& fields) {
  fields("posx", posx);
  fields("posy", posy);
  fields("obj", obj);
  fields("target", target);
}

void FixUI::Declare(Fields& fields) {
  fields("FixScaleList", FixScaleList);
  fields("FixPosList", FixPosList);
}

void FixUI::Init() {
  instance = this;
  for (FixPos& pin : FixPosList) pin.default_z = pin.obj->WorldZ();
  Adjust();
}

float FixUI::Scale() {
  const Vec2 screen = Screen::Size();
  // On a screen of 600 by 1334 this gives 0.8; at the base proportions or wider it stays at 1, so
  // nothing is enlarged.
  return std::min(1.0F, (screen.x / screen.y) / (BaseResultion.x / BaseResultion.y));
}

void FixUI::Refresh() {
  // An empty size differs from the screen's, which forces Adjust to run. Recording the real size
  // afterwards keeps LateUpdate from reporting a change.
  instance->size = {};
  instance->Adjust();
  instance->size = Screen::Size();
}

void FixUI::AddFixScale(Ref<Object> object) {
  instance->FixScaleList.push_back(object);
  object->scale = {Scale(), Scale()};
}

void FixUI::RemoveFixScale(Ref<Object> object) { instance->FixScaleList.Remove(object); }
void FixUI::AddFixPos(const FixPos& pin) { instance->FixPosList.push_back(pin); }
// Pins are compared by all their fields, default_z included.
void FixUI::RemoveFixPos(const FixPos& pin) { instance->FixPosList.Remove(pin); }
void FixUI::AddCallbacks(Callback<Vec2> listener) { size_changed.Add(std::move(listener)); }

void FixUI::LateUpdate() {
  if (!Adjust()) return;
  size = Screen::Size();
  size_changed(size);
}

// Scaling comes first, since it would move the pins that hang below a scaled object.
bool FixUI::Adjust() {
  if (size == Screen::Size()) return false;
  // Entries whose object is gone must be dropped first, since the loops below use each object
  // unchecked.
  FixScaleList.RemoveIf([](const Ref<Object>& object) { return !object; });
  FixPosList.RemoveIf([](const FixPos& pin) { return !pin.obj; });
  for (const Ref<Object>& object : FixScaleList) object->scale = {Scale(), Scale()};
  for (const FixPos& pin : FixPosList) Place(pin);
  return true;
}

}  // namespace kobalune

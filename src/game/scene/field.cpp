/*
 * Runs the life of a framed screen, from its template to its removal. Open cleans up the screen
 * before it, then BeginOpening builds the new one, lets it add its contents and only then
 * publishes it as instance. From there LateUpdate drives the state by the frame's clip: Open turns
 * into Running once the bars are at rest, Close ends in Clean, and Refresh leads back to Open. The
 * same clip serves both directions, since closing plays it backwards.
 */
#include "game/scene/field.h"

#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/data/utils.h"
#include "game/furniture/furniture.h"
#include "game/furniture/villa_manager.h"
#include "game/scene/main_touch.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/scene/touch_event.h"
#include "game/scene/touch_manager.h"
#include "game/services/ad_manager.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr std::string_view kFrameOpen = "FrameOpen";
// A frame closes this much faster than it opens.
constexpr float kClosingPace = 1.5F;

// Flyer and cooking screens have a template per area; the others depend on the type alone.
Template TemplateOf(FieldType type, int area) {
  if (type == FieldType::Flyers) return PrefabData::GetFieldFlyer(area);
  if (type == FieldType::Cooking) return PrefabData::GetFieldCooking(area);
  return PrefabData::GetField(type);
}

// The padlock buttons of the spa and the mountains are hidden while a screen is open.
void RestoreAreaLocks() {
  // The makeover screen keeps the padlocks hidden, so they are not brought back while it is next.
  if (UI::GetUiBottomNextType() == BottomType::Makeover) return;
  const Data& data = *Data::instance;
  if (data.main_area == Area::SPA && data.onsen_release == 0) UI::SetActitveOnsenLock(true);
  if (data.main_area == Area::MOUNTAINOUS && data.sky_terrace_release == 0) UI::SetActitveSkyTerraceLock(true);
}

}  // namespace

void Field::LoadObject::Declare(Fields& fields) {
  fields("type", type);
  fields("prefab", prefab);
  fields("path", path);
}

void Field::RegistLight::Declare(Fields& fields) {
  fields("id", id);
  fields("pos", pos);
}

void Field::Declare(Fields& fields) {
  Manager::Declare(fields);
  fields("type", type);
  fields("load_objects", load_objects);
  fields("regist_light", regist_light);
}

Ref<Field> Field::Open(Type kind, Ref<Manager> host, float speed) {
  return Open(kind, host, Camera::Main()->Owner(), speed);
}

Ref<Field> Field::Open(Type kind, Ref<Manager> host, Ref<Object> parent, float speed) {
  // The old screen must go first: its Clean returns touch to the main mode, which would undo the
  // mode set for the new one.
  if (instance) instance->Clean();
  const Ref<Field> screen = TemplateOf(kind, host->area).Instantiate<Field>(parent);
  screen->BeginOpening(host, speed);
  return screen;
}

void Field::BeginOpening(Ref<Manager> host, float speed) {
  frame_speed = speed;
  Init(host);
  Post();
  // The lamps need the default territory, which Init has set up by now.
  for (const RegistLight& light : regist_light) {
    Furniture::Create(this, FurnitureType::Light, light.id, Dir::Down, light.pos, GetDefaultTerritory()->id, false)
        ->FieldMask(MaterialType::None);
  }
  tm->SetMode(TouchManager::SubMode);
  SetFixUIScale();
  FixUI::Refresh();
  Sound::PlaySe(SeType::FieldOpen);
  // Set after Init and Post, so code that runs inside them does not find this screen here yet.
  instance = this;
  UI::SetActitveOnsenLock(false);
  UI::SetActitveSkyTerraceLock(false);
  UI::SetMissionGetMark(false);
  VillaManager::SetActiveLockIcon(false);
}

void Field::SetFixUIScale() { FixUI::AddFixScale(Owner()); }

void Field::Init(Ref<Manager> host) {
  SetProperty(host);
  // The loaded parts are put in before the frame, the territories and the dog, and SetProperty has
  // to come first of all because it supplies the host's data, area and touch manager.
  SetObject();
  OpenFrame();
  state = State::Open;
  SetTerritory();
  main_dog = CreateDog(Data::instance->main_id);
}

void Field::SetProperty(Ref<Manager> host) {
  m = host;
  data = host->data;
  scene_type = SceneType::Field;
  area = host->area;
  tm = host->tm;
}

void Field::SetObject() {
  for (const LoadObject& load : load_objects) {
    const Ref<Object> parent = Owner()->Find(load.path);
    // A path that leads nowhere or an empty template is skipped without a word.
    if (parent && load.prefab) load.prefab.Instantiate(parent)->name = EnumName(load.type);
  }
}

void Field::OpenFrame() {
  anim = Owner()->Get<ClipPlayer>();
  frame_top = Owner()->Child("Frame/frame_top");
  frame_bottom = Owner()->Child("Frame/frame_bottom");
  mask = Owner()->Child("Frame/mask");
  // The resting places are read before the clip starts to move the bars; AdjustFramePos measures
  // against them and returns the frame to them.
  default_frame_pos_top = Utils::Ceil3rd(frame_top->position);
  default_frame_pos_bottom = Utils::Ceil3rd(frame_bottom->position);
  default_mask_scale = mask->scale;
  anim->Play(kFrameOpen, frame_speed);
  AdManager::LoadVideo();
}

void Field::SetCancelTouchEvent(Callback<> action) {
  // A screen without a bg_filter child gets no cancel touch, and touch stays null, which _close
  // checks before it unregisters.
  touch = Owner()->Get<TouchEvent>("bg_filter");
  if (!touch) return;
  touch->ClickUp.Add(std::move(action));
  tm->RegisterScreenTouchEvent(touch);
}

void Field::LateUpdate() {
  if (state == State::Open && AdjustFramePos()) {
    // Freezes the clip instead of letting it run out, so that it cannot move the bars any further.
    // Rewind later starts from the time it stopped at.
    anim->speed = 0;
    state = State::Running;
    text_data.SetEnabled(true);
    // The flag is true for the first opening only; reopening after Refresh passes false.
    CompletedOpen(std::exchange(first_time, false));
  } else if (state == State::Running) {
    AdjustFramePos();
  } else if (state == State::Close && !anim->IsPlaying()) {
    // The screen is removed only when the backward clip has ended, so the closing can be seen.
    Clean();
  } else if (state == State::Refresh && !anim->IsPlaying()) {
    anim->Play(kFrameOpen, frame_speed);
    state = State::Open;
    // Runs while the frame is shut and the texts are hidden, so contents can be swapped unseen.
    // The state is set before it, so a Close made inside the call is not overwritten.
    refresh_call();
  }
}

// Tells whether the top bar has reached its height, and if so puts the frame exactly at rest.
bool Field::AdjustFramePos() {
  // Both heights are rounded to the same grid, so a tiny float difference cannot keep the frame
  // from counting as open.
  if (Utils::Ceil3rd(frame_top->position.y) < default_frame_pos_top.y) return false;
  frame_top->position = default_frame_pos_top;
  frame_bottom->position = default_frame_pos_bottom;
  mask->scale = default_mask_scale;
  return true;
}

void Field::Refresh(Callback<> call) {
  text_data.SetEnabled(false);
  Rewind(kClosingPace);
  refresh_call = std::move(call);
  state = State::Refresh;
}

void Field::Rewind(float speed) {
  const float time = anim->NormalizedTime();
  // Closing in the middle of an opening goes back from there: a clip at 0.4 plays from 0.4 down. A
  // time of 0 is taken as the finished clip and starts at 1.
  anim->Play(kFrameOpen, -speed, time == 0 ? 1 : time);
}

void Field::Close(bool immediate) {
  Sound::PlaySe(SeType::FieldClose);
  _close(immediate);
}

void Field::_close(bool immediate) {
  // Unregistered at once and not in Clean, so a tap during the closing does not run the cancel
  // action again.
  if (touch) tm->RemoveScreenTouchEvent(touch);
  text_data.SetEnabled(false);
  UI::SetMissionGetMark(Data::instance->mission_data.IsUnacquired());
  for (const Ref<Territory>& territory : territories) territory->ShutdownLightObject();
  // An immediate close skips the clip. Otherwise the state decides: a screen that is already
  // cleaned, in State::None, is not rewound.
  if (immediate) {
    Clean();
  } else if (state != State::None) {
    Rewind(kClosingPace * frame_speed);
    state = State::Close;
  }
  RemoveSpeeches();
  RestoreAreaLocks();
}

void Field::RemoveSpeeches() {
  // The main dog can be missing, so each figure is checked before use.
  for (const auto& figures : {List<Ref<Character>>{main_dog}, dogs, customers}) {
    for (const Ref<Character>& figure : figures) {
      if (figure) figure->RemoveSpeech();
    }
  }
}

void Field::Clean() {
  // Only the current screen clears the pointer, so a late Clean does not wipe out a newer screen.
  if (instance == this) instance = nullptr;
  Owner()->Destroy();
  state = State::None;
  // Without a type the touch mode, the lock icon and the fixed scale are left as they are.
  if (type == Type::None) return;
  ReturnToMainMode(tm);
  if (UI::CurrentUIBottomContents() != BottomType::Makeover) VillaManager::SetActiveLockIcon(true);
  FixUI::RemoveFixScale(Owner());
}

Vec2 Field::GetFrameCenter() { return frame_bottom->WorldPosition(); }

Vec2 Field::GetFrameSize() {
  // The width comes from the top bar's picture and the height from the gap between the bars, so
  // the height changes while the frame moves.
  return {frame_top->Get<SpriteRenderer>()->WorldBounds().Size().x,
          frame_top->WorldPosition().y - frame_bottom->WorldPosition().y};
}

float Field::GetAwningDepth() {
  // A missing or inactive awning counts as 0, as does a call before OpenFrame has found the top
  // bar.
  const Ref<Object> awning = frame_top ? frame_top->Find("awning") : nullptr;
  return awning && awning->IsActive() ? awning->Get<SpriteRenderer>()->WorldBounds().Size().y : 0;
}

Box Field::GetMaskRect() {
  const Vec2 corner = frame_bottom->WorldPosition();
  return {corner, corner + GetFrameSize()};
}

}  // namespace kobalune

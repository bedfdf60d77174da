/*
 * Builds the on-screen interface over the main camera and switches the buttons at its edges. Init
 * must come first: it reuses or creates the one instance, pins six groups to the screen, and sets
 * up either the full HUD or the reduced one of the mini-games. Finished takes the same pins out
 * again. The static setters and getters test the shared instance first, because a scene may have
 * none; GetMissionIconPos does not.
 */
#include "game/ui/ui.h"

#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/data/sprite_common.h"
#include "game/scene/button_object.h"
#include "game/scene/field.h"
#include "game/scene/fix_ui.h"
#include "game/scene/manager.h"
#include "game/scene/touch_event.h"
#include "game/scene/touch_manager.h"
#include "game/ui/bone_box.h"
#include "game/ui/ui_coin.h"
#include "game/ui/ui_crepe_customer.h"

namespace kobalune {
namespace {

// In front of the scene and of any screen.
constexpr float kHudZ = -100;

// A child of the interface that keeps to a fraction of the screen.
struct ScreenPin {
  // Init and Finished both build the entry from the same pin and root, so that what is removed
  // equals what was added. It asks for the interface's camera, so the instance must be set by
  // then.
  FixUI::FixPos On(Ref<Object> root) const {
    return {fraction.x, fraction.y, root->Child(child), UI::GetUICamera(), kHudZ};
  }

  std::string_view child;
  Vec2 fraction;
};

// Fractions count from the bottom left: {0, 0} is that corner, {0.5F, 1} the middle of the top
// edge.
constexpr ScreenPin kPins[] = {{"ui_top_L", {0, 1}},    {"ui_top_C", {0.5F, 1}},    {"ui_top_R", {1, 1}},
                               {"ui_bottom_L", {0, 0}}, {"ui_bottom_C", {0.5F, 0}}, {"ui_bottom_R", {1, 0}}};

constexpr float kDimmedAlpha = 0.4F;

}  // namespace

KOBALUNE_COMPONENT(UI);

void UI::Declare(Fields& fields) {
  fields("ui_camera", ui_camera);
  fields("ui_bottom_root", ui_bottom_root);
  fields("ui_coin", ui_coin);
  fields("ui_crepe_customer", ui_crepe_customer);
  fields("ui_area", ui_area);
  fields("mission_button", mission_button);
  fields("stats_button", stats_button);
  fields("onsen_button", onsen_button);
  fields("sky_terrace_button", sky_terrace_button);
}

void UI::Init(Ref<Manager> m, SceneType type) {
  const Ref<Camera> main_camera = Camera::Main();
  if (!main_camera) return;
  // The dog choice leaves a bare dispatcher behind, which has no interface to build.
  if (!instance || !instance->ui_camera) instance = PrefabData::GetUICamera().Instantiate<UI>(main_camera->Owner());
  UI& ui = *instance;
  ui.m = m;

  FixUI::AddFixScale(ui.Owner());
  for (const ScreenPin& pin : kPins) FixUI::AddFixPos(pin.On(ui.Owner()));
  FixUI::Refresh();

  ui.ui_coin->Init();
  if (type == SceneType::Puzzle || type == SceneType::Dig) return ui.BuildMiniGameHud();
  ui.BuildPlayHud();
}

void UI::BuildPlayHud() {
  const Data& data = *Data::instance;
  const Ref<TouchEvent> screen_touch = Owner()->Get<TouchEvent>();
  screen_touch->ClickUp.Add({this, &UI::OnScreenTouch});
  m->tm->RegisterScreenTouchEvent(screen_touch);
  // Only asks for the bar, which Update then creates.
  ChgUIBottomContents(BottomType::Controller);

  for (const auto& button : {mission_button, stats_button, onsen_button, sky_terrace_button}) button->Init();
  SetMissionGetMark(data.mission_data.IsUnacquired());
  // The lock shows only in its own area and while the release value is still 0; in other areas it
  // is hidden whatever that value.
  SetActitveOnsenLock(data.main_area == Area::SPA && data.onsen_release == 0);
  SetActitveSkyTerraceLock(data.main_area == Area::MOUNTAINOUS && data.sky_terrace_release == 0);

  const bool at_wagon = m->scene_type == SceneType::Store;
  Owner()->Child("ui_top_L")->SetActive(at_wagon);
  if (!at_wagon) return;
  ui_crepe_customer->Init();
  ui_area->sprite = SpriteCommon::GetAreaIcon(m->area);
}

void UI::BuildMiniGameHud() {
  for (const char* group : {"ui_top_L", "ui_bottom_C", "ui_bottom_R"}) Owner()->Child(group)->SetActive(false);
  for (const auto& button : {mission_button, stats_button, sky_terrace_button}) button->Owner()->SetActive(false);
}

void UI::Finished() {
  if (!instance || !instance->ui_camera) return;
  for (const ScreenPin& pin : kPins) FixUI::RemoveFixPos(pin.On(instance->Owner()));
}

// The alpha matters only when the buttons are disabled. Both callers share these two buttons and
// the last call wins, so SetUITouchEnabled(true) also brings back icons that
// SetMissionIconEnabled(false) had hidden.
void UI::ShowHudButtons(bool touchable, float dimmed_alpha) {
  if (!instance || !instance->mission_button) return;
  for (const auto& button : {instance->mission_button, instance->stats_button}) {
    if (touchable) {
      Field::ButtonEnabled(button);
    } else {
      Field::ButtonDisabled(button, dimmed_alpha, false);
    }
  }
}

void UI::SetUITouchEnabled(bool touchable) { ShowHudButtons(touchable, kDimmedAlpha); }

void UI::SetMissionIconEnabled(bool shown) { ShowHudButtons(shown, 0); }

void UI::SetMissionGetMark(bool shown) {
  if (instance && instance->mission_button) instance->mission_button->Owner()->Child("get")->SetActive(shown);
}

void UI::SetActitveOnsenLock(bool shown) {
  if (instance && instance->onsen_button) instance->onsen_button->Owner()->SetActive(shown);
}

void UI::SetActitveSkyTerraceLock(bool shown) {
  if (instance && instance->sky_terrace_button) instance->sky_terrace_button->Owner()->SetActive(shown);
}

Vec2 UI::GetMissionIconPos(Ref<Object> parent) {
  return parent->ToLocal(instance->mission_button->Owner()->WorldPosition());
}

Ref<Camera> UI::GetUICamera() { return instance ? instance->ui_camera : nullptr; }

Ref<Object> UI::GetUITopC() { return instance ? instance->Owner()->Find("ui_top_C") : nullptr; }

// Looked up once a frame, however many balloons keep off them.
const List<Box>& UI::ButtonsOnScreen() {
  static List<Box> covered;
  static int64_t looked_up = -1;
  // Stores this frame's number and compares the one it replaces. The first call in frame 120 finds
  // an older number and gathers anew; a second finds 120 and returns the list as it is, so a
  // button that moves in between is noticed only in a later frame.
  if (std::exchange(looked_up, Time::Frame()) == Time::Frame()) return covered;
  // Cleared before the camera is tested, so that without a camera the list is empty and not an
  // earlier frame's.
  covered.clear();
  const Ref<Camera> camera = GetUICamera();
  if (!camera || !camera->IsAwake()) return covered;
  for (const Ref<ButtonObject>& button : instance->Owner()->Gather<ButtonObject>()) {
    const Ref<SpriteRenderer> face = button->sr;
    // A button covers nothing if it has no face, its face is not awake, or the camera does not
    // draw its layer.
    if (!face || !face->IsAwake() || !camera->layers.Has(face->Owner()->layer)) continue;
    const Box world = face->WorldBounds();
    covered.push_back({camera->WorldToScreen(world.min), camera->WorldToScreen(world.max)});
  }
  return covered;
}

}  // namespace kobalune

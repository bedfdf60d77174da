/*
 * Runs the help mode and shows one balloon at a time. The main button calls OpenHelpMode, which
 * collects the spots of what is on show, raises the HelpWall and lets the spots create their
 * buttons as children of this manager. A press on one of those goes through PushedUIHelp to
 * SetTextWindow. The way back starts at HelpWall::StepOut, which calls CloseBalloon first and, if
 * nothing was open, OnHelpDestroy.
 */
#include "game/ui/help_manager.h"
#include "game/furniture/field_dressup.h"
#include "game/furniture/field_dressup_dog.h"

#include "game/data/data.h"
#include "game/furniture/field_settings.h"
#include "game/scene/button_object.h"
#include "game/ui/button_handlers.h"
#include "game/ui/help_button.h"
#include "game/ui/help_text.h"
#include "game/ui/help_wall.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"
#include "game/ui/ui_stats.h"

namespace kobalune {
namespace {

bool PushedUIHelpMain(Ref<ButtonObject> button) {
  if (!HelpManager::IsOffered()) return false;
  button->Convex();
  // While the wall is up, this button works like a tap on it: one step back, not straight out.
  HelpWall::IsWallDisplay() ? HelpWall::StepOut() : HelpManager::OpenHelpMode();
  return true;
}

bool PushedUIHelp(Ref<ButtonObject> button) {
  button->Convex();
  const Ref<HelpButton> help = button->Owner()->Get<HelpButton>();
  // Closing comes first and its answer is kept. In the help mode the new balloon then replaces the
  // old one; for standing spots the press ends there.
  const bool was_open = HelpManager::CloseBalloon();
  if (!was_open || !help->spots->standing) HelpManager::SetTextWindow(help);
  return true;
}

const ButtonHandlers kHandlers = {{ButtonType::OpenHelpMain, PushedUIHelpMain}, {ButtonType::OpenHelp, PushedUIHelp}};

// The dressing room is a screen of its own beside the clothes browser.
List<Ref<HelpSpots>> SpotsOf(Ref<Field> field) {
  List<Ref<HelpSpots>> spots = field->Owner()->Gather<HelpSpots>();
  const Ref<FieldDressup> browser = field.As<FieldDressup>();
  if (!browser || !browser->dressup) return spots;
  for (const Ref<HelpSpots>& more : browser->dressup->Owner()->Gather<HelpSpots>()) spots.push_back(more);
  return spots;
}

// The open screen; else the villa; else the bar, and with its main form the counters.
List<Ref<HelpSpots>> SpotsOnShow() {
  const Ref<Manager> m = UI::instance->m;
  const bool at_villa = m->scene_type == SceneType::Villa;
  // A screen that is open at the villa has no spots to offer.
  if (UI::GetField()) return at_villa ? List<Ref<HelpSpots>>{} : SpotsOf(UI::GetField());
  if (at_villa) return m->Owner()->Gather<HelpSpots>();
  if (!UI::GetUIBottomContents()) return {};
  if (UI::CurrentUIBottomContents() == BottomType::Controller) return UI::instance->Owner()->Gather<HelpSpots>();
  return UI::GetUIBottomContents()->Owner()->Gather<HelpSpots>();
}

bool IsHelpButtonCovered() {
  const Ref<FieldSettings> settings = FieldSettings::Current();
  return UIStats::IsOpen() || (settings && settings->IsListOpen());
}

}  // namespace

KOBALUNE_COMPONENT(HelpManager);

void HelpManager::Declare(Fields& fields) { fields("help_button", help_button); }

bool HelpManager::IsOffered() {
  return instance && Data::instance->lang == Language::Ja && Data::instance->tap_dog == 1;
}

void HelpManager::Update() {
  if (!UI::instance || !UI::instance->m) return;
  const SceneType scene = UI::instance->m->scene_type;
  const bool in_mini_game = scene == SceneType::Puzzle || scene == SceneType::Dig;
  help_button->Init();
  // Worked out on each update, so the button follows a change of language, scene or open list
  // without being told.
  help_button->Owner()->SetActive(IsOffered() && !in_mini_game && !IsHelpButtonCovered());
  // A "?" button removes itself when its object goes, and its balloon must not outlast it.
  if (!pressed) CloseBalloon();
}

void HelpManager::OpenHelpMode() {
  List<Ref<HelpSpots>> shown = SpotsOnShow();
  // Standing spots made their buttons at the start and would get a second set.
  shown.RemoveIf([](const Ref<HelpSpots>& spots) { return spots->standing || !spots->Owner()->IsActive(); });
  // One covering panel is enough to drop the spots that don't cover: of a bar, a screen and a
  // panel with `covers`, only the panel keeps its buttons.
  if (std::ranges::any_of(shown, [](const Ref<HelpSpots>& spots) { return spots->covers; })) {
    shown.RemoveIf([](const Ref<HelpSpots>& spots) { return !spots->covers; });
  }
  // Leaves before the wall is made, so the screen doesn't go dark with nothing to press.
  if (shown.empty()) return;
  HelpWall::Create(HelpId::None);
  for (const Ref<HelpSpots>& spots : shown) spots->SetHelpButton();
}

void HelpManager::SetTextWindow(Ref<HelpButton> button) {
  CloseBalloon();
  instance->pressed = button;
  instance->balloon = HelpText::Create(button->spot.id, button->spots->balloon);
  button->Owner()->Get<ButtonObject>()->SetFace("sky");
}

bool HelpManager::CloseBalloon() {
  if (!instance || !instance->balloon) return false;
  DestroyOwner(std::exchange(instance->balloon, {}));
  // Undoes the "sky" face from SetTextWindow. The button may have gone before its balloon, hence
  // the check.
  if (instance->pressed) instance->pressed->Owner()->Get<ButtonObject>()->SetFace("cream");
  return true;
}

void HelpManager::OnHelpDestroy() {
  if (!instance) return;
  CloseBalloon();
  for (const Ref<Object>& button : instance->Owner()->Children()) button->Destroy();
}

}  // namespace kobalune

#include "game/scene/manager.h"

#include "game/data/utils.h"
#include "game/furniture/field_settings.h"
#include "game/furniture/furniture_controller.h"
#include "game/scene/field.h"
#include "game/scene/loading.h"
#include "game/scene/touch_manager.h"
#include "game/services/web_mediator.h"
#include "game/staff/bone_plus.h"
#include "game/staff/select_dog.h"
#include "game/ui/help_wall.h"
#include "game/ui/makeover_buttons.h"
#include "game/ui/ui.h"
#include "game/ui/ui_mission.h"
#include "game/ui/ui_stats.h"

namespace kobalune {

void Manager::BackKey() {
  if (!Input::IsBackPressed()) return;
  Utils::Log("///////////Push Buck Key///////////");
  PushBackKey();
}

// Closes the topmost thing that is open, one thing a press.
void Manager::PushBackKey() {
  if (SelectDog::IsSelecting()) return SelectDog::OnBackKey();
  if (HelpWall::IsWallDisplay()) return HelpWall::StepOut();
  if (BonePlus::IsDisplay()) return BonePlus::DestroyUI();
  // A mission display keeps the key even when it cannot close now, as a note over a locked button cannot.
  if (UIMission::IsOpen()) return static_cast<void>(UIMission::IsCompleteRemove());
  // Statistics that are already sliding away let the key through to what lies below.
  if (UIStats::IsOccupying()) return UIStats::Close();
  if (Loading::state != Loading::State::None) return;
  if (FieldSettings::Current() && FieldSettings::Current()->PushedClosed()) return;
  if (FurnitureController::IsMakeover()) return LeaveMakeover();
  if (UI::GetField() && UI::GetField()->CloseInnerPanel()) return;
  if (tm->IsExecuteScreenTouchEvent()) return;
  const BottomType bar = UI::CurrentUIBottomContents();
  if (bar == BottomType::MainStatus || bar == BottomType::Status)
    return UI::ChgUIBottomContents(BottomType::Controller);
  Utils::Log("Quit");
  OnBackGround();
}

void Manager::OnBackGround() { WebMediator::MoveTaskToBack(); }

}  // namespace kobalune

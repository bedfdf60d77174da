/*
 * Handles the taps on the level-up, puzzle and dig buttons. The level and game handlers first ask
 * the tutorial whether the shared mission is still missing; if it is, PushedPastime refuses the
 * tap and shows the condition. The table ties the handlers to their button types.
 */
#include "game/data/data.h"
#include "game/minigames/mini_game.h"
#include "game/scene/button_object.h"
#include "game/staff/bone_plus.h"
#include "game/ui/button_handlers.h"
#include "game/ui/status_panel.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"
#include "game/ui/ui_mission.h"

namespace kobalune {
namespace {

// One mission opens the puzzle, the dig game and levelling up with bones.
bool PushedPastime(Ref<ButtonObject> button) {
  if (const MissionSet missing = Tutorial::IsPuzzleAchievement()) {
    UI::GetUIBottomContents()->Deny(button->type);
    UIMission::Condition(button, missing);
  }
  return false;
}

bool PushedLevelBone(Ref<ButtonObject> button) {
  if (Tutorial::IsPuzzleAchievement()) return PushedPastime(button);
  const Ref<StatusPanel> status = UI::GetUIBottomContents()->status;
  // A dog at LEVEL_MAX has nothing left to buy, so the tap ends here with the panel unchanged.
  if (Data::instance->worker[status->dog_id].level >= CharacterData::LEVEL_MAX) return false;
  status->RemoveRankUpItems();
  BonePlus::Open(BonePlus::Mode::RUNK_UP, button);
  return true;
}

// The scene is a template argument, so both games share this body and still give the table plain
// functions.
template <Loading::Scene Game>
bool PushedOpenGame(Ref<ButtonObject> button) {
  if (Tutorial::IsPuzzleAchievement()) return PushedPastime(button);
  button->Convex();
  MiniGame::Enter(Game);
  return true;
}

const ButtonHandlers kHandlers = {
    {ButtonType::LevelBone, PushedLevelBone},
    {ButtonType::OpenPuzzle, PushedOpenGame<Loading::Scene::Puzzle>},
    {ButtonType::OpenDig, PushedOpenGame<Loading::Scene::Dig>},
};

}  // namespace

}  // namespace kobalune

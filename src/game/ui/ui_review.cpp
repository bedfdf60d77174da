/*
 * Brings up the review dialog once enough coins have been earned and no other screen is in the
 * way. SetReview occupies the touches and pauses the game; FinishedReview, handed to the dialog,
 * undoes both.
 */
#include "game/data/data.h"
#include "game/furniture/furniture_controller.h"
#include "game/scene/loading.h"
#include "game/scene/manager.h"
#include "game/scene/touch_manager.h"
#include "game/services/review.h"
#include "game/ui/ui.h"
#include "game/ui/ui_mission.h"
#include "game/ui/ui_stats.h"

namespace kobalune {
namespace {

constexpr int kCoinsEarnedBeforeReview = 1000;

void FinishedReview() {
  UI::instance->m->tm->SetMode(TouchManager::MainMode);
  Manager::Resume();
}

}  // namespace

bool UI::IsReview() { return static_cast<bool>(Review::instance); }

void UI::SetReview() {
  if (UIMission::IsOpen() || UIStats::IsOpen() || FurnitureController::IsMakeover() || IsReview()) return;
  // A total of 999 is too little and 1000 is enough; any review value but 0 keeps the dialog away.
  if (Data::instance->review != 0 || Data::instance->total_coin < kCoinsEarnedBeforeReview) return;
  // A screen that closes because the scene is changing would take the dialog along unanswered.
  if (Loading::state != Loading::State::None) return;
  instance->m->tm->SetMode(TouchManager::OccupiedMode);
  Manager::Pause();
  Review::Create(instance->m, FinishedReview);
}

}  // namespace kobalune

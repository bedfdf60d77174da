/*
 * Decides when the play scene may take touches again, asking the overlays and the arrival show for
 * their state.
 */
#include "game/scene/main_touch.h"

#include "game/scene/manager.h"
#include "game/scene/territory.h"
#include "game/scene/touch_manager.h"
#include "game/ui/ui.h"
#include "game/ui/ui_mission.h"
#include "game/ui/ui_stats.h"

namespace kobalune {

void ReturnToMainMode(Ref<TouchManager> tm) {
  if (!UIStats::IsOccupying() && !UIMission::IsOccupying() && !UI::IsReview()) tm->SetMode(TouchManager::MainMode);
}

bool IsArrivalShowRunning() {
  const Ref<Territory> bath_hall =
      Manager::instance ? Manager::instance->GetTerritory(TerritoryType::ShopSpa) : nullptr;
  // Where there is a spa hall its own clip decides; elsewhere the wagon's appearance does.
  return bath_hall ? bath_hall->Owner()->Get<ClipPlayer>()->IsPlaying() : Manager::IsWagonAppearance();
}

}  // namespace kobalune

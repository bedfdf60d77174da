#include "game/scene/main_touch.h"

#include "game/scene/touch_manager.h"
#include "game/ui/ui.h"
#include "game/ui/ui_mission.h"
#include "game/ui/ui_stats.h"

namespace kobalune {

void ReturnToMainMode(Ref<TouchManager> tm) {
  if (!UIStats::IsOpen() && !UIMission::IsOccupying() && !UI::IsReview()) tm->SetMode(TouchManager::MainMode);
}

}  // namespace kobalune

#include "game/scene/manager.h"

#include <fmt/format.h>
#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/scene/loading.h"
#include "game/scene/touch_manager.h"
#include "game/staff/customer_manager.h"
#include "game/staff/parttime_manager.h"
#include "game/staff/select_dog.h"

namespace kobalune {
namespace {

// An absence of at least so many seconds is replayed as so many one-second rounds.
struct Absence {
  int seconds;
  int rounds;
};
constexpr Absence kAbsences[] = {{3600, 300}, {600, 180}, {60, 60}};

void PayOutTakings(const Data& data) {
  for (int area = 0; area < Area::MAX; ++area) {
    if (data.store_data[area].reg == 1) ParttimeManager::GetStockSales(area);
  }
}

void RememberLeaving(std::string_view why) {
  Utils::Log(why);
  Data::SetSystemTime();
  Data::Save();
}

}  // namespace

void Manager::Pause() {
  if (!instance) return;
  instance->running = false;
  instance->pause_time = Clock::Now();
}

void Manager::Resume() {
  if (!instance || instance->running) return;
  const int64_t ticks = std::max<int64_t>(Clock::Now() - instance->pause_time, 0);
  instance->resume_callback(static_cast<int>(ticks / Clock::kTicksPerSecond));
  instance->running = true;
}

int Manager::GetDifftime() {
  const int seconds = Data::GetSystemDiffTime();
  for (const Absence& absence : kAbsences) {
    if (seconds >= absence.seconds) return absence.rounds;
  }
  return 0;
}

void Manager::OnAppPause(bool paused) {
  if (!paused) return OnResume();
  RememberLeaving("[PAUSE]");
  restart = false;
  app_paused = true;
}

void Manager::OnAppQuit() { RememberLeaving("[QUIT]"); }

// After a minute or more the scene is loaded again, and its set-up replays the time away.
void Manager::OnResume() {
  if (!std::exchange(app_paused, false)) return;
  diff_time = GetDifftime();
  Utils::Log(fmt::format("[PLAY] 差分{}", diff_time));
  if (diff_time > 0 && !SelectDog::IsSelecting()) ResumeLoad();
}

void Manager::ResumeLoad() {
  tm->SetMode(TouchManager::Ignore);
  const bool at_villa = data->main_place == Place::VILLA_AREA;
  Loading::Next(at_villa ? Loading::Scene::Villa : Loading::Scene::Wagon, at_villa ? -1 : data->main_area, -1);
}

void Manager::CatchUp() {
  if (first_time || diff_time > 0) {
    ReStartApplication(diff_time > 0 ? diff_time : GetDifftime());
    diff_time = 0;
    if (scene_type != SceneType::Store) return;
    // The staff on screen start afresh.
    ParttimeManager::SetAllWorkerStateNone(area);
    ParttimeManager::RemoveKitchenAllWorker(area);
  } else {
    PayOutTakings(*data);
  }
}

// With no main area, the one on screen is simulated like all the others.
void Manager::ReStartApplication(int rounds) {
  restart = true;
  replayed_rounds = rounds;
  const int main_area = std::exchange(data->main_area, Area::NONE);
  for (int round = 0; round < rounds; ++round) {
    CustomerManager::CheckCustomerReg();
    ParttimeManager::CrepeMonitoring();
    ParttimeManager::CheckParttimerReg();
  }
  PayOutTakings(*data);
  data->main_area = main_area;
}

}  // namespace kobalune

/*
 * Divides the clock into 30-minute days and runs the callbacks of a time zone when it begins.
 * Update compares the present zone with the last one; the manager's own callbacks, added in Init,
 * fade or set the ambient light. Others can join through Add and Remove once Init has made the
 * instance.
 */
#include "game/scene/date_manager.h"

#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/scene/manager.h"
#include "game/ui/tutorial.h"

namespace kobalune {
namespace {

constexpr int kMinutesADay = 30;
constexpr int kNightfallMinute = 16;
constexpr int kTwilightSeconds = 2;
// A new player's first minutes are all daylight.
constexpr int kSunnyPlaySeconds = 300;
constexpr float kFadeInterval = 0.1F;
constexpr float kFadeStep = 0.05F;

TimeZone ZoneOfNow() {
  // Both conditions must be met before night can fall: after 400 seconds of play it is still day
  // if the mission is not achieved.
  const bool is_new =
      Data::instance->running_time < kSunnyPlaySeconds || !Tutorial::IsAchieved(MissionCategory::Lifework, 2);
  return is_new ? TimeZone::Daytime : DateManager::ZoneAt(Clock::Minute(), Clock::Second());
}

// Brightens or darkens all channels alike until the red one is there.
Routine FadeTo(Color goal) {
  while (AmbientLight() != goal) {
    co_await WaitSeconds{kFadeInterval};
    const Color light = AmbientLight();
    const float step = goal.r > light.r ? kFadeStep : -kFadeStep;
    // The last step takes the goal itself, which ends the loop and corrects the other channels.
    // Red going from 0.5 to 0.62 passes 0.55 and 0.6, then lands.
    const bool arrives = std::abs(goal.r - light.r) <= kFadeStep;
    SetAmbientLight(arrives ? goal : Color{light.r + step, light.g + step, light.b + step, 1});
  }
}

}  // namespace

KOBALUNE_COMPONENT(DateManager);

void DateManager::Init(Ref<Manager> m) {
  // Must come first, as Add ignores calls while there is no instance.
  instance = Utils::Load<DateManager>("Prefab/Data/DateManager", m->Owner());
  Add(TimeZone::Daytime, {instance, &DateManager::SetDaytime});
  Add(TimeZone::Evening, {instance, &DateManager::SetEvening});
  Add(TimeZone::Night, {instance, &DateManager::SetNight});
}

void DateManager::Add(TimeZone zone, Callback<> action) {
  if (instance) instance->callbacks[zone].Add(std::move(action));
}

void DateManager::Remove(TimeZone zone, const Callback<>& action) {
  if (instance) instance->callbacks[zone].Remove(action);
}

TimeZone DateManager::ZoneAt(int minute, int second) {
  // Minute 46 is minute 16 of its day: Evening for seconds 0 and 1, then Night.
  const int of_day = minute % kMinutesADay;
  if (second < kTwilightSeconds && of_day == 0) return TimeZone::Morning;
  if (second < kTwilightSeconds && of_day == kNightfallMinute) return TimeZone::Evening;
  return of_day < kNightfallMinute ? TimeZone::Daytime : TimeZone::Night;
}

void DateManager::Update() {
  if (!Manager::IsRunning()) return;
  const TimeZone now = ZoneOfNow();
  if (now == time_zone) return;
  // Runs only on a change, so an action added during its zone waits for the next one. Meanwhile
  // time_zone still holds the zone that is ending.
  callbacks[now]();
  time_zone = now;
}

void DateManager::SetDaytime() { lighting_routine = Utils::RunRoutine(this, FadeTo(DaytimeColor), lighting_routine); }

void DateManager::SetEvening() { lighting_routine = Utils::RunRoutine(this, FadeTo(NightColor), lighting_routine); }

void DateManager::SetNight() {
  // A fade still under way would go on changing the light after it has been set.
  lighting_routine.Stop();
  SetAmbientLight(NightColor);
}

}  // namespace kobalune

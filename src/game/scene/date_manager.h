#pragma once

#include "engine/engine.h"
#include "game/scene/time_zone.h"

namespace kobalune {

class Manager;

// The day of a play scene, which repeats every half hour of the wall clock.
class DateManager : public Component {
 public:
  using TimeZone = kobalune::TimeZone;

  static constexpr Color DaytimeColor{1, 1, 1, 1};
  static constexpr Color NightColor{0.343F, 0.349F, 0.403F, 1};

  static inline Ref<DateManager> instance;

  static void Init(Ref<Manager> m);
  // Listeners run when their zone begins. Without a day cycle both do nothing.
  static void Add(TimeZone zone, Callback<> action);
  static void Remove(TimeZone zone, const Callback<>& action);
  // None before the scene's first frame.
  static TimeZone GetTimeZone() { return instance ? instance->time_zone : TimeZone::None; }
  static TimeZone ZoneAt(int minute, int second);
  static void SetAmbientLight(Color color) { kobalune::SetAmbientLight(color); }

  void Update() override;

 private:
  void SetDaytime();
  void SetEvening();
  void SetNight();

  TimeZone time_zone = TimeZone::None;
  EnumArray<TimeZone, Event<>> callbacks;
  RoutineHandle lighting_routine;
};

}  // namespace kobalune

/*
 * Small free helpers for moving objects, angles, random choices, timers, animation clips and
 * object trees. They keep no state of their own: the timers read Clock, the random picks draw from
 * Random, and the object helpers work on the references they are given. Angles are in degrees.
 */
#include "game/data/utils.h"

#include <numeric>

namespace kobalune::Utils {
namespace {

constexpr float kArrivalDistance = 0.01F;
constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

std::string Stamped(std::string_view message) { return fmt::format("{} t:{}", message, Clock::Millisecond()); }

// A stored moment can be any number, so it is first brought into the clock's range.
int64_t TicksSince(int64_t start) { return Clock::Now() - std::max<int64_t>(start, -1); }

}  // namespace

void SetPosition(Ref<Object> object, Vec3 point) {
  object->position = point.Xy();
  object->z = point.z;
}

// The step is rounded by Ceil3rd and z becomes 0. Arrival is judged by a small distance, so the
// object need not match the target exactly.
bool MoveTowards(Ref<Object> object, Vec2 target, float speed) {
  SetPosition(object, Vec3(Ceil3rd(StepTowards(object->position, target, speed)), 0));
  return Distance(object->position, target) <= kArrivalDistance;
}

float Per(float num, float denom) {
  if (num >= denom) return 1;
  return denom == 0 ? num : num / denom;
}

int Digit(int count) { return count < 10 ? 1 : 1 + Digit(count / 10); }

// atan2 covers -180 to 180 degrees; adding a turn before fmod brings -90 to 270.
float GetAngle(Vec2 from, Vec2 to) {
  constexpr float kDegreesPerRadian = 57.29578F;
  return std::fmod(std::atan2(to.y - from.y, to.x - from.x) * kDegreesPerRadian + kFullTurn, kFullTurn);
}

float GetTurnAngle(float angle) { return std::fmod(angle + kHalfTurn, kFullTurn); }

// From 350 to 10 the difference is -340, which wraps to 20; from 10 to 350 it is 340, which folds
// back to 20.
float DeltaAngle(float a1, float a2) {
  const float turn = std::clamp(a2 - a1 - std::floor((a2 - a1) / kFullTurn) * kFullTurn, 0.0F, kFullTurn);
  return turn > kHalfTurn ? kFullTurn - turn : turn;
}

Vec2 GetTargetPos(Vec2 from, float dis, float angle) {
  constexpr float kRoughPi = 3.14F;
  const float radians = angle / kHalfTurn * kRoughPi;
  return from + Vec2(std::cos(radians), std::sin(radians)) * dis;
}

Vec2 Nearest(Vec2 a, Vec2 b, Vec2 p) {
  // Equal ends would make the next line divide by zero.
  if (a == b) return a;
  const float along = Dot(b - a, p - a) / (b - a).SquaredLength();
  if (along <= 0) return a;
  return along >= 1 ? b : Lerp(a, b, along);
}

// Weights 2, 0 and 3 sum to 5. A draw of 3 passes the first, leaving 1, passes the 0 and ends at
// index 2.
int GetRandomIndex(std::span<const int> weights) {
  const int sum = std::accumulate(weights.begin(), weights.end(), 0);
  if (sum <= 0) return -1;
  int left = Random::Range(1, sum + 1);
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] >= left) return static_cast<int>(i);
    left -= weights[i];
  }
  return -1;
}

bool DetectFromPercent(int percent) { return Random::Range(0, 100) < percent; }

std::string SecToMinute(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

// Only whole elapsed seconds are subtracted, so a limit of 10 still gives 10 after 0.9 seconds.
// The clamp keeps a start far in the future from overflowing the int.
int ReminderTime(int64_t start, int limit) {
  const int64_t left = limit - TicksSince(start) / Clock::kTicksPerSecond;
  return static_cast<int>(std::clamp<int64_t>(left, 0, std::numeric_limits<int>::max()));
}

float ReminderTime(int64_t start, float limit) {
  const float elapsed = static_cast<float>(TicksSince(start)) / Clock::kTicksPerMillisecond / 1000;
  return elapsed > limit ? 0 : limit - elapsed;
}

void Play(Ref<ClipPlayer> player, std::string_view clip, float speed, float normalized_time) {
  player->Play(clip, speed, normalized_time);
}

void Sample(Ref<ClipPlayer> player, std::string_view clip, float speed, float normalized_time) {
  if (player->IsPlaying(clip)) player->Play(clip, speed, normalized_time);
  player->Sample(clip, normalized_time);
}

void Pause(Ref<ClipPlayer> player, std::string_view clip) {
  if (clip.empty() || clip == player->CurrentClip()) player->speed = 0;
}

void Play(Ref<StateAnimator> animator, std::string_view state, float speed, float start) {
  if (animator->Owner()->IsActive()) animator->Play(state, speed, start);
}

Ref<Object> Load(std::string_view path, Ref<Object> parent) { return Template::Find(path).Instantiate(parent); }

// Three renderers with base 10 get 10, 11 and 12, and 13 is returned as the base for the next
// object. Sorting first keeps their order among themselves.
int SetOrderInLayer(Ref<Object> object, int base) {
  List<Ref<Renderer>> renderers = object->Gather<Renderer>();
  SortByOrderInLayer(renderers);
  for (const Ref<Renderer>& renderer : renderers) renderer->order = base++;
  return base;
}

void SetLayer(Ref<Object> object, Layer layer) {
  object->Walk([layer](Object& each) { each.layer = layer; });
}

void DestroyChildren(Ref<Object> object) {
  for (const Ref<Object>& child : object->Children().Copy()) {
    if (child) child->DestroyNow();
  }
}

// Stops the routine behind the old handle first; the caller must keep the returned handle to be
// able to stop the new one.
RoutineHandle RunRoutine(Ref<Component> owner, Routine routine, RoutineHandle handle) {
  handle.Stop();
  return owner->StartRoutine(std::move(routine));
}

// The qualified name is needed because this function hides the class Log.
void Log(std::string_view message) { kobalune::Log::Info(Stamped(message)); }

void Error(std::string_view message) {
  ReportFault(Stamped(message));
  RequestQuit();
}

}  // namespace kobalune::Utils

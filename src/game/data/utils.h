#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "game/data/corner.h"

// Small helpers that the whole game shares.
namespace kobalune::Utils {

using Corner = kobalune::Corner;

// A whole number drawn from `min` up to but without `max`; with a `max` of -1, always `min`.
struct MinMax {
  int Get() const { return max == -1 ? min : Random::Range(min, max); }

  int min = 0;
  int max = -1;
};

// Local placement; what is not given stays.
inline void SetPosition(Ref<Object> object, Vec2 point) { object->position = point; }
void SetPosition(Ref<Object> object, Vec3 point);
// One step of a straight move, rounded to hundredths and at local depth 0. True on arrival.
bool MoveTowards(Ref<Object> object, Vec2 target, float speed);

// Rounds to hundredths, halves to the even one.
inline float Ceil3rd(float value) { return std::nearbyint(value * 100) / 100; }
inline Vec2 Ceil3rd(Vec2 point) { return {Ceil3rd(point.x), Ceil3rd(point.y)}; }
// The share `num` of `denom`, at most 1.
float Per(float num, float denom);
int Digit(int count);
// Channels from 0 to 255, alpha from 0 to 1.
constexpr kobalune::Color Color(float r, float g, float b, float a) { return {r / 255, g / 255, b / 255, a}; }
constexpr kobalune::Color Alpha(kobalune::Color color, float alpha) { return color.WithAlpha(alpha); }

// Angles are degrees from the right, anticlockwise, from 0 up to 360.
float GetAngle(Vec2 from, Vec2 to);
float GetTurnAngle(float angle);
float DeltaAngle(float a1, float a2);
Vec2 GetTargetPos(Vec2 from, float dis, float angle);
// The point of the segment from `a` to `b` that is nearest to `p`.
Vec2 Nearest(Vec2 a, Vec2 b, Vec2 p);

// An index chosen in proportion to its weight; -1, without a draw, when there is no weight.
int GetRandomIndex(std::span<const int> weights);
bool DetectFromPercent(int percent);

// "01:15".
std::string SecToMinute(int seconds);
// What is left of a time limit that began at a moment of the wall clock.
int ReminderTime(int64_t start, int limit);
float ReminderTime(int64_t start, float limit);

void Play(Ref<ClipPlayer> player, std::string_view clip, float speed, float normalized_time);
void Sample(Ref<ClipPlayer> player, std::string_view clip, float speed, float normalized_time);
// Holds the current clip; given a name, only if it is that one.
void Pause(Ref<ClipPlayer> player, std::string_view clip = {});
// Does nothing while the animator's object is inactive.
void Play(Ref<StateAnimator> animator, std::string_view state, float speed, float start = 0);
inline bool IsPlaying(Ref<StateAnimator> animator) { return animator->IsPlaying(); }

// A copy of the template at `path`, or its root's component of kind T.
Ref<Object> Load(std::string_view path, Ref<Object> parent);
template <class T>
Ref<T> Load(std::string_view path, Ref<Object> parent) {
  return Load(path, parent)->template Get<T>();
}

// Appends the components of kind T below `parent`, depth first. A child that has one of the `Excluded` kinds gives
// nothing, and is searched further only if `exclusion_continues`.
template <class... Excluded, class T>
void SetList(Ref<Object> parent, List<Ref<T>>& list, bool exclusion_continues = false) {
  for (const Ref<Object>& child : parent->Children()) {
    const bool excluded = (false || ... || static_cast<bool>(child->template Get<Excluded>()));
    for (const auto& component : child->Components()) {
      T* match = excluded ? nullptr : dynamic_cast<T*>(component.get());
      if (match != nullptr) list.push_back(match);
    }
    if (!excluded || exclusion_continues) SetList<Excluded...>(child, list, exclusion_continues);
  }
}

// Lowest order first; equal ones keep their places.
template <class T>
void SortByOrderInLayer(List<Ref<T>>& renderers) {
  std::stable_sort(renderers.begin(), renderers.end(), [](auto& a, auto& b) { return a->order < b->order; });
}
// Renumbers all renderers on and below the object from `base`, in their present order, and gives the next free number.
int SetOrderInLayer(Ref<Object> object, int base);
// On the object and all below it.
void SetLayer(Ref<Object> object, Layer layer);
// At once.
void DestroyChildren(Ref<Object> object);

template <class T>
void CheckAdd(List<T>& list, const std::type_identity_t<T>& element) {
  if (!list.Contains(element)) list.push_back(element);
}

// Gives the handle to store in place of the old one, so that one field never runs two routines.
[[nodiscard]] RoutineHandle RunRoutine(Ref<Component> owner, Routine routine, RoutineHandle handle);

void Log(std::string_view message);
// For broken content that makes play impossible: a fault, after which the game closes. It returns to its caller.
void Error(std::string_view message);

}  // namespace kobalune::Utils

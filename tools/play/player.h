#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "play/simulation.h"

namespace kobalune {

// Something that a tap at `point` reaches now.
struct Touchable {
  Ref<Object> object;
  std::string path;
  Vec2 point;
  // The name of its `ButtonObject::Type`.
  std::optional<std::string> button;
};

// Plays the real game through the real pointer path; it never calls a handler. Points are pixels from the top left.
// Asking for something that no tap can reach throws.
class Player : public Simulation {
 public:
  // Starts the game. Its state is static, so a process can run it only once.
  explicit Player(const SimulationOptions& options = {});
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;
  // Closes the game as the window would.
  ~Player() override;

  void Down(Vec2 point);
  void Move(Vec2 point);
  void Up();
  void Tap(Vec2 point);
  // Presses, slides over a few frames and lets go.
  void Drag(Vec2 from, Vec2 to);
  void Back();
  // Goes to the background, lets the clock jump and comes back.
  void Away(double seconds);
  // Random taps, drags, back keys and absences, mostly aimed at touchables.
  void Monkey(double seconds);

  // An object that takes touches, or one with such an object below it.
  void Tap(Ref<Object> object) { Tap(PointOn(object)); }
  void Drag(Ref<Object> object, Vec2 to) { Drag(PointOn(object), to); }
  // The first touchable whose path holds `fragment`; the first button of a `ButtonObject::Type`, by name.
  void TapPath(std::string_view fragment);
  void TapButton(std::string_view type, std::string_view path_fragment = {});

  // Where a tap reaches the object now.
  std::optional<Vec2> Reach(Ref<Object> object) const;
  Vec2 PointOn(Ref<Object> object) const;
  // Where the camera that draws the object shows its origin.
  Vec2 PointOver(Ref<Object> object) const;
  List<Touchable> Touchables() const;
  std::optional<Touchable> FindPath(std::string_view fragment) const;
  std::optional<Touchable> FindButton(std::string_view type, std::string_view path_fragment = {}) const;

  // "loading" during a change of scene.
  std::string Scene() const;
  // The name of the open screen's `Field::Type`.
  std::optional<std::string> OpenScreen() const;
  // A stored whole number; -1 when there is none.
  int GetInt(std::string_view key) const { return store.FindInt(key).value_or(-1); }

  // The names of the `ButtonObject::Type`s that a finger has gone down and up on, as a tap does, and of the
  // `Field::Type`s of the screens that have been open, or lain over the open one when a finger or the back key acted.
  // Random moves are not noted.
  std::set<std::string> pressed;
  std::set<std::string> screens;

 private:
  std::optional<Vec2> ReachCollider(const BoxCollider& collider) const;
  List<std::string> ButtonsAt(Vec2 point) const;
  void AfterFrame() override;
  void NoteScreens();
  [[noreturn]] void FailToReach(std::string_view what) const;
  void MonkeyMove();
  Vec2 MonkeyAim();

  RandomSource whims;
  Vec2 finger;
  List<std::string> under_finger;
};

}  // namespace kobalune

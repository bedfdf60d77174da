#pragma once

#include "engine/engine.h"

namespace kobalune {

class ButtonObject;
class HelpPages;

// Every change of scene: tiles cover the screen, the old scene goes, the new one comes, and the tiles leave. The
// component lives in the scene "loading", which lies over the others meanwhile.
class Loading : public Component {
 public:
  enum class Scene { None = -1, Startup, Opening, Loading, Wagon, Villa, Puzzle, Dig, Max };
  enum class State { None = -1, TimeLag, Show, Running, Unloading, Hide, Finished };
  using Help = HelpPages;

  // The scene shown and its id, which for a wagon scene is its area.
  static inline Scene current = Scene::None;
  static inline int current_id = -1;
  static inline State state = State::None;

  static std::string SceneName(Scene which, int id);
  // Each scene names itself as it sets up.
  static void Init(Scene shown, int id);
  // Asks for a scene, to be covered after `time_lag` seconds, or at once when that is negative. It is refused while
  // the old scene is being covered or unloaded, and queued once the new one is on its way.
  static void Next(Scene next, int id, float time_lag);
  // After `Next`: shows the help pages and holds the new scene back until `Fire`.
  static void SetTrigger();
  static void Fire();
  static void PushedHelp(Ref<ButtonObject> button);
  static void PushBackKey();

  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static void Complete();
  void Advance();
  void UnloadOldScene();

  Ref<ClipPlayer> anim;
  Ref<HelpPages> help;
};

}  // namespace kobalune

#pragma once

#include "game/scene/loading.h"
#include "game/scene/manager.h"

namespace kobalune {

class ButtonObject;

// What the scenes of both mini-games share: their set-up, the way in and the way back.
class MiniGame : public Manager {
 public:
  // Leaves the place for a mini-game. The staff's time away counts from here.
  static void Enter(Loading::Scene game);
  // Back to the wagon or the villa.
  static void Leave();
  static void ReLoadScene(Loading::Scene scene, int id);

  void Declare(Fields& fields) override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

 protected:
  void SetUp(SceneType kind, Loading::Scene scene);
  // Both buttons go once a game has begun.
  void HideMenu();
  // Lets the game itself be touched. The start button is too early for this: the loader may yet reset the touch mode.
  void AcceptTouches();
  // Sends five coins from a point of the world to the counter, and runs `arrived` once it has them.
  void FlyCoins(int coins, Vec2 from, Callback<> arrived = {});

 private:
  Ref<ButtonObject> play_button;
  Ref<ButtonObject> leave_button;
};

}  // namespace kobalune

#pragma once

#include "engine/engine.h"

namespace kobalune {

// A short-lived show that removes itself: coins that fly to the counter, a rising number, or plain particles.
class Effect : public Component {
 public:
  enum class eType { NORMAL, COIN, VALUE };

  // `count` coins burst out at `pos`, in the scene manager's space, under "+coin", and fly to `target`.
  static Ref<Effect> Coin(int coin, int count, Vec2 pos, Ref<Object> target, Color color);
  // "+value" rises from `pos`, in the scene manager's space.
  static Ref<Effect> Value(int value, Vec2 pos, Color color);
  // Plays a template's particles at a world position.
  static Ref<Effect> Run(Template prefab, Vec2 pos, Ref<Object> parent);

  void Declare(Fields& fields) override;
  void Update() override;

  void SetLayer(Layer layer);
  void SetOrderInLayer(int base);
  void AddFinishCallback(Callback<> call) { finish_call = std::move(call); }

  // Runs when the coins have arrived or the number has faded.
  Callback<> finish_call;

 private:
  static Ref<Effect> Announce(std::string_view path, eType kind, int value, Vec2 pos, Color color);
  void FlyCoins();
  bool IsSpent() const;
  void Finish();

  eType type = eType::NORMAL;
  bool running = false;
  bool auto_destroy = true;
  Ref<Object> target;
};

}  // namespace kobalune

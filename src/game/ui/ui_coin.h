#pragma once

#include "engine/engine.h"

namespace kobalune {

class CustomText;
class Payment;
class Total;

// The coin counter, which counts its way to the player's coins.
class UICoin : public Component {
 public:
  // A flying coin has reached the counter.
  static void FinishedEffectCoin(int price);

  void Declare(Fields& fields) override;
  void Init();
  void Update() override;

  // Moves the number that the counter heads for.
  void UpdateCoin(int change);
  void SetEnabled(bool shown);

  int coin = 0;  // the number shown
  Ref<Object> mark;
  Ref<Payment> payment;

 private:
  void Show(int value);

  Ref<CustomText> text;
  Ref<Total> total;
  int reserved_coin = 0;
  bool running = false;
  float elapsed_time = 0;
};

}  // namespace kobalune

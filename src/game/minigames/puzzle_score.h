#pragma once

#include "engine/engine.h"

namespace kobalune {

class CustomText;

// The puzzle's score, which counts its way up to what has been earned, and the combo that adds to it.
class PuzzleScore : public Component {
 public:
  static int GetComboBonus(int combo);

  void Declare(Fields& fields) override;

  void Resetscore() { Show(reserved_score = 0); }
  void UpdateScore(int points) { reserved_score += points; }
  // Each frame of play.
  void CountUp();

  // A run that ends at `piece` starts or extends the combo.
  void AddRun(Ref<Object> piece);
  // Each tick of the game's clock.
  void TickCombo();
  // Awards the combo so far.
  void EndCombo();

  // As shown. Only this is paid.
  int score = 0;

 private:
  void Show(int value);
  Routine HideBonus();

  Ref<CustomText> score_text;
  Ref<Object> comb_obj;
  Ref<CustomText> comb_number;
  int reserved_score = 0;
  int frames_counting = 0;
  int comb_count = 0;
  int comb_ticks = 0;
  RoutineHandle hiding;
};

}  // namespace kobalune

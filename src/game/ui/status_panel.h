#pragma once

#include "engine/engine.h"
#include "game/data/worker_enums.h"

namespace kobalune {

class CustomText;
class Gauge;
class Manager;

// What the bar shows of any dog: its portrait, its level and its three needs.
class StatusPanel : public Component {
 public:
  void Declare(Fields& fields) override;
  virtual void Init(Ref<Manager> m, int shown_dog);
  void Update() override;

  // Shakes each need that has run out.
  void VibrateEmptyNeeds();
  // Celebrates the level that the dog has just reached.
  virtual void SetLevelUpDog();
  void RemoveRankUpItems();

  int dog_id = -1;

 private:
  struct Need {
    Ref<Object> root;
    Ref<Gauge> gauge;
    Ref<SpriteRenderer> icon;
    Ref<CustomText> text;
  };

  void ShowLevel();
  void ShowNeeds();

  EnumArray<WorkerStatus, Ref<Object>> need_roots;
  EnumArray<WorkerStatus, Need> needs;
  List<Ref<Object>> rank_up_items;
  // After a level-up the maximum in the texts counts up to the new one.
  int shown_max = 0;
  float elapsed_time = 0;
};

}  // namespace kobalune

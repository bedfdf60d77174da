#pragma once

#include "game/kitchen/food.h"

namespace kobalune {

class Gauge;
class Manager;
class SoundUnit;

// A crepe or a drink. It draws what its saved record says, and is dragged to a counter or into the trash.
class FoodProduct : public Food {
 public:
  void Declare(Fields& fields) override;
  void Update() override;
  // The drop areas of the three counters.
  void SetCustomers(const List<Ref<DropArea>>& counters) { customer_areas = counters; }
  // Draws the record anew.
  virtual void Restore() = 0;
  // Shows nothing, at home.
  virtual void Clear() = 0;
  virtual void SetOrderInLayer(int order_in_layer) = 0;

 protected:
  // Whether a screen is open on which the main dog will work. When the dog will not, it says why.
  static bool MayWork();
  void ShowGauge(float fraction, float width, Vec2 pos);
  void RemoveGauge();
  void OnDrag() override;
  void OnDragEnd() override;

  // Offers the item to the customer at a counter.
  virtual bool HandOver(int counter) = 0;
  // Empties the record.
  virtual void Consume() = 0;

  bool running = false;
  float lift = 0;  // how far above the finger it is held, in its own heights
  Ref<Gauge> gauge;
  Ref<SoundUnit> sound;

 private:
  Ref<Renderer> saucer;  // it rests just above this in the draw order
  List<Ref<DropArea>> customer_areas;
};

}  // namespace kobalune

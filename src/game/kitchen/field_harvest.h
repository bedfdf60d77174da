#pragma once

#include "game/data/food_type.h"
#include "game/scene/field.h"

namespace kobalune {

class Fridge;
class Harvest;
class RouteNode;

// The field of one topping. What the player touches flies straight into the fridge; staff dogs of any area walk to the
// spots and pick into their baskets.
class FieldHarvest : public Field {
 public:
  // A part of the field that can be crossed in a straight line. Area i lies on the ground's inside rectangle i.
  struct HarvestArea {
    void Declare(Fields& fields);

    List<Ref<Harvest>> harvest;
    List<Ref<Object>> entrance;
  };

  // A staff dog on the screen.
  struct WorkerInfo {
    Ref<Character> dog;
    int area_id = 0;                        // the area that it works for
    FoodType target_food = FoodType::NONE;  // none when it must ask again
    Purpose way_out = Purpose::None;        // set once it is leaving
    Ref<Harvest> target{};                  // none while it is idle
    List<Ref<Object>> route{};              // the relays still to pass
    Ref<RouteNode> target_node{};           // the end of this leg
    float worktime = 0;
  };

  // The area in which a food grows, and the errand that leads to its field.
  static int FoodToArea(FoodType food);
  static Purpose FoodToPurpose(FoodType food);

  void Declare(Fields& fields) override;
  void Init(Ref<Manager> host) override;
  void Post() override;
  void CompletedOpen(bool first) override;
  void Update() override;
  void Close(bool immediate) override;
  Ref<Territory> GetDefaultTerritory() override;
  using Field::_addCharacter;
  Ref<Character> _addCharacter(CharacterType kind, int id, Purpose purpose) override;

  // The player has touched a ripe spot.
  void OnTouchHarvest(Ref<Harvest> spot);
  // A staff dog has reached the way home, or the way to another field.
  void ArrivedExitHarvest(Ref<Character> dog);
  void GoOtherFarm(Ref<Character> dog);

  List<Ref<Harvest>> harvests;
  List<WorkerInfo> workers;
  List<HarvestArea> harvest_areas;

 private:
  FoodType Crop() const;
  void ShowPick(Ref<Character> dog, Vec2 from, Vec2 to, Callback<> landed);
  void Wade(Ref<Character> dog);

  // The staff (field_harvest_staff.cpp).
  WorkerInfo* SearchWorker(Ref<Character> dog);
  void MakeWorkers();
  void UpdateWorker(WorkerInfo& worker);
  Purpose ReasonToLeave(WorkerInfo& worker);
  Ref<Harvest> ChooseSpot() const;
  int AreaOf(Ref<Character> dog);
  void FindTargetRoute(WorkerInfo& worker);
  void ReCreateRoute(WorkerInfo& worker);
  void StartLeg(WorkerInfo& worker);
  void EndLeg(WorkerInfo& worker);
  void ArrivedTarget(WorkerInfo& worker);
  void Pick(WorkerInfo& worker);
  void SendTwinHome(int worker_id);

  Ref<Fridge> fridge;  // only while the screen is fully open
  int area_columns = 1;
  List<Ref<Object>> relays;
  List<Ref<Object>> sea_borders;  // from left to right; above them lies the water
};

}  // namespace kobalune

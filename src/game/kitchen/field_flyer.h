#pragma once

#include "game/scene/field.h"

namespace kobalune {

class RouteNode;

// The street on which flyers are handed out. A passer-by who takes one is booked as a customer at once, and turns up
// in the play scene after leaving the screen.
class FieldFlyer : public Field {
 public:
  static constexpr int FLYER_CUSTOMER_MAX = 10;

  struct WorkerInfo {
    enum class eState { NEUTRAL, WORK, EXIT };

    Ref<Character> dog;
    eState state = eState::NEUTRAL;
    int target_id = -1;            // the number of the passer-by that it is after
    Ref<RouteNode> target_node{};  // rides on that passer-by
    float worktime = 0;
  };

  // The figure's `customer_id` is only its number on this screen.
  struct PasserInfo {
    bool IsReceiver() const { return slot != -1; }

    Ref<Character> character;
    ClothesSet clothes;
    int slot = -1;  // the area's customer slot, once a flyer has been accepted
  };

  void Init(Ref<Manager> host) override;
  void Post() override;
  void Update() override;
  void Close(bool immediate) override;
  Ref<Territory> GetDefaultTerritory() override;
  using Field::_addCharacter;
  Ref<Character> _addCharacter(CharacterType kind, int id, Purpose purpose) override;

  // The player has tapped a figure.
  void OnTouchCustomer(Ref<Character> character);
  // A dog has touched a passer-by. True when that was its target.
  bool NoticeTarget(Ref<Character> dog, int passer_id);
  void ArriveAtGate(int passer_id);
  // A dog that has stopped working has reached the way home.
  void ArriveAtFlyers(Ref<Character> dog);

  List<WorkerInfo> workers;  // the main dog first
  List<PasserInfo> passers;

 private:
  PasserInfo* SearchPasser(int passer_id);
  void CreatePasser(bool starting);
  static void Nudge(Ref<Character> figure, Vec2 offset);
  void UpdatePassers();
  void PostFlyer(Ref<Character> dog, PasserInfo& passer);
  void AcceptFlyer(Ref<Character> dog, const PasserInfo& passer);
  static void CreateCustomer(const PasserInfo& passer);
  void PinBackdrop();

  // The staff (field_flyer_staff.cpp).
  WorkerInfo* SearchWorker(Ref<Character> dog);
  void MakeWorkers();
  void UpdateWorkers();
  bool IsContinueFlyer(const WorkerInfo& worker);
  void ChaseNearestPasser(WorkerInfo& worker);
  void RemoveTarget(WorkerInfo& worker);
  void RemoveTargetAll(int passer_id);
  void SendTwinHome(int worker_id);

  float appear_timer = 0;  // until the next passer-by is due
  int next_passer_id = 0;
  List<FixUI::FixPos> fix_pos;
};

}  // namespace kobalune

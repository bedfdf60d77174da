#pragma once

#include "engine/engine.h"
#include "game/characters/body_part.h"
#include "game/characters/character_parts.h"
#include "game/characters/character_state.h"
#include "game/characters/character_type.h"
#include "game/characters/clothes_set.h"
#include "game/characters/pose.h"
#include "game/characters/speech_pattern.h"
#include "game/data/food_type.h"
#include "game/data/material_type.h"
#include "game/data/worker_enums.h"
#include "game/scene/entity.h"
#include "game/scene/target.h"
#include "game/staff/item_type.h"
#include "game/staff/order_kind.h"

namespace kobalune {

class Feels;
class Furniture;
class Item;
class Pin;
class Route;
class RouteGateway;
class RouteNode;
class SoundUnit;
class Speech;
class TouchEvent;
struct FurnitureSpot;
struct WorkerData;

// Every walking figure: dogs, customers, couriers and mannequins. A figure is sent on errands by purpose, walks the
// route network to a node, and there takes the state that the purpose's row names. Each topic below has its own file.
class Character : public Entity {
 public:
  using Type = CharacterType;
  using State = CharacterState;

  static constexpr int DOG_MAX = 16;
  static constexpr int kLooksPerKind = 3;  // of customers
  static constexpr Array<int, 12> ParttimerIdList = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 15};
  static constexpr Array<int, 4> SpecialParttimerIdList = {10, 11, 12, 13};

  // A pending side step around another figure.
  struct Avoid {
    bool enabled = false;
    Vec2 pos;

    void Set(Vec2 point) { *this = {true, point}; }
    void Clear() { enabled = false; }
  };

  // The depth order: higher on the screen comes first, then the older figure.
  static bool IsBehind(Ref<Character> a, Ref<Character> b);

  // Creation and the frame step.

  // A bare figure of class `T` under `parent`, still to be bound with `Init`.
  template <class T = Character>
  static Ref<T> Create(Ref<Object> parent) {
    return InstantiateBody(parent)->template Add<T>();
  }
  // A bound figure of class `T` in the scene of `manager`, named like "Dog_3".
  template <class T = Character>
  static Ref<T> Create(const Ref<Manager>& manager, Type kind, int kind_id, const ClothesSet& outfit = {}) {
    const Ref<T> figure = InstantiateBody(manager, kind, kind_id)->template Add<T>();
    figure->Init(manager, kind, kind_id, outfit);
    return figure;
  }
  // Binds a bare figure, or one anew, and lets it stand for a second.
  void Init(Ref<Manager> manager, Type kind, int kind_id, const ClothesSet& outfit = {});
  void SetType(Type kind, int kind_id) {
    type = kind;
    id = kind_id;
  }
  void SetCustomerId(int slot) { customer_id = slot; }
  bool IsMainDog() const;
  // A dog's saved record.
  WorkerData& Record() const;
  // In the space of the figure's scene manager.
  Vec2 Position() const { return Owner()->position; }
  void SetPosition(Vec2 pos) { Owner()->position = pos; }

  void Update() override;
  void OnDisable() override;
  void DoBehavior();
  void SetState(State next);
  // Stands for `seconds`; negative stands until told otherwise.
  void SetStateStay(Pose stay_pose, Dir facing, float seconds);
  void SetEnabled(bool shown);
  bool IsEnabled() const { return state != State::None; }
  void SetExpireTime(float seconds) { expire_time = seconds; }
  // Advances the state timer by one frame and tells whether it ran out.
  bool IsTimePassed();
  // Lets a courier that waits at its arrival spot go.
  void Fire() { trigger = false; }
  void SetTerritory(Ref<Territory> next) override;
  void SetSafetyTerritory(Ref<Territory> safe) { safety_territory = safe; }
  Corner GetRegionCorner() const;

  // Errands. `node_id` tells numbered places of one purpose apart; -1 asks for an unnumbered one.

  Purpose GetPurpose() const { return target.purpose; }
  // False when the errand is refused or no place serves it. `Purpose::None` ends the errand.
  virtual bool SetPurpose(Purpose purpose, int node_id = -1, bool force = false);
  bool IsAvailablePurpose(Purpose purpose, bool force);
  bool _setPurpose(Purpose purpose, int node_id, bool ignore_occupied);
  void _setPurpose(Purpose purpose, int node_id, Ref<Route> way);
  // Sends the figure to eat or sleep, on a free patch of its territory when no place serves the purpose.
  void SetPurposeAnywhere(Purpose purpose);
  // What happens on arrival.
  virtual void NextBehavior(Purpose purpose, Pose arrival_pose, Dir facing);
  // The node that serves the purpose. The search moves the figure into that node's territory.
  Ref<RouteNode> GetPurposePos(Purpose purpose, int node_id = -1);
  // Puts the figure at the purpose's node without walking.
  void SetPurposePos(Purpose purpose, int node_id = -1);
  Vec2 GetNodePos(Purpose purpose, int node_id = -1);
  void SetTemporaryNode(Purpose purpose);
  void SetTemporaryNode(Purpose purpose, Vec2 pos);
  void ReleaseNode();
  static State PurposeToState(Purpose purpose);

  // Walking.

  // Strolls to a free point of the territory.
  void SetStateMove();
  void SetStateMove(Vec2 target_pos);
  // The first walkable territory that has room for the figure where it is.
  Ref<Territory> SearchTerritory(bool carrying);
  // Tries random points of `range`; `pos` gets the first free one, or else the last one tried.
  bool GetSafetyPointLimited(const Corner& range, int challenge_count, Vec2& pos);
  // A free point of the territory, or else where the figure stands.
  Vec2 GetSafetyPoint(int challenge_count);
  // Of a few free points, the first where the figure covers nobody, or else the one where it covers least.
  bool GetRoomyPoint(int challenge_count, Vec2& pos);
  // The same, off the spots where others are bound to come, and with the whole figure inside the outline. Where no
  // point has room, the one where it covers the fewest others.
  bool GetRoomyPatch(int challenge_count, Vec2& pos);

  // A figure that stands nearer than this to another, both ways, covers it.
  static constexpr Vec2 kClearance{0.26F, 0.28F};
  // How far apart two standing figures are, in clearances: below 1, one covers the other.
  static float Apart(Vec2 one, Vec2 other);
  // Where the figure will stand: at the end of its walk, or here.
  Vec2 NextStand() const;
  // The gap from the place to the nearest other figure of the territory, in clearances, up to 1.
  float RoomAt(Vec2 place) const;
  // How many other figures of the territory the figure would cover there.
  int CoveredAt(Vec2 place) const;
  // The gap from the place to the nearest of the territory's spots where somebody stands in turn (a node for one,
  // such as a counter or an eating spot, or a spot of the queue line for those who wait or the next few to join),
  // in clearances, up to 1.
  float RoomOffSpots(Vec2 place) const;
  // Walks to the left or right of a figure standing at `other`, at its own depth or the other's, if it finds more
  // room there than where it stands.
  void StandBeside(Vec2 other);

  // Bumping, and places to go back to.

  void OccurCollisionEnter(Ref<Region> own, Ref<Entity> other, Ref<BoxCollider> collider) override;
  void OccurCollisionStay(Ref<Region> own, Ref<Entity> other, Ref<BoxCollider> collider) override;
  bool AvailablePos(Vec2 search_pos);
  void CreateSafePos(Ref<Furniture> furniture);
  void SavePos();
  void RevertPos();
  void SetTerritoryAndPos(Ref<Territory> next, Vec2 pos);

  // Work and orders.

  void SetEatingCrepe(FoodType food);
  void SetDrink(DrinkType drink);
  // A customer's order is complete.
  void CatchCrepe(OrderKind kind, bool like_food);
  // A cook eats a crepe that nobody wants.
  void EatCrepeWorker();
  // Hands a staff dog back to the scheduler.
  void ResetParttimerAction(int chara_id);
  static void CancelEatingCustomer(Ref<Character> customer);
  void RegisterEventChase(Callback<> action) { event_chase = std::move(action); }
  void RemoveEventChase() { event_chase = {}; }

  // Needs, rest and furniture.

  bool IsStatusRecoverState() const { return state == State::Lunch || state == State::Sleep || state == State::Shower; }
  void RecoveryStatus(WorkerStatus need);
  // Takes the piece's nearest free spot for the purpose and arrives there.
  void FurnitureEvent(Ref<Furniture> furniture, Purpose purpose);
  // Leaves the spot in use; false when there is no safe place in this territory to step down to.
  bool FinishFurnitureEvent();
  void ReleaseFurniture();
  bool IsFurnitureEvent();

  // The player's finger.

  virtual void OnCarry(Ref<TouchEvent> finger);
  virtual void OnCarryStart(Ref<TouchEvent> finger);
  virtual void OnCarryEnd(Ref<TouchEvent> finger);
  virtual void OnTouch(Ref<TouchEvent> finger);
  void RegisterCarryEnd(Callback<> action) { carry_end = std::move(action); }

  // Props and bikes.

  Ref<Item> AddItem(ItemType item_type);
  // The same, drawn only inside the frame when the figure is on a framed screen.
  Ref<Item> AddItemWithMask(ItemType item_type);
  void ReleaseItem(ItemType item_type);
  void ReleaseItem();
  bool HasItem(ItemType item_type) const;
  ItemType HasVehicleItem() const;
  void CateringBikeOff();
  void DeliveryBikeOff();
  void SetDeliveryArrivalPos();

  // The body.

  void OnMessage(Message& message) override;
  void SetParts();
  Ref<Object> GetParts(BodyPart slot) const;
  void SetPose(Pose next);
  // The pose shown, which a held prop may have swapped.
  Pose GetPose();
  void SetDir(Dir facing);
  void SetGraphics();
  void SetAnimation();
  void SetAnimation(Pose shown, float speed, float normalized_time);
  void SetSprite(int frame);
  void SetOrder(int row);
  void PlayFootStep();
  int SetOrderInLayer(int order_in_layer) override;
  void ClearSpecificOrderList();
  List<Ref<SpriteRenderer>> GetSpriteRendererList() const;
  void CustomMask(MaskMode mask, MaterialType material_type, Layer layer);
  void FieldCookingMask();
  void FieldMask();
  void CustomSortingLayer(SortingLayer layer);
  void SetMaterial(MaterialType material_type);
  bool IsThisMaterial(MaterialType material_type) const;
  void SetVisibility(bool visibility);

  // Clothes. An id of -1 takes that kind off; the caller redraws afterwards.

  void AddClothesHead(int clothes_id);
  void AddClothesTops(int clothes_id);
  // The whole outfit at once.
  void Dress(const ClothesSet& outfit);
  virtual Template GetClothesPrefab(BodyPart slot) const;
  void SetClothesSample(Pose shown, Dir facing, float time);

  // Speech balloons.

  bool SetSpeech(int fix_order_in_layer);
  void RemoveSpeech();
  void SetSpeechMask(Layer layer);
  void SetSpeechOpposite(float x);
  void SetSpeechSortingLayer(SortingLayer layer);
  void SetThanksSpeech();
  void SetTastySpeech();
  void SetGoodbyeSpeech();
  void SetZZZSpeech();
  void SetGreetingSpeech(bool for_customer);
  void SetCustomerServiceSpeech();
  void SetWorkingSpeech();
  void SetFullSpeech();
  void SetRefuseToWorkSpeech(WorkerStatus need);
  void SetMakeoverSpeech();
  void SetDenySpeech();
  void SetCameBackSpeech();
  void SetGoOutSpeech();
  void SetFlopSpeech();
  void SetHappySpeech();
  void SetDesignedSpeech(SpeechPattern text_pattern, float seconds, Callback<Ref<Speech>> callback = {});
  void SetDepartureSpeech(Callback<Ref<Speech>> callback);
  void SetTrySpeech(int fix_order_in_layer);
  void SetCompletedSpeech(int fix_order_in_layer);
  void SetBoxGetSpeech(int fix_order_in_layer);
  void SetDigOKSpeech(bool success, int fix_order_in_layer);

  // Feel icons.

  bool SetFeel(int seconds);
  void RemoveFeel();
  void SetFeeldissatisfied();
  void SetHungry();
  void SetImpassable();
  void SetBan();
  void AdjustFeelPos();

  Type type = Type::None;
  State state = State::None;  // changed through `SetState`, which ends the sounds and looks of the state left
  int id = -1;                // a dog's worker id; anybody else's look
  int customer_id = -1;       // a customer's slot in its area
  Pose pose = Pose::None;
  Pose wait_pose = Pose::Stay_1;  // taken when a stay ends but the figure cannot leave
  float elapsed_time = 0;
  float expire_time = 0;  // the limit of the state timer, negative for none; while walking, the time between steps

  Target target;
  Ref<Route> route;           // the point being walked to
  Ref<RouteGateway> gateway;  // the gateway last aimed at or passed
  Ref<RouteNode> node;        // the node held
  Ref<FurnitureSpot> furniture_spot;
  Ref<Territory> safety_territory;
  Vec2 safety_pos;  // the last place where the figure stood clear of everything
  Ref<Territory> revert_territory;
  Vec2 revert_pos;  // where it was picked up
  Avoid avoid;
  int prev_angle = -1;  // the heading of the last leg planned
  Ref<Pin> pin;

  float status_time = 0;          // towards the next refill of a need
  float status_elapsed_time = 0;  // towards the main dog's next wear
  bool water_fall = false;        // shaking the water off after a shower
  bool trigger = false;           // a courier waits at its arrival spot

  FoodType eating_crepe = FoodType::NONE;
  DrinkType drinking = DrinkType::None;
  OrderKind last_order = OrderKind::NONE;
  List<Ref<Item>> items;
  Callback<> event_chase;  // on reaching a chased target
  Callback<> carry_end;    // after every drop

  List<CharacterParts> parts;
  EnumArray<BodyPart, List<Ref<SortObject>>> variable_order;  // what is drawn directly over each slot
  int base_order_in_layer = 0;
  int order = 0;  // the row of the order table that the clip has chosen
  Ref<ClipPlayer> anim;
  Ref<Object> contents;
  Ref<SpriteRenderer> shadow;
  Ref<TouchEvent> touch;
  Ref<SoundUnit> sound;  // dogs only
  Ref<Speech> speech;
  Ref<Feels> feel;
  bool ignore_feel = false;

 private:
  void SetCameraPlacing();
  static Ref<Object> InstantiateBody(Ref<Object> parent);
  static Ref<Object> InstantiateBody(const Ref<Manager>& manager, Type kind, int kind_id);
};

}  // namespace kobalune

#pragma once

#include "engine/engine.h"
#include "game/data/food_type.h"
#include "game/ui/bottom_type.h"
#include "game/ui/lock_type.h"
#include "game/ui/mission_set.h"
#include "game/ui/stock_type.h"

namespace kobalune {

class ButtonObject;
class CharacterArea;
class Manager;

// The mission list and the mission popups, of which one is open at a time. Each kind is a class of its own.
class UIMission : public Component {
 public:
  enum class Type { None = -1, List, Condition, Pickup, Completed, BoxGet, Max };
  enum class State { Show, Open, Running, Close, Hide };
  using Closed = Callback<MissionSet>;

  static inline Ref<UIMission> instance;

  static bool IsOpen() { return static_cast<bool>(instance); }
  static Type MissionType() { return instance ? instance->type : Type::None; }
  // Whether a list or popup that takes all touches is open and not yet closing.
  static bool IsOccupying();

  // The list; none while another display is open.
  static Ref<UIMission> Open(Ref<Manager> m);
  // Announces a category of the tutorial. For any mission but its first, it only calls `closed`.
  static Ref<UIMission> Pickup(Ref<Manager> m, MissionSet mission, Closed closed);
  // Celebrates a mission. Inside a category of the tutorial it only queues the unlocks and calls `closed`.
  static Ref<UIMission> Completed(Ref<Manager> m, MissionSet mission, Closed closed);

  // Names the one or two missions that a locked feature waits for, under `parent` or else on the bottom bar.
  static Ref<UIMission> Condition(Ref<Manager> m, const List<MissionSet>& missing, Ref<Object> parent = {});
  // The same, placed over a button. When the popup is already open for that button, these close it and give none.
  static Ref<UIMission> Condition(ControllerType button, Ref<Manager> m, MissionSet missing);
  static Ref<UIMission> Condition(WorkType button, Ref<Manager> m, MissionSet missing);
  static Ref<UIMission> Condition(FoodType button, Ref<Manager> m, MissionSet missing, Ref<Object> harvest_bar);
  // These place the open condition popup by what it is about.
  static void SetPosition(LockType lock);
  static void SetAreaPosition(int area);
  static void SetPosition(StockType stock, int column);

  static void Close();
  // The back key: closes what can be closed now, and answers whether it did.
  static bool IsCompleteRemove();

  void OnCreate() override;
  void Update() override;

 protected:
  // Makes the display of a template the open one, in place of any other.
  static Ref<UIMission> Show(Template display, Ref<Manager> m, Ref<Object> parent, Type kind);

  // The opening clip has ended.
  virtual void OnOpened() = 0;
  // Starts the closing clip and gives back what the display took.
  virtual void OnClose() = 0;
  // The closing clip has ended.
  virtual void OnClosed() { Owner()->Destroy(); }
  virtual bool OnBackKey() { return false; }

  // The main dog looks in with a word that suits the display.
  void ShowPortrait(Ref<Object> parent, Vec2 pos);
  void RemovePortrait();

  Type type = Type::None;
  State state = State::Show;
  Ref<Manager> m;
  Ref<ClipPlayer> anim;
  Ref<ButtonObject> close_button;
  MissionSet mission;
  Closed closed_callback;

 private:
  Ref<CharacterArea> popup;
};

}  // namespace kobalune

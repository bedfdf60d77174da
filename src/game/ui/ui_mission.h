#pragma once

#include "engine/engine.h"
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

  // Names the one or two missions that a locked feature waits for.
  static Ref<UIMission> Condition(Ref<Manager> m, const List<MissionSet>& missing, Ref<Object> parent);
  // The same over a button of the bottom bar. When the note is open for that button already, it closes instead.
  static Ref<UIMission> Condition(Ref<ButtonObject> button, MissionSet missing);
  // These place the open note by what it is about: the shop's second floor, an area of the map, an item in stock.
  static void SetShopPosition();
  static void SetAreaPosition(int area);
  static void SetPosition(StockType stock, int column);

  static void Close();
  // The back key: closes what can be closed now, and answers whether it did.
  static bool IsCompleteRemove();

  void Update() override;

 protected:
  // Makes this the open display, in place of any other.
  void Begin(Ref<Manager> manager, Type kind);
  // Plays the clip that opens the display, and that closes it when played backwards.
  void Unfold(std::string clip);

  // The opening clip has ended.
  virtual void OnOpened() {}
  // Gives back what the display took.
  virtual void OnClose() {}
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
  std::string opening_clip;
  Ref<ButtonObject> close_button;
  MissionSet mission;
  Closed closed_callback;

 private:
  Ref<CharacterArea> popup;
};

}  // namespace kobalune

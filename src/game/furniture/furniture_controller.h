#pragma once

#include "engine/engine.h"
#include "game/data/layout_data.h"

namespace kobalune {

class ButtonObject;
class Furniture;
class Manager;
class PlacementNet;
struct FurnitureSpot;

// Runs the mode in which the player moves furniture about, from the bottom bar's panel. It holds at most one piece.
class FurnitureController final : public Component {
 public:
  static inline Ref<FurnitureController> instance;
  // Set from the request until the bar shows the mode's form.
  static inline bool reserved_makeover = false;

  // Whether the mode is open or about to open.
  static bool IsMakeover() { return instance || reserved_makeover; }

  void Init(Ref<Manager> manager);
  // Puts a new piece of a stored item into the hand. It leaves storage only when it is set.
  void CreateSelectFurniture(FurnitureType type, int id);
  // Lifts a piece that was tapped; refused while another is held.
  bool Register(Ref<Furniture> piece);
  // Returns a held piece to where it came from, and closes the mode.
  void FinishControl();
  Ref<Furniture> Held() const { return furniture; }

  // These do nothing with an empty hand.
  void OnSetting();
  void OnCancel();
  void OnRotate();
  void OnPutBack();

  // The panel (furniture_controller_panel.cpp).
  void LateUpdate() override;
  void SetButtonSelected();
  void SetButtonCarry();
  // An arrow was let go.
  void OnMove(Dir dir);
  // Moves the panel between the bottom and the top of the screen.
  void SetControllerPos();

 private:
  // The held piece as it was when taken.
  struct InitialInfo {
    LayoutInfo layout;
    Ref<FurnitureSpot> spot;
    bool from_depot = false;
  };

  // The arrow that the finger rests on.
  struct KeepButton {
    Dir dir = Dir::None;
    int64_t next_step = 0;  // a frame
    bool moved = false;
  };

  void Take(Ref<Furniture> piece, bool from_depot);
  void Lift();
  void Rebuild(Dir dir, Vec2 pos);
  void Release();
  List<Ref<Furniture>> Pieces() const;
  void SetFurnituresTouchEnabled(bool enable);
  void SortTouchObject(float step);

  void InitPanel();
  void ShowButtons(bool holding, bool may_set, bool may_put_back);
  void OnMoveDown(Dir dir);
  void OnMoveDepression(Dir dir);
  void DenyPutBack();
  Ref<ButtonObject> Button(std::string_view name) const;

  Ref<Manager> m;
  Ref<Furniture> furniture;
  InitialInfo init_info;
  Ref<PlacementNet> net;
  KeepButton keep_moves;
  bool at_top = false;
};

}  // namespace kobalune

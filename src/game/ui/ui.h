#pragma once

#include "engine/engine.h"
#include "game/data/corner.h"
#include "game/scene/button_group.h"
#include "game/scene/field_type.h"
#include "game/scene/scene_type.h"
#include "game/ui/bottom_type.h"
#include "game/ui/lock_type.h"

namespace kobalune {

class BoneBox;
class ButtonObject;
class Crepe;
class Drink;
class Character;
class Field;
class Food;
class Fridge;
class Manager;
class TouchEvent;
class UIBottomContents;
class UICoin;
class UICrepeCustomer;

// The on-screen controller of a scene: the counters, the bottom bar, the one open screen and the button dispatch.
// The static operations do nothing, or answer none, while the scene has no controller.
class UI : public Component {
 public:
  static inline Ref<UI> instance;
  // The padlocks that stand in the world.
  static inline List<Ref<Object>> lock_icon_list;

  // The mini-games get only the coin counter and the bone box.
  static void Init(Ref<Manager> m, SceneType type = SceneType::None);
  // Lets go of the screen's corners before the scene is left.
  static void Finished();

  void Declare(Fields& fields) override;
  void Update() override;

  // Buttons. Their handlers are listed through `ButtonHandlers`.

  static void PushedButton(Ref<ButtonObject> button);
  // Releases its group's current button without running its cancel handler.
  static void CancelButton(Ref<ButtonObject> button);
  static void SetCurrentButton(ButtonGroup group, Ref<ButtonObject> button);
  static Ref<ButtonObject> CurrentButton(ButtonGroup group);
  // Releases the lunch button once the lunch has been handed over.
  static void CancelLunch();

  // The open screen.

  static Ref<Field> GetField();
  static bool IsOpenField(FieldType type);
  static bool IsOpenJobsField() { return IsOpenField(FieldType::Jobs); }
  static Ref<Field> OpenField(FieldType type, float frame_speed = 1);
  static Ref<Field> OpenField(FieldType type, Ref<Object> parent);
  static void OpenFieldHarvest(FieldType type);
  static void CloseField(bool immediate);
  // A screen closes itself by releasing the button that opened it.
  static void CancelControllerButton(ControllerType type);
  static void CancelWorkButton(WorkType type);
  // Closes the kitchen, the street or a field, and brings the main dog back.
  static void CloseWorkScreen();
  // The scene's main dog is hidden while its twin is on a screen.
  static Ref<Character> MainDog();
  static void ShowMainDog(bool shown);

  // Offers the review dialog, if its time has come and nothing else is showing.
  static void SetReview();
  static bool IsReview();

  // The bottom bar.

  static void ChgUIBottomContents(BottomType type, int dog_id = -1);
  // Enters the placing mode, with a piece in hand or with -1, -1.
  static void ChgUIBottomMakeover(int furniture_type, int furniture_id);
  static void ChgUIBottomPaint();
  static void DisableUIBottomContents();
  static BottomType CurrentUIBottomContents();
  static BottomType GetUiBottomNextType();
  static int CurrentUIBottomContentsDogID();
  static Ref<UIBottomContents> GetUIBottomContents();
  static Ref<Object> GetUIBottomRoot();
  static bool IsPendingUnlock(LockType type, int id);

  // The fridge strip.

  static Ref<Fridge> CreateFridge(Ref<Object> parent);
  static Ref<Fridge> CreateFridgeForHarvest(Ref<Field> harvest_field);
  static void RemoveFridge();
  static Ref<Fridge> GetFridge();

  // What is dragged in the kitchen tells its targets through these. `Fix` is the drop.
  static void FoodCarry(Ref<Food> food);
  static void FoodFitInFridge(Ref<Food> food);
  static void FoodFitInTrash(Ref<Food> food);
  static void FoodOutOfArea(Ref<Food> food);
  static void FixFoodFitInFridge(Ref<Food> food);
  static void FixFoodFitInTrash(Ref<Food> food);
  static void FixFoodFitInPlate(Ref<Food> food);
  static void CrepeFitInTrash();
  static void CrepeOutOfArea();
  static void FixCrepeFitInTrash();
  // True when the customer at that counter has taken the item.
  static bool FixCrepeFitInCustomers(Ref<Crepe> crepe, int counter);
  static bool FixDrinkFitInCustomers(Ref<Drink> drink, int counter);

  // The counters. Callers change the saved numbers themselves and call these to show it.

  static void AddCoinUI(int coin);
  static void DelCoinUI(int coin) { AddCoinUI(-coin); }
  // Announces the takings of an area that is off screen, and counts them in.
  static void SetPayment(int area, int coin);
  // The coin icon, to which coins fly.
  static Ref<Object> GetUICoin();
  static void SetCustomerCount(int area, int value);
  static void AddCustomerCount(int area);
  static void DelCustomerCount(int area);
  static void SetUICrepeCustomerOver();
  static Ref<UICrepeCustomer> GetUICustomer();
  static void SetCoinEnabled(bool shown);
  static void SetCrepeCustomerEnabled(bool shown);
  static void SetAreaIconEnabled(bool shown);

  // Slides the bone box in at a bottom corner and gives its icon, or slides it out.
  static Ref<Object> SetBoneBox(bool shown, bool right);
  static Ref<BoneBox> GetBoneBox();

  // The buttons around the screen's edge.

  // Dims the mission and statistics buttons, or hides them.
  static void SetUITouchEnabled(bool touchable);
  static void SetMissionIconEnabled(bool shown);
  static void SetMissionGetMark(bool shown);
  static void SetActitveOnsenLock(bool shown);
  static void SetActitveSkyTerraceLock(bool shown);
  static Vec2 GetMissionIconPos(Ref<Object> parent);

  static Ref<Camera> GetUICamera();
  static Ref<Object> GetUITopC();
  // The pixels of the screen, from the bottom left, that the buttons of the interface cover over the scene now.
  static const List<Box>& ButtonsOnScreen();

  Ref<Manager> m;

 private:
  void BuildPlayHud();
  void BuildMiniGameHud();
  void OnScreenTouch();
  void CreateNextBar();
  static void ShowHudButtons(bool touchable, float dimmed_alpha);

  EnumArray<ButtonGroup, Ref<ButtonObject>> current_button;
  Ref<Field> field;
  Ref<Fridge> fridge;

  Ref<Object> ui_bottom_root;
  Ref<UIBottomContents> ui_bottom_contents;
  BottomType current_contents = BottomType::None;
  BottomType next_contents = BottomType::None;  // none while no switch is under way
  int status_dog_id = -1;
  int furniture_type = -1;
  int furniture_id = -1;

  Ref<Camera> ui_camera;
  Ref<UICoin> ui_coin;
  Ref<UICrepeCustomer> ui_crepe_customer;
  Ref<SpriteRenderer> ui_area;
  Ref<BoneBox> bone_box;
  Ref<ButtonObject> mission_button;
  Ref<ButtonObject> stats_button;
  Ref<ButtonObject> onsen_button;
  Ref<ButtonObject> sky_terrace_button;
};

}  // namespace kobalune

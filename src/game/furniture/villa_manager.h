#pragma once

#include "game/scene/manager.h"

namespace kobalune {

class ButtonObject;
class Lock;

// The villa's scene. Rubbish blocks its seven spaces and its pool until they are paid for with bones, one after the
// other. Dogs on holiday rest here.
class VillaManager final : public Manager {
 public:
  static constexpr int HOUSE_GARBAGE_MAX = 7;
  static constexpr int kPool = HOUSE_GARBAGE_MAX;  // the number of the last space
  static constexpr int kSpaces = kPool + 1;

  // For each space: its price, where the bone panel lies from its padlock, and where in its territory it goes up in
  // smoke.
  static constexpr Array<int, kSpaces> tGARBAGE_BONE = {100, 100, 200, 200, 300, 300, 400, 1000};
  static constexpr Array<Vec2, kSpaces> tGARBAGE_POS = {Vec2{-1.14F, -0.3F},  Vec2{-0.69F, -0.3F}, Vec2{-0.16F, -0.3F},
                                                        Vec2{-0.25F, -0.41F}, Vec2{-0.25F, -0.3F}, Vec2{-1.1F, -0.3F},
                                                        Vec2{-0.63F, -0.34F}, Vec2{-0.63F, 0.43F}};
  static constexpr Array<Vec2, kSpaces> tSMOKE_POS = {Vec2{0.43F, 0.8F},    Vec2{0.02F, 0.8F},   Vec2{-0.5F, 0.8F},
                                                      Vec2{-0.5F, 0.28F},   Vec2{-0.5F, -0.35F}, Vec2{0.42F, -0.48F},
                                                      Vec2{-0.05F, -0.48F}, Vec2{-0.05F, -1.24F}};

  // None anywhere but at the villa.
  static Ref<VillaManager> Current() { return instance.As<VillaManager>(); }

  // Shows or hides all padlocks. Does nothing in other scenes.
  static void SetActiveLockIcon(bool on);
  // Shakes a grey padlock and shows its price. False for the padlock whose turn it is.
  static bool PushDenyKey(Ref<ButtonObject> button);
  // Once a space is paid for: its rubbish vanishes, and a little later the scene is loaded anew.
  static void SetActiveCurrentFuniture();
  static void SetReload();

  void Update() override;
  Ref<Territory> GetDefaultTerritory() override;
  Ref<Character> CreateDog(int id) override;
  void RestoreDogs() override;
  void SetAppearRoute(Ref<Character> dog) override;
  void ChangeColor(int parts, Color color) override;

  // The figure of a dog that comes on holiday while the villa is shown; it walks in from the garden gate.
  Ref<Character> VillaInDogs(int id);

 private:
  void SetFixedFurniture() override;
  void SetVillaSpace(int space);
  void SetDenyKey(Ref<ButtonObject> button);
  Ref<Furniture> Pile(int space) const;
  Ref<Territory> DrawTerritory();
  Routine Reload();

  List<TerritoryType> unused;  // the lots from which dogs draw their part of the finished villa
  float update_count = 0;      // seconds since the visitors last rested
  List<Ref<ButtonObject>> lock_buttons;
  Array<Ref<Lock>, kSpaces> locks;  // the grey ones
};

}  // namespace kobalune

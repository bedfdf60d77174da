#pragma once

#include <optional>

#include "game/scene/field.h"
#include "game/scene/field_box_detail.h"

namespace kobalune {

class CharacterOnStand;
class FieldDressup;

// The dressing room. The dogs of one place wait beside a booth, and the one that the player drags in is dressed, piece
// by piece from the browser below or with one of the three outfits that it keeps on hangers.
class FieldDressupDog final : public Field {
 public:
  Ref<Territory> GetDefaultTerritory() override { return GetTerritory(TerritoryType::Anonymous); }
  void Init(Ref<Manager> host) override;
  void Post() override;
  void CompletedOpen(bool first) override;
  void Close(bool immediate) override;

  // Lists the dogs of an area, or after the last area those of the villa.
  void ChangeArea(int place);
  void EnterDressRoom(Ref<CharacterOnStand> dog);
  void LeaveDressRoom(Ref<CharacterOnStand> dog);

  // The current dog's saved outfit.
  const ClothesSet& Worn() const;
  // Dresses the current dog for good, swapping pieces with the storage. False, with nothing changed, when the storage
  // lacks a new piece or has no room for an old one.
  bool Fix(ClothesSet outfit);
  // The same with some pieces laid over what the dog wears.
  bool FixMerge(const ClothesSet& pieces);

  // The outfits on the hangers (field_dressup_sets.cpp).
  void ShowClothesSet(int set_id);
  void HideClothesSet();
  // Releases the hanger whose outfit is shown, and answers whether there was one.
  bool CloseClothesSet();
  // Offers to hang up what the dog wears.
  void PushedSave();
  // Tries the shown outfit on.
  void PushedDressup();
  // Makes either of the two last.
  bool FixClothesSet();

  Ref<FieldDressup> dressup;
  Ref<CharacterOnStand> current;

 private:
  Ref<CharacterOnStand> CreateDressup(int worker_id, TerritoryType where);
  void SetCurrent(Ref<CharacterOnStand> dog);
  static void ChangeClothes(Ref<Character> figure, const ClothesSet& outfit);

  Ref<Object> Panel() const { return Owner()->Child("ClothesSet"); }
  void InitClothesSet();
  void EnabledClothesSet();
  void SetMannequin(const ClothesSet& outfit);
  void CompletedShowDetail();
  void EnableSetButtons(bool save, bool try_on, bool ok);

  std::optional<BoxDetail> box_detail;
  Product product;
  int reserved_id = 0;
  ClothesSet mannequin_clothes;
  // The dog in the booth wears the shown outfit, though only on trial until the OK button is pressed.
  bool dressup_clothes_set = false;
};

}  // namespace kobalune

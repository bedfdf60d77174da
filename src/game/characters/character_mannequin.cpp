/*
 * Assembles a figure for showing clothes: CreateMannequin finds the parts of the new object by
 * name, dresses it and freezes it in one pose. CreateForShow builds on that and adds the mask, the
 * drawing order and a disabled touch area.
 */
#include "game/characters/character_mannequin.h"

#include "game/data/prefab_data.h"
#include "game/scene/manager.h"
#include "game/scene/touch_event.h"

namespace kobalune {

Ref<CharacterMannequin> CharacterMannequin::CreateMannequin(Ref<Manager> manager, int look, const ClothesSet& outfit) {
  const Ref<CharacterMannequin> figure = Create<CharacterMannequin>(manager->Owner());
  figure->Owner()->name = "Mannequin";
  figure->m = manager;
  figure->anim = figure->Owner()->Get<ClipPlayer>();
  figure->contents = figure->Owner()->Child("Contents");
  figure->touch = figure->contents->Get<TouchEvent>("touch");
  figure->shadow = figure->contents->Get<SpriteRenderer>("shadow");
  // Code that reads a figure's region, such as SpreadOut, must not be given a mannequin.
  figure->contents->Child("region")->DestroyNow();
  figure->ClearSpecificOrderList();
  figure->SetParts();
  figure->SetType(Type::Mannequin, look);
  figure->Dress(outfit);
  figure->SetPose(Pose::Stay_1);
  figure->SetDir(Dir::Down);
  figure->SetGraphics();
  figure->SetClothesSample(Pose::Stay_1, Dir::Down, 0);
  // Holds the clip still, so that the pose and the clothes sampled for frame 0 stay matched.
  figure->anim->speed = 0;
  return figure;
}

Ref<CharacterMannequin> CharacterMannequin::CreateForShow(Ref<Manager> screen, const ClothesSet& outfit, int order) {
  const Ref<CharacterMannequin> figure = CreateMannequin(screen, 0, outfit);
  figure->CustomMask(MaskMode::Inside, MaterialType::CharacterNoLighting, Layer::Field);
  figure->touch->Owner()->SetActive(false);
  // The shadow lies directly under the figure: with an order of 10 it takes 10, and the figure
  // starts from 11.
  figure->shadow->order = order;
  figure->SetOrderInLayer(order + 1);
  return figure;
}

Template CharacterMannequin::GetClothesPrefab(BodyPart slot) const { return PrefabData::GetMannequinClothes(slot); }

}  // namespace kobalune

// Dressing and undressing a figure.
#include "game/characters/character.h"
#include "game/characters/clothes.h"
#include "game/characters/sprite_group.h"
#include "game/data/prefab_data.h"

namespace kobalune {
namespace {

// A new piece shows where and how the body under it does, so pajamas never float over a hidden or framed dog.
void MatchLook(const Clothes& piece, const SpriteRenderer& body) {
  for (const Ref<SpriteRenderer>& sprite : piece.Renderers()) {
    SetMaskAndLayer(sprite, body.mask, body.Owner()->layer);
    sprite->material = body.material;
    sprite->sorting_layer = body.sorting_layer;
  }
}

// Replaces the piece on one slot; an id of -1 leaves the slot bare.
void ChangePiece(Character& figure, BodyPart slot, BodyPart body_part, int clothes_id) {
  CharacterParts& part = figure.parts[slot];
  DestroyOwner(part.clothes);
  part = {};
  if (clothes_id == -1) return;
  part.Enable(figure.GetClothesPrefab(slot).Instantiate(figure.GetParts(body_part)));
  part.clothes->Init(&figure, slot, clothes_id);
  part.clothes->SetFlipX(slot == BodyPart::ClothesArm_R);
  MatchLook(*part.clothes, *figure.parts[body_part].sr);
}

}  // namespace

void Character::AddClothesHead(int clothes_id) {
  ChangePiece(*this, BodyPart::ClothesHead, BodyPart::Head, clothes_id);
}

void Character::AddClothesTops(int clothes_id) {
  ChangePiece(*this, BodyPart::ClothesTops, BodyPart::Body, clothes_id);
  ChangePiece(*this, BodyPart::ClothesArm_L, BodyPart::Arm_L, clothes_id);
  ChangePiece(*this, BodyPart::ClothesArm_R, BodyPart::Arm_R, clothes_id);
}

// Outfits have a place for bottoms, but the wardrobe holds none.
void Character::Dress(const ClothesSet& outfit) {
  AddClothesHead(outfit.head);
  AddClothesTops(outfit.tops);
}

Template Character::GetClothesPrefab(BodyPart slot) const { return PrefabData::GetClothes(slot); }

void Character::SetClothesSample(Pose shown, Dir facing, float time) {
  for (const CharacterParts& part : parts) {
    if (part.clothes) part.clothes->SetSample(shown, facing, time);
  }
}

}  // namespace kobalune

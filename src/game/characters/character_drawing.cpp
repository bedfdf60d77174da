// A figure's draw order, and the masks, layers and materials that hold for all of it.
#include "game/characters/character.h"
#include "game/characters/clothes.h"
#include "game/characters/feels.h"
#include "game/characters/sprite_group.h"
#include "game/data/utils.h"
#include "game/scene/region.h"
#include "game/scene/touch_event.h"
#include "game/staff/item.h"

namespace kobalune {
namespace {

// The sprites of the body and its clothes, without the shadow and the props.
List<Ref<SpriteRenderer>> SpritesOf(const List<CharacterParts>& parts) {
  List<Ref<SpriteRenderer>> sprites;
  // The list follows the slots, not the draw order. A slot may hold a body sprite, clothes, both
  // or neither.
  for (const CharacterParts& part : parts) {
    if (part.sr) sprites.push_back(part.sr);
    if (!part.clothes) continue;
    for (const Ref<SpriteRenderer>& sprite : part.clothes->Renderers()) sprites.push_back(sprite);
  }
  return sprites;
}

void MoveIntoFrame(Character& figure, MaterialType material_type) {
  // Sprites and shadow, touch area and region each go to a layer of their own; the last two may be
  // missing.
  figure.CustomMask(MaskMode::Inside, material_type, Layer::Field);
  if (figure.touch) figure.touch->Owner()->layer = Layer::SubContents;
  if (figure.region) figure.region->Owner()->layer = Layer::FieldCharacter;
}

}  // namespace

bool Character::IsBehind(Ref<Character> a, Ref<Character> b) {
  // The figure with the greater y is behind. On a tie the smaller id is, so two figures at the
  // same height keep a fixed order.
  if (a->Position().y != b->Position().y) return a->Position().y > b->Position().y;
  return a->Owner()->Id() < b->Owner()->Id();
}

void Character::SetOrder(int row) {
  order = row;
  // Numbers everything anew from the last base, so a caller that changes the row need not know the
  // base.
  SetOrderInLayer(base_order_in_layer);
}

int Character::SetOrderInLayer(int order_in_layer) {
  base_order_in_layer = order_in_layer;
  int next = order_in_layer;
  const CharacterParts::OrderRow& row = CharacterParts::OrderSet[order];
  // The row names the slots from back to front, and each sprite takes the next free number. From
  // base 10, three single sprites get 10, 11 and 12, and the method returns 14.
  for (const int number : row) {
    const auto slot = static_cast<BodyPart>(number);
    const CharacterParts& part = parts[slot];
    if (part.sr) part.sr->order = next++;
    // The hat is in one of the lists instead.
    if (part.clothes && slot != BodyPart::ClothesHead) next = part.clothes->SetOrderInLayer(next);
    // `SetGraphics` refills these lists for the current pose and direction; their pieces lie
    // directly over this slot and its own clothes.
    for (const Ref<SortObject>& piece : variable_order[slot]) {
      if (piece) next = piece->SetOrderInLayer(next);
    }
    for (const Ref<Item>& item : items) {
      const BodyPart under = item->BeforeParts(pose, dir);
      // `Max` puts the item right over the first slot of the row, behind all later ones.
      if (under == slot || (under == BodyPart::Max && number == row[0])) next = item->SetOrderInLayer(next);
    }
  }
  return next + 1;
}

List<Ref<SpriteRenderer>> Character::GetSpriteRendererList() const {
  List<Ref<SpriteRenderer>> sprites = SpritesOf(parts);
  sprites.Insert(0, shadow);
  Utils::SortByOrderInLayer(sprites);
  return sprites;
}

void Character::CustomMask(MaskMode mask, MaterialType material_type, Layer layer) {
  MaskSprites(SpritesOf(parts), mask, material_type, layer);
  // The shadow takes the mask and the layer but keeps its material.
  SetMaskAndLayer(shadow, mask, layer);
}

void Character::FieldCookingMask() { MoveIntoFrame(*this, MaterialType::CharacterNoLighting); }

void Character::FieldMask() { MoveIntoFrame(*this, MaterialType::Character); }

void Character::CustomSortingLayer(SortingLayer layer) {
  for (const Ref<SpriteRenderer>& sprite : SpritesOf(parts)) sprite->sorting_layer = layer;
  shadow->sorting_layer = layer;
}

void Character::SetMaterial(MaterialType material_type) {
  for (const CharacterParts& part : parts) {
    if (part.sr) MaterialData::SetMaterial(material_type, part.sr);
  }
}

bool Character::IsThisMaterial(MaterialType material_type) const {
  for (const BodyPart slot : {BodyPart::ClothesHead, BodyPart::ClothesTops}) {
    const Ref<Clothes> piece = parts[slot].clothes;
    // A missing hat or top does not count against the material. The tongue's renderer answers for
    // the whole body.
    if (piece && !MaterialData::IsThis(material_type, piece->renderer)) return false;
  }
  return MaterialData::IsThis(material_type, parts[BodyPart::Tongue].sr);
}

void Character::SetVisibility(bool visibility) {
  const Layer layer = visibility ? Layer::Default : Layer::Ignore;
  // Showing and hiding both reset the mask and the material, so a figure that is shown again is no
  // longer in the frame that `FieldMask` gave it.
  CustomMask(MaskMode::None, MaterialType::Character, layer);
  for (const Ref<Item>& item : items) item->FieldMask(MaskMode::None, MaterialType::Character, layer);
  if (feel) feel->SetMask(MaskMode::None, MaterialType::Character, layer);
}

}  // namespace kobalune
